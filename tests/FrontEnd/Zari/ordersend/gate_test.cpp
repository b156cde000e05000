// The order gate against a scripted host: which orders are refused with which text, and what the
// surviving ones look like on the wire.
#include <gtest/gtest.h>

#include <functional>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

using tvltest::FakeGateHost;

// SubmitOrder takes these by address: kWindow as the third argument for an order entered here,
// kSatellite as the second, with a null window, for an order that came from a satellite.
const int kWindow = 1;
const int kSatellite = 2;

// The blanks around account and symbol are deliberate: the account is registered as "ACC1" and the
// plain case expects "IBM" on the wire, so the gate has to trim both. AddReason adds to what is
// there, so a test that wants another reason calls ClearReason first.
void MakeOrder(COrderMsg& o) {
    o.AddReason(MsgReasons::Create);
    o.Acct = " ACC1 ";
    o.Sym = " IBM ";
    o.Side = 'B';
    o.Qty = 100;
    o.LmtPrice = 10.0;
    o.PriceType = 5;
    o.Tif = 'D';
    o.Dest = "NSDQ";
}

// One row of the table. The setup changes a host and an order that would otherwise pass, so a row
// states only what differs from the plain order.
struct GateCase {
    const char* name;
    std::function<void(FakeGateHost&, COrderMsg&)> setup;
    const char* refusal;  // popup text; null when the order goes out
    // Looks at the written order; may be null when it is enough that the order went out.
    std::function<void(const tvltest::WrittenOrder&)> check;
};

class Gate : public ::testing::TestWithParam<GateCase> {};

// A refusal has to be complete: empty result, nothing written, nothing registered and exactly one
// popup. An accepted order shows no popup and is written exactly once.
TEST_P(Gate, RefusesOrWrites) {
    const GateCase& c = GetParam();
    FakeGateHost host;
    host.AddAccount("ACC1");
    host.AddQuote("IBM", 10.0);
    COrderSender sender(host);
    COrderMsg order;
    MakeOrder(order);
    // Runs after the sender is built, so the cases work only if the gate reads permissions, quotes
    // and connection state from the host at submission, not at construction.
    c.setup(host, order);
    const std::string result = sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr);
    if (c.refusal) {
        EXPECT_TRUE(result.empty());
        EXPECT_TRUE(host.written.empty());
        EXPECT_TRUE(host.registered.empty());
        // ASSERT rather than EXPECT, because the next line indexes the first popup.
        ASSERT_EQ(host.popups.size(), 1u);
        EXPECT_EQ(host.popups[0].Text, c.refusal);
        return;
    }
    // The streamed text is evaluated only when the expectation fails, that is when a popup exists,
    // so indexing an empty list cannot happen here.
    EXPECT_TRUE(host.popups.empty()) << host.popups[0].Text;
    ASSERT_EQ(host.written.size(), 1u);
    if (c.check)
        c.check(host.written[0]);
}

