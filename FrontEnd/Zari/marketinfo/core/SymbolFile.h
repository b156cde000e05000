// The symbol files of the market information windows' symbol lists: UTF-16 text, one symbol a
// line; empty lines, "~~~" and lines starting with "*" are skipped, spreads are left out and each
// symbol is listed by its root.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::marketinfo {

// A line keeps its first 51 characters (the rest of a longer line is dropped, not read as another).
std::vector<std::string> ParseSymbolLines(const std::u16string& text, const std::function<std::string(const std::string&)>& root,
                                          const std::function<bool(const std::string&)>& isSpread = {});
std::vector<std::string> ReadSymbolFile(const std::string& path, const std::function<std::string(const std::string&)>& root,
                                        const std::function<bool(const std::string&)>& isSpread = {});
// The same, false (and nothing listed) when the file cannot be read.
bool LoadSymbolFile(const std::string& path, const std::function<std::string(const std::string&)>& root,
                    const std::function<bool(const std::string&)>& isSpread, std::vector<std::string>& symbols);
// Each non-empty symbol and a line break, as UTF-16 with its byte-order mark; false when it cannot be written.
bool WriteSymbolFile(const std::string& path, const std::vector<std::string>& symbols);

// The lines of a UTF-16 text file (without their line ends); false when it cannot be read.
bool ReadUtf16Lines(const std::string& path, std::vector<std::string>& lines);
// The lines as UTF-16 with its byte-order mark, each ended by CR LF; false when it cannot be written.
bool WriteUtf16Lines(const std::string& path, const std::vector<std::string>& lines);

} // namespace tvl::marketinfo
