// What the print model needs of the program around it: the symbol forms, the price and size texts,
// the station's market-data permission and the broker names. The defaults are the plain forms a
// test uses; the window's host puts the application's own behind them.
#pragma once
#include <string>

namespace tvl::tas {

class ITasContext {
public:
    virtual ~ITasContext() = default;
    // "IBM.N" gives "IBM" and "N"; a symbol without a class gives an empty class.
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const;
    // Root and class letter back to one symbol; '*' and 0 give the root alone.
    virtual std::string JoinSymbol(const std::string& root, char cls) const;
    // A symbol that ends in a dot and two capital letters.
    virtual bool IsInternationalSymbol(const std::string& symbol) const;
    virtual std::string NormalizeSymbol(const std::string& symbol) const { return symbol; }
    virtual std::string FormatPrice(double value, int priceDisplay) const;
    // Sizes with the round-lot option: whole lots of 100 as lots, others with a "*".
    virtual bool RoundLots() const { return false; }
    virtual bool IsPermitted(int entitlement) const { return entitlement == 127; }
    // The broker list's name of a code in the symbol's market.
    virtual std::string BrokerName(const std::string& symbol, const std::string& code) const { return {}; }
};

// The ticks of a server time: "HHMMSS" becomes "HH:MM:SS", a 14-character date and time its last
// six digits so; other texts unchanged.
std::string FormatTasTime(const std::string& text);
// Seconds of the day of "HHMMSS" (or the last six of 14 digits); 0 when it is no such time.
int SecondsOfDay(const std::string& text);
// Sizes as the grid shows them (with the round-lot option "%d" of lots or "%d*").
std::string ConvertTasSize(int size, bool roundLots);
// Trade conditions that mark a print irregular: for options every one above 0; otherwise every
// one above 0 but 'F' and 'N'.
bool IsIrregularTrade(int condition, char instrument);

} // namespace tvl::tas