const GateCase kCases[] = {
    {"plain", [](FakeGateHost&, COrderMsg&) {}, nullptr,
     [](const tvltest::WrittenOrder& w) {
         EXPECT_EQ(w.Sym, "IBM");
         EXPECT_EQ(w.OriginPid, "TRD1");
         // Comparing the whole id as a literal needs a host that yields the same id on each run; a
         // fresh one starts its counter at 0, the last part.
         EXPECT_EQ(w.TempId, "TRD1-61227045501-0");
         EXPECT_EQ(w.Display, 100);
     }},
    {"replace_without_change_perm",
     [](FakeGateHost& h, COrderMsg& o) {
         // Only this bit is cleared, so the refusal can be put down to it and not to another
         // permission in the same word.
         h.perm[4] &= ~0x40000000u;
         o.ClearReason();
         o.AddReason(MsgReasons::Replace);
     },
     "Trader not enabled for Order Change", nullptr},
    {"market_no_quote_price_ref",
     [](FakeGateHost& h, COrderMsg& o) {
         h.quotes.clear();
         // This case and the next two separate two bits of one word. With both set the missing
         // quote gives res7395, with 0x200000 alone it gives the plain text, and with the host's
         // default word the unpriced order goes out.
         h.perm[2] = 0x2000 | 0x200000;
         o.LmtPrice = 0;
     },
     "res7395", nullptr},
    {"market_no_quote_required",
     [](FakeGateHost& h, COrderMsg& o) {
         h.quotes.clear();
         h.perm[2] = 0x200000;
         o.LmtPrice = 0;
     },
     "Quote for this symbol is unavailable.", nullptr},
    {"market_no_quote_no_bits",
     [](FakeGateHost& h, COrderMsg& o) {
         h.quotes.clear();
         o.LmtPrice = 0;
     },
     nullptr, nullptr},
    {"hong_kong_tick", [](FakeGateHost& h, COrderMsg& o) { o.Sym = "5.HK"; o.LmtPrice = 10.17; h.AddQuote("5.HK", 10); },
     "Order price is not a multiple of the symbol's price tick (0.05).", nullptr},
    {"hong_kong_board_lot",
     [](FakeGateHost& h, COrderMsg& o) {
         o.Sym = "5.HK";
         // 10.15 is 203 ticks of 0.05, so the tick check passes and the lot check is reached,
         // where 100 is no multiple of 400. The 10.17 of the case above is 203.4 ticks.
         o.LmtPrice = 10.15;
         h.AddQuote("5.HK", 10);
         h.boardLots["5.HK"] = 400;
     },
     "Order quantity is not a multiple of the symbol's board lot (400).", nullptr},
    {"tokyo_skips_board_lot",
     [](FakeGateHost& h, COrderMsg& o) {
         // Same price, quantity and lot as the Hong Kong case; only the suffix differs, and the
         // order goes out.
         o.Sym = "7203.T";
         o.LmtPrice = 10.15;
         h.AddQuote("7203.T", 10);
         h.boardLots["7203.T"] = 400;
     },
     nullptr, nullptr},
    {"shanghai_skips_tick",
     [](FakeGateHost& h, COrderMsg& o) {
         o.Sym = "600000.SS";
         // The price that Hong Kong refuses passes here. The quote is still needed: the next case
         // drops it and is refused.
         o.LmtPrice = 10.17;
         h.AddQuote("600000.SS", 10);
     },
     nullptr, nullptr},
    {"shanghai_without_quote", [](FakeGateHost&, COrderMsg& o) { o.Sym = "600000.SS"; },
     "Unable to enforce board lot.", nullptr},
    {"futures_disabled", [](FakeGateHost& h, COrderMsg&) { h.futures = false; }, nullptr, nullptr},
    {"futures_order_disabled",
     [](FakeGateHost& h, COrderMsg& o) {
         h.futures = false;
         // The switch matters only together with the instrument: the case above turns futures off
         // too, but leaves the instrument alone and is sent.
         o.Instrument = 'F';
     },
     "res3260", nullptr},
    {"options_disabled",
     [](FakeGateHost& h, COrderMsg& o) {
         h.options = false;
         o.Instrument = 'O';
     },
     "res3261", nullptr},
    {"no_account", [](FakeGateHost& h, COrderMsg&) { h.accounts.clear(); }, "res3154", nullptr},
    {"symbol_A", [](FakeGateHost& h, COrderMsg& o) { o.Sym = "A"; h.AddQuote("A", 10); }, nullptr, nullptr},
    {"symbol_lower_a", [](FakeGateHost&, COrderMsg& o) { o.Sym = "a"; }, "res5741", nullptr},
    {"symbol_digit", [](FakeGateHost&, COrderMsg& o) { o.Sym = "1"; }, "res5741", nullptr},
    {"no_side", [](FakeGateHost&, COrderMsg& o) { o.Side = 0; }, "res2888", nullptr},
    {"side_not_a_side", [](FakeGateHost&, COrderMsg& o) { o.Side = '?'; }, "res2888", nullptr},
    {"cover_becomes_buy", [](FakeGateHost&, COrderMsg& o) { o.Side = 'C'; }, nullptr,
     [](const tvltest::WrittenOrder& w) {
         // The wire knows the cover as a buy, and the flag keeps the difference that the side has
         // lost.
         EXPECT_EQ(w.Side, 'B');
         EXPECT_TRUE(w.OrderFlags & 0x10000);
     }},
    {"cover_without_perm",
     [](FakeGateHost& h, COrderMsg& o) {
         o.Side = 'C';
         // The counterpart of the case above: the same cover, with one permission bit taken away.
         h.perm[1] &= ~0x80000u;
     },
     "res3262", nullptr},
    {"closing_price_type_without_perm",
     [](FakeGateHost& h, COrderMsg& o) {
         o.PriceType = 13;
         // Clears the whole word, so the case shows that the price type depends on it without
         // pinning down which bit.
         h.perm[3] = 0;
     },
     "res7441", nullptr},
    {"type_28_outside_japan", [](FakeGateHost&, COrderMsg& o) { o.PriceType = 28; }, "res7465", nullptr},
    {"tif_none", [](FakeGateHost&, COrderMsg& o) { o.Tif = 0; }, "res7418", nullptr},
    {"tif_C", [](FakeGateHost&, COrderMsg& o) { o.Tif = 'C'; }, nullptr,
     [](const tvltest::WrittenOrder& w) {
         // The typed value does not reach the wire: it becomes a day order plus a flag. The next
         // case does the same for 'N', with another flag and an execution instruction.
         EXPECT_EQ(w.Tif, 'D');
         EXPECT_TRUE(w.OrderFlags & 0x80);
     }},
    {"tif_N", [](FakeGateHost&, COrderMsg& o) { o.Tif = 'N'; o.ExecInst = "G"; }, nullptr,
     [](const tvltest::WrittenOrder& w) {
         EXPECT_EQ(w.Tif, 'I');
         EXPECT_TRUE(w.OrderFlags & 0x1);
         // The added "1" goes behind the trader's own "G" with a blank between them; it must not
         // replace it.
         EXPECT_EQ(w.ExecInst, "G 1");
     }},
    {"replace_drops_N",
     [](FakeGateHost&, COrderMsg& o) {
         // The reverse of tif_N. The order starts with the instruction and flag that case leaves
         // on the wire, but its time in force is now 'D', so a replace has to take both off again
         // and keep the "G".
         o.ClearReason();
         o.AddReason(MsgReasons::Cancel);
         o.AddReason(MsgReasons::Replace);
         o.ExecInst = "G 1";
         o.OrderFlags = 0x1;
         o.RecordId = 7;
     },
     nullptr,
     [](const tvltest::WrittenOrder& w) {
         EXPECT_EQ(w.ExecInst, "G");
         EXPECT_FALSE(w.OrderFlags & 0x1);
     }},
    {"tif_O_without_perm",
     [](FakeGateHost& h, COrderMsg& o) {
         o.Tif = 'O';
         // A different bit of the word that replace_without_change_perm uses, so each of the two
         // cases leaves the other's permission in place.
         h.perm[4] &= ~0x20000000u;
     },
     "Trader Not Enabled For OPG Orders", nullptr},
    {"closing_only_account_opening",
     [](FakeGateHost& h, COrderMsg&) { h.accounts["ACC1"]->AcctStatus = 2; }, "res3264", nullptr},
    {"closing_only_account_closing",
     [](FakeGateHost& h, COrderMsg& o) {
         h.accounts["ACC1"]->AcctStatus = 2;
         // Positions are keyed by account and symbol. Selling 100 out of 200 held only reduces the
         // position, which status 2 still allows; the opening buy above is refused with res3264.
         h.positions["ACC1/IBM"] = 200;
         o.Side = 'S';
     },
     nullptr, nullptr},
    {"before_login", [](FakeGateHost& h, COrderMsg&) { h.loggedIn = false; }, "Not logged in.", nullptr},
    {"no_connection", [](FakeGateHost& h, COrderMsg&) { h.connected = false; }, "Not connected to the order server.",
     nullptr},
    {"swipe_market", [](FakeGateHost&, COrderMsg& o) { o.Dest = "SWIPE"; o.LmtPrice = 0; o.PriceType = 1; }, "res3296",
     nullptr},
    {"swipe_unknown_list", [](FakeGateHost&, COrderMsg& o) { o.Dest = "SWIPE"; o.ExecBroker = "XB"; }, "No swipe list XB",
     nullptr},
    {"swipe_brazil_goes_plain",
     [](FakeGateHost& h, COrderMsg& o) {
         o.Dest = "SWIPE";
         o.LmtPrice = 0;
         o.PriceType = 1;
         // The unpriced order to SWIPE that swipe_market sees refused with res3296 goes out for
         // this symbol.
         o.Sym = "PETR4.SA";
         h.AddQuote("PETR4.SA", 10);
     },
     nullptr, nullptr},
};

