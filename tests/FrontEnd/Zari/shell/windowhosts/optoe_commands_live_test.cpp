// The options order window's own commands, menus and tips from Zari's start-up against the test
// server: send on the chosen side and clear from the commands menu, the context menu's special
// exchanges and column sizing, the tips of the boxes and panels, and desk orders in the book.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeQuotePanel.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesPg.h"
#include "gui/controls/CheckListBox.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "gui/controls/ComboFit.h"
#include "gui/controls/StatusBar.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace ooecommandslive {

using tvl::optoe::COptionsOeFrame;
using tvl::optoe::COptionsOeOrderBar;
using tvl::optoe::COptionsOeView;
using tvltest::PumpLive;

struct OoeCommandsLive : tvltest::LiveZariTest {
    // Written into the station's files before Zari starts (section, key, value, file).
    std::vector<std::array<const char*, 4>> before;

    void SetUp() override
    {
        for (const auto& [section, key, value, file] : before)
            WritePrivateProfileString(section, key, value, file);
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    COptionsOeFrame* OpenWithSeries(std::string& series)
    {
        if (!tvltest::ClickMenuCommand(frame, 33169))
            return nullptr;
        auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
        if (ooe == nullptr)
            return nullptr;
        ooe->resize(640, 480);
        ooe->activateWindow();
        series = tvltest::PickFirstMonthlyCall(ooe);
        return ooe;
    }

    // The window opened from the menu on its first monthly call, once the cache holds the option
    // orders; null (with the series empty) when either is missing.
    COptionsOeFrame* OpenReady(std::string& series)
    {
        COptionsOeFrame* ooe = OpenWithSeries(series);
        if (ooe == nullptr || series.empty() ||
            !PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }))
            return nullptr;
        return ooe;
    }

    // The enabled action of a menu (and its submenus) that runs a command id; null without one.
    static QAction* ActionOf(const QWidget* menu, unsigned id)
    {
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->data().toUInt() == id)
                return a;
        return nullptr;
    }

    const COrderUpdateItem* OrderOf(const std::string& series, char side, int qty)
    {
        return tvltest::OptionOrderOf(global, series, side, qty);
    }

    // The side, quantity and price typed as a trader types them.
    static void FillOrder(COptionsOeOrderBar* bar, int sideText, const char* qty, const char* price)
    {
        bar->Side()->setFocus();
        while (bar->Side()->currentText().toStdString() != LoadResString(static_cast<unsigned>(sideText)))
            QTest::keyClick(bar->Side(), Qt::Key_Down);
        bar->Quantity()->setFocus();
        bar->Quantity()->selectAll();
        QTest::keyClicks(bar->Quantity(), qty);
        tvltest::TypeInto(bar->Price(), price);
    }
};

// The book row of an own order (keyed by its record id) on the bid side; null without one.
const tvl::optoe::Row* OwnBidRow(COptionsOeView* view, int recordId)
{
    for (const auto* r : view->Book().Bids())
        if (r->Keyed && r->Key == recordId)
            return r;
    return nullptr;
}

// The extra order fields shown and an option swipe list, so every box of the bars holds texts.
struct OoeRoutingBarsLive : OoeCommandsLive {
    OoeRoutingBarsLive()
    {
        before = {{"OptionsOe-0", "OptionalBars", "1,1,1,1,1,0,0,1,0", ".\\$TvlDef.ini"},
                  {"OES-SwipeLists", "SWOPT_^", "OPAL,ORCA", ".\\$TvlGlobal.ini"}};
    }
};

} // namespace ooecommandslive
using namespace ooecommandslive;

// The commands menu's send goes out on the side chosen in the order fields, its clear empties them,
// and a new underlying leaves no line of the old series on the status bar.
TEST_F(OoeCommandsLive, TheCommandsMenuSendsAndClearsAndANewUnderlyingResetsTheStatusBar)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    // A buy over the ask, which fills: its trade line is the series' line on the status bar.
    FillOrder(bar, 2709, "2", "99");
    QAction* send = ActionOf(ooe->menuBar(), COptionsOeFrame::ID_SEND_CHOSEN);
    ASSERT_NE(send, nullptr) << "no send entry in the commands menu";
    EXPECT_EQ(send->text().toStdString(), LoadResString(1593));
    answers.Clear();
    answers.SetDefault(IDYES);
    send->trigger();
    // The server's record id comes with its answer, after it logged the order.
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 2) != nullptr && OrderOf(series, 'B', 2)->RecordId > 0; }, 10000))
        << "the buy never reached the server; the last box: " << answers.LastText();
    const std::vector<std::string> wire = tvltest::LoggedOrders(server.orderLog);
    bool onWire = false;
    for (const std::string& w : wire)
        onWire = onWire || (w.find(series) != std::string::npos && w.find("~62=99~") != std::string::npos);
    EXPECT_TRUE(onWire) << "the server's order log has no limit buy of " << series << " at 99 in " << wire.size()
                        << " lines, the last: " << (wire.empty() ? std::string() : wire.back());
    CTvlStatusBar* status = ooe->GetStatusBar();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(PumpLive([&] { return status->GetPaneText(COptionsOeFrame::kMessagePane).startsWith("Bought"); }, 15000))
        << "no trade line on the status bar";

    QAction* clear = ActionOf(ooe->menuBar(), COptionsOeFrame::ID_CLEAR_FIELDS);
    ASSERT_NE(clear, nullptr) << "no clear entry in the commands menu";
    FillOrder(bar, 2710, "7", "0.10");
    clear->trigger();
    EXPECT_TRUE(bar->Side()->currentText().isEmpty()) << "the side stayed " << bar->Side()->currentText().toStdString();
    EXPECT_NE(bar->Quantity()->value(), 7);
    EXPECT_NE(bar->Price()->currentText(), "0.10");

    // Another underlying: the old series' line goes and the position pane shows flat.
    tvltest::TypeInto(ooe->View()->SymbolBox(), "MSFT");
    QTest::keyClick(ooe->View()->SymbolBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return ooe->View()->UnderlyingSymbol() == "MSFT"; }, 5000));
    EXPECT_TRUE(status->GetPaneText(COptionsOeFrame::kMessagePane).isEmpty())
        << "the status bar still shows '" << status->GetPaneText(COptionsOeFrame::kMessagePane).toStdString() << "'";
    EXPECT_EQ(status->GetPaneText(COptionsOeFrame::kPositionPane).toStdString(), LoadResString(2858));
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_commands_menu").empty());
}

