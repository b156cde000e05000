// Field tables of the proprietary destination record and its list and maintenance messages.
#include "msg/dest/PropDestMsgs.h"

namespace {
// Shared by the list reply and the maintenance request, whose lists hold the same record type.
constexpr int kReservePerRecord = 150;
}

const tvl::msg::FieldTable<CPropDestItem>& CPropDestItem::Fields() {
    using F = tvl::msg::FieldDef<CPropDestItem>;
    using C = CPropDestItem;
    // Type and Instrument are single characters, Flags and Region integers, the rest texts. Both
    // messages with a PropDestList carry records of this class, so a change to this table concerns
    // the reply and the maintenance request alike.
    static const tvl::msg::FieldTable<CPropDestItem> table{{
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::Description, &C::Description),
        F::Char(MsgTags::Type, &C::Type),
        F::Char(MsgTags::Instrument, &C::Instrument),
        F::Text(MsgTags::RealDest, &C::RealDest),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Text(MsgTags::DestType, &C::DestType),
        F::Text(MsgTags::Currency, &C::Currency),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Int(MsgTags::Region, &C::Region),
    }};
    return table;
}

const tvl::msg::FieldTable<CPropDestListRqstMsg>& CPropDestListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CPropDestListRqstMsg>;
    static const tvl::msg::FieldTable<CPropDestListRqstMsg> table{{
        F::Text(MsgTags::Station, &CPropDestListRqstMsg::Station),
    }};
    return table;
}

const tvl::msg::FieldTable<CPropDestListRplyMsg>& CPropDestListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CPropDestListRplyMsg>;
    using C = CPropDestListRplyMsg;
    // Station stands ahead of the list, and compress is an option of the table as a whole, not of
    // the list entry.
    static const tvl::msg::FieldTable<CPropDestListRplyMsg> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::List<&C::PropDestList>(ListTypes::PropDestItem).MatchMarker().Reserve(kReservePerRecord),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CPropDestListMaintRqstMsg>& CPropDestListMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CPropDestListMaintRqstMsg>;
    using C = CPropDestListMaintRqstMsg;
    // FlagsMask must be written even at its default: TvlDecode presets 3 before reading, so a 7
    // that was left out would arrive as 3 and lose the bit of value 4. The default given here and
    // the preset in TvlDecode are therefore different on purpose and must not be merged.
    static const tvl::msg::FieldTable<CPropDestListMaintRqstMsg> table{
        {
            F::Int(MsgTags::FlagsMask, &C::FlagsMask, kDefaultFlagsMask).Always(),
            F::List<&C::PropDestList>(ListTypes::PropDestItem).MatchMarker().Reserve(kReservePerRecord),
        },
        {.compress = true}};
    return table;
}
