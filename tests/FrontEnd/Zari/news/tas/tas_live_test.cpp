// The time and sales window as a trader meets it: Zari's own start-up against the test server
// program on 127.0.0.1, the window opened from the main menu, a symbol typed, the day's newest
// prints and then the live ones shown, the date box set to 09:30 to page through the stored prints,
// and the settings sheet opened from the window's menu.
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/EditCombos.h"
#include "gui/grid/GridCtrl.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/support/Screenshot.h"

#include <algorithm>
#include <cstdio>

#include <QAbstractButton>
#include <QLineEdit>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

#include <string>
#include <vector>

namespace {

using tvl::tas::CTasFrame;
using tvl::tas::CTasRow;
using tvltest::PumpLive;

// What the window's requests looked like as they left for the quote servers.
struct SentRequest {
    int Type = 0;
    std::string Object;
    std::vector<std::string> Keys;
    int RqstId = 0;
    char TimeSalesType = 0;
    int RecordCnt = 0;
    std::string Time;
    char RqstType = 0;
    bool Registering = false;
};

struct TasLive : tvltest::LiveZariTest {
    std::vector<SentRequest> sent;
    CTasFrame* tas = nullptr;

    void SetUp() override
    {
        LiveZariTest::SetUp();
        auto& send = global.Requests().m_Send;
        auto original = send;
        send = [this, original](CBaseMsg& msg, const std::string& object, int source, bool convert) {
            if (auto* r = dynamic_cast<CQuoteRqstMsg*>(&msg)) {
                SentRequest s{r->MsgType, r->Object, {}, r->RqstId, r->TimeSalesType, r->RecordCnt, r->Time,
                              r->RqstType, r->Registering};
                for (const std::string& e : r->SymList)
                    s.Keys.push_back(r->SymKey(e));
                sent.push_back(s);
            }
            return original(msg, object, source, convert);
        };
    }

    const SentRequest* Last(const std::string& key, int type)
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->Type == type && !it->Keys.empty() && it->Keys.front() == key)
                return &*it;
        return nullptr;
    }

    std::vector<const CTasRow*> Prints() const
    {
        std::vector<const CTasRow*> rows;
        for (const CTasRow* r : tas->View()->Model().ShownRows())
            if (r && !r->Quote.Symbol.empty())
                rows.push_back(r);
        return rows;
    }

    // Clicks a command of the window's own menu bar.
    bool ClickWindowMenu(unsigned id)
    {
        QMenuBar* bar = tas->menuBar();
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            PumpLive([&] { return menu->isVisible(); }, 3000);
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == id && a->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return true;
                }
            menu->close();
        }
        return false;
    }
};

} // namespace