// A new underlying empties the order fields and its quote brings the defaults back (destination,
// time in force, account); with "SymAcctChg" the fields stay as typed, but a forced change still
// empties them.
TEST_F(OoeCommandsLive, ANewUnderlyingEmptiesTheOrderFieldsAndItsQuoteBringsTheDefaultsBack)
{
    std::string series;
    COptionsOeFrame* ooe = OpenWithSeries(series);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(series.empty()) << "no series";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    const QString dest = bar->Destination()->currentText(), tif = bar->Tif()->currentText(),
                  acct = bar->Account()->currentText();
    ASSERT_FALSE(dest.isEmpty() || tif.isEmpty() || acct.isEmpty()) << "no defaults on the first underlying";
    ASSERT_GT(bar->Destination()->count(), 1);
    ASSERT_GT(bar->Tif()->count(), 1);
    const auto typeAway = [&] {
        FillOrder(bar, 2710, "7", "0.10");
        bar->Destination()->setCurrentIndex(bar->Destination()->currentIndex() == 0 ? 1 : 0);
        bar->Tif()->setCurrentIndex(bar->Tif()->currentIndex() == 0 ? 1 : 0);
    };
    const auto enter = [&](const char* symbol) {
        tvltest::TypeInto(ooe->View()->SymbolBox(), symbol);
        QTest::keyClick(ooe->View()->SymbolBox()->lineEdit(), Qt::Key_Return);
        // The quote names the underlying's listing market in the status bar's fourth pane.
        return PumpLive([&] {
            return ooe->View()->UnderlyingSymbol() == symbol &&
                   !ooe->GetStatusBar()->GetPaneText(COptionsOeFrame::kFourthPane).isEmpty();
        }, 5000);
    };

    typeAway();
    ASSERT_TRUE(enter("MSFT")) << "the new underlying's quote did not come";
    EXPECT_TRUE(bar->Side()->currentText().isEmpty()) << "the side stayed " << bar->Side()->currentText().toStdString();
    EXPECT_EQ(bar->Quantity()->value(), 0);
    EXPECT_TRUE(bar->Price()->currentText().isEmpty()) << bar->Price()->currentText().toStdString();
    EXPECT_EQ(bar->Destination()->currentText(), dest);
    EXPECT_EQ(bar->Tif()->currentText(), tif);
    EXPECT_EQ(bar->Account()->currentText(), acct);

    global.GlobalSettings()->OoeSymAcctChg = 1;
    typeAway();
    const QString keptDest = bar->Destination()->currentText(), keptTif = bar->Tif()->currentText();
    ASSERT_TRUE(enter("IBM")) << "the underlying's quote did not come";
    EXPECT_EQ(bar->Side()->currentText().toStdString(), LoadResString(2710));
    EXPECT_EQ(bar->Quantity()->value(), 7);
    EXPECT_EQ(bar->Price()->currentText(), "0.10");
    EXPECT_EQ(bar->Destination()->currentText(), keptDest);
    EXPECT_EQ(bar->Tif()->currentText(), keptTif);

    // Clear with "ClearAction" 0 leaves the underlying by force.
    global.GlobalSettings()->OoeClearAction = 0;
    bar->ClearButton()->click();
    EXPECT_TRUE(ooe->View()->UnderlyingSymbol().empty());
    EXPECT_TRUE(bar->Side()->currentText().isEmpty()) << "the side stayed " << bar->Side()->currentText().toStdString();
    EXPECT_EQ(bar->Quantity()->value(), 0);
    EXPECT_TRUE(bar->Price()->currentText().isEmpty()) << bar->Price()->currentText().toStdString();
}

