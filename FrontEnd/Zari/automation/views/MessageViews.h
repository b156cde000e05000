// The message views of order updates, rejects, trades and confirmations: one table per view of its
// read-only properties in slot order, each read from the event's adjusted message copy. The bus
// sends a view as a map of these properties.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CBaseMsg;
class COrderUpdateMsg;
class CTradeUpdateMsg;
class COrderMsg;
class COrderIdMsg;

namespace tvl::automation {

// A property's value: a text, a long, a double or a 16-bit short.
using ViewValue = std::variant<std::string, std::int32_t, double, std::int16_t>;

template <class M>
struct ViewProperty {
    const char* Name;
    std::function<ViewValue(const M&)> Get;
};

const std::vector<ViewProperty<COrderUpdateMsg>>& OrderUpdateView();
const std::vector<ViewProperty<COrderMsg>>& OrderRejectView();
const std::vector<ViewProperty<CTradeUpdateMsg>>& TradeUpdateView();
const std::vector<ViewProperty<COrderIdMsg>>& OrderConfirmView();

// The view of an event's message copy (kind 1 to 4), property by property in slot order; empty when
// the message is not of the kind's class.
std::vector<std::pair<std::string, ViewValue>> ViewOf(int kind, const CBaseMsg& copy);

} // namespace tvl::automation
