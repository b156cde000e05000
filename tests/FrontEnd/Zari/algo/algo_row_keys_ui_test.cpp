// The algo window's quote row and order-line keys over services a test gives it: marks and ticks
// drawn in the strip's icon and history columns, icon clicks opening their windows, Enter under
// the transmit settings, the symbol dragged out of its field, and sent prices kept in the price box.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The window gets its surroundings through callbacks that write what it asked for into the
// vectors, and the tests compare those. The callbacks hold this fixture's address, which is valid
// because each test's windows are locals and go before the fixture does. A test changes services
// before it builds its window.
struct AlgoRowKeysUi : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::vector<std::string> quotes, opened, sent;
    std::vector<unsigned> commands;
    CAlgoFrameServices services;

    AlgoRowKeysUi()
    {
        // The settings live in a temporary folder, so a test can write keys for its window without
        // touching another test's.
        services.SettingsFile = (dir.path() / "last.ini").string();
        services.WindowNumber = 3;
        // A request is noted as "+IBM" and its release as "-IBM". No quote comes back, so a test
        // that needs one hands it to the window itself.
        services.RequestQuote = [this](const std::string& s, bool on) { quotes.push_back((on ? "+" : "-") + s); };
        services.Accounts = [] { return std::vector<std::string>{"A1"}; };
        services.Destinations = [] { return std::vector<CAlgoDestEntry>{{"LIME", 'A', true}}; };
        services.AccountKnown = [](const std::string&) { return true; };
        // The price text becomes the limit as it stands, "10.5" giving 10.5, and the quote is not
        // consulted.
        services.ApplyPriceType = [](COrderMsg& o, const std::string& price, const CQuoteInfo*) {
            o.PriceType = 5;
            o.LmtPrice = std::atof(price.c_str());
        };
        // An order is kept as symbol and quantity, such as "IBM 100", and reported as sent.
        services.SendOrder = [this](COrderMsg& o, const CQuoteInfo*) {
            sent.push_back(o.Sym + " " + std::to_string(o.Qty));
            return true;
        };
        services.OpenNews = [this](const std::string& s) { opened.push_back("news " + s); };
        services.OpenImbalances = [this](const std::string& s) { opened.push_back("imbalances " + s); };
        services.MainCommand = [this](unsigned c) { commands.push_back(c); };
    }

    // A LIME VWAP buy of 100 IBM at 10.5 for A1, ready to send.
    static void FillOrder(CAlgoView* v)
    {
        // Qt emits activated only for a user's choice, so setCurrentIndex alone would not run what
        // the window has connected to it. The signal is therefore emitted by hand, here and for
        // the strategy.
        v->DestBox()->setCurrentIndex(v->DestBox()->findText("LIME"));
        emit v->DestBox()->activated(v->DestBox()->currentIndex());
        v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("VWAP"));
        emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
        v->SetSymbol("IBM");
        v->AcctBox()->setEditText("A1");
        v->SelectSide('B');
        v->SetQty("100");
        v->TifBox()->setCurrentIndex(0);
        v->SetPrice("10.5");
    }
};

// Columns keep their natural order. Those not listed keep width 0 from the empty initialiser,
// leaving the prices, the icons (12), the last trade's tick band (14) and the bid and ask bands
// (15).
void ShowRowColumns(CAlgoQuoteBar* bar)
{
    std::array<int, tvl::algo::kQuoteColumns> order{}, widths{};
    for (int c = 0; c < tvl::algo::kQuoteColumns; ++c)
        order[static_cast<std::size_t>(c)] = c;
    for (int c : {0, 1, 3, 4})
        widths[static_cast<std::size_t>(c)] = 70;
    for (int c : {12, 14, 15})
        widths[static_cast<std::size_t>(c)] = 80;
    bar->BuildColumns(false, true, order, widths);
}

// IBM's quote as the strip first shows it.
CQuoteInfo IbmQuote()
{
    CQuoteInfo q;
    q.Sym = "IBM";
    q.BidPrice = 120.5;
    q.AskPrice = 120.6;
    q.LastPrice = 120.55;
    return q;
}

