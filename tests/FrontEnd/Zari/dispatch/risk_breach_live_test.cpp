// An account whose loss limit the workstation watches, in Zari's own session against the test server
// program: an opening position far under water takes the day's total profit past the limit, and
// the breach report names the account and its loss, shows once, and the account is stopped.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/ReportHistory.h"
#include "msg/account/OpeningPosition.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr int kIdsBreachWithAction = 6569;
constexpr int kHeadline = 1137;

struct RiskBreachLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        // Buying power 100,000: a loss limit of 5,000 whose breach stops the account.
        server.extraArgs = {"--users",
                            dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-RISK:M:100000:R\n")
                                .string()};
        LiveZariTest::SetUp();
    }

    // The texts of the shown report popups: each one's headline, then its messages newest first.
    static std::vector<std::string> Reported()
    {
        std::vector<std::string> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible()) {
                if (auto* headline = FindCtrlAs<QLabel>(d, kHeadline))
                    out.push_back(headline->text().toStdString());
                for (tvl::dialogs::CReportHistory h = d->History(); !h.Empty(); h.Pop())
                    out.push_back(h.Message());
            }
        return out;
    }
};

} // namespace

TEST_F(RiskBreachLive, APositionPastTheLossLimitShowsTheBreachReportOnce)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->IsKnownAccount("DEMO-RISK") && cache->m_bPositionsComplete; }))
        << "the day's lists did not come in";
    const std::string breach = LoadResString(kIdsBreachWithAction);
    ASSERT_FALSE(breach.empty());

    // 100 IBM carried over from a close of 1,000: some 80,000 under water at today's prices.
    COpeningPositionMaintRqstMsg open;
    open.Acct = "DEMO-RISK";
    open.Sym = "IBM";
    open.Position = 100;
    open.ClosePrice = 1000.0;
    open.OriginPid = global.m_strTraderId;
    ASSERT_TRUE(global.StampForServer(open));
    ASSERT_TRUE(global.SendToServer(open));
    global.RequestQuoteForSymbol("IBM");

    auto breaches = [&] {
        int n = 0;
        for (const std::string& t : Reported())
            n += t.find(breach) != std::string::npos;
        return n;
    };
    auto state = [&] {
        std::string out;
        if (auto* slot = cache->m_mapItemInfo.Find("DEMO-RISK"); slot && *slot)
            out = "total " + std::to_string((*slot)->TotalProfit) + " realised " + std::to_string((*slot)->Realised) +
                  " priced " + std::to_string((*slot)->AllPriced) + " armed " + std::to_string((*slot)->MaxLossArmed) +
                  " positions " + std::to_string((*slot)->Positions.size());
        const CAcctItem* a = cache->IsKnownAccount("DEMO-RISK");
        return out + " flags " + std::to_string(a ? a->Flags : 0) + " status " + std::to_string(a ? a->AcctStatus : -1);
    };
    ASSERT_TRUE(tvltest::PumpLive([&] { return breaches() > 0; }, 15000)) << "no breach report for the loss: " << state();
    std::string text;
    for (const std::string& t : Reported())
        if (t.find(breach) != std::string::npos)
            text = t;
    const std::string head = "Account DEMO-RISK has lost ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_TRUE(text.size() > head.size() && std::isdigit(static_cast<unsigned char>(text[head.size()])))
        << "the loss is told as an amount: " << text;
    EXPECT_NE(text.find("past its maximum loss"), std::string::npos) << text;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
            tvltest::SaveScreenshot(d, "risk_breach_report");
    // The stop reached the server, which answered with the account's new status; the limit fired once.
    EXPECT_TRUE(tvltest::PumpLive([&] { return cache->IsKnownAccount("DEMO-RISK")->AcctStatus == 2; }))
        << "the account was not stopped: " << state();
    EXPECT_EQ(breaches(), 1);
}
