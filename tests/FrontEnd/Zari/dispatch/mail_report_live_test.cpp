// A message to be acknowledged in Zari's own session against the test server program: alice's mail
// with flag 0x1 opens bob's modal report "Message From alice" with the warning icon, quotes keep
// reaching the cache while it is up, and OK closes it.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "msg/mail/MailMsgs.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr const char* kUsers = "[Users]\nbob=bob-pw\nalice=alice-pw\n"
                               "[User.bob]\nAccounts=BOB-1\n"
                               "[User.alice]\nAccounts=ALICE-1\n";

struct MailReportLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;

    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", kUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        password = "bob-pw";
        extraArgs = {"/Pid:bob"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
    }

    CQuoteInfo* Quote(const std::string& sym)
    {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym == sym)
                return q.get();
        return nullptr;
    }
};

} // namespace

TEST_F(MailReportLive, AMailToBeAcknowledgedOpensTheModalReportWhileQuotesKeepArriving)
{
    global.RequestQuoteForSymbol("IBM");
    ASSERT_TRUE(tvltest::PumpLive([&] { CQuoteInfo* q = Quote("IBM"); return q && q->BidPrice > 0; }))
        << "no IBM quote before the mail";

    bool seen = false, modal = false, quotesFlowed = false;
    QString title, text;
    std::function<void()> poll = [&] {
        auto* report = qobject_cast<tvl::dialogs::CExeReportDlg*>(QApplication::activeModalWidget());
        if (!report) {
            QTimer::singleShot(20, poll);
            return;
        }
        seen = true;
        modal = report->isModal();
        title = report->windowTitle();
        for (QLabel* label : report->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                text += label->text() + "\n";
        // Under the report's own loop the quote stream goes on.
        if (CQuoteInfo* q = Quote("IBM")) {
            q->BidPrice = 0;
            quotesFlowed = tvltest::PumpLive([&] { return q->BidPrice > 0; }, 5000);
        }
        tvltest::SaveScreenshot(report, "mail_message_report_modal");
        auto* ok = report->findChild<QPushButton*>();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            report->accept();
    };
    QTimer::singleShot(0, poll);

    CNewMailMsg m;
    m.StationList = {"bob"};
    m.StationType = 'T';
    m.Text = "Call the desk before the close";
    m.OriginPid = "alice";
    m.Flags = 0x1;
    ASSERT_TRUE(alice.Send(m));
    ASSERT_TRUE(tvltest::PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 20000))
        << "no modal report for the mail to be acknowledged";
    EXPECT_TRUE(modal);
    EXPECT_TRUE(title.contains("Message From alice")) << title.toStdString();
    EXPECT_TRUE(text.contains("Call the desk before the close")) << text.toStdString();
    EXPECT_TRUE(quotesFlowed) << "no quote reached the cache while the report was up";
    EXPECT_FALSE(frame->m_bBlinking) << "a message to be acknowledged is not new mail";
}
