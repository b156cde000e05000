// Field table of the order message, its decode, and the accessors of the request kind that travels
// in the reasons.
#include "msg/orders/OrderMsg.h"

#include "msg/base/CompiledFields.h"

#include <algorithm>
#include <array>

namespace {

// Defines the body of an order once and uses that definition for both directions. Blocks of field
// definitions are joined at compile time into kOrderFields; Fields wraps them in a table for
// decoding, and TvlEncode walks them as compiled code. The rest of the code manages ReasonList,
// where the request kind and the wash trades mark sit side by side. This array says which reasons
// count as request kinds, and its order decides which one wins when several are present.
constexpr std::array<MsgReasons, 5> kRequestKinds{MsgReasons::Create, MsgReasons::Cancel, MsgReasons::Status,
                                                   MsgReasons::Replace, MsgReasons::QtyReduction};

// The first block of the body. Like the other blocks it is a template over the message class, so
// the member pointers are taken from whatever C is given, and a C lacking one of the members does
// not compile.
template <class C>
constexpr auto OrderHeadFields() {
    using F = tvl::msg::FieldDef<C>;
    // Entry order is write order. Display passes -1 as its third argument, so 0 is not its
    // default. PossDupe, PriceQtyOverride and PriceCheck add ReadValueOne, which CoverPos in a
    // later block does not.
    return std::array{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::BoAcct, &C::BoAcct),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::OrderDate, &C::OrderDate),
        F::Char(MsgTags::Side, &C::Side),
        F::Int(MsgTags::OrigLvsQty, &C::OrigLvsQty),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Int(MsgTags::MinQty, &C::MinQty),
        F::Int(MsgTags::Display, &C::Display, -1),
        F::Int(MsgTags::RefreshQty, &C::RefreshQty),
        F::Int(MsgTags::CoverQty, &C::CoverQty),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Char(MsgTags::ListingExch, &C::ListingExch),
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Double(MsgTags::StpPrice, &C::StpPrice),
        F::Int(MsgTags::PriceType, &C::PriceType),
        F::Double(MsgTags::ApproxPrice, &C::ApproxPrice),
        F::Char(MsgTags::Tif, &C::Tif),
        F::Int(MsgTags::TifSeconds, &C::TifSeconds),
        F::Text(MsgTags::ExecInst, &C::ExecInst),
        F::Char(MsgTags::AcctType, &C::AcctType),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::RealDest, &C::RealDest),
        F::Text(MsgTags::ExecBroker, &C::ExecBroker),
        F::Text(MsgTags::Giveup, &C::Giveup),
        F::Flag(MsgTags::PossDupe, &C::PossDupe).ReadValueOne(),
        F::Int(MsgTags::Status, &C::Status),
        F::Int(MsgTags::MsgSeqNo, &C::MsgSeqNo),
        F::Flag(MsgTags::PriceQtyOverride, &C::PriceQtyOverride).ReadValueOne(),
        F::Flag(MsgTags::PriceCheck, &C::PriceCheck).ReadValueOne(),
        F::Text(MsgTags::Text, &C::Text),
        F::Double(MsgTags::Discretion, &C::Discretion),
        F::Double(MsgTags::PegDiff, &C::PegDiff),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Text(MsgTags::SenderPid, &C::SenderPid),
        F::Int(MsgTags::ParentRecordId, &C::ParentRecordId),
    };
}

// The previous values a replace carries.
template <class C>
constexpr auto OrderOldFields() {
    using F = tvl::msg::FieldDef<C>;
    // OldTrailAmt, OldTrailInc, OldGoodTilDate, OldFix1 and OldFix2 are not in this block: they
    // stand further down the body, and moving them here would change the write order.
    return std::array{
        F::Int(MsgTags::OldSeqNo, &C::OldSeqNo),
        F::Text(MsgTags::OldClOrdId, &C::OldClOrdId),
        F::Text(MsgTags::OldOrderId, &C::OldOrderId),
        F::Text(MsgTags::OldOrderId2, &C::OldOrderId2),
        F::Text(MsgTags::OldOrderDate, &C::OldOrderDate),
        F::Int(MsgTags::OldOrigLvsQty, &C::OldOrigLvsQty),
        F::Int(MsgTags::OldQty, &C::OldQty),
        F::Int(MsgTags::OldLvsQty, &C::OldLvsQty),
        F::Int(MsgTags::OldMinQty, &C::OldMinQty),
        F::Int(MsgTags::OldDisplay, &C::OldDisplay),
        F::Int(MsgTags::OldRefreshQty, &C::OldRefreshQty),
        F::Double(MsgTags::OldLmtPrice, &C::OldLmtPrice),
        F::Double(MsgTags::OldStpPrice, &C::OldStpPrice),
        F::Int(MsgTags::OldPriceType, &C::OldPriceType),
        F::Char(MsgTags::OldTif, &C::OldTif),
        F::Int(MsgTags::OldTifSeconds, &C::OldTifSeconds),
        F::Text(MsgTags::OldExecInst, &C::OldExecInst),
        F::Char(MsgTags::OldAcctType, &C::OldAcctType),
        F::Text(MsgTags::OldAcct, &C::OldAcct),
        F::Double(MsgTags::OldDiscretion, &C::OldDiscretion),
        F::Double(MsgTags::OldPegDiff, &C::OldPegDiff),
    };
}

