// The maker filter files without widgets: their names in the filter folder, their text (the mode
// line, then one maker a line) and the checks that keep every name inside that folder.
#pragma once
#include <string>
#include <vector>

namespace tvl::level2 {

// The mode lines of a filter file: shows only the listed makers (mode 0), or hides them (mode 1).
struct L2FilterModeLines {
    std::string show, hide;
};

// A name the user may give a filter: not empty, one plain file name (no folder separators, no "..",
// no characters a file name cannot hold).
bool ValidFilterName(const std::string& name);
// The filter name of a file name: up to the first ".ltf"; empty when the name starts with it or
// holds none.
std::string FilterNameOfFile(const std::string& fileName);
// Whether the listing pattern (".\Filters\*.ltf") and the path pattern (".\Filters\%s.ltf") name the
// same folder and ending, so every listed filter can be opened by its name.
bool FilterPatternsAgree(const std::string& listPattern, const std::string& pathPattern);
// The names of the filter files in the listing pattern's folder, in the file system's order.
std::vector<std::string> ListFilterNames(const std::string& listPattern);

// The file's lines: the mode line first (even for an empty list), then every non-empty maker.
std::vector<std::string> FilterFileLines(int mode, const std::vector<std::string>& makers,
                                         const L2FilterModeLines& modes);
// A file's lines read back: a mode line sets the mode, every other non-empty line is a maker.
void ReadFilterLines(const std::vector<std::string>& lines, const L2FilterModeLines& modes, int& mode,
                     std::vector<std::string>& makers);

// The file of a filter name through the path pattern; false for a name that would leave the folder
// or a file that cannot be read, written or deleted.
bool WriteFilterFile(const std::string& pathPattern, const std::string& name, int mode,
                     const std::vector<std::string>& makers, const L2FilterModeLines& modes);
bool ReadFilterFile(const std::string& pathPattern, const std::string& name, const L2FilterModeLines& modes,
                    int& mode, std::vector<std::string>& makers);
bool DeleteFilterFile(const std::string& pathPattern, const std::string& name);

} // namespace tvl::level2
