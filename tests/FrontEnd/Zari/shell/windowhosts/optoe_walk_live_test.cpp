// The options window's swipe walk, desk orders, book clicks, editor and printing from Zari's start-up: a
// hotkey button naming a swipe list sends one order per listed venue, at most four; a desk trader
// drops a client's option desk order on the window, sends against it, and the list lets it go.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "gui/controls/StatusBar.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/PriceTypes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tvl::optoe::COptionsOeFrame;
using tvl::optoe::COptionsOeView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The cache's option orders of a series, oldest record first.
std::vector<const COrderUpdateItem*> WalkOrdersOf(CGlobal& global, const std::string& series)
{
    // The pointers returned are borrowed from the cache's order map, so they hold only while the
    // cache keeps those orders; call again after pumping events rather than keeping an old list. A
    // cache with no option map gives an empty list, the same answer as a map with no order of the
    // series.
    std::vector<const COrderUpdateItem*> out;
    if (tvl::cache::OrderMap* map = global.ClientCache()->GetOrderMap('O'))
        for (const auto& [key, o] : *map)
            if (o && o->Sym == series)
                out.push_back(o.get());
    // The map is walked in the order of its keys, which need not be the order of the record ids.
    // The venue check compares by position, so it depends on this sort.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->RecordId < b->RecordId; });
    return out;
}

// A send button (mode 1) buying 1 over the ask to the swipe list "[SW]".
constexpr const char* kSwipeHotKeys =
    "* option hotkeys\n"
    "24=1~25=0~1=11001~2=113~3=0~4=1~5=1~13=4~14=1~9=0~8=0.5000~22=1~6=Current~7=(Ask)~11=[SW]~12=Current~"
    "10=Current~21=Swipe 1~\n"
    "24=1~25=0~1=11002~2=114~3=0~4=1~5=1~13=4~14=2~9=0~8=0.0000~22=1~6=Current~7=(Bid)~11=Current~12=Current~"
    "10=Current~21=Fill 1~\n";

// The profile entries and hotkeys are written before the log-in, so they are already in place when
// the program starts and its windows read them. A test that needs other settings has to write them
// before calling this SetUp.
struct OptionsOeWalkLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        WritePrivateProfileString("OptionsOe-0", "OptionalBars", "1,1,1,0,1,1,1,1,0", ".\\$TvlDef.ini");
        // Only hotkey 11001 is put on the bar. 11002 stays off it on purpose: the editor test
        // expects it to be the one hotkey still offered.
        WritePrivateProfileString("OptionsOe-0", "HkButtons", "~11001,16711680,16777215,", ".\\$TvlDef.ini");
        // Five venues; the station's four-destination limit is on.
        WritePrivateProfileString("OES-OptMultiLists", "SW", "OPAL,ORCA,ONYX,OLIVE,OTTER", ".\\$TvlGlobal.ini");
        // The first hotkey names its destination as [SW], which has to match the key SW of the
        // list written above.
        UseStationHotKeys(hk::EncodeHotKeyText(kSwipeHotKeys));
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        // Guards the index 4 used on the next line. A fatal failure in SetUp makes googletest skip
        // the test body, so no test runs with a half-started program.
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

