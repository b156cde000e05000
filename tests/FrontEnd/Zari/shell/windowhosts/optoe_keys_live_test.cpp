// The options order-entry window's keys and book modes from Zari's menu against the test server:
// keypad quantities that reach the order, leaving the underlying box, the scroll bars' row
// balance, and a Brazilian series' book of brokers by price or by entry.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <set>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::optoe::COptionsOeFrame;
using tvl::optoe::COptionsOeView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct OoeKeysLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        WritePrivateProfileString("OptionsOe-0", "OptionalBars", "1,1,1,0,1,0,1,1,0", ".\\$TvlDef.ini");
        // F8 is the station's key for the Brazilian book's consolidation switch (action 62).
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x77, 62}}));
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    COptionsOeFrame* OpenWindow()
    {
        if (!ClickMenuCommand(frame, 33169))
            return nullptr;
        auto* ooe = OpenFrameOf<COptionsOeFrame>(global);
        if (ooe != nullptr) {
            ooe->show();
            ooe->activateWindow();
            (void)QTest::qWaitForWindowExposed(ooe);
        }
        return ooe;
    }

    const COrderUpdateItem* OrderOf(const std::string& series, char side, int qty)
    {
        return tvltest::OptionOrderOf(global, series, side, qty);
    }
};

TEST_F(OoeKeysLive, KeypadDigitsFillTheQuantityAndTheOrderGoesWithIt)
{
    global.GlobalSettings()->NumPadQty = true;   // keypad quantities
    global.GlobalSettings()->QuickOeQty = true;  // as presets
    global.GlobalSettings()->ExactQty = true;    // Ctrl types the digits
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeView* view = ooe->View();
    tvl::optoe::COptionsOeOrderBar* bar = view->OrderBar();
    QSpinBox* qty = bar->Quantity();

    tvltest::TypeInto(bar->Price(), "0.05");
    QTest::keyClick(bar->Price(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(qty->value(), 700) << "keypad 7 is seven lots of 100";
    EXPECT_EQ(bar->Price()->currentText(), "0.05") << "the digit was typed into the price";
    QTest::keyClick(bar->Price(), Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(qty->value(), 1000) << "keypad 0 counts as ten";
    // Ctrl alone empties the quantity; with Ctrl held the keypad types the digits themselves.
    // (Ctrl is pressed once and held: the digits come without further presses of it.)
    QTest::keyPress(bar->Price(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(qty->cleanText().isEmpty());
    for (const auto& [key, text] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_2, "2"}}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::KeypadModifier | Qt::ControlModifier, QString::fromLatin1(text));
        QApplication::sendEvent(bar->Price(), &down);
    }
    QTest::keyRelease(bar->Price(), Qt::Key_Control);
    EXPECT_EQ(qty->value(), 12);

    // The side chosen, Ctrl+Enter sends: the server has a buy of 12.
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    bar->Side()->setFocus();
    QTest::keyClick(bar->Side(), Qt::Key_Down);
    ASSERT_EQ(bar->Side()->currentText().toStdString(), LoadResString(2709));
    answers.Clear();
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return OrderOf(series, 'B', 12) != nullptr; })) << "the keyed quantity never reached the server";
    EXPECT_DOUBLE_EQ(OrderOf(series, 'B', 12)->LmtPrice, 0.05);

    // Without the preset mode a keypad digit typed elsewhere goes to the quantity box alone.
    global.GlobalSettings()->QuickOeQty = false;
    bar->Price()->setFocus();
    QTest::keyClick(bar->Price(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(qty->value(), 4);
    EXPECT_TRUE(qty->hasFocus()) << "the quantity box did not take the focus";
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OoeKeysLive, LeavingTheUnderlyingBoxTakesWhatItHoldsAndALetterComesBackToItsBox)
{
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    COptionsOeView* view = ooe->View();
    // Typed without Enter, then Tab: leaving the box takes the underlying.
    tvltest::TypeInto(view->SymbolBox(), "msft");
    QTest::keyClick(view->SymbolBox()->lineEdit(), Qt::Key_Tab);
    ASSERT_TRUE(PumpLive([&] { return view->UnderlyingSymbol() == "MSFT"; }, 3000)) << "leaving the box took nothing";
    ASSERT_TRUE(PumpLive([&] { return view->ExpiryBox()->count() >= 2; })) << "MSFT's series did not come";
    EXPECT_GT(global.RegTable().CountWindows("MSFT@*", MsgTypes::QuoteMsg) + global.RegTable().CountWindows("MSFT", MsgTypes::QuoteMsg), 0)
        << "MSFT's quote is not subscribed";

    // With letters going to the symbol box, a letter typed in the quantity starts a symbol; Enter
    // gives the focus back to the quantity, and the symbol box, left, takes the underlying.
    global.GlobalSettings()->AlphaSym = true;
    QSpinBox* qty = view->OrderBar()->Quantity();
    qty->setFocus();
    QTest::keyClicks(qty, "i");
    ASSERT_TRUE(view->SymbolBox()->lineEdit()->hasFocus());
    QTest::keyClicks(view->SymbolBox()->lineEdit(), "bm");
    EXPECT_EQ(view->SymbolBox()->currentText(), "Ibm");
    QTest::keyClick(view->SymbolBox()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(qty->hasFocus()) << "Enter did not go back to the quantity";
    ASSERT_TRUE(PumpLive([&] { return view->UnderlyingSymbol() == "IBM"; }, 3000));
    ASSERT_TRUE(PumpLive([&] { return view->ExpiryBox()->count() >= 2; }));
    // In option mode the box holds an option symbol: leaving it takes nothing (Enter does).
    QTest::mouseClick(view->findChild<QRadioButton*>("optionMode"), Qt::LeftButton);
    tvltest::TypeInto(view->SymbolBox(), "MSFT");
    QTest::keyClick(view->SymbolBox()->lineEdit(), Qt::Key_Tab);
    QTest::qWait(300);
    EXPECT_EQ(view->UnderlyingSymbol(), "IBM");
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OoeKeysLive, WithScrollBarsBothSidesHoldAsManyRowsAndScrollTogether)
{
    WritePrivateProfileString("OptionsOe-0", "ShowScroll", "1", ".\\$TvlDef.ini");
    global.GlobalSettings()->IncludeOrders = true;  // a resting buy makes the bid side one longer
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    ooe->resize(560, 360);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty());
    COptionsOeView* view = ooe->View();
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    tvl::optoe::COptionsOeOrderBar* bar = view->OrderBar();
    bar->Side()->setFocus();
    QTest::keyClick(bar->Side(), Qt::Key_Down);
    bar->Quantity()->setFocus();
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), "2");
    tvltest::TypeInto(bar->Price(), "0.05");
    answers.SetDefault(IDYES);
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return view->Book().Bids().size() > view->Book().Asks().size(); }))
        << "the resting buy did not lengthen the bid side";
    ASSERT_TRUE(PumpLive([&] {
        return !view->BidGrid()->DisplayRows().empty() &&
               view->BidGrid()->DisplayRows().size() == view->AskGrid()->DisplayRows().size();
    }, 3000)) << "bid " << view->BidGrid()->DisplayRows().size() << " rows, ask " << view->AskGrid()->DisplayRows().size();
    // The ask grid carries the scroll bar, the bid grid follows it.
    EXPECT_EQ(view->BidGrid()->ScrollBar(), nullptr);
    ASSERT_NE(view->AskGrid()->ScrollBar(), nullptr);
    ASSERT_TRUE(PumpLive([&] { return view->AskGrid()->ScrollBar()->isVisible(); }, 3000))
        << "no scroll bar over " << view->AskGrid()->DisplayRows().size() << " rows in " << view->AskGrid()->height() << " pixels";
    tvltest::SaveScreenshot(ooe, "optoe_scroll");
    const int bottom = view->AskGrid()->ScrollBar()->maximum();
    ASSERT_GE(bottom, 1);
    QTest::keyClick(view->AskGrid()->ScrollBar(), Qt::Key_End);
    EXPECT_EQ(view->AskGrid()->TopRow(), bottom);
    EXPECT_EQ(view->BidGrid()->TopRow(), bottom) << "the bid grid did not scroll with the ask grid";
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OoeKeysLive, TheSeriesLastIsMarkedUpOrDownByItsOwnTradesOnly)
{
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty());
    COptionsOeView* view = ooe->View();
    // While the underlying moves, the series' "+ " or "- " mark needs a move of the series itself:
    // it has then traded at more than one price.
    PumpLive([&] {
        const CQuoteInfo* q = global.ClientCache()->FindStreamedQuote(series, 'O');
        const std::string& last = view->OptionPanel().Texts[tvl::optoe::kLast];
        if (q != nullptr && (last.rfind("- ", 0) == 0 || last.rfind("+ ", 0) == 0)) {
            EXPECT_GT(q->HighPrice, q->LowPrice) << "the series last '" << last << "' is marked without a move of its own";
        }
        return false;
    }, 4000);
    ooe->close();
    QTest::qWait(300);
}

