// Field tables of the order list request and reply.
#include "msg/orders/OrderListMsgs.h"

#include <zlib.h>

// Describes the bodies of the bulk order request and its reply as two field tables. The request
// holds flat fields only, while the reply repeats the request's terms and ends with the list of
// order items.
const tvl::msg::FieldTable<COrderListRqstMsg>& COrderListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderListRqstMsg>;
    using C = COrderListRqstMsg;
    // The '>' and INT_MAX arguments repeat the member initialisers in the header, so a change to
    // one needs the same change to the other.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt, INT_MAX),
            F::Text(MsgTags::Date, &C::Date),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

const tvl::msg::FieldTable<COrderListRplyMsg>& COrderListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderListRplyMsg>;
    using C = COrderListRplyMsg;
    // Compression is switched on for the reply's table only, at zlib's default level. The list
    // stands last, after the flat fields.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::RqstRecordId, &C::RqstRecordId),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt, INT_MAX),
            F::Text(MsgTags::Date, &C::Date),
            F::Text(MsgTags::FileName, &C::FileName),
            F::Int(MsgTags::DbsNo, &C::DbsNo),
            F::List<&C::OrderUpdateItemList>(ListTypes::OrderUpdateItem).Reserve(256),
        },
        {.compress = true, .compressLevel = Z_DEFAULT_COMPRESSION}};
    return table;
}