// The side box shows the side it holds: blue for a buy, red for a sell, the skin's own colours
// without a side (the clear button empties it).
TEST_F(OoeCommandsLive, TheSideBoxTakesTheColoursOfItsSide)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 480);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ooe));
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    QComboBox* side = bar->Side();
    const auto face = [side] { return side->grab().toImage().pixelColor(4, side->height() / 2); };
    const auto choose = [&](int text) {
        side->setFocus();
        QTest::keyClick(side, Qt::Key_Home);
        for (int i = 0; i < side->count() && side->currentText().toStdString() != LoadResString(static_cast<unsigned>(text)); ++i)
            QTest::keyClick(side, Qt::Key_Down);
        return side->currentText().toStdString() == LoadResString(static_cast<unsigned>(text));
    };
    ASSERT_TRUE(choose(2709));
    QColor c = face();
    EXPECT_TRUE(c.blue() > 200 && c.red() < 60 && c.green() < 60) << "a buy shows " << c.name().toStdString();
    ASSERT_TRUE(choose(2710));
    c = face();
    EXPECT_TRUE(c.red() > 200 && c.blue() < 60 && c.green() < 60) << "a sell shows " << c.name().toStdString();
    bar->ClearButton()->click();
    ASSERT_TRUE(side->currentText().isEmpty());
    c = face();
    EXPECT_FALSE((c.red() > 200 || c.blue() > 200) && c.green() < 60) << "no side shows " << c.name().toStdString();
    ooe->close();
    QTest::qWait(200);
}

namespace ooecommandslive {

// Special exchanges highlighted, the ask grid's columns 8 pixels wide and not sized by themselves.
struct OoeContextMenuLive : OoeCommandsLive {
    void SetUp() override
    {
        before = {{"OptionsOe-0", "HiliteSpecEcn", "1", ".\\$TvlDef.ini"},
                  {"OptionsOe-0", "AutosizeCols", "0", ".\\$TvlDef.ini"},
                  {"OptionsOe-0", "AskWidths", "8 8 8 8 8 8 8", ".\\$TvlDef.ini"}};
        OoeCommandsLive::SetUp();
    }
};

} // namespace ooecommandslive

// A right click on an ask row offers its exchange for the special list, then its removal; the
// columns entry sizes the narrow columns to their texts, and the settings menu switches the grids'
// scroll bars.
TEST_F(OoeContextMenuLive, TheContextMenuMarksTheClickedExchangeAndSizesTheColumns)
{
    std::string series;
    COptionsOeFrame* ooe = OpenWithSeries(series);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    tvl::optoe::COptionsOeBookGrid* asks = view->AskGrid();
    ASSERT_TRUE(PumpLive([&] { return !asks->DisplayRows().empty() && view->Book().Find(asks->DisplayRows()[0]) != nullptr; }))
        << "the ask grid shows no row";
    const std::string maker = view->Book().Find(asks->DisplayRows()[0])->Maker;
    ASSERT_FALSE(maker.empty());
    const int header = asks->HeaderHeight();
    const QPoint row0(10, asks->RowHeight() / 2 + header);
    // The book re-sorts as quotes arrive, so the maker's row is found again before each click and
    // each check; the window itself keeps the clicked row by its id.
    auto makersRow = [&]() -> std::pair<int, unsigned> {
        const auto& rows = asks->DisplayRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (const auto* r = view->Book().Find(rows[i]); r && r->Maker == maker)
                return {static_cast<int>(i), rows[i]};
        return {-1, 0};
    };
    auto openMenuAt = [&](QPoint at) {
        QTest::mousePress(asks, Qt::RightButton, {}, at);
        QTest::mouseRelease(asks, Qt::RightButton, {}, at + QPoint(1, 0));
        return ooe->ContextMenu() != nullptr && ooe->ContextMenu()->isVisible();
    };
    auto openMenuOnMaker = [&] {
        const auto [index, id] = makersRow();
        return index >= 0 && openMenuAt(QPoint(10, asks->RowHeight() * index + asks->RowHeight() / 2 + header));
    };
    auto openMenu = [&] { return openMenuAt(row0); };
    ASSERT_TRUE(openMenuOnMaker()) << "a right click on the ask grid opened no menu";
    QAction* add = ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_ADD_SPECIAL);
    QAction* remove = ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_REMOVE_SPECIAL);
    ASSERT_TRUE(add != nullptr && remove != nullptr) << "no special-exchange entries";
    EXPECT_EQ(add->text().toStdString(), LoadResString(3540));
    EXPECT_TRUE(add->isEnabled()) << maker << " cannot be added";
    EXPECT_FALSE(remove->isEnabled()) << maker << " is not special yet";
    tvltest::SaveScreenshot(ooe->ContextMenu(), "optoe_context_menu");
    add->trigger();
    EXPECT_TRUE(view->IsSpecialEcn(maker));
    {
        const auto [index, id] = makersRow();
        ASSERT_GE(index, 0) << maker << " left the ask grid";
        EXPECT_TRUE(view->Book().Find(id)->Special) << "the clicked row is not marked";
    }

    ASSERT_TRUE(openMenuOnMaker());
    EXPECT_FALSE(ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_ADD_SPECIAL)->isEnabled());
    QAction* removeNow = ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_REMOVE_SPECIAL);
    ASSERT_TRUE(removeNow->isEnabled());
    removeNow->trigger();
    EXPECT_FALSE(view->IsSpecialEcn(maker));
    {
        const auto [index, id] = makersRow();
        ASSERT_GE(index, 0) << maker << " left the ask grid";
        EXPECT_FALSE(view->Book().Find(id)->Special);
    }
    // The list names exchanges whatever their case (typed in the settings as "cboe"): such an
    // entry marks the rows and its removal takes it out of the list.
    std::string typed = maker;
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    view->Settings().SpecEcns = {typed};
    view->Book().SpecialExchanges = {typed};
    EXPECT_TRUE(view->Book().IsSpecial(maker));
    ASSERT_TRUE(openMenuOnMaker());
    QAction* removeTyped = ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_REMOVE_SPECIAL);
    ASSERT_TRUE(removeTyped->isEnabled());
    removeTyped->trigger();
    EXPECT_TRUE(view->Settings().SpecEcns.empty()) << view->Settings().SpecEcns.front();
    EXPECT_FALSE(view->IsSpecialEcn(maker));

    // Not sized by themselves, the columns keep their saved widths, the last one as well.
    const auto narrow = asks->ColumnWidths();
    for (std::size_t i = 0; i < narrow.size(); ++i)
        EXPECT_TRUE(narrow[i] == 0 || narrow[i] == 8) << "column " << i << " is " << narrow[i] << " wide";
    // The columns entry: every shown column but the last takes its widest text.
    ASSERT_TRUE(openMenu());
    QAction* size = ActionOf(ooe->ContextMenu(), COptionsOeFrame::ID_SIZE_COLUMNS);
    ASSERT_TRUE(size != nullptr && size->isEnabled());
    size->trigger();
    const auto sized = asks->ColumnWidths();
    EXPECT_NE(sized, narrow) << "the columns kept their widths";
    const QFontMetrics fm(asks->font());
    int lastShown = -1;
    for (std::size_t i = 0; i < sized.size(); ++i)
        lastShown = sized[i] > 0 ? static_cast<int>(i) : lastShown;
    for (int i = 0; i < lastShown; ++i) {
        if (sized[static_cast<std::size_t>(i)] <= 0)
            continue;
        const int id = view->Settings().AskCols[static_cast<std::size_t>(i)].Id;
        for (int r = 0; r < static_cast<int>(asks->DisplayRows().size()); ++r)
            EXPECT_GE(sized[static_cast<std::size_t>(i)], fm.horizontalAdvance(QString::fromStdString(asks->CellText(r, id))))
                << "column " << i << " row " << r << " '" << asks->CellText(r, id) << "'";
    }

    // The settings menu's scroll bars entry.
    QAction* scroll = ActionOf(ooe->menuBar(), COptionsOeFrame::ID_SCROLL_BARS);
    ASSERT_NE(scroll, nullptr) << "no scroll bars entry in the settings menu";
    EXPECT_FALSE(scroll->isChecked());
    scroll->trigger();
    EXPECT_TRUE(view->Settings().ShowScroll);
    EXPECT_NE(asks->ScrollBar(), nullptr);
    EXPECT_TRUE(ActionOf(ooe->menuBar(), COptionsOeFrame::ID_SCROLL_BARS)->isChecked());
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_columns_sized").empty());
}

