// The string-table files of the language resource libraries: one "id<TAB>text" line per string, with
// \n, \t, \r and \\ escapes in the text, '#' comment lines and blank lines; read and checked here.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kelres {

struct StringEntry {
    unsigned id = 0;
    std::string text; // UTF-8, escapes resolved
    int line = 0;
};

struct TableError {
    int line = 0;
    std::string message;
};

// Ids run from 1 to 65535, as the system's string ids do.
constexpr unsigned kMaxStringId = 65535;

// Reads a whole table. Every bad line is reported (a malformed or out-of-range id, no tab, an unknown
// escape, invalid UTF-8, an id given twice) and left out; the result is true when there was none.
// The entries come back sorted by id.
bool ParseStringTable(std::string_view content, std::vector<StringEntry>& entries, std::vector<TableError>& errors);

// The C++ source of a resource library holding the entries (sorted by id) and exporting the lookups
// of resources/KelresApi.h.
std::string GenerateLibrarySource(const std::vector<StringEntry>& entries, const std::string& origin);

} // namespace kelres
