// The messenger over a recording shell: the history's pages and where they stop, live mail held
// back while it loads and shown after, the checks and fields of a sent message, and the keys.
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tvl::mail;

// Stands in for the main window behind the messenger. It keeps what the frame asks for, sends and
// warns about, so the tests can compare whole sequences. With connected false, SendMail and
// RequestMailList report failure and record nothing.
struct RecordingMailShell final : IMailShell {
    std::string file;
    // The frame offers its recipient kinds by this letter, so a test that needs another one sets
    // it before Open.
    char stationType = 'T';
    bool connected = true;
    std::vector<int> asked;     // the record ids of the history requests
    std::vector<std::string> sent;
    std::vector<std::string> warnings;
    int blinkStops = 0;
    std::string Title() const override { return "bob"; }
    std::string TraderId() const override { return "bob"; }
    std::string SenderId() const override { return "bob"; }
    char StationType() const override { return stationType; }
    std::string SettingsFile() const override { return file; }
    bool OpenedByRestore() const override { return false; }
    bool SendMail(CNewMailMsg& m) override
    {
        // Text and first recipient are joined by a bar; a message without a recipient, as one to
        // everyone, ends in the bar, for example "hi|".
        if (connected)
            sent.push_back(m.Text + "|" + (m.StationList.empty() ? "" : m.StationList[0]));
        return connected;
    }
    bool RequestMailList(std::uint32_t, CMailListRqstMsg& r) override
    {
        if (connected)
            asked.push_back(r.RecordId);
        return connected;
    }
    void Warn(const std::string& text, const std::string&) override { warnings.push_back(text); }
    void StopBlink() override { ++blinkStops; }
    void RunMainCommand(unsigned id) override { mainCommands.push_back(id); }
    std::vector<unsigned> mainCommands;
    void NotifyLinkGroup(std::uint32_t, const std::string&) override {}
    const CHotKeyTable* HotKeys() const override { return nullptr; }
    void RunGlobalHotkeyAction(std::uint32_t, const CHotKeyRow&) override {}
};

// Builds a history reply with consecutive record ids, so MailPage(251, 250) ends at id 500. asked
// is the page size the reply claims was requested; a count below it makes a short page.
std::unique_ptr<CMailListRplyMsg> MailPage(int first, int count, int asked = 250)
{
    auto r = std::make_unique<CMailListRplyMsg>();
    r->RqstRecordCnt = asked;
    for (int i = 0; i < count; ++i) {
        auto* item = new CMailItem;
        item->RecordId = first + i;
        item->Text = "m" + std::to_string(first + i);
        item->Time = "093000";
        item->OriginPid = "alice";
        item->StationType = 'T';
        item->Station = "bob";
        r->MailList.Add(item);
    }
    return r;
}

// Live mail carries date and time in one string, where the history items above carry the time
// alone. The inbox shows 20261228101500 as 10:15:00.
std::unique_ptr<CMailMsg> LiveMail(const char* text)
{
    auto m = std::make_unique<CMailMsg>();
    m->Text = text;
    m->Time = "20261228101500";
    m->OriginPid = "alice";
    m->StationType = 'T';
    m->Station = "bob";
    return m;
}

// The frame works on the shell by reference, so shell must stay declared before frame: members are
// destroyed in reverse order, and the frame goes first.
struct MailFrameTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    RecordingMailShell shell;
    std::unique_ptr<CMailMsgFrame> frame;
    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        shell.file = (dir.path() / "last.ini").string();
    }
    // Kept apart from SetUp so that a test can change the shell's station type or connection
    // first. StartUp sends the first history request, from record id 0.
    void Open()
    {
        frame = std::make_unique<CMailMsgFrame>(shell);
        frame->show();
        frame->StartUp();
    }
    // Counts the mark put before messages from others. Each message built by MailPage and LiveMail
    // comes from alice while the shell is bob, so each one counts.
    int Entries() const { return frame->Inbox()->toPlainText().count(">> "); }
};

TEST_F(MailFrameTest, SixHundredMessagesArriveAsThreePagesAndLiveMailWaitsForThem)
{
    Open();
    EXPECT_EQ(shell.blinkStops, 1) << "opening the messenger stops the new-mail blink";
    ASSERT_EQ(shell.asked, (std::vector<int>{0}));
    frame->OnReply(MailPage(1, 250).get());
    // Arrives between two pages, while Loading is still true.
    frame->OnSubscribedData(LiveMail("while loading").get(), nullptr);
    frame->OnReply(MailPage(251, 250).get());
    EXPECT_EQ(shell.asked, (std::vector<int>{0, 250, 500})) << "each page from the last record id";
    EXPECT_TRUE(frame->Loading());
    frame->OnReply(MailPage(501, 100).get());
    EXPECT_FALSE(frame->Loading()) << "a short page ends the load";
    EXPECT_EQ(Entries(), 600);
    // Mail that came in during the load is not added when the load ends either; the 600 entries
    // are the history alone.
    EXPECT_FALSE(frame->Inbox()->toPlainText().contains("while loading"));
    frame->OnSubscribedData(LiveMail("after").get(), nullptr);
    EXPECT_TRUE(frame->Inbox()->toPlainText().endsWith(">> 10:15:00 - alice to Station (bob):  after\n\n"))
        << frame->Inbox()->toPlainText().right(80).toStdString();
}

