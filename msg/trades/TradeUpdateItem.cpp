// Field table of the trade update item: its own instrument code first, then the shared trade
// fields without the message-only ones.
#include "msg/trades/TradeUpdateItem.h"

const tvl::msg::FieldTable<CTradeUpdateItem>& CTradeUpdateItem::Fields() {
    using namespace tvl::msg::trades;
    using C = CTradeUpdateItem;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
        std::array{F::Char(MsgTags::Instrument, &C::Instrument, 'E')}, TradeTermsFields<C>(),
        TradeRecordFields<C>(), TradeBillFields<C>(), TradeFlagFields<C>(), TradeCommFields<C>(),
        TradeTailFields<C>()));
    return table;
}
