// The hotkey file ".\$TvlHotKey.dat" and its temporary twin ".\$TvlHotKey.tmp": UTF-16 little-endian
// text with a byte-order mark and CR LF line ends, one hotkey line per line.
#pragma once
#include <string>
#include <vector>

namespace hk {

inline constexpr const char* kHotKeyFile = ".\\$TvlHotKey.dat";
inline constexpr const char* kHotKeyTmpFile = ".\\$TvlHotKey.tmp";

// The text of a file as UTF-8: UTF-16LE after a byte-order mark FF FE, UTF-8 after EF BB BF, else the
// bytes as they are. A broken UTF-16 unit becomes U+FFFD.
std::string DecodeHotKeyText(const std::string& bytes);
// UTF-8 text as the file's bytes: the byte-order mark, then UTF-16LE with every "\n" written "\r\n".
std::string EncodeHotKeyText(const std::string& utf8);

// The hotkey lines of a text: lines split at line ends (CR dropped), leading blanks of every line
// after the first skipped, empty lines and lines starting with "*" left out, and lines longer than
// 1023 characters refused (left out whole, never cut into a different hotkey).
std::vector<std::string> HotKeyLines(const std::string& utf8);

// Reads the hotkey lines of a file (Windows-style name below the working folder). False when the
// file is missing or unreadable; lines is then empty.
bool ReadHotKeyLines(const char* windowsName, std::vector<std::string>& lines);
// Replaces the file with the given text, whole or not at all. False (with error) when it fails.
bool WriteHotKeyText(const char* windowsName, const std::string& utf8, std::string* error = nullptr);
// Copies one file over another (the temporary file over the hotkey file); false when either fails.
bool CopyHotKeyFile(const char* fromWindowsName, const char* toWindowsName);

} // namespace hk
