// The live order and trade maintenance windows: their services over the global object and the
// factories of window kinds 111 and 112.
#pragma once

class CBaseFrame;
class CGlobal;

namespace tvl::windows {
struct CWindowArgs;
}

namespace tvl::windowhosts {

CBaseFrame* CreateLiveTradeMaint(CGlobal& global, const tvl::windows::CWindowArgs& args);
CBaseFrame* CreateLiveOrderMaint(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