namespace ooecommandslive {

struct OoeTipsLive : OoeCommandsLive {
    void SetUp() override
    {
        before = {{"OptionsOe-0", "ToolTips", "1", ".\\$TvlDef.ini"}};
        OoeCommandsLive::SetUp();
    }
};

} // namespace ooecommandslive

// With tips on, the series boxes, the order boxes and each quote panel field say what they are;
// the tips switch takes them away.
TEST_F(OoeTipsLive, TheBoxesAndQuotePanelFieldsCarryTheirTips)
{
    global.GlobalSettings()->SymAutoComplete = false;  // the trader types whole symbols
    std::string series;
    COptionsOeFrame* ooe = OpenWithSeries(series);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    EXPECT_EQ(view->SymbolBox()->completer(), nullptr) << "the symbol box completes though SymAutoComplete is off";
    auto tipOf = [&](int ctrlId) {
        for (QWidget* w : view->findChildren<QWidget*>())
            if (w->property("ctrlId").toInt() == ctrlId)
                return w->toolTip().toStdString();
        return std::string("(no control)");
    };
    const struct {
        int ctrl;
        unsigned text;
    } tips[] = {{1013, 6308}, {1262, 6303}, {1716, 6302}, {1127, 3553}, {1161, 3563}, {1719, 6306}, {1178, 2781}};
    for (const auto& t : tips)
        EXPECT_EQ(tipOf(t.ctrl), LoadResString(t.text)) << "control " << t.ctrl;
    EXPECT_EQ(tipOf(1163), "SWIPE_LIST");
    EXPECT_EQ(tipOf(1015), "Desk Orders");
    EXPECT_EQ(tipOf(2099), LoadResString(view->findChild<QWidget*>("underMode")->property("checked").toBool() ? 3830 : 3519));
    COptionsOeOrderBar* bar = view->OrderBar();
    EXPECT_EQ(bar->Destination()->toolTip(), bar->Destination()->currentText());
    bar->Destination()->setCurrentIndex(-1);
    EXPECT_EQ(bar->Destination()->toolTip().toStdString(), LoadResString(3560)) << "an empty destination's tip";

    // The option panel's last and ask fields, under the mouse.
    tvl::optoe::COptionsOeQuotePanel* panel = nullptr;
    for (auto* p : view->findChildren<tvl::optoe::COptionsOeQuotePanel*>())
        if (p->property("ctrlId").toInt() == 1053)
            panel = p;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible()) << "the option quote panel is not shown";
    const int h = panel->fontMetrics().height() + 2, w = panel->width() / 5;
    const struct {
        QPoint at;
        unsigned text;
    } fields[] = {{{w / 2, 2 * h + 2}, 3482}, {{w + w / 2, 4 * h + 2}, 3483}, {{4 * w + w / 2, 4 * h + 2}, 3527}};
    for (const auto& f : fields) {
        QHelpEvent help(QEvent::ToolTip, f.at, panel->mapToGlobal(f.at));
        QApplication::sendEvent(panel, &help);
        EXPECT_TRUE(PumpLive([&] { return QToolTip::isVisible(); }, 2000)) << "no tip at " << f.at.x() << "," << f.at.y();
        EXPECT_EQ(QToolTip::text().toStdString(), LoadResString(f.text));
        QToolTip::hideText();
    }

    // The tips switch of the settings menu takes them away.
    QAction* off = ActionOf(ooe->menuBar(), COptionsOeFrame::ID_TOOLTIPS);
    ASSERT_NE(off, nullptr);
    off->trigger();
    EXPECT_EQ(tipOf(1013), "");
    QHelpEvent help(QEvent::ToolTip, fields[0].at, panel->mapToGlobal(fields[0].at));
    QApplication::sendEvent(panel, &help);
    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().toStdString() == LoadResString(3482));
}

