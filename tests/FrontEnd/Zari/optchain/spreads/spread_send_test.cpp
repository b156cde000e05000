// Sending a spread at a recording gate: legs checked with sending off, the locked stock leg left
// out, the limit from the spread's prices, the CUSTOM offer, entitlements, price warnings and the
// check orders taken back when a send is abandoned.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadSend.h"
#include "msg/orders/OrderMsg.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;
using octest::LegSpec;

// The position is 0 unless a test sets qty, and it is the same for each account and symbol asked
// about.
struct SendNoPositions : IOcSpreadHost {
    long long qty = 0;
    long long PositionQty(const std::string&, const std::string&, char) override { return qty; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

// The gate answers from the fields a test sets beforehand and keeps what the send did, so a test
// can check both the outcome and the steps that led to it.
struct RecordingGate : spreads::ISpreadSendHost {
    std::vector<std::string> warnings, questions, dropped;
    std::vector<std::string> checkedSyms;
    std::vector<int> checkedQty;
    bool answer = true;
    // This is the number of checks to accept before refusing one. At -1 it never equals the count,
    // so no check is refused.
    int refuseAt = -1;
    // The default lets complex options through. The refusal table below uses 0x10000 for covered
    // calls only and 0 for no entitlement.
    std::uint32_t ent = 0x8000;
    int flags2 = 0;
    spreads::PriceWarning warn;
    // It stays null until an order reaches SendToServer, which is how the tests tell that nothing
    // was sent.
    std::unique_ptr<COrderMsg> sent;
    int nextId = 1;

    // The text number is ignored and the English returned, so the tests can compare whole
    // messages.
    std::string Text(int, const char* english) const override { return english; }
    void Warn(const std::string& t) override { warnings.push_back(t); }
    bool Ask(const std::string& t, bool) override
    {
        questions.push_back(t);
        return answer;
    }
    bool AccountKnown(const std::string& a) const override { return a == "A1"; }
    int AccountFlags2(const std::string&) const override { return flags2; }
    std::uint32_t Entitlement1() const override { return ent; }
    std::string CheckOrder(COrderMsg& o) override
    {
        // An empty id means refusal. A refused leg is not recorded, so the count stays the same
        // and a further check would be refused too.
        if (static_cast<int>(checkedSyms.size()) == refuseAt)
            return {};
        checkedSyms.push_back(o.Sym);
        checkedQty.push_back(o.Qty);
        o.ApproxPrice = 1.0;
        // The ids run T1, T2 and so on over the gate's whole life. A second send through the same
        // gate does not start at T1 again.
        return "T" + std::to_string(nextId++);
    }
    void DropCheckOrder(const std::string& id) override { dropped.push_back(id); }
    spreads::PriceWarning PriceWarnings() const override { return warn; }
    bool SendToServer(COrderMsg& o) override
    {
        // What reaches the wire, read back as the server reads it.
        sent = tvltest::DecodeFrame<COrderMsg>(tvltest::Encode(o));
        return true;
    }
};

struct SpreadSend : ::testing::Test {
    SendNoPositions positions;
    COcSpreadModel model{positions};
    octest::SpreadMaker maker;
    RecordingGate gate;

    LegSpec Leg(int side, double k, double bid, double ask)
    {
        LegSpec l;
        l.side = side;
        l.strike = k;
        l.bid = bid;
        l.ask = ask;
        return l;
    }
    // The spread is taken by value, given the fields a send requires and moved over the new row. A
    // test that wants one of them missing has to change the row afterwards.
    int Add(COcSpread s, const std::string& price = "Ask-0.05")
    {
        const int i = model.AddSpreadRow(s.Type);
        s.Name = "VERTICAL";
        s.Account = "A1";
        s.Dest = "OPTX";
        s.Tif = "0";
        s.Qty = 3;
        s.Price = price;
        model.Spread(i) = std::move(s);
        return i;
    }
    // A buy vertical quoted 1.20/1.35: buy 50 at 2.00/2.10, sell 55 at 0.75/0.80.
    int Vertical(const std::string& price = "Ask-0.05")
    {
        // The net bid is 2.00 - 0.80 = 1.20 and the net ask 2.10 - 0.75 = 1.35, so the default
        // price Ask-0.05 comes to 1.30.
        return Add(maker.Make(40913, {Leg(kBuyText, 50, 2.00, 2.10), Leg(kSellText, 55, 0.75, 0.80)}), price);
    }
};

TEST_F(SpreadSend, LegsAreCheckedThenOneOrderCarriesThem)
{
    ASSERT_EQ(spreads::SendSpread(model, Vertical(), gate), spreads::SendResult::Sent);
    EXPECT_EQ(gate.checkedSyms, (std::vector<std::string>{"XYZ 260220C00050000", "XYZ 260220C00055000"}));
    // Each leg is checked for the spread's quantity times its ratio, here 3 times 1.
    EXPECT_EQ(gate.checkedQty, (std::vector<int>{3, 3}));
    ASSERT_TRUE(gate.sent);
    const COrderMsg& o = *gate.sent;
    EXPECT_EQ(o.Instrument, 'O');
    EXPECT_TRUE(o.OrderFlags2 & 0x8);
    // The order's symbol is the name of the spread; the option series are not in it.
    EXPECT_EQ(o.Sym, "VERTICAL");
    EXPECT_EQ(o.Side, 'B');
    EXPECT_EQ(o.Qty, 3);
    EXPECT_NEAR(o.BidPrice, 1.20, 1e-9);
    EXPECT_NEAR(o.AskPrice, 1.35, 1e-9);
    EXPECT_NEAR(o.LmtPrice, 1.30, 1e-9);
    EXPECT_EQ(o.SpreadId, "XYZ_K_A1_1-1_22026C50-55_BS_SB");
    ASSERT_EQ(o.LegList.GetCount(), 2);
    // Each leg carries the id its own check returned, which ties the one order to the checks made
    // before it.
    EXPECT_EQ(o.LegList.At(0)->LegTempId, "T1");
    EXPECT_EQ(o.LegList.At(1)->LegTempId, "T2");
    EXPECT_EQ(o.LegList.At(1)->LegSide, 'S');
    EXPECT_EQ(o.LegList.At(0)->LegOpenClose, 'O');
    // A send that goes through keeps its check orders; they are dropped only when it is abandoned.
    EXPECT_TRUE(gate.dropped.empty());
}

TEST_F(SpreadSend, LockedStockLegIsNotSent)
{
    LegSpec stock;
    stock.stock = true;
    stock.locked = true;
    stock.ratio = 100;
    const int s = Add(maker.Make(40913, {Leg(kBuyText, 50, 2.00, 2.10), Leg(kSellText, 55, 0.75, 0.80), stock}));
    ASSERT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::Sent);
    // The locked leg is neither checked nor carried, so both counts are 2 although the spread has
    // three legs.
    EXPECT_EQ(gate.checkedSyms.size(), 2u);
    EXPECT_EQ(gate.sent->LegList.GetCount(), 2);
}

TEST_F(SpreadSend, MismatchOffersCustom)
{
    // A buy vertical in calls needs the bought strike below the sold one. Here 55 is bought and 50
    // sold, so the legs do not fit type 40913.
    const int s = Add(maker.Make(40913, {Leg(kBuyText, 55, 2.00, 2.10), Leg(kSellText, 50, 0.75, 0.80)}));
    gate.answer = false;
    EXPECT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::NotSent);
    EXPECT_EQ(gate.questions.size(), 1u);
    EXPECT_FALSE(gate.sent);
    gate.answer = true;
    EXPECT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::Sent);
    // Accepting the offer changes the row itself and not just the order, so the spread stays
    // CUSTOM after the send.
    EXPECT_EQ(model.Spread(s).Name, "CUSTOM");
    EXPECT_EQ(model.Spread(s).Type, 40936);
    EXPECT_EQ(gate.sent->Sym, "CUSTOM");
}

