// The stock watch as a trader meets it in Zari against the test server program on 127.0.0.1: opened
// from the main menu, three symbols typed one after another, quotes ticking in, a header click that
// sorts, the list saved to a file, and the window reopened with the list restored.
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/quotelists/SwListFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "gui/controls/HeaderCtrl.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/NumberFormat.h"
#include "FrontEnd/Zari/shell/windowhosts/StockWatchHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"
#include "platform/ui/CtrlId.h"
#include "FrontEnd/Zari/quotelists/ui/AlertLegendDlg.h"
#include "gui/payload/DragAndDropInfo.h"
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <memory>
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include "tests/support/TestOutput.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using tvl::quotelists::CStockWatchFrame;
using tvl::quotelists::CSwList;
using tvl::quotelists::CStockWatchView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct StockWatchLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true; // the rows point at the client cache's quote records
        tvltest::LiveZariTest::SetUp();
    }
};

std::vector<std::string> Symbols(CStockWatchFrame* sw)
{
    std::vector<std::string> out;
    for (int i = 0; i < sw->List().Count(); ++i)
        out.push_back(sw->List().Row(i)->Symbol);
    return out;
}

// Types a symbol into the open in-place edit and ends it with Return.
void TypeIntoEdit(CStockWatchView* v, const char* symbol)
{
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000)) << "no symbol edit open for " << symbol;
    QTest::keyClicks(v->Editor(), symbol);
    QTest::keyClick(v->Editor(), Qt::Key_Return);
}

std::string RowsState(CStockWatchFrame* sw)
{
    std::string out;
    for (int i = 0; i < sw->List().Count(); ++i) {
        const CSwRow* r = sw->List().Row(i);
        out += r->Symbol + (r->Quote ? " quote " : " no quote ") + "last '" + r->GetText(CSwRow::tLast) + "' permitted " +
               std::to_string(r->Permitted) + "; ";
    }
    return out;
}

bool AllQuoted(CStockWatchFrame* sw, int rows)
{
    if (sw->List().Count() < rows)
        return false;
    for (int i = 0; i < rows; ++i) {
        const CSwRow* r = sw->List().Row(i);
        if (!r->Quote || r->GetText(CSwRow::tLast).empty())
            return false;
    }
    return true;
}

} // namespace

