// The order object's submission over a scripted program: one table of orders, permissions and
// account state to result codes and what reaches the wire; replaces; the maintenance requests'
// gate, key and copied properties.
#include "FrontEnd/Zari/automation/order/OrderSubmit.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>

namespace {

using namespace tvl::automation;

// Drives the order submission and the maintenance requests against a host whose answers are plain
// fields, so a test can change one condition and see the result code it causes. SubmitHost joins a
// fake gate, which lists the orders written, registered and forgotten, to a real order sender. It
// also keeps the maintenance requests handed to it. Fixture adds an order that is accepted as it
// stands, so a refusal comes from what the test changed. The table test builds a new Fixture for
// each row, while the later tests make several calls on one Fixture to see what a call leaves
// behind.
class SubmitHost final : public IAxOrderHost {
public:
    tvltest::FakeGateHost gate;
    // Members are constructed in the order they are declared, so gate has to stay above sender,
    // which is built from it.
    COrderSender sender{gate};
    bool api = true;
    // The answer of FindOpenOrder. The fields of open are copied out whether this is true or
    // false.
    bool openFound = true;
    COrderMsg open;
    // False makes a replace wait: the submission then returns kReplaceHeld and writes nothing.
    bool replaceNow = true;
    std::vector<std::string> cancelRecords;
    // The answer of both fill methods. The request is filled in even when this is false, so the
    // caller has to go by the return value.
    bool cached = true;
    std::vector<COrderMaintRqstMsg> orderMaints;
    std::vector<CTradeMaintRqstMsg> tradeMaints;

