// The order fields that the order update message and the order update item share, and their field
// groups in the order both write them (the classes add their own fields between the groups).
#pragma once
#include <array>
#include <string>

#include "msg/orders/OrderFieldBlocks.h"

namespace tvl::msg::orders {

// Holds the state of one order for both the single update message and the list item, and supplies
// the field lists that map it to tags. Each list template takes the final class C and names the
// members through it, so the class can join the lists with fields of its own by ConcatFields. Both
// users join them in the sequence Id, Terms, Record, Flag, Creator, Tail. The order of entries is
// the order of writing, so moving one changes the text of both classes.
struct OrderUpdateData : OrderAlgoData, OrderMarketData {
    // COrderUpdateItem assigns this struct as a whole, so a member added here is copied there
    // without further change, whereas one added to the item itself needs its own line in the
    // assignment.
    std::string Station;
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    char Side = 0;
    int Qty = 0;
    int MinQty = 0;
    int LvsQty = 0;
    // Starts at 0, unlike Display in COrderMsg, which starts at -1; an untouched value is
    // therefore not the same in the two.
    int Display = 0;
    int RefreshQty = 0;
    // Sym and ListingExch appear in none of the lists below. The item writes ListingExch first and
    // the message Sym first, so each class adds the pair itself between UpdateIdFields and
    // UpdateTermsFields.
    std::string Sym;
    char ListingExch = 0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;  // a PriceTypes value
    double UrStpdPrice = 0.0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string ExecInst;
    std::string Dest;
    std::string ExecBroker;
    int Status = 0;  // an OrderStatus value
    int CumExecQty = 0;
    double AvgExecPrice = 0.0;
    std::string OrderTime;
    std::string UpdateTime;
    char Source = 0;
    int RecordId = 0;
    int ParentRecordId = 0;
    char MsgConfirm = 0;
    int OrderFlags = 0;
    int OrderFlags2 = 0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    std::string TempId;
    std::string CommName;
    std::string OrderCreator;
    std::string GoodTilDate;
    std::string BatchId;
    int AllocId = 0;
    std::string User;
    double TrailAmt = 0.0;
    double TrailInc = 0.0;
    int TrailId = 0;
    std::string LocateBroker;
    int LegRatioQty = 0;
    std::string Giveup;
    std::string BasketName;
    int BasketRecordId = 0;
    std::string BoAcct;
    double Real = 0.0;
    int OcoId = 0;
    std::string SenderPid;
    int OfferQty = 0;
    double OfferPrice = 0.0;
    std::string SettlementDate;
    std::string Fix1;
    std::string Fix2;
};

// Station (34) to RefreshQty (270).
template <class C>
constexpr auto UpdateIdFields() {
    using F = FieldDef<C>;
    // Fields at their default are left out of the text: an order with Qty 100 and LvsQty 0 sends
    // Qty but no LvsQty. The reader gets that 0 from the member's own default, so an object used
    // again must be reset before it takes in another order.
    return std::array{
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::Acct, &C::Acct),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
        F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
        F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
        F::Char(MsgTags::Side, &C::Side),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::MinQty, &C::MinQty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Int(MsgTags::Display, &C::Display),
        F::Int(MsgTags::RefreshQty, &C::RefreshQty),
    };
}

// LmtPrice (62) to Source (95).
template <class C>
constexpr auto UpdateTermsFields() {
    using F = FieldDef<C>;
    // AvgExecPrice is the one double in these lists marked G15; keep the mark with the entry when
    // moving it.
    return std::array{
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Double(MsgTags::StpPrice, &C::StpPrice),
        F::Int(MsgTags::PriceType, &C::PriceType),
        F::Double(MsgTags::UrStpdPrice, &C::UrStpdPrice),
        F::Char(MsgTags::Tif, &C::Tif),
        F::Int(MsgTags::TifSeconds, &C::TifSeconds),
        F::Text(MsgTags::ExecInst, &C::ExecInst),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::ExecBroker, &C::ExecBroker),
        F::Int(MsgTags::Status, &C::Status),
        F::Int(MsgTags::CumExecQty, &C::CumExecQty),
        F::Double(MsgTags::AvgExecPrice, &C::AvgExecPrice).G15(),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Text(MsgTags::UpdateTime, &C::UpdateTime),
        F::Char(MsgTags::Source, &C::Source),
    };
}