TEST_F(StockWatchLive, TypedSymbolsTickSortByTheHeaderAndComeBackFromTheirListFile)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781)) << "no enabled Stock Watch command in the menus";
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr) << "the stock watch did not open";
    sw->resize(720, 260);
    CStockWatchView* v = sw->View();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));

    // Enter on an empty list adds a row and opens it; each symbol typed opens the next one.
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Return);
    TypeIntoEdit(v, "MSFT");
    TypeIntoEdit(v, "IBM");
    TypeIntoEdit(v, "KO");
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000));
    QTest::keyClick(v->Editor(), Qt::Key_Escape); // the fourth, still blank row goes again
    ASSERT_EQ(Symbols(sw), (std::vector<std::string>{"MSFT", "IBM", "KO"}));
    EXPECT_TRUE(sw->List().Changed());

    // The replies attach the cache's records and fill the texts.
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 3); }, 15000)) << "the quotes did not reach every row: " << RowsState(sw);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sw->List().Row(i)->Permitted);

    // The feed moves: pushed quotes tick the rows' histories, and the 250 ms tick drains the set.
    ASSERT_TRUE(PumpLive([&] {
        for (int i = 0; i < 3; ++i) {
            const CSwRow* r = sw->List().Row(i);
            if (r->LastTicks[0] || r->BidTicks[0] || r->AskTicks[0])
                return true;
        }
        return false;
    }, 20000)) << "no pushed quote reached a row";
    ASSERT_TRUE(PumpLive([&] { return sw->List().PendingRepaint().empty(); }, 3000))
        << "the slow tick does not drain the repaint set";

    // A click on the Last header sorts ascending by the last price; a second click descending.
    QHeaderView* h = v->Header();
    auto clickHeader = [&](int column) {
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, h->height() / 2));
    };
    clickHeader(1);
    EXPECT_EQ(sw->List().SortColumn(), 1);
    for (int i = 1; i < sw->List().Count(); ++i)
        EXPECT_LE(CSwList::CompareRows(*sw->List().Row(i - 1), *sw->List().Row(i), 1), 0) << "row " << i;
    clickHeader(1);
    EXPECT_FALSE(sw->List().SortAscending());
    for (int i = 1; i < sw->List().Count(); ++i)
        EXPECT_GE(CSwList::CompareRows(*sw->List().Row(i - 1), *sw->List().Row(i), 1), 0) << "row " << i;
    const std::vector<std::string> sorted = Symbols(sw);

    PumpLive([] { return false; }, 600);
    const auto shot = tvltest::SaveScreenshot(sw, "stockwatch_live");
    EXPECT_FALSE(shot.empty());

    // The alert legend: one per window; closed, the next command opens a new one.
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_LEGEND));
    QPointer<QDialog> legend = sw->Legend();
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(legend));
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_LEGEND));
    EXPECT_EQ(sw->Legend(), legend.data());
    EXPECT_EQ(sw->findChildren<tvl::quotelists::CAlertLegendDlg*>().size(), 1);
    EXPECT_FALSE(tvltest::SaveScreenshot(legend, "stockwatch_legend").empty());
    legend->close();
    ASSERT_TRUE(PumpLive([&] { return legend.isNull(); }, 3000));
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_LEGEND));
    EXPECT_NE(sw->Legend(), nullptr);
    sw->Legend()->close();

    // The context menu offers Move Up only below the first row.
    v->Select(0);
    {
        std::unique_ptr<QMenu> menu(sw->BuildContextMenu());
        for (QAction* a : menu->actions())
            if (a->data().toInt() == int(CStockWatchFrame::ID_MOVE_UP))
                EXPECT_FALSE(a->isEnabled());
            else if (a->data().toInt() == int(CStockWatchFrame::ID_MOVE_DOWN))
                EXPECT_TRUE(a->isEnabled());
    }

    // A symbol dragged in from another window joins the list and is quoted.
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"GE"};
    payload.m_lstSecond = {"General"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_EQ(sw->List().Count(), 4);
    EXPECT_EQ(sw->List().Row(3)->Symbol, "GE");
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 4); }, 15000)) << RowsState(sw);
    sw->List().RemoveSymbol(3, true);
    v->RowsChanged();

    // The properties sheet from the window's menu: the light theme, OK, and the list repaints in it.
    bool sheetDriven = false;
    std::function<void()> drive = [&] {
        auto* sheet = qobject_cast<tvl::quotelists::CSwSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, drive);
            return;
        }
        sheetDriven = true;
        QComboBox* theme = nullptr;
        for (QComboBox* c : sheet->findChildren<QComboBox*>())
            if (GetCtrlId(c) == 1062)
                theme = c;
        ASSERT_NE(theme, nullptr);
        theme->setCurrentIndex(2); // theme 7
        emit theme->activated(2);
        EXPECT_FALSE(tvltest::SaveScreenshot(sheet, "stockwatch_sheet_general").empty());
        sheet->Tabs()->setCurrentIndex(1);
        EXPECT_FALSE(tvltest::SaveScreenshot(sheet, "stockwatch_sheet_highlights").empty());
        for (QPushButton* b : sheet->findChildren<QPushButton*>())
            if (GetCtrlId(b) == 1)
                QTest::mouseClick(b, Qt::LeftButton);
    };
    QTimer::singleShot(0, drive);
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_SETTINGS));
    ASSERT_TRUE(sheetDriven);
    EXPECT_EQ(sw->Settings().Theme, 7);
    EXPECT_EQ(sw->Settings().FirstColor, tvl::quotelists::SwRgb(255, 255, 255));
    EXPECT_EQ(GetPrivateProfileInt(sw->SectionName().c_str(), "SkinTheme", 0, ".\\$TvlDef.ini"), 7);
    PumpLive([] { return false; }, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "stockwatch_light_theme").empty());

    // Printing puts the rows on the page: a PDF of the list shows them (not an empty page).
    {
        const std::string pdf = (tvltest::TestOutputDir() / "stockwatch_list.pdf").string();
        QPdfWriter writer(QString::fromStdString(pdf));
        EXPECT_EQ(v->PrintTo(writer), 1);
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
        // The same page as a picture for the reviewer.
        QImage page(850, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        EXPECT_EQ(v->PrintPages(painter, page.rect(), [] {}), 1);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString((tvltest::TestOutputDir() / "stockwatch_print.png").string())));
    }

    // Save As: the trader names the file in the dialog.
    const std::string listPath = (dir.path() / "Watch.lst").string();
    bool named = false;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isActiveWindow()) {
            QTimer::singleShot(20, poll);
            return;
        }
        named = tvltest::ChooseFile(*dlg, listPath);
    };
    QTimer::singleShot(0, poll);
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_SAVE_LIST_AS));
    ASSERT_TRUE(named);
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::quotelists::SwReadListFile(listPath, lines));
    EXPECT_EQ(lines, sorted);
    EXPECT_FALSE(sw->List().Changed());

    // The close box keeps the window's settings and place as the template; a new window reopens the list.
    sw->move(310, 220);
    PumpLive([] { return false; }, 200);
    const tvl::frames::WindowPlace firstPlace = sw->WindowPlaceNow();
    sw->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CStockWatchFrame>(global) == nullptr; }, 5000));
    EXPECT_EQ(GetPrivateProfileString("StockWatch-0", "StockFile", "", ".\\$TvlDef.ini"), listPath);
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(Symbols(sw), sorted);
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 3); }, 15000)) << "the restored list was not subscribed";
    sw->resize(720, 260);
    PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "stockwatch_live_reopened").empty());
    EXPECT_EQ(sw->WindowPlaceNow().left, firstPlace.left) << "the first window takes the template's place";
    EXPECT_EQ(sw->WindowPlaceNow().top, firstPlace.top);

    // A second window from the menu takes the template's size but not its place.
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    CStockWatchFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CStockWatchFrame*>(f); w && w != sw)
            second = w;
    ASSERT_NE(second, nullptr);
    PumpLive([] { return false; }, 200);
    EXPECT_FALSE(second->WindowPlaceNow().left == firstPlace.left && second->WindowPlaceNow().top == firstPlace.top);
    EXPECT_EQ(Symbols(second), sorted) << "the template names the same list";
}

