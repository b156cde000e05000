// Order lines and approximate values of the confirmations, the exposure and rule texts, and the
// locate and thirty-second answers, without widgets.
#include "FrontEnd/Zari/dialogs/ExchangeRuleModel.h"
#include "FrontEnd/Zari/dialogs/OrderLines.h"
#include "FrontEnd/Zari/dialogs/RuleTexts.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/CTime.h"

#include <gtest/gtest.h>
#include <map>

using namespace tvl::dialogs;

namespace {
// An order to IBM from ACC1 to NSDQ that creates.
void Fill(COrderMsg& o, char side, int qty, double lmt, double stp)
{
    // The order is filled in place and no other field is touched, so tests set the broker, leaves
    // quantity, flags and locate fields themselves after this call.
    o.Side = side;
    o.Qty = qty;
    o.Sym = "IBM";
    o.LmtPrice = lmt;
    o.StpPrice = stp;
    // A limit wins over a stop: 25.5 with any stop gives 5, no limit with stop 12 gives 7, and
    // neither gives 1.
    o.PriceType = lmt > 0 ? 5 : stp > 0 ? 7 : 1;
    o.Acct = "ACC1";
    o.Dest = "NSDQ";
    // The reason is added to whatever the order already holds. A test that needs a pure replace
    // has to remove Create again.
    o.AddReason(MsgReasons::Create);
}

// The expected price comes from the program's own formatter, so the line tests check the order and
// spacing of the fields and not how a price is written.
std::string Price(const COrderMsg& o) { return CGlobalTexts::OrderMsgPriceText(o, 1); }

// Texts by id: "<id>" for every id, a few real formats.
TextFn Texts(std::map<unsigned, std::string> known = {})
{
    // The map is captured by value because the returned function outlives this call. An id without
    // a text comes back as its own number, such as "<3606>", which shows a test which id was asked
    // for.
    return [known](unsigned id) {
        auto it = known.find(id);
        return it != known.end() ? it->second : "<" + std::to_string(id) + ">";
    };
}
} // namespace

TEST(OrderLines, ConfirmationLineWithAndWithoutExtraText)
{
    COrderMsg o;
    Fill(o, 'B', 100, 25.5, 0);
    const std::string head = TvlGuiOrderSideCodeToString('B') + " 100 IBM";
    // An empty broker leaves a trailing blank.
    EXPECT_EQ(ConfirmOrderLine(&o, ""), head + " " + Price(o) + " ACC1 NSDQ ");
    // Extra text goes in parentheses between symbol and price. When it is empty, as above, the
    // parentheses and their blank disappear too.
    EXPECT_EQ(ConfirmOrderLine(&o, "spread"), head + " (spread) " + Price(o) + " ACC1 NSDQ ");
    o.ExecBroker = "GSCO";
    EXPECT_EQ(ConfirmOrderLine(&o, ""), head + " " + Price(o) + " ACC1 NSDQ GSCO");
    // A null order gives an empty line even when there is extra text.
    EXPECT_EQ(ConfirmOrderLine(nullptr, "x"), "");
}

TEST(OrderLines, RuleDialogsOrderTheirRoutingFields)
{
    COrderMsg o;
    Fill(o, 'S', 200, 10, 0);
    o.ExecBroker = "GSCO";
    const std::string head = TvlGuiOrderSideCodeToString('S') + " 200 IBM " + Price(o);
    // The two routing fields appear in the order the caller passes them: account then destination
    // here, destination then broker in the next check.
    EXPECT_EQ(OrderLine(o, o.Acct, o.Dest), head + " ACC1 NSDQ");
    EXPECT_EQ(OrderLine(o, o.Dest, o.ExecBroker), head + " NSDQ GSCO");
    EXPECT_EQ(OrderLineWithDest(o), head + " NSDQ");
}