    tvl::ordersend::IGateHost& Gate() override { return gate; }
    COrderSender& Sender() override { return sender; }
    bool IsApiEnabled() const override { return api; }
    // The record id, order id and instrument are ignored, so whatever key a test passes finds the
    // same scripted order. Just five fields are copied; a test that needs another field of the
    // open order must add it here.
    bool FindOpenOrder(int, const std::string&, char, COrderMsg& out) override {
        out.Qty = open.Qty;
        out.LvsQty = open.LvsQty;
        out.Acct = open.Acct;
        out.Status = open.Status;
        out.OrderFlags = open.OrderFlags;
        return openFound;
    }
    // Empty ids are dropped, so the front of cancelRecords is the first real id asked for.
    void EnsureCancelRecord(const std::string& id) override {
        if (!id.empty())
            cancelRecords.push_back(id);
    }
    bool ReplaceGoesNow(COrderMsg&) override { return replaceNow; }
    // Plays the cached order under a correction. Its quantity of 500 differs from the fixture's
    // 100 and from the 0 put later, so a test can tell a cached value from a copied one.
    bool FillOrderMaint(COrderMaintRqstMsg& r, int recordId, const std::string&) override {
        r.RecordId = recordId;
        r.Qty = 500;
        r.Sym = "IBM";
        return cached;
    }
    // The request takes the trade's record id; the order's record id and text id are ignored.
    bool FillTradeMaint(CTradeMaintRqstMsg& r, int, const std::string&, int tradeRecordId) override {
        r.RecordId = tradeRecordId;
        r.Qty = 300;
        return cached;
    }
    // The request is recorded before the connection is looked at, so an empty list proves that the
    // submitter stopped earlier, not that the line was down.
    bool SendMaint(COrderMaintRqstMsg& r) override {
        orderMaints.push_back(r);
        return gate.connected;
    }
    bool SendMaint(CTradeMaintRqstMsg& r) override {
        tradeMaints.push_back(r);
        return gate.connected;
    }
    std::string exchangeType;
    // One exchange type serves whatever destination is asked about; a row sets it to switch the
    // destination's rule on.
    std::string DestExchangeType(const std::string&, char) const override { return exchangeType; }
    std::map<std::string, std::string> destCurrencies{{"NSDQ", "USD"}, {"TSXD", "CAD"}};
    // A destination missing from the map has no currency and gives an empty text.
    std::string DestCurrency(const std::string& dest, char) const override {
        const auto it = destCurrencies.find(dest);
        return it != destCurrencies.end() ? it->second : std::string();
    }
    // The text a caller has to hand to the maintenance calls. The maintenance test passes near
    // misses of it and expects a refusal.
    std::string CallerKey() const override { return "7C4E29B1"; }
    // A fixed number, the same -20 that the row for an option beyond the buying power expects.
    int MoneyRefusal() const override { return -20; }
};

// A limit buy of 100 at 99.5 against a quote of 100. It has to stay acceptable unchanged, because
// the table's first row sends it as it is and the others alter just what they test.
struct Fixture {
    SubmitHost host;
    COrderProps props;
    Fixture() {
        host.gate.AddAccount("ACC1");
        host.gate.AddQuote("IBM", 100.0);
        COrderMsg& o = props.Order();
        // The blanks around account and symbol are deliberate input: the account is registered as
        // ACC1 and the quote as IBM, so the order passes only if the submission trims both.
        o.Acct = " ACC1 ";
        o.Sym = " IBM ";
        o.Side = 'B';
        o.Qty = 100;
        o.PriceType = 5;
        o.LmtPrice = 99.5;
        o.Tif = 'D';
        o.Dest = "NSDQ";
    }
    // A new submitter is built for each call, so whatever one call leaves for the next, such as
    // the refusal of a repeated replace, cannot be kept in a member of the submitter.
    int Submit(bool replace = false) { return COrderSubmitter(host).SubmitOrderEx(props, replace); }
};

// One row of the table: setup changes a fresh fixture, result is the expected code, and 0 means
// the order was sent.
struct SubmitCase {
    const char* name;
    std::function<void(Fixture&)> setup;
    int result;
    std::function<void(const tvltest::WrittenOrder&)> wire;  // checked when the order was sent
};

TEST(AutomationOrderSubmit, OrdersToResultCodesAndTheWire) {
    // Several rows come in pairs on both sides of a limit: a quantity of 10000 passes and 10001
    // gives -28. Others fix which check speaks first: with the line down and the interface
    // disabled as well, the answer is -16 and not -15.
    const SubmitCase cases[] = {
        {"limit order sent", [](Fixture&) {}, 0,
         [](const tvltest::WrittenOrder& w) {
             // The fixture's symbol has blanks around it, so this also shows the trimming.
             EXPECT_EQ(w.Sym, "IBM");
             EXPECT_EQ(w.OriginPid, "TRD1");
             // A new order leaves with a temporary id that the caller did not supply.
             EXPECT_FALSE(w.TempId.empty());
             EXPECT_TRUE(w.IsCreate);
         }},
        {"offline before disabled", [](Fixture& f) { f.host.gate.connected = false; f.host.api = false; }, -16, {}},
        {"disabled", [](Fixture& f) { f.host.api = false; }, -15, {}},
        {"unknown account", [](Fixture& f) { f.props.Order().Acct = "NOPE"; }, -1, {}},
        {"bad side", [](Fixture& f) { f.props.Order().Side = 'Q'; }, -2, {}},
        {"zero quantity", [](Fixture& f) { f.props.Order().Qty = 0; }, -3, {}},
        {"lower-case one-letter symbol", [](Fixture& f) { f.props.Order().Sym = "a"; }, -4, {}},
        {"price type 103", [](Fixture& f) { f.props.Order().PriceType = 103; }, -5, {}},
        {"no tif", [](Fixture& f) { f.props.Order().Tif = 0; }, -6, {}},
        {"no destination", [](Fixture& f) { f.props.Order().Dest.clear(); }, -7, {}},
        {"side B needs no side-C permission", [](Fixture& f) { f.host.gate.perm[1] &= ~(1u << 19); }, 0, {}},
        {"side C refused", [](Fixture& f) { f.props.Order().Side = 'C'; f.host.gate.perm[1] &= ~(1u << 19); }, -35, {}},
        {"side C as B with bit 16", [](Fixture& f) { f.props.Order().Side = 'C'; }, 0,
         [](const tvltest::WrittenOrder& w) {
             // Code C does not reach the wire: it goes as B, and bit 16 (0x10000) is what still
             // tells it from a plain buy.
             EXPECT_EQ(w.Side, 'B');
             EXPECT_TRUE(w.OrderFlags & 0x10000);
         }},
        {"price type 100 as 7 with bit 2",
         [](Fixture& f) { f.props.Order().PriceType = 100; f.props.Order().LmtPrice = 0; f.props.Order().StpPrice = 1; },
         0, [](const tvltest::WrittenOrder& w) { EXPECT_TRUE(w.OrderFlags & 0x4); }},
        {"price type 102 without permission",
         [](Fixture& f) { f.props.Order().PriceType = 102; f.props.Order().LmtPrice = 0; f.host.gate.perm[1] &= ~(1u << 16); },
         -47, {}},
        {"limit price on a market order", [](Fixture& f) { f.props.Order().PriceType = 1; }, -56, {}},
        {"tif C as D with bit 7", [](Fixture& f) { f.props.Order().Tif = 'C'; }, 0,
         [](const tvltest::WrittenOrder& w) {
             // Tif C travels as D, with bit 7 (0x80) carrying the difference.
             EXPECT_EQ(w.Tif, 'D');
             EXPECT_TRUE(w.OrderFlags & 0x80);
         }},
        {"tif N as I with bit 0 and 1", [](Fixture& f) { f.props.Order().Tif = 'N'; }, 0,
         [](const tvltest::WrittenOrder& w) {
             // Tif N is split in three: tif I, bit 0 of the flags and execution instruction 1.
             EXPECT_EQ(w.Tif, 'I');
             EXPECT_TRUE(w.OrderFlags & 0x1);
             EXPECT_EQ(w.ExecInst, "1");
         }},
        {"a destination of exchange type 2950 takes instruction 6",
         [](Fixture& f) { f.host.exchangeType = "res2950"; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.ExecInst, "6"); }},
        {"instruction 6 after 1 and once",
         [](Fixture& f) {
             // Two sources ask for instruction 6 here, the client and the destination. The
             // client's 6 stays in front, the 1 of tif N follows, and the destination adds no
             // second 6, which gives "6 1".
             f.host.exchangeType = "res2950";
             f.props.Order().Tif = 'N';
             f.props.Order().ExecInst = "6";
         },
         0, [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.ExecInst, "6 1"); }},
        {"another exchange type adds nothing", [](Fixture& f) { f.host.exchangeType = "res2951"; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.ExecInst, ""); }},
        {"tif G without permission", [](Fixture& f) { f.props.Order().Tif = 'G'; f.host.gate.perm[1] &= ~(1u << 5); }, -14, {}},
        {"six-character maturity", [](Fixture& f) { f.props.Order().Maturity = "202703"; }, 0, {}},
        {"seven-character maturity", [](Fixture& f) { f.props.Order().Maturity = "2027031"; }, -36, {}},
        {"board lot", [](Fixture& f) { f.props.Order().Sym = "5.HK"; f.host.gate.AddQuote("5.HK", 50.0); f.host.gate.boardLots["5.HK"] = 400; f.props.Order().LmtPrice = 50.0; }, -57, {}},
        {"Hong Kong without a quote",
         [](Fixture& f) { f.props.Order().Sym = "7.HK"; f.props.Order().PriceType = 1; f.props.Order().LmtPrice = 0; },
         -58, {}},
        {"price type 28 outside Japan", [](Fixture& f) { f.props.Order().PriceType = 28; }, -54, {}},
        {"futures not enabled", [](Fixture& f) { f.props.Order().Sym = "/FESZ7"; f.host.gate.futures = false; }, -23, {}},
        {"futures product without limits", [](Fixture& f) { f.props.Order().Sym = "/FESZ7"; }, -22, {}},
        {"locate broker without permission", [](Fixture& f) { f.props.Order().LocateBroker = "LOC"; f.host.gate.perm[2] &= ~(1u << 6); }, -33, {}},
        // The trader's own size limit, the one the order windows ask about, refuses here.
        {"above the trader's size limit", [](Fixture& f) { f.props.Order().Qty = 10001; }, -28, {}},
        {"at the trader's size limit", [](Fixture& f) { f.props.Order().Qty = 10000; }, 0, {}},
        {"the trader's size limit off",
         [](Fixture& f) { f.host.gate.settings["OES-General/SoftLmt"] = "0"; f.props.Order().Qty = 20000; }, 0, {}},
        {"a lower size limit of the trader",
         [](Fixture& f) { f.host.gate.settings["OES-General/SoftLmt"] = "500"; f.props.Order().Qty = 501; }, -28, {}},
        {"order size", [](Fixture& f) { f.host.gate.risk["*"].QtyLmt = 50; }, -18, {}},
        {"orders a day", [](Fixture& f) { f.host.gate.risk["*"].OpenOrderLmt = 2; f.host.gate.openOrders = 2; }, -48, {}},
        {"closing order skips the size limit",
         [](Fixture& f) { f.host.gate.risk["*"].QtyLmt = 50; f.props.Order().Side = 'S'; f.host.gate.positions["ACC1/IBM"] = 200; },
         0, {}},
        {"close-only account", [](Fixture& f) { f.host.gate.FindAccount("ACC1")->AcctStatus = 2; }, -32, {}},
        {"short sale without locate", [](Fixture& f) { f.props.Order().Side = 'T'; f.host.gate.FindAccount("ACC1")->Flags |= 0x1000; }, -17, {}},
        // Option orders refuse with the code of the option rule that stopped them.
        {"option sold to open without the right to write",
         [](Fixture& f) { f.props.Order().Instrument = 'O'; f.props.Order().Side = 'S'; }, -31, {}},
        {"option sold to open with the right to write",
         [](Fixture& f) {
             // The account holds no position, so this sale opens one. Bit 0x40 of Flags2 is the
             // right to write; the row above places the same order without it and gets -31.
             f.props.Order().Instrument = 'O';
             f.props.Order().Side = 'S';
             f.host.gate.FindAccount("ACC1")->Flags2 |= 0x40;
         },
         0, {}},
        {"option position limit",
         [](Fixture& f) { f.props.Order().Instrument = 'O'; f.host.gate.FindAccount("ACC1")->MaxOptionsPos = 50; }, -19, {}},
        {"option order size limit",
         [](Fixture& f) { f.props.Order().Instrument = 'O'; f.host.gate.FindAccount("ACC1")->MaxOptionsQty = 50; }, -18, {}},
        {"option beyond the buying power",
         [](Fixture& f) {
             // Both settings matter: the account's 0x4000 flag is set, and the fake gate is told
             // to fail the option's gross check.
             f.props.Order().Instrument = 'O';
             f.host.gate.FindAccount("ACC1")->Flags |= 0x4000;
             f.host.gate.optionGrossPasses = false;
         },
         -20, {}},
        {"day orders into the extended hours", [](Fixture& f) { f.host.gate.settings["OES-Misc/DayToExt"] = "1"; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_TRUE(w.OrderFlags & 0x400000); }},
        {"day orders kept to the day", [](Fixture&) {}, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_FALSE(w.OrderFlags & 0x400000); }},
        // The currency is the destination's unless the station lets the client's stand.
        {"currency from the destination", [](Fixture& f) { f.props.Order().Dest = "TSXD"; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.Currency, "CAD"); }},
        {"client's currency replaced without the permission",
         [](Fixture& f) { f.props.Order().Currency = "EUR"; f.host.gate.perm[2] &= ~(1u << 15); }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.Currency, "USD"); }},
        {"client's currency kept with the permission",
         [](Fixture& f) { f.props.Order().Currency = "EUR"; f.host.gate.perm[2] |= 1u << 15; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.Currency, "EUR"); }},
        {"display above quantity", [](Fixture& f) { f.props.Order().Display = 500; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.Display, 100); }},
        // Values no order can carry, and texts the order line refuses: nothing cached or sent.
        {"NaN limit", [](Fixture& f) { f.props.Order().LmtPrice = std::nan(""); }, -66, {}},
        {"infinite limit", [](Fixture& f) { f.props.Order().LmtPrice = HUGE_VAL; }, -66, {}},
        {"minus infinite stop", [](Fixture& f) { f.props.Order().StpPrice = -HUGE_VAL; }, -66, {}},
        {"limit 1e308", [](Fixture& f) { f.props.Order().LmtPrice = 1e308; }, -66, {}},
        {"NaN strike", [](Fixture& f) { f.props.Order().StrikePrice = std::nan(""); }, -66, {}},
        {"NaN peg offset", [](Fixture& f) { f.props.Order().PegDiff = std::nan(""); }, -66, {}},
        {"display below not set", [](Fixture& f) { f.props.Order().Display = -2; }, -66, {}},
        {"display not set", [](Fixture& f) { f.props.Order().Display = -1; }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_EQ(w.Display, 100); }},
        {"price type 99", [](Fixture& f) { f.props.Order().PriceType = 99; }, -5, {}},
        {"price type 29", [](Fixture& f) { f.props.Order().PriceType = 29; }, -5, {}},
        // A flag bit is taken modulo 32: -1 is the top bit, and the order goes.
        {"flag bit -1", [](Fixture& f) { f.props.PutOrderFlags(-1); }, 0,
         [](const tvltest::WrittenOrder& w) { EXPECT_NE(static_cast<unsigned>(w.OrderFlags) & 0x80000000u, 0u); }},
        {"tilde in the destination", [](Fixture& f) { f.props.Order().Dest = "NY~SE"; }, -7, {}},
        {"line break in the account", [](Fixture& f) { f.host.gate.AddAccount("AC\nC1"); f.props.Order().Acct = "AC\nC1"; }, -1, {}},
        {"tilde in the batch id", [](Fixture& f) { f.props.Order().BatchId = "B~1"; }, -65, {}},
        {"control character in the user", [](Fixture& f) { f.props.Order().User = std::string("U\x01"); }, -65, {}},
        {"UTF-8 in the user", [](Fixture& f) { f.props.Order().User = "J\xc3\xa9r\xc3\xb4me"; }, 0, {}},
    };
    // The fixture is built inside the loop, so permissions, quotes and orders changed by one row
    // cannot reach the next.
    for (const SubmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.setup(f);
        EXPECT_EQ(f.Submit(), c.result);
        // ASSERT and not EXPECT, because the wire check below reads written[0], which must exist.
        // A wrong count therefore ends the whole test, and the remaining rows do not run.
        ASSERT_EQ(f.host.gate.written.size(), c.result == 0 ? 1u : 0u);
        // A refused order must not be registered either, or the cache would show an order that
        // never left.
        EXPECT_EQ(f.host.gate.registered.size(), c.result == 0 ? 1u : 0u);
        // Refusal rows and some accepted ones have no wire check. Calling an empty std::function
        // throws, so it is tested first.
        if (c.result == 0 && c.wire)
            c.wire(f.host.gate.written[0]);
    }
}