namespace {

// The test server logs every order it takes.
struct StockWatchOrdersLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string l; std::getline(in, l);)
            if (!l.empty())
                lines.push_back(l);
        return lines;
    }
};

} // namespace

// Close Position on a row sends the closing order of the demo accounts' overnight IBM position
// without a question, as the command always did (the server checks the rights).
TEST_F(StockWatchOrdersLive, ClosePositionOfARowSendsItsClosingOrder)
{
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->m_mapPositionLists.Find("IBM-E") != nullptr; }, 15000))
        << "no IBM position reached the cache";
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"IBM"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 1); }, 15000)) << RowsState(sw);
    sw->View()->Select(0);
    // Buy... opens a Level 1 window for the row's symbol.
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_ORDER_BUY));
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) != nullptr; }, 5000)) << "no order window";
    EXPECT_EQ(OpenFrameOf<CLevelOneFrame>(global)->LinkSymbol(), "IBM");
    ASSERT_TRUE(sw->IsCommandOn(CStockWatchFrame::ID_CLOSE_ROW));
    answers.Clear();
    const std::size_t before = ServerOrders().size();
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_CLOSE_ROW));
    std::string order;
    ASSERT_TRUE(PumpLive([&] {
        const std::vector<std::string> all = ServerOrders();
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].find("=IBM~") != std::string::npos)
                order = all[i];
        return !order.empty();
    }, 15000)) << "no closing order reached the server; " << answers.Count() << " questions were asked";
    EXPECT_NE(order.find("~58=S~"), std::string::npos) << "the long position is sold: " << order;
    EXPECT_NE(order.find("~60=500~"), std::string::npos) << "all 500 shares: " << order;
    EXPECT_NE(order.find("~66=D~"), std::string::npos) << "a day order: " << order;
    EXPECT_EQ(answers.Count(), 0u) << "33120 asks nothing";
}

