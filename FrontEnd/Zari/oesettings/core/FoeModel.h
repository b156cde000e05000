// The futures order-entry page's rules: its values in "OES-Foe", the default quantity with its
// "use the position" entry, manager mode and the checks on leaving.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"

class CFoeModel : public COesFormModel {
public:
    CFoeModel();
    bool ManagerMode = false;

    void LoadFrom(const CGlobalSettings& s) override;
    void OnShow() override;
    bool Enabled(int ctrl) const override;
    OesCheckFailure Validate() override;
    void SetDefaults() override;

    // The default-quantity combo: the quantity as "%d", or entry 4602 below 1.
    std::string QtyText() const;
    // Leaving: the trimmed text read as an integer (0 for a text that is no number).
    void SetQtyText(const std::string& text);
    int OpeningDefQty() const { return m_openingQty; }

private:
    int m_openingQty = 0;
};