TEST_F(OoeKeysLive, ABrazilianSeriesShowsItsBrokersBookByPriceOrByEntry)
{
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    ooe->resize(560, 420);
    COptionsOeView* view = ooe->View();
    // A Brazilian stock's series listed, the first call picked with the keys as for any other.
    const std::string series = tvltest::PickFirstMonthlyCall(ooe, "PETR4.BR");
    ASSERT_FALSE(series.empty()) << "no Brazilian series chosen: underlying '" << view->UnderlyingSymbol() << "', "
                                 << view->ExpiryBox()->count() << " expiries, strike '"
                                 << view->StrikeBox()->currentText().toStdString() << "' of " << view->StrikeBox()->count()
                                 << ", requested '" << ooe->m_strRequestedSeries << "'";
    EXPECT_EQ(series.substr(0, 4), "PETR");
    EXPECT_EQ(series.substr(series.size() - 3), ".BR");
    // The series' book is the Brazilian exchange's, asked by slot, not quotes by exchange.
    ASSERT_TRUE(PumpLive([&] { return global.RegTable().CountWindows(series + "@BMFBO-4", MsgTypes::BookUpdateMsg) > 0; }, 3000))
        << "the Brazilian book was not subscribed";
    EXPECT_EQ(global.RegTable().CountWindows(series + "@^", MsgTypes::QuoteMsg), 0);
    ASSERT_TRUE(PumpLive([&] { return view->Book().Bids().size() >= 6 && view->Book().Asks().size() >= 6; }))
        << "the brokers' book did not fill";
    EXPECT_TRUE(ooe->m_bBrazil);
    EXPECT_FALSE(ooe->m_bBookPerExchange) << "a Brazilian book is never shown per exchange";
    EXPECT_NE(ooe->windowTitle().toStdString().find("[" + series + "]"), std::string::npos) << ooe->windowTitle().toStdString();
    // Consolidated: one row per price, "BVMF", the entries' sizes added.
    ASSERT_TRUE(view->Consolidating());
    ASSERT_TRUE(PumpLive([&] {
        return view->BidGrid()->CellText(0, 0) == "BVMF" && view->BidGrid()->DisplayRows().size() == 3 &&
               view->AskGrid()->DisplayRows().size() == 3;
    }, 3000)) << "bid rows " << view->BidGrid()->DisplayRows().size() << ", first '" << view->BidGrid()->CellText(0, 0) << "'";
    auto sizeAt = [&](const tvl::optoe::COptionsOeBook::RowList& rows, tvl::optoe::PriceKey price) {
        int sum = 0;
        for (const auto* r : rows)
            sum += r->Price == price ? r->Size : 0;
        return sum;
    };
    // The grid shows the book as its last tick found it, and the book may have moved since: the best
    // row adds up the entries at its price once the grid has caught up with the book.
    const tvl::optoe::Row* best = nullptr;
    EXPECT_TRUE(PumpLive([&] {
        best = view->Book().Find(view->BidGrid()->DisplayRows()[0]);
        return best != nullptr && best->Size == sizeAt(view->Book().Bids(), best->Price);
    }, 3000)) << "the best bid row's size is not its entries' sum";
    ASSERT_NE(best, nullptr);
    EXPECT_GT(best->Size, view->Book().Bids().front()->Size) << "two entries at the best bid were not added up";
    // The book moves by slot.
    const auto firstSizes = [&] {
        std::vector<int> s;
        for (const auto* r : view->Book().Bids())
            s.push_back(r->Size);
        return s;
    };
    const auto before = firstSizes();
    EXPECT_TRUE(PumpLive([&] { return firstSizes() != before; })) << "the brokers' book did not move";
    EXPECT_EQ(view->Book().Bids().size(), 6u) << "slot changes added rows";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_brazil_by_price");

    // The station's F8 (action 62) shows every entry with its broker.
    view->OrderBar()->Price()->setFocus();
    QTest::keyClick(view->OrderBar()->Price(), Qt::Key_F8);
    EXPECT_FALSE(view->Consolidating()) << "F8 did not switch the book";
    ASSERT_TRUE(PumpLive([&] {
        return view->BidGrid()->DisplayRows().size() == 6 && view->BidGrid()->CellText(0, 0) != "BVMF" &&
               !view->BidGrid()->CellText(0, 0).empty();
    }, 3000)) << "the entries are not shown one by one";
    QTest::qWait(300);
    tvltest::SaveScreenshot(ooe, "optoe_brazil_by_entry");

    // A hotkey button bound to the same action switches the window's book back, as the key does.
    const CHotKeyTable* table = tvl::shell::hosts::EnabledHotKeys(global);
    ASSERT_NE(table, nullptr);
    unsigned consolidate = 0;
    for (const auto& r : table->Rows())
        if (r->Kind == 3 && r->Action == 62)
            consolidate = r->CommandId;
    ASSERT_NE(consolidate, 0u) << "the station has no consolidation hotkey";
    view->Settings().HkButtons[0] = {static_cast<int>(consolidate), 0xFF0000u, 0xFFFFFFu};
    view->Settings().Bars[5] = true;
    view->ArrangeHotkeyButtons();
    view->RecalcLayout();
    const auto buttons = view->HotkeyBar()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(view->Consolidating()) << "the hotkey button did not switch the book";
    ooe->close();
    QTest::qWait(300);
}