// One click must become four orders. The test counts them, checks their venues and then uses the
// resulting fills to check the status bar, so the later steps depend on all four orders having
// been filled.
TEST_F(OptionsOeWalkLive, AHotkeyButtonOfASwipeListSendsToFourVenuesAndRunsTheAfterStepOnce)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    // Read before the click, so the end of the test can tell whether the walk over the venues left
    // the trader's own destination in the box.
    const std::string shownDest = view->OrderBar()->Destination()->currentText().toStdString();

    QPushButton* button = nullptr;
    for (auto* b : view->HotkeyBar()->findChildren<QPushButton*>())
        if (b->property("ctrlId").toInt() == 1868)
            button = b;
    ASSERT_NE(button, nullptr) << "no hotkey button";
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text().toStdString(), "Swipe 1");
    // The focus is parked in the price box so that finding it in the symbol box later proves the
    // after-send step moved it.
    view->OrderBar()->Price()->setFocus();
    // Drops boxes answered earlier, so the count and last text in a failure message belong to this
    // click.
    answers.Clear();
    answers.SetDefault(IDYES);  // the gate asks about prices over the ask
    QTest::mouseClick(button, Qt::LeftButton);
    // Waiting for at least four, not exactly four, lets a fifth order through to the exact count
    // below instead of ending here as a timeout.
    ASSERT_TRUE(PumpLive([&] { return WalkOrdersOf(global, series).size() >= 4; }))
        << "the walk's orders never reached the server (" << WalkOrdersOf(global, series).size()
        << " did); boxes " << answers.Count() << ", last: " << answers.LastText();
    // The condition is never true, so this simply pumps events for the full 500 ms. A fifth order
    // gets time to arrive; without the pause the limit check could pass too early.
    PumpLive([] { return false; }, 500);
    const auto sent = WalkOrdersOf(global, series);
    ASSERT_EQ(sent.size(), 4u) << "the four-destination limit was not kept";
    // The list holds five venues and the limit is four, so OTTER, the last, is the one left out.
    // Record ids rise in the order the server took the orders, so position i here is also the i-th
    // venue of the list.
    const std::vector<std::string> venues = {"OPAL", "ORCA", "ONYX", "OLIVE"};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]->Dest, venues[i]) << "order " << i;
        EXPECT_EQ(sent[i]->Qty, 1);
        EXPECT_EQ(sent[i]->Side, 'B');
        EXPECT_EQ(sent[i]->PutCall, 'C');
    }
    // The after-send step ran once, at the end: the focus is back in the symbol box and the
    // destination box still shows what it showed.
    EXPECT_TRUE(view->SymbolBox()->hasFocus() || view->SymbolBox()->lineEdit()->hasFocus());
    EXPECT_EQ(view->OrderBar()->Destination()->currentText().toStdString(), shownDest);
    // The fills show on the position pane; the mail blink changes only the mail pane, and a wider
    // window widens the message pane while the other panes keep their widths at the right.
    CTvlStatusBar* status = ooe->GetStatusBar();
    // Four buys of 1 contract each, all filled, make a position of 4. The wait is needed because
    // the fills come back from the server after the orders do.
    ASSERT_TRUE(PumpLive([&] { return ooe->m_nPosition == 4; })) << "the fills' position is not shown";
    const QString position = status->GetPaneText(COptionsOeFrame::kPositionPane);
    EXPECT_EQ(position.toStdString(), Format(LoadResString(2856).c_str(), 4));
    // The phase is set before the broadcast because the broadcast itself carries no argument. Both
    // phases are tried: true must show M and false must empty the mail pane, with the position
    // text unchanged each time.
    for (bool phase : {true, false}) {
        global.Frames().m_bBlinkPhase = phase;
        global.Frames().BroadcastBlink();
        EXPECT_EQ(status->GetPaneText(COptionsOeFrame::kPositionPane), position) << "the mail blink took the position pane";
        EXPECT_EQ(status->GetPaneText(COptionsOeFrame::kMailPane), phase ? "M" : "");
    }
    // Both rectangles are taken before the window is widened, as the checks below compare against
    // them: 100 pixels more must all go to the message pane, moving the position pane right by 100
    // at an unchanged width.
    const QRect message = status->GetItemRect(COptionsOeFrame::kMessagePane);
    const QRect pos = status->GetItemRect(COptionsOeFrame::kPositionPane);
    ooe->resize(ooe->width() + 100, ooe->height());
    ASSERT_TRUE(PumpLive([&] { return status->GetItemRect(COptionsOeFrame::kPositionPane).x() == pos.x() + 100; }, 3000))
        << "the position pane did not move with the window's edge";
    EXPECT_EQ(status->GetItemRect(COptionsOeFrame::kMessagePane).width(), message.width() + 100);
    EXPECT_EQ(status->GetItemRect(COptionsOeFrame::kPositionPane).width(), pos.width());
    // A double click on the mail pane opens the mail window.
    QTest::mouseDClick(status, Qt::LeftButton, {}, status->GetItemRect(COptionsOeFrame::kMailPane).center());
    tvl::mail::CMailMsgFrame* mail = nullptr;
    // The condition assigns the window it finds to mail, so the pointer is set exactly when the
    // wait succeeds and stays null on a timeout.
    EXPECT_TRUE(PumpLive([&] { return (mail = OpenFrameOf<tvl::mail::CMailMsgFrame>(global)) != nullptr; }, 5000))
        << "the mail pane's double click opened no mail window";
    if (mail != nullptr) {
        mail->close();
        QTest::qWait(200);
    }
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_swipe_walk");

    ooe->close();
    QTest::qWait(300);
}

