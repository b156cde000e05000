// The spread list file that the trader saves and loads: UTF-16LE with a byte-order mark and CR LF
// line ends when written; read as UTF-16 or UTF-8 by its byte-order mark (UTF-8 without one).
#pragma once
#include <string>
#include <vector>

namespace tvl::optchain::spreads {

enum class SpreadFileResult { Ok, CannotOpen, CannotWrite };

// The file's lines (CR LF and the mark taken off, empty lines kept for the reader to skip).
SpreadFileResult ReadSpreadFile(const std::string& path, std::vector<std::string>& lines);
// Replaces the file whole, so a failed write leaves the old one; `error` says why it failed.
SpreadFileResult WriteSpreadFile(const std::string& path, const std::vector<std::string>& lines,
                                 std::string* error = nullptr);

} // namespace tvl::optchain::spreads