// The price is taken from the first positive source in the order limit, stop, quote. The first row
// has all three and still gives 100 * 25.5 = 2550. The held value is a total already, so 7 stays 7
// and is not multiplied by the quantity.
TEST(OrderLines, ApproximateValueTable)
{
    struct Case {
        const char* name;
        double lmt, stp, quote, held;
        bool replace;
        double expected;
    } cases[] = {
        {"limit", 25.5, 10, 99, 0, false, 100 * 25.5},
        {"stop without limit", 0, 12, 99, 0, false, 100 * 12.0},
        {"market takes the quote", 0, 0, 30, 0, false, 100 * 30.0},
        {"no price keeps what was held", 0, 0, 0, 7, false, 7},
        {"replace values the leaves", 10, 0, 0, 0, true, 40 * 10.0},
    };
    for (const Case& c : cases) {
        COrderMsg o;
    Fill(o, 'B', 100, c.lmt, c.stp);
        // Leaves are set in every case, but the rows without a replace still expect a value based
        // on the full 100, so it is the replace reason that switches the quantity to 40.
        o.LvsQty = 40;
        o.ApproxPrice = c.held;
        if (c.replace)
            o.AddReason(MsgReasons::Replace);
        // The quote is supplied through a callback, and the result is also written to the order's
        // ApproxPrice, which is why both are compared.
        const double value = ComputeOrderValue(o, [&](const COrderMsg&) { return c.quote; });
        EXPECT_DOUBLE_EQ(value, c.expected) << c.name;
        EXPECT_DOUBLE_EQ(o.ApproxPrice, c.expected) << c.name;
    }
    // Thousands are grouped and the value is rounded to two decimals. An empty format gives an
    // empty line, not a bare number.
    EXPECT_EQ(OrderValueLine(1234567.891, "Value: %s"), "Value: 1,234,567.89");
    EXPECT_EQ(OrderValueLine(5, ""), "");
}

TEST(RuleTexts, ExposureTextsBySwitches)
{
    // Only the formats and words are given real texts. Ids 3606 to 3611 are left out on purpose of
    // the lookup, so the explanation shows which one was picked.
    const TextFn t = Texts({{3602, "%s %s limit"}, {3605, "%s limit of the %s"}, {3599, "order"}, {3600, "trade"},
                            {3601, "position"}, {3603, "Symbol"}, {3604, "Account"}, {3612, " Exposure"}});
    // The first switch chooses Symbol or Account. The second means order, the third trade, and
    // neither means position. The fourth picks between the two heading formats and between the
    // even and odd explanation ids: order with the fourth set gives 3606, without it 3607.
    struct Case {
        ExposureSwitches s;
        const char *heading, *explanation, *label, *caption;
    } cases[] = {
        {{true, true, false, true}, "Symbol order limit", "<3606>", "order:", "order Exposure"},
        {{false, true, false, false}, "Account limit of the order", "<3607>", "order:", "order Exposure"},
        {{false, false, true, true}, "Account trade limit", "<3608>", "trade:", "trade Exposure"},
        {{true, false, true, false}, "Symbol limit of the trade", "<3609>", "trade:", "trade Exposure"},
        {{false, false, false, true}, "Account position limit", "<3610>", "position:", "position Exposure"},
        {{false, false, false, false}, "Account limit of the position", "<3611>", "position:", "position Exposure"},
    };
    for (const Case& c : cases) {
        const ExposureTexts x = BuildExposureTexts('E', c.s, 1500, 1000, t);
        EXPECT_EQ(x.Heading, c.heading);
        EXPECT_EQ(x.Explanation, c.explanation);
        EXPECT_EQ(x.Label, c.label);
        EXPECT_EQ(x.Caption, c.caption);
    }
    // Amounts with the dollar sign, negatives in parentheses; other instruments keep the template.
    const ExposureTexts option = BuildExposureTexts('O', {true, true, false, false}, -2500.5, 1000000, t);
    // For 'O' heading and caption come back empty, while the amounts below are still filled in.
    EXPECT_EQ(option.Heading, "");
    EXPECT_EQ(option.Caption, "");
    EXPECT_EQ(option.Amount, "($2,500.50)");
    EXPECT_EQ(option.Limit, "$1,000,000.00");
}

TEST(RuleTexts, PositionRuleAndOpenSellTexts)
{
    const TextFn t = Texts({{3314, "The %s rule may be broken."}, {3315, " Rule"}, {3682, "Open Sell"},
                            {3683, "Open sell of %s for %s"}});
    COrderMsg o;
    Fill(o, 'S', 100, 10, 0);
    const PosRuleTexts p = BuildPosRuleTexts(o, "Flat", t);
    EXPECT_EQ(p.Message, "The Flat rule may be broken.");
    EXPECT_EQ(p.Caption, "Flat Rule");
    // The position rule's line puts the destination before the account, the reverse of the first
    // routing check above.
    EXPECT_EQ(p.OrderLine, OrderLine(o, "NSDQ", "ACC1"));
    // The symbol fills the first placeholder and the account the second. With the flag false the
    // caption is empty.
    EXPECT_EQ(BuildOpenSellTexts(o, true, t).Explanation, "Open sell of IBM for ACC1");
    EXPECT_EQ(BuildOpenSellTexts(o, false, t).Caption, "");
}

