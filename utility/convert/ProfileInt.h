// Writing an integer setting into a profile (INI) file, as the settings pages store counts and
// flags.
#pragma once

// Writes `value` as "%d" under section/key of `file`; false when the write fails or is refused.
bool WritePrivateProfileInt(const char* section, const char* key, int value, const char* file);
