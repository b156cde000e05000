// The live trade summary window: its services over the global object and the factory of window
// kind 129.
#pragma once

class CBaseFrame;
class CGlobal;

namespace tvl::windows {
struct CWindowArgs;
}

namespace tvl::windowhosts {

CBaseFrame* CreateLiveTradeSum(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
