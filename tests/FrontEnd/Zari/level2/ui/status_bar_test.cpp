// The Level 2 window's account side on a scripted feed: the position read for the window's account
// and moved by position messages, a click on it, the easy-to-borrow marks, the status messages of
// log lines and trades, and the market alerts that give the imbalance figures and indicative rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHelpEvent>
#include <QToolTip>
#include <QTest>

#include <algorithm>
#include <map>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/grid/GridCtrl.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/level2/ui/L2FrameFixture.h"
#include "FrontEnd/Zari/level2/model/L2FilterFiles.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

using namespace l2uitest;

namespace {

// The feed with the cache's position and the borrow requests.
struct AccountFeed : Feed {
    long long position = 300;
    std::vector<std::string> registered, borrows;
    void RegisterAccount(CBaseFrame*, const std::string& acct) override { registered.push_back(acct); }
    long long PositionQty(const std::string& sym, const std::string& acct, char) const override {
        return sym == "IBM" && acct == "ACC1" ? position : 0;
    }
    void RequestBorrow(CBaseFrame*, const std::string& acct, const std::string& root) override {
        borrows.push_back(acct + "," + root);
    }
    std::map<std::string, L2MarketRecord> records;  // the cache's market records by key
    bool FindMarketRecord(const std::string& key, L2MarketRecord& out) const override {
        const auto it = records.find(key);
        if (it == records.end())
            return false;
        out = it->second;
        return true;
    }
    bool newMessage = false;
    bool NewMessage() const override { return newMessage; }
    std::vector<COrderUpdateMsg> open;  // the cache's open orders
    std::vector<COrderUpdateMsg> OpenOrdersOf(const std::string& sym) const override {
        std::vector<COrderUpdateMsg> out;
        for (const auto& o : open)
            if (o.Sym == sym)
                out.push_back(o);
        return out;
    }
};

struct StatusBarTest : FrameFixture {
    AccountFeed accountFeed;
    StatusBarTest() { env.feed = &accountFeed; }
    static std::string Text(QWidget* bar, int id) {
        auto* l = qobject_cast<QLabel*>(FindCtrl(bar, id));
        return l == nullptr ? "<none>" : l->text().toStdString();
    }
    static std::string Style(QWidget* bar, int id) {
        auto* l = qobject_cast<QLabel*>(FindCtrl(bar, id));
        return l == nullptr ? "" : l->styleSheet().toStdString();
    }
    // The status bar's fields, painted by the bar.
    static std::string Text(const tvl::level2::CL2StatusDlgBar* bar, int id) {
        return bar->Text(id).toStdString();
    }
    // A field's colours as a sheet would say them.
    static std::string Style(const tvl::level2::CL2StatusDlgBar* bar, int id) {
        auto css = [](std::uint32_t c) {
            return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).toStdString();
        };
        return "background:" + css(bar->Back(id)) + ";color:" + css(bar->Fore(id)) + ";";
    }
    // A click on a field of the status bar.
    static void ClickField(tvl::level2::CL2StatusDlgBar* bar, int id) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FieldRect(id).center());
    }
    static void DoubleClickField(tvl::level2::CL2StatusDlgBar* bar, int id) {
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->FieldRect(id).center());
    }
};

} // namespace

TEST_F(StatusBarTest, PositionOfTheAccountFollowsPositionMessagesAndAClickTakesItsSize) {
    auto f = Open();
    EXPECT_EQ(f->Account(), "ACC1");
    EXPECT_EQ(f->Position(), 300);
    EXPECT_EQ(Text(f->StatusBar(), 1181), "Long 300");
    EXPECT_NE(Style(f->StatusBar(), 1181).find("#000080"), std::string::npos) << "long shows on navy";
    EXPECT_NE(std::find(accountFeed.registered.begin(), accountFeed.registered.end(), "ACC1"),
              accountFeed.registered.end());
    EXPECT_EQ(accountFeed.borrows, (std::vector<std::string>{"ACC1,IBM"})) << "asked once for the account";

    CPositionMsg other;  // another account's position changes nothing
    other.Sym = "IBM";
    other.Acct = "ACC2";
    other.SharesSld = 900;
    f->OnSubscribedData(&other, nullptr);
    EXPECT_EQ(f->Position(), 300);
    CPositionMsg p;
    p.Sym = "IBM";
    p.Acct = "ACC1";
    p.OpeningPosition = 100;
    p.SharesBot = 100;
    p.SharesSld = 400;
    f->OnSubscribedData(&p, nullptr);
    EXPECT_EQ(f->Position(), -200);
    EXPECT_EQ(Text(f->StatusBar(), 1181), "Short 200");
    EXPECT_NE(Style(f->StatusBar(), 1181).find("#800000"), std::string::npos) << "short shows on maroon";

    ClickField(f->StatusBar(), 1181);
    EXPECT_EQ(f->EntryBar()->Text(L2Ctl::Qty), "200");

    p.SharesSld = 200;
    f->OnSubscribedData(&p, nullptr);
    EXPECT_EQ(Text(f->StatusBar(), 1181), T(2858));
}