// Two submissions of the same order object: the first fails on the quantity, the second goes. The
// checks in between show what a failed call has already changed in the caller's order.
TEST(AutomationOrderSubmit, ClearedFieldsSideChangeAndFlagsAcrossCalls) {
    Fixture f;
    COrderMsg& o = f.props.Order();
    // From here to the settlement currency, the fields are filled with values that the submission
    // is expected to wipe.
    o.AcctType = 'X';
    o.RefreshQty = 7;
    o.PossDupe = o.PriceCheck = o.PriceQtyOverride = true;
    o.SettCurrency = "EUR";
    o.Side = 'C';
    // A zero quantity stops the first call with -3, which comes after the side has been changed
    // and the fields cleared.
    o.Qty = 0;
    f.props.PutOrderFlags(24);
    EXPECT_EQ(f.Submit(), -3);
    // The wiping happens although the call was refused, so a caller cannot count on these fields
    // after a failure.
    EXPECT_EQ(o.AcctType, 0);
    EXPECT_EQ(o.RefreshQty, 0);
    EXPECT_FALSE(o.PossDupe || o.PriceCheck || o.PriceQtyOverride);
    EXPECT_TRUE(o.SettCurrency.empty());
    // The side stays changed and the flags survive the failed check.
    EXPECT_EQ(o.Side, 'B');
    EXPECT_TRUE(o.OrderFlags & (1 << 24));
    // Code C without this permission is refused with -35. The second call passes because the order
    // already holds B, so the permission is no longer asked for.
    f.host.gate.perm[1] &= ~(1u << 19);
    o.Qty = 100;
    EXPECT_EQ(f.Submit(), 0);
    // A sent order uses up its flags: bit 24 outlived the refusal but is gone after the success,
    // so the next order starts with none.
    EXPECT_EQ(o.OrderFlags, 0);
}

