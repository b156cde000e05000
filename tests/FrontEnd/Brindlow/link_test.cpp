// The bridge's window and its link to Zari, with a listening socket in the test playing Zari: the
// service's 502 connects and identifies with the token, requests are answered through the link,
// level 2 is routed by market, and code 1 or 8 or a closed link end the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>
#include <arpa/inet.h>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FrontEnd/Brindlow/MainFrame.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/FakeZari.h"
#include "tests/support/Screenshot.h"
#include "utility/convert/DateTimeText.h"

namespace {

using tvl::test::Decode;
using tvl::test::FakeZari;

// The program's parts as main puts them together, with the scripted service's events on the loop.
struct Program {
    FakeZari zari;
    brindlow::CBridgeContext ctx;
    brindlow::CTvCmdLineInfo cmd;
    brindlow::infolink::CScriptedInfoLink service;
    MessageBoxAnswerer boxes;
    std::unique_ptr<brindlow::CMainFrame> frame;
    bool quit = false;

    explicit Program(bool admin = false) {
        cmd.Admin = admin;
        cmd.m_strServerIP = "127.0.0.1";
        cmd.m_nServerPort = zari.port;
        cmd.m_strPid = "STATION1";
        cmd.Username = "trader";
        cmd.m_strPassword = "s3cret-pw";
        service.Defer = [](std::function<void()> e) { QTimer::singleShot(0, qApp, std::move(e)); };
        frame = std::make_unique<brindlow::CMainFrame>(ctx, cmd);
        frame->SetToken("tok-160");
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { quit = true; });
    }
    // Logs in; the listener's backlog holds the bridge's connect until the test accepts it.
    void Start(const std::string& logName) {
        frame->showMinimized();
        ctx.log.Open(::testing::TempDir() + logName);
        frame->Engine().ConnectSunGard(&service);
        QElapsedTimer t;
        t.start();
        while (!frame->LinkSocket() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_NE(frame->LinkSocket(), nullptr) << boxes.LastText();
        zari.Accept();
    }
    bool ExitPosted(int ms = 2000) {
        QElapsedTimer t;
        t.start();
        while (frame->isVisible() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !frame->isVisible();
    }
};

}  // namespace

TEST(BrindlowLink, ServiceUpConnectsIdentifiesAndAnswersThroughTheLink) {
    Program p;
    p.service.quotes["VOD.L"] = {{2, brindlow::infolink::CInfoValue::Real(231.5)}};
    ASSERT_NO_FATAL_FAILURE(p.Start("brindlow_link.log"));
    auto id = Decode<CIdentifyMsg>(p.zari.NextFrame());
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->ProcessType, 160);
    EXPECT_EQ(id->QuoteId, "tok-160");
    EXPECT_EQ(id->Pid, "STATION1");
    EXPECT_EQ(p.frame->ShownIcon(), brindlow::kIconUp);
    EXPECT_EQ(p.service.passwordGiven, "s3cret-pw");

    CIdentifyMsg mine;
    EXPECT_TRUE(p.zari.SendMsg(mine));
    CQuoteRqstMsg rq;
    rq.Registering = rq.SnapQuote = true;
    rq.SourceThreadId = 42;
    rq.AddSym("VOD.LN", "");
    EXPECT_TRUE(p.zari.SendMsg(rq));
    auto reply = Decode<CQuoteRplyMsg>(p.zari.NextFrame());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->DestThreadId, 42);
    EXPECT_EQ(reply->Underlying, "VOD.LN");
    EXPECT_DOUBLE_EQ(reply->GetFirstQuoteItem()->LastPrice, 231.5);
    EXPECT_EQ(p.frame->LinkSocket()->State, SocketStates::Ok);

    // Level 2 of London goes to the order book, of Hong Kong to a level-2 quote record.
    CQuoteRqstMsg l2;
    l2.Level = 2;
    l2.Registering = true;
    l2.AddSym("VOD.LN", "");
    l2.AddSym("0700.HK", "");
    EXPECT_TRUE(p.zari.SendMsg(l2));
    auto book = Decode<CQuoteRplyMsg>(p.zari.NextFrame());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetQuoteItemCount(), 0);  // the scripted book of VOD.L2 has no rows
    auto hk = Decode<CQuoteRplyMsg>(p.zari.NextFrame());
    ASSERT_NE(hk, nullptr);
    EXPECT_EQ(hk->GetQuoteItemCount(), 10);
    EXPECT_NE(p.service.BookFor("VOD.L2"), nullptr);
    EXPECT_NE(p.service.QuoteFor("0700.HK2"), nullptr);

    // A second 502 keeps the link.
    CDataSocket* link = p.frame->LinkSocket();
    p.service.RaiseStatus(502, "up again");
    EXPECT_EQ(p.frame->LinkSocket(), link);

    // Closing the window logs out of Zari.
    p.frame.reset();
    CBaseMsg b;
    ASSERT_TRUE(BaseMsgFromFrame(p.zari.NextFrame(), b));
    EXPECT_EQ(b.MsgType, static_cast<int>(MsgTypes::LogoutMsg));
    p.ctx.log.Close();
    std::ifstream in(::testing::TempDir() + "brindlow_link.log");
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("s3cret-pw"), std::string::npos);
    EXPECT_NE(all.find("] Connected to Qor(127.0.0.1:"), std::string::npos);
    EXPECT_NE(all.find("] Quote.Monitor (VOD.L)"), std::string::npos);
}

TEST(BrindlowLink, CodeOneOrEightOrAClosedLinkEndTheProgram) {
    for (int how : {1, 8, 0}) {
        SCOPED_TRACE(how);
        Program p;
        ASSERT_NO_FATAL_FAILURE(p.Start("brindlow_exit.log"));
        ASSERT_FALSE(p.zari.NextFrame().empty());
        if (how == 0) {
            ::close(p.zari.fd);
            p.zari.fd = -1;
        } else {
            CGeneralMsg g;
            g.Action = 3;
            EXPECT_TRUE(p.zari.SendMsg(g));
            EXPECT_FALSE(p.ExitPosted(300));
            g.Action = how;
            EXPECT_TRUE(p.zari.SendMsg(g));
        }
        EXPECT_TRUE(p.ExitPosted());
    }
}

TEST(BrindlowLink, AdminWindowShowsTheNewestLogLineFirst) {
    Program p(true);
    p.frame->show();
    ASSERT_NO_FATAL_FAILURE(p.Start("brindlow_admin.log"));
    p.zari.NextFrame();
    QListWidget* list = p.frame->LogList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(p.frame.get()));
    ASSERT_GT(list->count(), 3);
    EXPECT_NE(list->item(0)->text().indexOf("Connected to Qor"), -1);
    EXPECT_NE(list->item(list->count() - 1)->text().indexOf(QString::fromStdString(ToDateDisplay(DateNow()))), -1);
    p.frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tvltest::SaveScreenshot(p.frame.get(), "brindlow_admin_window").empty());

    // Without Admin the restored window shows the label and the icon only.
    Program plain;
    plain.frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(plain.frame->LogList()->isVisibleTo(plain.frame.get()));
    EXPECT_LT(plain.frame->height(), p.frame->height());
    EXPECT_FALSE(tvltest::SaveScreenshot(plain.frame.get(), "brindlow_plain_window").empty());
}