// The case name becomes part of the test name, so gtest needs it unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, Gate, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GateFixture : ::testing::Test {
    FakeGateHost host;
    // Must stay below host: members are built in the order they are declared, and the sender is
    // given a reference to the host.
    COrderSender sender{host};
    COrderMsg order;
    GateFixture() {
        host.AddAccount("ACC1");
        host.AddQuote("IBM", 10.0);
        MakeOrder(order);
    }
};

// Each thing spoiled here, such as the missing account, the symbol "a" or the empty time in force,
// refuses a new order in the table above. A cancel must get out regardless.
TEST_F(GateFixture, CancelSkipsEveryCheck) {
    host.accounts.clear();
    host.perm[1] = host.perm[2] = host.perm[3] = 0;
    order.ClearReason();
    order.AddReason(MsgReasons::Cancel);
    order.Sym = "a";
    order.Tif = 0;
    order.RecordId = 3;
    sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr);
    EXPECT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.savedCancels, 1);
}

// The limit itself is still fine: 10000 goes out unasked, 10001 asks first.
TEST_F(GateFixture, SizeWarningAtSoftLimitAndOneMore) {
    order.Qty = 10000;
    EXPECT_FALSE(sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr).empty());
    EXPECT_EQ(host.questions, 0);

    COrderMsg more;
    MakeOrder(more);
    more.Qty = 10001;
    host.answerYes = false;
    EXPECT_TRUE(sender.SubmitOrder(more, nullptr, &kWindow, true, nullptr).empty());
    EXPECT_EQ(host.questions, 1);
    // Still the one from the first order: answering no keeps the second off the wire.
    EXPECT_EQ(host.written.size(), 1u);

    COrderMsg replace;
    MakeOrder(replace);
    replace.ClearReason();
    replace.AddReason(MsgReasons::Replace);
    replace.Qty = 20000;
    // The old quantity equals the new one, so the replace adds no size and raises no question,
    // although 20000 is twice the limit.
    replace.OldQty = 20000;
    replace.RecordId = 9;
    sender.SubmitOrder(replace, nullptr, &kWindow, true, nullptr);
    EXPECT_EQ(host.questions, 1);
}

