// The Level 1 window as new traders tried it in Zari's own session against the test server on
// 127.0.0.1: presses on the quote bar's edge, an account picked after the ticket was typed, a
// window that opens in the extended form, the Tab walk and a symbol linked from a stock watch.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/Timers.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

namespace {
using tvltest::PumpLive;

struct LevelOneTriedLive : tvltest::LiveZariTest {
    LevelOneTriedLive() { needsCache = true; }
    void SetUp() override
    {
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
    }

    // The Level 1 windows open now.
    std::vector<CLevelOneFrame*> LevelOnes()
    {
        std::vector<CLevelOneFrame*> out;
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CLevelOneFrame*>(f))
                out.push_back(w);
        return out;
    }

    // A new Level 1 window from the menu, the one not open before.
    CLevelOneFrame* OpenNewLevelOne()
    {
        const std::vector<CLevelOneFrame*> before = LevelOnes();
        if (!tvltest::ClickMenuCommand(frame, 32775))
            return nullptr;
        CLevelOneFrame* fresh = nullptr;
        PumpLive([&] {
            for (CLevelOneFrame* w : LevelOnes())
                if (std::find(before.begin(), before.end(), w) == before.end())
                    fresh = w;
            return fresh != nullptr;
        }, 5000);
        if (fresh)
            (void)QTest::qWaitForWindowExposed(fresh);
        return fresh;
    }

    bool Quoting(CLevelOneFrame* l1, const char* symbol)
    {
        return PumpLive([&] { return l1->Row().Symbol == symbol && l1->Row().Quote && l1->Row().Quote->BidPrice > 0; });
    }
};

std::string Limit(double price)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    return text;
}

// The last order frame the server logged for the symbol, or empty.
std::string LastOrderOf(const std::string& log, const std::string& symbol)
{
    std::string last;
    for (const std::string& frame : tvltest::LoggedOrders(log))
        if (frame.find("=" + symbol + "~") != std::string::npos)
            last = frame;
    return last;
}

} // namespace

// A press that the quote bar's table leaves unaccepted (its lower edge) goes on to the window once:
// it was handed down to the table again and again until the stack ran out, on the plain form and
// on the extended one alike.
TEST_F(LevelOneTriedLive, PressesOnTheQuoteBarsEdgeLeaveTheWindowWorking)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(bar, nullptr);
    auto* symbol = FindCtrlAs<QComboBox>(l1->View(), 1008);
    for (int i = 0; i < 3; ++i) {
        const QPoint edge(bar->width() / 2, bar->height() - 1 - i);
        QTest::mouseClick(bar, Qt::LeftButton, {}, edge);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, edge);
    }
    QTest::mouseClick(symbol->lineEdit(), Qt::LeftButton, {}, symbol->lineEdit()->rect().center());
    EXPECT_EQ(l1->Row().Symbol, "MSFT");

    QTest::mouseClick(FindCtrlAs<QPushButton>(l1->View(), 32789), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return l1->IsExtended(); }, 3000));
    QApplication::processEvents();
    for (int y : {bar->height() - 1, bar->height() - 2, 0})
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, y));
    EXPECT_EQ(l1->Row().Symbol, "MSFT");
    EXPECT_TRUE(l1->isVisible());
    tvltest::SaveScreenshot(l1, "level1_bar_edge_pressed");
}

// A ticket typed in full, then another account picked with the keys: the side, quantity and price
// typed stay, and Send sends them (the pick had put the position defaults, 1000 at the ask, in
// their place).
TEST_F(LevelOneTriedLive, PickingTheAccountKeepsTheTypedTicket)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_EQ(tvltest::FillLevelOneTicket(l1, {.side = 1, .account = "DEMO-CASH"}), "DEMO-CASH");
    const std::string side = FindCtrlAs<QComboBox>(l1, 1306)->currentText().toStdString();
    const std::string limit = Limit(l1->Row().Quote->BidPrice - 0.50);
    auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
    auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    tvltest::TypeInto(qty, "300");
    tvltest::TypeInto(price, limit.c_str());

    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    acct->setFocus();
    for (int i = 0; i < acct->count() && acct->currentText() != "DEMO-MARGIN"; ++i)
        QTest::keyClick(acct, acct->findText("DEMO-MARGIN") > acct->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(acct->currentText().toStdString(), "DEMO-MARGIN");
    EXPECT_EQ(FindCtrlAs<QComboBox>(l1, 1306)->currentText().toStdString(), side);
    EXPECT_EQ(qty->text().toStdString(), "300");
    EXPECT_EQ(price->text().toStdString(), limit);
    tvltest::SaveScreenshot(l1, "level1_account_picked");

    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    std::string sent;
    ASSERT_TRUE(PumpLive([&] { return !(sent = LastOrderOf(server.orderLog, "MSFT")).empty(); }, 10000)) << "no order sent";
    EXPECT_EQ(tvltest::OrderTag(sent, 60), "300") << sent;
    EXPECT_EQ(tvltest::OrderTag(sent, 62), limit) << sent;
}

