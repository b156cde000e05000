// Registers the trading windows' factories with the window registry.
#include "FrontEnd/Zari/shell/windowhosts/WindowHosts.h"

#include "FrontEnd/Zari/shell/windowhosts/AcctValuesHost.h"
#include "FrontEnd/Zari/shell/windowhosts/AlgoHost.h"
#include "FrontEnd/Zari/shell/windowhosts/AoeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/CardedTeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ChartHost.h"
#include "FrontEnd/Zari/shell/windowhosts/DeskHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LoeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MaintHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MiniOeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"
#include "FrontEnd/Zari/shell/windowhosts/NewsHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OptChainHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OptionsOeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/RssFeedHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MarketInfoHost.h"
#include "FrontEnd/Zari/shell/windowhosts/TasHost.h"
#include "FrontEnd/Zari/shell/windowhosts/UtilityHosts.h"
#include "FrontEnd/Zari/shell/windowhosts/TradeSumHost.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

namespace tvl::windowhosts {

namespace {
// Each factory reaches the global object of the moment: a test may build several in turn.
template <CBaseFrame* (*Create)(CGlobal&, const tvl::windows::CWindowArgs&)>
CBaseFrame* WithGlobal(const tvl::windows::CWindowArgs& args)
{
    // Create is a template argument, so each instantiation is a plain function that captures
    // nothing and can be registered by its address. The global object therefore has to be looked
    // up here, on each call.
    CGlobal* global = GetGlobal();
    // Without a global object no window is made, so whoever calls a factory must be ready for
    // null.
    return global ? Create(*global, args) : nullptr;
}
} // namespace

// Only fills the registry; the factories named here run later, when a window of their kind is
// asked for. The kinds passed directly are all different, so the order of those lines does not
// matter.
void RegisterWindowHosts()
{
    tvl::windows::RegisterWindowFactory(101, &WithGlobal<&CreateLiveLevelOne>);
    tvl::windows::RegisterWindowFactory(102, &WithGlobal<&CreateLiveLevelTwo>);
    tvl::windows::RegisterWindowFactory(124, &WithGlobal<&CreateLiveMiniOe>);
    tvl::windows::RegisterWindowFactory(138, &WithGlobal<&CreateLiveCardedTe>);
    tvl::windows::RegisterWindowFactory(156, &WithGlobal<&CreateLiveMonitor>);
    tvl::windows::RegisterWindowFactory(109, &WithGlobal<&CreateLiveOrderHistory>);
    // These six functions register their own kinds, so a kind absent from the direct calls may be
    // set up in one of them, as 105 is here.
    RegisterTasHost();
    RegisterNewsHost();
    RegisterRssFeedHost();
    RegisterMarketInfoHost();
    RegisterOptChainHost();
    RegisterOptionsOeHost();
    // Kinds 107 and 143 share one factory, which is not told the kind separately; only the window
    // arguments can set the two apart.
    tvl::windows::RegisterWindowFactory(107, &WithGlobal<&CreateLiveActLog>);
    tvl::windows::RegisterWindowFactory(143, &WithGlobal<&CreateLiveActLog>);
    tvl::windows::RegisterWindowFactory(116, &WithGlobal<&CreateLiveClock>);
    tvl::windows::RegisterWindowFactory(108, &WithGlobal<&CreateLiveMail>);
    tvl::windows::RegisterWindowFactory(111, &WithGlobal<&CreateLiveTradeMaint>);
    tvl::windows::RegisterWindowFactory(112, &WithGlobal<&CreateLiveOrderMaint>);
    tvl::windows::RegisterWindowFactory(164, &WithGlobal<&CreateLiveAcctValues>);
    tvl::windows::RegisterWindowFactory(163, &WithGlobal<&CreateLiveAlgo>);
    tvl::windows::RegisterWindowFactory(129, &WithGlobal<&CreateLiveTradeSum>);
    tvl::windows::RegisterWindowFactory(136, &WithGlobal<&CreateLiveLoe>);
    tvl::windows::RegisterWindowFactory(134, &WithGlobal<&CreateLiveDesk>);
    tvl::windows::RegisterWindowFactory(137, &WithGlobal<&CreateLiveAoe>);
    // Another window can be added the same way if its factory takes the global object and the
    // window arguments and returns a CBaseFrame pointer; a different signature does not compile
    // with WithGlobal.
    tvl::windows::RegisterWindowFactory(162, &WithGlobal<&CreateLiveChart>);
}

} // namespace tvl::windowhosts
