// The options order-entry window as a trader opens it from Zari's menu against the test server:
// an underlying typed, expiry, strike and call picked with the keys, the series' book by exchange
// filled and moving, in both book layouts.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMaintMsgs.h"
#include "FrontEnd/Zari/frames/LinkCursor.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/optoe/ui/OoeGreekBarDlg.h"
#include "FrontEnd/Zari/optoe/ui/OoeHistoryDlg.h"
#include "FrontEnd/Zari/optoe/ui/OoeSettingsSheet.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

using tvl::optoe::COptionsOeFrame;
using tvl::optoe::COptionsOeView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct OptionsOeLive : tvltest::LiveZariTest {
    // The greeks bar is one of the bars a trader switches on; the template holds the choice. The
    // options region's quote server answers the series lists and books, as at a trader's station.
    void SetUp() override
    {
        WritePrivateProfileString("OptionsOe-0", "OptionalBars", "1,1,1,0,1,1,1,1,0", ".\\$TvlDef.ini");
        // Three hotkey buttons in their face and text colours, on one row.
        WritePrivateProfileString("OptionsOe-0", "HkButtons", "~11001,16711680,16777215,~11002,255,16777215,~11003,32768,0,",
                                  ".\\$TvlDef.ini");
        needsCache = true;  // the trader's accounts fill the order fields
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // Picks the next entry of a selector box with the Down key, as a trader walks the list.
    static void PickNext(QComboBox* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
    }

    // Steps down the expiries to the first monthly one: the list also holds a series expiring
    // today (and one that expired yesterday), each with a single strike.
    static void PickMonthlyExpiry(COptionsOeView* view)
    {
        for (int i = 0; i < view->ExpiryBox()->count(); ++i) {
            PickNext(view->ExpiryBox());
            if (PumpLive([&] { return view->StrikeBox()->count() > 2; }, 500))
                return;
        }
    }

    // Chooses the first call of the first monthly expiry of IBM with the keys; the series chosen.
    std::string ChooseFirstCall(COptionsOeFrame* ooe)
    {
        COptionsOeView* view = ooe->View();
        tvltest::TypeSymbol(view->SymbolBox(), "IBM");
        if (!PumpLive([&] { return view->ExpiryBox()->count() >= 2; }))
            return {};
        PickMonthlyExpiry(view);
        PickNext(view->StrikeBox());
        PickNext(view->PutCallBox());
        PumpLive([&] { return !ooe->m_strCurrentSeries.empty() && !view->Book().Bids().empty(); });
        return ooe->m_strCurrentSeries;
    }

    static std::vector<std::tuple<std::string, long long, int>> Rows(COptionsOeView* view)
    {
        std::vector<std::tuple<std::string, long long, int>> rows;
        for (const auto* list : {&view->Book().Bids(), &view->Book().Asks(), &view->Book().Exchanges()})
            for (const auto* r : *list)
                rows.emplace_back(r->Maker, static_cast<long long>(r->Price + r->AskPrice), r->Size + r->AskSize);
        return rows;
    }
};

TEST_F(OptionsOeLive, TypedUnderlyingKeyPickedCallShowsItsBookByExchangeInBothLayouts)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169)) << "no enabled options order entry command in the menus";
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr) << "the options order entry window did not open";
    COptionsOeView* view = ooe->View();
    ooe->resize(560, 420);  // the trader widens the window to see the whole series bar

    tvltest::TypeSymbol(view->SymbolBox(), "ibm");
    EXPECT_EQ(view->UnderlyingSymbol(), "IBM");
    // The underlying's quote brings the series list: two expiries, earliest first.
    ASSERT_TRUE(PumpLive([&] { return view->ExpiryBox()->count() >= 2; })) << "the expiry list did not fill";
    EXPECT_LT(view->ExpiryBox()->itemData(0).toInt(), view->ExpiryBox()->itemData(1).toInt());

    PickMonthlyExpiry(view);
    ASSERT_GT(view->StrikeBox()->count(), 2) << "the strikes of a monthly expiry are not listed";
    // Strikes list from the lowest, with two decimals at least.
    const QString low = view->StrikeBox()->itemText(0), high = view->StrikeBox()->itemText(view->StrikeBox()->count() - 1);
    EXPECT_LT(low.toDouble(), high.toDouble());
    EXPECT_TRUE(low.contains('.')) << low.toStdString();
    PickNext(view->StrikeBox());
    PickNext(view->PutCallBox());
    EXPECT_EQ(view->PutCallBox()->currentIndex(), 0);

    // The call's book by exchange: requested under "@^", both sides filled with the exchanges' names.
    ASSERT_TRUE(PumpLive([&] { return !ooe->m_strCurrentSeries.empty(); })) << "no series became current; expiry "
        << view->ExpiryBox()->currentIndex() << "/" << view->ExpiryBox()->count() << " '" << view->ExpiryBox()->currentText().toStdString()
        << "', strike " << view->StrikeBox()->currentIndex() << "/" << view->StrikeBox()->count() << ", put/call "
        << view->PutCallBox()->currentIndex() << "/" << view->PutCallBox()->count();
    const std::string series = ooe->m_strCurrentSeries;
    EXPECT_NE(series.find('C'), std::string::npos) << series;
    EXPECT_EQ(view->OptionSymbolEdit()->text().toStdString(), series);
    // The caption names the underlying with its description and the series.
    EXPECT_NE(ooe->windowTitle().toStdString().find("[IBM] [" + series + "]"), std::string::npos)
        << ooe->windowTitle().toStdString();
    EXPECT_GT(global.RegTable().CountWindows(series + "@^", MsgTypes::QuoteMsg), 0) << "the series' book is not subscribed";
    ASSERT_TRUE(PumpLive([&] { return view->Book().Bids().size() >= 3 && view->Book().Asks().size() >= 3; }))
        << "the book did not fill";
    // Bids run from the best price down, asks from the best up.
    long long prev = -1;
    for (const auto* r : view->Book().Asks()) {
        EXPECT_GE(static_cast<long long>(r->Price), prev);
        prev = r->Price;
    }
    ASSERT_TRUE(PumpLive([&] { return view->BidGrid()->CellText(0, 1) != ""; }, 3000)) << "the bid grid shows no price";
    EXPECT_FALSE(view->BidGrid()->CellText(0, 0).empty()) << "no exchange name in the first bid row";
    // The pushed quotes by exchange move the book.
    const auto first = Rows(view);
    ASSERT_TRUE(PumpLive([&] { return Rows(view) != first; })) << "the book did not move";
    // The 125 ms tick points the grids' rows at the book's rows in their order.
    auto shownInOrder = [&] {
        std::vector<std::uint32_t> ids;
        for (const auto* r : view->Book().Bids())
            ids.push_back(r->Id);
        return ids == view->BidGrid()->DisplayRows();
    };
    EXPECT_TRUE(PumpLive(shownInOrder, 3000)) << "the bid grid does not follow the book";
    // The side grids share the width: the bid grid from 0 to W/2 - 1, the ask grid from W/2 + 1.
    const int sides = view->BidGrid()->parentWidget()->width();
    EXPECT_EQ(view->BidGrid()->geometry(), QRect(0, 0, sides / 2 - 1, view->BidGrid()->height()));
    EXPECT_EQ(view->AskGrid()->x(), sides / 2 + 1);
    EXPECT_EQ(view->AskGrid()->width(), sides / 2 - 1);
    // The bars stack from the top: series, the option's quote, the underlying's quote, greeks, order fields.
    auto topOf = [&](int ctrlId) {
        for (auto* w : view->findChildren<QWidget*>())
            if (w->property("ctrlId").toInt() == ctrlId && w->isVisible())
                return w->mapTo(view, QPoint(0, 0)).y();
        return -1;
    };
    const int optionPanel = topOf(1053), underPanel = topOf(1052);
    ASSERT_GE(optionPanel, 0);
    EXPECT_LT(topOf(1716), optionPanel) << "the series bar is not above the quote panels";
    EXPECT_LT(optionPanel, underPanel) << "the option's quote panel is not above the underlying's";
    EXPECT_LT(underPanel, view->GreekField(1)->mapTo(view, QPoint(0, 0)).y());
    EXPECT_LT(view->GreekField(1)->mapTo(view, QPoint(0, 0)).y(), topOf(1219));
    // The hotkey buttons of the template stand side by side under the order fields.
    std::vector<QPushButton*> buttons;
    for (auto* b : view->HotkeyBar()->findChildren<QPushButton*>())
        buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(view->HotkeyBar()->isVisible());
    EXPECT_EQ(buttons[0]->property("ctrlId").toInt(), 1868);
    EXPECT_EQ(buttons[0]->y(), buttons[2]->y());
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());
    // The greeks bar shows the option math's values of the series.
    ASSERT_TRUE(PumpLive([&] { return !view->GreekField(1)->text().isEmpty(); }, 5000)) << "no delta shown";
    QTest::qWait(300);
    PumpLive(shownInOrder, 3000);
    tvltest::SaveScreenshot(ooe, "optoe_bid_ask");

    // The trader switches the book to one row per exchange: the window follows the settings.
    global.GlobalSettings()->ExchView = true;
    global.Frames().BroadcastSettingsChanged(0, 0);
    ASSERT_TRUE(PumpLive([&] { return view->Book().Exchanges().size() >= 3; })) << "no rows by exchange";
    EXPECT_TRUE(view->ExchangeGrid()->isVisible());
    EXPECT_FALSE(view->BidGrid()->isVisible());
    bool cboe = false;
    for (const auto* r : view->Book().Exchanges()) {
        cboe = cboe || r->Maker == "CBOE";
        EXPECT_GT(r->Price, 0) << r->Maker;
        EXPECT_GT(r->AskPrice, r->Price) << r->Maker;
    }
    EXPECT_TRUE(cboe) << "the exchange code 'C' is not shown by its name";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_by_exchange");
    // With exchange letters on, the exchange column shows each row's one-letter code.
    global.GlobalSettings()->ExchCode = true;
    global.Frames().BroadcastSettingsChanged(0, 0);
    EXPECT_TRUE(PumpLive([&] { return view->ExchangeGrid()->CellText(0, 0).size() == 1; }, 3000))
        << "the exchange column shows '" << view->ExchangeGrid()->CellText(0, 0) << "'";
    global.GlobalSettings()->ExchCode = false;

    QPointer<COptionsOeFrame> guard(ooe);
    ooe->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    EXPECT_EQ(global.RegTable().CountWindows(series + "@^", MsgTypes::QuoteMsg), 0);
    QTest::qWait(300);
}