// With no window of its own to ask in, the order is refused and the question's text is shown as
// the refusal.
TEST_F(GateFixture, SatelliteOrderAboveSoftLimitIsRefusedWithoutAQuestion) {
    order.Qty = 10001;
    EXPECT_TRUE(sender.SubmitOrder(order, &kSatellite, nullptr, true, nullptr).empty());
    EXPECT_EQ(host.questions, 0);
    EXPECT_TRUE(host.written.empty());
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0].Text, "Quantity above 10000. Send?");
}

TEST_F(GateFixture, PassThroughOnlyForOrdersBuiltHere) {
    host.accounts.clear();
    order.OrderFlags2 = 0x8;
    // An empty result does not mean a refusal here: the order is written, but gets no temporary id
    // and is not registered. Only the origin is still filled in.
    EXPECT_TRUE(sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr).empty());
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_TRUE(host.registered.empty());
    EXPECT_TRUE(host.written[0].TempId.empty());
    EXPECT_EQ(host.written[0].OriginPid, "TRD1");

    // A satellite's order with the same bit runs through every check: here the missing account.
    COrderMsg fromSatellite;
    MakeOrder(fromSatellite);
    fromSatellite.OrderFlags2 = 0x8;
    fromSatellite.LmtPrice = 0;
    fromSatellite.PriceType = 1;
    EXPECT_TRUE(sender.SubmitOrder(fromSatellite, &kSatellite, nullptr, true, nullptr).empty());
    EXPECT_EQ(host.written.size(), 1u);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0].Text, "res3154");
}

// With the fourth argument false the order is given an id and registered but not written, so the
// missing connection does not matter. The caller's own order keeps an empty TempId, so the id is
// known from the result alone.
TEST_F(GateFixture, NoTransmitRegistersWithoutConnection) {
    host.connected = false;
    const std::string id = sender.SubmitOrder(order, nullptr, &kWindow, false, nullptr);
    EXPECT_EQ(id, "TRD1-61227045501-0");
    EXPECT_EQ(host.registered.size(), 1u);
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(order.TempId.empty());
}

} // namespace

namespace {

// The login check has to come before any step with a side effect: no symbol update, no
// registration and no number drawn from the id counter.
TEST(GateConnection, OrderBeforeLoginLeavesNoTrace) {
    tvltest::FakeGateHost host;
    host.AddAccount("ACC1");
    host.loggedIn = false;
    COrderSender sender(host);
    COrderMsg order;
    MakeOrder(order);
    EXPECT_TRUE(sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr).empty());
    EXPECT_EQ(host.symInfoUpdates, 0);
    EXPECT_TRUE(host.registered.empty());
    EXPECT_EQ(host.tempCounter, 0);
    EXPECT_EQ(host.popups.size(), 1u);
}

} // namespace

namespace {

TEST(GateTif, GoodTillCancelNeedsItsPermission) {
    for (bool allowed : {true, false}) {
        // A new host for each round, so the counts below start from zero.
        tvltest::FakeGateHost host;
        host.AddAccount("ACC1");
        host.AddQuote("IBM", 10);
        if (!allowed)
            host.perm[1] &= ~0x20u;
        COrderSender sender(host);
        COrderMsg order;
        MakeOrder(order);
        order.Tif = 'G';
        sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr);
        EXPECT_EQ(host.written.size(), allowed ? 1u : 0u);
        EXPECT_EQ(host.popups.size(), allowed ? 0u : 1u);
    }
}

} // namespace
