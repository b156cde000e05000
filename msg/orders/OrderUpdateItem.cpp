// Field table of the order update item: the shared order fields, with the instrument first,
// ListingExch before Sym, and the trigger price behind TrailId.
#include "msg/orders/OrderUpdateItem.h"

const tvl::msg::FieldTable<COrderUpdateItem>& COrderUpdateItem::Fields() {
    using namespace tvl::msg::orders;
    using C = COrderUpdateItem;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
        std::array{F::Char(MsgTags::Instrument, &C::Instrument, 'E')}, UpdateIdFields<C>(),
        std::array{F::Char(MsgTags::ListingExch, &C::ListingExch), F::Text(MsgTags::Sym, &C::Sym)},
        UpdateTermsFields<C>(), UpdateRecordFields<C>(), UpdateFlagFields<C>(), UpdateCreatorFields<C>(),
        std::array{F::Double(MsgTags::TriggerPrice, &C::TriggerPrice)}, UpdateTailFields<C>()));
    return table;
}