// The steps share one window and build on each other: the routed click needs the book filled, the
// drag needs the header shown, and the editor starts from the single button the fixture put on the
// bar.
TEST_F(OptionsOeWalkLive, BookClicksHeaderDragsAndTheButtonEditorReachTheWindow)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(720, 460);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();

    // With "ClickUseDest" and the routes of the options settings, a click on the CBOE bid picks
    // the venue routed for CBOE.
    global.GlobalSettings()->ClickUseDest = true;
    global.GlobalSettings()->OoeRouteType = 1;
    global.GlobalSettings()->m_mapOoeRoutes.Set("CBOE", "ORCA");
    // Starting from OPAL means ORCA can only come from the click on the grid.
    view->OrderBar()->Destination()->setCurrentIndex(view->OrderBar()->Destination()->findText("OPAL"));
    // This is a position among the displayed rows, not a book id; -1 means not found, since 0 is a
    // valid first row.
    int cboe = -1;
    ASSERT_TRUE(PumpLive([&] {
        // DisplayRows gives the book ids in the order shown, so the index into it is what the
        // click position needs. Each id is looked up in the book to find its maker, and keyed rows
        // are passed over.
        const auto& ids = view->BidGrid()->DisplayRows();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (const auto* r = view->Book().Find(ids[i]); r != nullptr && r->Maker == "CBOE" && !r->Keyed)
                cboe = static_cast<int>(i);
        return cboe >= 0;
    }, 3000)) << "no CBOE bid in the grid";
    const int h = view->BidGrid()->RowHeight();
    // Read before the header may be switched on below, so it serves the first click only and must
    // not be reused after that.
    const int top = view->BidGrid()->HeaderHeight();
    // Aims at the middle of the row: with a header of 30, rows of 20 and row 2, y is 30 + 40 + 10
    // = 80.
    QTest::mouseClick(view->BidGrid(), Qt::LeftButton, {}, QPoint(view->BidGrid()->width() / 2, top + cboe * h + h / 2));
    EXPECT_EQ(view->OrderBar()->Destination()->currentText().toStdString(), "ORCA");

    // The exchange column dragged along the header behind the price column: the bid grid's column
    // set takes the order and the series' book fills the grid again.
    if (!view->Settings().ShowHeader)
        ooe->RunCommand(COptionsOeFrame::ID_HEADERS);
    ASSERT_TRUE(view->Settings().ShowHeader);
    // The heading row stands taller than a book row: its lower part is no click on the first row.
    QSignalSpy rowClicks(view->BidGrid(), &tvl::optoe::COptionsOeBookGrid::rowClicked);
    // The point lies 2 pixels below the height of one book row. If the heading were only as tall
    // as a row, this would land on the first book row and the spy would count it.
    QTest::mouseClick(view->BidGrid(), Qt::LeftButton, {}, QPoint(view->BidGrid()->width() / 2, h + 2));
    EXPECT_EQ(rowClicks.count(), 0) << "a click in the heading row clicked a book row";
    ASSERT_GE(view->Settings().BidCols.size(), 3u);
    // The ids are kept from before the drag, because the settings are changed by it and the swap
    // is checked against these two.
    const int first = view->Settings().BidCols[0].Id, second = view->Settings().BidCols[1].Id;
    const std::vector<int> widths = view->BidGrid()->ColumnWidths();
    // The drag starts at x = 3, so the first column has to be wider than that for the press to
    // fall inside it.
    ASSERT_GT(widths[0], 4);
    QTest::mousePress(view->BidGrid(), Qt::LeftButton, {}, QPoint(3, h / 2));
    // The release is on the last pixel of the second column: with widths of 50 and 60, x is 109.
    // Dropping there puts the first column behind the second.
    QTest::mouseRelease(view->BidGrid(), Qt::LeftButton, {}, QPoint(widths[0] + widths[1] - 1, h / 2));
    EXPECT_EQ(view->Settings().BidCols[0].Id, second);
    EXPECT_EQ(view->Settings().BidCols[1].Id, first);
    EXPECT_TRUE(PumpLive([&] { return view->BidGrid()->CellText(0, 0) != "" && ooe->m_strCurrentSeries == series; }, 5000))
        << "the book did not fill the rebuilt grid";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_column_moved");

    // The hotkey-button editor from the settings menu offers the hotkey not yet on the bar; added
    // and confirmed, the bar shows both buttons.
    QAction* editor = nullptr;
    // The search goes down through the submenus, and the command is recognised by the id in the
    // action's data, so the test does not depend on menu texts.
    for (QAction* a : ooe->menuBar()->findChildren<QAction*>())
        if (a->data().toUInt() == COptionsOeFrame::ID_HK_EDITOR && a->isEnabled())
            editor = a;
    ASSERT_NE(editor, nullptr) << "no hotkey-button editor in the window's menus";
    bool edited = false;
    // The editor is modal, so the call that opens it does not return until it is closed. The timer
    // has to be running beforehand to work the dialog from inside its own event loop.
    auto* poll = new QTimer(ooe);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, ooe, [&, poll] {
        auto* d = qobject_cast<tvl::dialogs::CHkButtonBarDlg*>(QApplication::activeModalWidget());
        // Until the editor is the active modal window the cast gives null and the next tick tries
        // again.
        if (!d || !d->isVisible())
            return;
        // Stopped before the dialog is touched, because the clicks below can run events and
        // another tick would then enter this code a second time. The timer is deleted later, as it
        // is still emitting its signal here.
        poll->stop();
        poll->deleteLater();
        edited = true;
        QListWidget* offered = nullptr;
        for (auto* l : d->findChildren<QListWidget*>())
            if (l->property("ctrlId").toInt() == 2095)
                offered = l;
        QPushButton* add = nullptr;
        QPushButton* ok = nullptr;
        for (auto* b : d->findChildren<QPushButton*>()) {
            if (b->property("ctrlId").toInt() == 1090)
                add = b;
            if (b->property("ctrlId").toInt() == IDOK)
                ok = b;
        }
        ASSERT_TRUE(offered && add && ok);
        // Two hotkeys are defined and one is already on the bar, which leaves one to offer.
        ASSERT_EQ(offered->count(), 1);
        EXPECT_EQ(offered->item(0)->text().toStdString().find("Fill 1") != std::string::npos, true)
            << offered->item(0)->text().toStdString();
        offered->setCurrentRow(0);
        QTest::mouseClick(add, Qt::LeftButton);
        tvltest::SaveScreenshot(d, "optoe_hotkey_editor");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start();
    // Returns only after the OK click in the timer's callback has closed the dialog, so edited can
    // be checked straight away.
    editor->trigger();
    ASSERT_TRUE(edited) << "the hotkey-button editor did not open";
    // The buttons are collected afresh, since confirming the editor may have rebuilt the bar.
    std::vector<std::string> names;
    for (auto* b : view->HotkeyBar()->findChildren<QPushButton*>())
        names.push_back(b->text().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Swipe 1", "Fill 1"}));
    EXPECT_TRUE(view->HotkeyBar()->isVisible());

    // Print preview from the commands menu: the window on one page.
    QAction* preview = nullptr;
    for (QAction* a : ooe->menuBar()->findChildren<QAction*>())
        if (a->data().toUInt() == COptionsOeFrame::ID_PRINT_PREVIEW)
            preview = a;
    ASSERT_NE(preview, nullptr) << "no print preview in the window's menus";
    // Stays -1 if the preview never opened, which fails the check just as a wrong page count does.
    int pages = -1;
    auto* waitPreview = new QTimer(ooe);
    waitPreview->setInterval(20);
    QObject::connect(waitPreview, &QTimer::timeout, ooe, [&, waitPreview] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // The dialog can be visible before its pages are laid out, so the callback keeps waiting
        // until at least one page exists.
        auto* shown = d->findChild<QPrintPreviewWidget*>();
        if (shown == nullptr || shown->pageCount() < 1)
            return;
        waitPreview->stop();
        waitPreview->deleteLater();
        pages = shown->pageCount();
        tvltest::SaveScreenshot(d, "optoe_print_preview");
        // Ends the modal loop so that the trigger call below can return; nothing is printed.
        d->reject();
    });
    waitPreview->start();
    preview->trigger();
    EXPECT_EQ(pages, 1) << "the preview showed no page of the window";
    ooe->close();
    QTest::qWait(300);
}