// With the account-in-title setting the caption names the order fields' account beside the
// underlying, and follows the account the trader picks.
TEST_F(OptionsOeLive, TheCaptionNamesTheOrderFieldsAccountWhenTheSettingAsks)
{
    global.GlobalSettings()->AcctInTitle = true;
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series became current";
    QComboBox* acct = ooe->View()->OrderBar()->Account();
    ASSERT_GE(acct->count(), 2) << "the trader needs two accounts";
    auto title = [&] { return ooe->windowTitle().toStdString(); };
    EXPECT_NE(title().find("[IBM-" + acct->currentText().toStdString() + "] [" + series + "]"), std::string::npos)
        << title();
    acct->setFocus();
    QTest::keyClick(acct, acct->currentIndex() + 1 < acct->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(title().find("[IBM-" + acct->currentText().toStdString() + "] [" + series + "]"), std::string::npos)
        << title();
}

// An account update decides whether the trader chooses open or close for the account shown: the
// open/close box is enabled only while the account's record carries that choice.
TEST_F(OptionsOeLive, AnAccountUpdateSwitchesTheOpenCloseChoiceByTheAccountsFlag)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(ChooseFirstCall(ooe).empty()) << "no series became current";
    QComboBox* openClose = ooe->View()->OrderBar()->OpenClose();
    const std::string shown = ooe->View()->OrderBar()->Account()->currentText().toStdString();
    CAcctItem* record = nullptr;
    for (const auto& [key, item] : global.ClientCache()->m_mapAccounts)
        if (item && item->Acct == shown)
            record = item.get();
    ASSERT_NE(record, nullptr) << "the account shown is not in the cache";
    auto update = [&](bool chooses) {
        record->Flags = chooses ? (record->Flags | 0x200) : (record->Flags & ~0x200);
        CAcctMaintRqstMsg u;
        u.MsgType = static_cast<int>(MsgTypes::AcctUpdateMsg);
        u.Acct = shown;
        ooe->OnSubscribedData(&u, nullptr);
    };
    update(true);
    EXPECT_TRUE(openClose->isEnabled()) << "the account's choice of open or close is not offered";
    update(false);
    EXPECT_FALSE(openClose->isEnabled()) << "an account without the choice still offers open or close";
    EXPECT_EQ(openClose->currentIndex(), -1);
}