// The window shown on IBM with the row's columns, and the quote's reply taken.
void OpenOnIbm(CAlgoFrame& w, const CQuoteInfo& q)
{
    w.resize(700, 200);
    w.show();
    w.StartUp();
    ShowRowColumns(w.QuoteBar());
    w.View()->SetSymbol("IBM");
    w.TakeSymbolText("");
    // The fixture's RequestQuote only notes the symbol, so the answer is given directly; without
    // it the window would have no quote to push into.
    w.OnQuoteReply(&q);
}

// One window goes through a whole sequence: a news flag, an imbalance, a push, several clicks and
// a new symbol. Each step starts from the icons the step before it left, so their order matters.
TEST_F(AlgoRowKeysUi, MarksAndTicksShowInTheStripAndItsIconsOpenTheirWindows)
{
    // The strip takes its highlight settings from the stock watch section, and the key is in the
    // file before the window is built.
    WritePrivateProfileString("StockWatch-0", "HiliteBuy", "1", services.SettingsFile.c_str());
    bool restricted = false;
    // The flag is captured by reference, so the test can restrict and release the station while
    // the window is open.
    services.Restricted = [&] { return restricted; };
    CAlgoFrame w(services);
    CQuoteInfo q = IbmQuote();
    q.SetNewsFlag(true);
    OpenOnIbm(w, q);
    CAlert2Msg buyImbalance;
    buyImbalance.Sym = "IBM";
    buyImbalance.AlertTypes[0] = 0x01;
    w.OnMarketAlert(buyImbalance);
    // The push starts from a copy of the window's own quote, so the fields that did not change
    // keep their values.
    CQuoteInfo pushed = *w.Quote();
    pushed.BidTick = 'U';
    pushed.AskTick = 'D';
    pushed.BidPrice = 120.52;
    // 0x02 in the first mask is the bid and 0x04 in the second the ask size, which fills both
    // halves of column 15. No last-trade bit is set, so column 14 has to stay empty.
    w.OnQuotePush(pushed, 0x02, 0x04);
    // The strip is read only after a slow tick, here and after the price alert below, so that it
    // has taken in what came before.
    w.OnSlowTick();
    CAlgoQuoteBar* bar = w.QuoteBar();
    ASSERT_EQ(bar->Icons().size(), 2u) << "news and the buy imbalance";
    EXPECT_EQ(bar->Icons()[0].Kind, AlgoIconKind::News);
    EXPECT_EQ(bar->Icons()[1].Kind, AlgoIconKind::Side);
    // The arguments are the column, the band within it (0 upper, 1 lower) and the age of the tick,
    // 0 being the newest.
    EXPECT_EQ(bar->BoxColour(15, 0, 0), CSwRow::GetTickColor('U')) << "the bid's up-tick is not in the upper band";
    EXPECT_EQ(bar->BoxColour(15, 1, 0), CSwRow::GetTickColor('D')) << "the ask size's tick is not in the lower band";
    EXPECT_EQ(bar->BoxColour(14, 0, 0), 0u) << "no trade, yet the last history has a box";
    EXPECT_EQ(bar->CellBackground(1), QColor(0, 128, 255)) << "the bought mark does not paint the line";
    EXPECT_EQ(bar->CellColour(3), QColor(255, 255, 255)) << "the bid's tick colour shows through the mark";
    EXPECT_EQ(bar->CellBackground(15), QColor(24, 24, 24)) << "the mark painted the tick bands";
    tvltest::SaveScreenshot(&w, "algo_row_icons_ticks");

    // A click on the first place reads the news; the next click there the imbalances, whose marks turn to "seen".
    QTableWidget* list = bar->List();
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // table itself.
    const QRect icons = list->visualItemRect(list->item(0, 12));
    ASSERT_TRUE(icons.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(icons.left() + 4, icons.center().y()));
    // The same pixel now means another icon: with the news gone, the side icon has moved into the
    // first place.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(icons.left() + 4, icons.center().y()));
    EXPECT_EQ(opened, (std::vector<std::string>{"news IBM", "imbalances IBM"}));
    ASSERT_EQ(bar->Icons().size(), 1u);
    // A seen mark keeps its icon with the value 7 but no longer colours the line, as the next
    // check shows.
    EXPECT_EQ(bar->Icons()[0].Value, 7);
    EXPECT_EQ(bar->CellBackground(1), QColor(24, 24, 24)) << "a seen mark still paints the line";
    // A price alert of the symbol shows its icon first; a click there opens the alerts (32842) and clears it.
    w.OnPriceAlertSymbol("IBM");
    w.OnSlowTick();
    ASSERT_EQ(bar->Icons().front().Kind, AlgoIconKind::Alert);
    // A restricted station leaves the alert where it is.
    restricted = true;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(icons.left() + 4, icons.center().y()));
    EXPECT_TRUE(commands.empty()) << "the alerts opened for a restricted station";
    EXPECT_EQ(bar->Icons().front().Kind, AlgoIconKind::Alert);
    restricted = false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(icons.left() + 4, icons.center().y()));
    EXPECT_EQ(commands, std::vector<unsigned>{32842});
    EXPECT_EQ(bar->Icons().front().Kind, AlgoIconKind::Side);
    // Another symbol starts a clean row.
    w.View()->SetSymbol("MSFT");
    w.TakeSymbolText("");
    EXPECT_TRUE(bar->Icons().empty());
    EXPECT_EQ(bar->BoxColour(15, 0, 0), 0u);
}