namespace {

// The window's saved settings, as a layout saved from windows in the extended form leaves them.
struct LevelOneSavedExtendedLive : LevelOneTriedLive {
    void SetUp() override
    {
        for (const char* section : {"OrderEntry-0", "OrderEntry-1"})
            ASSERT_TRUE(WritePrivateProfileString(section, "OpenEx", "1", ".\\$TvlLast.ini"));
        LevelOneTriedLive::SetUp();
    }
};

} // namespace

// A new window that opens in the extended form takes its TIF and currency from the destination as
// the symbol loads, and Send sends a DAY order (they stayed empty, and Send was refused).
TEST_F(LevelOneSavedExtendedLive, AWindowOpenedInTheExtendedFormTakesItsTifAndCurrency)
{
    CLevelOneFrame* l1 = OpenNewLevelOne();
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->IsExtended()) << "the new window did not open in the extended form";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(Quoting(l1, "MSFT"));
    auto* tif = FindCtrlAs<QComboBox>(l1, 1217);
    auto* currency = FindCtrlAs<QComboBox>(l1, 1161);
    ASSERT_TRUE(tif && currency);
    EXPECT_EQ(tif->currentText().toStdString(), "DAY");
    EXPECT_EQ(currency->currentText().toStdString(), "USD");
    tvltest::SaveScreenshot(l1, "level1_opened_extended");

    tvltest::FillLevelOneTicket(l1, {.side = 1, .account = "DEMO-CASH"});
    const std::string limit = Limit(l1->Row().Quote->BidPrice - 0.50);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "200");
    QWidget* price = FindCtrlAs<QWidget>(l1, 1310);
    if (auto* box = qobject_cast<QComboBox*>(price))
        price = box->lineEdit();
    tvltest::TypeInto(price, limit.c_str());
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    std::string sent;
    ASSERT_TRUE(PumpLive([&] { return !(sent = LastOrderOf(server.orderLog, "MSFT")).empty(); }, 10000))
        << "Send sent nothing";
    EXPECT_EQ(tvltest::OrderTag(sent, 60), "200") << sent;
}

// Tab from the symbol box walks the plain form in the default order: the price comes next, then
// the account.
TEST_F(LevelOneTriedLive, TabFromTheSymbolGoesToThePriceThenTheAccount)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    CLevelOneView* view = l1->View();
    auto* symbol = FindCtrlAs<QComboBox>(view, 1008);
    QWidget* price = FindCtrlAs<QWidget>(view, 1310);
    auto* acct = FindCtrlAs<QComboBox>(view, 1160);
    ASSERT_TRUE(symbol && price && acct);
    l1->activateWindow();
    symbol->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(PumpLive([&] { return symbol->hasFocus(); }, 3000));
    const auto inside = [](QWidget* field) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == field || field->isAncestorOf(f) || f->isAncestorOf(field));
    };
    const auto focused = [] {
        QWidget* f = QApplication::focusWidget();
        return f ? std::string(f->metaObject()->className()) + " " + std::to_string(GetCtrlId(f)) : std::string("none");
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(inside(price)) << "Tab went to " << focused();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(inside(acct)) << "the second Tab went to " << focused();
}

