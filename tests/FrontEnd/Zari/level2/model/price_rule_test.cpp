// The price field's rule resolved before the quick keys step it: the lit side's default rule (the
// window's once opened, the pre-open ones before), the quote's price of it, and the step answer.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2PriceRule.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"

using namespace tvl::level2;

namespace {
struct PriceRuleTest : ::testing::Test {
    CLevelTwoSettings st;
    L2OeGlobals g;
    l2test::FakeHost host;
    // Built from the three members above, so it has to be declared after them: members are
    // initialized in the order of their declaration. The tests change the settings and the quote
    // prices later and expect the rules to follow.
    CL2EntryRules rules{st, g, host};
    PriceRuleTest() {
        st.PriceDef = true;
        st.ButtonHilite = 3;
        st.BuyPrice = "(Ask)";
        st.BuyInc = 0.05;
        st.BuyStp = 0;
        st.SellPrice = "(Bid)";
        // A negative offset becomes a minus sign in the rule text, "(Bid) - .02", not a plus with
        // a negative number.
        st.SellInc = -0.02;
        st.SellStp = 2;
        g.buyPricePre = "(Last)";
        g.buyIncPre = 0;
        g.buyStpPre = 1;
        g.sellPricePre = "(Last)";
        g.sellIncPre = 0.1;
    }
};
} // namespace

TEST_F(PriceRuleTest, WordsBecomeTheLitSidesRuleOrItsPrice) {
    struct Case {
        const char* name;
        std::string price;
        int side;
        double open;  // the quote's reference price: 0 before the symbol opened
        // priceDef turns the default rules on. asNum asks for the quote's price in place of the
        // rule's text.
        bool priceDef, asNum;
        int mode;
        bool rewrite;
        std::string text;
        int stop;
        // True when the text left over can be stepped: a number, a keyword rule or an empty field.
        // Plain words such as "MKT" give false.
        bool noRuleLeft;
    } cases[] = {
        {"buy once opened takes the window's buy rule", "MKT", kBuyBtn, 30, true, false, 3, true, "(Ask) + .05", 0, true},
        {"cover takes the buy rule too", "MKT", kCoverBtn, 30, true, false, 3, true, "(Ask) + .05", 0, true},
        {"short takes the sell rule and its stop choice", "PEG", kShortBtn, 30, true, false, 3, true, "(Bid) - .02", 2, true},
        {"before the open the pre-open rule", " MKT ", kBuyBtn, 0, true, false, 3, true, "(Last)", 1, true},
        {"sell before the open", "MKT", kSellBtn, 0, true, false, 3, true, "(Last) + .1", 0, true},
        {"as a number the quote's price with the offset", "MKT", kBuyBtn, 30, true, true, 3, true, "10.55", 0, true},
        {"a rule the quote does not price stays", "MKT", kSellBtn, 0, true, true, 3, true, "(Last) + .1", 0, true},
        {"no side lit leaves the words", "MKT", 0, 30, true, false, 3, true, "MKT", 0, false},
        {"price defaults off leave the words", "MKT", kBuyBtn, 30, false, false, 3, true, "MKT", 0, false},
        {"highlight mode 1 leaves the words", "MKT", kBuyBtn, 30, true, false, 1, true, "MKT", 0, false},
        {"a number is stepped as it stands", "10.5", kBuyBtn, 30, true, true, 3, false, "10.5", 0, true},
        {"a keyword is stepped as it stands", "(Bid) + .01", kBuyBtn, 30, true, true, 3, false, "(Bid) + .01", 0, true},
        {"an empty price steps", "", kBuyBtn, 30, true, false, 3, false, "", 0, true},
    };
    // Just "(Ask)" has a price here. The buy rule as a number is therefore 10.50 + 0.05 = 10.55,
    // while "(Last)" finds no price and stays in the field as rule text.
    host.quotePrices = {{"(Ask)", 10.50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These three are set for each case, so no case depends on the one before it. The prices
        // and offsets stay as the fixture set them.
        st.PriceDef = c.priceDef;
        st.PriceAsNum = c.asNum;
        st.ButtonHilite = c.mode;
        L2QuoteFacts q;
        q.present = true;
        // 0 selects the pre-open rules from the globals, and any other open price used here
        // selects the window's own.
        q.open = c.open;
        const L2PriceRuleResult r = ResolvePriceRule(rules, c.price, c.side, q);
        EXPECT_EQ(r.rewrite, c.rewrite);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.stopCode, c.stop);
        EXPECT_EQ(r.noRuleLeft, c.noRuleLeft);
    }
}

// A default rule that is itself in words is left, and the arrows do not step it.
TEST_F(PriceRuleTest, ADefaultRuleInWordsIsNotStepped) {
    st.BuyPrice = "MKT";
    // Without an offset the rule text is the bare word "MKT". It does replace "PEG", so rewrite is
    // true, but it is still a word and there is nothing to step.
    st.BuyInc = 0;
    L2QuoteFacts q;
    q.present = true;
    q.open = 30;
    const L2PriceRuleResult r = ResolvePriceRule(rules, "PEG", kBuyBtn, q);
    EXPECT_TRUE(r.rewrite);
    EXPECT_EQ(r.text, "MKT");
    EXPECT_FALSE(r.noRuleLeft);
}
