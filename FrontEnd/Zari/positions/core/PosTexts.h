// The number, price and date forms of the position cells and the language texts by id. The plain
// forms here serve tests and tools; the window derives the user's forms from the GUI library.
#pragma once
#include <string>

namespace tvl::positions {

class IPosTexts {
public:
    virtual ~IPosTexts() = default;
    virtual std::string ResString(int id) const;
    // Thousands separators; negative in parentheses when asked.
    virtual std::string Qty(long long n, bool parens) const;
    // Never with a dollar sign.
    virtual std::string Currency(double amount, bool cents) const;
    // The settings' default decimals.
    virtual std::string Number(double value) const;
    virtual std::string Fixed(double value, int decimals) const;
    // A price difference in the quote's decimals.
    virtual std::string Quote(double value, int decimals) const;
    virtual std::string Size(int size) const;
    virtual std::string Volume(long long volume) const;
    virtual std::string Double(double value) const;
    // "YYYYMMDD" maturity as "%b %d, %y"; empty when it does not read as a date.
    virtual std::string Maturity(const std::string& text) const;
    virtual std::string Instrument(char code) const;

    // Application settings the forms follow.
    bool showCents = true;
    int averageDecimals = 4;
    int defaultDecimals = 2;
    bool tickArrow = false;
};

// "%.*f" with the thousands grouped by commas.
std::string GroupedFixed(double value, int decimals);

} // namespace tvl::positions
