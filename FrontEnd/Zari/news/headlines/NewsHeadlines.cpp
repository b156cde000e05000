// Headline acceptance, the services list, the 500-row list and its texts.
#include "FrontEnd/Zari/news/headlines/NewsHeadlines.h"

#include "gui/format/DateFormat.h"

#include <algorithm>
#include <cctype>

namespace tvl::news {

namespace {
std::string Upper(std::string s)
{
    // std::toupper is defined only for EOF and values that fit unsigned char, so the cast keeps
    // bytes from 0x80 up from arriving as negative numbers.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool Has(const std::vector<std::string>& list, const std::string& s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}
} // namespace

NewsRow NewsRow::From(const tvl::msg::news::NewsHeadlineData& h)
{
    NewsRow r;
    r.Hot = h.Hot;
    r.Service = h.Service;
    r.Date = h.Date;
    r.StoryNo = h.SeqNo;
    r.Time = h.Time;
    r.Headline = h.Text;
    r.Symbols = h.Key;
    // Empty keys stay in Symbols but not in the text: the keys "A", "", "B" give "A, B, ", and the
    // step below cuts the last separator to leave "A, B".
    for (const std::string& k : h.Key)
        if (!k.empty())
            r.SymbolsText += k + ", ";
    if (r.SymbolsText.size() >= 2)
        r.SymbolsText.resize(r.SymbolsText.size() - 2);
    if (r.SymbolsText.size() > 250)
        r.SymbolsText.resize(250);
    return r;
}

// An empty list matches nothing, so with HideServices at 0 no service passes and with any other
// value every service does. Both sides are upper-cased here, so entries typed in lower case match
// too.
bool NewsServiceFilter::Passes(const std::string& service) const
{
    if (!Enabled)
        return true;
    const std::string s = Upper(service);
    bool match = false;
    for (const std::string& e : Services) {
        const auto star = e.find('*');
        // A star in front matches every service. Elsewhere only the text before the star counts:
        // "DJ*" takes "DJN" and "dj" but not "D".
        if (star == 0)
            match = true;
        else if (star != std::string::npos)
            match = s.compare(0, star, Upper(e).substr(0, star)) == 0 && s.size() >= star;
        else
            match = s == Upper(e);
        if (match)
            break;
    }
    return HideServices == 0 ? match : !match;
}

bool CNewsHeadlineList::InSymbolMap(const std::string& s) const { return !s.empty() && Has(SymbolMap, s); }

void CNewsHeadlineList::AddToSymbolMap(const std::string& s)
{
    if (!s.empty() && !Has(SymbolMap, s))
        SymbolMap.push_back(s);
}

bool CNewsHeadlineList::RemoveFromSymbolMap(const std::string& s)
{
    const auto it = std::find(SymbolMap.begin(), SymbolMap.end(), s);
    if (s.empty() || it == SymbolMap.end())
        return false;
    SymbolMap.erase(it);
    return true;
}

bool CNewsHeadlineList::AddRow(NewsRow row, bool append)
{
    // The order matters: a row the filter refuses never reaches the insert, so its story number
    // stays unseen and can still enter after the filter changes. The insert both tests for a
    // duplicate and records the number.
    if (!Filter.Passes(row.Service) || !m_Seen.insert(row.StoryNo).second)
        return false;
    if (append) {
        m_Rows.push_back(std::move(row));
    } else {
        m_Rows.insert(m_Rows.begin(), std::move(row));
        if (m_Rows.size() > kMaxNewsRows)
            m_Rows.resize(kMaxNewsRows); // the story number stays seen
    }
    return true;
}

bool CNewsHeadlineList::AddPushed(const tvl::msg::news::NewsHeadlineData& h, int entitlement)
{
    // Multi-symbol mode needs at least one key in SymbolMap, so an empty map takes nothing. In
    // single-symbol mode an empty CurrentSymbol takes headlines of every symbol.
    if (MultiSym) {
        if (!std::any_of(h.Key.begin(), h.Key.end(), [&](const std::string& k) { return InSymbolMap(k); }))
            return false;
    } else if (!CurrentSymbol.empty() && !Has(h.Key, CurrentSymbol)) {
        return false;
    }
    if (entitlement != 127 && !Entitled(entitlement))
        return false;
    // This returns before AddRow, so a headline without text does not use up its story number, and
    // a later one with text can still enter.
    if (h.Text.empty())
        return false;
    return AddRow(NewsRow::From(h), false);
}

bool CNewsHeadlineList::AddReply(const std::string& key,
                                 const std::vector<std::pair<tvl::msg::news::NewsHeadlineData, int>>& items)
{
    // A reply for a symbol the window has since left is dropped before any row or seen number
    // changes. True means the reply belonged here, even if no row was added.
    if (!MultiSym && !CurrentSymbol.empty() && key != CurrentSymbol)
        return false;
    for (const auto& [h, entitlement] : items)
        if (entitlement == 127 || Entitled(entitlement))
            AddRow(NewsRow::From(h), true);
    // The sort compares the Time strings as text and runs over old and new rows together. Being
    // stable, it keeps rows of equal time in their previous order. The cut must follow it, or
    // newer rows at the end would be lost.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const NewsRow& a, const NewsRow& b) { return a.Time > b.Time; });
    if (m_Rows.size() > kMaxNewsRows)
        m_Rows.resize(kMaxNewsRows);
    return true;
}

void CNewsHeadlineList::Clear()
{
    m_Rows.clear();
    m_Seen.clear();
}

void CNewsHeadlineList::RemoveSymbolRows(const std::string& symbol)
{
    if (!MultiSym)
        return;
    // Walking from the bottom up keeps the indexes still to be visited valid when a row is erased.
    for (std::size_t i = m_Rows.size(); i-- > 0;) {
        const NewsRow& r = m_Rows[i];
        if (!Has(r.Symbols, symbol))
            continue;
        // The removed symbol is excluded by name, so the result is the same whether
        // RemoveFromSymbolMap ran before or after this call.
        const bool needed = std::any_of(r.Symbols.begin(), r.Symbols.end(),
                                        [&](const std::string& k) { return k != symbol && InSymbolMap(k); });
        if (needed)
            continue;
        m_Seen.erase(r.StoryNo);
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::string CNewsHeadlineList::TimeColumnText(const std::string& time)
{
    std::string t = ToTimeDisplayGui(time);
    if (t.size() > 5)
        t.resize(5);
    return ToDateDisplayGui(time) + " " + t;
}

std::vector<std::string> ParseNewsSymbolList(const std::string& text)
{
    std::vector<std::string> out;
    std::string rest = text.substr(0, 4096);
    // "AB,CD,EF" gives AB and CD. "AB,,CD," gives only AB, because the rest then starts with a
    // comma.
    for (auto comma = rest.find(','); comma != std::string::npos && comma >= 1; comma = rest.find(',')) {
        out.push_back(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    return out;
}

std::vector<std::string> SplitServices(const std::string& text)
{
    std::vector<std::string> out;
    std::string piece;
    // The added comma flushes the last name, so "abc,,de" gives ABC and DE. The cut to 80
    // characters comes first and can shorten the name it falls in.
    for (char c : Upper(text.substr(0, 80)) + ",") {
        if (c == ',') {
            if (!piece.empty())
                out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    return out;
}

} // namespace tvl::news
