// The top-ten list keys and the re-ranking of the window's rows.
#include "FrontEnd/Zari/quotelists/TopTen.h"

#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <algorithm>
#include <set>

namespace tvl::quotelists {

namespace {
// Builds the keys, titles and request objects of the ranked lists, checks the settings, and keeps
// the window's rows in rank order. The ranking holds the symbols now shown and compares each new
// list with them to tell the caller which quotes to cancel and which to subscribe. Replies fill
// the rows afresh, while updates move existing rows so that they keep their contents. Each of
// these changes ends by rebuilding the list's key maps.
constexpr const char* kPrefixes[5] = {">ACT", ">NCU", ">NCD", ">PCU", ">PCD"};

bool Listed(const std::vector<std::string>& list, const std::string& sym)
{
    return std::find(list.begin(), list.end(), sym) != list.end();
}

// The first twenty symbols, each once: a list holding a symbol twice would give it two rows.
std::vector<std::string> Distinct(const std::vector<std::string>& symbols)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string& s : symbols) {
        if (static_cast<int>(out.size()) >= kTopTenRows)
            break;
        // insert reports false for a symbol already seen, so a repeat keeps its first and best
        // rank.
        if (!s.empty() && seen.insert(s).second)
            out.push_back(s);
    }
    return out;
}
} // namespace

TopTenList BuildListKey(int kind, int market, const std::string (&kindNames)[5])
{
    TopTenList l;
    // Kind 1 in market 3 gives the key ">NCUTE"; the US key is the bare prefix. An unknown kind
    // leaves the key and the name empty, yet a known market still wraps the title.
    if (kind >= 0 && kind <= 4) {
        l.Title = kindNames[kind];
        if (market == kTopTenMarketBrazil)
            l.Key = std::string(kPrefixes[kind]) + "BR";
        else if (market == kTopTenMarketCanada)
            l.Key = std::string(kPrefixes[kind]) + "TE";
        else if (market == kTopTenMarketUs)
            l.Key = kPrefixes[kind];
    }
    if (market == kTopTenMarketBrazil)
        l.Title = "(BRAZIL " + l.Title + ")";
    else if (market == kTopTenMarketCanada)
        l.Title = "(CANADA " + l.Title + ")";
    else if (market == kTopTenMarketUs)
        l.Title = "(US " + l.Title + ")";
    return l;
}

std::string TopTenObject(const std::string& key)
{
    // ">ACTBR" ends in "BR"; a US key such as ">ACT" ends in "CT" and falls to the plain object.
    const std::string tail = key.size() >= 2 ? key.substr(key.size() - 2) : std::string();
    return tail == "BR" ? "-QUOTES.BR-" : tail == "TE" ? "-QUOTES.TO-" : "-QUOTES-";
}

int TopTenMarketOfName(const std::string& name)
{
    return name == "US" ? kTopTenMarketUs : name == "BRAZIL" ? kTopTenMarketBrazil : name == "CANADA" ? kTopTenMarketCanada : -1;
}

const char* TopTenMarketName(int market)
{
    return market == kTopTenMarketUs ? "US" : market == kTopTenMarketBrazil ? "BRAZIL" : market == kTopTenMarketCanada ? "CANADA" : "";
}

int TopTenCheckSettings(int type, int finiteIndex, int shownDuration, int dblClkIndex)
{
    // Type 1 skips both duration checks, but the double-click choice is checked for every type.
    if (type != 1) {
        if (finiteIndex < 0)
            return 6256;
        if (finiteIndex == 1 && shownDuration < 1)
            return 6258;
    }
    return dblClkIndex < 0 ? 6259 : 0;
}

std::vector<std::string> CTopTenRanking::Reset()
{
    std::vector<std::string> cancel;
    // The swap hands the shown symbols to the caller and empties m_Shown in one step.
    cancel.swap(m_Shown);
    for (int i = 0; i < m_Rows.Count(); ++i)
        m_Rows.AssignSymbol(i, "");
    m_Rows.RebuildKeyMaps();
    return cancel;
}

std::vector<std::string> CTopTenRanking::OnReply(const std::vector<std::string>& symbols)
{
    const std::vector<std::string> list = Distinct(symbols);
    m_Shown.clear();
    for (int i = 0; i < m_Rows.Count(); ++i) {
        if (i < static_cast<int>(list.size())) {
            m_Rows.AssignSymbol(i, list[static_cast<std::size_t>(i)]);
            m_Shown.push_back(list[static_cast<std::size_t>(i)]);
        } else {
            m_Rows.AssignSymbol(i, "");
        }
    }
    m_Rows.RebuildKeyMaps();
    return m_Shown;
}

CTopTenRanking::Change CTopTenRanking::OnUpdate(const std::vector<std::string>& symbols)
{
    const std::vector<std::string> list = Distinct(symbols);
    Change c;
    // Must run before m_Shown is emptied, as it is the only record of what was subscribed.
    for (const std::string& s : m_Shown)
        if (!Listed(list, s))
            c.Cancel.push_back(s);
    m_Shown.clear();
    const int rows = m_Rows.Count();
    // Reads the row afresh at each call, because the loop below swaps and reassigns rows as it
    // goes.
    const auto symbolAt = [&](int pos) { return m_Rows.Row(pos)->SymbolKey; };
    // Rows before i are already in their final place. Rows A, B, C with the new list C, A, D go to
    // C, B, A, then C, A, B, and then D takes B's row; B is cancelled and D subscribed.
    for (int i = 0; i < static_cast<int>(list.size()) && i < rows; ++i) {
        const std::string& sym = list[static_cast<std::size_t>(i)];
        int found = -1;
        for (int j = 0; j < rows; ++j)
            if (symbolAt(j) == sym) {
                found = j;
                break;
            }
        if (found >= 0) {
            if (found != i)
                m_Rows.SwapRows(i, found);
        } else {
            // A row whose symbol left the list takes the new symbol.
            if (!Listed(list, symbolAt(i)) || symbolAt(i).empty()) {
                m_Rows.AssignSymbol(i, sym);
            } else {
                // Row i holds a symbol that is still listed and will be placed later, so a row
                // further down that left the list is used and swapped up. With twenty distinct
                // rows and at most twenty listed symbols, a new symbol leaves at least one such
                // row.
                for (int j = i + 1; j < rows; ++j)
                    if (!Listed(list, symbolAt(j))) {
                        m_Rows.AssignSymbol(j, sym);
                        m_Rows.SwapRows(i, j);
                        break;
                    }
            }
            c.Subscribe.push_back(sym);
        }
        m_Shown.push_back(sym);
    }
    // Rows past a shorter ranking would keep showing symbols that left it, never updated again.
    for (int i = static_cast<int>(m_Shown.size()); i < rows; ++i)
        if (!symbolAt(i).empty())
            m_Rows.AssignSymbol(i, "");
    // Swaps and assignments have changed which row holds which symbol, so the maps are rebuilt
    // once, after the last of them.
    m_Rows.RebuildKeyMaps();
    return c;
}

} // namespace tvl::quotelists
