// The text of a grid cell, from a translation unit of its own: the grid's message names clash
// with the platform layer's that the shell's headers bring.
#pragma once
#include <string>

class CGridCtrl;

namespace tvltest {

// The text of the first row below the fixed rows, in the column.
std::string FirstRowText(const CGridCtrl* grid, int column);

} // namespace tvltest