// The window is destroyed in the middle of its own send. Control then returns from the message box
// into code whose window and button no longer exist, and that code must stop without touching them
// or asking about the next venue.
TEST_F(OptionsOeWalkLive, AWindowClosedWhileTheGateAsksEndsTheWalkWithoutACrash)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty());
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    QPushButton* button = nullptr;
    for (auto* b : ooe->View()->HotkeyBar()->findChildren<QPushButton*>())
        if (b->property("ctrlId").toInt() == 1868)
            button = b;
    ASSERT_NE(button, nullptr);
    // The window goes while the gate's question about the price is up (a layout load, a logout
    // closing every window); the trader then says no.
    QPointer<COptionsOeFrame> alive(ooe);
    // Counts the questions. The swipe list has several venues, so a walk that carried on would ask
    // again and bring this to 2 or more.
    int asked = 0;
    // Setting a hook hands back the one that was there before; answerer holds that earlier hook,
    // not this lambda.
    MessageBoxHook answerer = SetMessageBoxHook([&](const MessageBoxRequest&) {
        ++asked;
        // Deletes at once, where a close could leave the object alive until later. The guarded
        // pointer turns null, so a second question would delete nothing and only raise the count.
        delete alive.data();
        return IDNO;
    });
    // After this click ooe and button are dangling; only the guarded pointer may be looked at.
    QTest::mouseClick(button, Qt::LeftButton);
    // The earlier hook goes back before the test ends, because the lambda refers to locals of this
    // function.
    SetMessageBoxHook(answerer);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(asked, 1) << "the walk went on after its window was gone";
    // Gives an order sent by mistake time to reach the cache before the list is found empty.
    PumpLive([] { return false; }, 300);
    EXPECT_TRUE(WalkOrdersOf(global, series).empty());
}

