// The order history window over a recording shell: what it registers and asks for by target and
// instrument, the returned request's warning, later windows' place, printing to PDF, its bars and
// menus, the header's drag and menu, hotkeys, window switching and the mail pane.
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "FrontEnd/Zari/frames/FrameHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QApplication>
#include <QTimer>
#include <QPrintPreviewWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace tvl::orderhistory;

// Opens real order history windows over a shell that only records what they ask of it, so each
// test can compare registrations, requests, warnings and commands with exact lists. The fixture
// loads the resource texts and gives the shell an ini file of its own; Open then shows and starts
// a window, and Reply hands it a log as the server would. Settings meant for a window must be in
// that ini file before Open. SwitchHost plays the application's part for the frame list, and
// Titles and ById read the menus.
struct RecordingShell final : IOrderHistoryShell {
    struct Reg {
        std::vector<int> types;
        std::vector<std::string> keys;
        // False for an unregister call, so closing a window adds entries to regs and removes none.
        bool reg;
    };
    std::vector<Reg> regs;
    std::vector<CLogListRqstMsg> requests;
    std::vector<std::string> warnings;
    bool connected = true, otherOpen = false;
    std::string file;
    void RegisterKeys(std::uint32_t, const std::vector<int>& t, const std::vector<std::string>& k, bool r) override
    {
        regs.push_back({t, k, r});
    }
    std::vector<std::string> AccountNames() const override { return {"ACC1", "ACC2"}; }
    // The window's second registration uses this id with "-S" added: "TRADER1-S".
    std::string TraderId() const override { return "TRADER1"; }
    std::string Title() const override { return "TRADER1"; }
    bool OriginAllowed() const override { return false; }
    // A fixed day, so the Date of a log request can be compared exactly.
    std::string Today() const override { return "20260105"; }
    bool SendLogRequest(std::uint32_t, CLogListRqstMsg& r) override
    {
        // A failed send leaves no trace in requests, so that list holds only what was really sent.
        if (!connected)
            return false;
        requests.push_back(r);
        return true;
    }
    // Joined as caption, colon, text; a test that checks a warning has to build its expected
    // string the same way.
    void Warn(const std::string& text, const std::string& caption) override { warnings.push_back(caption + ": " + text); }
    void NotifyLinkGroup(std::uint32_t, const std::string&) override {}
    std::string SettingsFile() const override { return file; }
    bool OtherHistoryOpen() const override { return otherOpen; }
    const CHotKeyTable* HotKeys() const override { return hotkeys; }
    void RunGlobalHotkeyAction(std::uint32_t, const CHotKeyRow& row) override { actions.push_back(row.Action); }
    void RunMainCommand(unsigned id) override { mainCommands.push_back(id); }
    // Null until a test sets it. The shell does not own the table, so the test must keep it alive
    // as long as its windows.
    const CHotKeyTable* hotkeys = nullptr;
    std::vector<int> actions;
    std::vector<unsigned> mainCommands;
};

// The frame list's application side: the open windows and which one was brought forward.
struct SwitchHost final : tvl::frames::IFrameHost {
    std::vector<CBaseFrame*> open, fast, slow;
    std::vector<CBaseFrame*> activated;
    std::vector<CBaseFrame*>& OpenFrames() override { return open; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return fast; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return slow; }
    CBaseFrame* MainFrame() override { return nullptr; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return {}; }
    void SendToClient(void*, int, const std::string&) override {}
    void NotifyClients(int, const std::string&, void*) override {}
    // Only notes the frame and moves no focus, so a test has to send the next key to the window it
    // means.
    void ActivateFrame(CBaseFrame* f) override { activated.push_back(f); }
};

// Takes a QWidget because it reads both the menu bar and popup menus. Separators come out as "-",
// which makes their places part of the comparison.
std::vector<std::string> Titles(const QWidget* menu)
{
    std::vector<std::string> out;
    for (const QAction* a : menu->actions())
        out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

// Returns null when no entry has the id. Separators are passed over because an action without data
// reads as 0.
QAction* ById(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->data().toUInt() == id)
            return a;
    return nullptr;
}