TEST_F(OptionsOeLive, TheTransmitKeysRefuseASeriesThatIsNotLoaded)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    COptionsOeView* view = ooe->View();
    bool sent = false;
    QObject::connect(ooe, &COptionsOeFrame::transmitRequested, [&] { sent = true; });
    // Without an underlying the keypad's Enter only warns.
    answers.Clear();
    view->SymbolBox()->setFocus();
    QTest::keyClick(view->SymbolBox(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(6296));
    EXPECT_FALSE(sent);

    ASSERT_FALSE(ChooseFirstCall(ooe).empty());
    answers.Clear();
    QTest::keyClick(view->PutCallBox(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_TRUE(sent) << "the series in use did not pass the check";
    // The strike box shows another strike, not yet loaded: Ctrl+Enter refuses.
    sent = false;
    view->StrikeBox()->setCurrentIndex(view->StrikeBox()->currentIndex() + 1);
    QTest::keyClick(view->StrikeBox(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(6297));
    EXPECT_FALSE(sent);

    // Link Windows from the window's menu: the linking cursor every window shows stands until
    // Escape ends it.
    for (QAction* a : ooe->findChildren<QAction*>())
        if (a->data().toUInt() == COptionsOeFrame::ID_LINK)
            a->trigger();
    const QImage linking = tvl::frames::LinkingCursor().pixmap().toImage();
    auto showsLinkCursor = [&] {
        return ooe->cursor().shape() == Qt::BitmapCursor && ooe->cursor().pixmap().toImage() == linking;
    };
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode && showsLinkCursor(); }, 3000))
        << "no linking with the shared linking cursor";
    EXPECT_EQ(global.Frames().m_strLinkText1, global.JoinSymbol(ooe->m_strCurrentSeries, 'O', false));
    QTest::keyClick(view->StrikeBox(), Qt::Key_Escape);
    EXPECT_TRUE(PumpLive([&] { return !global.Frames().m_bLinkingMode && !showsLinkCursor(); }, 3000));
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, AWindowOfASavedLayoutReopensOnItsSeries)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    const QString expiry = ooe->View()->ExpiryBox()->currentText(), strike = ooe->View()->StrikeBox()->currentText();
    // The window's own menu saves its settings as the defaults of new windows, the series with them.
    QAction* saveDefault = nullptr;
    for (QAction* a : ooe->findChildren<QAction*>())
        if (a->data().toUInt() == COptionsOeFrame::ID_SAVE_DEFAULT)
            saveDefault = a;
    ASSERT_NE(saveDefault, nullptr) << "no save-as-default command in the window's menu";
    answers.Clear();
    saveDefault->trigger();
    EXPECT_EQ(GetPrivateProfileString("OptionsOe-0", "ContractSymbol", "", ".\\$TvlDef.ini"), series);
    EXPECT_EQ(GetPrivateProfileString("OptionsOe-0", "LinkGroup", "none", ".\\$TvlDef.ini"), "none");
    EXPECT_EQ(answers.Count(), 1u) << "no confirmation of the saved defaults";
    // A layout save numbers the window's section; the replay opens the kind with that number.
    ooe->SaveSettings(1);
    QPointer<COptionsOeFrame> guard(ooe);
    ooe->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000));
    auto& opener = global.Windows().Opener();
    opener.ResetWindowCounters();
    opener.OpenWindowByType(COptionsOeFrame::kWindowKind);
    auto* again = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(again, nullptr) << "the saved window was not reopened";
    EXPECT_EQ(again->Section(), "OptionsOe-1");
    // Its series' book by exchange names the underlying, whose series list fills the boxes.
    ASSERT_TRUE(PumpLive([&] { return again->m_strCurrentSeries == series; })) << "the series was not restored";
    EXPECT_EQ(again->View()->UnderlyingSymbol(), "IBM");
    EXPECT_EQ(again->View()->ExpiryBox()->currentText(), expiry);
    EXPECT_EQ(again->View()->StrikeBox()->currentText(), strike);
    EXPECT_EQ(again->View()->PutCallBox()->currentIndex(), 0);
    EXPECT_GE(again->View()->ExpiryBox()->count(), 2) << "the other expiries are not offered";
    ASSERT_TRUE(PumpLive([&] { return !again->View()->Book().Asks().empty(); })) << "no book after the restore";
    again->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, TheTradersRestingOrderOfTheSeriesStandsInTheBook)
{
    global.GlobalSettings()->IncludeOrders = true;
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    const std::string acct = view->OrderBar()->Account()->currentText().toStdString();
    ASSERT_FALSE(acct.empty());
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }))
        << "the day's option orders never arrived";
    // A buy far below the market rests; it is sent through the program's order gate.
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'O';
    order.Sym = series;
    order.Side = 'B';
    order.Qty = 3;
    order.Acct = acct;
    order.Dest = "CBOE";
    order.PriceType = 5;
    order.LmtPrice = 0.05;
    order.Tif = 'D';
    // The series' terms, as the window's own sending takes them from the series' quote.
    const std::string yymmdd = series.substr(series.find(' ') + 1, 6);
    order.Underlying = "IBM";
    order.Maturity = "20" + yymmdd;
    order.PutCall = 'C';
    order.StrikePrice = std::stod(series.substr(series.find(' ') + 8, 8)) / 1000;
    answers.SetDefault(IDYES);
    ASSERT_FALSE(global.SendOrder(order, ooe, nullptr, 0).empty()) << "last box: " << answers.LastText();
    auto own = [&]() -> const tvl::optoe::Row* {
        for (const auto* r : view->Book().Bids())
            if (r->Keyed)
                return r;
        return nullptr;
    };
    ASSERT_TRUE(PumpLive([&] { return own() != nullptr; })) << "the order has no row in the book";
    EXPECT_EQ(own()->Size, 3);
    EXPECT_EQ(own()->Price, tvl::optoe::PriceToKey(0.05));
    EXPECT_EQ(view->Book().Bids().back(), own()) << "the lowest bid is not last";
    ooe->resize(560, 520);
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_own_order");

    // A click in the order's exchange cell asks first while CxlConfirm is on; the question names
    // the series by its expiry month ("IBM 270115C..." expires in Jan-27). No keeps the order.
    global.GlobalSettings()->CxlConfirm = true;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string month = std::string(kMonths[std::stoi(yymmdd.substr(2, 2)) - 1]) + "-" + yymmdd.substr(0, 2);
    auto clickOwnExchangeCell = [&] {
        const auto& ids = view->BidGrid()->DisplayRows();
        const auto at = std::find(ids.begin(), ids.end(), own()->Id);
        ASSERT_NE(at, ids.end()) << "the order's row is not shown";
        emit view->BidGrid()->rowClicked(static_cast<int>(at - ids.begin()), 0);
    };
    answers.Clear();
    answers.Queue(IDNO);
    clickOwnExchangeCell();
    ASSERT_EQ(answers.Count(), 1u) << "no cancel question";
    EXPECT_NE(answers.LastText().find(" (IBM " + month + " "), std::string::npos) << answers.LastText();
    QTest::qWait(500);
    ASSERT_NE(own(), nullptr) << "No cancelled the order";
    answers.Queue(IDYES);
    clickOwnExchangeCell();
    EXPECT_TRUE(PumpLive([&] { return own() == nullptr; })) << "Yes did not cancel the order";
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, ASeriesTypedInOptionModeBringsItsUnderlyingAndItsLists)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty());
    // A new underlying drops the series; then the series is typed directly in option mode.
    COptionsOeView* view = ooe->View();
    tvltest::TypeInto(view->SymbolBox(), "MSFT");
    QTest::keyClick(view->SymbolBox(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return ooe->m_strCurrentSeries.empty() && view->UnderlyingSymbol() == "MSFT"; }));
    EXPECT_EQ(global.RegTable().CountWindows(series + "@^", MsgTypes::QuoteMsg), 0) << "the old series' book is still subscribed";
    QTest::mouseClick(view->findChild<QRadioButton*>("optionMode"), Qt::LeftButton);
    view->SymbolBox()->setFocus();
    view->SymbolBox()->lineEdit()->selectAll();
    QTest::keyClicks(view->SymbolBox()->lineEdit(), QString::fromStdString(series));
    QTest::keyClick(view->SymbolBox()->lineEdit(), Qt::Key_Return);
    // Its book by exchange names the underlying, whose series list fills the boxes on this series.
    ASSERT_TRUE(PumpLive([&] { return ooe->m_strCurrentSeries == series; })) << "the typed series was not loaded";
    EXPECT_EQ(view->UnderlyingSymbol(), "IBM");
    EXPECT_GE(view->ExpiryBox()->count(), 2);
    EXPECT_EQ(view->PutCallBox()->currentIndex(), 0);
    ASSERT_TRUE(PumpLive([&] { return !view->Book().Bids().empty(); })) << "no book for the typed series";
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, WindowsOfOneLinkGroupFollowTheUnderlyingAndALinkedSeries)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* first = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    COptionsOeFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<COptionsOeFrame*>(f); w != nullptr && w != first)
            second = w;
    ASSERT_NE(second, nullptr) << "no second window";
    first->SetLinkGroup(1);
    second->SetLinkGroup(1);
    const std::string series = ChooseFirstCall(first);
    ASSERT_FALSE(series.empty());
    // The typed underlying reached the other window of the group.
    ASSERT_TRUE(PumpLive([&] { return second->View()->UnderlyingSymbol() == "IBM"; })) << "the underlying was not linked";
    // A linked option symbol loads that series; with the bid price a chain linked the side is the
    // one that takes the bid (sell). The same symbol again changes nothing.
    second->SetLinkedSymbol(global.JoinSymbol(series, 'O', false), "", 1, 1, 1.25, 'C');
    ASSERT_TRUE(PumpLive([&] { return second->m_strCurrentSeries == series; })) << "the linked series was not loaded";
    EXPECT_EQ(second->View()->OrderBar()->Side()->currentText().toStdString(), LoadResString(2710));
    const auto shown = second->View()->Book().Bids().size();
    second->SetLinkedSymbol(global.JoinSymbol(series, 'O', false), "", 1, 0, 0.0, 0);
    EXPECT_EQ(second->m_strCurrentSeries, series);
    EXPECT_EQ(second->View()->Book().Bids().size(), shown);
    // Another group's symbol is not taken.
    second->SetLinkedSymbol("MSFT", "", 2, 0, 0.0, 0);
    EXPECT_EQ(second->View()->UnderlyingSymbol(), "IBM");
    first->close();
    second->close();
    QTest::qWait(300);
}

