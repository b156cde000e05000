// The series of one underlying as its option list reply names them, and the choice of one series
// by expiry date, strike text and put or call in the window's three selector boxes.
#pragma once
#include <string>
#include <vector>

namespace tvl::optoe {

struct SeriesEntry {
    std::string Sym;         // the series symbol as the reply names it (without the class)
    char Class = 'O';
    std::string Underlying;  // the reply item's underlying
    int Expiry = 0;          // the full date, YYYYMMDD (any year)
    double Strike = 0;
    bool Call = true;
    std::string OptionRoot;
    int Permission = 0;
};

// A "YYYYMMDD" text as a full date; month and day outside their ranges become 1, the year is
// kept whatever it is (0 when the text holds no year).
int ParseExpiryDate(const std::string& text);
// "%b %d, %y" of a full date; with fullYear the year is written with four digits.
std::string FormatExpiry(int date, bool fullYear = false);
// The expiry month of a "YYYYMMDD" text: the month's short name and the two-digit year ("Jan-27");
// a text that is no such date stays as it is.
std::string FormatExpiryMonth(const std::string& date);
// Two to six decimals: 45 -> "45.00", 47.5 -> "47.50", 12.125 -> "12.125".
std::string FormatStrike(double strike);
// The option root of a series symbol: before the first blank; a Brazilian symbol before its first
// dot; otherwise before the first dot less the last three characters.
std::string OptionRootOf(const std::string& symbol);

// One entry of the expiry box: its text and the date it stands for.
struct ExpiryChoice {
    std::string Text;
    int Date = 0;
};

class COptionsOeSeriesList {
public:
    void Clear() { m_Series.clear(); }
    void Add(SeriesEntry e) { m_Series.push_back(std::move(e)); }
    const std::vector<SeriesEntry>& Series() const { return m_Series; }
    bool Empty() const { return m_Series.empty(); }

    // The distinct expiries, earliest first. Two dates that one two-digit year text would show
    // alike are written with their four-digit years, so each entry still names one date.
    std::vector<ExpiryChoice> Expiries() const;
    // The distinct strike texts of one expiry date, lowest first; a series whose option root is
    // not its underlying carries " (root)".
    std::vector<std::string> Strikes(int expiry) const;
    // The series matching the three boxes and the underlying box; null when none does. A strike
    // text with " (root)" matches only series of that root, else series whose root is the
    // underlying's.
    const SeriesEntry* Select(int expiry, const std::string& strikeText, bool call,
                              const std::string& underlying) const;
    const SeriesEntry* FindSymbol(const std::string& sym) const;

private:
    std::vector<SeriesEntry> m_Series;
};

// The strike text as shown, without a " (root)" suffix that names the underlying itself.
std::string StrikeTextForUnderlying(const std::string& text, const std::string& underlying);

} // namespace tvl::optoe
