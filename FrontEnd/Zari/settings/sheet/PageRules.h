// What the sheet's page models share: the refusal to leave a page (its message and the control to
// focus) and the binding of a control id to the page value it shows.
#pragma once
#include <string>

namespace tvl::sheet {

struct PageCheck {
    int textId = 0;   // the message by id, or
    std::string text; // a fixed message
    int captionId = 0;
    int focusCtrl = 0;
    explicit operator bool() const { return textId != 0 || !text.empty(); }
};

enum class BindKind {
    Check, // a check box: a bool value
    Index, // a drop-down list: the selected index, -1 for none
    Text,  // an edit or a list's text
};

struct Bind {
    int ctrl;
    const char* section;
    const char* key;
    BindKind kind;
};

} // namespace tvl::sheet