namespace {

// F3 buys 100 of the selected row's symbol at the ask and a quarter above on the demo margin
// account, a day order to NYSE sent at once; plain F4 is the same order in the first range.
constexpr const char* kSwHotKeys =
    "* stock watch hotkeys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=0.2500~22=1~6=Current~7=(Ask)~11=NYSE~12=Default~"
    "10=DEMO-MARGIN~21=Buy 100 over~\n"
    "24=1~25=0~1=11002~2=115~3=0~4=1~5=100~13=4~14=0~9=0~8=0.2500~22=1~6=Current~7=(Ask)~11=NYSE~12=Default~"
    "10=DEMO-MARGIN~21=Buy 100 later~\n";

struct StockWatchHotkeysLive : StockWatchOrdersLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kSwHotKeys));
        StockWatchOrdersLive::SetUp();
    }
};

} // namespace

// A trader selects a row and presses an order hotkey: the order goes to the server at once and
// fills; the same order bound to the first range only fills a form elsewhere, so nothing is sent.
TEST_F(StockWatchHotkeysLive, AnOrderHotkeyOnTheSelectedRowSendsAnOrderThatFills)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(720, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CStockWatchView* v = sw->View();
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Return);
    TypeIntoEdit(v, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000));
    QTest::keyClick(v->Editor(), Qt::Key_Escape);
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 1) && sw->List().Row(0)->Quote->AskPrice > 0; }, 15000))
        << RowsState(sw);
    // The trader clicks the row, then presses the keys.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(0).center());
    ASSERT_EQ(v->Selected(), 0);
    answers.Clear();
    answers.SetDefault(IDYES);
    const std::size_t before = ServerOrders().size();
    QTest::keyClick(v, Qt::Key_F4);
    PumpLive([] { return false; }, 800);
    EXPECT_EQ(ServerOrders().size(), before) << "an order hotkey of the first range sends nothing";

    const double ask = sw->List().Row(0)->Quote->AskPrice;
    QTest::keyClick(v, Qt::Key_F3);
    std::string order;
    ASSERT_TRUE(PumpLive([&] {
        const std::vector<std::string> all = ServerOrders();
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].find("=MSFT~") != std::string::npos)
                order = all[i];
        return !order.empty();
    }, 15000)) << "F3 sent nothing; the last box: " << answers.LastText();
    EXPECT_NE(order.find("~58=B~"), std::string::npos) << order;
    EXPECT_NE(order.find("~60=100~"), std::string::npos) << order;
    EXPECT_NE(order.find("~68=NYSE~"), std::string::npos) << order;
    EXPECT_NE(order.find("~54=DEMO-MARGIN~"), std::string::npos) << order;
    const std::size_t at = order.find("~62=");
    ASSERT_NE(at, std::string::npos) << "a limit order: " << order;
    EXPECT_NEAR(std::atof(order.c_str() + at + 4), ask + 0.25, 0.2) << order;
    EXPECT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->Sym == "MSFT" && o->Side == 'B' && o->CumExecQty == 100 && o->LvsQty == 0)
                return true;
        return false;
    }, 15000)) << "the server did not fill the hotkey's buy";
    EXPECT_EQ(ServerOrders().size(), before + 1) << "one press, one order";
    PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "stockwatch_live_hotkey_filled").empty());
    answers.SetDefault(IDNO); // the typed list is not kept at the close
}

// The header stands in for the title bar: a right-button drag on it moves the window, a right
// click opens the window menu with the system commands.
TEST_F(StockWatchLive, TheHeaderMovesTheWindowAndOpensItsWindowMenu)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(600, 160);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    QWidget* header = sw->View()->Header()->viewport();
    const QPoint start = sw->pos();
    QTest::mousePress(header, Qt::RightButton, {}, QPoint(40, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 25), header->mapToGlobal(QPointF(90, 25)), Qt::NoButton,
                     Qt::RightButton, {});
    QApplication::sendEvent(header, &move);
    QTest::mouseRelease(header, Qt::RightButton, {}, QPoint(90, 25));
    EXPECT_EQ(sw->pos(), start + QPoint(50, 20)) << "the drag did not move the window";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";

    QTest::mouseClick(header, Qt::RightButton, {}, QPoint(60, 5));
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no window menu";
    QStringList titles;
    for (QAction* a : menu->actions())
        titles << a->text();
    EXPECT_TRUE(titles.contains("Window")) << titles.join("|").toStdString();
    EXPECT_TRUE(titles.contains("Close Window")) << titles.join("|").toStdString();
    EXPECT_FALSE(tvltest::SaveScreenshot(menu, "stockwatch_live_header_menu").empty());
    menu->close();
}

