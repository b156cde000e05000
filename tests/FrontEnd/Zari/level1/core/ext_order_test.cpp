// The extended form's checks and orders without a widget: the checks in order with their focus,
// the default price by last price, the built fields, stop prices, trailing and list sends.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1ExtEnabling.h"
#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1OrderSend.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

#include <gtest/gtest.h>

namespace {

// The extended form: the shared fields through FakeForm, the rest as plain values.
struct FakeExtForm : l1test::FakeForm, IL1ExtForm {
    // Holds the extended form's state except the destination, which lives in FakeForm's text map.
    CL1ExtValues v;
    // The one known pair maps BVMF1 to BVMF; for other names RealDest answers with an empty
    // string.
    std::map<std::string, std::string> real{{"BVMF1", "BVMF"}};
    std::vector<L1ExtField> extFocus;
    int clears = 0, typeClears = 0;
    CL1ExtValues Values() const override
    {
        // The copy's Dest is overwritten from the shared field, so setting v.Dest has no effect on
        // what the sender reads. Tests must set text[L1Field::Dest] instead.
        CL1ExtValues out = v;
        out.Dest = Text(L1Field::Dest);
        return out;
    }
    // The price goes to v.Price and not to the shared Price text, so the two can differ.
    void SetPrice(const std::string& t) override { v.Price = t; }
    void FocusField(L1ExtField f) override { extFocus.push_back(f); }
    void ClearExtendedFields() override { ++clears; }
    void ClearOrderType() override { ++typeClears; }
    std::string RealDest(const std::string& d) const override
    {
        auto it = real.find(d);
        return it == real.end() ? std::string() : it->second;
    }
};

// The stop type and second price reach the order as the pre-send step sets them.
struct StopHost : l1test::FakeHost {
    // Keeps the type of the latest call, so a test that sends several orders clears it in between.
    std::string lastStopType;
    void ApplyStopPriceType(COrderMsg& o, const std::string& price, const std::string& stopType, double stopLimit,
                            const CQuoteInfo* q) override
    {
        ApplyPriceType(o, price, q);
        lastStopType = stopType;
        // StpPrice must be set before MarkStopType, which tests it. With "STP LMT" and 124.90 the
        // order gets price type 8; in the reverse order the type would be judged by the old stop
        // price.
        o.StpPrice = stopLimit;
        l1test::MarkStopType(o, stopType);
    }
};

// Values that pass every check, so a test can spoil one field and know which rule answered. The
// spaces around BUY also show that the checks accept a side with blanks around it.
CL1ExtValues Good()
{
    CL1ExtValues v;
    v.Side = " BUY ";
    v.Qty = "100";
    v.Symbol = "IBM";
    v.Price = "125.50";
    v.Acct = "ACC1";
    v.Dest = "NSDQ";
    v.Tif = "DAY";
    v.StopType = "LMT";
    return v;
}

TEST(L1ExtOrder, ChecksInOrderWithTheirFocus)
{
    l1test::FakeHost host;
    CL1OrderOptions o;
    // With PriceDef off an empty price is an error; with it on, the check would put the default
    // price in its place.
    o.PriceDef = false;
    // A text of 0 means the order passes. The focus in such a row is a placeholder and is not
    // compared.
    struct Case {
        const char* name;
        std::function<void(CL1ExtValues&)> spoil;
        int text;
        L1ExtField focus;
    } cases[] = {
        {"no side", [](CL1ExtValues& v) { v.Side = " "; }, 2892, L1ExtField::Side},
        {"quantity 0", [](CL1ExtValues& v) { v.Qty = "0"; }, 2893, L1ExtField::Qty},
        {"no symbol", [](CL1ExtValues& v) { v.Symbol = ""; }, 2664, L1ExtField::Symbol},
        {"GTD elsewhere than BVMF", [](CL1ExtValues& v) { v.Tif = "GTD"; }, 5753, L1ExtField::Tif},
        {"(Current) price", [](CL1ExtValues& v) { v.Price = "(Current)"; }, 2902, L1ExtField::Price},
        {"(Current) to SWIPE", [](CL1ExtValues& v) { v.Price = "(Current)"; v.Dest = "SWIPE"; }, 0, L1ExtField::Side},
        {"bad price", [](CL1ExtValues& v) { v.Price = "abc"; }, 2903, L1ExtField::Price},
        {"empty price without PriceDef", [](CL1ExtValues& v) { v.Price = ""; }, 2903, L1ExtField::Price},
        {"no account", [](CL1ExtValues& v) { v.Acct = ""; }, 2904, L1ExtField::Acct},
        {"unknown account", [](CL1ExtValues& v) { v.Acct = "ZZ"; }, 2895, L1ExtField::Acct},
        {"no destination", [](CL1ExtValues& v) { v.Dest = ""; }, 2896, L1ExtField::Dest},
        {"no TIF", [](CL1ExtValues& v) { v.Tif = ""; }, 2905, L1ExtField::Tif},
        {"STP LMT at 0", [](CL1ExtValues& v) { v.StopType = "STP LMT"; v.StopLimit = "0"; }, 2696,
         L1ExtField::StopLimit},
        {"S-STP LMT empty", [](CL1ExtValues& v) { v.StopType = "S-STP LMT"; }, 2696, L1ExtField::StopLimit},
        {"T-STP at 0 passes", [](CL1ExtValues& v) { v.StopType = "T-STP"; v.StopLimit = "0"; }, 0, L1ExtField::Side},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, because the check takes the values by reference and
        // may rewrite them, as it does with a default price.
        CL1ExtValues v = Good();
        c.spoil(v);
        const CL1ExtCheck r = ValidateL1ExtOrder(v, o, nullptr, host, "");
        EXPECT_EQ(r.MessageId, c.text);
        if (!r.Ok())
            EXPECT_EQ(r.Field, c.focus);
    }
    // The same GTD values fail in the table, where the last argument is empty. That argument, the
    // real destination, decides here, since v.Dest is still NSDQ.
    CL1ExtValues gtd = Good();
    gtd.Tif = "GTD";
    EXPECT_TRUE(ValidateL1ExtOrder(gtd, o, nullptr, host, "BVMF").Ok());
}

TEST(L1ExtOrder, DefaultPriceByLastPrice)
{
    l1test::FakeHost host;
    CL1OrderOptions o;
    // The regular and the pre-open defaults differ in both word and offset, so the resulting text
    // shows which pair was taken.
    o.BuyPrice = "(Ask)";
    o.BuyInc = 0.01;
    o.BuyPricePre = "(Last)";
    o.BuyIncPre = 0.05;
    CQuoteInfo q;
    q.OpenPrice = 124; // the plain form's rule would take the window's defaults here
    CL1ExtValues v = Good();
    // A price of "0" counts as no price, just like the empty text used further down.
    v.Price = "0";
    ASSERT_TRUE(ValidateL1ExtOrder(v, o, &q, host, "").Ok());
    EXPECT_EQ(v.Price, "(Last) + .05") << "no last price: the pre-open defaults";
    q.LastPrice = 125;
    // The first check wrote its default into v.Price, so the field must be emptied again or that
    // text would be taken as a typed price.
    v.Price = "";
    ASSERT_TRUE(ValidateL1ExtOrder(v, o, &q, host, "").Ok());
    EXPECT_EQ(v.Price, "(Ask) + .01");
}

TEST(L1ExtOrder, BuiltFields)
{
    l1test::FakeHost host;
    CL1ExtValues v = Good();
    v.Side = "SELL";
    // Three boxes give "E F G". Without box 1140 the second build gives "E F", so 1140 stands for
    // G and the letters do not follow the box numbers.
    v.Box1140 = v.Box1149 = v.Box1150 = true;
    // Box 1005 sets 0x40 by itself. Box 1004 adds 0x4, but only when the features argument holds
    // 0x40000000, which makes 0x44 in the second build.
    v.Box1004 = v.Box1005 = true;
    v.Commission = "<No Commission>";
    v.Station = "ST2";
    v.ExecBroker = "GSCO";
    v.Currency = "USD";
    v.Tif = "GTD";
    // The date is sent only while its control is enabled. Month and day are padded to two digits:
    // 2027, 3 and 5 become "20270305".
    v.GoodTilEnabled = true;
    v.GoodTilYear = 2027;
    v.GoodTilMonth = 3;
    v.GoodTilDay = 5;
    CQuoteInfo q;
    q.ListingExch = "N";
    COrderMsg o;
    BuildL1ExtOrder(v, o, &q, host, 0);
    EXPECT_EQ(o.Side, 'S');
    EXPECT_EQ(o.ExecInst, "E F G");
    EXPECT_EQ(o.CommName, "") << "the no-commission entry sends no name";
    EXPECT_EQ(o.Station, "ST2");
    EXPECT_EQ(o.ExecBroker, "GSCO");
    EXPECT_EQ(o.Tif, 'T');
    EXPECT_EQ(o.GoodTilDate, "20270305");
    EXPECT_EQ(o.ListingExch, 'N');
    EXPECT_EQ(o.OrderFlags2, 0x40) << "box 1004 counts only with Features bit 30";
    // A second message keeps results of the first build from hiding a field that is no longer set.
    // This build also runs with a null quote.
    COrderMsg withBit;
    v.GoodTilEnabled = false;
    v.Box1140 = false;
    BuildL1ExtOrder(v, withBit, nullptr, host, 0x40000000);
    EXPECT_EQ(withBit.OrderFlags2, 0x44);
    EXPECT_EQ(withBit.ExecInst, "E F");
    EXPECT_EQ(withBit.GoodTilDate, "") << "a disabled date control sends no date";
}

// The sender is declared last, so it is destroyed before the form, host, gate and options it was
// built with.
struct ExtSendFixture : ::testing::Test {
    FakeExtForm form;
    StopHost host;
    l1test::FakeGate gate;
    CL1OrderOptions options;
    std::unique_ptr<CL1OrderSender> sender;
    void Make()
    {
        // Make replaces all extended values, so a test must change form.v after calling it.
        // Options are set before the call.
        form.v = Good();
        // The destination needs its own line because Values() ignores the one in form.v.
        form.text[L1Field::Dest] = "NSDQ";
        sender = std::make_unique<CL1OrderSender>(form, host, gate, options);
        // This pointer is not owned. It makes the sender take its values from the extended form.
        sender->Extended = &form;
    }
};

TEST_F(ExtSendFixture, StopOrderWithTrailingAndAfterSend)
{
    options.AfterAction = 3;
    Make();
    form.v.StopType = "STP LMT";
    form.v.StopLimit = "124.90";
    // The automatic trailing stop needs both this switch and feature bit 0x10000. The second send
    // below drops just the bit, and flag 0x40000 disappears.
    sender->AutoTstp = true;
    sender->TrailAmt = 0.5;
    sender->TrailInc = 0.1;
    host.features = 0x10000;
    ASSERT_EQ(sender->OnSend(), 1);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(host.lastStopType, "STP LMT");
    // The two prices take separate ways: the form's price 125.50 becomes the limit price, while
    // the second price is handed to the host as the stop limit.
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.50);
    EXPECT_NE(gate.sent[0].OrderFlags & 0x40000, 0);
    EXPECT_EQ(form.clears, 1) << "after-send 3 clears the extended fields";

