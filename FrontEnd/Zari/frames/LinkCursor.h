// The pointer a window shows while the trader is forming a link group: an arrow with two chain
// links beside it, the same in every window that takes part.
#pragma once
#include <QCursor>

namespace tvl::frames {

QCursor LinkingCursor();

} // namespace tvl::frames