TEST_F(TasLive, TypedSymbolStreamsPrintsAndTheDateBoxPagesBackThroughTheDay)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808)) << "no time and sales command in the menus";
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tas->resize(520, 460);
    CSymbolCombo* box = tas->SymbolBar()->SymbolBox();
    tvltest::TypeSymbol(box, "MSFT");

    // The description and the print request as they went out.
    const SentRequest* prints = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (prints = Last("MSFT@t", 14)) != nullptr; })) << "no print request left";
    EXPECT_EQ(prints->Object, "-CHARTS-");
    EXPECT_EQ(prints->TimeSalesType, 'T');
    EXPECT_EQ(prints->RecordCnt, 100);
    EXPECT_TRUE(prints->Registering);
    const SentRequest* description = Last("MSFT@*", 14);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->RqstId, -2);
    EXPECT_EQ(description->Object, "-QUOTES-");

    // The day's newest hundred prints arrive, then live ones push the newest row along.
    ASSERT_TRUE(PumpLive([&] { return Prints().size() >= 20; })) << "the snapshot of prints did not arrive";
    EXPECT_FALSE(tas->RequestPending());
    const CTasRow* first = Prints().front();
    EXPECT_EQ(first->SymbolText, "MSFT");
    EXPECT_FALSE(first->PriceText.empty());
    EXPECT_FALSE(first->MarketText.empty());
    EXPECT_EQ(first->TimeText.size(), 8u) << first->TimeText;
    const std::string snapshotTop = first->TimeText + first->PriceText + first->SizeText;
    ASSERT_TRUE(PumpLive([&] {
        const auto rows = Prints();
        return !rows.empty() && rows.front()->TimeText + rows.front()->PriceText + rows.front()->SizeText != snapshotTop;
    })) << "no live print reached the grid";
    // The grid shows the model's newest row in its top body row, coloured by its position.
    CGridCtrl* grid = tas->View()->Grid();
    EXPECT_EQ(grid->GetItemText(1, tas->View()->ColumnOfType(2)), Prints().front()->PriceText);
    EXPECT_NE(tas->windowTitle().toStdString().find("MSFT"), std::string::npos) << tas->windowTitle().toStdString();
    tvltest::SaveScreenshot(tas, "tas_live_prints");

    // The date box set to a time of the day's tape (09:30 once the session is past it; else five
    // minutes before the newest print, the tape starting at 04:00, or at midnight before that) and
    // ticked: a type 96 request from one second later for a page of prints.
    auto secondsOf = [](const std::string& t) {
        int h = 0, m = 0, s = 0;
        std::sscanf(t.c_str(), "%d:%d:%d", &h, &m, &s);
        return h * 3600 + m * 60 + s;
    };
    const int newest = secondsOf(Prints().front()->TimeText);
    const int tapeStart = newest >= 4 * 3600 ? 4 * 3600 : 0;
    if (newest < tapeStart + 21 * 60)
        GTEST_SKIP() << "the day's tape began less than 21 minutes ago (" << Prints().front()->TimeText << ")";
    const int at = newest >= 9 * 3600 + 45 * 60 ? 9 * 3600 + 30 * 60 : newest / 60 * 60 - 5 * 60;
    char atText[16], fromText[16];
    std::snprintf(atText, sizeof atText, "%02d:%02d:00", at / 3600, at / 60 % 60);
    std::snprintf(fromText, sizeof fromText, "%02d%02d01", at / 3600, at / 60 % 60);
    char earliestText[16];
    std::snprintf(earliestText, sizeof earliestText, "%02d:%02d:00", (at - 300) / 3600, (at - 300) / 60 % 60);
    tas->SymbolBar()->DateBox()->setTime(QTime(at / 3600, at / 60 % 60, 0));
    QTest::mouseClick(tas->SymbolBar()->DateCheck(), Qt::LeftButton, {}, QPoint(6, tas->SymbolBar()->DateCheck()->height() / 2));
    ASSERT_TRUE(tas->View()->Model().HistoryMode);
    const SentRequest* page = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (page = Last("MSFT@t", 96)) != nullptr; })) << "no history request";
    EXPECT_EQ(page->Time, fromText);
    EXPECT_EQ(page->RqstType, '<');
    const int pageRows = tas->View()->VisibleRowCount();
    EXPECT_EQ(page->RecordCnt, pageRows);
    ASSERT_TRUE(PumpLive([&] { return !tas->RequestPending() && !Prints().empty(); })) << "no history page shown";
    EXPECT_EQ(static_cast<int>(Prints().size()), pageRows);
    const std::string newestShown = Prints().front()->TimeText;
    EXPECT_LE(newestShown, std::string(atText));
    EXPECT_GE(newestShown, std::string(earliestText));
    tvltest::SaveScreenshot(tas, "tas_live_history");

    // Page Down with the newest on top: the page before, asked of the server from the oldest shown.
    const std::string oldestShown = Prints().back()->TimeText;
    const std::size_t before = sent.size();
    QTest::keyClick(tas->View()->Grid(), Qt::Key_PageDown);
    ASSERT_TRUE(PumpLive([&] { return sent.size() > before && !tas->RequestPending(); }));
    EXPECT_EQ(sent.back().Type, 96);
    EXPECT_EQ(sent.back().RqstType, '<');
    EXPECT_EQ(sent.back().RecordCnt, pageRows);
    ASSERT_TRUE(PumpLive([&] { return !Prints().empty() && Prints().front()->TimeText <= oldestShown; }));
    EXPECT_LT(Prints().front()->TimeText, newestShown);
    // Page Up goes back to the newer page without asking again.
    const std::size_t asked = sent.size();
    QTest::keyClick(tas->View()->Grid(), Qt::Key_PageUp);
    EXPECT_EQ(sent.size(), asked);
    EXPECT_EQ(Prints().front()->TimeText, newestShown);

    // Unticked: live again.
    QTest::mouseClick(tas->SymbolBar()->DateCheck(), Qt::LeftButton, {}, QPoint(6, tas->SymbolBar()->DateCheck()->height() / 2));
    EXPECT_FALSE(tas->View()->Model().HistoryMode);
    ASSERT_TRUE(PumpLive([&] { return Prints().size() >= 20; })) << "live prints did not come back";
}