namespace ooecommandslive {

// The trader works with the desk: the option destination HARBOR is the desk's.
struct OoeDeskBookLive : OoeCommandsLive {
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nDesk=1\n").string()};
        OoeCommandsLive::SetUp();
    }
};

} // namespace ooecommandslive

// An order routed to the desk joins the book as an own order only while L2ShowOrders is on,
// whatever the desk's destination is called.
TEST_F(OoeDeskBookLive, ADeskOrderJoinsTheBookOnlyWhileDeskOrdersShowInIt)
{
    global.GlobalSettings()->IncludeOrders = true;
    global.GlobalSettings()->L2ShowOrders = false;
    std::string series;
    COptionsOeFrame* ooe = OpenWithSeries(series);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    COptionsOeOrderBar* bar = view->OrderBar();
    ASSERT_GE(bar->Destination()->findText("HARBOR"), 0) << "the desk's destination is not offered";
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    answers.SetDefault(IDYES);

    auto sendToDesk = [&](const char* qty, const char* price) {
        // The desk is never the window's default: the trader walks the list from its top to it.
        bar->Destination()->setFocus();
        QTest::keyClick(bar->Destination(), Qt::Key_Home);
        for (int i = 0; i < bar->Destination()->count() && bar->Destination()->currentText() != "HARBOR"; ++i)
            QTest::keyClick(bar->Destination(), Qt::Key_Down);
        ASSERT_EQ(bar->Destination()->currentText().toStdString(), "HARBOR");
        FillOrder(bar, 2709, qty, price);
        QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    };
    sendToDesk("3", "0.05");
    const COrderUpdateItem* first = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (first = OrderOf(series, 'B', 3)) != nullptr && first->RecordId > 0 && first->LvsQty > 0; }, 10000))
        << "the desk order did not rest; the last box: " << answers.LastText();
    EXPECT_EQ(first->Dest, "HARBOR");
    const int firstId = first->RecordId;
    EXPECT_FALSE(PumpLive([&] { return OwnBidRow(view, firstId) != nullptr; }, 1500))
        << "a desk order joined the book while L2ShowOrders is off";

    global.GlobalSettings()->L2ShowOrders = true;
    sendToDesk("4", "0.10");
    const COrderUpdateItem* second = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (second = OrderOf(series, 'B', 4)) != nullptr && second->RecordId > 0 && second->LvsQty > 0; }, 10000));
    const int secondId = second->RecordId;
    ASSERT_TRUE(PumpLive([&] { return OwnBidRow(view, secondId) != nullptr; }, 5000))
        << "the desk order " << secondId << " is not in the book while L2ShowOrders is on: " << [&] {
               std::string rows;
               for (const auto* r : view->Book().Bids())
                   rows += r->Maker + "/" + std::to_string(r->Keyed) + "/" + std::to_string(r->Key) + " ";
               return rows;
           }();
    EXPECT_EQ(OwnBidRow(view, secondId)->Size, 4);
    // Reloaded from the cache (as after a login), both desk orders show.
    view->LoadOwnOrders();
    EXPECT_NE(OwnBidRow(view, firstId), nullptr);
    PumpLive([] { return false; }, 400);
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_desk_orders").empty());
}