class OrderHistoryFrameTest : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    RecordingShell shell;
    void SetUp() override
    {
        // Menus and warnings take their texts from this library, so it comes before any window. A
        // failed assertion here keeps the test body from running.
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        shell.file = (dir.path() / "last.ini").string();
    }
    // On return the window has registered and, if its target names an order, sent its request. The
    // shell is a fixture member and so outlives the windows a test body opens, which still call it
    // when they close.
    std::unique_ptr<COrderHistoryFrame> Open(HistoryTarget t)
    {
        auto f = std::make_unique<COrderHistoryFrame>(shell, t);
        f->show();
        f->StartUp();
        return f;
    }
    static CLogItem Item(const char* time, const char* text, int id)
    {
        CLogItem i;
        i.Time = time;
        i.LogMsg = text;
        i.RecordId = id;
        // Matches the order id 42 that most windows here are opened for.
        i.OrderRecordId = 42;
        return i;
    }
    static void Reply(COrderHistoryFrame& f, std::initializer_list<CLogItem> items)
    {
        CLogListRplyMsg reply;
        for (const CLogItem& i : items)
            reply.LogList.Add(new CLogItem(i));
        f.OnReply(&reply);
    }
};

TEST_F(OrderHistoryFrameTest, RegistersByInstrumentAndAsksForTheDaysLogOfItsOrder)
{
    auto f = Open({42, 0, 'B'});
    ASSERT_EQ(shell.regs.size(), 2u);
    EXPECT_EQ(shell.regs[0].types, (std::vector<int>{25, 113})) << "a basket order's window gets no trade updates";
    EXPECT_EQ(shell.regs[0].keys, (std::vector<std::string>{"ACC1", "ACC2"}));
    EXPECT_EQ(shell.regs[1].types, (std::vector<int>{153}));
    EXPECT_EQ(shell.regs[1].keys, (std::vector<std::string>{"TRADER1-S"}));
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].OrderRecordId, 42);
    EXPECT_EQ(shell.requests[0].Date, "20260105");
    EXPECT_EQ(shell.requests[0].Instrument, 'B');
    f->close();
    // Two registrations on opening and two calls on closing make four.
    ASSERT_EQ(shell.regs.size(), 4u);
    EXPECT_FALSE(shell.regs[2].reg) << "closing unregisters";
}

TEST_F(OrderHistoryFrameTest, WithoutIdsNothingIsAskedAndTheReturnedRequestWarns)
{
    // With both ids 0 there is no order to ask about, and a pushed trade update adds no line even
    // though it has text.
    auto none = Open({0, 0, 'E'});
    EXPECT_TRUE(shell.requests.empty());
    CTradeUpdateMsg trade;
    trade.MsgType = 20;
    trade.LogMsg = "Bought 100";
    none->OnSubscribedData(&trade, nullptr);
    EXPECT_EQ(none->Lines().Count(), 0u);

    auto f = Open({42, 0, 'E'});
    Reply(*f, {Item("20260105093000", "Order accepted", 1), Item("20260105093001", "", 2)});
    EXPECT_EQ(f->Lines().Count(), 1u) << "an empty log text never becomes a line";
    // The server answers a request it cannot serve by sending the request itself back, so OnReply
    // must tell it from a reply by its type.
    CLogListRqstMsg returned;
    f->OnReply(&returned);
    ASSERT_EQ(shell.warnings.size(), 1u);
    EXPECT_EQ(shell.warnings[0], ::LoadResString(245) + ": " + ::LoadResString(3743));
    EXPECT_EQ(f->Lines().Count(), 1u) << "the list is left as it was";
}

TEST_F(OrderHistoryFrameTest, ALaterWindowGetsTheStoredSizeButNotThePlace)
{
    // Left, top, right and bottom, not a size: 640 - 40 gives the width 600 and 450 - 50 the
    // height 400.
    WritePrivateProfileString(kSection, "WindowPos", "40 50 640 450", shell.file.c_str());
    auto first = Open({42, 0, 'E'});
    EXPECT_EQ(first->size(), QSize(600, 400));
    // Set before the second window opens, because the shell's answer decides whether the stored
    // place is used.
    shell.otherOpen = true;
    auto second = Open({43, 0, 'E'});
    EXPECT_EQ(second->size(), QSize(600, 400));
    EXPECT_EQ(first->pos(), QPoint(40, 50));
    EXPECT_NE(second->pos(), QPoint(40, 50));
}