// A frame the connection does not take is a refusal: the order recorded as sent is taken back,
// and a replace that could not be written says so too.
TEST(AutomationOrderSubmit, AnOrderWhoseWriteFailsIsRefusedAndTakenOutOfTheCache) {
    Fixture f;
    // The connection still counts as up; just the write fails. That is why the order gets as far
    // as being registered before it is refused.
    f.host.gate.writeFails = true;
    EXPECT_EQ(f.Submit(), -16);
    ASSERT_EQ(f.host.gate.registered.size(), 1u);
    // The id taken back must be the very one registered, so the two lists are compared whole.
    EXPECT_EQ(f.host.gate.forgotten, f.host.gate.registered);
    EXPECT_TRUE(f.props.Order().TempId.empty()) << "no pending id is left with the caller";
    // The write goes again: sent and kept.
    f.host.gate.writeFails = false;
    EXPECT_EQ(f.Submit(), 0);
    // The list still holds the failed attempt, so two registrations and one forgotten leave one
    // live order.
    EXPECT_EQ(f.host.gate.registered.size(), 2u);
    EXPECT_EQ(f.host.gate.forgotten.size(), 1u);

    Fixture r;
    // Quantity and leaves are equal, so nothing is filled and the fixture's 100 is acceptable for
    // a replace.
    r.host.open.Qty = r.host.open.LvsQty = 100;
    r.host.open.Acct = "ACC1";
    // Bit 30 is the permission to replace. Without it the answer would be -63 and the failing
    // write would never be reached.
    r.host.gate.perm[4] |= 1u << 30;
    ASSERT_EQ(COrderSubmitter(r.host).PrepareReplace(r.props, 42, "OLD1"), 0);
    r.host.gate.writeFails = true;
    EXPECT_EQ(r.Submit(true), -16);
    EXPECT_TRUE(r.host.gate.forgotten.empty()) << "a replace records nothing to take back";
}