// Applied to all windows, the properties reach every stock watch before the window that shares
// them takes its own: that window keeps the load look of its positive values, as a reopened one.
TEST_F(StockWatchLive, ApplyingToAllWindowsLeavesTheSharingWindowItsPositiveValueColour)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    bool sheetDriven = false;
    std::function<void()> drive = [&] {
        auto* sheet = qobject_cast<tvl::quotelists::CSwSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, drive);
            return;
        }
        sheetDriven = true;
        for (QCheckBox* c : sheet->findChildren<QCheckBox*>())
            if (GetCtrlId(c) == 1621)
                c->setChecked(true);
        for (QPushButton* b : sheet->findChildren<QPushButton*>())
            if (GetCtrlId(b) == 1)
                QTest::mouseClick(b, Qt::LeftButton);
    };
    QTimer::singleShot(0, drive);
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_SETTINGS));
    ASSERT_TRUE(sheetDriven);
    EXPECT_FALSE(GetPrivateProfileString("StockWatch-Prop", "TextColor", "", ".\\$TvlDef.ini").empty())
        << "the properties were not shared";
    EXPECT_EQ(sw->Settings().PosValueColor, tvl::quotelists::SwRgb(88, 184, 254));
}

// The size cells follow the application's [General] SizeHundreds: in lots of a hundred or in shares.
TEST_F(StockWatchLive, SizesFollowTheApplicationsHundredsSetting)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CStockWatchView* v = sw->View();
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Return);
    TypeIntoEdit(v, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 1); }, 15000)) << RowsState(sw);
    ASSERT_TRUE(PumpLive([&] { return sw->List().Row(0)->Quote->BidSize >= 100; }, 15000));
    for (bool hundreds : {false, true}) {
        global.GlobalSettings()->SizeHundreds = hundreds;
        const int bid = sw->List().Row(0)->Quote->BidSize; // the record as the cell reads it now
        EXPECT_EQ(v->CellText(0, 24), ConvertSize(bid, hundreds, false)) << "hundreds " << hundreds;
    }
    answers.SetDefault(IDNO); // the typed list is not kept at the close
}

// The heading, aligned as the cells, shows the sort column and its direction, and marks it as
// re-sorted automatically while a re-sort interval is set (here reached by shared properties).
TEST_F(StockWatchLive, TheHeadingMarksTheSortColumnAndItsAutomaticReSort)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(720, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CStockWatchView* v = sw->View();
    CTvlHeaderCtrl* h = v->Header();
    // Each heading is aligned as its column's cells: prices right, the sizes centred, the symbol left.
    EXPECT_EQ(h->GetItemFormat(1), 2);
    EXPECT_EQ(h->GetItemFormat(6), 1);
    EXPECT_EQ(h->GetItemFormat(0), 0);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
    EXPECT_EQ(h->GetSortCol(), 1);
    EXPECT_TRUE(h->GetSortUp());
    EXPECT_FALSE(h->GetAutoSort(1)) << "no re-sort interval";
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
    EXPECT_FALSE(h->GetSortUp()) << "a second click reverses the direction";
    WritePrivateProfileString("StockWatch-Prop", nullptr, nullptr, ".\\$TvlDef.ini");
    WritePrivateProfileString("StockWatch-Prop", "SortInterval", "2", ".\\$TvlDef.ini");
    sw->OnStockWatchPropsChanged();
    EXPECT_TRUE(h->GetAutoSort(1));
    EXPECT_EQ(h->GetSortCol(), 1);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "stockwatch_sort_marks").empty());
}

// A window brought back from its own section takes its frame keys: one saved on top is on top.
TEST_F(StockWatchLive, AWindowSavedOnTopComesBackOnTop)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("StockWatch-3", "Topmost", "1", file.c_str());
    WritePrivateProfileString("StockWatch-3", "LinkGroup", "2", file.c_str());
    tvl::windows::CWindowArgs args;
    args.Kind = 104;
    args.SectionNumber = 3;
    args.Restore = true;
    QPointer<CBaseFrame> sw = tvl::windowhosts::CreateLiveStockWatch(global, args);
    ASSERT_NE(sw, nullptr);
    sw->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    EXPECT_TRUE(sw->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "a saved topmost window is not on top";
    EXPECT_EQ(sw->GetLinkGroup(), 2);
    static_cast<CStockWatchFrame*>(sw.data())->CloseWindow();
    PumpLive([&] { return sw.isNull(); }, 3000);
}