// A Brazilian series loaded by its book passes its underlying to the window's link group, as a
// series loaded by its quotes by exchange does.
TEST_F(OoeKeysLive, ABrazilianSeriesLoadedByItsBookIsPassedToTheLinkGroup)
{
    auto* first = OpenWindow();
    ASSERT_NE(first, nullptr);
    const std::string series = tvltest::PickFirstMonthlyCall(first, "PETR4.BR");
    ASSERT_FALSE(series.empty()) << "no Brazilian series chosen";
    ASSERT_TRUE(ClickMenuCommand(frame, 33169));
    COptionsOeFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<COptionsOeFrame*>(f); w != nullptr && w != first)
            second = w;
    ASSERT_NE(second, nullptr) << "no second window";
    ASSERT_TRUE(second->View()->UnderlyingSymbol().empty());
    first->SetLinkGroup(1);
    second->SetLinkGroup(1);
    // The series named alone: its book brings the underlying back.
    first->View()->SetOptionSymbol(series);
    ASSERT_TRUE(PumpLive([&] { return first->View()->UnderlyingSymbol() == "PETR4.BR" && first->m_strCurrentSeries == series; }))
        << "the series did not load again";
    EXPECT_TRUE(PumpLive([&] { return second->View()->UnderlyingSymbol() == "PETR4.BR"; }, 3000))
        << "the linked window holds '" << second->View()->UnderlyingSymbol() << "'";
    first->close();
    second->close();
    QTest::qWait(300);
}

} // namespace