TEST_F(SpreadSend, RefusalsStopTheSend)
{
    // Each row spoils one thing in a vertical that could otherwise be sent. The unquoted leg also
    // makes the type CUSTOM, since a vertical with such a leg would no longer fit its type.
    struct Case {
        const char* what;
        std::function<void(COcSpread&, RecordingGate&)> change;
        const char* message;
    } cases[] = {
        {"no account", [](COcSpread& s, RecordingGate&) { s.Account.clear(); }, "Please enter an account."},
        {"unknown account", [](COcSpread& s, RecordingGate&) { s.Account = "ZZ"; }, "Invalid account."},
        {"no name", [](COcSpread& s, RecordingGate&) { s.Name.clear(); }, "Spread order is missing name."},
        {"covered calls only", [](COcSpread&, RecordingGate& g) { g.ent = 0x10000; }, "Trader entitled for Covered Calls only."},
        {"no options", [](COcSpread&, RecordingGate& g) { g.ent = 0; }, "Trader not entitled for complex options."},
        {"ratio 0", [](COcSpread& s, RecordingGate&) { s.Legs[1].Ratio = 0; s.Legs[0].Ratio = 0; }, "Invalid ratio."},
        {"unquoted leg", [](COcSpread& s, RecordingGate&) { s.Type = 40936; s.Legs[1].Record->Quote = nullptr; },
         "No quote associated with leg."},
        {"text price", [](COcSpread& s, RecordingGate&) { s.Price = "soon"; }, "The spread has no valid price."},
    };
    for (const Case& c : cases) {
        // A new gate and a new row for each case keep one change or message from reaching the
        // next.
        RecordingGate g;
        const int s = Vertical();
        c.change(model.Spread(s), g);
        EXPECT_EQ(spreads::SendSpread(model, s, g), spreads::SendResult::NotSent) << c.what;
        // The whole list is compared, so a second warning after the first would fail the case as
        // well.
        EXPECT_EQ(g.warnings, std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(g.sent) << c.what;
    }
}

TEST_F(SpreadSend, AbandonedSendTakesItsCheckOrdersBack)
{
    // The first leg is accepted as T1 and the second refused, so T1 is the only check order to
    // take back.
    gate.refuseAt = 1;
    EXPECT_EQ(spreads::SendSpread(model, Vertical(), gate), spreads::SendResult::NotSent);
    EXPECT_EQ(gate.dropped, std::vector<std::string>{"T1"});

    RecordingGate warned;
    // The third value makes the 10 a percentage: 1.35 plus 10% is 1.485, and 1.50 lies above it.
    warned.warn = {true, 10, true, 0, false};
    warned.answer = false;
    EXPECT_EQ(spreads::SendSpread(model, Vertical("1.50"), warned), spreads::SendResult::NotSent);
    EXPECT_EQ(warned.questions.size(), 1u) << "1.50 is above 1.35 + 10%";
    // The question comes after both legs were checked, so answering no takes both orders back.
    EXPECT_EQ(warned.dropped, (std::vector<std::string>{"T1", "T2"}));

    RecordingGate absolute;
    // Here the 10 is an amount, so the bound is 11.35 and 1.50 raises no question.
    absolute.warn = {true, 10, false, 0, false};
    EXPECT_EQ(spreads::SendSpread(model, Vertical("1.50"), absolute), spreads::SendResult::Sent);
    EXPECT_TRUE(absolute.questions.empty());
}

TEST_F(SpreadSend, OpenCloseComesFromTheCloseCode)
{
    gate.flags2 = 0x200;
    const int s = Vertical();
    // Only the first leg asks to close; the second must still go out as an opening leg.
    model.Spread(s).Legs[0].OpenClose = kCloseText;
    ASSERT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::Sent);
    EXPECT_EQ(gate.sent->LegList.At(0)->LegOpenClose, 'C');
    EXPECT_EQ(gate.sent->LegList.At(1)->LegOpenClose, 'O');
}

