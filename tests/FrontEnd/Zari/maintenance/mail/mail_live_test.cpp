// The messenger as two traders use it: Zari logged in as bob against the test server program,
// alice on a connection of her own. Her mail starts bob's new-mail blink, opening the messenger
// from the menu stops it and loads the day's history, her next mail arrives live, and bob's reply
// reaches her with the tilde turned into a blank.
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "msg/mail/MailMsgs.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::mail::CMailMsgFrame;
using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr const char* kMailUsers = "[Users]\nbob=bob-pw\nalice=alice-pw\n"
                                   "[User.bob]\nAccounts=BOB-1\n"
                                   "[User.alice]\nAccounts=ALICE-1\n";

struct MailLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;

    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", kMailUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        // Two messages of the morning wait in bob's mailbox.
        AliceWrites("good morning");
        AliceWrites("lunch?");
        password = "bob-pw";
        extraArgs = {"/Pid:bob"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    void AliceWrites(const char* text)
    {
        CNewMailMsg m;
        m.StationList = {"bob"};
        m.StationType = 'T';
        m.Text = text;
        m.OriginPid = "alice";
        ASSERT_TRUE(alice.Send(m));
        // Her own copy comes back to her.
        ASSERT_TRUE(alice.ReceiveType(MsgTypes::MailMsg));
    }
};

} // namespace

TEST_F(MailLive, AlicesMailBlinksUntilBobOpensTheMessengerAndTheyWriteBothWays)
{
    AliceWrites("are you there?");
    ASSERT_TRUE(PumpLive([&] { return frame->m_bBlinking; })) << "new mail did not start the blink";

    ASSERT_TRUE(ClickMenuCommand(frame, 32782)) << "no enabled mail command in the menus";
    CMailMsgFrame* mail = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (mail = tvltest::OpenFrameOf<CMailMsgFrame>(global)) != nullptr; }));
    EXPECT_FALSE(frame->m_bBlinking) << "opening the messenger stops the blink";
    ASSERT_TRUE(PumpLive([&] { return !mail->Loading(); }));
    const QString history = mail->Inbox()->toPlainText();
    EXPECT_TRUE(history.contains(" - alice to Station (bob):  good morning")) << history.toStdString();
    EXPECT_TRUE(history.contains("lunch?"));
    EXPECT_TRUE(history.contains("are you there?"));
    EXPECT_TRUE(history.startsWith(">> ")) << "another's message is marked";

    AliceWrites("still there?");
    ASSERT_TRUE(PumpLive([&] { return mail->Inbox()->toPlainText().contains("still there?"); }))
        << "alice's live mail did not reach the inbox";

    // bob answers: recipient, text with a tilde, Send.
    mail->activateWindow();
    auto* to = FindCtrlAs<QComboBox>(mail, 1011);
    ASSERT_NE(to, nullptr);
    to->setFocus();
    QTest::keyClicks(to->lineEdit(), "alice");
    QTest::keyClick(to->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(mail->Outbox()->hasFocus()) << "Tab leaves the recipient for the outbox";
    QTest::keyClicks(mail->Outbox(), "yes~here");
    QTest::mouseClick(FindCtrlAs<QPushButton>(mail, 1002), Qt::LeftButton);
    auto got = tvltest::TestClient::As<CMailMsg>(alice.ReceiveType(MsgTypes::MailMsg));
    ASSERT_TRUE(got) << "bob's answer did not reach alice";
    EXPECT_EQ(got->Text, "yes here");
    EXPECT_EQ(got->OriginPid, global.m_strTraderId);
    EXPECT_TRUE(mail->Outbox()->toPlainText().isEmpty());
    // The server's copy shows in bob's inbox, without the mark of another's message.
    const QString ownLine = QString::fromStdString(" - " + global.m_strTraderId + " to Station (alice):  yes here");
    ASSERT_TRUE(PumpLive([&] { return mail->Inbox()->toPlainText().contains(ownLine); }))
        << mail->Inbox()->toPlainText().right(160).toStdString();
    const QString inbox = mail->Inbox()->toPlainText();
    const int own = inbox.lastIndexOf(ownLine);
    EXPECT_NE(inbox.mid(own - 11, 3), ">> ") << inbox.right(120).toStdString();
    mail->raise();
    tvltest::SaveScreenshot(mail, "messenger_live");
}
