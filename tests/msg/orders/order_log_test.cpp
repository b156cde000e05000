// The order's log line: bodies by request kind, identifiers, prefixes, tail and suffixes.
#include <gtest/gtest.h>

#include <functional>

#include "msg/orders/OrderMsg.h"
#include "utility/enums/PriceTypes.h"

namespace {

// BUY 100 XYZ at a 25.5 limit, DAY, routed to ABCD for account A1, sequence number 7.
void Base(COrderMsg& m) {
    m.Side = 'B';
    m.Qty = 100;
    m.Sym = "XYZ";
    m.PriceType = static_cast<int>(PriceTypes::Lmt);
    m.LmtPrice = 25.5;
    m.Tif = 'D';
    m.Dest = "ABCD";
    m.Acct = "A1";
    m.SeqNo = 7;
}

// Turns the order from Base into its replacement: 200 at 25.6 under sequence number 8. It sets
// neither side, symbol, Tif nor destination, so Base has to run first.
void Replace(COrderMsg& m) {
    m.AddReason(MsgReasons::Replace);
    m.Qty = 200;
    m.LmtPrice = 25.6;
    m.SeqNo = 8;
    // The Old fields describe the replaced order and feed the second half of the line, CXL BUY 100
    // XYZ 25.5 DAY (A1-7).
    m.OldQty = 100;
    m.OldPriceType = static_cast<int>(PriceTypes::Lmt);
    m.OldLmtPrice = 25.5;
    m.OldTif = 'D';
    m.OldAcct = "A1";
    m.OldSeqNo = 7;
}

} // namespace