// A page with as many records as were asked for may have more behind it, so only a short or empty
// page, or one that makes no progress, ends the load.
TEST_F(MailFrameTest, AFullLastPageNeedsAnEmptyOneAndAStuckOrCountlessPeerStops)
{
    Open();
    frame->OnReply(MailPage(1, 250).get());
    // 250 of 250 looked like a full page and led to a request from 250. The empty answer ends the
    // load without a further request.
    frame->OnReply(MailPage(251, 0).get());
    EXPECT_EQ(shell.asked, (std::vector<int>{0, 250}));
    EXPECT_FALSE(frame->Loading());

    // A second load in the same window. The recorded requests are not reset, so the list expected
    // below begins with the two of the first load.
    frame->RequestMailList(0);
    frame->OnReply(MailPage(1, 250, 0).get()); // no RqstRecordCnt: the 250 asked for count
    // The last id is 250 again, the id already asked from. Another request would bring the same
    // page without end, so the frame stops here.
    frame->OnReply(MailPage(1, 250, 0).get()); // the same page again: the last id did not move
    EXPECT_EQ(shell.asked, (std::vector<int>{0, 250, 0, 250}));
    EXPECT_FALSE(frame->Loading()) << "a peer that repeats its last id ends the load";
}

TEST_F(MailFrameTest, AReturnedOrUnsentRequestLetsLiveMailThrough)
{
    // Set before Open, so the very first request fails. The frame must not go on waiting for an
    // answer that cannot come, or it would hold back live mail for good.
    shell.connected = false;
    Open();
    EXPECT_FALSE(frame->Loading()) << "without the order connection no history comes";
    frame->OnSubscribedData(LiveMail("one").get(), nullptr);
    EXPECT_EQ(Entries(), 1);

    shell.connected = true;
    frame->RequestMailList(0);
    // A reply that is itself a history request, not a page, means the server handed it back. The
    // frame warns and leaves the loading state.
    CMailListRqstMsg back;
    frame->OnReply(&back);
    EXPECT_EQ(shell.warnings.back(), "The history request was returned by the server.");
    EXPECT_FALSE(frame->Loading());
    frame->OnSubscribedData(LiveMail("two").get(), nullptr);
    EXPECT_EQ(Entries(), 1) << "the inbox was emptied by the new load, then 'two' arrived";
}

TEST_F(MailFrameTest, SendingChecksTheBarReplacesTildesAndKeepsTheTextWithoutAConnection)
{
    Open();
    EXPECT_FALSE(frame->KindBox()->isEnabled()) << "a trader writes to traders only";
    // This text survives the refused Send and is the one sent further down, where its tilde has
    // become a blank: "a b".
    frame->Outbox()->setPlainText("a~b");
    frame->Send();
    EXPECT_EQ(shell.warnings.back(), "Please enter a recipient.");
    EXPECT_TRUE(shell.sent.empty());
    // The recipient box takes a trader id's letters and digits and completes it from the history.
    QTest::keyClicks(frame->RecipientBox()->lineEdit(), "AL~ICE");
    frame->Outbox()->setFocus();
    QTest::keyClick(frame->Outbox(), Qt::Key_Return, Qt::ControlModifier);
    // The recipient box let the typed tilde through to neither its text nor the message, so AL~ICE
    // arrives as ALICE.
    ASSERT_EQ(shell.sent, (std::vector<std::string>{"a b|ALICE"}));
    EXPECT_TRUE(frame->Outbox()->toPlainText().isEmpty()) << "ClearMsg empties the outbox";
    EXPECT_EQ(frame->RecipientBox()->itemText(0), "ALICE") << "the recipient heads the history";
    // Emptied first so that AL is typed into a blank box; the rest is then completed from the
    // history entry made by the send.
    frame->RecipientBox()->setEditText("");
    QTest::keyClicks(frame->RecipientBox()->lineEdit(), "AL");
    EXPECT_EQ(frame->RecipientBox()->currentText(), "ALICE");

    // Enter is a line break unless EnterSends; without the order connection the text stays.
    QTest::keyClicks(frame->Outbox(), "x");
    QTest::keyClick(frame->Outbox(), Qt::Key_Return);
    EXPECT_EQ(frame->Outbox()->toPlainText(), "x\n");
    shell.connected = false;
    // Unlike the main Enter key, the keypad's Enter sends without an option. Here the send fails,
    // and the outbox is cleared only after a successful one, so the user's text is not lost.
    QTest::keyClick(frame->Outbox(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shell.warnings.back(), "The message was not sent: there is no connection to the order server.");
    EXPECT_EQ(frame->Outbox()->toPlainText(), "x\n");
    tvltest::SaveScreenshot(frame.get(), "mail_frame");
}

TEST_F(MailFrameTest, AManagersStationWritesToEveryKindAndClearAddressesEveryone)
{
    // Must be set before Open, because the frame fills its kinds from the station type.
    shell.stationType = 'M';
    Open();
    QStringList kinds;
    for (int i = 0; i < frame->KindBox()->count(); ++i)
        kinds << frame->KindBox()->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"All", "Manager", "Supervisor", "Trader"}));
    EXPECT_EQ(frame->KindBox()->currentText(), "Trader");
    EXPECT_TRUE(frame->RecipientBox()->isEnabled());
    frame->Outbox()->setPlainText("x");
    // Clear also resets the addressing: the kind goes from Trader back to All, which disables the
    // recipient box. The messages below therefore go out with no station.
    frame->Clear();
    EXPECT_EQ(frame->KindBox()->currentText(), "All");
    EXPECT_FALSE(frame->RecipientBox()->isEnabled()) << "no recipient for everyone";
    EXPECT_TRUE(frame->Outbox()->toPlainText().isEmpty());

    // The keypad Enter and Ctrl+Enter send from anywhere in the window.
    for (QWidget* from : {static_cast<QWidget*>(frame->Inbox()), static_cast<QWidget*>(frame->KindBox())}) {
        // Refilled in each round because a successful send has emptied the outbox.
        frame->Outbox()->setPlainText("hi");
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Enter, Qt::KeypadModifier);
        // The outbox was already emptied in this round, so this second key adds no message: two
        // rounds leave two entries, not four.
        QTest::keyClick(from, Qt::Key_Return, Qt::ControlModifier);
    }
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"hi|", "hi|"})) << "ClearMsg empties the outbox after each";
}

} // namespace