TEST_F(StatusBarTest, BorrowMarksAndStatusMessagesOfTheSymbol) {
    auto f = Open();
    CGeneralMsg etb;
    etb.MsgType = static_cast<int>(MsgTypes::EtbInfoRplyMsg);
    etb.Value = "ACC1,IBM,Y,Y";
    f->OnReply(&etb);
    EXPECT_EQ(Text(f->StatusBar(), 1004), "ETB");
    EXPECT_EQ(Text(f->StatusBar(), 1006), "TPP");
    etb.Value = "ACC2,IBM,Y,N";  // another account's answer takes the mark away
    f->OnReply(&etb);
    EXPECT_EQ(Text(f->StatusBar(), 1004), "");
    EXPECT_EQ(Text(f->StatusBar(), 1006), "");

    CLogMsg log;
    log.LogMsg = "Order IBM 100 rejected: halted";
    log.Type = 'R';
    log.Flags = 1;
    f->OnSubscribedData(&log, nullptr);
    EXPECT_EQ(Text(f->StatusBar(), 1264), log.LogMsg);
    EXPECT_NE(Style(f->StatusBar(), 1264).find("#c46200"), std::string::npos) << "an alert line in orange";
    log.LogMsg = "Order MSFT 100 rejected";  // a line about another symbol stays out
    f->OnSubscribedData(&log, nullptr);
    EXPECT_EQ(f->StatusText(), "Order IBM 100 rejected: halted");

    CTradeUpdateMsg trade;
    trade.Sym = "IBM";
    trade.LogMsg = "Sold 100 IBM @ 10.05";
    trade.Type = 'T';
    trade.SubType = 'N';
    trade.Side = 'S';
    f->OnSubscribedData(&trade, nullptr);
    EXPECT_EQ(Text(f->StatusBar(), 1264), trade.LogMsg);
    EXPECT_NE(Style(f->StatusBar(), 1264).find("#ff4848"), std::string::npos) << "a new sell in red";
    trade.Sym = "MSFT";
    trade.LogMsg = "Bought 100 MSFT";
    f->OnSubscribedData(&trade, nullptr);
    EXPECT_EQ(f->StatusText(), "Sold 100 IBM @ 10.05");
}

TEST_F(StatusBarTest, AlertsGiveTheImbalanceFiguresAndIndicativeRows) {
    auto f = Open();
    f->OnCommand(40202);  // the extra quote bar on
    ASSERT_FALSE(f->ExQuoteBar()->isHidden());
    CAlert2Msg a;
    a.Sym = "IBM";
    a.Source = "N";
    a.AlertTypes[0] = 0x2 | (1u << 14);  // regulatory sell, current buy
    a.Value12 = 4000;
    a.Value13 = 12500;
    a.Price8 = 10.06;
    a.PriceFlags = 0x1;
    f->OnSubscribedData(&a, nullptr);
    ASSERT_TRUE(f->Imbalance());
    EXPECT_EQ(f->Imbalance()->regulatory, -12500);
    EXPECT_EQ(f->ExQuoteBar()->Colour(1011), 0x4848FFu);
    EXPECT_EQ(f->ExQuoteBar()->Colour(1010), 0xFEB858u);
    EXPECT_NE(Text(f->ExQuoteBar(), 1011).find("500"), std::string::npos) << Text(f->ExQuoteBar(), 1011);
    EXPECT_NE(Text(f->ExQuoteBar(), 1012).find("10.06"), std::string::npos) << Text(f->ExQuoteBar(), 1012);

    a.Sym = "MSFT";  // another symbol's alert leaves the window alone
    a.Value13 = 1;
    f->OnSubscribedData(&a, nullptr);
    EXPECT_EQ(f->Imbalance()->regulatory, -12500);

    CAlert2Msg ind;
    ind.Sym = "IBM";
    ind.AlertTypes[0] = 0x20;
    ind.Price8 = 10.065;
    ind.Price10 = 10.045;
    ind.PriceFlags = 0x3;
    ind.Time14 = "093010";
    f->OnSubscribedData(&ind, nullptr);
    f->OnFastTick();
    auto& book = f->View()->Book();
    const CBidAskRow* bid = book.FindKey(Side::Bid, T(3536));
    const CBidAskRow* ask = book.FindKey(Side::Ask, T(3536));
    ASSERT_NE(bid, nullptr);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(bid->m_bSpecial);
    EXPECT_EQ(bid->m_nPrice, 100450);
    EXPECT_EQ(ask->m_nPrice, 100650);
    EXPECT_EQ(book.Rows(Side::Bid)[1], bid) << "the indicative bid stands under the 10.05 bid";
    tvltest::SaveScreenshot(f.get(), "level2_status_imbalance_indicative");
}

