// The names of the workstation's order status codes as the slicing window shows and stores them.
#pragma once
#include <string>

namespace tvl::spandler {

// The status names of the order updates' codes 0 to 17; empty for any other code.
std::string OrderStatusName(int code);

// The code of a refused order.
inline constexpr int kRejectedStatus = 12;

} // namespace tvl::spandler