// Desk D1: "boss" works the trading desk, "alice" is its client.
constexpr const char* kOoeDeskUsers = "[Users]\n"
                                      "boss=boss-pw\nalice=alice-pw\n"
                                      "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                                      "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

// Two users are logged in to one server: boss through the program under test and alice through a
// bare test client. Whatever alice does therefore reaches the window only by way of the server.
struct OptionsOeDeskLive : tvltest::LiveZariTest {
    // Kept as a member so her connection lasts the whole test; the cancel at the end goes out on
    // it too.
    tvltest::TestClient alice;

    void SetUp() override
    {
        needsCache = true;
        // The users file has to be named before the server starts, as it is passed on the command
        // line.
        server.extraArgs = {"--users", dir.write("users.ini", kOoeDeskUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        // The password and the user id in the arguments below must belong to the same user, or the
        // log-in fails.
        password = "boss-pw";
        extraArgs = {"/Pid:boss", "/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // Alice routes an option order to the desk; its record id.
    int AliceDeskOrder(const std::string& series, char side, int qty)
    {
        // The server assigns the record id, so it is read from the update that comes back. The
        // result is 0 when the send fails or no matching update arrives, which is why callers
        // check for a value above 0.
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Instrument = 'O';
        o.Acct = "ALICE-1";
        o.Sym = series;
        o.Side = side;
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 0.05;
        o.Tif = 'D';
        o.Dest = "HARBOR";
        o.TempId = "OD1";
        if (!alice.Send(o))
            return 0;
        auto added = tvltest::TestClient::As<COrderUpdateMsg>(alice.ReceiveType(MsgTypes::OptionsOrderUpdateMsg));
        return added ? added->RecordId : 0;
    }
};

// Follows one desk order through its life: alice places it, boss drops it on the window and sends
// a child against it, then alice cancels it. The record id ties the steps together.
TEST_F(OptionsOeDeskLive, ADroppedDeskOrderIsSentAgainstAndLeavesTheListWhenCancelled)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 500);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    tvl::optoe::COptionsOeOrderBar* bar = view->OrderBar();
    const int deskId = AliceDeskOrder(series, 'B', 5);
    ASSERT_GT(deskId, 0) << "alice's option desk order was not taken";
    // The dropped text refers to the order by its record id, so the desk trader's cache must know
    // the order first.
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->FindOrderByRecordId(deskId) != nullptr; }))
        << "the desk order did not reach the desk trader's cache";

    // The desk window's drag text: desk-order mode comes on with the order in its list and fields.
    answers.Clear();
    // Fields are separated by tildes: for record 123 the text runs _TVL, the side's text, the
    // series, 0.05, 5, ALICE-1, 123, 0, HARBOR, x. Price, quantity, account and destination repeat
    // what AliceDeskOrder sent.
    ooe->DropText("_TVL~" + LoadResString(2709) + "~" + series + "~0.05~5~ALICE-1~" + std::to_string(deskId) +
                  "~0~HARBOR~x~|");
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    ASSERT_TRUE(view->Settings().Bars[8]) << "desk-order mode did not come on";
    ASSERT_EQ(bar->DeskOrders()->count(), 1);
    EXPECT_EQ(bar->DeskOrders()->itemData(0).toInt(), deskId);
    EXPECT_EQ(bar->Quantity()->value(), 5);
    EXPECT_EQ(bar->Account()->currentText().toStdString(), "ALICE-1");
    EXPECT_EQ(view->Orders()->HighlightedSide(), LoadResString(2709));
    EXPECT_NE(bar->Destination()->currentText().toStdString(), "HARBOR") << "the child would go back to the desk";

    // Ctrl+Enter sends the child against the desk order.
    auto childOf = [&]() -> const COrderUpdateItem* {
        // The desk order and its child are in the same series, so the desk order is told apart by
        // its id. A record without a positive id does not count as having reached the server.
        for (const COrderUpdateItem* o : WalkOrdersOf(global, series))
            if (o->RecordId > 0 && o->RecordId != deskId)
                return o;
        return nullptr;
    };
    // Nothing is typed first: the order goes out with the fields the drop filled in, which is what
    // the checks on account and quantity below rely on.
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return childOf() != nullptr; }))
        << "the desk child never reached the server; last box: " << answers.LastText();
    const COrderUpdateItem* child = childOf();
    EXPECT_EQ(child->ParentRecordId, deskId) << "the child is not tied to the desk order";
    EXPECT_NE(child->OrderFlags & 0x1000000, 0);
    EXPECT_EQ(child->Acct, "ALICE-1");
    // Either option book will do; the point is that the child left for a market and not for
    // HARBOR.
    EXPECT_TRUE(child->Dest == "OPAL" || child->Dest == "ORCA") << "the child went to " << child->Dest;
    EXPECT_EQ(child->Qty, 5);
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_desk_order");

    // Alice cancels her desk order: it leaves the list and the window lets the series go.
    COrderMsg cxl;
    cxl.SetRequestKind(MsgReasons::Cancel);
    // AliceDeskOrder hands back only the record id, so the client order id the cancel carries is
    // read from the desk trader's cache.
    const COrderUpdateItem* desk = global.ClientCache()->FindOrderByRecordId(deskId);
    ASSERT_NE(desk, nullptr);
    cxl.Instrument = 'O';
    cxl.Acct = "ALICE-1";
    cxl.Sym = series;
    cxl.Side = 'B';
    cxl.Qty = 5;
    cxl.Dest = "HARBOR";
    cxl.ClOrdId = desk->ClOrdId;
    cxl.RecordId = deskId;
    ASSERT_TRUE(alice.Send(cxl));
    // The cancel travels from alice through the server to this window, so the list is polled until
    // it empties.
    EXPECT_TRUE(PumpLive([&] { return bar->DeskOrders()->count() == 0; })) << "the cancelled desk order stayed listed";
    EXPECT_TRUE(PumpLive([&] { return view->UnderlyingSymbol().empty(); }, 3000)) << "the series stayed";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_desk_order_gone");
    ooe->close();
    QTest::qWait(300);
}

} // namespace
