// Record copies: every destination field comes from the source field of its tag except the fields
// each copy excludes and its cross pairs; legs, server lists, quote replies and account updates.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include <algorithm>

#include "FrontEnd/Zari/core/RecordCopy.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Position.h"
#include "msg/control/LoginMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"

using tvltest::CoreTest;
using T = MsgTags;
using tvl::msg::Kind;

namespace {

// Gives every value field a value of its own, derived from its tag.
template <class C>
void FillAll(C& obj) {
    // Each descriptor carries one member pointer per storage type, and its kind says which one is
    // usable. Hook and List fields fall to the default branch and stay as constructed, so tests
    // that need legs or server lists add them by hand.
    for (const auto& d : C::Fields().fields()) {
        switch (d.kind) {
        case Kind::Text: case Kind::Time: case Kind::Date: obj.*(d.text) = "v" + std::to_string(d.tag); break;
        case Kind::Int: obj.*(d.i32) = d.tag; break;
        case Kind::UInt: obj.*(d.u32) = static_cast<std::uint32_t>(d.tag); break;
        case Kind::Int64: obj.*(d.i64) = d.tag; break;
        // The tag is reduced to a lower-case letter so that it fits one char: tag 30 gives 30 % 26
        // = 4, hence 'e'. Tags 26 apart share a letter.
        case Kind::Char: obj.*(d.ch) = static_cast<char>('a' + d.tag % 26); break;
        // A flag has no room for a tag, so each one gets true, which stands out against a default
        // of false.
        case Kind::Flag: obj.*(d.flag) = true; break;
        // The half is exact in binary and reveals a detour through an integer: tag 44 gives 44.5,
        // which would come back as 44.
        case Kind::Double: obj.*(d.dbl) = d.tag + 0.5; break;
        default: break;
        }
    }
}

// Turns a field into text so that one comparison works across two record types. It must read the
// same member per kind as FillAll writes. A kind without a case yields empty text on both sides
// and would compare equal.
template <class C>
std::string ValueText(const C& obj, const tvl::msg::FieldDef<C>& d) {
    switch (d.kind) {
    case Kind::Text: case Kind::Time: case Kind::Date: return obj.*(d.text);
    case Kind::Int: return std::to_string(obj.*(d.i32));
    case Kind::UInt: return std::to_string(obj.*(d.u32));
    case Kind::Int64: return std::to_string(obj.*(d.i64));
    // Goes through int so that an unset char prints as "0" instead of putting a zero byte into the
    // failure message.
    case Kind::Char: return std::to_string(static_cast<int>(obj.*(d.ch)));
    case Kind::Flag: return obj.*(d.flag) ? "1" : "0";
    case Kind::Double: return std::to_string(obj.*(d.dbl));
    default: return {};
    }
}

// Copies a filled source into a fresh destination and checks every destination field: excluded
// fields and fields the source lacks keep their defaults, the others carry the source's value (or
// the value of the cross pair's source tag). Returns the number of fields copied.
template <class D, class S, class Op>
int ExpectCopy(Op op, std::initializer_list<MsgTags> excluded, std::initializer_list<tvl::shell::CrossPair> pairs) {
    auto src = std::make_unique<S>();
    FillAll(*src);
    auto dst = std::make_unique<D>();
    // This second default record is not handed to the operation. It supplies the expected value of
    // fields that must stay untouched, so no default has to be spelled out here.
    const auto fresh = std::make_unique<D>();
    op(dst.get(), src.get());
    int copied = 0;
    for (const auto& d : D::Fields().fields()) {
        // The instrument comes from the base part of a message; the specific tests check it.
        if (d.kind == Kind::Hook || d.kind == Kind::List || d.tag == int(T::Instrument))
            continue;
        SCOPED_TRACE(ToString(static_cast<MsgTags>(d.tag)));
        // Exclusion is tested before the source value is considered, so a tag that is both
        // excluded and in a cross pair counts as excluded.
        const bool skip = std::any_of(excluded.begin(), excluded.end(), [&](MsgTags t) { return int(t) == d.tag; });
        // Without a pair a field is looked up under its own tag. The pair {OrderCreator,
        // OriginPid} makes the destination's OrderCreator be checked against the source's
        // OriginPid; if several pairs name one destination, the last wins.
        int srcTag = d.tag;
        for (const auto& p : pairs)
            if (int(p.Dst) == d.tag)
                srcTag = int(p.Src);
        // A null result means the source type has no value field with this tag, which is treated
        // below like an exclusion.
        const auto* sf = tvl::shell::detail::FirstValueField(S::Fields(), srcTag);
        if (skip || sf == nullptr) {
            EXPECT_EQ(ValueText(*dst, d), ValueText(*fresh, d));
        } else if (sf->kind == d.kind) {
            // Reached only when both records hold the value in the same kind. A tag stored as
            // different kinds on the two sides is neither compared nor counted.
            EXPECT_EQ(ValueText(*dst, d), ValueText(*src, *sf));
            ++copied;
        }
    }
    // Callers demand a minimum count, because a field table that shares almost no tags with the
    // source would otherwise pass without comparing anything.
    return copied;
}

class Copies : public CoreTest {};

// The limits are lower bounds, so adding fields to a record does not break them. The extra
// parentheses around each ExpectCopy call are needed: the preprocessor does not group by angle
// brackets or braces and would split the macro's arguments at their commas.
TEST_F(Copies, EachOperationCopiesAllButItsExclusions) {
    EXPECT_GT((ExpectCopy<COrderMsg, COrderMsg>([&](auto* d, auto* s) { core.CopyOrderMsg(d, s); },
                                                {T::CoverQty, T::RealDest, T::PriceCheck, T::OldDiscretion,
                                                 T::OldPegDiff, T::OldTrailAmt, T::OldTrailInc, T::OldGoodTilDate,
                                                 T::OldFix1, T::OldFix2, T::TempId, T::ClearId, T::Origin,
                                                 T::AcctClass, T::StationUser1, T::StationUser2, T::StationUser3,
                                                 T::StationUser4, T::StationUser5},
                                                {})),
              100);
    // The creator of the cached item comes from the message's OriginPid; the next check, from
    // update to order message, runs the same pair the other way round.
    EXPECT_GT((ExpectCopy<COrderUpdateItem, COrderMsg>([&](auto* d, auto* s) { core.OrderMsgToItem(d, s); },
                                                       {T::OrderTime}, {{T::OrderCreator, T::OriginPid}})),
              40);
    EXPECT_GT((ExpectCopy<COrderMsg, COrderUpdateMsg>(
                  [&](auto* d, auto* s) { core.OrderUpdateToOrderMsg(d, s); },
                  {T::OriginHostName, T::OriginIp, T::DbsNo, T::OrderTime}, {{T::OriginPid, T::OrderCreator}})),
              40);
    // The flag words change tags on the way: the item's OrderFlags and OrderFlags2 must arrive as
    // the request's Flags and Flags2.
    EXPECT_GT((ExpectCopy<COrderMaintRqstMsg, COrderUpdateItem>(
                  [&](auto* d, auto* s) { core.ItemToOrderMaintRqst(d, s); }, {},
                  {{T::Flags, T::OrderFlags}, {T::Flags2, T::OrderFlags2}})),
              20);
    EXPECT_GT((ExpectCopy<CTradeMaintRqstMsg, COrderUpdateItem>(
                  [&](auto* d, auto* s) { core.ItemToTradeMaintRqst(d, s); }, {T::OrderRcvdTime},
                  {{T::Flags, T::OrderFlags}, {T::Flags2, T::OrderFlags2}})),
              10);
    EXPECT_GT((ExpectCopy<CTradeMaintRqstMsg, CTradeUpdateItem>(
                  [&](auto* d, auto* s) { core.TradeItemToTradeMaintRqst(d, s); }, {}, {{T::Flags, T::TradeFlags}})),
              10);
    EXPECT_GT((ExpectCopy<CTradeRecordRplyMsg, CTradeRecordRplyMsg>(
                  [&](auto* d, auto* s) { core.CopyTradeRecord(d, s); },
                  {T::GoodTilDate, T::Deleted, T::AllocId, T::BasketName, T::BasketRecordId, T::SpreadId}, {})),
              20);
    EXPECT_GT((ExpectCopy<CTradeUpdateItem, CTradeUpdateMsg>([&](auto* d, auto* s) { core.TradeUpdateToItem(d, s); },
                                                              {}, {})),
              20);
    EXPECT_GT((ExpectCopy<CPositionMsg, CPositionItem>([&](auto* d, auto* s) { core.PositionItemToMsg(d, s); }, {},
                                                        {})),
              10);
    EXPECT_GT((ExpectCopy<CLogItem, CLogMsg>([&](auto* d, auto* s) { core.LogMsgToItem(d, s); }, {}, {})), 3);
    // The cache is empty here, so this also shows that the copy works for an account without a
    // cached entry. The effect on a cached entry is tested in
    // AccountUpdateRearmsTheLimitsUnlessItIsAStatusChange.
    EXPECT_GT((ExpectCopy<CAcctItem, CAcctMaintRqstMsg>(
                  [&](auto* d, auto* s) { core.AcctMaintToItem(d, s); }, {T::ServerId},
                  {{T::UpdatePid, T::OriginPid}, {T::UpdateIp, T::OriginIp}})),
              20);
    // ServerList is a list field and therefore skipped by the loop; LoginCopyReplacesTheServerList
    // checks it.
    EXPECT_GT((ExpectCopy<CLoginMsg, CLoginMsg>([&](auto* d, auto* s) { core.CopyLoginMsg(d, s); },
                                                {T::SsoPayload, T::SsoSignature, T::SsoBrowserSignature,
                                                 T::QuoteEntitlement0, T::QuoteEntitlement1, T::QuoteEntitlement2,
                                                 T::QuoteEntitlement3},
                                                {})),
              5);
}

TEST_F(Copies, OrderCopyTakesTheBaseAndKeepsTheLegs) {
    COrderMsg src, dst;
    src.RawMsg = std::string("frame");
    src.Instrument = 'O';
    src.TempId = "T-src";
    src.StationUser3 = "su";
    src.Acct = "A1";
    src.LegList.Add(new COrderLegItem());
    // The destination starts with its own TempId and a different number of legs, so that a kept
    // value can be told from a copied or cleared one.
    dst.TempId = "T-dst";
    dst.LegList.Add(new COrderLegItem());
    dst.LegList.Add(new COrderLegItem());
    core.CopyOrderMsg(&dst, &src);
    EXPECT_EQ(dst.Acct, "A1");
    EXPECT_EQ(dst.TempId, "T-dst");
    EXPECT_EQ(dst.StationUser3, "");
    // The source has one leg and the destination two. Replacing would give 1 and appending 3, so 2
    // proves that the list was left alone.
    EXPECT_EQ(dst.LegList.GetCount(), 2);
    EXPECT_EQ(dst.Instrument, 'O');
    EXPECT_EQ(dst.RawMsg.value_or(""), "frame");
    // The raw frame is moved, not duplicated. After the copy the source no longer has it, so a
    // caller that still needs the frame must read it from the destination.
    EXPECT_FALSE(src.RawMsg.has_value());
    core.CopyOrderMsg(nullptr, &src);  // nothing happens
    core.CopyOrderMsg(&dst, nullptr);
}

TEST_F(Copies, CachedOrderToFreshOrderMessage) {
    COrderUpdateItem item;
    item.Instrument = 'F';
    item.OrderCreator = "PID9";
    item.OrderTime = "093000";
    item.Acct = "A1";
    COrderMsg msg;
    // Starts with another instrument so that the 'F' expected below can only come from the item.
    msg.Instrument = 'E';
    core.ItemToOrderMsg(&msg, &item);
    EXPECT_EQ(msg.OriginPid, "PID9");
    // The item does have an order time, 093000, but the order message must start without one.
    EXPECT_EQ(msg.OrderTime, "");
    EXPECT_EQ(msg.OldQty, 0);
    EXPECT_EQ(msg.AcctUser1, "");
    EXPECT_EQ(msg.StationUser1, "");
    EXPECT_EQ(msg.Acct, "A1");
    EXPECT_EQ(msg.Instrument, 'F');
}

TEST_F(Copies, LegOrderMultipliesTheRatio) {
    COrderLegItem leg;
    leg.LegInstrument = 'O';
    leg.LegSym = "IBM";
    leg.LegRatioQty = 3;
    leg.LegSide = 'S';
    leg.LegTempId = "L1";
    COrderMsg spread, order;
    spread.Qty = 100;
    spread.Acct = "A1";
    spread.Dest = "CBOE";
    spread.Tif = '0';
    spread.Underlying = "IBM";
    // Neither the leg nor the spread sets a text, so a wholesale copy of the spread would blank
    // this one.
    order.Text = "kept";
    core.LegToOrderMsg(&order, &leg, &spread);
    // The spread's 100 times the leg's ratio of 3. Side, instrument and TempId come from the leg,
    // the destination from the spread.
    EXPECT_EQ(order.Qty, 300);
    EXPECT_EQ(order.Instrument, 'O');
    EXPECT_EQ(order.Side, 'S');
    EXPECT_EQ(order.TempId, "L1");
    EXPECT_EQ(order.Dest, "CBOE");
    EXPECT_EQ(order.Text, "kept");
    EXPECT_TRUE(order.IsReason(MsgReasons::Create));
}

TEST_F(Copies, QuoteReplyBecomesARequestOfItsItems) {
    CQuoteRplyMsg reply;
    for (const char* s : {"IBM", "MSFT"}) {
        auto* item = new CQuoteItem();
        item->Sym = s;
        item->Market = 'N';
        reply.AddQuoteItem(item);
    }
    CQuoteRqstMsg rqst;
    // An old entry that must be gone afterwards: the request's list is replaced, not extended.
    rqst.SymList = {"OLD"};
    core.QuoteRplyToRqst(&rqst, &reply);
    EXPECT_EQ(rqst.SymList, (std::vector<std::string>{"IBM@N", "MSFT@N"}));

    CQuoteRqstMsg copy;
    core.CopyQuoteRqst(&copy, &rqst);
    EXPECT_EQ(copy.SymList, rqst.SymList);
}

TEST_F(Copies, LoginCopyReplacesTheServerList) {
    CLoginMsg src, dst;
    for (const char* ip : {"1.1.1.1", "2.2.2.2"}) {
        auto* s = new CLoginServerItem();
        s->Ip = ip;
        src.ServerList.Add(s);
    }
    // One entry beforehand makes the difference visible: appending the two source servers would
    // give 3. This is the opposite of the legs in CopyOrderMsg, which are kept.
    dst.ServerList.Add(new CLoginServerItem());
    src.SsoPayload = "secret";
    core.CopyLoginMsg(&dst, &src);
    // An ASSERT, because the indexed reads below need both entries to exist.
    ASSERT_EQ(dst.ServerList.GetCount(), 2);
    EXPECT_EQ(dst.ServerList.At(0)->Ip, "1.1.1.1");
    EXPECT_EQ(dst.ServerList.At(1)->Ip, "2.2.2.2");
    EXPECT_EQ(dst.SsoPayload, "");
}

TEST_F(Copies, AccountUpdateRearmsTheLimitsUnlessItIsAStatusChange) {
    // Set hands back a reference to the stored pointer, so the checks below see what the copy does
    // to the cached entry of this account.
    auto& info = cache->m_mapAcctItemInfo.Set("A1", std::make_unique<CItemInfo>());
    info->MaxLossArmed = false;
    CAcctMaintRqstMsg rqst;
    rqst.Acct = "A1";
    rqst.UpdateFields = 0x2;
    rqst.AcctStatus = 2;
    CAcctItem item;
    core.AcctMaintToItem(&item, &rqst);
    // The limits stay disarmed with status 2, yet the fields are still copied, as the account name
    // shows.
    EXPECT_FALSE(info->MaxLossArmed);
    EXPECT_EQ(item.Acct, "A1");
    // Only the status differs between the two calls, UpdateFields stays 0x2. So here the status
    // alone decides whether the limits are armed again.
    rqst.AcctStatus = 0;
    core.AcctMaintToItem(&item, &rqst);
    EXPECT_TRUE(info->MaxLossArmed);
}

TEST_F(Copies, AccountToRequestAppendsBuySideTiersFirst) {
    // The floor prices 1, 2 and 3 serve as marks for the expected order in the request.
    auto tier = [](char side, double floor) {
        auto t = std::make_unique<CMarginTierItem>();
        t->Side = side;
        t->FloorPrice = floor;
        return t;
    };
    // The first map's tiers must precede those of the second, and each list must keep its own
    // order: B 1, S 2, S 3.
    cache->m_mapMarginTiers["A1"].push_back(tier('B', 1));
    cache->m_mapMarginTiers2["A1"].push_back(tier('S', 2));
    cache->m_mapMarginTiers2["A1"].push_back(tier('S', 3));
    CAcctItem acct;
    acct.Acct = "A1";
    CAcctMaintRqstMsg rqst;
    core.AcctItemToMaintRqst(&rqst, &acct);
    EXPECT_EQ(rqst.Acct, "A1");
    // The old name is filled from the same account, so an unedited request names one account in
    // both fields.
    EXPECT_EQ(rqst.OldAcct, "A1");
    ASSERT_EQ(rqst.MarginTierList.GetCount(), 3);
    EXPECT_EQ(rqst.MarginTierList.At(0)->Side, 'B');
    EXPECT_EQ(rqst.MarginTierList.At(2)->FloorPrice, 3.0);
}

} // namespace