// The title bar the trader took away stays away: it is saved with the window's bars and a window
// restored from that section comes back without it.
TEST_F(StockWatchLive, AWindowSavedWithoutItsTitleBarComesBackWithoutIt)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    tvl::windows::CWindowArgs args;
    args.Kind = 104;
    args.SectionNumber = 4;
    args.Restore = true;
    QPointer<CBaseFrame> sw = tvl::windowhosts::CreateLiveStockWatch(global, args);
    ASSERT_NE(sw, nullptr);
    sw->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    ASSERT_FALSE(sw->windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_TRUE(sw->OnFrameCommand(CBaseFrame::ID_TITLE_BAR));
    ASSERT_TRUE(sw->windowFlags().testFlag(Qt::FramelessWindowHint));
    sw->SaveSettings(4);
    EXPECT_EQ(GetPrivateProfileString("StockWatch-4", "ControlBars", "", file.c_str()).substr(0, 2), "0,");
    static_cast<CStockWatchFrame*>(sw.data())->CloseWindow();
    PumpLive([&] { return sw.isNull(); }, 3000);

    QPointer<CBaseFrame> again = tvl::windowhosts::CreateLiveStockWatch(global, args);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->windowFlags().testFlag(Qt::FramelessWindowHint)) << "the saved window came back with a title bar";
    static_cast<CStockWatchFrame*>(again.data())->CloseWindow();
    PumpLive([&] { return again.isNull(); }, 3000);
}

namespace {

// A station whose drag mode draws a rubber band ([General] ClickDrag 1).
struct StockWatchSelectLive : StockWatchOrdersLive {
    void SetUp() override
    {
        WritePrivateProfileString("General", "ClickDrag", "1", ".\\$TvlLast.ini");
        StockWatchOrdersLive::SetUp();
    }
};

QPoint RowCentre(CStockWatchView* v, int row) { return v->RowRect(row).center(); }

void MoveHeld(QWidget* w, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

// The trader draws a rubber band over two rows, Escape drops a second band, then Ctrl-clicks two
// rows and closes their positions at 100 %: the one position among them is sold on the wire.
TEST_F(StockWatchSelectLive, ABandAndCtrlClicksSelectSeveralRowsAndTheirCommandsTakeThemAll)
{
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->m_mapPositionLists.Find("IBM-E") != nullptr; }, 15000))
        << "no IBM position reached the cache";
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(720, 220);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT", "IBM", "KO"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 3); }, 15000)) << RowsState(sw);
    CStockWatchView* v = sw->View();
    QWidget* vp = v->viewport();

    // A plain left drag from the first row down to the second selects both.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, RowCentre(v, 0));
    MoveHeld(vp, RowCentre(v, 0) + QPoint(0, 4));
    MoveHeld(vp, RowCentre(v, 1));
    ASSERT_TRUE(v->InRubberBand()) << "drag mode 1 draws a band instead of dragging the symbol out";
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, RowCentre(v, 1));
    EXPECT_FALSE(v->InRubberBand());
    ASSERT_EQ(v->SelectedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(v->Selected(), -1) << "two rows: no single selected row";
    EXPECT_FALSE(sw->IsCommandOn(CStockWatchFrame::ID_CLOSE_ROW)) << "Close Position takes one row";
    EXPECT_TRUE(sw->IsCommandOn(CStockWatchFrame::ID_CLOSE_100));
    EXPECT_TRUE(sw->IsCommandOn(CStockWatchFrame::ID_BASKET_BUY));
    CDragAndDropInfo out;
    ASSERT_TRUE(out.DecodeFixString(v->DragPayload()));
    EXPECT_EQ(out.m_lstFirst, (std::vector<std::string>{"MSFT", "IBM"})) << "a drag takes every selected symbol";
    PumpLive([] { return false; }, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "stockwatch_band").empty());

    // Escape during a band ends it with nothing selected.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, RowCentre(v, 2));
    MoveHeld(vp, RowCentre(v, 2) - QPoint(0, 4));
    MoveHeld(vp, RowCentre(v, 0));
    ASSERT_TRUE(v->InRubberBand());
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_FALSE(v->InRubberBand());
    EXPECT_TRUE(v->SelectedRows().empty());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, RowCentre(v, 0));

    // Ctrl-clicks pick IBM and KO; Close Positions 100% asks once and sells the IBM position only.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, RowCentre(v, 1));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, RowCentre(v, 2));
    ASSERT_EQ(v->SelectedRows(), (std::vector<int>{1, 2}));
    answers.Clear();
    answers.Queue(IDYES);
    const std::size_t before = ServerOrders().size();
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_CLOSE_100));
    std::string order;
    ASSERT_TRUE(PumpLive([&] {
        const std::vector<std::string> all = ServerOrders();
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].find("=IBM~") != std::string::npos)
                order = all[i];
        return !order.empty();
    }, 15000)) << "no closing order reached the server; " << answers.Count() << " questions were asked";
    EXPECT_NE(order.find("~58=S~"), std::string::npos) << order;
    EXPECT_NE(order.find("~60=500~"), std::string::npos) << order;
    EXPECT_LE(answers.Count(), 1u) << "one question for the selection, not one per row";
    PumpLive([] { return false; }, 500);
    for (const std::string& l : ServerOrders())
        EXPECT_EQ(l.find("=MSFT~"), std::string::npos) << "the unselected row sent nothing: " << l;
}