// RecordId (70), ParentRecordId, MsgConfirm.
template <class C>
constexpr auto UpdateRecordFields() {
    using F = FieldDef<C>;
    // A list of its own because the message puts its log fields before it and DbsNo, Type, SubType
    // and Flags behind it, while the item adds nothing on either side.
    return std::array{
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Int(MsgTags::ParentRecordId, &C::ParentRecordId),
        F::Char(MsgTags::MsgConfirm, &C::MsgConfirm),
    };
}

// OrderFlags (323), OrderFlags2, Discretion, PegDiff.
template <class C>
constexpr auto UpdateFlagFields() {
    using F = FieldDef<C>;
    // The message's origin fields follow this list; in the item UpdateCreatorFields comes directly
    // after it.
    return std::array{
        F::Int(MsgTags::OrderFlags, &C::OrderFlags),
        F::Int(MsgTags::OrderFlags2, &C::OrderFlags2),
        F::Double(MsgTags::Discretion, &C::Discretion),
        F::Double(MsgTags::PegDiff, &C::PegDiff),
    };
}

// TempId (331) to TrailId (428).
template <class C>
constexpr auto UpdateCreatorFields() {
    using F = FieldDef<C>;
    // TrailId has to stay last: the item adds TriggerPrice right behind this list. GoodTilDate is
    // written here, not near SettlementDate in the tail as the order record reply does.
    return std::array{
        F::Text(MsgTags::TempId, &C::TempId),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Text(MsgTags::OrderCreator, &C::OrderCreator),
        F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
        F::Text(MsgTags::BatchId, &C::BatchId),
        F::Int(MsgTags::AllocId, &C::AllocId),
        F::Text(MsgTags::User, &C::User),
        F::Double(MsgTags::TrailAmt, &C::TrailAmt),
        F::Double(MsgTags::TrailInc, &C::TrailInc),
        F::Int(MsgTags::TrailId, &C::TrailId),
    };
}

// LocateBroker (444) to the end: algorithm, option, settlement, basket, quote and settlement fields.
template <class C>
constexpr auto UpdateTailFields() {
    using F = FieldDef<C>;
    // The algorithm, option, settlement and market blocks are shared with the order record reply,
    // so a change inside one of them alters that reply too. The whole chain must stay a constant
    // expression, because the update message joins it into a constexpr array that its encoder
    // takes as a template argument.
    return ConcatFields(std::array{F::Text(MsgTags::LocateBroker, &C::LocateBroker)}, AlgoFields<C>(),
                        OptionFields<C>(), std::array{F::Int(MsgTags::LegRatioQty, &C::LegRatioQty)},
                        SettlementFields<C>(),
                        std::array{
                            F::Text(MsgTags::Giveup, &C::Giveup),
                            F::Text(MsgTags::BasketName, &C::BasketName),
                            F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
                        },
                        MarketFields<C>(),
                        std::array{
                            F::Text(MsgTags::BoAcct, &C::BoAcct),
                            F::Double(MsgTags::Real, &C::Real),
                            F::Int(MsgTags::OcoId, &C::OcoId),
                            F::Text(MsgTags::SenderPid, &C::SenderPid),
                            F::Int(MsgTags::OfferQty, &C::OfferQty),
                            F::Double(MsgTags::OfferPrice, &C::OfferPrice),
                            F::Text(MsgTags::SettlementDate, &C::SettlementDate),
                            F::Text(MsgTags::Fix1, &C::Fix1),
                            F::Text(MsgTags::Fix2, &C::Fix2),
                        });
}

} // namespace tvl::msg::orders
