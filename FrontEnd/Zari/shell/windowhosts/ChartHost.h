// The chart window's factory: the window wired to the program's chart and quote paths.
#pragma once

class CBaseFrame;
class CGlobal;

namespace tvl::windows {
struct CWindowArgs;
}

namespace tvl::windowhosts {

CBaseFrame* CreateLiveChart(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
