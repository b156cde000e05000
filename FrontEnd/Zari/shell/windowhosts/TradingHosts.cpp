// Registers the position window's, the price ladder's and the stock watch's factories with the window registry.
#include "FrontEnd/Zari/shell/windowhosts/TradingHosts.h"

#include "FrontEnd/Zari/shell/windowhosts/DomeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/PositionHost.h"
#include "FrontEnd/Zari/shell/windowhosts/StockWatchHost.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

namespace tvl::windowhosts {

namespace {
// Each factory reaches the global object of the moment: a test may build several in turn.
template <CBaseFrame* (*Create)(CGlobal&, const tvl::windows::CWindowArgs&)>
CBaseFrame* WithGlobal(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    return global ? Create(*global, args) : nullptr;
}
} // namespace

void RegisterTradingHosts()
{
    tvl::windows::RegisterWindowFactory(106, &WithGlobal<&CreateLivePositionSummary>);
    tvl::windows::RegisterWindowFactory(135, &WithGlobal<&CreateLiveDome>);
    tvl::windows::RegisterWindowFactory(145, &WithGlobal<&CreateLiveOptionsRisk>);
    tvl::windows::RegisterWindowFactory(104, &WithGlobal<&CreateLiveStockWatch>); // 115 too
    tvl::windows::RegisterWindowFactory(125, &WithGlobal<&CreateLiveFunData>);
    tvl::windows::RegisterWindowFactory(126, &WithGlobal<&CreateLiveTopTen>);
}

} // namespace tvl::windowhosts
