// Whether a grid shows a text anywhere below its fixed rows, and its title-tip switch, from a
// translation unit of its own: the grid's message names clash with the platform layer's that the
// shell's headers bring.
#pragma once
#include <functional>
#include <string>

class CGridCtrl;

namespace tvltest {

// True when some cell below the fixed rows holds a text the predicate accepts.
bool AnyCellText(const CGridCtrl* grid, const std::function<bool(const std::string&)>& accept);
// Whether the grid shows title tips over its cut texts.
bool ShowsTitleTips(const CGridCtrl* grid);

} // namespace tvltest
