// The two name lists of the carded trade entry (".\$TvlCteSym.dat", ".\$TvlCteContra.dat"):
// UTF-16LE text with a byte-order mark, one "name,flag" line per entry, bad lines skipped.
#pragma once
#include <string>
#include <vector>

struct CCteListEntry {
    std::string Name; // UTF-8 in memory
    bool Favourite = false;
};

namespace cte {
constexpr const char* kSymbolFile = ".\\$TvlCteSym.dat";
constexpr const char* kContraFile = ".\\$TvlCteContra.dat";
constexpr std::size_t kMaxLine = 511;

// The file of kind 1 (symbols) or 2 (contras); empty for other kinds.
std::string ListPath(int kind);
// A missing or unreadable file gives an empty list. A byte-order mark is honoured; without one
// the text is taken as UTF-16LE.
std::vector<CCteListEntry> ReadList(const std::string& path);
// "name,flag" lines after a UTF-16LE byte-order mark, CR LF ends; false when it cannot be written.
bool WriteList(const std::string& path, const std::vector<CCteListEntry>& entries);
// One line read as "%[^,],%d": false when it does not give both a name and a number.
bool ParseLine(const std::string& line, CCteListEntry& out);
} // namespace cte
