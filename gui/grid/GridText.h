// Plain text forms of grid contents, free of Qt: the copy text of a block of cells, the split of
// pasted text, and the delimited record lines of grid files (quoted where a text needs it).
#pragma once
#include <string>
#include <vector>

namespace tvlgrid {

// Lines of pasted text: split at LF; a CR before the LF (Windows text) is dropped.
std::vector<std::string> SplitPasteLines(const std::string& text);
// Fields of one pasted line, split at Tab only, as the copy joins them; a trailing Tab ends the line.
std::vector<std::string> SplitPasteFields(const std::string& line);
// Trims blanks, tabs, CR and LF at both ends.
std::string TrimWhite(const std::string& s);

// One record line of a grid file. A text holding the separator, a quote, a CR or an LF is written
// in double quotes with inner quotes doubled; every other text is written as it is.
std::string JoinRecord(const std::vector<std::string>& fields, char sep);
// Reads records back; quoted fields may span lines. An empty line is a record with one empty field.
std::vector<std::vector<std::string>> SplitRecords(const std::string& content, char sep);

} // namespace tvlgrid
