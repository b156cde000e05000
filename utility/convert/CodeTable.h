// One-letter code tables: each pairs a code with its text once, and both directions of the
// conversion walk the same rows (first row wins).
#pragma once

#include <cstddef>
#include <string_view>

struct CodeText {
  char code;
  const char* text;
};

template <std::size_t N>
const char* CodeToText(const CodeText (&table)[N], char code, const char* otherwise) noexcept {
  for (const CodeText& row : table) {
    if (row.code == code) return row.text;
  }
  return otherwise;
}

bool TextEquals(std::string_view a, std::string_view b, bool ignoreCase) noexcept;

template <std::size_t N>
char TextToCode(const CodeText (&table)[N], std::string_view text, char otherwise,
                bool ignoreCase = false) noexcept {
  for (const CodeText& row : table) {
    if (TextEquals(row.text, text, ignoreCase)) return row.code;
  }
  return otherwise;
}