// The position delta value counts in the account's currency: a position of 2 in a US dollar
// option of multiplier 100 and delta 0.5 is 125.00 for a Canadian dollar account at 1.25.
TEST_F(OptionsOeLive, ThePositionDeltaValueIsInTheAccountsCurrency)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty());
    COptionsOeView* view = ooe->View();
    ASSERT_TRUE(PumpLive([&] { return !view->GreekField(1)->text().isEmpty(); }, 5000)) << "no greeks shown";
    CBaseCache* cache = global.ClientCache();
    auto* account = cache->m_mapAccounts.Find(view->OrderBar()->Account()->currentText().toStdString());
    ASSERT_TRUE(account != nullptr && *account);
    (*account)->BaseCurrency = "CAD";
    CQuoteInfo* q = cache->FindStreamedQuote(global.JoinSymbol(series, 'O', false), 'O');
    ASSERT_NE(q, nullptr);
    q->Currency = "USD";
    q->Delta = 0.5;
    q->ContractMultiplier = 100;
    CQuoteFacts rate;
    rate.Rate = 1.25;
    rate.RateValid = true;
    global.m_mapQuoteFacts[global.CurrencyPairText("USD", "CAD")] = rate;
    ooe->m_nPosition = 2;
    ooe->ShowPosition();
    EXPECT_NE(view->GreekField(8)->text().toStdString().find("125.00"), std::string::npos)
        << view->GreekField(8)->text().toStdString();
}