TEST(AutomationOrderSubmit, OfflineAtTheSendIsReportedAndNothingRecorded) {
    Fixture f;
    COrderSubmitter s(f.host);
    // Begin runs the checks, and a false result means it found nothing to refuse. Finish does the
    // sending, so the connection can be cut between the two.
    ASSERT_FALSE(s.Begin(f.props, false));
    f.host.gate.connected = false;  // gone between the first check and the send
    // Finish has to look at the connection again. If it relied on the check in Begin, the order
    // would be registered with nobody to receive it.
    EXPECT_EQ(s.Finish(f.props, false), -16);
    EXPECT_TRUE(f.host.gate.written.empty());
    EXPECT_TRUE(f.host.gate.registered.empty());
}

TEST(AutomationOrderSubmit, Replaces) {
    // Scripts the open order that the host will find, sets the new quantity and prepares the
    // replace. The id 42 and the text OLD1 are arbitrary, as the host ignores them.
    auto prepared = [](Fixture& f, int qty, int foundQty, int foundLeaves) {
        f.host.open.Qty = foundQty;
        f.host.open.LvsQty = foundLeaves;
        f.host.open.Acct = "ACC1";
        f.props.Order().Qty = qty;
        return COrderSubmitter(f.host).PrepareReplace(f.props, 42, "OLD1");
    };
    {
        Fixture f;
        EXPECT_EQ(prepared(f, 300, 200, 150), 0);
        // Of the 200 found, 150 are open, so 50 are filled. The new quantity of 300 less those 50
        // leaves 250.
        EXPECT_EQ(f.props.Order().LvsQty, 250);
        EXPECT_EQ(f.props.Order().OldQty, 200);
        // The same symbol on a new order gives -4.
        f.props.Order().Sym = "a";  // a one-letter symbol passes for a replace
        f.host.gate.perm[4] |= 1u << 30;
        f.props.Order().ClOrdId = "NEW1";
        EXPECT_EQ(f.Submit(true), 0);
        ASSERT_EQ(f.host.gate.written.size(), 1u);
        EXPECT_FALSE(f.host.gate.written[0].IsCreate);
        // The record is asked for under the new client order id, not under the OLD1 that is being
        // replaced.
        EXPECT_EQ(f.host.cancelRecords.front(), "NEW1");
        // The same record again within the second is refused.
        EXPECT_EQ(f.Submit(true), -37);
    }
    {
        Fixture f;
        // 200 less 150 open makes 50 filled, and an order cannot be cut to 40 when 50 are done.
        EXPECT_EQ(prepared(f, 40, 200, 150), -34) << "below the 50 filled";
        f.host.openFound = false;
        EXPECT_EQ(prepared(f, 300, 200, 150), -34);
        // Found again, so the refusal below comes from the status alone. Too small, not found and
        // wrong status share the code -34.
        f.host.openFound = true;
        f.host.open.Status = 2;
        EXPECT_EQ(prepared(f, 300, 200, 150), -34);
    }
    {
        Fixture f;
        ASSERT_EQ(prepared(f, 300, 200, 150), 0);
        f.host.gate.perm[4] &= ~(1u << 30);
        EXPECT_EQ(f.Submit(true), -63);
        f.host.gate.perm[4] |= 1u << 30;
        // The permission is back, so the call gets past -63 and the host's answer decides.
        f.host.replaceNow = false;
        f.props.PutOrderFlags(3);
        EXPECT_EQ(f.Submit(true), kReplaceHeld);
        EXPECT_TRUE(f.host.gate.written.empty());
        // A held replace clears the flags just as a sent order does, although nothing was written.
        EXPECT_EQ(f.props.Order().OrderFlags, 0);
    }
}

