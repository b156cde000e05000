// The live account values window: its services over the global object and the factory of window
// kind 164.
#pragma once

class CBaseFrame;
class CGlobal;

namespace tvl::windows {
struct CWindowArgs;
}

namespace tvl::windowhosts {

CBaseFrame* CreateLiveAcctValues(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