namespace {

// Zari starts on a layout that restores one Level 1 window with the saved keys given.
struct LevelOneRestoredLive : LevelOneTriedLive {
    std::string windowKeys;
    bool autoQuick = false;
    void SetUp() override
    {
        // The order-entry settings stand in the layout as in the last settings file.
        const std::string quick = autoQuick ? "[OES-QuickOE]\nAutoEnable=1\n" : "";
        dir.write("Layouts/Day.lyt", "[Zari]\nOpenApps=101\n" + quick + "[OrderEntry-1]\n" + windowKeys);
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Day.lyt", ".\\$TvlValues.ini"));
        if (autoQuick)
            ASSERT_TRUE(WritePrivateProfileString("OES-QuickOE", "AutoEnable", "1", ".\\$TvlLast.ini"));
        LevelOneTriedLive::SetUp();
    }
    CLevelOneFrame* Restored()
    {
        CLevelOneFrame* l1 = nullptr;
        PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 10000);
        if (l1)
            (void)QTest::qWaitForWindowExposed(l1);
        return l1;
    }
    // A new stock watch from the menu, with the symbol typed into its first row when one is given,
    // sends its selected row's symbol (none without rows) to its link group.
    void SendFromStockWatch(const char* symbol)
    {
        std::vector<tvl::quotelists::CStockWatchFrame*> before;
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<tvl::quotelists::CStockWatchFrame*>(f))
                before.push_back(w);
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
        tvl::quotelists::CStockWatchFrame* sw = nullptr;
        ASSERT_TRUE(PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (auto* w = dynamic_cast<tvl::quotelists::CStockWatchFrame*>(f);
                    w && std::find(before.begin(), before.end(), w) == before.end())
                    sw = w;
            return sw != nullptr;
        }, 5000));
        (void)QTest::qWaitForWindowExposed(sw);
        sw->activateWindow();
        if (symbol) {
            ASSERT_TRUE(tvltest::TypeStockWatchSymbol(sw->View(), symbol));
            ASSERT_TRUE(PumpLive([&] { return sw->List().Row(0) && sw->List().Row(0)->Symbol == symbol; }, 5000));
            if (sw->View()->Selected() != 0) {
                sw->View()->setFocus();
                QTest::keyClick(sw->View()->viewport(), Qt::Key_Home);
            }
            ASSERT_EQ(sw->View()->Selected(), 0);
        }
        // The row's menu, opened with the right button over the first row, and its send command.
        QWidget* port = sw->View()->viewport();
        const QPoint at(port->width() / 4, 6);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, port->mapToGlobal(at));
        QApplication::sendEvent(port, &menuEvent);
        QMenu* menu = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
            << "the stock watch's menu did not open";
        QAction* send = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == int(tvl::quotelists::CStockWatchFrame::ID_SEND_ALL))
                send = a;
        ASSERT_TRUE(send && send->isEnabled()) << "no Send Symbol to All Windows in the menu";
        menu->setActiveAction(send);
        QTest::keyClick(menu, Qt::Key_Return);
        PumpLive([] { return QApplication::activePopupWidget() == nullptr; }, 3000);
    }
};

struct LevelOneRestoredExtendedLive : LevelOneRestoredLive {
    LevelOneRestoredExtendedLive() { windowKeys = "OpenEx=1\nSymbol=MSFT\n"; }
};

struct LevelOneFocusQuickLive : LevelOneRestoredLive {
    LevelOneFocusQuickLive()
    {
        windowKeys = "FocusWnd=1\n";
        autoQuick = true;
    }
};

} // namespace

// The extended window a layout restores on its symbol has the TIF and currency of its destination.
TEST_F(LevelOneRestoredExtendedLive, TheRestoredExtendedWindowKeepsItsTifAndCurrency)
{
    CLevelOneFrame* l1 = Restored();
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->IsExtended());
    ASSERT_TRUE(Quoting(l1, "MSFT"));
    EXPECT_EQ(FindCtrlAs<QComboBox>(l1, 1217)->currentText().toStdString(), "DAY");
    EXPECT_EQ(FindCtrlAs<QComboBox>(l1, 1161)->currentText().toStdString(), "USD");
    // A press on the bar's lower edge goes to the window and no further.
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 3, bar->height() - 1));
    EXPECT_TRUE(l1->isVisible());
    tvltest::SaveScreenshot(l1, "level1_restored_extended");
}

// The focus window takes a symbol a stock watch sends to its link group as a drop does: quick entry
// goes on and loads it (it only loaded the symbol).
TEST_F(LevelOneFocusQuickLive, ALinkedSymbolTurnsQuickEntryOnAndLoadsIt)
{
    CLevelOneFrame* l1 = Restored();
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->m_bFocusWnd);
    ASSERT_FALSE(l1->QuickOeMode());
    SendFromStockWatch("IBM");
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Symbol == "IBM"; }, 5000)) << "the window holds " << l1->Row().Symbol;
    EXPECT_TRUE(l1->QuickOeMode()) << "the linked symbol left quick entry off";
    tvltest::SaveScreenshot(l1, "level1_linked_quick");
}