// As a trader does it: a click into the symbol box, the letters to whatever has the focus, the
// keypad's Enter; then a second symbol typed over the first.
TEST_F(TasLive, ASymbolTypedIntoTheClickedBoxShowsItsPrints)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tas->activateWindow();
    CSymbolCombo* box = tas->SymbolBar()->SymbolBox();
    for (const char* symbol : {"IBM", "AAPL"}) {
        SCOPED_TRACE(symbol);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
        // The box takes the focus and hands the keys to its edit.
        ASSERT_TRUE(PumpLive([&] { return QApplication::focusWidget() == box || QApplication::focusWidget() == box->lineEdit(); }, 3000))
            << "the click left the focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        for (const char* c = symbol; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(PumpLive([&] { return !Prints().empty() && Prints().front()->SymbolText == symbol; }, 5000))
            << "no prints within 5 s; the box holds \"" << box->currentText().toStdString() << "\", the window shows \""
            << tas->RootSymbol() << "\"";
    }
    tvltest::SaveScreenshot(tas, "tas_live_typed_symbol");
}

TEST_F(TasLive, TheSettingsSheetOpensFromTheWindowMenuAndHidesAColumn)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return !Prints().empty(); }));
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* sheet = qobject_cast<tvl::tas::CTasSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        tvltest::SaveScreenshot(sheet, "tas_settings_general");
        sheet->Tabs()->setCurrentIndex(1);
        tvltest::SaveScreenshot(sheet, "tas_settings_colors");
        sheet->Tabs()->setCurrentIndex(0);
        // Trades and quotes (the mode ticks its columns), then the market centre column off.
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(sheet->General(), 1010), Qt::LeftButton, {}, QPoint(6, 8));
        auto* columns = sheet->General()->Columns();
        for (int i = 0; i < columns->count(); ++i)
            if (columns->item(i)->data(Qt::UserRole).toInt() == 4)
                columns->SetCheck(i, false);
        sheet->accept();
    };
    QTimer::singleShot(0, poll);
    ASSERT_TRUE(ClickWindowMenu(tvl::tas::CTasGridView::ID_SETTINGS));
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(tas->View()->Model().Settings.Mode, 1);
    EXPECT_EQ(tas->View()->Grid()->GetColumnWidth(tas->View()->ColumnOfType(4)), 0);
    // The mode change resubscribed with prints and quotes.
    ASSERT_TRUE(PumpLive([&] { return Last("IBM@&", 14) != nullptr; }));
    EXPECT_EQ(Last("IBM@&", 14)->TimeSalesType, 'Q');
    // Quote rows stream beside the prints: their bid and ask with the market centres of each side.
    ASSERT_TRUE(PumpLive([&] {
        for (const CTasRow* r : Prints())
            if (!r->BidText.empty() && !r->AskText.empty() && r->MarketText.find('x') != std::string::npos)
                return true;
        return false;
    })) << "no quote row arrived";
    tvltest::SaveScreenshot(tas, "tas_live_quotes");
}

namespace {

// A command of the news window's headline menu, opened where the trader right-clicks the list.
bool ClickNewsListMenu(tvl::news::CNewsFrame* news, unsigned id)
{
    QWidget* list = news->Headlines()->viewport();
    QMenu* menu = news->ShowListMenu(list->mapToGlobal(QPoint(40, 20)));
    PumpLive([&] { return menu->isVisible(); }, 3000);
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == id && a->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    menu->close();
    return false;
}

} // namespace

