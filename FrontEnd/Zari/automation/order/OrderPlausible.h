// The values an automation order cannot carry to the order server, told before anything is
// checked against the account or recorded: numbers out of every range, and texts the line refuses.
#pragma once
#include <string>

class COrderMsg;

namespace tvl::automation {

class COrderProps;

// The highest price or price offset an order may carry (no listing trades near it).
inline constexpr double kMaxOrderPrice = 1e9;

// -66 for a price, offset or strike that is not finite or beyond kMaxOrderPrice, or a display
// size below -1 ("not set"); 0 when none.
int ImplausibleValue(const COrderProps& props);
// A text the order line refuses ('~' or a control character): -1 in the account, -4 in the
// symbol, -7 in the destination, -65 in any other; 0 when the whole order can be written.
int UnwritableText(COrderMsg& order);
// Whether a maintenance request can be written whole (no text holding '~' or a control character).
template <class M>
bool CanBeWritten(M& request) {
    std::string line;
    return request.TvlEncode(line);
}

} // namespace tvl::automation
