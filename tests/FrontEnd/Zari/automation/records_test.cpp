// The automation records built from the server's messages: the flagged-buy side, the price types,
// the settlement text, the counter-party fields, the first reject reason and the one-character
// texts; and the message copies of the message-view form with the same rules.
#include "FrontEnd/Zari/automation/RecordFill.h"
#include "FrontEnd/Zari/automation/RecordXml.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace tvl::automation;

// Fills server messages by hand, turns them into automation records with the Fill functions and
// into message copies with the Copy functions, and expects both forms to follow the same rules.
// RecordRules supplies what the conversions depend on: the counter-party permission and a date
// formatter. That formatter only puts "short:" in front of its input, so an expected text shows
// whether a date went through it. The last test needs no message: it compares the XML field order
// of the listed records with their field tables.
FillRules RecordRules(bool counterParty) {
    FillRules r;
    r.CounterParty = counterParty;
    r.ShortDate = [](const std::string& d) { return "short:" + d; };
    return r;
}

// A message's price type and order flags, and the number both the record and the view must show.
struct PriceTypeCase {
    int priceType;
    int orderFlags;
    int expected;
};

TEST(AutomationRecords, OrderUpdatePriceTypeFollowsBothFlagRules) {
    // Flag 0x4 turns 7 into 100 and 8 into 101 but leaves 5 alone. Flag 0x20000 gives 102 for type
    // 1 and also for 7 with 0x4 set, so it has to be tested ahead of 0x4.
    const PriceTypeCase cases[] = {
        {7, 0, 7}, {7, 0x4, 100}, {8, 0x4, 101}, {5, 0x4, 5}, {7, 0x4 | 0x20000, 102}, {1, 0x20000, 102},
    };
    for (const auto& c : cases) {
        COrderUpdateMsg u;
        u.PriceType = c.priceType;
        u.OrderFlags = c.orderFlags;
        EXPECT_EQ(FillOrderUpdate(u, RecordRules(true)).nPriceType, c.expected) << c.priceType << "/" << c.orderFlags;
        // The view is made from the same message, so a rule changed in one conversion and not in
        // the other fails here.
        EXPECT_EQ(CopyOrderUpdateView(u, RecordRules(true))->PriceType, c.expected);
    }
    // Trades and rejects copy the price type unchanged.
    CTradeUpdateMsg t;
    t.PriceType = 7;
    EXPECT_EQ(FillTradeUpdate(t, RecordRules(true)).nPriceType, 7);
}

TEST(AutomationRecords, FlaggedBuyIsTheCodeCInRecordsAndViews) {
    COrderUpdateMsg u;
    u.Side = 'B';
    EXPECT_EQ(FillOrderUpdate(u, RecordRules(true)).bstrSide, "B");
    // The message still says B; the flag alone makes the record show C.
    u.OrderFlags = kFlaggedBuyOrderBit;
    EXPECT_EQ(FillOrderUpdate(u, RecordRules(true)).bstrSide, "C");
    EXPECT_EQ(CopyOrderUpdateView(u, RecordRules(true))->Side, 'C');
    // The flag is still set from above, so S proves that the side is looked at too.
    u.Side = 'S';  // only a buy is flagged
    EXPECT_EQ(FillOrderUpdate(u, RecordRules(true)).bstrSide, "S");

    CTradeUpdateMsg t;
    t.Side = 'B';
    // Trades have a flag bit of their own for this, in TradeFlags.
    t.TradeFlags = kFlaggedBuyTradeBit;
    EXPECT_EQ(FillTradeUpdate(t, RecordRules(true)).bstrSide, "C");
    EXPECT_EQ(CopyTradeUpdateView(t, RecordRules(true))->Side, 'C');
    // This assignment replaces the trade bit, leaving just the order's bit set.
    t.TradeFlags = kFlaggedBuyOrderBit;  // the order bit means nothing on a trade
    EXPECT_EQ(FillTradeUpdate(t, RecordRules(true)).bstrSide, "B");

    COrderMsg o;
    o.Side = 'B';
    o.OrderFlags = kFlaggedBuyOrderBit;
    EXPECT_EQ(FillOrderReject(o, RecordRules(true)).bstrSide, "C");
    EXPECT_EQ(CopyOrderRejectView(o, RecordRules(true))->Side, 'C');
}

TEST(AutomationRecords, SettlementTextFromCodeDateOrFlag) {
    // A one-character code comes first: 2 gives T+1, 5 gives T+4, 9 gives T+5, and the unknown X
    // passes through unchanged. Texts of 8 or 14 digits go to the date formatter, while the four
    // digits of 2025 give nothing. Flag 0x40 means T+1 when the field is empty.
    struct Case {
        const char* field;
        int flags2;
        const char* expected;
    } cases[] = {
        {"0", 0, "Regular"}, {"1", 0, "Cash"},   {"2", 0, "T+1"},   {"5", 0, "T+4"},
        {"9", 0, "T+5"},     {"X", 0, "X"},      {"", 0x40, "T+1"}, {"", 0, ""},
        {"20250103", 0, "short:20250103"},       {"20250103093000", 0, "short:20250103093000"},
        {"2025", 0, ""},
    };
    for (const auto& c : cases) {
        COrderUpdateMsg u;
        u.SettlementDate = c.field;
        u.OrderFlags2 = c.flags2;
        EXPECT_EQ(FillOrderUpdate(u, RecordRules(true)).bstrSettleDate, c.expected) << '"' << c.field << '"';
        EXPECT_EQ(CopyOrderUpdateView(u, RecordRules(true))->SettlementDate, c.expected);
    }
    COrderMsg o;
    // A reject has no settlement field set here, so its text comes from the flag.
    o.OrderFlags2 = 0x40;
    EXPECT_EQ(FillOrderReject(o, RecordRules(true)).bstrSettleDate, "T+1");
}

