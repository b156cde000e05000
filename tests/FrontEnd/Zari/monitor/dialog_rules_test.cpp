// The small order dialogs' rules: quick change steps, quick fill and change-selected checks, trade
// change checks and the contra list, the prior-date check, the stagecoach line and the legends.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/DialogRules.h"
#include "msg/orders/OrderUpdateItem.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

// Calls the dialog rules directly with literal values, so no dialog is opened. The validators hand
// back a result that carries a text id, a control id and ok(). A quick fill text id of 0 stands
// for an accepted answer. The trade change checks share one answer that is completed step by step,
// so their order matters. Only the stagecoach line and the legends need the FakeTexts source for
// their wording.
TEST(MonitorDialogRules, QuickChangeStepsStopAtZeroExceptComplexOptions) {
    EXPECT_EQ(QuickChangeQty(0, 100, false), 0);
    EXPECT_EQ(QuickChangeQty(100, 100, true), 200);
    // 0.01 less 0.05 is -0.04, which is held at 0 unless the last argument is true, as it is on
    // the next line.
    EXPECT_DOUBLE_EQ(QuickChangePrice(0.01, 0.05, false, false), 0.0);
    EXPECT_DOUBLE_EQ(QuickChangePrice(0.01, 0.05, false, true), -0.04);
    EXPECT_DOUBLE_EQ(QuickChangePrice(10.0, 0.25, true, false), 10.25);
}

TEST(MonitorDialogRules, QuickFillChecksAgainstTheServerClock) {
    struct Case {
        int qty;
        const char* price;
        const char* fill;
        const char* order;
        int text;
    };
    // The loop passes leaves of 400 and noon as the server's now, so a quantity of 401 is refused
    // and 400 is taken.
    const Case cases[] = {
        {0, "10", "20260105100000", "20260105090000", 2893},
        {401, "10", "20260105100000", "20260105090000", 3988},
        {400, "10", "20260105100000", "20260105090000", 0},  // exactly the leaves
        {400, "0", "20260105100000", "20260105090000", 2903},
        {400, "10", "20260105120001", "20260105090000", 3989},  // later than the server's now
        {400, "10", "20260105080000", "20260105090000", 3990},  // before the order itself
    };
    for (const auto& c : cases) {
        QuickFillAnswer a;
        a.qty = c.qty, a.price = c.price;
        EXPECT_EQ(ValidateQuickFill(a, 400, c.fill, "20260105120000", c.order).textId, c.text) << c.qty << c.fill;
    }
}

TEST(MonitorDialogRules, ChangeSelectedAndTradeChangeChecks) {
    // The -1 is refused even though the second value is a real change. Two zeros change nothing
    // and are refused too, while one non-zero value is enough, and the second may be negative.
    EXPECT_EQ(ValidateChangeSelected(-1, 1).textId, 3957);
    EXPECT_EQ(ValidateChangeSelected(0, 0).textId, 3959);
    EXPECT_TRUE(ValidateChangeSelected(2, 0).ok());
    EXPECT_TRUE(ValidateChangeSelected(0, -0.05).ok());

    TradeChangeAnswer a;
    // Each step cures the refusal before it and meets the next one: nothing switched on, then
    // clearing on without a choice, then the account on but empty.
    EXPECT_EQ(ValidateTradeChange(a).textId, 3962);
    a.clearOn = true, a.clearChoice = -1;
    EXPECT_EQ(ValidateTradeChange(a).textId, 3965);
    a.clearChoice = 1, a.acctOn = true;
    EXPECT_EQ(ValidateTradeChange(a).control, 1160);
    a.acct = "ACC2";
    EXPECT_TRUE(ValidateTradeChange(a).ok());
}

TEST(MonitorDialogRules, ContraFileListsUpperCaseNamesAndSendsTheirCodes) {
    // With false, the text before the comma is the code and the trimmed rest is the name, and the
    // blank line is dropped. With true, as further down, the whole line is both name and code.
    const ContraList two = ParseContraLines({"Abc, Alpha Broker", "", "xyz,Zed"}, false);
    EXPECT_EQ(two.names, (std::vector<std::string>{"ALPHA BROKER", "ZED"}));
    EXPECT_EQ(ContraToSend(two, "ALPHA BROKER", "OLD"), "ABC");
    // A name that is not in the list has no code, so the third argument comes back unchanged.
    EXPECT_EQ(ContraToSend(two, "TYPED", "OLD"), "OLD");
    const ContraList one = ParseContraLines({"gs", "ms"}, true);
    EXPECT_EQ(ContraToSend(one, "GS", "OLD"), "GS");
    EXPECT_EQ(ParseContraKey("GS, MS,,JPM").names, (std::vector<std::string>{"GS", "MS", "JPM"}));
}

TEST(MonitorDialogRules, PriorDateStagecoachLineAndLegends) {
    EXPECT_TRUE(PriorDateAccepted("20260104", "20260105"));
    // The date must be strictly earlier, so the same day is refused.
    EXPECT_FALSE(PriorDateAccepted("20260105", "20260105"));
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    o.Side = 'B', o.Qty = 100, o.Sym = "IBM", o.Acct = "ACC1", o.Dest = "NSDQ", o.PriceType = 1;
    const std::string line = StagecoachLine(o, texts);
    // Cutting the line at the quantity leaves out whatever comes before it, so the test does not
    // depend on how that part is worded.
    EXPECT_EQ(line.substr(line.find(" 100 ")), " 100 IBM " + texts.OrderPriceText(o, true) + " ACC1 NSDQ");
    const auto orders = AttributeLegend(false, texts), trades = AttributeLegend(true, texts);
    EXPECT_EQ(orders.size(), 51u);
    EXPECT_EQ(trades.size(), 22u);
    EXPECT_EQ(orders.back().first, "y");
    EXPECT_EQ(trades.back().second, "Multi Leg");
}

} // namespace