TEST_F(TasLive, LinkWindowsFromTimeAndSalesAndNewsStartsLinkingWithTheLinkingPointer)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return !Prints().empty(); })) << "no IBM prints";
    auto* l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, 32775);
    ASSERT_NE(l1, nullptr);

    // Time and sales' own Link Windows command: linking on, this window in the new group, the
    // linking pointer over it, and a Level 1 activated joins with time and sales' symbol.
    tas->raise();
    tas->activateWindow();
    ASSERT_TRUE(ClickWindowMenu(CTasFrame::ID_LINK)) << "no Link Windows in time and sales' menus";
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << "linking did not start";
    const int group = tas->GetLinkGroup();
    EXPECT_GT(group, 0) << "time and sales did not join the group it started";
    EXPECT_EQ(tas->cursor().shape(), Qt::BitmapCursor) << "no linking pointer over time and sales";
    EXPECT_EQ(global.Frames().m_strLinkText1, "IBM");
    tvltest::SaveScreenshot(tas, "tas_live_linking");
    l1->raise();
    l1->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return l1->GetLinkGroup() == group; }, 3000)) << "Level 1 did not join";
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Symbol == "IBM"; }, 5000)) << "Level 1 shows " << l1->Row().Symbol;
    global.Frames().StopLinking();
    EXPECT_EQ(tas->cursor().shape(), Qt::ArrowCursor) << "the linking pointer stayed";

    // The news window's own command does the same with its symbol.
    auto* news = tvltest::OpenFromMenu<tvl::news::CNewsFrame>(frame, global, 32836);
    ASSERT_NE(news, nullptr);
    tvltest::TypeSymbol(news->SymbolBox(), "MSFT");
    news->raise();
    news->activateWindow();
    ASSERT_TRUE(ClickNewsListMenu(news, tvl::news::CNewsFrame::ID_LINK)) << "no Link Windows in the news menu";
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << "linking did not start from news";
    const int newsGroup = news->GetLinkGroup();
    EXPECT_GT(newsGroup, 0);
    EXPECT_NE(newsGroup, group);
    EXPECT_EQ(global.Frames().m_strLinkText1, "MSFT");
    EXPECT_EQ(news->cursor().shape(), Qt::BitmapCursor) << "no linking pointer over news";
    EXPECT_EQ(tas->cursor().shape(), Qt::BitmapCursor) << "every linking window shows the pointer while linking is on";
    // Time and sales activated now joins and takes the news symbol.
    tas->raise();
    tas->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return tas->GetLinkGroup() == newsGroup; }, 3000)) << "time and sales did not join";
    EXPECT_TRUE(PumpLive([&] { return tas->RootSymbol() == "MSFT"; }, 5000)) << tas->RootSymbol();
    tvltest::SaveScreenshot(news, "news_live_linking");
    global.Frames().StopLinking();

    // News joining a group time and sales starts takes time and sales' symbol. The box may still
    // have the focus with the linked symbol in it: the trader selects it and types over it.
    tas->SymbolBar()->SymbolBox()->setFocus();
    if (QLineEdit* edit = tas->SymbolBar()->SymbolBox()->lineEdit())
        edit->selectAll();
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return tas->RootSymbol() == "IBM"; }, 5000)) << tas->RootSymbol();
    tas->raise();
    tas->activateWindow();
    ASSERT_TRUE(ClickWindowMenu(CTasFrame::ID_LINK));
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << "linking did not start again";
    news->raise();
    news->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return news->GetLinkGroup() == tas->GetLinkGroup(); }, 3000)) << "news did not join";
    EXPECT_TRUE(PumpLive([&] { return news->LinkSymbol() == "IBM"; }, 5000)) << "news shows " << news->LinkSymbol();
    global.Frames().StopLinking();
}

TEST_F(TasLive, ActivatedTimeAndSalesFeedsTheLinkTarget)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return tas->RootSymbol() == "IBM"; }));
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    CTasFrame* target = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* t = dynamic_cast<CTasFrame*>(f); t && t != tas)
                target = t;
        return target != nullptr;
    }));
    // The second window made the link target (59157, as "LinkTarget" 1 in its section does).
    target->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    ASSERT_EQ(global.Frames().m_pFollowAllWnd, target);
    tas->raise();
    tas->activateWindow();
    EXPECT_TRUE(PumpLive([&] { return target->RootSymbol() == "IBM"; }, 5000)) << "the target shows " << target->RootSymbol();
}