// The alert message only makes the window look up the cached record; the strip's two price cells
// then read from that record. The look-ups are counted to show that the link is kept.
TEST_F(AlgoRowKeysUi, AMarketAlertLinksTheCachedRecordWhosePricesTheStripShows)
{
    CAlert2Msg indication;
    indication.Sym = "IBM";
    indication.AlertTypes[0] = 0x20;
    indication.PriceFlags = 0x03;
    indication.Price8 = 121.25;
    indication.Price10 = 119.75;
    CMdxInfo record;
    // The record is filled from the same message, so it holds 121.25 and 119.75 for the strip to
    // show.
    record.ApplyAlert(indication);
    std::vector<std::string> asked;
    // The window gets the address of a local record. It is declared before the window and so is
    // destroyed after it, which keeps the pointer valid.
    services.FindMarketRecord = [&](const CQuoteInfo& q) -> const CMdxInfo* {
        asked.push_back(q.Sym);
        return &record;
    };
    services.FormatPrice = [](double v, int) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return std::string(b);
    };
    CAlgoFrame w(services);
    OpenOnIbm(w, IbmQuote());
    CAlgoQuoteBar* bar = w.QuoteBar();
    // Opening on a symbol links no record, so the cell is empty until the alert comes.
    EXPECT_EQ(bar->CellText(22), "");
    w.OnMarketAlert(indication);
    w.OnSlowTick();
    EXPECT_EQ(asked, std::vector<std::string>{"IBM"});
    EXPECT_EQ(bar->CellText(22), "121.25") << "the linked record's first price";
    EXPECT_EQ(bar->CellText(23), "119.75");
    w.OnMarketAlert(indication);
    EXPECT_EQ(asked.size(), 1u) << "a linked record is not looked up again";
}

