// The stock watch's order hotkeys and double clicks as a trader uses them in Zari against the test
// server program on 127.0.0.1: each price type reaches the wire as set up, with the account's
// commission schedule and the currency, and a double click opens the side its settings give.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

namespace swordslive {

using tvl::quotelists::CStockWatchFrame;
using tvl::quotelists::CStockWatchView;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// One row a type: F5 a limit a dollar under the bid; F6 a stop five over the ask; F7 a stop limit
// whose limit is a quote keyword, the ask and six; F8 a trailing stop by half a dollar in steps of
// a dime. Every row buys 100 on the margin account at BLUE with its currency.
constexpr const char* kTypeHotKeys =
    "* stock watch price types\n"
    "24=1~25=0~1=11005~2=116~3=0~4=1~5=100~13=4~14=1~9=0~8=-1.0000~22=1~6=Current~7=(Bid)~11=BLUE~12=Default~"
    "10=DEMO-MARGIN~23=Default~21=Limit~\n"
    "24=1~25=0~1=11006~2=117~3=0~4=1~5=100~13=4~14=1~9=1~8=5.0000~22=1~6=Current~7=(Ask)~11=BLUE~12=Default~"
    "10=DEMO-MARGIN~23=Default~21=Stop~\n"
    "24=1~25=0~1=11007~2=118~3=0~4=1~5=100~13=4~14=1~9=3~8=5.0000~18=(Ask)~19=6.0000~22=1~6=Current~7=(Ask)~"
    "11=BLUE~12=Default~10=DEMO-MARGIN~23=Default~21=Stop limit~\n"
    "24=1~25=0~1=11008~2=119~3=0~4=1~5=100~13=4~14=1~9=5~8=0.0000~18=0.10~22=1~6=Current~7=0.50~11=BLUE~"
    "12=Default~10=DEMO-MARGIN~23=Default~21=Trailing~\n";

// The demo user's accounts charge the per-share schedule.
constexpr const char* kUsers = "[Users]\ndemo=demo\n[User.demo]\nCommSchedule=STD\n";

std::map<int, std::string> Tags(const std::string& line)
{
    std::map<int, std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find('~', at);
        const std::string field = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (const std::size_t eq = field.find('='); eq != std::string::npos)
            out[std::atoi(field.substr(0, eq).c_str())] = field.substr(eq + 1);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return out;
}

struct SwOrdersLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        server.extraArgs = {"--users", dir.write("users.ini", kUsers).string()};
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
    // The stock watch from the menu with the one symbol dropped in, quoted.
    CStockWatchFrame* OpenWith(const char* symbol)
    {
        if (!tvltest::ClickMenuCommand(frame, 32781))
            return nullptr;
        auto* sw = OpenFrameOf<CStockWatchFrame>(global);
        if (!sw)
            return nullptr;
        sw->resize(760, 200);
        (void)QTest::qWaitForWindowExposed(sw);
        CDragAndDropInfo payload;
        payload.m_lstFirst = {symbol};
        sw->DropText(payload.IncodeFixString());
        PumpLive([&] {
            const CSwRow* r = sw->List().Count() > 0 ? sw->List().Row(0) : nullptr;
            return r && r->Quote && r->Quote->AskPrice > 0 && r->Quote->BidPrice > 0;
        }, 15000);
        return sw;
    }
};

struct SwTypeHotkeysLive : SwOrdersLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kTypeHotKeys));
        SwOrdersLive::SetUp();
    }
};

} // namespace swordslive
using namespace swordslive;