namespace {

// F5 buys 100 at the ask three times over (repeat count 3) on the demo margin account.
constexpr const char* kSwRepeatHotKey =
    "* stock watch repeat hotkey\n"
    "24=1~25=0~1=11003~2=116~3=0~4=1~5=100~13=4~14=1~9=0~8=0.0000~22=3~6=Current~7=(Ask)~11=NYSE~12=Default~"
    "10=DEMO-MARGIN~21=Buy 100 three times~\n";

struct StockWatchRepeatLive : StockWatchOrdersLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kSwRepeatHotKey));
        StockWatchOrdersLive::SetUp();
    }
};

} // namespace

// A hotkey with a repeat count asks first: No sends nothing, Yes sends the order three times.
TEST_F(StockWatchRepeatLive, ARepeatedHotkeyAsksOnceAndSendsItsCount)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"KO"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 1) && sw->List().Row(0)->Quote->AskPrice > 0; }, 15000))
        << RowsState(sw);
    CStockWatchView* v = sw->View();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(0).center());
    auto koOrders = [&] {
        std::size_t n = 0;
        for (const std::string& l : ServerOrders())
            n += l.find("=KO~") != std::string::npos ? 1 : 0;
        return n;
    };
    answers.Clear();
    answers.Queue(IDNO);
    QTest::keyClick(v, Qt::Key_F5);
    PumpLive([] { return false; }, 800);
    ASSERT_GE(answers.Count(), 1u) << "no question before a repeated hotkey";
    EXPECT_NE(answers.Boxes().front().text.find('3'), std::string::npos) << answers.Boxes().front().text;
    EXPECT_EQ(koOrders(), 0u) << "No still sent";

    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::keyClick(v, Qt::Key_F5);
    EXPECT_TRUE(PumpLive([&] { return koOrders() == 3; }, 15000)) << koOrders() << " orders; the last box: " << answers.LastText();
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(koOrders(), 3u) << "three and no more";
    answers.SetDefault(IDNO);
}