// The strip's highlights as the stock watch template sets them: a bid up-tick framed while its
// count runs (HiliteType 3, Hilite 1), and the whole line by the net change (HiliteType 2).
TEST_F(AlgoRowKeysUi, TheStripHighlightsTicksAsTheStockWatchTemplateSays)
{
    // The pointer belongs to services.SettingsFile and stays good only while that string is left
    // unchanged.
    const char* file = services.SettingsFile.c_str();
    using Key = std::pair<const char*, const char*>;
    // FiniteHilite with a HiliteDuration of 2 lets the frame live for two one-second timer calls.
    const Key framed[] = {{"HiliteType", "3"}, {"Hilite", "1"}, {"FiniteHilite", "1"}, {"HiliteDuration", "2"},
                          {"HiliteBidAsk", "1"}};
    for (const auto& [key, value] : framed)
        WritePrivateProfileString("StockWatch-0", key, value, file);
    auto open = [](CAlgoFrame& w) {
        CQuoteInfo q = IbmQuote();
        // With the last at 120.55, a close of 121.0 puts IBM 0.45 down, which is what turns the
        // whole line red in the second part.
        q.ClosePrice = 121.0;
        OpenOnIbm(w, q);
    };
    {
        // The first window lives in its own block, so it is gone before the keys are rewritten for
        // the second one.
        CAlgoFrame w(services);
        open(w);
        CQuoteInfo pushed = *w.Quote();
        pushed.BidTick = 'U';
        pushed.BidPrice = 120.52;
        w.OnQuotePush(pushed, 0x02, 0);
        w.OnSlowTick();
        // The whole list is compared, so a frame around any other cell would fail too.
        // HiliteBidAsk covers the ask as well, but only the bid ticked.
        const std::vector<CL1CellFrame> bidFrame{{3, {0, 255, 0}}};
        EXPECT_EQ(w.QuoteBar()->Frames(), bidFrame) << "the bid's up-tick is not framed in green";
        tvltest::SaveScreenshot(&w, "algo_strip_bid_frame");
        w.OnTimer1s();
        w.OnTimer1s();
        w.OnSlowTick();
        EXPECT_TRUE(w.QuoteBar()->Frames().empty()) << "the frame outlasted its two seconds";
    }
    const Key wholeLine[] = {{"HiliteType", "2"}, {"Hilite", "2"}, {"BasedOn", "3"}};
    for (const auto& [key, value] : wholeLine)
        WritePrivateProfileString("StockWatch-0", key, value, file);
    CAlgoFrame w(services);
    open(w);
    // No push comes before this, so the red line has to follow from the quote reply alone.
    w.OnSlowTick();
    for (int column : {0, 1, 3, 4})
        EXPECT_EQ(w.QuoteBar()->CellBackground(column), QColor(255, 0, 0)) << "column " << column << " not red by the net change";
    EXPECT_EQ(w.QuoteBar()->CellColour(1), QColor(255, 255, 255));
    tvltest::SaveScreenshot(&w, "algo_strip_line_by_change");
}

