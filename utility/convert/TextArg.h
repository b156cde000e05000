// A read-only text argument that accepts std::string, std::string_view and C texts, where a null
// pointer reads as the empty text (message fields handed over as char pointers may be null).
#pragma once

#include <string>
#include <string_view>

struct TextArg {
  std::string_view view;
  bool missing = false;  // a null pointer was given

  TextArg(const char* text) : view(text != nullptr ? text : ""), missing(text == nullptr) {}  // NOLINT(google-explicit-constructor)
  TextArg(std::string_view text) : view(text) {}                    // NOLINT(google-explicit-constructor)
  TextArg(const std::string& text) : view(text) {}                  // NOLINT(google-explicit-constructor)
};
