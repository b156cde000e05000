// The confirmations page (order confirmations, message boxes, price-check thresholds) and the
// miscellaneous page (switches, soft limit, tolerance, and the working copies of the swipe and
// multi-destination lists) with their enabling, checks, defaults and write-back.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "FrontEnd/Zari/oesettings/core/SwipeLists.h"

// Entry id of a unit combo that stands for the locale's currency symbol.
inline constexpr int kCurrencyEntry = -1;

class CMessagesModel : public COesFormModel {
public:
    CMessagesModel();
    bool Enabled(int ctrl) const override;
};

class CMiscOesModel : public COesFormModel {
public:
    CMiscOesModel();
    SwipeWorkingLists Lists;

    void LoadFrom(const CGlobalSettings& s) override;
    // Writes the keys, then replaces and saves the store's three list maps. Returns whether the
    // position delta tolerance changed (the cache is then refreshed).
    bool SaveAll(CGlobalSettings& s) const;
    void SaveTo(CGlobalSettings& s) const override { SaveAll(s); }
    void SetDefaults() override;
    OesCheckFailure Validate() override;
};
