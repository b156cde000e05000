// Reads one "tag=value~" field from the start of a text: the coding of the drag-and-drop payloads
// and other tagged texts of the GUI library.
#pragma once
#include <string>
#include <string_view>

// Returns the characters consumed ("~" included), 0 at the end of the text, -1 for a malformed field
// (non-digit before "=", no or more than six tag digits, no "~", empty value or one longer than
// maxLen). On 0 and -1 the tag is 0 and the value empty. Never reads past the text.
int TvlGuiFieldParse(std::string_view text, int& tag, std::string& value, int maxLen = 1024);