// Where the order came from, mixed with flags, earlier ids, trail terms and locate details. The
// old trail values sit directly behind the new ones.
template <class C>
constexpr auto OrderOriginFields() {
    using F = tvl::msg::FieldDef<C>;
    return std::array{
        F::Int(MsgTags::TankIndexRecNo, &C::TankIndexRecNo),
        F::Char(MsgTags::Source, &C::Source),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
        F::Int(MsgTags::DbsNo, &C::DbsNo),
        F::Flag(MsgTags::CoverPos, &C::CoverPos),
        F::Int(MsgTags::OrderFlags, &C::OrderFlags),
        F::Int(MsgTags::OrderFlags2, &C::OrderFlags2),
        F::Text(MsgTags::TempId, &C::TempId),
        F::Int(MsgTags::Imbalance, &C::Imbalance),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::OrigClOrdId, &C::OrigClOrdId),
        F::Text(MsgTags::OrigOrderId, &C::OrigOrderId),
        F::Text(MsgTags::OrigOrderId2, &C::OrigOrderId2),
        F::Char(MsgTags::HaltReason, &C::HaltReason),
        F::Text(MsgTags::BatchId, &C::BatchId),
        F::Text(MsgTags::ClearId, &C::ClearId),
        F::Char(MsgTags::Origin, &C::Origin),
        F::Char(MsgTags::AcctClass, &C::AcctClass),
        F::Text(MsgTags::User, &C::User),
        F::Double(MsgTags::TrailAmt, &C::TrailAmt),
        F::Double(MsgTags::TrailInc, &C::TrailInc),
        F::Int(MsgTags::TrailId, &C::TrailId),
        F::Double(MsgTags::OldTrailAmt, &C::OldTrailAmt),
        F::Double(MsgTags::OldTrailInc, &C::OldTrailInc),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
        F::Int(MsgTags::LocateQty, &C::LocateQty),
        F::Text(MsgTags::LocateTime, &C::LocateTime),
    };
}

// Account and station values in numbered slots. Each slot has its own tag and member, so another
// slot needs an entry here as well as a member in the class.
template <class C>
constexpr auto OrderAccountFields() {
    using F = tvl::msg::FieldDef<C>;
    return std::array{
        F::Text(MsgTags::AcctUser1, &C::AcctUser1),
        F::Text(MsgTags::AcctUser2, &C::AcctUser2),
        F::Text(MsgTags::AcctUser3, &C::AcctUser3),
        F::Text(MsgTags::AcctUser4, &C::AcctUser4),
        F::Text(MsgTags::AcctUser5, &C::AcctUser5),
        F::Int(MsgTags::AcctFlags, &C::AcctFlags),
        F::Int(MsgTags::AcctFlags2, &C::AcctFlags2),
        F::Int(MsgTags::AcctFlags3, &C::AcctFlags3),
        F::Int(MsgTags::AcctFlags4, &C::AcctFlags4),
        F::Text(MsgTags::StationUser1, &C::StationUser1),
        F::Text(MsgTags::StationUser2, &C::StationUser2),
        F::Text(MsgTags::StationUser3, &C::StationUser3),
        F::Text(MsgTags::StationUser4, &C::StationUser4),
        F::Text(MsgTags::StationUser5, &C::StationUser5),
    };
}

// Basket identity, followed by two order times. The log line uses BasketName alone to tell a
// basket order.
template <class C>
constexpr auto OrderBasketFields() {
    using F = tvl::msg::FieldDef<C>;
    return std::array{
        F::Text(MsgTags::BasketName, &C::BasketName),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
        F::Text(MsgTags::BasketId, &C::BasketId),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Text(MsgTags::OrderSentTime, &C::OrderSentTime),
    };
}

