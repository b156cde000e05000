// Stop and stop-limit orders from every order window that offers them, typed as a trader does,
// from Zari's own start-up against the test server program on 127.0.0.1: what the server holds.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Two decimals is what gets typed, so a price with more digits can reach the server up to half a
// cent off. The EXPECT_NEAR checks allow 0.006 for that reason.
std::string Price(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Picks the entry of a list with the arrow keys, as a trader does.
bool Choose(QComboBox* box, const QString& text)
{
    // findText matches the whole text and its case. A missing control or entry gives false at
    // once, without waiting, so the list has to be filled before this is called.
    if (box == nullptr || box->findText(text) < 0)
        return false;
    box->setFocus();
    const int wanted = box->findText(text);
    // Each press should move one entry, so going from index 0 to 3 takes three Downs. The bound of
    // count() + 2 presses ends the loop when the box does not react to the keys.
    for (int i = 0; i <= box->count() + 1 && box->currentIndex() != wanted; ++i)
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == wanted;
}

// Replaces whatever the field holds, and an empty text just clears it. It returns void because
// ASSERT_NE needs that; a null field ends this helper only, and the test goes on with the failure
// recorded.
void Type(QWidget* field, const std::string& text)
{
    QWidget* edit = field;
    // An editable combo box takes its text through its inner line edit, so the focus and the keys
    // go there. Other widgets get the keys themselves.
    if (auto* box = qobject_cast<QComboBox*>(field); box != nullptr && box->lineEdit() != nullptr)
        edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(text));
}

// What one window's ticket is to place: a buy stop above the market, with a limit for a stop limit.
struct StopTicket {
    const char* window;
    const char* type;  // the ticket's word for the order type
    // Kept apart from type because the word alone does not tell the two kinds apart: both Level 2
    // cases use "STP".
    bool limit;        // a stop limit
};

// Runs one case per StopTicket. A test takes Count before it sends and hands the result to Placed,
// which tells the new order from earlier ones of the same symbol.
struct Stops : tvltest::LiveZariTest, ::testing::WithParamInterface<StopTicket> {
    // Set in the constructor because gtest calls SetUp after it. Both helpers read the client
    // cache without a null check.
    Stops() { needsCache = true; }

    // The server's record of the first order of the symbol that reached it after `before`.
    const COrderUpdateItem* Placed(char cls, const std::string& sym, std::size_t before)
    {
        // Borrowed from the cache's own entry, not a copy. It stays null if the pump ends with no
        // more than `before` orders of the symbol, and the caller asserts on that.
        const COrderUpdateItem* found = nullptr;
        PumpLive([&] {
            std::size_t n = 0;
            for (const auto& [key, o] : *global.ClientCache()->GetOrderMap(cls))
                if (o && o->Sym == sym && ++n > before)
                    found = o.get();
            return found != nullptr;
        });
        return found;
    }
    std::size_t Count(char cls, const std::string& sym)
    {
        std::size_t n = 0;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap(cls))
            n += o && o->Sym == sym;
        return n;
    }
};

} // namespace