// Each price type of a hotkey reaches the server as set up: a stop is a stop (not a limit that
// fills at once), a stop limit takes its keyword limit, a trailing stop its amount and step; every
// order carries the account's commission schedule and a currency.
TEST_F(SwTypeHotkeysLive, EachPriceTypeOfAHotkeyReachesTheWireAsSetUp)
{
    CStockWatchFrame* sw = OpenWith("MSFT");
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(sw->List().Row(0)->Quote && sw->List().Row(0)->Quote->AskPrice > 0) << "MSFT was not quoted";
    CStockWatchView* v = sw->View();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(0).center());
    ASSERT_EQ(v->Selected(), 0);
    answers.Clear();
    answers.SetDefault(IDYES); // far-from-market questions are answered Yes

    struct Case {
        Qt::Key key;
        const char* name;
        const char* priceType;            // tag 64
        double lmtFromBid, lmtFromAsk;    // tag 62 as an offset from the quote (NAN: absent)
        double stpFromAsk;                // tag 63 (NAN: absent)
        bool trailing;                    // tags 426, 427 and flag 0x20000
    };
    const double none = std::nan("");
    const Case cases[] = {
        {Qt::Key_F5, "limit", "5", -1.0, none, none, false},
        {Qt::Key_F6, "stop", "7", none, none, 5.0, false},
        {Qt::Key_F7, "stop limit", "8", none, 6.0, 5.0, false},
        {Qt::Key_F8, "trailing stop", "1", none, none, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CQuoteInfo* q = sw->List().Row(0)->Quote;
        const double bid = q->BidPrice, ask = q->AskPrice;
        const std::size_t before = ServerOrders().size();
        QTest::keyClick(v, c.key);
        std::string line;
        ASSERT_TRUE(PumpLive([&] {
            const std::vector<std::string> all = ServerOrders();
            if (all.size() > before)
                line = all[before];
            return !line.empty();
        }, 15000)) << "nothing reached the server; the last box: " << answers.LastText();
        const auto tags = Tags(line);
        auto has = [&](int tag) { return tags.count(tag) != 0; };
        auto num = [&](int tag) { return has(tag) ? std::atof(tags.at(tag).c_str()) : none; };
        EXPECT_EQ(tags.count(64) ? tags.at(64) : "", c.priceType) << line;
        EXPECT_EQ(has(29) ? tags.at(29) : "", "MSFT") << line;
        EXPECT_EQ(has(339) ? tags.at(339) : "", "STD") << "the account's commission schedule: " << line;
        EXPECT_EQ(has(501) ? tags.at(501) : "", "USD") << "the destination's currency: " << line;
        if (!std::isnan(c.lmtFromBid))
            EXPECT_NEAR(num(62), bid + c.lmtFromBid, 0.3) << line;
        else if (!std::isnan(c.lmtFromAsk))
            EXPECT_NEAR(num(62), ask + c.lmtFromAsk, 0.3) << line;
        else
            EXPECT_TRUE(!has(62) || num(62) == 0.0) << "no limit price: " << line;
        if (!std::isnan(c.stpFromAsk))
            EXPECT_NEAR(num(63), ask + c.stpFromAsk, 0.3) << line;
        else
            EXPECT_TRUE(!has(63) || num(63) == 0.0) << "no stop price: " << line;
        if (c.trailing) {
            EXPECT_NEAR(num(426), 0.5, 1e-9) << line;
            EXPECT_NEAR(num(427), 0.1, 1e-9) << line;
            EXPECT_NE(std::atoi(has(323) ? tags.at(323).c_str() : "0") & 0x20000, 0) << line;
        }
    }
    PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "sw_hotkey_price_types").empty());
    answers.SetDefault(IDNO); // the list is not kept at the close
}