namespace {
struct LinkActions : IL2WindowActions {
    std::vector<std::string> links;
    void ConfirmAndCancel(const std::string&) override {}
    void BroadcastLinkedSymbol(const std::string& symbol, int group) override {
        links.push_back(symbol + "@" + std::to_string(group));
    }
    void ActivateReturnWindow() override {}
    void ActivateNextInLinkGroup(int) override {}
    void ActivateNextOfKind(int) override {}
    void DoGlobalAction(const CHotKeyRow&) override {}
};
} // namespace

// A symbol typed into the symbol box goes to the window's link group; a symbol of that group
// changes the window without going out again, an option's underlying stands for it, and other
// groups are not heard.
TEST_F(StatusBarTest, LinkGroupSymbolsGoOutWhenTypedAndComeInFromTheGroup) {
    LinkActions actions;
    env.actions = &actions;
    auto f = Open();
    f->m_nLinkGroup = 2;
    QLineEdit* box = f->LevelOneBar()->SymbolBox()->lineEdit();
    box->selectAll();
    QTest::keyClicks(box, "MSFT");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(f->View()->Symbol(), "MSFT");
    EXPECT_EQ(actions.links, (std::vector<std::string>{"MSFT@2"}));

    f->SetLinkedSymbol("AAPL", "", 3, 0, 0, 0);  // another group
    EXPECT_EQ(f->View()->Symbol(), "MSFT");
    f->SetLinkedSymbol("IBM  240119C00150000.O", "IBM", 2, 0, 0, 0);
    EXPECT_EQ(f->View()->Symbol(), "IBM");
    EXPECT_EQ(f->LevelOneBar()->SymbolText(), "IBM");
    EXPECT_EQ(actions.links.size(), 1u) << "a linked symbol is not linked on";
}

// A right-button drag on a bar moves the window as one on the book does; one that stays within
// three pixels opens the book's menu instead.
TEST_F(StatusBarTest, ARightDragOnABarMovesTheWindow) {
    auto f = Open();
    f->move(100, 100);
    QApplication::processEvents();
    const QPoint before = f->frameGeometry().topLeft();
    QWidget* bar = f->StatusBar();
    const QPoint at(bar->width() - 4, bar->height() / 2);
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent e(type, local, bar->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::RightButton);
    send(QEvent::MouseMove, at + QPoint(40, 25), Qt::RightButton);
    send(QEvent::MouseButtonRelease, at + QPoint(40, 25), Qt::NoButton);
    EXPECT_EQ(f->frameGeometry().topLeft() - before, QPoint(40, 25));
}