TEST(AutomationOrderMaint, GateOrderKeyAndCopiedProperties) {
    Fixture f;
    COrderSubmitter s(f.host);
    // The key differs in its last character here and is one character short in the next call; both
    // are refused with -1.
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B0", 5, ""), -1);
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B", 5, ""), -1);
    f.host.gate.perm[1] &= ~0x8u;
    // The key is right this time, so -98 is the missing permission's own code.
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B1", 5, ""), -98);
    f.host.api = false;
    // Key and permission are both wrong as well, yet the answer is -15: the disabled interface is
    // reported before either.
    EXPECT_EQ(s.SendOrderMaint(f.props, "bad", 5, ""), -15);
    f.host.api = true;
    f.host.gate.perm[1] |= 0x8u;
    EXPECT_TRUE(f.host.orderMaints.empty());

    f.host.cached = false;
    // A wrong key gives the same -1, so the code alone does not tell a caller which of the two it
    // was.
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B1", 5, ""), -1) << "an order the cache does not hold";
    f.host.cached = true;

    // A correction holding a text the line cannot carry is refused as such; nothing goes.
    ASSERT_TRUE(f.props.Put(OrderPropertyIndex("Dest"), std::string("NY~SE")));
    // A submission answers this destination with -7; a maintenance request gives the general text
    // code -65.
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B1", 5, ""), -65);
    EXPECT_EQ(s.SendTradeMaint(f.props, "7C4E29B1", 0, "", 77, "A"), -65);
    EXPECT_TRUE(f.host.orderMaints.empty() && f.host.tradeMaints.empty());
    // The property stays marked as set, so a good value has to replace the bad one or the requests
    // below would be refused too.
    ASSERT_TRUE(f.props.Put(OrderPropertyIndex("Dest"), std::string("NSDQ")));

    const int qty = OrderPropertyIndex("Qty"), tif = OrderPropertyIndex("Tif");
    // Put is used instead of writing into the order, because it marks the property, and only
    // marked ones are copied over the cached record.
    ASSERT_TRUE(f.props.Put(qty, std::int32_t{0}));
    ASSERT_TRUE(f.props.Put(tif, std::string("N")));
    EXPECT_EQ(s.SendOrderMaint(f.props, "7C4E29B1", 5, ""), 0);
    ASSERT_EQ(f.host.orderMaints.size(), 1u);
    // The reference stays valid because no further order request is added below; trade requests go
    // to a list of their own.
    const COrderMaintRqstMsg& r = f.host.orderMaints[0];
    EXPECT_EQ(r.Qty, 0) << "a property set to its default is still copied";
    // The fixture wrote its symbol straight into the order and not through Put, so it does not
    // count as set.
    EXPECT_EQ(r.Sym, "IBM") << "an unset property keeps the cached value";
    // Tif N is translated as in a submission: it becomes I, with bit 0 in the flags.
    EXPECT_EQ(r.Tif, 'I');
    EXPECT_TRUE(r.Flags & 0x1);
    EXPECT_EQ(r.Status, 16);
    EXPECT_EQ(r.Action, 'C');

    // The quantity of 0 and tif N put earlier are still marked, so they take part in the trade
    // request too.
    ASSERT_TRUE(f.props.Put(OrderPropertyIndex("Side"), std::string("C")));
    ASSERT_TRUE(f.props.Put(OrderPropertyIndex("LmtPrice"), 12.5));
    ASSERT_TRUE(f.props.Put(OrderPropertyIndex("Contra"), std::string("CPTY")));
    EXPECT_EQ(s.SendTradeMaint(f.props, "7C4E29B1", 0, "", 77, "A"), 0);
    ASSERT_EQ(f.host.tradeMaints.size(), 1u);
    const CTradeMaintRqstMsg& t = f.host.tradeMaints[0];
    EXPECT_EQ(t.RecordId, 77);
    EXPECT_EQ(t.PriceType, 5);
    // Tif is still N in the properties, yet a trade carries D where the order request above
    // carried I.
    EXPECT_EQ(t.Tif, 'D');
    // A trade has no limit: the LmtPrice property supplies its execution price.
    EXPECT_DOUBLE_EQ(t.ExecPrice, 12.5);
    EXPECT_EQ(t.Side, 'B');
    EXPECT_EQ(t.CoverQty, 0);
    EXPECT_EQ(t.Contra, "CPTY");
    EXPECT_EQ(t.Source, 'X');
    EXPECT_TRUE((t.Flags & 0x1000) && (t.Flags & 0x400));
}

} // namespace