// A link without a symbol (a stock watch with no rows) only turns the focus window's quick entry on.
TEST_F(LevelOneFocusQuickLive, ALinkWithoutASymbolTurnsQuickEntryOn)
{
    CLevelOneFrame* l1 = Restored();
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->m_bFocusWnd);
    SendFromStockWatch(nullptr);
    EXPECT_TRUE(PumpLive([&] { return l1->QuickOeMode(); }, 3000)) << "an empty link left quick entry off";
    EXPECT_TRUE(l1->Row().Symbol.empty());
}

namespace {

// Answers the login dialog of File > Log In with the password.
struct PasswordAnswers {
    QTimer timer;
    QWidget* last = nullptr;
    PasswordAnswers()
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* login = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
            if (!login || login == last)
                return;
            last = login;
            tvltest::TypeInto(FindCtrl(login, CLoginDlg::kIdcPassword), "demo");
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(login, CLoginDlg::kIdcLogin), Qt::LeftButton);
        });
        timer.start();
    }
};

} // namespace

// After File > Log Off and Log In the window shows the position the cache holds for its account
// (it read "Flat" while the position summary held the 100 bought).
TEST_F(LevelOneTriedLive, ThePositionShowsAgainAfterLogOffAndLogIn)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);
    ASSERT_EQ(tvltest::FillLevelOneTicket(l1, {.side = 1, .account = "DEMO-CASH"}), "DEMO-CASH");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), Limit(l1->Row().Quote->AskPrice + 0.50).c_str());
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    const auto held = [&] {
        CBaseCache* cache = global.ClientCache();
        const CPositionItemEx* p = cache ? cache->FindPosition("IBM", "DEMO-CASH", 'E') : nullptr;
        return tvl::cache::NetPosition(p);
    };
    const auto shown = [&] { return l1->StatusBarL1()->Text(1181).toStdString(); };
    ASSERT_TRUE(PumpLive([&] { return held() == 100; }, 10000)) << "the buy did not fill";
    ASSERT_TRUE(PumpLive([&] { return shown().find("100") != std::string::npos; }, 5000)) << "the window shows " << shown();

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33360));
    ASSERT_FALSE(global.IsLoggedIn());
    PasswordAnswers login;
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32771));
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected() && !global.QuoteSockets().empty(); }, 15000));
    if (!global.IsLoggedIn() && global.m_bWaitingForQuoteServers)
        frame->OnTimer(tvl::shell::kTimerQuotes); // the wait for the quote servers ends
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 15000)) << "Log In did not log in again";
    ASSERT_TRUE(PumpLive([&] { return held() == 100 && l1->Row().Quote != nullptr; }, 10000));
    EXPECT_TRUE(PumpLive([&] { return shown().find("100") != std::string::npos; }, 5000))
        << "after Log In the window shows " << shown() << " for DEMO-CASH's 100 IBM";
    tvltest::SaveScreenshot(l1, "level1_position_after_relogin");
}

namespace {

// The trader's order-entry choice that a new symbol keeps the ticket's fields.
struct LevelOneKeepsFieldsLive : LevelOneTriedLive {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("OES-LevelOne", "SymAcctChg", "1", ".\\$TvlLast.ini"));
        LevelOneTriedLive::SetUp();
    }
};

} // namespace

// With "keep the fields" chosen for a symbol change, the ticket typed for one symbol stands when
// another is typed and quoted: the quantity, price and account stay (the quote put the symbol's
// defaults in their place whatever the choice).
TEST_F(LevelOneKeepsFieldsLive, ANewSymbolKeepsTheTicketWhenTheTraderChoseSo)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_EQ(tvltest::FillLevelOneTicket(l1, {.side = 1, .account = "DEMO-MARGIN"}), "DEMO-MARGIN");
    auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
    auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    ASSERT_TRUE(qty && price);
    tvltest::TypeInto(qty, "300");
    tvltest::TypeInto(price, "12.34");

    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    symbol->setFocus();
    symbol->lineEdit()->selectAll();
    QTest::keyClicks(symbol, "IBM");
    QTest::keyClick(symbol, Qt::Key_Return);
    ASSERT_TRUE(Quoting(l1, "IBM")) << "loaded: " << l1->Row().Symbol;
    QApplication::processEvents();
    EXPECT_EQ(qty->text().toStdString(), "300");
    EXPECT_EQ(price->text().toStdString(), "12.34");
    EXPECT_EQ(FindCtrlAs<QComboBox>(l1, 1160)->currentText().toStdString(), "DEMO-MARGIN");
}

namespace {

// The trader's order-entry choice that default prices show as numbers.
struct LevelOnePriceAsNumberLive : LevelOneTriedLive {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("OES-General", "PriceAsNum", "1", ".\\$TvlLast.ini"));
        LevelOneTriedLive::SetUp();
    }
};

} // namespace