// A filter file written or deleted elsewhere is read again by the window that filters by it, and
// only by that one.
TEST_F(StatusBarTest, AChangedFilterFileIsReadAgainByTheWindowThatUsesIt) {
    tvltest::TempWorkDir work;
    settingsHost.texts[3466] = ".\\Filters\\%s.ltf";
    settingsHost.texts[3467] = "[Show]";
    settingsHost.texts[3468] = "[Hide]";
    const L2FilterModeLines modes{"[Show]", "[Hide]"};
    ASSERT_TRUE(WriteFilterFile(".\\Filters\\%s.ltf", "Mine", 0, {"ARCA"}, modes));
    auto f = Open();
    CLevelTwoSettings& st = f->View()->Settings();
    st.Filter = "Mine";
    st.SelectEcns = st.FilterOn = true;
    st.LoadMakerFilter(settingsHost);
    ASSERT_EQ(st.ActiveFilter, (std::vector<std::string>{"ARCA"}));

    ASSERT_TRUE(WriteFilterFile(".\\Filters\\%s.ltf", "Mine", 1, {"NSDQ", "EDGX"}, modes));
    f->OnFilterFileChanged("Other");
    EXPECT_EQ(st.ActiveFilter, (std::vector<std::string>{"ARCA"})) << "another filter's change";
    std::string name = "Mine";
    f->OnEcnListChanged(&name);
    EXPECT_EQ(st.ActiveFilter, (std::vector<std::string>{"NSDQ", "EDGX"}));
    EXPECT_EQ(st.FilterMode, 1);
}

// With RmvWhenOpen the indicative rows leave when the symbol opens, and only that once: rows of a
// later indication stay.
TEST_F(StatusBarTest, IndicativeRowsLeaveOnceWhenTheSymbolOpens) {
    global.RmvWhenOpen = true;
    CLevelTwoFrame f(env, "IBM", 3);
    f.StartUp();
    CQuoteMsg l1;
    l1.Sym = "IBM";
    l1.QuoteType = '1';
    l1.BidPrice = 10.05;
    l1.AskPrice = 10.07;
    l1.SetSourceNo(127);
    f.OnSubscribedData(&l1, nullptr);  // not open yet
    CAlert2Msg ind;
    ind.Sym = "IBM";
    ind.AlertTypes[0] = 0x20;
    ind.Price8 = 10.06;
    ind.Price10 = 10.04;
    ind.PriceFlags = 0x3;
    f.OnSubscribedData(&ind, nullptr);
    f.OnFastTick();
    auto& book = f.View()->Book();
    ASSERT_NE(book.FindKey(Side::Bid, T(3536)), nullptr);
    l1.OpenPrice = 10.05;
    f.OnSubscribedData(&l1, nullptr);
    f.OnFastTick();
    EXPECT_EQ(book.FindKey(Side::Bid, T(3536)), nullptr);
    EXPECT_EQ(book.FindKey(Side::Ask, T(3536)), nullptr);
    f.OnSubscribedData(&ind, nullptr);
    f.OnSubscribedData(&l1, nullptr);
    f.OnFastTick();
    EXPECT_NE(book.FindKey(Side::Bid, T(3536)), nullptr) << "removed at the opening only";
}

// Backspace in the symbol box empties it, outside quick order-entry mode only.
TEST_F(StatusBarTest, BackspaceEmptiesTheSymbolBox) {
    auto f = Open();
    QLineEdit* box = f->LevelOneBar()->SymbolBox()->lineEdit();
    box->setText("IBMX");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "");
    f->View()->Settings().QuickOeMode = true;
    box->setText("IBMX");
    box->end(false);
    // In quick order-entry mode the window's quick keys have every key: the box keeps its text.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "IBMX");
}

// The cache's open orders of the symbol come back into the open-orders bar and the book whenever
// the window's book is rebuilt, as after a symbol change.
TEST_F(StatusBarTest, OpenOrdersOfTheCacheComeBackWithTheBook) {
    COrderUpdateMsg o;
    o.Action = 'A';
    o.RecordId = 77;
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = o.LvsQty = 300;
    o.LmtPrice = 10.02;
    o.Dest = "ARCA";
    o.Acct = "ACC1";
    accountFeed.open.push_back(o);
    auto f = Open();
    EXPECT_NE(f->OpenOrders()->Model().Find(77), nullptr);
    EXPECT_NE(f->View()->Book().FindKey(Side::Bid, "TVL_77"), nullptr);

    QLineEdit* box = f->LevelOneBar()->SymbolBox()->lineEdit();
    box->selectAll();
    QTest::keyClicks(box, "MSFT");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(f->OpenOrders()->Model().Find(77), nullptr);
    box->selectAll();
    QTest::keyClicks(box, "IBM");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NE(f->OpenOrders()->Model().Find(77), nullptr) << "the order is back after the symbol change";
    EXPECT_NE(f->View()->Book().FindKey(Side::Bid, "TVL_77"), nullptr);
}