// Tab from the underlying's box, a series chosen, walks the order bar's fields line by line as they
// stand: it reaches the open/close box, the account, the destination and the routing list in turn.
struct OoeDefaultLive : OoeKeysLive {
    void SetUp() override
    {
        // The extra order fields shown (price type, stop price, routing, currency).
        WritePrivateProfileString("OptionsOe-0", "OptionalBars", "1,1,1,1,1,0,0,1,0", ".\\$TvlDef.ini");
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

TEST_F(OoeDefaultLive, TabWalksTheOrderFieldsLineByLine)
{
    auto* ooe = OpenWindow();
    ASSERT_NE(ooe, nullptr);
    ASSERT_FALSE(tvltest::PickFirstMonthlyCall(ooe).empty()) << "no series chosen";
    // From the underlying's box, where the window puts the focus.
    QWidget* start = ooe->View()->SymbolBox();
    start->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(PumpLive([&] { return start->hasFocus(); }, 3000));
    // The field the focus stands in: the nearest widget up from it that carries an id.
    const auto fieldOf = [ooe](QWidget* w) {
        for (; w && w != ooe; w = w->parentWidget())
            if (const int id = w->property("ctrlId").toInt(); id != 0)
                return id;
        return 0;
    };
    std::set<int> reached;
    std::string walk;
    for (int i = 0; i < 60; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Tab);
        const int id = fieldOf(QApplication::focusWidget());
        reached.insert(id);
        walk += std::to_string(id) + " ";
    }
    for (int id : {1720, 1160, 1162, 1217, 1139, 1163, 1161})
        EXPECT_TRUE(reached.count(id)) << "Tab never reached box " << id << "; it went " << walk;
    // Line by line as the bar lays them out: the sides, quantity, price (its combo, 601), side and
    // Clear; open/close, time in force, account, destination and display quantity; the extra fields.
    // The stop price (1134) takes no Tab: it is enabled only for a stop order, and this one is a limit.
    EXPECT_NE(walk.find("1219 1220 1307 601 1719 1127 1720 1217 1160 1162 1530 1139 1163 1161 1837 1140 "),
              std::string::npos)
        << "Tab went " << walk;
    ooe->close();
    QTest::qWait(300);
}