// With prices as numbers, the default price a quoted symbol puts in the price field is the number
// its expression comes to, and a side change gives that side's number (the keyword stood there).
TEST_F(LevelOnePriceAsNumberLive, TheDefaultPriceIsTheNumberOfItsExpression)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    ASSERT_NE(price, nullptr);
    const auto isNumber = [](const std::string& t) {
        char* end = nullptr;
        return !t.empty() && std::strtod(t.c_str(), &end) > 0 && *end == '\0';
    };
    ASSERT_TRUE(PumpLive([&] { return !price->text().isEmpty(); }, 3000));
    EXPECT_TRUE(isNumber(price->text().toStdString())) << price->text().toStdString();

    tvltest::FillLevelOneTicket(l1, {.side = 2, .account = "DEMO-CASH"});
    QApplication::processEvents();
    EXPECT_TRUE(isNumber(price->text().toStdString())) << price->text().toStdString();
}

namespace {

// F6 loads a buy stop limit 5 cents over the bid with its limit 10 cents over the ask, every other
// field the window's own.
constexpr const char* kStopLimitKey =
    "* stop limit\n24=1~25=0~1=11001~2=117~3=0~4=1~5=100~13=4~14=0~9=3~8=0.05~19=0.1~22=1~7=(Bid)~18=(Ask)~"
    "11=Current~10=Current~12=Current~23=Current~15=Current~21=Stop limit~\n";

struct LevelOneHotkeyAsNumberLive : LevelOnePriceAsNumberLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kStopLimitKey));
        LevelOnePriceAsNumberLive::SetUp();
    }
};

} // namespace

// With prices as numbers, a hotkey that fills the extended form writes both of its prices as the
// numbers they come to with the quote, as the default price is.
TEST_F(LevelOneHotkeyAsNumberLive, AHotkeyFillsTheExtendedFormWithNumbers)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->Row().Quote);
    const double bid = l1->Row().Quote->BidPrice, ask = l1->Row().Quote->AskPrice;
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F6);
    ASSERT_TRUE(PumpLive([&] { return l1->IsExtended(); }, 3000)) << "the hotkey stayed in the plain form";
    QApplication::processEvents();
    const CL1ExtValues v = l1->ViewEx()->Values();
    EXPECT_EQ(v.StopType, "STP LMT");
    EXPECT_NEAR(std::strtod(v.Price.c_str(), nullptr), bid + 0.05, 1e-6) << v.Price;
    EXPECT_NEAR(std::strtod(v.StopLimit.c_str(), nullptr), ask + 0.10, 1e-6) << v.StopLimit;
    tvltest::SaveScreenshot(l1, "level1_hotkey_prices_as_numbers");
}

// The alert icon of the quote bar opens the alerts window and clears its mark for a trader; for a
// manager it does nothing at all, the mark staying, as in the stock watch.
TEST_F(LevelOneTriedLive, TheAlertIconOpensNothingForAManager)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(bar, nullptr);
    CAlert alert;
    alert.Symbol = "MSFT";
    l1->OnPriceAlert(&alert);
    ASSERT_TRUE(l1->Row().Alert);
    const int slot = l1->Row().News ? 1 : 0;

    global.m_bManagerMode = true;
    const std::size_t before = global.m_FrameList.size();
    emit bar->iconSlotPicked(slot);
    PumpLive([] { return false; }, 300);
    EXPECT_TRUE(l1->Row().Alert);
    EXPECT_EQ(global.m_FrameList.size(), before);

    global.m_bManagerMode = false;
    emit bar->iconSlotPicked(slot);
    EXPECT_FALSE(l1->Row().Alert);
}

// Clear that keeps the symbol (ClearAction 1) in the extended form unchecks its boxes as well.
TEST_F(LevelOneTriedLive, ClearKeepingTheSymbolUnchecksTheExtendedBoxes)
{
    global.GlobalSettings()->L1ClearAction = 1;
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1->View(), 32789), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return l1->IsExtended(); }, 3000));
    auto* noIncrease = FindCtrlAs<QCheckBox>(l1->ViewEx(), 1149);
    ASSERT_NE(noIncrease, nullptr);
    noIncrease->setChecked(true);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1->ViewEx(), 1127), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(noIncrease->isChecked());
    EXPECT_EQ(l1->Row().Symbol, "MSFT");
    global.GlobalSettings()->L1ClearAction = 0;
}