TEST_F(OrderHistoryFrameTest, PrintsAllLinesOrOnlyTheSelectedOnes)
{
    auto f = Open({42, 0, 'E'});
    std::vector<CLogItem> items;
    CLogListRplyMsg reply;
    for (int i = 0; i < 150; ++i) {
        char time[16];
        // The numbers simply count up from 093000 to 093149, so every line has its own stamp.
        // Eight digits of date, six of time and the terminator take 15 of the 16 bytes.
        std::snprintf(time, sizeof time, "20260105%06d", 93000 + i);
        reply.LogList.Add(new CLogItem(Item(time, "Line", i + 1)));
    }
    f->OnReply(&reply);
    tvltest::SaveScreenshot(f.get(), "order_history_lines");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir.path() / "all.pdf").string()));
    // PrintTo returns the number of pages; its second argument limits it to the selected lines.
    const int all = f->PrintTo(printer, false);
    EXPECT_GE(all, 2) << "150 lines take more than one page";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "all.pdf"), 1000u);
    EXPECT_EQ(f->PrintTo(printer, true), 0) << "no selection: nothing to print";
    f->View()->selectRow(3);
    // A new name, so the one-page print does not replace the file checked above.
    printer.setOutputFileName(QString::fromStdString((dir.path() / "one.pdf").string()));
    EXPECT_EQ(f->PrintTo(printer, true), 1);

    // The preview shows the selection when lines are selected, else every line.
    auto previewPages = [&] {
        int pages = -1;
        // The preview is modal and RunCommand returns only once it is closed, so the timer is set
        // first and fires inside the dialog's own event loop. It reads the page count and closes
        // the dialog. If no preview is found, pages stays -1 and both checks fail.
        QTimer::singleShot(200, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->inherits("QPrintPreviewDialog")) {
                if (auto* v = w->findChild<QPrintPreviewWidget*>())
                    pages = v->pageCount();
                w->close();
            }
        });
        f->RunCommand(COrderHistoryFrame::ID_PRINT_PREVIEW);
        return pages;
    };
    // Row 3 is still selected from the print above, hence one page.
    EXPECT_EQ(previewPages(), 1);
    f->View()->clearSelection();
    EXPECT_GE(previewPages(), 2);
}

} // namespace

namespace {

TEST_F(OrderHistoryFrameTest, TheStoredFontIsUsedAndADragCarriesTheSelectedLinesWhole)
{
    WritePrivateProfileString(kSection, "SkinFont", "Courier New,13,1,0", shell.file.c_str());
    auto f = Open({42, 0, 'E'});
    EXPECT_EQ(f->View()->font().pointSize(), 13);
    EXPECT_TRUE(f->View()->font().bold());
    Reply(*f, {Item("20260105093000", "first", 1), Item("20260105093100", "second", 2)});
    QAbstractItemModel* m = f->View()->model();
    // Two cells of row 0 and one of row 1 must give both rows whole and each of them once, the
    // same text that SelectionText makes. mimeData hands its object to the caller, so the
    // unique_ptr frees it.
    std::unique_ptr<QMimeData> data(m->mimeData({m->index(0, 0), m->index(0, 1), m->index(1, 0)}));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), f->Lines().SelectionText({0, 1}));
    EXPECT_NE(data->text().toStdString().find("second\t\r\n"), std::string::npos) << "newest first";
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsDragEnabled);
    f->SaveSettings(0);
    EXPECT_EQ(GetPrivateProfileString(kSection, "SkinFont", "", shell.file.c_str()), "Courier New,13,1,0");
}

} // namespace