TEST_P(Stops, ABuyStopReachesTheServerAsTyped)
{
    const StopTicket t = GetParam();
    // A std::string, so that the == tests below compare text and not pointers.
    const std::string window = t.window;
    // Class and symbol pick the order map that Count and Placed search. The Ladder branch replaces
    // both.
    char cls = 'E';
    std::string sym = "MSFT";
    double stop = 0, limit = 0;
    QWidget* shown = nullptr;
    // Each branch fills in its ticket and leaves only the final click here, so the orders can be
    // counted right before it. It stays empty for an unknown window name.
    std::function<void()> send;
    answers.Clear();
    for (int i = 0; i < 4; ++i)
        answers.Queue(IDYES);

    if (window == "Level 1 extended") {
        // Choose does not wait for a list to fill, so the destination has to be known before the
        // ticket asks for it.
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
        ASSERT_TRUE(ClickMenuCommand(frame, 32775));
        auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
        ASSERT_NE(l1, nullptr);
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), sym.c_str());
        // Quote is null until the reply comes. Asking for more than 1 also keeps out an empty
        // price, from which the stop is worked out below.
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->AskPrice > 1; }));
        ASSERT_TRUE(l1->OnCommand(32789));
        l1->resize(1000, l1->height());
        QWidget* form = l1->ViewEx();
        // With an ask of 410.10 the stop is 412.10 and the limit 412.35. The quarter between them
        // is far over the 0.006 tolerance, so prices landing in each other's fields would fail the
        // checks.
        stop = l1->Row().Quote->AskPrice + 2.0;
        limit = stop + 0.25;
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1306), "BUY"));
        Type(FindCtrl(form, 1307), "100");
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1139), t.type)) << "the form offers no " << t.type;
        Type(FindCtrl(form, 1310), Price(stop));
        if (t.limit)
            Type(FindCtrl(form, 1134), Price(limit));
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1162), "BLUE"));
        // An account the form already shows is kept; one is typed only into an empty box.
        auto* acct = FindCtrlAs<QComboBox>(form, 1160);
        if (acct->currentText().isEmpty())
            Type(acct, "DEMO-CASH");
        shown = l1;
        send = [form] { QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton); };
    } else if (window == "Level 2") {
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
        auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, sym.c_str());
        ASSERT_NE(l2, nullptr);
        auto& asks = l2->View()->Book();
        QWidget* bar = l2->EntryBar();
        // Rounded to a whole dollar first: a best ask of 410.37 gives 412.00, and 410.62 gives
        // 413.00, so the stop is at least 1.50 over the ask. front() needs an ask row in the book.
        stop = std::round(asks.Rows(tvl::level2::Side::Ask).front()->PriceValue()) + 2.0;
        limit = stop + 0.25;
        Type(FindCtrl(bar, 1307), "100");
        Type(FindCtrl(bar, 1178), Price(stop));
        // The type is "STP" for both Level 2 cases. What makes the order a stop limit here is the
        // second price typed into 1009.
        ASSERT_TRUE(Choose(qobject_cast<QComboBox*>(FindCtrl(bar, 1217)), t.type)) << "the bar offers no " << t.type;
        // The stop limit's second price goes in the bar's third row: the trader shows the row first.
        if (QWidget* second = FindCtrl(bar, 1009); second == nullptr || !second->isVisible())
            l2->OnCommand(33162);
        // For a plain stop this clears the field, so that no second price is left in it.
        Type(FindCtrl(bar, 1009), t.limit ? Price(limit) : std::string());
        ASSERT_TRUE(Choose(qobject_cast<QComboBox*>(FindCtrl(bar, 1162)), "BLUE"));
        auto* acct = qobject_cast<QComboBox*>(FindCtrl(bar, 1160));
        if (acct->currentText().trimmed().isEmpty())
            Type(acct, "DEMO-CASH");
        shown = l2;
        send = [l2] { QTest::mouseClick(l2->EntryBar()->SideButtonWidget(tvl::level2::kBuyBtn), Qt::LeftButton); };
    } else if (window == "Ladder") {
        cls = 'F';
        // The contract comes from the running program instead of being fixed here, and an empty
        // name ends the test on the next line.
        sym = tvltest::ListedContract(global, "ES");
        ASSERT_FALSE(sym.empty());
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }));
        ASSERT_TRUE(ClickMenuCommand(frame, 32931));
        auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
        ASSERT_NE(dome, nullptr);
        dome->resize(420, 900);
        QComboBox* box = dome->View()->SymbolBox();
        Type(box, sym);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        auto& ladder = dome->View()->Ladder();
        // The symbol is checked along with the quote, so that the price is not taken before the
        // typed contract is loaded.
        ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == sym && ladder.Quote() != nullptr && ladder.Quote()->ask > 1; }));
        // Whole and quarter points keep the prices on quarter steps when the ask is on one:
        // 5000.25 gives a stop of 5005.25 and a limit of 5005.50.
        stop = ladder.Quote()->ask + 5.0;
        limit = stop + 0.25;
        Type(FindCtrl(dome, 1160), "DEMO-FUT");
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(dome, 1162), "FJORD"));
        Type(dome->View()->QuantityEdit(), "3");
        Type(dome->View()->PriceEntry(), Price(stop));
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(dome, 1221), t.type)) << "the bar offers no " << t.type;
        // A plain stop types 0 here, where the Level 2 bar's second price is left empty.
        Type(FindCtrl(dome, 1209), t.limit ? Price(limit) : std::string("0"));
        shown = dome;
        send = [dome] { QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1219), Qt::LeftButton); };
    }
    ASSERT_TRUE(send) << "no window " << window;
    // Counted as late as possible, right before the click, so that orders already in the cache are
    // not taken for this one.
    const std::size_t before = Count(cls, sym);
    send();
    const COrderUpdateItem* o = Placed(cls, sym, before);
    ASSERT_NE(o, nullptr) << window << " " << t.type << ": nothing reached the server; last box: " << answers.LastText();
    EXPECT_EQ(o->PriceType, t.limit ? 8 : 7) << window << " " << t.type;
    EXPECT_NEAR(o->StpPrice, stop, 0.006) << window << " " << t.type;
    // A plain stop was given no limit, so LmtPrice is compared only for a stop limit.
    if (t.limit)
        EXPECT_NEAR(o->LmtPrice, limit, 0.006) << window << " " << t.type;
    EXPECT_EQ(o->Side, 'B');
    EXPECT_GT(o->LvsQty, 0) << "the stop above the market waits";
    std::string shot = "stops_" + window + "_" + t.type;
    // Blanks become underscores in the file name, as in stops_Ladder_STP_LMT.
    for (char& ch : shot)
        if (ch == ' ')
            ch = '_';
    tvltest::SaveScreenshot(shown, shot);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Stops,
                         ::testing::Values(StopTicket{"Level 1 extended", "STP", false},
                                           StopTicket{"Level 1 extended", "STP LMT", true},
                                           StopTicket{"Level 2", "STP", false},
                                           StopTicket{"Level 2", "STP", true},
                                           StopTicket{"Ladder", "STP", false},
                                           StopTicket{"Ladder", "STP LMT", true}),
                         [](const ::testing::TestParamInfo<StopTicket>& info) {
                             // Named by the limit flag and not by type, since gtest needs unique
                             // names and the Level 2 cases share a type. Names may not hold blanks
                             // either, so the result is Level_2_StopLimit.
                             std::string name = std::string(info.param.window) + (info.param.limit ? "_StopLimit" : "_Stop");
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

namespace {


// Needs the cache as Stops does, but takes no parameter.
struct StopLimitFill : tvltest::LiveZariTest {
    StopLimitFill() { needsCache = true; }
};

} // namespace

// A buy stop limit whose stop the market has passed triggers and fills; the monitor's row of the
// execution shows its stop and its limit as the order's row does ("stop STP limit"), from what the
// server's trade update carried.
TEST_F(StopLimitFill, TheMonitorsTradeRowOfAStopLimitShowsItsStopAndLimit)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    // More than 3 keeps the stop positive: the floor is then at least 3 and the stop at least 1.
    // An ask of 410.37 gives a stop of 408.00 and a limit of 411.47.
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->AskPrice > 3; }));
    ASSERT_TRUE(l1->OnCommand(32789));
    l1->resize(1000, l1->height());
    QWidget* form = l1->ViewEx();
    // A whole-dollar stop two dollars under the market and a limit over the offer: it trades at once.
    const double stop = std::floor(l1->Row().Quote->AskPrice) - 2.0, limit = l1->Row().Quote->AskPrice + 1.10;
    ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1306), "BUY"));
    Type(FindCtrl(form, 1307), "100");
    ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1139), "STP LMT"));
    Type(FindCtrl(form, 1310), Price(stop));
    Type(FindCtrl(form, 1134), Price(limit));
    ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1162), "BLUE"));
    if (auto* acct = FindCtrlAs<QComboBox>(form, 1160); acct->currentText().isEmpty())
        Type(acct, "DEMO-CASH");
    // Done after the form is filled and before the click, so that the Yes answers are there when
    // the send asks.
    answers.Clear();
    for (int i = 0; i < 4; ++i)
        answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);
    // The execution as the server sent it.
    const CTradeUpdateItem* trade = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        // Symbol and price type 8 pick out the stop limit's execution. The pointer is borrowed
        // from the cache, and its RecordId finds the monitor's row later.
        for (const auto& [key, t] : *global.ClientCache()->GetTradeMap('E'))
            if (t && t->Sym == "MSFT" && t->PriceType == 8)
                trade = t.get();
        return trade != nullptr;
    }, 15000)) << "the stop limit did not fill; last box: " << answers.LastText();
    EXPECT_NEAR(trade->StpPrice, stop, 0.006) << "the trade update carried no stop price";
    EXPECT_NEAR(trade->LmtPrice, limit, 0.006);

    // The monitor's trades list, as the trader opens it, with the order's price among its columns.
    WritePrivateProfileString("SingleMonitor-0", "TradeCols", "50 51 52 53 54 55 56 61",
                              global.Windows().Layouts().m_strSettingsFile.c_str());
    // The column list is written before this command so that it is in place when the window opens.
    // It includes 61, the column looked up below.
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    auto* monitor = OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    // The trades tab has to be the current one before the rows are read, because the loop below
    // casts each item to a trade row without a check.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kTrades).center());
    // Prices as the lists write them: no trailing zeros.
    const auto bare = [](double v) {
        // Price always writes a decimal point, so the stripping of zeros stops there: 408.00
        // becomes 408, 411.50 becomes 411.5, and 400.00 becomes 400 and not 4.
        std::string t = Price(v);
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
        return t;
    };
    // For the ask of 410.37 this reads "408 STP 411.47".
    const std::string wanted = bare(stop) + " STP " + bare(limit);
    // Declared outside the lambda, with column and rows, so that the failure message can tell what
    // the last pass saw.
    std::string shown;
    int column = -1;
    std::size_t rows = 0;
    EXPECT_TRUE(PumpLive([&] {
        // Refreshes on every pass, so the check does not depend on the monitor's own timing.
        monitor->RefreshNow();
        column = monitor->Model().ColumnPosition(61);
        const auto& items = monitor->Model().Items();
        rows = items.size();
        // A column that is not shown has a negative position and skips the loop. The index of a
        // row in Items() also serves as its row in the view's model.
        for (std::size_t i = 0; i < items.size() && column >= 0; ++i)
            if (const auto* r = static_cast<const CTmTradeRow*>(items[i]); r->Item && r->Item->RecordId == trade->RecordId)
                shown = monitor->View()->model()->index(static_cast<int>(i), column).data().toString().toStdString();
        return shown == wanted;
    }, 5000)) << "the trade row shows \"" << shown << "\", the order was " << wanted << " (column " << column
                << ", " << rows << " rows, tab " << tabs->currentIndex() << ")";
    tvltest::SaveScreenshot(monitor, "stops_monitor_trade_row_stop_limit");
}