namespace ooecommandslive {

// The texts a trader reads on a bar that do not fit where they are drawn: a box's entries beside
// its frame and arrow, a button's caption inside its frame.
std::vector<std::string> CutTexts(QWidget* bar)
{
    std::vector<std::string> cut;
    for (QComboBox* box : bar->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(bar))
            continue;
        const QFontMetrics metrics(box->font());
        for (int i = 0; i < box->count(); ++i)
            if (metrics.horizontalAdvance(box->itemText(i)) > tvlgui::ComboTextRoom(box))
                cut.push_back(std::to_string(box->property("ctrlId").toInt()) + " '" + box->itemText(i).toStdString() +
                              "' in " + std::to_string(tvlgui::ComboTextRoom(box)) + " pixels");
    }
    for (QPushButton* b : bar->findChildren<QPushButton*>())
        if (b->isVisibleTo(bar) && QFontMetrics(b->font()).horizontalAdvance(b->text()) + 4 > b->width())
            cut.push_back(std::to_string(b->property("ctrlId").toInt()) + " '" + b->text().toStdString() + "'");
    return cut;
}

} // namespace ooecommandslive

// Opened from the menu at its default size, the series and order bars show every entry and caption
// whole, the extra order fields too; in a narrower window each box keeps its text whole.
TEST_F(OoeRoutingBarsLive, AtItsDefaultSizeAndNarrowerTheBarsShowTheirTextsWhole)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ooe));
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(bar->ExtraRow()->isVisible()) << "the extra order fields are not shown";
    ASSERT_GT(bar->Account()->count(), 0) << "no accounts";
    ASSERT_GT(bar->Destination()->count(), 0) << "no destinations";
    PumpLive([] { return false; }, 300);
    auto cutOf = [&] {
        std::vector<std::string> cut = CutTexts(bar);
        for (std::string& t : CutTexts(ooe->View()->SeriesBar()))
            cut.push_back(std::move(t));
        return cut;
    };
    const std::vector<std::string> cut = cutOf();
    EXPECT_TRUE(cut.empty()) << "at " << ooe->width() << " pixels the bars cut " << cut.size() << " texts, the first: "
                             << (cut.empty() ? std::string() : cut.front());
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_default_size").empty());

    // Narrower than its bars, the window cuts their right-hand ends off; no box gives up its text.
    ooe->resize(200, ooe->height());
    ASSERT_TRUE(PumpLive([&] { return ooe->width() < bar->sizeHint().width(); }, 2000))
        << "the window stayed " << ooe->width() << " pixels wide";
    PumpLive([] { return false; }, 300);
    const std::vector<std::string> narrow = cutOf();
    EXPECT_TRUE(narrow.empty()) << "at " << ooe->width() << " pixels the bars cut " << narrow.size()
                                << " texts, the first: " << (narrow.empty() ? std::string() : narrow.front());
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_narrow").empty());
}

namespace ooecommandslive {

// The station's quantity increment is 25 contracts.
struct OoeDisplayLive : OoeCommandsLive {
    OoeDisplayLive() { before = {{"OES-General", "QtyInc", "25", ".\\$TvlLast.ini"}}; }

    // The wire's order of the series with the given quantity (tag 60), empty until the server has it.
    std::string WireOrder(const std::string& series, int qty) const
    {
        for (const std::string& w : tvltest::LoggedOrders(server.orderLog))
            if (w.find(series) != std::string::npos && w.find("~60=" + std::to_string(qty) + "~") != std::string::npos)
                return w;
        return {};
    }
};

} // namespace ooecommandslive

// The display quantity box steps by the quantity increment, down to 0 and no further; its number
// goes out as the display quantity, and its "Hidden" entry sends the whole quantity.
TEST_F(OoeDisplayLive, TheDisplayBoxStepsByTheQuantityIncrementAndItsValueReachesTheWire)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    QComboBox* display = bar->Display();
    QLineEdit* edit = display->lineEdit();
    ASSERT_NE(edit, nullptr);
    const std::string hidden = LoadResString(3537);
    ASSERT_EQ(display->currentText().toStdString(), hidden);

    FillOrder(bar, 2709, "100", "0.05");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(display->currentText().toStdString(), "25") << "a step up from the whole quantity";
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(display->currentText().toStdString(), "75");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(display->currentText().toStdString(), "50");
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_display_steps").empty());
    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return !WireOrder(series, 100).empty(); }, 10000))
        << "no order of 100 reached the server; the last box: " << answers.LastText() << "; the status bar: "
        << ooe->GetStatusBar()->GetPaneText(COptionsOeFrame::kMessagePane).toStdString() << "; qty "
        << bar->Quantity()->value() << " price '" << bar->Price()->currentText().toStdString() << "' side '"
        << bar->Side()->currentText().toStdString() << "'";
    EXPECT_NE(WireOrder(series, 100).find("~145=50~"), std::string::npos) << WireOrder(series, 100);

    // Down from one step stops at 0.
    FillOrder(bar, 2709, "30", "0.05");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(display->currentText().toStdString(), "0");

    // The trader picks "Hidden" from the list: the whole quantity is shown.
    display->showPopup();
    QAbstractItemView* list = display->view();
    ASSERT_TRUE(PumpLive([&] { return list->isVisible(); }, 3000)) << "the display list did not drop down";
    const QModelIndex first = list->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
    ASSERT_TRUE(PumpLive([&] { return display->currentText().toStdString() == hidden; }, 3000))
        << "the list's entry was not taken: " << display->currentText().toStdString();
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return !WireOrder(series, 30).empty(); }, 10000))
        << "no order of 30 reached the server; the last box: " << answers.LastText();
    EXPECT_NE(WireOrder(series, 30).find("~145=30~"), std::string::npos) << WireOrder(series, 30);
}

