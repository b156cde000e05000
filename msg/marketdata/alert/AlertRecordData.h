// The numbered members 0 to 17 that the market alert and the market-status entry both carry (their
// packed records then differ in the rules of prices 8 and 10 and from member 18 on).
#pragma once
#include <string>

namespace tvl::msg::alert {

// The price-display code, the symbol and the numbered members 1 to 17 of an alert record.
struct AlertRecordData {
    int PriceDisplay = 14;
    int Value1 = 0;
    std::string Sym;
    std::string Text3;
    std::string Text4;
    int Value5 = 0;
    char Code6 = 0;
    char Code7 = 0;
    double Price8 = 0.0;
    int Value9 = 0;
    double Price10 = 0.0;
    int Value11 = 0;
    int Value12 = 0;
    int Value13 = 0;
    std::string Time14;
    char Code15 = 0;
    int Value16 = 0;
    std::string Time17;
};

} // namespace tvl::msg::alert
