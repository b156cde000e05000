// The order-entry settings sheet: a tree property sheet whose idle update runs the active page's
// enabling rules. It holds no settings itself.
#pragma once
#include "gui/controls/TreePropSheet.h"

#include <string>

class COeSettingsSheet : public CTreePropSheet {
    Q_OBJECT
public:
    // The caption is text 3427 with the application title.
    explicit COeSettingsSheet(const std::string& appTitle, QWidget* parent = nullptr);
    void OnKickIdle() override;
};

inline constexpr const char* kEmptyPageText = "Please select a subcategory.";