    host.features = 0; // trailing needs its feature bit
    sender->OnSend();
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].OrderFlags & 0x40000, 0);
}

TEST_F(ExtSendFixture, ListSendOfSixWithTheLimitSendsFourAndAftersOnce)
{
    options.AfterAction = 2;
    Make();
    host.features5 = 0x10;
    // Seven entries with an empty one in second place, so six destinations can be sent to.
    host.lists["[L]"] = {"A", "", "B", "C", "D", "E", "F"};
    form.text[L1Field::Dest] = "[L]";
    // The empty entry is skipped and does not use up the limit. With 0x10 in Features5 the orders
    // go to A, B, C and D, and then the list stops.
    EXPECT_EQ(sender->OnSend(), 4);
    ASSERT_EQ(gate.sent.size(), 4u);
    EXPECT_EQ(gate.sent[3].Dest, "D");
    EXPECT_EQ(form.Text(L1Field::Dest), "[L]") << "AfterAction 2 selects the list again";
    // The after-send step runs once for the whole list. A hotkey sent to a list behaves
    // differently and runs it for each order.
    EXPECT_EQ(form.focus.size(), 1u) << "one after-send focus move";
    // The gate drops the request after each order, so finding it on all four shows that the sender
    // asked again every time.
    for (const auto& o : gate.sent)
        EXPECT_TRUE(o.DestMinOnce) << o.Dest << ": each extended order takes the destination's minimum once";
}

