// The keyboard page (transmit-key switches, quantity and price increments) and the quick-keys page
// (four quick price and four quick quantity increments) with their checks and defaults.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"

#include <string>

class COesKeyboardModel : public COesFormModel {
public:
    COesKeyboardModel();
    // The price-increment field ids, equity first.
    static const std::vector<int>& PriceIncCtrls();
    bool Enabled(int ctrl) const override;
    // Leaving: the quantity increments from the combos' texts (3576 → -1); -5 is refused with 4594.
    OesCheckFailure TakeQtyTexts(const std::string& qtyInc, const std::string& optQtyInc);
};

class COesQuickKeysModel {
public:
    std::string PriceText[4]; // as the fields show them ("%.12lg" of the stored values)
    int Qty[4] = {};
    static constexpr int kPriceCtrls[4] = {1348, 1350, 1346, 1347};
    static constexpr int kQtyCtrls[4] = {1343, 1344, 1345, 1349};

    void LoadFrom(const CGlobalSettings& s);
    void SetDefaults();
    // A field's shown text ("0" shows empty).
    std::string Shown(int i) const;
    // Keeps the values in the store and writes "PriceIncs" and "QtyIncs" to the global file.
    void SaveTo(CGlobalSettings& s) const;
};
