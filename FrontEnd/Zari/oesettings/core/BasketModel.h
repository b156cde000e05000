// The basket page's rules ("OES-Basket"): the default order fields as texts, the blank "no
// default" entry, the replacements of empty values and the enabling of price type and stop price.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"

class CBasketModel : public COesFormModel {
public:
    CBasketModel();
    // The shell's price-number set: "(", ")", the digits and the locale's decimal separator.
    std::string DecimalSeparator = ".";

    bool HasDefaults() const override { return false; }
    bool Enabled(int ctrl) const override;
    bool IsNumericPrice(const std::string& text) const;
    // Leaving: blank entries become empty, empty values get their replacements; the stop price is
    // "0" unless its field is enabled.
    void Leave();
};