TEST_F(ExtSendFixture, RefusedFieldSendsNothingAndFocuses)
{
    Make();
    // Good() has no second price, so choosing STP LMT is enough to make the check fail.
    form.v.StopType = "STP LMT";
    EXPECT_EQ(sender->OnSend(), 0);
    EXPECT_TRUE(gate.sent.empty());
    EXPECT_EQ(form.extFocus, std::vector<L1ExtField>{L1ExtField::StopLimit});
    ASSERT_EQ(host.warnings.size(), 1u);
    // The number given to Warn is 2862, while the check reports a missing second price as
    // MessageId 2696. The two are different numbers and must not be swapped.
    EXPECT_EQ(host.warnings[0].second, 2862);
}

} // namespace

namespace {

TEST(L1ExtEnabling, RecomputedFromTheValues)
{
    // These are the presets the values are compared with. As long as nothing differs from them,
    // the order may return to the plain form.
    CL1ExtDefaults d{"DAY", "USD", "", false};
    // Good() carries stop type LMT and no currency, and either would differ from the presets, so
    // both are set here before anything is compared.
    auto base = [] {
        CL1ExtValues v = Good();
        v.StopType = "";
        v.Currency = "USD";
        return v;
    };
    CL1ExtValues v = base();
    CL1ExtEnabling e = L1ExtEnablingFor(v, d);
    EXPECT_TRUE(e.StopType);
    EXPECT_FALSE(e.StopLimit);
    EXPECT_TRUE(e.StandardLayout);
    EXPECT_FALSE(e.GoodTilDate);

    v.Dest = "SWIPE";
    v.StopType = "STP LMT";
    v.StopLimit = "1";
    // The handler changes the values first, and the enabling is then computed from the result. For
    // SWIPE both the stop type and the second price are emptied.
    L1ExtOnDestChosen(v);
    EXPECT_EQ(v.StopType, "");
    EXPECT_EQ(v.StopLimit, "");
    e = L1ExtEnablingFor(v, d);
    EXPECT_FALSE(e.StopType);
    EXPECT_EQ(e.StopLimitLabel, 2897);

    v = base();
    v.StopType = "T-STP";
    e = L1ExtEnablingFor(v, d);
    EXPECT_TRUE(e.StopLimit);
    EXPECT_EQ(e.PriceLabel, 2909) << "a trailing stop's price is its trail amount";
    EXPECT_EQ(e.StopLimitLabel, 2911) << "and its second price the increment";
    EXPECT_EQ(e.TrailLabel, 2910);
    v.StopType = "STP LMT";
    e = L1ExtEnablingFor(v, d);
    EXPECT_EQ(e.PriceLabel, 2783) << "a stop limit's price is its stop";
    EXPECT_EQ(e.StopLimitLabel, 2782) << "and its second price the limit";
    v.StopType = "T-STP";
    v.StopLimit = "5";
    // The second price was entered for T-STP. The handler sees only the type now in place, STP,
    // which takes no second price.
    v.StopType = "STP";
    L1ExtOnStopTypeChosen(v);
    EXPECT_EQ(v.StopLimit, "") << "a type without a second price empties it";

    // What keeps the order from going back to the plain form.
    const std::pair<const char*, std::function<void(CL1ExtValues&)>> blockers[] = {
        {"side SELL+", [](CL1ExtValues& x) { x.Side = "SELL+"; }},
        {"other TIF", [](CL1ExtValues& x) { x.Tif = "IOC"; }},
        {"other currency", [](CL1ExtValues& x) { x.Currency = "EUR"; }},
        {"other broker", [](CL1ExtValues& x) { x.ExecBroker = "GSCO"; }},
        {"stop type", [](CL1ExtValues& x) { x.StopType = "STP"; }},
        {"second price", [](CL1ExtValues& x) { x.StopLimit = "1"; }},
        {"box 1005", [](CL1ExtValues& x) { x.Box1005 = true; }},
        {"AON unlike the preset", [](CL1ExtValues& x) { x.Box1140 = true; }},
    };
    for (const auto& [name, change] : blockers) {
        SCOPED_TRACE(name);
        // One change is made to fresh values each time, which shows that each blocker is enough
        // without the others.
        CL1ExtValues x = base();
        change(x);
        EXPECT_FALSE(L1ExtEnablingFor(x, d).StandardLayout);
    }
    CL1ExtValues none = base();
    // NONE counts as having no stop type, so it does not hold the order in the extended layout.
    none.StopType = "NONE";
    EXPECT_TRUE(L1ExtEnablingFor(none, d).StandardLayout);

    v = base();
    v.Tif = "GTD";
    EXPECT_TRUE(L1ExtEnablingFor(v, d).GoodTilDate);
    // A keyword price keeps a stop type in sight (the send refuses the stop without its price)
    // and the type open to change; other types go with it.
    v.Price = "Mkt";
    v.StopType = "STP";
    v.StopLimit = "1";
    L1ExtOnPriceChosen(v);
    EXPECT_EQ(v.StopType, "STP");
    EXPECT_EQ(v.StopLimit, "");
    EXPECT_TRUE(L1ExtEnablingFor(v, d).StopType);
    // CLO is not a stop, so with the price still "Mkt" the handler removes it. The empty type
    // together with a keyword price then disables the stop type field.
    v.StopType = "CLO";
    L1ExtOnPriceChosen(v);
    EXPECT_EQ(v.StopType, "");
    EXPECT_FALSE(L1ExtEnablingFor(v, d).StopType);
}

// A stop type whose order came out without its stop (a keyword price) is caught before the send.
TEST(L1ExtOrder, AStopWithoutItsStopPriceIsCaught)
{
    // Expected is the message number, or 0 when the stop is intact.
    struct {
        const char* type;
        int priceType;
        double stop;
        unsigned flags;
        int expected;
    } cases[] = {{"STP", 7, 10.0, 0, 0},          {"STP", 1, 0, 0, 2890},      {"S-STP LMT", 8, 10.0, 0, 0},
                 {"STP LMT", 5, 0, 0, 2890},       {"T-STP", 1, 0, 0x20000, 0}, {"T-STP", 1, 0, 0, 2890},
                 {"", 1, 0, 0, 0},                 {"NONE", 5, 0, 0, 0}};
    for (const auto& c : cases) {
        COrderMsg o;
        o.PriceType = c.priceType;
        o.StpPrice = c.stop;
        o.OrderFlags = c.flags;
        // A plain stop is judged by the price type and stop price the order ended up with. T-STP
        // is judged by flag 0x20000: with a stop price of 0 it passes when the flag is set and
        // gives 2890 when it is not.
        EXPECT_EQ(L1StopTypeLost(c.type, o), c.expected) << c.type << " " << c.priceType;
    }
}

} // namespace

