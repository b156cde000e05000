// The cache's text data files: UTF-16LE with a byte-order mark and CR LF line ends (as the files
// of a Windows installation are), read into UTF-8 lines and written back atomically.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tvl::cache {

// Converts between the program's UTF-8 texts and UTF-16LE bytes; invalid sequences become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view utf8);
std::string Utf16LeToUtf8(std::string_view bytes);

// Decodes a whole file's bytes into lines: a UTF-16LE or UTF-16BE byte-order mark selects that
// encoding, a UTF-8 mark or none reads UTF-8. Lines end at LF; a CR before the LF is dropped;
// empty lines are kept (the readers skip them).
std::vector<std::string> DecodeTextLines(const std::string& bytes);

// Reads the lines of a data file; false (lines empty) when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Encodes lines as UTF-16LE with a byte-order mark, each ended by CR LF.
std::string EncodeTextLines(const std::vector<std::string>& lines);

// Replaces the file with the lines (atomically); false when it cannot be written.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace tvl::cache
