// The profile (INI) functions under their Windows names and with their Windows semantics, over
// UTF-8 files in the working folder (".\$TvlGlobal.ini" names are mapped, '\' becomes '/').
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Behaviour shared by all of them:
// - section and key names compare trimmed and without regard to ASCII case; the first section of a
//   name, and its first key of a name, win. Values are read trimmed, and one pair of matching
//   enclosing quotes ('...' or "...") is removed from a value read by key.
// - a file is read once and kept in memory; every call checks (inode, size, modification time) that
//   the disk still holds what was read, so a write by another process is seen by the next call.
// - every write replaces the file atomically (temporary file in the same folder, fsync, rename):
//   a crash or a kill leaves the whole old or the whole new file. Lines a write does not touch
//   (comments, odd lines, other sections) stay byte for byte. Within a tvl::ProfileBatch
//   (ProfileBatch.h) the writes of a thread are held in memory and each file is replaced once.
// - a missing file reads as empty; a file that is not a regular file (a folder), cannot be read, or
//   is UTF-16 (a byte-order mark FF FE / FE FF) reads as empty and refuses every write, so nothing
//   in it is ever lost.
// - safe to call from any thread.

// Copies the value of key in section into buffer (size bytes with the terminator) and returns the
// count copied without the terminator. A missing key gives def (trailing blanks removed; a null
// def is ""). A value too long is cut to size - 1 bytes and size - 1 is returned.
// A null key lists the section's key names, a null section lists the section names: each name
// ends with a NUL and the list with a second NUL; a list that does not fit is cut, ends with two
// NULs, and size - 2 is returned. A null buffer or a size of 0 returns 0.
std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer,
                                      std::uint32_t size, const char* file);
// The key's value read as a decimal integer (leading blanks, sign, digits up to the first other
// character, no digits gives 0). A missing key or an empty value gives def.
int GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);
// Writes key=value into section, creating the file, section or key as needed. A null value deletes
// the key, a null key deletes the section (all sections of that name). All three null write what a
// batch holds for file and drop its in-memory copy. Returns false when the write fails or is
// refused: a null section, a section name holding ']', a key holding '=', a name or value holding a
// line break (it would plant other keys in the file), or a blank key name. A blank section name writes the section
// with the empty name ("[]").
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);
// All "key=value" lines of the section (a line without '=' as its bare name), each ending with a
// NUL, the list with a second NUL; cut as for the lists above (size - 2).
std::uint32_t GetPrivateProfileSection(const char* section, char* buffer, std::uint32_t size, const char* file);
// The section names of the file, as the list above.
std::uint32_t GetPrivateProfileSectionNames(char* buffer, std::uint32_t size, const char* file);

// The same for C++ callers, without a buffer size (section and key must be given).
std::string GetPrivateProfileString(const char* section, const char* key, const char* def, const char* file);
// Key names of the section, in file order. Null names give the default (or nothing).
std::vector<std::string> GetPrivateProfileKeys(const char* section, const char* file);
// (name, value) of every line of the section, in file order; a line without '=' has an empty value.
std::vector<std::pair<std::string, std::string>> GetPrivateProfileSection(const char* section, const char* file);
std::vector<std::string> GetPrivateProfileSectionNames(const char* file);