namespace {
struct MailActions : IL2WindowActions {
    std::vector<int> commands;
    void ConfirmAndCancel(const std::string&) override {}
    void BroadcastLinkedSymbol(const std::string&, int) override {}
    void ActivateReturnWindow() override {}
    void ActivateNextInLinkGroup(int) override {}
    void ActivateNextOfKind(int) override {}
    void DoGlobalAction(const CHotKeyRow&) override {}
    void PostMainCommand(int command) override { commands.push_back(command); }
};
} // namespace

// The symbol's market record of the cache, under the symbol and the quote's listing code: a
// restricted market status shows "SSR" and follows the record; its indication prices add the
// indicative rows with the first quote. A record under another listing code is not the symbol's.
TEST_F(StatusBarTest, MarketRecordGivesTheShortSaleMarkAndIndicativeRows) {
    accountFeed.records["IBM_N"] = L2MarketRecord{10.045, 10.065, 2};
    accountFeed.records["IBM_Q"] = L2MarketRecord{9.0, 11.0, 0};
    CLevelTwoFrame f(env, "IBM", 3);
    f.StartUp();
    CQuoteMsg l1;
    l1.Sym = "IBM";
    l1.QuoteType = '1';
    l1.BidPrice = 10.05;
    l1.AskPrice = 10.07;
    l1.ListingExch = "N";
    l1.SetSourceNo(127);
    f.OnSubscribedData(&l1, nullptr);
    f.OnFastTick();
    EXPECT_EQ(Text(f.StatusBar(), 1005), "SSR");
    auto& book = f.View()->Book();
    const CBidAskRow* bid = book.FindKey(Side::Bid, T(3536));
    const CBidAskRow* ask = book.FindKey(Side::Ask, T(3536));
    ASSERT_NE(bid, nullptr);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(bid->m_nPrice, 100450);
    EXPECT_EQ(ask->m_nPrice, 100650);
    accountFeed.records["IBM_N"].status = 1;  // the restriction lifted
    f.OnTimer5s();
    EXPECT_EQ(Text(f.StatusBar(), 1005), "");
    for (int code : {3, 5}) {
        accountFeed.records["IBM_N"].status = code;
        f.OnTimer5s();
        EXPECT_EQ(Text(f.StatusBar(), 1005), "SSR") << code;
    }

    accountFeed.records.erase("IBM_N");  // only the other market's record: no mark, no rows
    CLevelTwoFrame g(env, "IBM", 4);
    g.StartUp();
    g.OnSubscribedData(&l1, nullptr);
    EXPECT_EQ(Text(g.StatusBar(), 1005), "");
    EXPECT_EQ(g.View()->Book().FindKey(Side::Bid, T(3536)), nullptr);
}

// A manager's station hides own orders application-wide: an order is listed in the open-orders
// bar but draws no own row in the book.
TEST_F(StatusBarTest, OwnOrdersHiddenApplicationWideDrawNoOwnRows) {
    env.oe.hideOwnOrders = true;
    auto f = Open();
    COrderUpdateMsg o;
    o.Action = 'A';
    o.RecordId = 91;
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = o.LvsQty = 200;
    o.LmtPrice = 10.01;
    o.Dest = "ARCA";
    o.Acct = "ACC1";
    f->OnSubscribedData(&o, nullptr);
    EXPECT_NE(f->OpenOrders()->Model().Find(91), nullptr);
    EXPECT_EQ(f->View()->Book().FindKey(Side::Bid, "TVL_91"), nullptr);
}

// The new-message mark follows the shell's mail state on the 5-second tick; its double click
// runs the main window's messages command.
TEST_F(StatusBarTest, NewMessageMarkOpensTheMessagesWindow) {
    MailActions actions;
    env.actions = &actions;
    auto f = Open();
    accountFeed.newMessage = true;
    f->OnTimer5s();
    EXPECT_EQ(Text(f->StatusBar(), 1265), "M");
    DoubleClickField(f->StatusBar(), 1265);
    EXPECT_EQ(actions.commands, std::vector<int>{32782});
    accountFeed.newMessage = false;
    f->OnTimer5s();
    EXPECT_EQ(Text(f->StatusBar(), 1265), "");
}