namespace {

TEST(AutomationOrderStruct, LoadsEveryFieldWithoutSetFlagsAndClears) {
    // Struct fields and properties are matched by name, so a field added to the struct without a
    // property of the same name fails here.
    for (const auto& f : structTVLOrder::Fields())
        EXPECT_GE(OrderPropertyIndex(f.Name), 0) << f.Name << " has no property";
    structTVLOrder rec;
    // Side and tif are whole words in the struct; the order keeps their first character, B and D.
    rec.Side = "Buy";
    rec.Qty = 100;
    rec.Sym = "IBM";
    rec.Acct = "ACC1";
    rec.Dest = "NSDQ";
    rec.Tif = "DAY";
    rec.PriceType = 5;
    rec.LmtPrice = 99.5;
    rec.PriceCheck = 1;  // only -1 is true
    rec.Moo = -1;
    Fixture f;
    // Set before the load, so the check below shows that loading leaves earlier flags in place.
    f.props.PutOrderFlags(5);
    LoadOrderStruct(f.props, rec);
    const COrderMsg& o = f.props.Order();
    EXPECT_EQ(o.Side, 'B');
    EXPECT_EQ(o.Tif, 'D');
    EXPECT_EQ(o.Instrument, 'E') << "an empty instrument";
    EXPECT_FALSE(o.PriceCheck);
    EXPECT_TRUE(o.Moo);
    EXPECT_TRUE(o.OrderFlags & (1 << 5)) << "the flags stay";
    // Since maintenance requests copy marked properties only, loading a struct does not by itself
    // make its fields part of a correction.
    for (int i = 0; i < static_cast<int>(OrderProperties().size()); ++i)
        EXPECT_FALSE(f.props.IsSet(i)) << OrderProperties()[static_cast<std::size_t>(i)].Name;
    // The loaded order must also be one that the submission accepts, not merely one with the right
    // fields.
    EXPECT_EQ(f.Submit(), 0);
    ClearOrderStruct(rec);
    EXPECT_EQ(rec, structTVLOrder{});
}

} // namespace