// The typed order has a quantity of 100 and the hotkey one of 700, so the quantity field tells who
// handled Enter. With EnterXmit off the window sends the order itself; with it on, the key goes on
// to the hotkey table.
TEST_F(AlgoRowKeysUi, EnterSendsOrFinishesTheSymbolUnlessTheTransmitSettingsLeaveItToTheHotkeysAndTheControl)
{
    // A staging hotkey on Enter: it runs only when the window passes Enter on.
    CHotKeyRow enter;
    enter.CommandId = 11010;
    // 0x0D is the Windows virtual key code of Enter.
    enter.VirtualKey = 0x0D;
    enter.Kind = hk::kKindOrder;
    enter.IsAlgo = true;
    enter.Action = 1;
    enter.Quantity = 700;
    enter.Destination = "LIME";
    enter.Strategy = "VWAP";
    enter.Account = "A1";
    enter.Tif = "DAY";
    enter.LimitBase = "10.5";
    enter.Symbol = "Current";
    CHotKeyTable table;
    table.LoadLines({enter.Format()});
    table.BuildFromRows();
    // The services hold only a pointer, so the table has to outlive both windows of this test.
    services.HotKeys = &table;
    services.AlphaSym = true;
    {
        CAlgoFrame w(services);
        w.show();
        w.StartUp();
        CAlgoView* v = w.View();
        FillOrder(v);
        QPushButton* send = v->SendButton();
        send->setFocus();
        QTest::keyClick(send, Qt::Key_Return);
        EXPECT_EQ(sent, std::vector<std::string>{"IBM 100"}) << "Enter on the send button did not send";
        EXPECT_EQ(v->Qty(), "100") << "the hotkey on Enter ran although the window took the key";
        // The final true marks the event as an auto-repeat, which is how a held key reaches the
        // window. Only the first press may send, or one long press would send several orders.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
        QApplication::sendEvent(send, &held);
        EXPECT_EQ(sent.size(), 1u) << "a held Enter sent again";
        // Ctrl+Enter has no hotkey: the button's own Enter sends.
        QTest::keyClick(send, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(sent.size(), 2u);
        // The sent price is offered again below the price types.
        QComboBox* price = v->PriceBox();
        // findText gives -1 for a missing text, and 0 would put the price above the price types,
        // so the first valid place is 1.
        EXPECT_GE(price->findText("10.5"), 1) << "the sent price is not in the price box's list";

        // A letter in the quantity starts a symbol; Enter there takes it and hands the quantity back.
        QLineEdit* qty = v->QtyEdit();
        qty->setFocus();
        // The M moves the focus from the quantity to the symbol field and must not get lost on the
        // way: only "SFT" is typed after it, yet the request has to read "+MSFT".
        QTest::keyClick(qty, Qt::Key_M);
        QLineEdit* symbol = v->SymbolBox()->lineEdit();
        QTest::keyClicks(symbol, "SFT");
        QTest::keyClick(symbol, Qt::Key_Return);
        EXPECT_EQ(quotes.back(), "+MSFT");
        EXPECT_EQ(w.focusWidget(), qty) << "the quantity did not get the focus back";
        // All of the quantity is selected, so the next digit typed replaces it.
        EXPECT_EQ(qty->selectedText(), qty->text());
        symbol->setFocus();
        symbol->selectAll();
        QTest::keyClicks(symbol, "AAPL");
        // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so both need
        // a check.
        QTest::keyClick(symbol, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(quotes.back(), "+AAPL") << "Enter in the symbol field did not take it";
    }
    sent.clear();
    services.EnterXmit = true;
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    CAlgoView* v = w.View();
    FillOrder(v);
    QPushButton* send = v->SendButton();
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Return);
    EXPECT_TRUE(sent.empty()) << "EnterXmit on: the window took Enter itself";
    // Staging fills in the form without sending: the quantity goes from 100 to 700 while the list
    // of sent orders stays empty.
    EXPECT_EQ(v->Qty(), "700") << "the hotkey on Enter did not stage its order";
}

// The same press can begin an edit or a drag, and only the distance moved with the button down
// decides. LastDragText shows the outcome, as it is empty until a drag has started.
TEST_F(AlgoRowKeysUi, TheSymbolDragsOutPastTheDragDistanceAndAClickStillEdits)
{
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    w.View()->SetSymbol("IBM");
    w.TakeSymbolText("");
    QLineEdit* edit = w.View()->SymbolBox()->lineEdit();
    const QPoint at(6, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    EXPECT_TRUE(w.View()->LastDragText().empty()) << "a plain click dragged";
    EXPECT_TRUE(edit->hasFocus() || w.focusWidget() == w.View()->SymbolBox());
    // Qt's own threshold plus four pixels is past the limit whatever the platform sets it to.
    const QPoint away = at + QPoint(QApplication::startDragDistance() + 4, 0);
    QTest::mousePress(edit, Qt::LeftButton, {}, at);
    QTest::mouseMove(edit, away);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, away);
    CDragAndDropInfo info;
    // The dragged text is decoded with the payload class, so the check is on the symbol it carries
    // and not on the raw format.
    info.DecodeFixString(w.View()->LastDragText());
    ASSERT_EQ(info.m_lstFirst.size(), 1u) << "no drag started";
    EXPECT_EQ(info.m_lstFirst.front(), "IBM");
    EXPECT_TRUE(info.m_lstSecond.empty());
    // Moving with the button down must not alter the text it drags.
    EXPECT_EQ(edit->text().toStdString(), "IBM");
}

} // namespace
