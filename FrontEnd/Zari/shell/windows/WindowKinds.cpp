// The table of window kinds: one row per kind, read by the opener, the replay and the factories.
#include "FrontEnd/Zari/shell/windows/WindowKinds.h"

#include <algorithm>

namespace tvl::windows {

namespace {
using R = OpenRule;
using P = Permission;
constexpr unsigned F = FastTicks, S = SlowTicks, N = NoTicks;
} // namespace

const std::vector<WindowKind>& WindowKinds()
{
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
        {163, 646, "CAlgoFrame", "Algo", R::AlwaysNew, P::Algo, N},
        {164, 562, "CAcctValuesFrame", "AcctValues", R::AlwaysNew, P::None, S},
    };
    return kKinds;
}

const WindowKind* FindWindowKind(int id)
{
    const auto& kinds = WindowKinds();
    auto it = std::lower_bound(kinds.begin(), kinds.end(), id,
                               [](const WindowKind& k, int v) { return k.Id < v; });
    return it != kinds.end() && it->Id == id ? &*it : nullptr;
}

int CountedKind(int id)
{
    const WindowKind* k = FindWindowKind(id);
    return k && k->CountsAs ? k->CountsAs : id;
}

} // namespace tvl::windows
