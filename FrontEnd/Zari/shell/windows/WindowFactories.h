// The factory of each window kind: a window's folder registers one line when it lands, e.g.
//   tvl::windows::RegisterWindowFactory(102, [](const tvl::windows::CWindowArgs& a) { return new CLevelTwoFrame(a); });
// A kind without a factory cannot be created (the opener then shows its "cannot open" box).
#pragma once
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <functional>

class CBaseFrame;

namespace tvl::windows {

using WindowFactory = std::function<CBaseFrame*(const CWindowArgs&)>;
// The basket window's own reload with new basket data (the pass-on rule).
using WindowReload = std::function<void(CBaseFrame*, const CWindowArgs&)>;

void RegisterWindowFactory(int kind, WindowFactory create, WindowReload reload = {});
void UnregisterWindowFactory(int kind);
// The factory of the kind, else that of a kind with the same template (115 is built by 104's,
// 143 by 107's); null when none.
const WindowFactory* FindWindowFactory(int kind);
const WindowReload* FindWindowReload(int kind);

} // namespace tvl::windows