TEST(SpreadPriceText, RelativeAndPlainPrices)
{
    struct Case {
        const char* text;
        bool relative, numeric;
        double price;
    } cases[] = {
        {"Ask-0.05", true, false, 1.30}, {"(Ask) -0.05", true, false, 1.30}, {"Bid +0.10", true, false, 1.30},
        {"Bid", true, false, 1.20}, {"1.25", false, true, 1.25}, {"-0.40", false, true, -0.40},
        {"Ask 1x", false, false, 0}, {"Offer", false, false, 0},
    };
    for (const Case& c : cases) {
        double p = 0;
        bool numeric = false;
        // The result says whether the text is relative to bid or ask, and numeric whether it is a
        // plain number. Bid +0.10 is 1.20 + 0.10 = 1.30, while a trailing letter as in Ask 1x
        // makes it neither.
        EXPECT_EQ(spreads::ResolvePrice(c.text, 1.20, 1.35, "Bid", "Ask", p, numeric), c.relative) << c.text;
        EXPECT_EQ(numeric, c.numeric) << c.text;
        // For text that is neither there is no price to compare.
        if (c.relative || c.numeric)
            EXPECT_NEAR(p, c.price, 1e-9) << c.text;
    }
}

} // namespace

namespace {

// The price, qualifier and stop columns make the order's price type and prices on the wire.
TEST_F(SpreadSend, QualifiersAndMarketKeywordsMakeThePriceType)
{
    // With a stop limit the columns cross over: the price column becomes the order's stop price
    // and the stop column its limit, so 1.40 with 1.45 gives StpPrice 1.40 and LmtPrice 1.45. With
    // 2823 the price is a stop alone, and the market keywords leave both prices at 0.
    struct Case {
        const char* price;
        int qualifier;
        const char* stop;
        int type;
        double lmt, stp;
    } cases[] = {
        {"1.25", 0, "", 5, 1.25, 0},
        {"MKT", 0, "", 1, 0, 0},
        {"MOC", 0, "", 2, 0, 0},
        {"1.40", 2823, "", 7, 0, 1.40},
        {"1.40", kStopLimitText, "1.45", 8, 1.45, 1.40},
        {"Ask-0.05", kStopLimitText, "1.45", 8, 1.45, 1.30},
        {"1.10", 3064, "", 6, 1.10, 0},
    };
    for (const Case& c : cases) {
        // Without the reset, the order of the previous case would satisfy the check for a sent
        // order.
        gate.sent.reset();
        const int s = Vertical(c.price);
        model.SetPrice(s, c.price);
        // The code decides the price type; Q is only a label, cleared together with code 0.
        model.SetQualifier(s, c.qualifier ? "Q" : "", c.qualifier);
        model.Spread(s).StopPrice = c.stop;
        ASSERT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::Sent) << c.price << " " << c.qualifier;
        ASSERT_TRUE(gate.sent);
        EXPECT_EQ(gate.sent->PriceType, c.type) << c.price << " " << c.qualifier;
        EXPECT_NEAR(gate.sent->LmtPrice, c.lmt, 1e-9) << c.price << " " << c.qualifier;
        EXPECT_NEAR(gate.sent->StpPrice, c.stp, 1e-9) << c.price << " " << c.qualifier;
    }
    // A stop limit without its limit is not sent.
    const int s = Vertical("1.40");
    model.SetPrice(s, "1.40");
    // StopPrice is left unset here, and for this qualifier that is the column the limit comes
    // from.
    model.SetQualifier(s, "Q", kStopLimitText);
    gate.sent.reset();
    EXPECT_EQ(spreads::SendSpread(model, s, gate), spreads::SendResult::NotSent);
    EXPECT_FALSE(gate.sent);
    // The gate is shared by all the sends of this test, so the last warning is the one that
    // belongs to this send.
    EXPECT_EQ(gate.warnings.back(), "The spread has no valid price.");
}

} // namespace