namespace swordslive {

// Double clicks open an order window on the clicked column's side ([StockWatch] DoubleClkAct 10,
// ColDblClk on); TakeJoin says whether the ask column buys.
struct SwDoubleClickLive : SwOrdersLive {
    bool takeJoin = true;
    void SetUp() override
    {
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            for (const char* section : {"StockWatch-0", "StockWatch-1"}) {
                WritePrivateProfileString(section, "DoubleClkAct", "10", file);
                WritePrivateProfileString(section, "ColDblClk", "1", file);
            }
        WritePrivateProfileString("OES-General", "TakeJoin", takeJoin ? "1" : "0", ".\\$TvlLast.ini");
        SwOrdersLive::SetUp();
    }
    // The side the Level 1 window opened by a double click on the column shows.
    std::string SideOfDoubleClick(CStockWatchFrame* sw, int column)
    {
        for (CBaseFrame* f : global.m_FrameList)
            if (dynamic_cast<CLevelOneFrame*>(f))
                f->close();
        PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) == nullptr; }, 3000);
        CStockWatchView* v = sw->View();
        QHeaderView* h = v->Header();
        if (h->isSectionHidden(column) || h->sectionSize(column) == 0)
            return "column hidden";
        const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, v->RowRect(0).center().y());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        CLevelOneFrame* l1 = nullptr;
        if (!PumpLive([&] { return (l1 = OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000))
            return "no order window";
        auto* side = FindCtrlAs<QComboBox>(l1, 1306);
        return side ? side->currentText().toStdString() : "no side box";
    }
};

struct SwDoubleClickTakeLive : SwDoubleClickLive {};
struct SwDoubleClickJoinLive : SwDoubleClickLive {
    SwDoubleClickJoinLive() { takeJoin = false; }
};

} // namespace swordslive
using namespace swordslive;

// TakeJoin on (the default): the ask column buys and the bid column sells short on a flat row.
TEST_F(SwDoubleClickTakeLive, TheAskColumnBuysWhileTakeJoinIsOn)
{
    CStockWatchFrame* sw = OpenWith("MSFT");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(SideOfDoubleClick(sw, 5), "BUY");
    EXPECT_EQ(SideOfDoubleClick(sw, 4), "SSHRT");
    EXPECT_FALSE(tvltest::SaveScreenshot(OpenFrameOf<CLevelOneFrame>(global), "sw_dblclick_bid_take").empty());
    answers.SetDefault(IDNO);
}

// TakeJoin off: the bid column buys and the ask column sells short.
TEST_F(SwDoubleClickJoinLive, TheBidColumnBuysWhileTakeJoinIsOff)
{
    CStockWatchFrame* sw = OpenWith("MSFT");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(SideOfDoubleClick(sw, 4), "BUY");
    EXPECT_EQ(SideOfDoubleClick(sw, 5), "SSHRT");
    answers.SetDefault(IDNO);
}

namespace swordslive {

// A station with one spread of its own in the spread list.
struct SwSpreadLive : SwOrdersLive {
    void SetUp() override
    {
        dir.write("$TvlSpreads.dat", tvl::cache::EncodeTextLines({"IBMMSFT,IBM,MSFT,1,0,0,0,0,0,1,1,1"}));
        SwOrdersLive::SetUp();
    }
};

} // namespace swordslive

// Add Spread... in a row's menu opens the spread list to choose from; the chosen spread joins the
// list as a spread row before the selected row.
TEST_F(SwSpreadLive, AddSpreadFromTheRowMenuTakesTheSpreadChosenInTheList)
{
    CStockWatchFrame* sw = OpenWith("MSFT");
    ASSERT_NE(sw, nullptr);
    CStockWatchView* v = sw->View();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(0).center());
    ASSERT_EQ(v->Selected(), 0);
    bool picked = false;
    std::function<void()> pick = [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dlg ? FindCtrlAs<QTreeWidget>(dlg, 1094) : nullptr;
        if (!list) {
            QTimer::singleShot(50, pick);
            return;
        }
        EXPECT_EQ(list->topLevelItemCount(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        EXPECT_FALSE(tvltest::SaveScreenshot(dlg, "sw_spread_pick").empty());
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
        picked = true;
    };
    QTimer::singleShot(0, pick);
    std::unique_ptr<QMenu> menu(sw->BuildContextMenu());
    QAction* add = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == int(CStockWatchFrame::ID_ADD_SPREAD))
            add = a;
    ASSERT_NE(add, nullptr) << "no Add Spread... in the row's menu";
    add->trigger();
    ASSERT_TRUE(picked) << "the spread list did not open";
    ASSERT_EQ(sw->List().Count(), 2);
    EXPECT_EQ(sw->List().Row(0)->Symbol, "IBMMSFT");
    EXPECT_TRUE(sw->List().Row(0)->SpreadRow);
    EXPECT_EQ(sw->List().Row(1)->Symbol, "MSFT");
    PumpLive([] { return false; }, 800);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "sw_spread_row").empty());
    answers.SetDefault(IDNO);
}