TEST(OrderLog, LinesByKindAndField) {
    struct Case {
        const char* name;
        // Runs on a message that Base has already filled, so a case sets just what differs from
        // that order.
        std::function<void(COrderMsg&)> set;
        bool withIds;
        const char* line;
    };
    // The flag adds the tail (ABCD, A1-7) to a create line, while a replace shows its identifiers
    // with or without it. A message with no reason has no order text: its line is empty, or just a
    // prefix with its trailing blank.
    const Case cases[] = {
        {"create with ids", [](COrderMsg& m) { m.AddReason(MsgReasons::Create); }, true,
         "BUY 100 XYZ 25.5 DAY (ABCD, A1-7)"},
        {"create without ids", [](COrderMsg& m) { m.AddReason(MsgReasons::Create); }, false, "BUY 100 XYZ 25.5 DAY"},
        {"cancel",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Cancel);
             // The cancel has its own sequence number, 8, and refers to the order's old one, so
             // the tail reads A1 8, RE 7.
             m.SeqNo = 8;
             m.OldAcct = "A1";
             m.OldSeqNo = 7;
         },
         true, "CXL BUY 100 XYZ 25.5 DAY (ABCD, A1 8, RE 7)"},
        {"replace with ids", Replace, true, "BUY 200 XYZ 25.6 DAY (ABCD, A1-8) CXL BUY 100 XYZ 25.5 DAY (A1-7)"},
        {"replace without ids", Replace, false, "BUY 200 XYZ 25.6 DAY (ABCD, A1-8) CXL BUY 100 XYZ 25.5 DAY (A1-7)"},
        {"quantity reduction with DbsNo",
         [](COrderMsg& m) {
             Replace(m);
             // Replace has added its own reason, which has to be removed so that the quantity
             // reduction is the one kind left. The line keeps the replace layout, and DbsNo 3 is
             // added to both identifiers.
             m.ReasonList.clear();
             m.AddReason(MsgReasons::QtyReduction);
             m.DbsNo = 3;
         },
         false, "BUY 200 XYZ 25.6 DAY (ABCD, A1-8-3) CXL BUY 100 XYZ 25.5 DAY (A1-7-3)"},
        {"status", [](COrderMsg& m) { m.AddReason(MsgReasons::Status); }, true,
         "REPORT STATUS BUY 100 XYZ 25.5 DAY (ABCD, A1-7)"},
        {"exec broker",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             // The executing broker is joined to the destination with a hyphen, giving ABCD-EFGH.
             m.ExecBroker = "EFGH";
         },
         true, "BUY 100 XYZ 25.5 DAY (ABCD-EFGH, A1-7)"},
        {"DbsNo",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.DbsNo = 3;
         },
         true, "BUY 100 XYZ 25.5 DAY (ABCD, A1-7-3)"},
        {"USD adds nothing",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.Currency = "USD";
         },
         false, "BUY 100 XYZ 25.5 DAY"},
        {"other currency",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             // A currency other than USD is printed between the price and the time in force.
             m.Currency = "EUR";
         },
         false, "BUY 100 XYZ 25.5 EUR DAY"},
        {"good-til date and exec inst",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.GoodTilDate = "20240131";
             // Each letter becomes a word in the order given: G is AON and E is DNI. They follow
             // the good-til date, which is printed as it stands.
             m.ExecInst = "GE";
         },
         false, "BUY 100 XYZ 25.5 DAY 20240131 AON DNI"},
        {"a peg letter without a word keeps its blank",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.PriceType = 14;
             m.LmtPrice = 0;
             // This letter adds no word, but its separating blank is still written. That is why
             // two blanks stand between DAY and the bracket.
             m.ExecInst = "P";
             m.PegDiff = -0.01;
         },
         true, "BUY 100 XYZ PEG MKT-0.01 DAY  (ABCD, A1-7)"},
        {"cover word",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             // This flag bit puts the word COVER after BUY; the quantity and the rest are
             // unchanged.
             m.OrderFlags = 0x10000;
         },
         false, "BUY COVER 100 XYZ 25.5 DAY"},
        {"no kind gives only prefixes and suffixes", [](COrderMsg& m) { m.PossDupe = true; }, true, "POSS DUPE "},
        {"no kind at all", [](COrderMsg&) {}, true, ""},
        {"create wins over cancel",
         [](COrderMsg& m) {
             // Cancel is added first on purpose: the create line must win whatever the order of
             // the reasons.
             m.AddReason(MsgReasons::Cancel);
             m.AddReason(MsgReasons::Create);
         },
         false, "BUY 100 XYZ 25.5 DAY"},
        {"prefixes in order",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             // The prefixes have a fixed order that does not follow the order of these settings.
             // BasketName contributes only the word BASKET, not its value BK, and Source 'I' gives
             // OCO.
             m.AddReason(MsgReasons::WashTrades);
             m.BasketName = "BK";
             m.Instrument = 'F';
             m.PossDupe = true;
             m.Source = 'I';
         },
         false, "BASKET: FUTURES: POSS DUPE OCO WASH TRADES: BUY 100 XYZ 25.5 DAY"},
        {"located and AOE suffixes",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             // The two bits together bring out both suffixes, the locate first and the strategy
             // second. LocateTime 093015 is printed as 09:30:15.
             m.OrderFlags = 0x2 | 0x4000;
             m.LocateBroker = "LB";
             m.LocateQty = 500;
             m.LocateTime = "093015";
             m.Strategy = "VWAP";
         },
         false, "BUY 100 XYZ 25.5 DAY (LOCATED: LB 500 SHARES 09:30:15) (AOE-VWAP)"},
        {"option create",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.Instrument = 'O';
             // An option line names the Underlying, so IBM appears and XYZ from Base does not.
             // Maturity 20150117 shortens to JAN-15 and 'C' becomes CALL. The PegDiff of 0.5 does
             // not show, because the order still has a limit price type.
             m.Underlying = "IBM";
             m.Maturity = "20150117";
             m.StrikePrice = 150;
             m.PutCall = 'C';
             m.PegDiff = 0.5;
         },
         false, "BUY 100 IBM JAN-15 150 CALL 25.5 DAY"},
        {"complex option counts legs",
         [](COrderMsg& m) {
             m.AddReason(MsgReasons::Create);
             m.Instrument = 'O';
             m.OrderFlags2 = 0x8;
             // Empty legs are enough because the line gives just their number. The count stands
             // after the order text and before the identifiers.
             m.LegList.Add(new COrderLegItem);
             m.LegList.Add(new COrderLegItem);
         },
         true, "COMPLEX OPT: BUY 100 XYZ 25.5 DAY (2 LEGS) (ABCD, A1-7)"},
    };
    for (const auto& c : cases) {
        COrderMsg m;
        // Base comes before the case's own changes, otherwise it would overwrite them. A new
        // message per case keeps reasons and legs from carrying over.
        Base(m);
        c.set(m);
        EXPECT_EQ(m.FormatLog(c.withIds), c.line) << c.name;
    }
}