// Two rows Ctrl-clicked and Buy Basket from the row menu: a basket window opens its new basket's
// dialog with one buy line for each selected symbol.
TEST_F(StockWatchOrdersLive, BuyBasketHandsTheSelectedSymbolsToANewBasket)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(720, 220);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT", "IBM", "KO"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_TRUE(PumpLive([&] { return AllQuoted(sw, 3); }, 15000)) << RowsState(sw);
    CStockWatchView* v = sw->View();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->RowRect(0).center());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier, v->RowRect(2).center());
    ASSERT_EQ(v->SelectedRows(), (std::vector<int>{0, 2}));
    std::unique_ptr<QMenu> menu(sw->BuildContextMenu());
    QAction* basket = nullptr;
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->data().toUInt() == CStockWatchFrame::ID_BASKET_BUY)
            basket = a;
    ASSERT_TRUE(basket && basket->isEnabled()) << "no Buy Basket for two selected rows";

    std::vector<std::string> lines;
    bool seen = false;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<tvl::basket::CBasketTemplatesDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, poll);
            return;
        }
        seen = true;
        for (int r = 0; r < dlg->List()->rowCount(); ++r) {
            std::string line;
            for (int c = 0; c < dlg->List()->columnCount(); ++c)
                if (QTableWidgetItem* it = dlg->List()->item(r, c))
                    line += it->text().toStdString() + "|";
            lines.push_back(line);
        }
        tvltest::SaveScreenshot(dlg, "stockwatch_basket_handover");
        dlg->reject();
    };
    QTimer::singleShot(0, poll);
    basket->trigger();
    ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 15000)) << "no basket dialog opened";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("MSFT|"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("KO|"), std::string::npos) << lines[1];
    for (const std::string& l : lines)
        EXPECT_NE(l.find(LoadResString(2709) + "|"), std::string::npos) << "a buy line: " << l;
    answers.SetDefault(IDNO);
}

// A click on the new row being entered (Enter opened it) keeps its entry open, so the symbol typed next lands in the
// row: the click ended the entry (an empty new row goes) and the trader's first symbol was dropped.
TEST_F(StockWatchLive, ASymbolTypedAfterAClickOnTheNewRowIsEntered)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    CStockWatchFrame* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CStockWatchView* v = sw->View();
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000)) << "Enter opened no new row";
    // On the row, right of its symbol cell.
    const QRect row = v->RowRect(0);
    const QPoint at(v->Editor()->geometry().right() + 30, row.center().y());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    PumpLive([] { return false; }, 100);
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    QTest::keyClicks(typing, "MSFT");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    tvltest::SaveScreenshot(sw, "stockwatch_typed_after_click");
    ASSERT_GE(sw->List().Count(), 1);
    EXPECT_EQ(sw->List().Row(0)->Symbol, "MSFT") << RowsState(sw);
}

// At File > Exit a changed list without a file asks to be saved and opens Save As: the dialog comes
// to the front with the list's window under it. It opened behind the main window, which the exit
// brings forward first, and the exit waited on it unseen.
TEST_F(StockWatchLive, AtTheExitTheListsSaveAsComesToTheFront)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    CStockWatchFrame* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    sw->View()->setFocus();
    QTest::keyClick(sw->View(), Qt::Key_Return);
    TypeIntoEdit(sw->View(), "MSFT");
    ASSERT_TRUE(sw->List().Changed());
    ASSERT_NE(tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, 32775), nullptr);
    // The order the windows were brought forward in, as the window system stacks them.
    struct Raises : QObject {
        std::vector<QObject*> order;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::ZOrderChange && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                order.push_back(o);
            return false;
        }
        long Last(QObject* w) const
        {
            for (long i = static_cast<long>(order.size()) - 1; i >= 0; --i)
                if (order[static_cast<std::size_t>(i)] == w)
                    return i;
            return -1;
        }
    } raises;
    qApp->installEventFilter(&raises);
    tvltest::ExitAnswerer exits{IDYES};
    answers.Queue(IDYES); // "Save the changes to the list?"
    const std::string listPath = (dir.path() / "AtExit.lst").string();
    bool named = false;
    long main = -2, list = -2, dialog = -2;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) {
            QTimer::singleShot(20, poll);
            return;
        }
        main = raises.Last(frame);
        list = raises.Last(sw);
        dialog = raises.Last(dlg);
        tvltest::SaveScreenshot(dlg, "stockwatch_exit_save_as");
        named = tvltest::ChooseFile(*dlg, listPath);
    };
    QTimer::singleShot(0, poll);
    ASSERT_TRUE(ClickMenuCommand(frame, 57665));
    EXPECT_TRUE(PumpLive([&] { return named; }, 20000)) << "the exit opened no Save As";
    qApp->removeEventFilter(&raises);
    EXPECT_GT(list, main) << "the list's window stayed behind the main window";
    EXPECT_GT(dialog, main) << "Save As stayed behind the main window";
    EXPECT_TRUE(PumpLive([&] { return !frame->isVisible(); }, 10000)) << "the exit did not end";
    std::vector<std::string> lines;
    EXPECT_TRUE(tvl::quotelists::SwReadListFile(listPath, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"MSFT"});
}