// With SizeHundreds on the quote panels show the bid and ask sizes in round lots.
TEST_F(OptionsOeLive, TheQuotePanelsShowSizesInRoundLotsWithSizeHundreds)
{
    global.GlobalSettings()->SizeHundreds = true;
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    COptionsOeView* view = ooe->View();
    tvltest::TypeSymbol(view->SymbolBox(), "IBM");
    const CQuoteInfo* q = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        q = global.ClientCache()->FindStreamedQuote("IBM", 'E');
        return q != nullptr && q->BidSize >= 100 && !view->UnderlyingPanel().Texts[tvl::optoe::kBidSize].empty();
    })) << "no bid size of IBM shown";
    const int size = q->BidSize;
    const std::string lots = size % 100 == 0 ? std::to_string(size / 100) : std::to_string(size) + "*";
    EXPECT_TRUE(PumpLive([&] { return view->UnderlyingPanel().Texts[tvl::optoe::kBidSize] == lots; }, 3000))
        << "bid size " << size << " shown as " << view->UnderlyingPanel().Texts[tvl::optoe::kBidSize];
}

// Without the series list (NoChain) a series sent by a linked window still becomes the one in use:
// its own quote fills the three selector boxes.
TEST_F(OptionsOeLive, WithoutTheSeriesListALinkedSeriesBecomesTheSeriesInUse)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* first = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(first, nullptr);
    const std::string series = ChooseFirstCall(first);
    ASSERT_FALSE(series.empty());
    const std::array<std::string, 3> texts = first->m_CurrentTexts;
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    COptionsOeFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<COptionsOeFrame*>(f); w != nullptr && w != first)
            second = w;
    ASSERT_NE(second, nullptr) << "no second window";
    second->View()->Settings().NoChain = true;
    second->SetLinkGroup(2);
    second->SetLinkedSymbol(global.JoinSymbol(series, 'O', false), "", 2, 0, 0.0, 0);
    ASSERT_TRUE(PumpLive([&] { return second->m_strCurrentSeries == series; })) << "the series never came into use";
    EXPECT_EQ(second->View()->OptionSymbolEdit()->text().toStdString(), series);
    EXPECT_EQ(second->m_CurrentTexts, texts);
    EXPECT_EQ(second->View()->ExpiryBox()->currentText().toStdString(), texts[0]);
    EXPECT_EQ(second->View()->PutCallBox()->currentText().toStdString(), texts[2]);
    first->close();
    second->close();
    QTest::qWait(300);
}

} // namespace

namespace {

// A send button (mode 1): a buy of 2 on the series shown at the ask and fifty cents, to the
// destination and account in the boxes.
constexpr const char* kOptionHotKeys =
    "* option hotkeys\n"
    "24=1~25=0~1=11001~2=113~3=0~4=1~5=2~13=4~14=1~9=0~8=0.5000~22=1~6=Current~7=(Ask)~11=Current~12=Current~"
    "10=Current~21=Buy 2 over~\n";

struct OptionsOeSendLive : OptionsOeLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kOptionHotKeys));
        OptionsOeLive::SetUp();
    }

    // The cache's option order of the series with the side and quantity the server reported.
    const COrderUpdateItem* OrderOf(const std::string& series, char side, int qty)
    {
        return tvltest::OptionOrderOf(global, series, side, qty);
    }
};

// A fill hotkey (mode 2) for 4 that keeps the price box's text; its series is set by the test.
constexpr const char* kKeepPriceHotKey =
    "* option hotkeys\n"
    "24=1~25=0~1=11005~2=114~3=0~4=1~5=4~13=4~14=2~9=0~8=0~22=1~6=Current~7=Current~11=Current~12=Current~"
    "10=Current~21=Buy 4 keep~\n";

struct OptionsOeFillLive : OptionsOeLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kKeepPriceHotKey));
        OptionsOeLive::SetUp();
    }
};

// A fill hotkey naming another series waits for its quote; the quote's default price does not
// replace the price the hotkey keeps.
TEST_F(OptionsOeFillLive, AHotkeyWaitingForItsSeriesKeepsThePriceItKeeps)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string first = ChooseFirstCall(ooe);
    ASSERT_FALSE(first.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    std::string other;
    for (const auto& e : view->SeriesList().Series())
        if (e.Sym != first && e.Underlying == "IBM")
            other = e.Sym;
    ASSERT_FALSE(other.empty()) << "IBM has one series only";
    const CHotKeyTable* table = tvl::shell::hosts::EnabledHotKeys(global);
    ASSERT_NE(table, nullptr);
    CHotKeyRow* row = table->FindByCommand(11005);
    ASSERT_NE(row, nullptr);
    row->Symbol = global.JoinSymbol(other, 'O', false);
    tvl::optoe::COptionsOeOrderBar* bar = view->OrderBar();
    bar->SetPriceText("0.35");
    bar->Quantity()->setValue(0);
    emit view->hotkeyButtonPressed(11005);
    ASSERT_TRUE(PumpLive([&] { return ooe->m_strCurrentSeries == other && bar->Quantity()->value() == 4; }))
        << "the hotkey did not run on " << other << "; series " << ooe->m_strCurrentSeries;
    EXPECT_EQ(bar->Price()->currentText().toStdString(), "0.35");
}