// A destination chosen in the box brings its default display quantity from the destination
// settings (ORCA 200 here); one without shows the whole quantity.
TEST_F(OoeDisplayLive, AChosenDestinationBringsItsDefaultDisplayQuantity)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    CPropDestItemEx* orca = global.FindDestination("ORCA", 'O');
    ASSERT_NE(orca, nullptr);
    orca->DefDisplay = 200;
    QComboBox* dest = ooe->View()->OrderBar()->Destination();
    QComboBox* display = ooe->View()->OrderBar()->Display();
    for (const auto& [name, shown] : {std::pair{"ORCA", std::string("200")}, {"OPAL", LoadResString(3537)}}) {
        const int at = dest->findText(name);
        ASSERT_GE(at, 0) << name;
        dest->setCurrentIndex(at);
        emit dest->activated(at);
        EXPECT_EQ(display->currentText().toStdString(), shown) << name;
    }
}

namespace ooecommandslive {

// The extra order fields shown; ORCA's orders are in Canadian dollars, OPAL's in US dollars.
struct OoeCurrencyLive : OoeDisplayLive {
    OoeCurrencyLive() { before = {{"OptionsOe-0", "OptionalBars", "1,1,1,1,1,0,0,1,0", ".\\$TvlDef.ini"}}; }

    // Down the box's entries with the keys, as a trader does, until it shows the text; false when
    // the box has no such entry.
    static bool PickByKeys(QComboBox* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i <= box->count() && box->currentText() != text; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        return box->currentText() == text;
    }
};

// The station without the currency choice (no bit 0x8000 in its second feature word).
struct OoeNoCurrencyLive : OoeCurrencyLive {
    void SetUp() override
    {
        server.extraArgs = {"--users",
                            dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nFeatures2=0xFF7F7FFF\n").string()};
        OoeCurrencyLive::SetUp();
    }
};

} // namespace ooecommandslive

// The currency box lists the currencies and shows the destination's own; a destination picked brings
// its currency, and the currency the trader chooses goes out with the order.
TEST_F(OoeCurrencyLive, TheCurrencyBoxFollowsTheDestinationAndItsChoiceReachesTheWire)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    QComboBox* currency = bar->Currency();
    ASSERT_TRUE(bar->ExtraRow()->isVisible()) << "the extra order fields are not shown";
    EXPECT_TRUE(currency->isEnabled()) << "the station may choose a currency";
    for (const char* c : {"USD", "CAD", "GBP", "EUR", "JPY", "CNY"})
        EXPECT_GE(currency->findText(c), 0) << c << " is not offered";
    ASSERT_TRUE(PickByKeys(bar->Destination(), "OPAL")) << "OPAL is not offered";
    EXPECT_EQ(currency->currentText().toStdString(), "USD") << "OPAL's currency";
    ASSERT_TRUE(PickByKeys(bar->Destination(), "ORCA")) << "ORCA is not offered";
    EXPECT_EQ(currency->currentText().toStdString(), "CAD") << "ORCA's currency";
    answers.Clear();
    answers.SetDefault(IDYES);
    FillOrder(bar, 2709, "7", "0.05");
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return !WireOrder(series, 7).empty(); }, 10000))
        << "no order of 7 reached the server; the last box: " << answers.LastText();
    EXPECT_NE(WireOrder(series, 7).find("~501=CAD~"), std::string::npos) << WireOrder(series, 7);

    // The trader chooses euros for the next order to the same destination.
    ASSERT_TRUE(PickByKeys(currency, "EUR")) << "EUR cannot be chosen";
    EXPECT_EQ(bar->Destination()->currentText().toStdString(), "ORCA");
    FillOrder(bar, 2709, "8", "0.05");
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_currency").empty());
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return !WireOrder(series, 8).empty(); }, 10000))
        << "no order of 8 reached the server; the last box: " << answers.LastText();
    EXPECT_NE(WireOrder(series, 8).find("~501=EUR~"), std::string::npos) << WireOrder(series, 8);
}

// Without the currency choice the box is disabled: the trader cannot choose, the destination's own
// currency is the one shown.
TEST_F(OoeNoCurrencyLive, WithoutTheStationsCurrencyChoiceTheBoxIsDisabled)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(PickByKeys(bar->Destination(), "ORCA")) << "ORCA is not offered";
    EXPECT_FALSE(bar->Currency()->isEnabled());
    EXPECT_EQ(bar->Currency()->currentText().toStdString(), "CAD") << "ORCA's currency";
}

namespace ooecommandslive {

// The extra order fields shown, so the price-type box is at hand.
struct OoeAllowedListsLive : OoeCommandsLive {
    OoeAllowedListsLive() { before = {{"OptionsOe-0", "OptionalBars", "1,1,1,1,1,0,0,1,0", ".\\$TvlDef.ini"}}; }

