// printf-style text formatting that never depends on the user's locale: numbers on the wire and in
// files always use '.', whatever the process locale is.
#pragma once
#include <cstdarg>
#include <string>

// Formats like snprintf in the "C" locale and returns the whole text (nothing is cut short).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);
// Appends to an existing text, for encoders that build one buffer.
void AppendFormat(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
