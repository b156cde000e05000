// Bounded field reader: every index is checked against the text's end.
#include "gui/format/FieldParse.h"

// Splits off one leading field so that a caller can step through a text by the returned count:
// "35=D~" gives tag 35, value "D" and 5.
int TvlGuiFieldParse(std::string_view text, int& tag, std::string& value, int maxLen)
{
    tag = 0;
    value.clear();
    if (text.empty() || text[0] == '\0')
        return 0;
    size_t i = 0;
    int digits = 0;
    int number = 0;
    for (; i < text.size() && text[i] != '='; ++i) {
        const char c = text[i];
        // Six digits at most keep number within 999999, so it cannot overflow.
        if (c < '0' || c > '9' || ++digits > 6)
            return -1;
        number = number * 10 + (c - '0');
    }
    if (i == text.size() || digits == 0)
        return -1;
    const size_t start = i + 1;
    const size_t tilde = text.find('~', start);
    if (tilde == std::string_view::npos)
        return -1;
    const std::string_view v = text.substr(start, tilde - start);
    if (v.find('\0') != std::string_view::npos) // the text ends at a NUL, before the "~"
        return -1;
    // A negative maxLen counts as 0, which refuses every value.
    if (v.empty() || v.size() > static_cast<size_t>(maxLen < 0 ? 0 : maxLen))
        return -1;
    tag = number;
    value.assign(v);
    return static_cast<int>(tilde + 1);
}