namespace swordslive {

// F3 buys 100 MSFT on the margin account through the ask, so the account trades the symbol; F4 buys
// 100 a dollar under the bid on the default account, to NYSE, whose station record names the cash
// account. The account choice is 0: the account that traded the symbol most.
constexpr const char* kAccountHotKeys =
    "* stock watch default account\n"
    "24=1~25=0~1=11003~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=0.5000~22=1~6=Current~7=(Ask)~11=NYSE~12=Default~"
    "10=DEMO-MARGIN~23=Default~21=Margin buy~\n"
    "24=1~25=0~1=11004~2=115~3=0~4=1~5=100~13=4~14=1~9=0~8=-1.0000~22=1~6=Current~7=(Bid)~11=NYSE~12=Default~"
    "10=Default~23=Default~21=Default buy~\n";

struct SwAccountHotkeysLive : SwOrdersLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kAccountHotKeys));
        WritePrivateProfileString("OES-General", "AcctByPos", "0", ".\\$TvlLast.ini");
        // The destination's own account, as the settings sheet's destination page keeps it.
        tvl::cache::WriteTextLines(tvl::MapPath(".\\$TvlDestInfo.dat"), {"1=NYSE~2=E~3=DEMO-CASH~"});
        SwOrdersLive::SetUp();
    }
};

} // namespace swordslive

// A default-account hotkey of the stock watch takes the account its destination names, before the
// account that traded the symbol most; it took the margin account from the position.
TEST_F(SwAccountHotkeysLive, ADefaultAccountHotkeyTakesItsDestinationsAccountBeforeThePositions)
{
    ASSERT_NE(global.GlobalSettings(), nullptr);
    ASSERT_EQ(global.GlobalSettings()->AcctByPos, 0);
    const CPropDestItemEx* nyse = global.FindDestination("NYSE", 'E');
    ASSERT_TRUE(nyse && nyse->DefAcct == "DEMO-CASH") << "the destination's account was not read";
    CStockWatchFrame* sw = OpenWith("MSFT");
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(sw->List().Row(0)->Quote && sw->List().Row(0)->Quote->AskPrice > 0) << "MSFT was not quoted";
    CStockWatchView* v = sw->View();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(0).center());
    ASSERT_EQ(v->Selected(), 0);
    answers.Clear();
    answers.SetDefault(IDYES); // the price checks' questions
    auto press = [&](Qt::Key key) {
        const std::size_t before = ServerOrders().size();
        QTest::keyClick(v, key);
        std::string line;
        PumpLive([&] {
            const std::vector<std::string> all = ServerOrders();
            if (all.size() > before)
                line = all[before];
            return !line.empty();
        }, 15000);
        return line;
    };
    const std::string margin = press(Qt::Key_F3);
    ASSERT_FALSE(margin.empty()) << "the margin buy did not reach the server; the last box: " << answers.LastText();
    EXPECT_EQ(Tags(margin)[54], "DEMO-MARGIN") << margin;
    // The fill's position makes the margin account the one that traded MSFT most.
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->GetMainAccount("MSFT", false) == "DEMO-MARGIN"; }, 15000))
        << "no position of the margin account in MSFT";
    const std::string order = press(Qt::Key_F4);
    ASSERT_FALSE(order.empty()) << "the default buy did not reach the server; the last box: " << answers.LastText();
    EXPECT_EQ(Tags(order)[54], "DEMO-CASH") << "the destination's account comes first: " << order;
    EXPECT_EQ(Tags(order)[68], "NYSE") << order;
    PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "sw_hotkey_destination_account").empty());
    answers.SetDefault(IDNO); // the list is not kept at the close
}