// The book's context menu holds, under the row commands, the commands, settings and window
// pop-ups and the close item; the settings pop-up checks each bar as it stands and shows or hides
// it; the menu bar (32804) offers the same two pop-ups, goes and comes back, and is remembered.
TEST_F(StatusBarTest, ContextMenuPopupsAndTheMenuBarShareTheWindowCommands) {
    MailActions actions;
    env.actions = &actions;
    auto f = Open();
    auto popupsOf = [](QMenu& m) {
        std::vector<std::string> out;
        for (QAction* a : m.actions())
            if (a->menu() != nullptr)
                out.push_back(a->text().toStdString());
        return out;
    };
    auto commandIn = [](QMenu& m, int command) -> QAction* {
        for (QAction* a : m.actions())
            if (a->menu() == nullptr && a->data().toInt() == command)
                return a;
        return nullptr;
    };
    std::unique_ptr<QMenu> menu(f->BuildContextMenu());
    EXPECT_EQ(popupsOf(*menu), (std::vector<std::string>{T(2613), T(2614), T(2615)}));
    // Close the window, then exit the application through the main window's command.
    const auto last = menu->actions().size() - 1;
    EXPECT_EQ(menu->actions()[last - 1]->text().toStdString(), T(2616));
    EXPECT_EQ(menu->actions()[last - 1]->data().toInt(), 32893);
    EXPECT_EQ(menu->actions()[last]->text().toStdString(), T(2617));
    menu->actions()[last]->trigger();
    EXPECT_EQ(actions.commands, std::vector<int>{57665});
    QMenu* settings = menu->actions()[menu->actions().size() - 6]->menu();
    ASSERT_NE(settings, nullptr);
    // The window pop-up: the window framework's restore, move, size, minimise, maximise and close.
    std::vector<int> system;
    for (QAction* a : menu->actions()[menu->actions().size() - 4]->menu()->actions())
        if (!a->isSeparator())
            system.push_back(a->data().toInt());
    EXPECT_EQ(system, (std::vector<int>{61728, 61456, 61440, 61472, 61488, 61536}));
    QAction* depth = commandIn(*settings, 33358);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->text().toStdString(), "Depth Bar");
    EXPECT_TRUE(depth->isCheckable());
    EXPECT_FALSE(depth->isChecked());
    depth->trigger();
    EXPECT_FALSE(f->DepthBar()->isHidden());
    menu.reset(f->BuildContextMenu());
    settings = menu->actions()[menu->actions().size() - 6]->menu();
    EXPECT_TRUE(commandIn(*settings, 33358)->isChecked());
    QAction* settingsSheet = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() != nullptr && a->text().toStdString() == T(2613))
            settingsSheet = commandIn(*a->menu(), 32860);
    ASSERT_NE(settingsSheet, nullptr);
    EXPECT_EQ(settingsSheet->text().toStdString(), "Settings...");

    ASSERT_TRUE(f->menuBar()->isVisible()) << "ShowMenu is on by default";
    f->OnCommand(32804);
    EXPECT_FALSE(f->menuBar()->isVisible());
    EXPECT_FALSE(f->View()->Settings().HasMenu);
    f->OnCommand(32804);
    ASSERT_TRUE(f->menuBar()->isVisible());
    std::vector<std::string> titles;
    for (QAction* a : f->menuBar()->actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{T(2613), T(2614)}));
    tvltest::SaveScreenshot(f.get(), "level2_menu_bar");

    // Headings on: the grids take their heading row and the book is asked for again.
    const int booksBefore = accountFeed.books;
    f->OnCommand(32917);
    EXPECT_TRUE(f->View()->Settings().ShowHeader);
    EXPECT_EQ(f->View()->Grid(Side::Bid)->GetFixedRowCount(), 1);
    EXPECT_GT(accountFeed.books, booksBefore) << "the books were not subscribed again";
    f->OnCommand(33160);
    EXPECT_TRUE(f->View()->Settings().ShowScroll);
}