// The new-mail pane of time and sales, news, alerts and the trade summary, each opened from the
// main menu: a double click on it opens the messenger.
TEST_F(TasLive, ADoubleClickOnTheMailPaneOpensTheMessengerFromEachWindow)
{
    using tvl::mail::CMailMsgFrame;
    const std::pair<unsigned, const char*> windows[] = {
        {32808, "time and sales"}, {32836, "news"}, {32842, "alerts"}, {32859, "trade summary"}};
    for (const auto& [command, name] : windows) {
        SCOPED_TRACE(name);
        const std::vector<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, command)) << "no menu command for " << name;
        CBaseFrame* opened = nullptr;
        ASSERT_TRUE(PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (std::find(before.begin(), before.end(), f) == before.end())
                    opened = f;
            return opened != nullptr;
        })) << name << " did not open";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
        CTvlStatusBar* status = opened->GetStatusBar();
        ASSERT_NE(status, nullptr) << name << " has no status bar";
        // Time and sales and news show theirs only with "ShowStatus" on (off by default).
        if (status->isHidden())
            status->show();
        ASSERT_TRUE(PumpLive([&] { return status->isVisible() && status->width() > 20; }, 3000))
            << "the status bar of " << name << " is not shown";
        // The mail pane's place, found from the right as a trader sees it.
        int x = status->width() - 1;
        while (x >= 0 && status->GetPaneAtPoint(QPoint(x, status->height() / 2)) != 1)
            --x;
        ASSERT_GE(x, 0) << "no mail pane in " << name;
        QTest::mouseDClick(status, Qt::LeftButton, {}, QPoint(x, status->height() / 2));
        CMailMsgFrame* mail = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (mail = tvltest::OpenFrameOf<CMailMsgFrame>(global)) != nullptr; }, 5000))
            << "the messenger did not open from " << name;
        if (std::string(name) == "trade summary")
            tvltest::SaveScreenshot(mail, "mail_from_tradesum_pane");
        mail->close();
        ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CMailMsgFrame>(global) == nullptr; }, 5000))
            << "the messenger did not close";
    }
}

// A starting layout of two time and sales windows, the first saved as the link target.
struct TasLinkTargetLayoutLive : TasLive {
    void SetUp() override
    {
        dir.write("Layouts/Start.lyt", "[Zari]\nOpenApps=105 105\n[TimeAndSales-1]\nLinkTarget=1\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
        TasLive::SetUp();
    }
};

TEST_F(TasLinkTargetLayoutLive, TheRestoredLinkTargetTakesTheSymbolOfTheWindowActivated)
{
    std::vector<CTasFrame*> windows;
    ASSERT_TRUE(PumpLive([&] {
        windows.clear();
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* t = dynamic_cast<CTasFrame*>(f))
                windows.push_back(t);
        return windows.size() == 2 && global.Frames().Host().StartupRestored();
    }, 20000)) << windows.size() << " time and sales windows restored";
    auto* target = dynamic_cast<CTasFrame*>(global.Frames().m_pFollowAllWnd);
    ASSERT_NE(target, nullptr) << "the saved link target is not the follow-all window";
    EXPECT_EQ(target->m_strSection, "TimeAndSales-1");
    tas = windows.front() == target ? windows.back() : windows.front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return tas->RootSymbol() == "IBM"; })) << "the second window did not take IBM";
    target->raise();
    target->activateWindow();
    tas->raise();
    tas->activateWindow();
    EXPECT_TRUE(PumpLive([&] { return target->RootSymbol() == "IBM"; }, 5000)) << "the target shows " << target->RootSymbol();
}

namespace {

// F9 is the station's hotkey that sends the window's symbol to its link group (action 30).
struct TasKeysLive : TasLive {
    void SetUp() override
    {
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78, 30}}));
        TasLive::SetUp();
    }
};

} // namespace

