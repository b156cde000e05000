// Allocation counting for the memory rows: this program replaces the global operator new, and the
// count says how many allocations a piece of code made.
#pragma once
#include <cstddef>

namespace tvlbench {

// Allocations through operator new on this thread since the program started.
std::size_t AllocationCount();

} // namespace tvlbench
