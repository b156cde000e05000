// The position cells in the user's forms: the language library's texts and the GUI library's
// number, price and size formats.
#pragma once
#include "FrontEnd/Zari/positions/core/PosTexts.h"

namespace tvl::positions {

class CPsTextSource : public IPosTexts {
public:
    std::string ResString(int id) const override;
    std::string Qty(long long n, bool parens) const override;
    std::string Currency(double amount, bool cents) const override;
    std::string Size(int size) const override;
    std::string Volume(long long volume) const override;
    std::string Double(double value) const override;
};

} // namespace tvl::positions
