// The profit-and-loss rules at order time: limits at their edges, the conditions that let every
// order pass, the alert's actions and status requests.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/ordersend/ProfitRules.h"
#include "msg/account/AcctItem.h"
#include "platform/core/Format.h"

using namespace tvl::ordersend;

namespace {

// The two flags script the conditions the rules ask about, while popups and status requests are
// logged in call order so that a test can compare a whole vector at once.
class Host : public IProfitRuleHost {
public:
    bool quotesOn = true, complete = true;
    std::vector<std::string> popups, statusRequests;
    std::map<std::string, std::unique_ptr<CLocalAcctInfo>> locals;
    bool QuotesOn() const override { return quotesOn; }
    bool PositionsComplete() const override { return complete; }
    // Only 3308 yields a format with two places to fill. Any other id becomes "#" and its number,
    // so the logged text shows which resources were used, as in "Acct A1 lost
    // -1000.01#3092|#3309|I".
    std::string LoadResString(int id) const override { return id == 3308 ? "Acct %s lost %s" : "#" + std::to_string(id); }
    std::string FormatCurrency(double v, int decimals) const override { return Format("%.*f", decimals, v); }
    // The record is made at the first request and kept, so a peak that a test stores through this
    // reference is still there at the next check.
    CLocalAcctInfo& LocalAcctInfo(const std::string& acct) override {
        auto& slot = locals[acct];
        if (!slot)
            slot = std::make_unique<CLocalAcctInfo>();
        return *slot;
    }
    void ShowRiskPopup(const std::string& text, const std::string& caption, bool warning) override {
        popups.push_back(text + "|" + caption + (warning ? "|W" : "|I"));
    }
    void RequestAcctStatus(const CAcctItem& a, int status, const std::string& note) override {
        statusRequests.push_back(a.Acct + " " + std::to_string(status) + " " + note);
    }
};

// A fresh fixture is built for each test, so logs, account status and peaks do not carry over.
class ProfitRules : public ::testing::Test {
protected:
    Host host;
    CAcctItem acct;
    CItemInfo info;
    void SetUp() override {
        acct.Acct = "A1";
        acct.MaxLoss = 1000;
        acct.MaxLossAction = 'W';
        // Set here because a record that is not fully priced lets any loss pass, which would hide
        // the rule under test.
        info.AllPriced = true;
    }
};

} // namespace

TEST_F(ProfitRules, MaxLossAtItsEdgeAndWarnedEveryTime) {
    EXPECT_TRUE(CheckMaxLoss(host, acct, &info, -1000));
    EXPECT_TRUE(host.popups.empty());
    EXPECT_TRUE(CheckMaxLoss(host, acct, &info, -1000.01));  // warn only: the order goes on
    EXPECT_TRUE(CheckMaxLoss(host, acct, &info, -1000.01));  // the armed mark is not looked at
    EXPECT_EQ(host.popups, (std::vector<std::string>{"Acct A1 lost -1000.01#3092|#3309|I",
                                                     "Acct A1 lost -1000.01#3092|#3309|I"}));
    // Two warnings were shown and the mark is clear, so it does not hold back a repeat.
    EXPECT_FALSE(info.MaxLossArmed);

    // A percent loss with no equity compares the amount.
    acct.Flags3 = 0x400;
    acct.MaxLossPct = 5;
    host.popups.clear();
    // The 5 is taken as an amount here: -4 stays inside it and -6 goes past it, which gives the
    // single popup.
    EXPECT_TRUE(CheckMaxLoss(host, acct, &info, -4));
    EXPECT_TRUE(CheckMaxLoss(host, acct, &info, -6));
    EXPECT_EQ(host.popups.size(), 1u);
}

TEST_F(ProfitRules, RulesPassWithoutQuotesPricesOrTheWholeList) {
    // The loss is five times the limit, so a pass can come only from the condition switched off.
    // Each flag is restored before the next one is tried.
    const auto passes = [&] { return CheckMaxLoss(host, acct, &info, -5000); };
    host.quotesOn = false;
    EXPECT_TRUE(passes());
    host.quotesOn = true;
    host.complete = false;
    EXPECT_TRUE(passes());
    host.complete = true;
    info.AllPriced = false;
    EXPECT_TRUE(passes());
    EXPECT_TRUE(CheckMaxLoss(host, acct, nullptr, -5000));
    EXPECT_TRUE(host.popups.empty());
}

TEST_F(ProfitRules, ClosingActionsRefuseAndAskForTheStatusOnce) {
    acct.MinBal = 10000;
    acct.NetLiq = 9000;
    acct.MinBalAction = 'D';
    // 9000 and 500 make 9500, under the minimum of 10000. With 1000 the sum is exactly 10000,
    // which passes.
    EXPECT_FALSE(CheckMinBalance(host, acct, &info, 500, 'E'));
    EXPECT_EQ(host.statusRequests, (std::vector<std::string>{"A1 1 Min Balance"}));
    acct.AcctStatus = 1;  // already disabled: refused, no request
    EXPECT_FALSE(CheckMinBalance(host, acct, &info, 500, 'E'));
    EXPECT_EQ(host.statusRequests.size(), 1u);
    EXPECT_TRUE(CheckMinBalance(host, acct, &info, 1000, 'E'));
    EXPECT_FALSE(CheckMinBalance(host, acct, &info, 500, 'X'));  // other classes count 0
}

TEST_F(ProfitRules, LossFromMaxProfitNeedsAPeak) {
    acct.LmpAction = 'C';
    acct.LmpPercent = 50;
    EXPECT_TRUE(CheckLossFromMaxProfit(host, acct, &info, -100, 0));  // peak 0 never triggers
    host.LocalAcctInfo("A1").MaxReal = 1000;
    // With a peak of 1000 and 50 percent, falling to 500 is still allowed; 400 has given back 600
    // and is refused.
    EXPECT_TRUE(CheckLossFromMaxProfit(host, acct, &info, 500, 0));
    EXPECT_FALSE(CheckLossFromMaxProfit(host, acct, &info, 400, 0));
    EXPECT_EQ(host.statusRequests, (std::vector<std::string>{"A1 2 Loss From Max Profit"}));
}