// A fill hotkey naming a destination and a time in force the window does not offer for options
// leaves both boxes as they are, and adds nothing to their lists.
TEST_F(OptionsOeFillLive, AHotkeyDestinationTheWindowDoesNotOfferLeavesTheBoxAlone)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(ChooseFirstCall(ooe).empty()) << "no series chosen";
    CHotKeyRow* row = tvl::shell::hosts::EnabledHotKeys(global)->FindByCommand(11005);
    ASSERT_NE(row, nullptr);
    row->Destination = "NYSE";
    row->Tif = "XYZ";
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_GT(bar->Destination()->count(), 1);
    bar->Destination()->setCurrentIndex(1);
    const QString dest = bar->Destination()->currentText(), tif = bar->Tif()->currentText();
    const int dests = bar->Destination()->count(), tifs = bar->Tif()->count();
    bar->Quantity()->setValue(0);
    emit ooe->View()->hotkeyButtonPressed(11005);
    ASSERT_EQ(bar->Quantity()->value(), 4) << "the hotkey did not fill";
    EXPECT_EQ(bar->Destination()->currentText(), dest);
    EXPECT_EQ(bar->Destination()->count(), dests);
    EXPECT_EQ(bar->Tif()->currentText(), tif);
    EXPECT_EQ(bar->Tif()->count(), tifs);
}

TEST_F(OptionsOeSendLive, AnOptionOrderGoesByEnterAndByAHotkeyButtonAndTheButtonsOrderFills)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    tvl::optoe::COptionsOeOrderBar* bar = view->OrderBar();
    ASSERT_GT(bar->Account()->count(), 0);
    ASSERT_GT(bar->Destination()->count(), 0) << "no option destinations offered";
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));

    // The trader picks BUY in the side box (the Buy button lights up), types 3 at 0.05 and sends
    // with Ctrl+Enter from the price box.
    bar->Side()->setFocus();
    QTest::keyClick(bar->Side(), Qt::Key_Down);
    ASSERT_EQ(bar->Side()->currentText().toStdString(), LoadResString(2709));
    EXPECT_EQ(view->Orders()->HighlightedSide(), LoadResString(2709));
    // A quantity of 0 is refused with its warning; nothing goes and the fields stay.
    bar->Quantity()->setFocus();
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), "0");
    tvltest::TypeInto(bar->Price(), "0.05");
    QTest::keyClicks(bar->Price(), "~");
    EXPECT_EQ(bar->Price()->currentText(), "0.05") << "'~' was taken as typed";
    answers.Clear();
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(2893));
    EXPECT_TRUE(bar->Quantity()->hasFocus()) << "the quantity box did not take the focus";
    EXPECT_EQ(bar->Price()->currentText(), "0.05") << "the refused order's fields changed";
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), "3");
    answers.Clear();
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    const std::string acct = bar->Account()->currentText().toStdString();
    const std::string dest = bar->Destination()->currentText().toStdString();
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 3) != nullptr; })) << "the typed buy never reached the server";
    const COrderUpdateItem* resting = OrderOf(series, 'B', 3);
    EXPECT_DOUBLE_EQ(resting->LmtPrice, 0.05);
    EXPECT_EQ(resting->PriceType, 5);
    EXPECT_EQ(resting->Acct, acct);
    EXPECT_EQ(resting->Dest, dest);
    EXPECT_EQ(resting->OpenClose, 'O') << "a buy while flat opens";
    EXPECT_EQ(resting->CoverUncover, 'U');
    EXPECT_EQ(resting->PutCall, 'C');
    EXPECT_GT(resting->StrikePrice, 0.0);
    EXPECT_GT(resting->LvsQty, 0) << "a buy at 0.05 rests";

    // The hotkey button buys 2 well over the ask: it fills.
    QPushButton* button = nullptr;
    for (auto* b : view->HotkeyBar()->findChildren<QPushButton*>())
        if (b->property("ctrlId").toInt() == 1868)
            button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Buy 2 over");
    answers.Clear();
    answers.SetDefault(IDYES);  // the gate asks about a price over the ask
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 2) != nullptr; }))
        << "the button's order never reached the server; last box: " << answers.LastText();
    const COrderUpdateItem* buy = OrderOf(series, 'B', 2);
    EXPECT_EQ(buy->OpenClose, 'O');
    EXPECT_EQ(buy->Dest, dest);
    EXPECT_GT(buy->LmtPrice, 0.0);
    EXPECT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 2)->LvsQty == 0; })) << "the buy over the ask did not fill: status " << OrderOf(series, 'B', 2)->Status << ", limit "
        << OrderOf(series, 'B', 2)->LmtPrice << ", type " << OrderOf(series, 'B', 2)->PriceType << ", ask "
        << (global.ClientCache()->FindStreamedQuote(series, 'O') ? global.ClientCache()->FindStreamedQuote(series, 'O')->AskPrice : -1);
    EXPECT_TRUE(PumpLive([&] { return ooe->m_nPosition == 2; })) << "the fill's position is not shown";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_sent");

    // With the trader's orders in the book, a click in the resting buy's exchange column cancels it.
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 3)->RecordId > 0; })) << "the resting buy has no record id";
    const int restingId = OrderOf(series, 'B', 3)->RecordId;
    global.GlobalSettings()->IncludeOrders = true;
    ooe->resize(620, 720);  // the lowest bid in sight
    QTest::qWait(100);
    view->LoadOwnOrders();
    view->RedrawGrids();
    int ownRow = -1;
    ASSERT_TRUE(PumpLive([&] {
        const auto& ids = view->BidGrid()->DisplayRows();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (const auto* r = view->Book().Find(ids[i]); r != nullptr && r->Keyed && r->Key == restingId)
                ownRow = static_cast<int>(i);
        return ownRow >= 0;
    }, 3000)) << "the resting buy has no row in the bid grid";
    const int h = view->BidGrid()->RowHeight();
    const int top = view->BidGrid()->HeaderHeight();
    QTest::mouseClick(view->BidGrid(), Qt::LeftButton, {}, QPoint(4, top + ownRow * h + h / 2));
    EXPECT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = global.ClientCache()->FindOrderByRecordId(restingId);
        return o != nullptr && o->LvsQty == 0;
    })) << "the click did not cancel the trader's resting buy";

    // Enter on the focused Sell button chooses the sell side and sends the order in the fields.
    bar->Quantity()->setFocus();
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), "1");
    tvltest::TypeInto(bar->Price(), "99.00");
    bar->SellButton()->setFocus();
    QTest::keyClick(bar->SellButton(), Qt::Key_Return);
    EXPECT_EQ(view->Orders()->HighlightedSide(), LoadResString(2710));
    EXPECT_TRUE(PumpLive([&] { return OrderOf(series, 'S', 1) != nullptr; }))
        << "Enter on the Sell button sent nothing; last box: " << answers.LastText();
    ooe->close();
    QTest::qWait(300);
}

