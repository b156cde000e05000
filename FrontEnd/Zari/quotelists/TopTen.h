// The top-ten window's lists without a window: the fifteen list keys of five kinds in three markets,
// their titles and request objects, and the ranking that moves the window's twenty rows.
#pragma once
#include "FrontEnd/Zari/quotelists/SwList.h"

#include <string>
#include <vector>

namespace tvl::quotelists {

inline constexpr int kTopTenRows = 20;
inline constexpr int kTopTenMarketUs = 7, kTopTenMarketBrazil = 1, kTopTenMarketCanada = 3;

struct TopTenList {
    std::string Key, Title;
};
// Kinds 0-4 (names are the five kind texts) in markets 7, 1 and 3; any other kind or market gives
// no key.
TopTenList BuildListKey(int kind, int market, const std::string (&kindNames)[5]);
// The quote server object a list's request goes to: by the key's last two characters.
std::string TopTenObject(const std::string& key);
// The market code of a market name ("US", "BRAZIL", "CANADA"); -1 for any other.
int TopTenMarketOfName(const std::string& name);
const char* TopTenMarketName(int market); // "" for no market

// The settings dialog's checks when it is left: the message id of the first that fails (0: none).
// type is the highlight type (1 none, 2 row, 3 cells); finiteIndex -1 when nothing is chosen;
// shownDuration the number in the duration box; dblClkIndex -1 when nothing is chosen.
int TopTenCheckSettings(int type, int finiteIndex, int shownDuration, int dblClkIndex);
// The duration box shows the stored duration minus 1 (0 below 2); OK stores the number plus 1.
inline int TopTenShownDuration(int stored) { return stored < 2 ? 0 : stored - 1; }
// "LocalPrec" 0-4 gives 2-6 decimals, anything else the program's precision, never above 6.
inline int TopTenDecimals(int localPrec, int appPrecision)
{
    return localPrec >= 0 && localPrec <= 4 ? localPrec + 2 : (appPrecision > 6 ? 6 : appPrecision);
}

// The ranking over the list's rows (the list holds kTopTenRows rows): the symbols shown in rank
// order and the quote subscriptions a reply or a re-ranking changes.
class CTopTenRanking {
public:
    explicit CTopTenRanking(CSwList& rows) : m_Rows(rows) {}

    const std::vector<std::string>& Shown() const { return m_Shown; }
    // The list changed or was cancelled: every row cleared; the symbols whose quotes to cancel.
    std::vector<std::string> Reset();
    // The list's reply: the first twenty symbols take rows 0-19 in order; all are to be subscribed.
    std::vector<std::string> OnReply(const std::vector<std::string>& symbols);
    struct Change {
        std::vector<std::string> Cancel, Subscribe;
    };
    // A pushed re-ranking: rows of symbols still listed move to their new place with their texts;
    // a new symbol takes a row whose symbol left the list (cleared). Rows past a shorter ranking
    // are emptied and their quotes cancelled, so no row shows a symbol the list no longer has.
    Change OnUpdate(const std::vector<std::string>& symbols);

private:
    CSwList& m_Rows;
    std::vector<std::string> m_Shown;
};

} // namespace tvl::quotelists