namespace {

// ControlBars decides the title and menu bars; the menu bar switch is saved back, the older keys go.
TEST_F(OrderHistoryFrameTest, StoredBarsAreAppliedAndTheMenuBarSwitchIsSaved)
{
    WritePrivateProfileString(kSection, "ControlBars", "0,1,1,1", shell.file.c_str());
    // Contradicts ControlBars on purpose: the menu bar must still be shown. After a save this key
    // must be gone, which the default "gone" reveals further down.
    WritePrivateProfileString(kSection, "ShowMenu", "0", shell.file.c_str());
    auto f = Open({42, 0, 'E'});
    Reply(*f, {Item("20260105093000", "first", 1)});
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_TRUE(f->MenuBarShown());
    const std::vector<std::string> top = Titles(f->menuBar());
    EXPECT_EQ(top, (std::vector<std::string>{::LoadResString(2613), ::LoadResString(3734), ::LoadResString(2614)}));
    QMenu* view = f->menuBar()->actions()[1]->menu();
    // The menu is never popped up here, so the signal Qt sends before showing one is emitted by
    // hand to bring its entries and check marks up to date.
    emit view->aboutToShow();
    ASSERT_NE(ById(view, COrderHistoryFrame::ID_MENU_BAR), nullptr);
    EXPECT_TRUE(ById(view, COrderHistoryFrame::ID_MENU_BAR)->isChecked());
    EXPECT_TRUE(ById(view, COrderHistoryFrame::ID_DARK)->isChecked());
    tvltest::SaveScreenshot(f.get(), "order_history_menu_bar");

    // The menu bar's commands reach the window: Light from the view menu.
    ById(view, COrderHistoryFrame::ID_LIGHT)->trigger();
    EXPECT_EQ(f->Settings().theme, 1);

    ById(view, COrderHistoryFrame::ID_MENU_BAR)->trigger();
    EXPECT_FALSE(f->MenuBarShown());
    EXPECT_FALSE(f->menuBar()->isVisible());
    f->SaveSettings(0);
    // The first number is the title bar, still off from the stored 0. Switching the menu bar off
    // turns both the second and the third from 1 to 0.
    EXPECT_EQ(GetPrivateProfileString(kSection, "ControlBars", "", shell.file.c_str()), "0,0,0,1");
    // The window menu's title bar switch is saved as well.
    f->RunCommand(CBaseFrame::ID_TITLE_BAR);
    f->SaveSettings(0);
    EXPECT_EQ(GetPrivateProfileString(kSection, "ControlBars", "", shell.file.c_str()), "1,0,0,1");
    EXPECT_EQ(GetPrivateProfileString(kSection, "ShowMenu", "gone", shell.file.c_str()), "gone");
    EXPECT_TRUE(f->RunCommand(COrderHistoryFrame::ID_MENU_BAR));
    EXPECT_TRUE(f->MenuBarShown());
}

// A right click on the header opens the header menu; a right drag moves the window instead.
TEST_F(OrderHistoryFrameTest, HeaderRightClickOpensTheMenuAndARightDragMovesTheWindow)
{
    auto f = Open({42, 0, 'E'});
    f->move(100, 100);
    // A header view gets its mouse events on its viewport, so they have to be sent there.
    QWidget* header = f->View()->horizontalHeader()->viewport();
    const QPoint at(20, 5);
    QTest::mousePress(header, Qt::RightButton, {}, at);
    // The button comes up two pixels away: so small a movement still counts as a click and not as
    // a drag.
    QTest::mouseRelease(header, Qt::RightButton, {}, at + QPoint(2, 2));
    QMenu* menu = f->ShownHeaderMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Titles(menu), (std::vector<std::string>{::LoadResString(2613), "-", ::LoadResString(3734), "-",
                                                       ::LoadResString(2614), "-", ::LoadResString(2615), "-",
                                                       ::LoadResString(2616), ::LoadResString(2617)}));
    // The window commands by the frame's state: a normal window can move, size and minimize, not restore.
    QMenu* window = menu->actions()[6]->menu();
    EXPECT_FALSE(ById(window, CBaseFrame::SC_RESTORE)->isEnabled());
    for (unsigned id : {CBaseFrame::SC_MOVE, CBaseFrame::SC_SIZE, CBaseFrame::SC_MINIMIZE, CBaseFrame::SC_MAXIMIZE})
        EXPECT_TRUE(ById(window, id)->isEnabled()) << id;
    // Leaving the application goes to the main window.
    menu->actions()[9]->trigger();
    EXPECT_EQ(shell.mainCommands, std::vector<unsigned>{COrderHistoryFrame::ID_EXIT});
    menu->close();
    // A deferred delete waits for the event loop, which does not run here. Sending it now removes
    // the closed menu, so the drag below starts with none shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(f->ShownHeaderMenu(), nullptr);