TEST(AutomationRecords, CounterPartyFieldsOnlyWithThePermission) {
    COrderUpdateMsg u;
    u.ExecBroker = "GSCO";
    CTradeUpdateMsg t;
    t.ExecBroker = "GSCO";
    t.Contra = "MLCO";
    t.Specialist = "SPEC";
    COrderMsg o;
    o.ExecBroker = "GSCO";
    // The same messages are converted under both settings, so the permission is the only
    // difference between the two passes.
    for (bool allowed : {false, true}) {
        const auto rules = RecordRules(allowed);
        const std::string broker = allowed ? "GSCO" : "";
        EXPECT_EQ(FillOrderUpdate(u, rules).bstrExecBroker, broker);
        EXPECT_EQ(FillTradeUpdate(t, rules).bstrExecBroker, broker);
        EXPECT_EQ(FillTradeUpdate(t, rules).bstrContra, allowed ? "MLCO" : "");
        // The specialist is not a counter-party field and shows with or without the permission.
        EXPECT_EQ(FillTradeUpdate(t, rules).bstrSpecialist, "SPEC");
        EXPECT_EQ(FillOrderReject(o, rules).bstrExecBroker, broker);
        EXPECT_EQ(CopyOrderUpdateView(u, rules)->ExecBroker, broker);
        EXPECT_EQ(CopyTradeUpdateView(t, rules)->Contra, allowed ? "MLCO" : "");
        EXPECT_EQ(CopyOrderRejectView(o, rules)->ExecBroker, broker);
    }
}

TEST(AutomationRecords, RejectCarriesItsFirstReasonOnly) {
    COrderMsg o;
    // No reasons at all must give 0 and not a read from an empty list.
    EXPECT_EQ(FillOrderReject(o, RecordRules(true)).nRejectReason, 0);
    // Two reasons in descending order: expecting 12 shows that the first one is taken, not the
    // lowest or the last.
    o.RejectReasonList = {static_cast<MsgRejectReasons>(12), static_cast<MsgRejectReasons>(7)};
    EXPECT_EQ(FillOrderReject(o, RecordRules(true)).nRejectReason, 12);
    const auto view = CopyOrderRejectView(o, RecordRules(true));
    // The view keeps a list, but cut to one entry, so both forms tell the client the same.
    ASSERT_EQ(view->RejectReasonList.size(), 1u);
    EXPECT_EQ(static_cast<int>(view->RejectReasonList.front()), 12);
}

TEST(AutomationRecords, BooleansAreZeroOrOneAndCharactersOneLong) {
    CTradeUpdateMsg t;
    t.PossDupe = true;
    t.ClearFlag = false;
    t.EcnFee = true;
    t.AcctType = 0;
    const auto r = FillTradeUpdate(t, RecordRules(true));
    EXPECT_EQ(r.bPossDupe, 1);
    EXPECT_EQ(r.bClearable, 0);
    EXPECT_EQ(r.bEcnFee, 1);
    // A zero character becomes a text of length one, not an empty one. The length has to be given,
    // because a "\0" literal would convert to an empty string.
    EXPECT_EQ(r.bstrAccountType, std::string(1, '\0'));
    EXPECT_EQ(r.bstrInstrument, "E");

    COrderUpdateMsg u;
    // The released stop has no field of its own in the message; the record derives it from this
    // flag bit.
    u.OrderFlags = kServerStopReleasedBit;
    u.Moo = true;
    const auto o = FillOrderUpdate(u, RecordRules(true));
    EXPECT_EQ(o.bSvrStpReleased, 1);
    EXPECT_EQ(o.bMoo, 1);
    EXPECT_EQ(o.bMoc, 0);

    COrderIdMsg id;
    id.MsgConfirm = 'Y';
    id.RecordId = 77;
    id.Instrument = 'O';
    const auto c = FillOrderConfirm(id);
    EXPECT_EQ(c.bstrMsgConfirm, "Y");
    EXPECT_EQ(c.nOrderRecordId, 77);
    EXPECT_EQ(c.bstrInstrument, "O");
}

// Every record's XML order names each of its fields exactly once, so no field is lost or doubled.
template <class R>
void ExpectXmlOrderCoversFields() {
    // Multisets keep repeats, so a name listed twice makes the two sides differ; plain sets would
    // hide it.
    std::multiset<std::string> xml, fields;
    for (const char* n : XmlOrder<R>())
        xml.insert(n);
    for (const auto& f : R::Fields())
        fields.insert(f.Name);
    EXPECT_EQ(xml, fields) << R::kName;
}

TEST(AutomationRecords, XmlOrderOfEveryRecordNamesItsFieldsOnce) {
// TVL_ALL_RECORDS applies this macro to the records it lists, so a record added to that list is
// checked without a change here.
#define TVL_CHECK_ORDER(Rec) ExpectXmlOrderCoversFields<Rec>();
    TVL_ALL_RECORDS(TVL_CHECK_ORDER)
#undef TVL_CHECK_ORDER
}

} // namespace