#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"

namespace {

// Hotkey orders from the extended form: stop types with their second price, peg letters, and
// the current TIF and broker taken from its fields.
TEST(L1ExtHotkey, StopTypesPegsAndCurrentFields)
{
    FakeExtForm form;
    // The shared fields come from this map, while TIF, broker and second price come from form.v,
    // which is not filled by Good() here.
    form.text = {{L1Field::Symbol, "IBM"}, {L1Field::Side, "BUY"}, {L1Field::Qty, "100"},
                 {L1Field::Price, "125.5"}, {L1Field::Acct, "ACC1"}, {L1Field::Dest, "NSDQ"}};
    form.v.Tif = "IOC";
    form.v.ExecBroker = "GSCO";
    form.v.StopLimit = "(Bid) + .10";
    StopHost host;
    l1test::FakeGate gate;
    l1test::FakeContext ctx;
    CL1OrderOptions opt;
    opt.AfterAction = 2;
    CL1OrderSender sender{form, host, gate, opt};
    CL1OrderRules rules{opt, ctx};
    CL1HotkeySender hk{sender, rules, form, host, gate};
    // The hotkey sender has its own pointer to the extended form; setting the one in
    // CL1OrderSender is not needed for these orders.
    hk.Extended = &form;
    CQuoteInfo q;
    q.BidPrice = 125.0;
    sender.Quote = &q;

    // The code goes into the row's OrderType: 1 is STP, 3 is STP LMT, 5 is T-STP and 7 is a peg
    // that sends "P" with no stop type.
    struct Case {
        int code;
        std::string stopBase;
        const char* stopType;
        double second;
        const char* execInst;
    } cases[] = {
        {3, "126", "STP LMT", 126.0, ""},
        {5, "Current", "T-STP", 125.10, ""}, // the form's second price against the quote
        {7, "", "", 0.0, "P"},
        {1, "", "STP", 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new row per case, because sending can write to the row, as it does with the repeat
        // count.
        CHotKeyRow row;
        row.Action = 1;
        row.Quantity = 100;
        row.LimitBase = "125.5";
        row.OrderType = c.code;
        row.StopBase = c.stopBase;
        row.Destination = "NSDQ";
        row.Account = "ACC1";
        row.Tif = "Current";
        // In a row that is not algorithmic, Strategy names the broker, and "Current" takes the one
        // on the form.
        row.Strategy = "Current";
        row.RepeatCount = 1;
        gate.sent.clear();
        host.lastStopType.clear();
        ASSERT_EQ(hk.SendHotkeyOrderTo(row, ""), 1);
        EXPECT_EQ(host.lastStopType, c.stopType);
        EXPECT_EQ(gate.sent[0].ExecBroker, "GSCO") << "Current takes the form's broker";
        EXPECT_EQ(gate.sent[0].Tif, 'I') << "Current takes the form's TIF";
        // For code 5 the form's "(Bid) + .10" is worked out with the bid of 125.0, giving 125.10.
        // The tolerance allows for rounding in that sum.
        EXPECT_NEAR(gate.sent[0].StpPrice, c.second, 1e-9);
        EXPECT_EQ(gate.sent[0].ExecInst, c.execInst);
    }
}

} // namespace