// The keys of the news and time and sales windows, with a local program connected that hears what
// the workstation tells its satellites: Escape ends linking in news' symbol box and both panes but
// tells nobody anything in time and sales while nothing links; F9 sends news' symbol to its link
// group; Ctrl+Tab and Ctrl+Left leave the news window for another.
TEST_F(TasKeysLive, EscapeTheLinkHotkeyAndTheWindowKeysOfNewsAndTimeAndSales)
{
    QObject owner;
    CDataSocket satellite(&owner);
    std::vector<std::pair<int, std::string>> told;
    satellite.OnMsgCallback = [&told](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                told.emplace_back(g.Action, g.Value);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4545));
    auto heard = [&](int action) {
        return std::count_if(told.begin(), told.end(), [action](const auto& t) { return t.first == action; });
    };
    constexpr int kStopLinking = 20, kNotifyLinkGroup = 45;

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32808));
    ASSERT_TRUE(PumpLive([&] { return (tas = tvltest::OpenFrameOf<CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    PumpLive([] { return false; }, 300);
    told.clear();
    tas->View()->Grid()->setFocus();
    QTest::keyClick(tas->View()->Grid(), Qt::Key_Escape);
    QTest::keyClick(tas->SymbolBar()->SymbolBox()->lineEdit(), Qt::Key_Escape);
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(heard(kStopLinking), 0) << "Escape without linking told the satellites that linking stopped";

    auto* news = tvltest::OpenFromMenu<tvl::news::CNewsFrame>(frame, global, 32836);
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    tvltest::TypeSymbol(news->SymbolBox(), "MSFT");
    struct Place {
        const char* name;
        QWidget* widget;
    };
    for (const Place p : {Place{"symbol box", news->SymbolBox()->lineEdit()}, Place{"headlines", news->Headlines()},
                          Place{"story", news->Story()}}) {
        news->raise();
        news->activateWindow();
        ASSERT_TRUE(ClickNewsListMenu(news, tvl::news::CNewsFrame::ID_LINK)) << p.name;
        ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << p.name;
        told.clear();
        p.widget->setFocus();
        QTest::keyClick(p.widget, Qt::Key_Escape);
        EXPECT_FALSE(global.Frames().m_bLinkingMode) << "Escape in the " << p.name << " did not end linking";
        EXPECT_TRUE(PumpLive([&] { return heard(kStopLinking) == 1; }, 3000)) << p.name;
        EXPECT_EQ(news->cursor().shape(), Qt::ArrowCursor) << "the linking pointer stayed over the " << p.name;
    }

    // F9 from the headlines tells the link group (and the satellites) the window's symbol.
    news->raise();
    news->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == news; }, 3000));
    told.clear();
    news->Headlines()->setFocus();
    QTest::keyClick(news->Headlines(), Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return heard(kNotifyLinkGroup) == 1; }, 3000)) << "F9 sent nothing to the link group";
    for (const auto& [action, value] : told)
        if (action == kNotifyLinkGroup)
            EXPECT_NE(value.find("MSFT"), std::string::npos) << value;
    tvltest::SaveScreenshot(news, "news_live_keys");

    // Ctrl+Tab from the symbol box and Ctrl+Left from the story go to another window.
    struct Switch {
        QWidget* widget;
        Qt::Key key;
    };
    for (const Switch s : {Switch{news->SymbolBox()->lineEdit(), Qt::Key_Tab}, Switch{news->Story(), Qt::Key_Left},
                           Switch{news->Headlines(), Qt::Key_Right}}) {
        news->raise();
        news->activateWindow();
        ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == news; }, 3000));
        s.widget->setFocus();
        QTest::keyClick(s.widget, s.key, Qt::ControlModifier);
        EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != news; }, 3000))
            << "Ctrl+" << QKeySequence(s.key).toString().toStdString() << " stayed in the news window";
    }
}

namespace {

// An earlier layout's window left its symbol in the section the next exit saves into.
struct TasStaleSectionLive : TasLive {
    void SetUp() override
    {
        dir.write("$TvlLast.ini", "[TimeAndSales-1]\nSymbol=IBM\n");
        TasLive::SetUp();
    }
};

} // namespace

// A time and sales window saved with no symbol comes back with none: its save left the section's
// earlier symbol in place, and the window came back on another window's symbol.
TEST_F(TasStaleSectionLive, AWindowSavedWithoutASymbolKeepsNoSymbolOfAnEarlierLayout)
{
    tas = tvltest::OpenFromMenu<CTasFrame>(frame, global, 32808);
    ASSERT_NE(tas, nullptr);
    tvltest::ExitAnswerer exits{IDYES};
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 57665));
    ASSERT_TRUE(PumpLive([&] { return !frame->isVisible(); })) << "Zari did not close";
    EXPECT_EQ(GetPrivateProfileString("Zari", "OpenApps", "", ".\\$TvlLast.ini"), "105");
    EXPECT_EQ(GetPrivateProfileString("TimeAndSales-1", "Symbol", "(none)", ".\\$TvlLast.ini"), "(none)")
        << "the section kept an earlier window's symbol";
}