// The menu bar holds its two titles alone until it is first pressed: a click on a title opens its
// popup with the window's commands as they stand then; hidden and shown again, the bar holds its
// titles alone again.
TEST_F(StatusBarTest, TheMenuBarsPopupsAreMadeAtItsFirstPressAndFilledAsTheyOpen) {
    auto f = Open();
    QMenuBar* bar = f->menuBar();
    ASSERT_TRUE(bar->isVisible());
    auto popupsMade = [&] {
        int n = 0;
        for (QAction* a : bar->actions())
            n += a->menu() != nullptr;
        return n;
    };
    EXPECT_EQ(popupsMade(), 0);
    auto commandsOf = [](QMenu* m) {
        std::vector<int> ids;
        for (QAction* a : m->actions())
            if (a->data().isValid())
                ids.push_back(a->data().toInt());
        return ids;
    };
    ASSERT_EQ(bar->actions().size(), 2);
    QAction* commands = bar->actions()[0];
    QAction* settings = bar->actions()[1];
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(commands).center());
    ASSERT_EQ(popupsMade(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return commands->menu()->isVisible(); }, 2000));
    EXPECT_EQ(commands->menu()->title().toStdString(), T(2613));
    EXPECT_EQ(commandsOf(commands->menu()), (std::vector<int>{32860, 33110, 33218, 32862}));
    commands->menu()->hide();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->menu()->isVisible(); }, 2000));
    const std::vector<int> items = commandsOf(settings->menu());
    EXPECT_NE(std::find(items.begin(), items.end(), 32804), items.end());
    for (QAction* a : settings->menu()->actions())
        if (a->data().toInt() == 33358)
            EXPECT_FALSE(a->isChecked()) << "the depth bar is hidden";
    settings->menu()->hide();
    f->OnCommand(33358);  // the depth bar shown: the popup says so when it opens again
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->menu()->isVisible(); }, 2000));
    for (QAction* a : settings->menu()->actions())
        if (a->data().toInt() == 33358)
            EXPECT_TRUE(a->isChecked());
    settings->menu()->hide();
    f->OnCommand(32804);
    f->OnCommand(32804);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(popupsMade(), 0);
    EXPECT_EQ(bar->actions().size(), 2);
}

// The bars' tool tips show only with the ToolTips setting (off by default), switched by 32837.
TEST_F(StatusBarTest, BarToolTipsFollowTheirSetting) {
    auto f = Open();
    QWidget* icon = FindCtrl(f->EntryBar(), 1338);
    if (icon == nullptr || icon->toolTip().isEmpty()) {
        for (QWidget* w : f->EntryBar()->findChildren<QWidget*>())
            if (!w->toolTip().isEmpty()) {
                icon = w;
                break;
            }
    }
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->toolTip().isEmpty());
    auto ask = [&] {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), icon->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(icon, &help);
        return QToolTip::text().toStdString();
    };
    EXPECT_FALSE(f->View()->Settings().ToolTips);
    EXPECT_EQ(ask(), "");
    f->OnCommand(32837);
    EXPECT_TRUE(f->View()->Settings().ToolTips);
    EXPECT_EQ(ask(), icon->toolTip().toStdString());
    QToolTip::hideText();
}

// The book menu's Size Columns (106) fits each column to its widest text even with AutosizeCols
// off, and the last column takes what is left of the grid.
TEST_F(StatusBarTest, SizeColumnsFitsTheBookColumnsToTheirTexts) {
    auto f = Open();
    f->resize(900, 400);
    f->show();
    QApplication::processEvents();
    tvl::level2::CLevelTwoView* view = f->View();
    view->Settings().AutosizeCols = false;
    CGridCtrl* bid = view->Grid(tvl::level2::Side::Bid);
    const int maker = view->BidColumnIndex(tvl::level2::CLevelTwoView::kMaker);
    ASSERT_GE(maker, 0);
    const std::string longName = "AVERYLONGMAKERNAME";
    bid->SetItemText(bid->GetFixedRowCount(), maker, longName);
    const int before = bid->GetColumnWidth(maker);
    const int needed = QFontMetrics(bid->GetGridFont()).horizontalAdvance(QString::fromStdString(longName));
    ASSERT_LT(before, needed) << "the fixture's maker column already fits the name";
    ASSERT_TRUE(f->OnCommand(106));
    EXPECT_GE(bid->GetColumnWidth(maker), needed) << "the maker column does not show its widest name";
    int total = 0;
    for (int c = 0; c < bid->GetColumnCount(); ++c)
        total += bid->GetColumnWidth(c);
    EXPECT_EQ(total, bid->GetClientRect().width()) << "the columns do not fill the grid";
}