// The closing block. It has to stay last in kOrderFields because it ends with the leg list, which
// follows the flat fields. The template keyword before List is required: F depends on C, and
// without it the angle bracket would be read as a less-than sign.
template <class C>
constexpr auto OrderTailFields() {
    using F = tvl::msg::FieldDef<C>;
    return std::array{
        F::Text(MsgTags::SettlementDateT1, &C::SettlementDateT1),
        F::Text(MsgTags::SettlementDate, &C::SettlementDate),
        F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
        F::Text(MsgTags::OldGoodTilDate, &C::OldGoodTilDate),
        F::Text(MsgTags::Fix1, &C::Fix1),
        F::Text(MsgTags::Fix2, &C::Fix2),
        F::Text(MsgTags::OldFix1, &C::OldFix1),
        F::Text(MsgTags::OldFix2, &C::OldFix2),
        // Legs follow the flat fields, each between 25=37~ and 26=37~; a 25 of any value starts one.
        F::template List<&C::LegList>(ListTypes::OrderLegItem).Reserve(128),
    };
}

// The order's fields in write order, once: its FieldTable (and so its decoder) is made from them,
// and its encoder walks them as compiled code.
constexpr auto kOrderFields = [] {
    using namespace tvl::msg::orders;
    using C = COrderMsg;
    // The argument order is the order of the whole body. A field added to one of these blocks
    // reaches the encoder and the decoder together, so neither needs a change of its own. The
    // result must remain a constant expression, as TvlEncode passes it as a template argument.
    return tvl::msg::ConcatFields(OrderHeadFields<C>(), OrderOldFields<C>(), OrderOriginFields<C>(),
                                  OrderAccountFields<C>(), AlgoFields<C>(), OptionFields<C>(), SettlementFields<C>(),
                                  OrderBasketFields<C>(), MarketFields<C>(), OrderTailFields<C>());
}();

} // namespace

const tvl::msg::FieldTable<COrderMsg>& COrderMsg::Fields() {
    // Built on the first call and kept for the life of the program. Later calls return the same
    // table.
    static const tvl::msg::FieldTable<COrderMsg> table(kOrderFields, {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

// Goes straight to the compiled fields and does not call Fields.
bool COrderMsg::TvlEncode(std::string& out) { return tvl::msg::EncodeMessageCompiled<kOrderFields>(*this, out); }

// The received message is handed to the base constructor with type Unknown. The body is empty, so
// the order's fields are not filled here; that is the work of TvlDecode.
COrderMsg::COrderMsg(CBaseMsg* received) : CBaseMsg(received, MsgTypes::Unknown) {}

bool COrderMsg::TvlDecode(const char*) {
    // Clearing first keeps a repeated decode from adding to the old legs: a two-leg order read
    // twice would otherwise list four. The earlier legs are gone even when the decode then fails.
    LegList.Clear();
    return tvl::msg::DecodeMessage(*this);
}

// True for the five kinds in kRequestKinds. Other reasons, such as WashTrades or Unknown, give
// false.
bool COrderMsg::IsRequestKind(MsgReasons reason) {
    return std::find(kRequestKinds.begin(), kRequestKinds.end(), reason) != kRequestKinds.end();
}

MsgReasons COrderMsg::GetRequestKind() const {
    // Walks the kinds in array order, not in the order of ReasonList. Should a message carry both
    // Replace and Cancel, the answer is Cancel, because it comes earlier in the array.
    for (MsgReasons kind : kRequestKinds) {
        if (IsReason(kind))
            return kind;
    }
    // Reached when no reason is a request kind, for example when WashTrades is the only one.
    return MsgReasons::Unknown;
}

// Replaces the request kind and leaves other reasons alone: Create and WashTrades become Cancel
// and WashTrades after a call with Cancel.
void COrderMsg::SetRequestKind(MsgReasons kind) {
    // Removes every kind, not just the first, so that at most one is left afterwards even if the
    // list held several.
    std::erase_if(ReasonList, [](MsgReasons r) { return IsRequestKind(r); });
    // A value that is no request kind is not added. Passing Unknown therefore clears the kind, and
    // passing WashTrades does the same without setting that mark.
    if (IsRequestKind(kind))
        AddReason(kind);
}

void COrderMsg::SetWashTrades(bool on) {
    // Removing before adding means that switching the mark on twice leaves one entry. With on
    // false, any duplicates go as well.
    std::erase(ReasonList, MsgReasons::WashTrades);
    if (on)
        AddReason(MsgReasons::WashTrades);
}
