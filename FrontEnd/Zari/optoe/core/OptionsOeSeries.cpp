// Series lists: expiries kept as full dates (a year past 2037 stays that year), strikes as texts of
// two to six decimals with the option root behind them when it is not the underlying.
#include "FrontEnd/Zari/optoe/core/OptionsOeSeries.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace tvl::optoe {

// Reads year, month and day by position from a YYYYMMDD text into one sortable number. A missing
// or out-of-range month or day becomes 1: "202606" gives 20260601, and an empty text gives 101
// (year 0).
int ParseExpiryDate(const std::string& text)
{
    auto part = [&](std::size_t pos, std::size_t len) {
        // The position check is needed because substr throws for a start beyond the end of a short
        // text.
        return pos < text.size() ? std::atoi(text.substr(pos, len).c_str()) : 0;
    };
    const int year = part(0, 4);
    int month = part(4, 2), day = part(6, 2);
    if (month < 1 || month > 12)
        month = 1;
    if (day < 1 || day > 31)
        day = 1;
    return year * 10000 + month * 100 + day;
}

// 20260116 becomes "Jan 16, 26", or "Jan 16, 2026" with fullYear.
std::string FormatExpiry(int date, bool fullYear)
{
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    const char* name = kMonths[(month >= 1 && month <= 12 ? month : 1) - 1];
    return fullYear ? Format("%s %02d, %04d", name, day, year) : Format("%s %02d, %02d", name, day, year % 100);
}

std::string FormatExpiryMonth(const std::string& date)
{
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Anything but eight digits is handed back unchanged, which also keeps stoi from throwing on
    // it. "20260116" gives "Jan-26".
    if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string::npos)
        return date;
    const int month = std::stoi(date.substr(4, 2));
    if (month < 1 || month > 12)
        return date;
    return Format("%s-%s", kMonths[month - 1], date.substr(2, 2).c_str());
}

// Six decimals less at most four zeros leave at least two: 52.5 gives 52.50 and 52.125 stays
// 52.125. Select compares strikes through this text, so a change here affects the lookup as well
// as the display.
std::string FormatStrike(double strike)
{
    std::string text = Format("%.6f", strike);
    for (int cut = 0; cut < 4 && !text.empty() && text.back() == '0'; ++cut)
        text.pop_back();
    return text;
}

std::string OptionRootOf(const std::string& symbol)
{
    // A symbol with a blank has its root in front of it; the rules below apply only to symbols
    // without one.
    if (auto blank = symbol.find(' '); blank != std::string::npos)
        return symbol.substr(0, blank);
    const bool brazil = symbol.size() >= 3 && symbol.compare(symbol.size() - 3, 3, ".BR") == 0;
    const auto dot = symbol.find('.');
    // A .BR symbol keeps everything before its first dot, while other symbols also lose the last
    // three characters there.
    if (brazil)
        return symbol.substr(0, dot);
    const std::string head = symbol.substr(0, dot);
    // "ABCXYZ" gives "ABC"; with three characters or fewer nothing is left for a root, so the
    // result is empty.
    return head.size() > 3 ? head.substr(0, head.size() - 3) : std::string();
}

namespace {
// Builds texts such as "50.00 (ABC1)", which Select takes apart again; the two must agree on the
// format.
std::string StrikeText(const SeriesEntry& e)
{
    std::string text = FormatStrike(e.Strike);
    if (!e.OptionRoot.empty() && e.OptionRoot != e.Underlying)
        text += " (" + e.OptionRoot + ")";
    return text;
}
} // namespace

std::vector<ExpiryChoice> COptionsOeSeriesList::Expiries() const
{
    // The set both sorts the dates and merges the many series that share one.
    std::set<int> dates;
    for (const auto& e : m_Series)
        dates.insert(e.Expiry);
    // Counts how many dates share a short text. 20260116 and 21260116 both read "Jan 16, 26", so
    // these two get the four-digit year while unambiguous dates keep the short form.
    std::map<std::string, int> shown;
    for (int d : dates)
        ++shown[FormatExpiry(d)];
    std::vector<ExpiryChoice> out;
    for (int d : dates)
        out.push_back({FormatExpiry(d, shown[FormatExpiry(d)] > 1), d});
    return out;
}

std::vector<std::string> COptionsOeSeriesList::Strikes(int expiry) const
{
    std::vector<const SeriesEntry*> of;
    for (const auto& e : m_Series)
        if (e.Expiry == expiry)
            of.push_back(&e);
    // Sorting is by number, since as text "100.00" would come before "50.00". Equal strikes with
    // different roots keep the order of the series list.
    std::stable_sort(of.begin(), of.end(), [](const SeriesEntry* a, const SeriesEntry* b) { return a->Strike < b->Strike; });
    std::vector<std::string> out;
    for (const SeriesEntry* e : of) {
        std::string t = StrikeText(*e);
        // A call and a put with the same strike and root give the same text, which is listed once.
        if (std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(std::move(t));
    }
    return out;
}

// Drops a bracketed root that equals the underlying: "50.00 (ABC)" becomes "50.00" for ABC and
// stays whole for any other underlying.
std::string StrikeTextForUnderlying(const std::string& text, const std::string& underlying)
{
    const auto open = text.find('(');
    if (open == std::string::npos || open == 0)
        return text;
    std::string root = text.substr(open + 1);
    root.erase(std::remove(root.begin(), root.end(), ')'), root.end());
    if (root != underlying)
        return text;
    std::string head = text.substr(0, open);
    while (!head.empty() && head.back() == ' ')
        head.pop_back();
    return head;
}

// Finds the first series matching the choices made in the lists, or nullptr. The result points
// into m_Series, so it must not be kept across a change of that list.
const SeriesEntry* COptionsOeSeriesList::Select(int expiry, const std::string& strikeText, bool call,
                                                 const std::string& underlying) const
{
    std::string strike = strikeText, root;
    const auto open = strikeText.find('(');
    // Splits the text into strike and root: "50.00 (ABC1)" gives "50.00" and "ABC1". The blanks
    // must go, because the strike is compared as an exact text.
    if (open != std::string::npos && open > 0) {
        root = strikeText.substr(open + 1);
        root.erase(std::remove(root.begin(), root.end(), ')'), root.end());
        strike = strikeText.substr(0, open);
        while (!strike.empty() && strike.back() == ' ')
            strike.pop_back();
    }
    std::string under = underlying;
    // Only a suffix of a single character is cut: "ABC.X" becomes "ABC", while "ABC.BR" stays.
    if (auto dot = under.rfind('.'); dot != std::string::npos && dot + 2 == under.size())
        under = under.substr(0, dot);
    // A strike text without brackets means the underlying's own root, the counterpart of
    // StrikeText leaving that root out.
    if (root.empty())
        root = under;
    for (const auto& e : m_Series) {
        // An entry without a root counts as having its underlying's, so it can still match a
        // strike without brackets.
        const std::string eroot = e.OptionRoot.empty() ? e.Underlying : e.OptionRoot;
        if (e.Expiry == expiry && e.Call == call && FormatStrike(e.Strike) == strike && eroot == root &&
            e.Underlying == under)
            return &e;
    }
    return nullptr;
}

// The symbol must match exactly, with no suffix cut as in Select; nullptr when there is none.
const SeriesEntry* COptionsOeSeriesList::FindSymbol(const std::string& sym) const
{
    for (const auto& e : m_Series)
        if (e.Sym == sym)
            return &e;
    return nullptr;
}

} // namespace tvl::optoe