TEST(ExchangeRules, ThirtySecondCountdown)
{
    const std::int64_t start = ThirtySecondStart("20261227100000");
    // Zero is the result for an unreadable time, so going on with it would make the countdown
    // checks below meaningless.
    ASSERT_GT(start, 0);
    // The text is the seconds left of thirty: 30 - 10 = 20. Sending stays disabled until the count
    // reaches 0, at exactly thirty seconds and not one later.
    EXPECT_EQ(CountdownAt(start, start + 10).Text, "20");
    EXPECT_FALSE(CountdownAt(start, start + 10).SendEnabled);
    EXPECT_EQ(CountdownAt(start, start + 29).Text, "1");
    EXPECT_EQ(CountdownAt(start, start + 30).Text, "0");
    EXPECT_TRUE(CountdownAt(start, start + 30).SendEnabled);
    // An unreadable start counts as long past.
    EXPECT_EQ(ThirtySecondStart("2026122710"), 0);
    // With start 0 the elapsed time is far beyond thirty seconds, so sending is allowed at once.
    EXPECT_TRUE(CountdownAt(0, start).SendEnabled);
}

TEST(ExchangeRules, ResendPreparationByAnswer)
{
    COrderMsg create;
    Fill(create, 'T', 100, 10, 0);
    // Both checks are requested but the reject is for NxRules. Preparing the resend drops that one
    // check and the reject, and leaves the thirty-second check in place.
    create.AddReason(MsgReasons::CheckNxRules);
    create.AddReason(MsgReasons::CheckNx30SecRule);
    create.AddRejectReason(MsgRejectReasons::NxRules);
    EXPECT_TRUE(ExchangeRuleCanResend(create));
    PrepareExchangeRuleResend(create);
    EXPECT_FALSE(create.IsReason(MsgReasons::CheckNxRules));
    EXPECT_TRUE(create.IsReason(MsgReasons::CheckNx30SecRule));
    EXPECT_FALSE(create.IsReject());

    COrderMsg replace;
    Fill(replace, 'B', 100, 10, 0);
    // Fill has added Create, and the refusal checked below is for an order that is a replace
    // alone.
    replace.RemoveReason(MsgReasons::Create);
    replace.AddReason(MsgReasons::Replace);
    EXPECT_FALSE(ExchangeRuleCanResend(replace));

    // The value 2 stands for any other answer. Waiting clears the reject and keeps the check,
    // sending now clears both, and 2 leaves the order rejected with its check and reports no
    // resend.
    for (int result : {kResultSendWhenDue, kResultSendNow, 2}) {
        COrderMsg o;
    Fill(o, 'B', 100, 10, 0);
        o.AddReason(MsgReasons::CheckNx30SecRule);
        o.AddRejectReason(MsgRejectReasons::Nx30SecRule);
        const bool resend = PrepareThirtySecondResend(o, result);
        EXPECT_EQ(resend, result != 2);
        EXPECT_EQ(o.IsReason(MsgReasons::CheckNx30SecRule), result != kResultSendNow);
        EXPECT_EQ(o.IsReject(), result == 2);
    }
}

TEST(ExchangeRules, LocateAnswerWritesTimeAndFlag)
{
    COrderMsg o;
    Fill(o, 'T', 300, 10, 0);
    // A flag that is already set shows that the locate answer adds its own bit and keeps the rest:
    // 0x40000 with 0x2 gives 0x40002.
    o.OrderFlags = 0x40000;
    o.LocateTime = "0930";
    // Four digits are not a full time, so the result is 0. Six digits are read as hours, minutes
    // and seconds of local time.
    EXPECT_EQ(LocateTimeOf(o), 0);
    o.LocateTime = "093015";
    const std::tm f = LocalFields(LocateTimeOf(o));
    EXPECT_EQ(f.tm_hour * 10000 + f.tm_min * 100 + f.tm_sec, 93015);
    ApplyLocate(o, {"GSCO", 500, FromLocalFields(2026, 12, 27, 14, 5, 9)});
    EXPECT_EQ(o.LocateBroker, "GSCO");
    EXPECT_EQ(o.LocateQty, 500);
    // Only the time of day is stored, zero-padded: 14:05:09 becomes "140509" and the date is
    // dropped.
    EXPECT_EQ(o.LocateTime, "140509");
    EXPECT_EQ(o.OrderFlags, 0x40002);
}
