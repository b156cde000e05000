// The quick order-entry page's rules: four switches, the quantity unit and the destination keys,
// which reach the store only when the page was shown.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "FrontEnd/Zari/oesettings/core/Routes.h"

class CQuickOeModel : public COesFormModel {
public:
    CQuickOeModel();
    CDestKeyTable Keys;
    bool Opened = false;

    // The rows are read from the store when the page is first shown.
    void OpenFrom(const CGlobalSettings& s);
    void SaveTo(CGlobalSettings& s) const override;
    bool HasDefaults() const override { return false; }
    // The labels that follow the chosen unit.
    int UnitLabel1566() const { return Int(1296) == 1 ? 4614 : 4615; }
    int UnitLabel1567() const;
};
