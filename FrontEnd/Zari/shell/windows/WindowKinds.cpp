// The table of window kinds: one row per kind, read by the opener, the replay and the factories.
#include "FrontEnd/Zari/shell/windows/WindowKinds.h"

#include <algorithm>
#include <utility>

namespace tvl::windows {

namespace {
using R = OpenRule;
using P = Permission;
// Each value is one bit, so a row can join both lists by or-ing them: F | S is 3.
constexpr unsigned F = FastTicks, S = SlowTicks, N = NoTicks;
} // namespace

// Builds the table on the first call and hands out the same vector afterwards. It is const and
// never resized, so the row pointers that FindWindowKind returns stay valid while the program
// runs.
const std::vector<WindowKind>& WindowKinds()
{
    // Rows must stay in ascending Id order, because FindWindowKind searches them by halving; a row
    // out of place could be missed although it is there. The columns follow the field order of
    // WindowKind, and a row that ends early leaves CountsAs at 0. Row 115 alone fills it: it
    // shares template and frame class with 104 and is limited by the number of 104 windows. Rows
    // 107 and 143 also share template and frame class, but each counts for itself, so one of each
    // can be open together.
    static const std::vector<WindowKind> kKinds{
        {101, 376, "CLevelOneFrame", "LevelOne", R::Limit, P::LevelOne, S},
        {102, 419, "CLevelTwoFrame", "LevelTwo", R::Limit, P::LevelTwo, F},
        {104, 281, "CStockWatchFrame", "StockWatch", R::Limit, P::StockWatch, S},
        {105, 366, "CTasFrame", "Tas", R::Limit, P::Tas, F},
        {106, 482, "CPositionSummaryFrame", "PositionSummary", R::Limit, P::None, S},
        {107, 244, "CActLogFrame", "ActLog", R::Single, P::None, N},
        {108, 240, "CMailMsgFrame", "Mail", R::Single, P::None, N},
        {109, 245, "COrderHistoryFrame", "OrderHistory", R::AlwaysNew, P::None, N},
        {111, 135, "CTradeMaintFrame", "TradeMaint", R::Single, P::TradeMaint, N},
        {112, 136, "COrderMaintFrame", "OrderMaint", R::Single, P::OrderMaint, N},
        {115, 281, "CStockWatchFrame", "StockWatch", R::Limit, P::StockWatch, S, 104},
        {116, 238, "CClockFrame", "Clock", R::Single, P::None, N},
        {120, 362, "CNewsFrame", "News", R::Limit, P::None, N},
        {122, 361, "CMdxFrame", "Mdx", R::Limit, P::Mdx, N},
        {123, 367, "CAlertsFrame", "Alerts", R::Single, P::None, N},
        {124, 377, "CMiniOeFrame", "MiniOe", R::Limit, P::MiniOe, N},
        {125, 246, "CFunDataFrame", "FunData", R::Limit, P::None, S},
        {126, 327, "CTopTenFrame", "TopTen", R::Limit, P::None, S},
        {129, 386, "CTradeSumFrame", "TradeSum", R::Limit, P::None, N},
        {132, 511, "CBasketFrame", "Basket", R::PassOn, P::Basket, F | S},
        {134, 307, "CDeskFrame", "Desk", R::Limit, P::Desk, N},
        {135, 301, "CDomeFrame", "Dome", R::Limit, P::PriceLadder, S},
        {136, 330, "CLoeFrame", "Loe", R::Limit, P::PreparedOrders, S},
        {137, 352, "CAoeFrame", "Aoe", R::Single, P::None, N},
        {138, 415, "CCardedTeFrame", "CardedTe", R::Limit, P::CardedTe, N},
        {139, 416, "COptionsChainFrame", "OptionsChain", R::Limit, P::Options, S},
        {141, 448, "COptionsOeFrame", "OptionsOe", R::Limit, P::Options, F},
        {143, 244, "CActLogFrame", "NotifLog", R::Single, P::None, N},
        {145, 504, "COptionsRiskFrame", "OptionsRisk", R::Limit, P::Options, N},
        {150, 633, "CLocateFrame", "Locate", R::Single, P::Locate, S},
        {152, 634, "CRssFeedFrame", "RssFeed", R::Single, P::None, N},
        {153, 623, "CBOBFrame", "BOB", R::Single, P::None, N},
        {156, 239, "CSingleMonitorFrame", "SingleMonitor", R::Limit, P::None, S},
        {158, 695, "CImbMonFrame", "ImbMon", R::Single, P::ImbMon, N},
        {159, 696, "CSeekingAlphaFrame", "SeekingAlpha", R::Single, P::None, N},
        {161, 375, "CScannerFrame", "Scanner", R::Limit, P::None, S},
        {162, 563, "CChartFrame", "Chart", R::ChartLimit, P::Charts, N},
        {163, 646, "CAlgoFrame", "Algo", R::AlwaysNew, P::Algo, S},
        {164, 562, "CAcctValuesFrame", "AcctValues", R::AlwaysNew, P::None, S},
    };
    return kKinds;
}

// Returns a pointer into the table, so the caller must neither free it nor expect a copy.
const WindowKind* FindWindowKind(int id)
{
    const auto& kinds = WindowKinds();
    // Finds the first row whose Id is not below the one asked for, which need not be an exact
    // match.
    auto it = std::lower_bound(kinds.begin(), kinds.end(), id,
                               [](const WindowKind& k, int v) { return k.Id < v; });
    // For 103 the search stops at row 104 and the comparison turns that into null. For 165 it
    // stops at the end, which has to be tested before the row is read.
    return it != kinds.end() && it->Id == id ? &*it : nullptr;
}

// Open falls back on this when a kind's template has no text. Kinds 109 and 112 have no entry and
// give 0, so their settings section name is used instead.
int WindowNameText(int id)
{
    static const std::pair<int, int> kNames[] = {
        {101, 32775}, {102, 32797}, {104, 32781}, {105, 32808}, {106, 32784}, {107, 32786}, {108, 32782},
        {111, 33135}, {115, 32781}, {116, 32812}, {120, 32836}, {122, 32839}, {123, 32842}, {124, 32845},
        {125, 32844}, {126, 32854}, {129, 32859}, {132, 33239}, {134, 32941}, {135, 32931}, {136, 33103}, {137, 63215},
        {138, 33141}, {139, 33167}, {141, 33169}, {143, 33222}, {145, 33259}, {150, 33329}, {152, 33369},
        {153, 33359}, {156, 32779}, {158, 33471}, {159, 33395}, {161, 33475}, {162, 33394}, {163, 33109},
        {164, 32857},
    };
    // A plain scan from the front, so the order of these pairs does not matter, unlike that of the
    // kinds table.
    for (const auto& [kind, text] : kNames)
        if (kind == id)
            return text;
    // 0 means no name here, and Open tests for it before asking for a resource text.
    return 0;
}

// 115 gives 104. A kind with CountsAs 0 gives itself, and so does an id without a row.
int CountedKind(int id)
{
    const WindowKind* k = FindWindowKind(id);
    return k && k->CountsAs ? k->CountsAs : id;
}

} // namespace tvl::windows