    static std::vector<std::string> Entries(const QComboBox* box)
    {
        std::vector<std::string> out;
        for (int i = 0; i < box->count(); ++i)
            out.push_back(box->itemText(i).toStdString());
        return out;
    }
    std::string WireOrderOf(const std::string& series, int qty) const
    {
        for (const std::string& w : tvltest::LoggedOrders(server.orderLog))
            if (w.find(series) != std::string::npos && w.find("~60=" + std::to_string(qty) + "~") != std::string::npos)
                return w;
        return {};
    }
};

} // namespace ooecommandslive

// The window's time-in-force, price-type and price lists follow the trader's allowed lists: GTC
// taken out in the order-entry settings sheet leaves the open window and a window opened afterwards
// from the menu; the price types are the stop, stop-limit and close types and "none"; the price box
// lists the allowed price keywords; a stop limit chosen there goes out as one.
TEST_F(OoeAllowedListsLive, GtcLeftOutInTheSettingsIsNotOfferedAndAStopLimitGoesOutAsOne)
{
    std::string series;
    COptionsOeFrame* ooe = OpenReady(series);
    ASSERT_NE(ooe, nullptr) << "no window with a series (" << series << ") and the option orders";
    COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(bar->ExtraRow()->isVisible()) << "the extra order fields are not shown";
    EXPECT_EQ(Entries(bar->Tif()), (std::vector<std::string>{"DAY", "OPG", "IOC", "GTC", "FOK"}));
    EXPECT_EQ(Entries(bar->PriceType()), (std::vector<std::string>{LoadResString(2823), LoadResString(2712),
                                                                   LoadResString(3064), LoadResString(2681)}));
    std::vector<std::string> keywords;
    for (int id : {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707})
        keywords.push_back(LoadResString(static_cast<unsigned>(id)));
    if ((global.m_StationCfg.Features[0] & 0x20000u) != 0)
        keywords.push_back(LoadResString(2817));
    EXPECT_EQ(Entries(bar->Price()), keywords) << "the price box's keywords";

    // Order Entry > Price Types: GTC unticked, OK.
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        auto* page = tvltest::ShowSheetPage<CPriceTypesPg>(sheet);
        ASSERT_NE(page, nullptr) << "no price types page";
        CCheckListBox* tifs = page->List(tvl::sheet::CPriceTypesModel::kTifs);
        int gtc = -1;
        for (int i = 0; i < tifs->GetCount(); ++i)
            if (tifs->GetText(i) == "GTC")
                gtc = i;
        ASSERT_GE(gtc, 0) << "GTC is not on the page";
        ASSERT_TRUE(tifs->GetCheck(gtc));
        const QRect at = tifs->visualItemRect(tifs->item(gtc));
        QTest::mouseClick(tifs->viewport(), Qt::LeftButton, {}, at.center());
        QTest::keyClick(tifs, Qt::Key_Space);
        ASSERT_FALSE(tifs->GetCheck(gtc)) << "GTC stayed ticked";
        tvltest::SaveScreenshot(&sheet, "optoe_price_types_page");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(Entries(bar->Tif()), (std::vector<std::string>{"DAY", "OPG", "IOC", "FOK"}))
        << "the open window still offers GTC";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    COptionsOeFrame* second = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<COptionsOeFrame*>(f); w != nullptr && w != ooe)
                second = w;
        return second != nullptr;
    })) << "no second options window";
    EXPECT_EQ(Entries(second->View()->OrderBar()->Tif()), (std::vector<std::string>{"DAY", "OPG", "IOC", "FOK"}))
        << "a new window offers GTC";
    second->close();

    // A buy stop limit: the stop in the price box, the limit in the second price box, picked by keys.
    ooe->activateWindow();
    bar->PriceType()->setFocus();
    QTest::keyClick(bar->PriceType(), Qt::Key_Home);
    while (bar->PriceType()->currentText().toStdString() != LoadResString(2712) &&
           bar->PriceType()->currentIndex() + 1 < bar->PriceType()->count())
        QTest::keyClick(bar->PriceType(), Qt::Key_Down);
    ASSERT_EQ(bar->PriceType()->currentText().toStdString(), LoadResString(2712));
    FillOrder(bar, 2709, "4", "50");
    tvltest::TypeInto(bar->Stop(), "50.5");
    answers.Clear();
    answers.SetDefault(IDYES);
    ooe->resize(700, 520);
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_stop_limit").empty());
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return !WireOrderOf(series, 4).empty(); }, 10000))
        << "no order of 4 reached the server; the last box: " << answers.LastText();
    const std::string wire = WireOrderOf(series, 4);
    EXPECT_NE(wire.find("~64=8~"), std::string::npos) << "not a stop limit: " << wire;
    EXPECT_NE(wire.find("~63=50~"), std::string::npos) << "the stop: " << wire;
    EXPECT_NE(wire.find("~62=50.5~"), std::string::npos) << "the limit: " << wire;
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 4) != nullptr; }, 10000)) << "the server did not take it";
    EXPECT_EQ(OrderOf(series, 'B', 4)->PriceType, 8);
}