    const QPoint before = f->pos();
    QTest::mousePress(header, Qt::RightButton, {}, at);
    // Built by hand so that it reports the right button as held, which is what makes the move a
    // drag. The global position counts as well, since local coordinates shift once the window
    // follows the mouse.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)), QPointF(header->mapToGlobal(at + QPoint(30, 20))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(header, &move);
    EXPECT_EQ(f->pos(), before + QPoint(30, 20));
    QTest::mouseRelease(header, Qt::RightButton, {}, at + QPoint(30, 20));
    EXPECT_EQ(f->ShownHeaderMenu(), nullptr) << "a drag opens no menu";

    // Minimizing first keeps the normal window's place.
    f->RunCommand(CBaseFrame::SC_MINIMIZE);
    // Read without a SaveSettings call, so the minimize command itself must have stored the place.
    // The text up to the first space is the left edge.
    const std::string pos = GetPrivateProfileString(kSection, "WindowPos", "", shell.file.c_str());
    EXPECT_EQ(pos.substr(0, pos.find(' ')), std::to_string(f->frameGeometry().left()));
}

// Ctrl+Tab and Ctrl+Right bring the next window forward, Ctrl+Left the previous one; a hotkey runs its
// application-wide action only; a double click on the second status pane opens the mail window.
TEST_F(OrderHistoryFrameTest, KeysSwitchWindowsRunHotkeyActionsAndThePaneOpensMail)
{
    // Declared before the windows and therefore destroyed after them, as the shell hands out only
    // a pointer to it.
    CHotKeyTable table;
    table.SetMode(2);
    // Field 2 holds the Windows key code, 116 for F5 and 117 for F6, and field 4 the action, so F5
    // must report 33.
    table.LoadLines({"24=1~1=11001~2=116~3=0~4=33~13=3~21=Next window~",
                     "24=1~1=11002~2=117~3=0~4=1~5=100~13=4~14=1~21=Buy 100~"});
    table.BuildFromRows();
    shell.hotkeys = &table;
    WritePrivateProfileString(kSection, "ControlBars", "1,0,0,1", shell.file.c_str());
    SwitchHost host;
    // Nothing below calls the list; that it exists over this host is enough for the switch keys to
    // reach ActivateFrame.
    tvl::frames::CFrameList list(host);
    auto first = Open({42, 0, 'E'});
    auto second = Open({43, 0, 'E'});
    host.open = {first.get(), second.get()};

    QTest::keyClick(first->View(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(second->View(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(first->View(), Qt::Key_Right, Qt::ControlModifier);
    // With two open windows, next from the first is the second, previous from the second is the
    // first, and next from the first is the second again.
    EXPECT_EQ(host.activated, (std::vector<CBaseFrame*>{second.get(), first.get(), second.get()}));

    QTest::keyClick(first->View(), Qt::Key_F5);
    QTest::keyClick(first->View(), Qt::Key_F6);
    EXPECT_EQ(shell.actions, std::vector<int>{33}) << "the order hotkey enters nothing here";

    CTvlStatusBar* status = first->GetStatusBar();
    ASSERT_TRUE(status->isVisible());
    int x = status->width() - 1;
    // Pane widths are not fixed, so this walks left from the right edge until it meets pane 1.
    while (x > 0 && status->GetPaneAtPoint(QPoint(x, status->height() / 2)) != 1)
        --x;
    QTest::mouseDClick(status, Qt::LeftButton, {}, QPoint(x, status->height() / 2));
    // The first pane must do nothing on a double click; a second entry in mainCommands would show
    // that it did.
    QTest::mouseDClick(status, Qt::LeftButton, {}, QPoint(5, status->height() / 2));
    EXPECT_EQ(shell.mainCommands, std::vector<unsigned>{COrderHistoryFrame::ID_MAIL});
    // The windows are destroyed before the list and the host, so their pointers are dropped while
    // they are still valid.
    host.open.clear();
}

} // namespace