// The bundled trader given a desk: the desk venue is among its option destinations.
struct OptionsOeDeskDefaultLive : OptionsOeLive {
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nDesk=1\n").string()};
        OptionsOeLive::SetUp();
    }
};

// Without a default of its own the window takes a market venue, never the desk, which works its
// orders by hand; the desk stays a choice of the list.
TEST_F(OptionsOeDeskDefaultLive, TheDefaultDestinationIsAMarketVenueNotTheDesk)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    ASSERT_FALSE(ChooseFirstCall(ooe).empty()) << "no series chosen";
    QComboBox* dest = ooe->View()->OrderBar()->Destination();
    EXPECT_GE(dest->findText("HARBOR"), 0) << "the desk venue is not offered";
    EXPECT_EQ(dest->currentText().toStdString(), "OPAL");
    tvltest::SaveScreenshot(ooe, "optoe_desk_default_destination");
}

TEST_F(OptionsOeLive, TheMouseMenusGreeksDialogAndDropsReachTheWindow)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty());
    COptionsOeView* view = ooe->View();

    // A right press and release 2 pixels apart opens the context menu; 4 pixels apart moves the
    // window by them and opens none.
    const QPoint at(view->width() - 20, view->height() - 10);
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QTest::mouseRelease(view, Qt::RightButton, {}, at + QPoint(2, 0));
    ASSERT_TRUE(ooe->ContextMenu() != nullptr && ooe->ContextMenu()->isVisible()) << "no context menu";
    // It ends with closing the window and leaving the application.
    const QList<QAction*> entries = ooe->ContextMenu()->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[entries.size() - 2]->text().toStdString(), LoadResString(2616));
    EXPECT_EQ(entries.back()->text().toStdString(), LoadResString(2617));
    ooe->ContextMenu()->close();
    const QPoint before = ooe->pos();
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(4, 0)), QPointF(view->mapToGlobal(at + QPoint(4, 0))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drag);
    QTest::mouseRelease(view, Qt::RightButton, {}, at + QPoint(4, 0));
    EXPECT_EQ(ooe->pos(), before + QPoint(4, 0)) << "the right drag did not move the window";
    EXPECT_TRUE(ooe->ContextMenu() == nullptr || !ooe->ContextMenu()->isVisible());

    // The settings menu switches the extra order fields on.
    EXPECT_FALSE(view->OrderBar()->ExtraRow()->isVisible());
    bool clicked = false;
    for (QAction* a : ooe->menuBar()->findChildren<QAction*>())
        if (!clicked && a->data().toUInt() == COptionsOeFrame::ID_EXTRA_FIELDS && a->isEnabled()) {
            a->trigger();
            clicked = true;
        }
    ASSERT_TRUE(clicked) << "no extra order fields entry in the window's menus";
    EXPECT_TRUE(view->OrderBar()->ExtraRow()->isVisible());
    // The order bar switched off leaves the extra fields shown, as a bar of their own.
    ASSERT_TRUE(ooe->RunCommand(COptionsOeFrame::ID_ORDER_BAR));
    EXPECT_FALSE(view->OrderBar()->BuyButton()->isVisible()) << "the order bar is still shown";
    EXPECT_TRUE(view->OrderBar()->ExtraRow()->isVisible()) << "the extra fields went with the order bar";
    ASSERT_TRUE(ooe->RunCommand(COptionsOeFrame::ID_ORDER_BAR));
    EXPECT_TRUE(view->OrderBar()->BuyButton()->isVisible());

    // The greeks bar dialog from the commands menu: theoretical value added at the end.
    bool driven = false;
    QTimer::singleShot(300, [&] {
        auto* dlg = qobject_cast<tvl::optoe::COoeGreekBarDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr)
            return;
        driven = true;
        EXPECT_EQ(dlg->ShownList()->count(), 5);
        dlg->HiddenList()->setCurrentRow(0);
        for (auto* b : dlg->findChildren<QPushButton*>())
            if (b->property("ctrlId").toInt() == 1090)
                QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(dlg->ShownList()->count(), 6);
        tvltest::SaveScreenshot(dlg, "optoe_greeks_dialog");
        dlg->accept();
    });
    for (QAction* a : ooe->menuBar()->findChildren<QAction*>())
        if (!driven && a->data().toUInt() == COptionsOeFrame::ID_GREEKS_DIALOG)
            a->trigger();
    ASSERT_TRUE(driven) << "the greeks bar dialog did not open";
    EXPECT_EQ(view->Settings().Greeks[5], 6);
    EXPECT_TRUE(view->GreekField(6)->isVisible()) << "the theoretical value is not on the bar";

    // A desk-order text whose record id names no desk order of the cache is refused, whatever the
    // dragging program wrote; a symbol payload sets the underlying.
    answers.Clear();
    ooe->DropText("_TVL~BUY~" + series + "~0.05~5~ACCT~999999~0~CBOE~x~|");
    EXPECT_EQ(answers.LastText(), "Cannot find desk order record.");
    EXPECT_FALSE(view->Settings().Bars[8]) << "desk-order mode came on for a forged text";
    ooe->DropText("1=MSFT~2=~");
    EXPECT_EQ(view->UnderlyingSymbol(), "MSFT");
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_menus");
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, TheHistoryDropDownGoesBackToAnEarlierSeries)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string first = ChooseFirstCall(ooe);
    ASSERT_FALSE(first.empty());
    COptionsOeView* view = ooe->View();
    // The put of the same strike becomes the series in use.
    PickNext(view->PutCallBox());
    ASSERT_TRUE(PumpLive([&] { return !ooe->m_strCurrentSeries.empty() && ooe->m_strCurrentSeries != first; }))
        << "the put did not become the series";
    const std::string second = ooe->m_strCurrentSeries;
    ASSERT_EQ(view->RecentSeries(), (std::vector<std::string>{second, first}));

    QToolButton* history = nullptr;
    for (auto* b : view->findChildren<QToolButton*>())
        if (b->property("ctrlId").toInt() == 1013)
            history = b;
    ASSERT_NE(history, nullptr);
    QTest::mouseClick(history, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return view->History() != nullptr && view->History()->isVisible(); }, 2000))
        << "the history drop-down did not open";
    tvl::optoe::COoeHistoryDlg* dlg = view->History();
    ASSERT_EQ(dlg->List()->count(), 2);
    EXPECT_EQ(dlg->List()->currentRow(), 0) << "the series in use is not selected";
    EXPECT_GE(dlg->geometry().top(), history->mapToGlobal(QPoint(0, history->height())).y() - 1);
    tvltest::SaveScreenshot(dlg, "optoe_history");
    // A click on the earlier series closes the drop-down and moves the window back to it.
    QElapsedTimer sinceClosed;
    QObject::connect(dlg, &tvl::optoe::COoeHistoryDlg::closed, [&](bool) { sinceClosed.start(); });
    QTest::mouseClick(dlg->List()->viewport(), Qt::LeftButton, {}, dlg->List()->visualItemRect(dlg->List()->item(1)).center());
    EXPECT_TRUE(PumpLive([&] { return view->History() == nullptr; }, 2000)) << "the drop-down stayed";
    // Within 250 ms of its closing the button does not open it again: checked when the click comes
    // that soon after the close (a busy machine may take longer to get here, and then it opens).
    const bool soon = sinceClosed.isValid() && sinceClosed.elapsed() < 200;
    QTest::mouseClick(history, Qt::LeftButton);
    if (soon)
        EXPECT_EQ(view->History(), nullptr) << "opened again at once";
    else if (view->History() != nullptr)
        view->History()->close();
    EXPECT_TRUE(PumpLive([&] { return ooe->m_strCurrentSeries == first; })) << "the window did not go back";
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OptionsOeLive, TheSettingsSheetFromTheMenuShowsTheBookWithThreeDecimals)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(620, 460);
    const std::string series = ChooseFirstCall(ooe);
    ASSERT_FALSE(series.empty());
    COptionsOeView* view = ooe->View();
    ASSERT_TRUE(PumpLive([&] { return view->BidGrid()->CellText(0, 1) != ""; }, 3000));

    bool driven = false;
    QTimer::singleShot(300, [&] {
        auto* sheet = qobject_cast<tvl::optoe::COoeSettingsSheet*>(QApplication::activeModalWidget());
        if (sheet == nullptr)
            return;
        driven = true;
        for (auto* box : sheet->findChildren<QComboBox*>())
            if (box->property("ctrlId").toInt() == 1995)
                box->setCurrentIndex(box->findText("3"));
        // The bid list: the size column unchecked; the price column cannot be.
        for (auto* list : sheet->findChildren<QListWidget*>()) {
            const int id = list->property("ctrlId").toInt();
            EXPECT_EQ(list->isVisibleTo(sheet), id != 2095) << "list " << id;
            if (id != 2001)
                continue;
            for (int r = 0; r < list->count(); ++r) {
                QListWidgetItem* item = list->item(r);
                if (item->data(Qt::UserRole).toInt() == 2 || item->data(Qt::UserRole).toInt() == 1)
                    item->setCheckState(Qt::Unchecked);
                if (item->data(Qt::UserRole).toInt() == 1)
                    EXPECT_EQ(item->checkState(), Qt::Checked) << "the price column was unchecked";
            }
        }
        // The fixed theme disables the seven colour buttons.
        for (auto* box : sheet->findChildren<QComboBox*>())
            if (box->property("ctrlId").toInt() == 1062)
                box->setCurrentIndex(box->findData(3491));
        for (auto* b : sheet->findChildren<QPushButton*>())
            if (b->property("ctrlId").toInt() == 1980)
                EXPECT_FALSE(b->isEnabled()) << "a level colour button stayed enabled for the fixed theme";
        for (auto* box : sheet->findChildren<QComboBox*>())
            if (box->property("ctrlId").toInt() == 1062)
                box->setCurrentIndex(box->findData(3489));
        tvltest::SaveScreenshot(sheet, "optoe_settings_general");
        sheet->findChild<QTabWidget*>()->setCurrentIndex(1);
        tvltest::SaveScreenshot(sheet, "optoe_settings_book");
        sheet->accept();
    });
    bool clicked = false;
    for (QAction* a : ooe->menuBar()->findChildren<QAction*>())
        if (!clicked && a->data().toUInt() == COptionsOeFrame::ID_SETTINGS_SHEET) {
            clicked = true;
            a->trigger();
        }
    ASSERT_TRUE(driven) << "the settings sheet did not open from the window's menu";
    EXPECT_EQ(view->Settings().Decimals, 3);
    auto widthOf = [&](int id) {
        for (const auto& c : view->Settings().BidCols)
            if (c.Id == id)
                return c.Width;
        return -1;
    };
    EXPECT_EQ(widthOf(2), 0) << "the unchecked size column still shows";
    EXPECT_GT(widthOf(1), 0);
    // The series loads again and its book shows three decimals.
    ASSERT_TRUE(PumpLive([&] {
        const std::string p = view->BidGrid()->CellText(0, 1);
        return ooe->m_strCurrentSeries == series && p.size() > 4 && p[p.size() - 4] == '.';
    }, 8000)) << "the bid shows " << view->BidGrid()->CellText(0, 1);
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_three_decimals");
    ooe->close();
    QTest::qWait(300);
}

} // namespace