// The right button has two uses on the bar, told apart by movement: press, move and release drags
// the window, press and release on the spot opens the popup.
TEST_F(MailFrameTest, TheRecipientBarMovesTheWindowByTheRightButtonAndOpensItsPopup)
{
    Open();
    // The window has to be on screen before its position is compared and the bar's points are
    // mapped to the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QWidget* bar = frame->RecipientBar();
    ASSERT_NE(bar, nullptr);
    const QPoint at(2, bar->height() / 2);
    const QPoint before = frame->pos();
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        // The screen position is worked out when the event is sent. After the move has shifted the
        // window, the same local point in the release lies a further 40, 25 along, yet the
        // expected offset stays 40, 25: the release must not move the window again.
        QMouseEvent e(type, QPointF(local), QPointF(bar->mapToGlobal(local)), Qt::RightButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::RightButton);
    send(QEvent::MouseMove, at + QPoint(40, 25), Qt::RightButton);
    send(QEvent::MouseButtonRelease, at + QPoint(40, 25), Qt::NoButton);
    EXPECT_EQ(frame->pos() - before, QPoint(40, 25)) << "a right-button drag moves the window";
    EXPECT_EQ(frame->ShownPopup(), nullptr) << "a drag opens no popup";

    // Both events use the same point with no move between them, which makes this a click.
    send(QEvent::MouseButtonPress, at, Qt::RightButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    QMenu* popup = frame->ShownPopup();
    ASSERT_NE(popup, nullptr) << "a right click opens the popup";
    QStringList titles;
    for (QAction* a : popup->actions())
        if (!a->isSeparator())
            titles << a->text();
    // Expected titles are loaded by id from the same resources the frame uses, so the test does
    // not depend on their wording.
    auto res = [](unsigned id) { return QString::fromStdString(LoadResString(id)); };
    EXPECT_EQ(titles, (QStringList{res(2613), res(3734), res(2614), res(2615), res(2616), res(2617)}));
    // Each of the window's three menus holds its own commands, by id.
    auto ids = [&](int at) {
        std::vector<unsigned> v;
        // at is here an index into the popup's entries and hides the point of the same name above.
        // Each command carries its id as the action's data.
        for (QAction* a : popup->actions()[at]->menu()->actions())
            v.push_back(a->data().toUInt());
        return v;
    };
    // The positions count the separators, which titles leaves out, so the three menus are at 0, 2
    // and 4.
    EXPECT_EQ(ids(0), (std::vector<unsigned>{CMailMsgFrame::ID_SEND, CMailMsgFrame::ID_CLEAR}));
    EXPECT_EQ(ids(2), (std::vector<unsigned>{CMailMsgFrame::ID_MENU_BAR}));
    EXPECT_EQ(ids(4), (std::vector<unsigned>{CMailMsgFrame::ID_SETTINGS}));
    QStringList menus;
    for (QAction* a : frame->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{res(2613), res(3734), res(2614)})) << "the menu bar shows the same three menus";
    // The last entry is not handled in the messenger; it reaches the shell through RunMainCommand,
    // where its id is recorded.
    popup->actions().back()->trigger();
    EXPECT_EQ(shell.mainCommands, std::vector<unsigned>{57665}) << "the exit entry leaves through the main window";
    tvltest::SaveScreenshot(popup, "mail_bar_popup");
}
