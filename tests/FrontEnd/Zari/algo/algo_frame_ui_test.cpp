// The algo window's frame over services a test gives it: change-order mode loads the order and
// writes no settings, the bars follow "ControlBars", and a quote reply fills the strip, the
// position and the borrow question.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoStatusBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/orders/OrderMsg.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/PriceSpinCombo.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QDropEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The services stand in for the rest of the program. Their callbacks write into asked and quotes
// through this, so a test reads there what the frame requested. Tests change services before they
// build a frame from it.
struct AlgoFrameUi : ::testing::Test {
    tvltest::TempWorkDir dir;
    // Built from dir, so dir has to stay declared above it.
    std::string file = (dir.path() / "last.ini").string();
    std::vector<std::string> asked, quotes;
    CAlgoFrameServices services;

    AlgoFrameUi()
    {
        services.SettingsFile = file;
        services.WindowNumber = 3;
        // Asking for a quote is kept as "+SYM" and releasing it as "-SYM", which lets a test check
        // both the symbol and the order of the calls.
        services.RequestQuote = [this](const std::string& s, bool on) { quotes.push_back((on ? "+" : "-") + s); };
        services.SendBorrowRequest = [this](const std::string& text, const std::string&) {
            asked.push_back(text);
            return true;
        };
        // Only IBM in A1 has a position, long 300; every other pair is flat.
        services.PositionOf = [](const std::string& root, const std::string& acct, char) {
            return root == "IBM" && acct == "A1" ? 300 : 0;
        };
        services.Accounts = [] { return std::vector<std::string>{"A1", "A2"}; };
        // The letter is the kind of destination. The algo window offers those marked 'A', so NYSE
        // should not turn up in its lists.
        services.Destinations = [] {
            return std::vector<CAlgoDestEntry>{{"NYSE", 'E', true}, {"CITADEL", 'A', true}, {"LIME", 'A', true}};
        };
    }
};

TEST_F(AlgoFrameUi, ChangeOrderModeLoadsTheOrderAndWritesNothing)
{
    CAlgoFrame w(services);
    CAlgoChangedOrder order;
    order.RecordId = 7;
    order.Symbol = "IBM";
    order.Acct = "A1";
    order.Dest = "LIME";
    order.Strategy = "VWAP";
    order.Side = 'S';
    order.Qty = 400;
    // The order is handed over before StartUp, which then loads its values in place of the
    // window's defaults.
    w.SetChangedOrder(order);
    w.show();
    w.StartUp();
    EXPECT_EQ(w.View()->Qty(), "400");
    EXPECT_EQ(w.View()->Destination(), "LIME");
    EXPECT_EQ(w.View()->Strategy(), "VWAP");
    EXPECT_EQ(w.View()->SideCode(), 'S');
    EXPECT_FALSE(w.View()->DestBox()->isEnabled());
    EXPECT_FALSE(w.View()->SymbolBox()->isEnabled());
    // The symbol box is locked, but the order's quote is still requested.
    EXPECT_EQ(quotes.back(), "+IBM");
    // Both ways of saving are tried, and the file has to stay without a single section.
    w.SaveSettings(3);
    w.SaveAndClose(3);
    EXPECT_TRUE(GetPrivateProfileSectionNames(file.c_str()).empty()) << "a window changing an order saved settings";
}

TEST_F(AlgoFrameUi, ControlBarsHideTheCaptionAndMenuAndTheRestoredSymbolIsAskedFor)
{
    // The settings are written before the frame is built, since the constructor already reads some
    // of them: the topmost flag is checked before the window is shown.
    WritePrivateProfileString("AlgoOE-3", "ControlBars", "0,0,1,0,1", file.c_str());
    WritePrivateProfileString("AlgoOE-3", "Symbol", "IBM", file.c_str());
    WritePrivateProfileString("AlgoOE-3", "DefAcct", "A1", file.c_str());
    // The match takes the start of a name and ignores case, so "cit" finds CITADEL.
    WritePrivateProfileString("AlgoOE-3", "DefDest", "cit", file.c_str());
    WritePrivateProfileString("AlgoOE-3", "Topmost", "1", file.c_str());
    CAlgoFrame w(services);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint) << "a saved topmost window is not kept on top";
    w.show();
    w.StartUp();
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_EQ(w.View()->Destination(), "CITADEL") << "the default destination is the first broker it begins";
    ASSERT_FALSE(quotes.empty());
    EXPECT_EQ(quotes.back(), "+IBM");

    // The quote reply fills the strip, takes the account's position and asks the borrow question.
    CQuoteInfo q;
    q.Sym = "IBM";
    q.BidPrice = 120.5;
    q.AskPrice = 120.6;
    q.LastPrice = 120.55;
    // One reply drives three things: the strip's cells, the position of IBM in A1 from PositionOf,
    // and the borrow question, which is sent as "account,symbol".
    w.OnQuoteReply(&q);
    EXPECT_EQ(w.QuoteBar()->CellText(0), "IBM");
    EXPECT_EQ(w.Position(), 300);
    EXPECT_EQ(w.StatusStrip()->PositionText(), "Long 300");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "A1,IBM");
    w.OnBorrowInfoReply("A1,IBM,Y");
    EXPECT_EQ(w.StatusStrip()->BorrowText(), "ETB");
    // The answer is case sensitive: 'Y' shows ETB, while 'y' clears the text again.
    w.OnBorrowInfoReply("A1,IBM,y");
    EXPECT_EQ(w.StatusStrip()->BorrowText(), "");
    // A log line naming the symbol as a word reaches the message line; one naming IBMX does not.
    w.OnLogLine("ORDER IBMX FILLED", 'N', 0);
    EXPECT_EQ(w.StatusStrip()->MessageText(), "");
    w.OnLogLine("ORDER IBM FILLED", 'N', 0);
    EXPECT_EQ(w.StatusStrip()->MessageText(), "ORDER IBM FILLED");

    // A new description of the window's symbol asks for its quote again; another symbol's does not.
    std::size_t asks = quotes.size();
    CQuoteInfo described;
    described.Sym = "AAPL";
    w.OnQuoteDescription(&described);
    EXPECT_EQ(quotes.size(), asks);
    described.Sym = "IBM";
    w.OnQuoteDescription(&described);
    ASSERT_EQ(quotes.size(), asks + 1);
    EXPECT_EQ(quotes.back(), "+IBM");

    // Retyping the shown symbol asks for nothing; another one releases the old quote first.
    const std::size_t before = quotes.size();
    w.TakeSymbolText("IBM");
    EXPECT_EQ(quotes.size(), before);
    w.TakeSymbolText("MSFT");
    // Exactly two requests: the release of IBM comes before the request for MSFT, and MSFT in A1
    // has no position, so the strip turns to Flat.
    ASSERT_EQ(quotes.size(), before + 2);
    EXPECT_EQ(quotes[before], "-IBM");
    EXPECT_EQ(quotes[before + 1], "+MSFT");
    EXPECT_EQ(w.StatusStrip()->PositionText(), "Flat");

    // A minimise keeps the normal place in the window's section and in the template.
    w.setWindowState(Qt::WindowMinimized);
    // The window's own section is AlgoOE-3, and AlgoOE-0 is the template.
    EXPECT_EQ(GetPrivateProfileInt("AlgoOE-3", "WindowPosSaved", 0, file.c_str()), 1);
    EXPECT_FALSE(GetPrivateProfileString("AlgoOE-0", "WindowPos", "", file.c_str()).empty());

    // The station's configuration offers SWIPE once, and takes it away again.
    bool swipe = true;
    // The flag is captured by reference, so changing it later is enough for the second frame to
    // see a new configuration.
    services.SwipeEnabled = [&swipe] { return swipe; };
    CAlgoFrame second(services);
    second.OnStationConfig();
    second.OnStationConfig();
    // SWIPE is the last entry, and the count of 3 is CITADEL, LIME and one SWIPE, although the
    // configuration was announced twice.
    EXPECT_EQ(second.View()->DestBox()->findText("SWIPE"), second.View()->DestBox()->count() - 1);
    EXPECT_EQ(second.View()->DestBox()->count(), 3);
    swipe = false;
    second.OnStationConfig();
    EXPECT_EQ(second.View()->DestBox()->findText("SWIPE"), -1);
}

} // namespace

namespace {
// The strip follows the station's two results for the reply's entitlement: a station that may see
// the trades but not the quotes of a market shows the last, change and volume and leaves the bid,
// ask and sizes empty; a free quote (127) and a fully allowed one show both.
TEST_F(AlgoFrameUi, TheQuoteStripShowsTheTradeAndQuoteCellsTheStationAllows)
{
    // The callback allows trades for each id but 9 and quotes for 5 alone. It refuses quotes for
    // 127, so the full strip shown for that id below comes from the frame's own rule for free
    // quotes.
    services.QuoteRights = [](int id, bool& trade, bool& quote) {
        trade = id != 9;
        quote = id == 5;
    };
    WritePrivateProfileString("AlgoOE-3", "Symbol", "IBM", file.c_str());
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    CQuoteInfo q;
    q.Sym = "IBM";
    q.BidPrice = 120.5;
    q.AskPrice = 120.6;
    q.LastPrice = 120.55;
    // The change cell needs a close to compare with: 120.55 - 119.0 = 1.55.
    q.ClosePrice = 119.0;
    q.CumVolume = 5000;
    struct Case {
        int id;
        bool trades, quotes;
    };
    // The same strip is used throughout, so id 9, coming last, also shows that cells filled by an
    // earlier reply are emptied.
    for (const Case c : {Case{7, true, false}, Case{5, true, true}, Case{127, true, true}, Case{9, false, false}}) {
        w.OnQuoteReply(&q, c.id);
        EXPECT_EQ(w.QuoteBar()->CellText(0), "IBM") << c.id;
        // Columns 1, 2 and 8 are the trade cells; 3, 4, 5 and 19 are the quote cells. The symbol
        // in column 0 shows whatever the rights are.
        for (int column : {1, 2, 8})
            EXPECT_EQ(!w.QuoteBar()->CellText(column).empty(), c.trades) << "id " << c.id << ", column " << column;
        for (int column : {3, 4, 5, 19})
            EXPECT_EQ(!w.QuoteBar()->CellText(column).empty(), c.quotes) << "id " << c.id << ", column " << column;
    }
    w.OnQuoteReply(&q, 7);
    tvltest::SaveScreenshot(&w, "algo_trades_without_quotes");
}

TEST_F(AlgoFrameUi, SavingUnderOneKeepsTheTemplateAndUnderThreeWritesBothWithoutTheLinkGroupInTheTemplate)
{
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    w.SetLinkGroup(2);
    // The argument names the section, not the window number in the services: 1 writes AlgoOE-1
    // alone, while 3 writes its own section and the template.
    w.SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileSectionNames(file.c_str()), std::vector<std::string>{"AlgoOE-1"});
    w.SaveSettings(3);
    EXPECT_EQ(GetPrivateProfileInt("AlgoOE-3", "LinkGroup", 0, file.c_str()), 2);
    // "none" is the fallback passed to the read, so getting it back means that the key is absent
    // from the template.
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "LinkGroup", "none", file.c_str()), "none");
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "ControlBars", "", file.c_str()), "1,1,0,0,0");
    const std::string columns = GetPrivateProfileString("AlgoOE-3", "Columns", "", file.c_str());
    EXPECT_EQ(std::count(columns.begin(), columns.end(), ','), 25) << columns;
}
} // namespace

#include "FrontEnd/Zari/algo/ui/AlgoSettingsDlg.h"

#include <QApplication>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QTableWidget>
#include <QTimer>

namespace {
// Runs `step` on the settings dialog once it is up (the dialog is modal, so from the event loop).
void AlgoWhenSettingsUp(CAlgoFrame& w, std::function<void(CAlgoSettingsDlg&)> step)
{
    // The timer belongs to the window and so cannot outlive it. The step is captured by value,
    // because it runs after this function has returned; what the step itself refers to must still
    // be alive then.
    auto* poll = new QTimer(&w);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, &w, [&w, step, poll] {
        if (CAlgoSettingsDlg* d = w.SettingsDialog(); d && d->isVisible()) {
            // Stopped first, as the step may run events and must not be entered twice. The timer
            // is deleted later because this code runs inside its own signal.
            poll->stop();
            poll->deleteLater();
            step(*d);
        }
    });
    poll->start();
}

// Finds the settings command by the id in the action's data and gives null when no menu holds it.
QAction* AlgoSettingsAction(CAlgoFrame& w)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->data().toInt() == 33113)
                    return a;
    return nullptr;
}

TEST_F(AlgoFrameUi, SettingsDialogFromTheMenuAppliesDefaultsAndColumnsAndSavesBothSections)
{
    WritePrivateProfileString("AlgoOE-3", "DefDest", "CITADEL", file.c_str());
    WritePrivateProfileString("AlgoOE-3", "DefStrategy", "VWAP", file.c_str());
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    QTableWidget* list = w.QuoteBar()->List();
    ASSERT_FALSE(list->isColumnHidden(0));
    // The column is hidden on the list itself, so an unticked row 5 in the dialog proves that the
    // ticks are read from the live list and not from the settings file.
    list->setColumnHidden(5, true);
    QAction* item = AlgoSettingsAction(w);
    ASSERT_NE(item, nullptr) << "the Settings menu offers no window settings";

    bool checked = false;
    // The step runs while trigger() below is still waiting for the dialog, so capturing the locals
    // by reference is valid.
    AlgoWhenSettingsUp(w, [&](CAlgoSettingsDlg& d) {
        // Set so that the test fails if the dialog never came up, instead of passing with none of
        // these checks run.
        checked = true;
        // Only the enabled algorithm brokers; NYSE is not one.
        EXPECT_EQ(d.DestBox()->count(), 2);
        EXPECT_EQ(d.DestBox()->currentText(), "CITADEL");
        EXPECT_EQ(d.StrategyBox()->currentText(), "VWAP");
        EXPECT_EQ(d.Columns()->item(5)->checkState(), Qt::Unchecked) << "a hidden column showed ticked";
        EXPECT_EQ(d.Columns()->item(0)->checkState(), Qt::Checked);
        d.DestBox()->setCurrentText("LIME");
        EXPECT_EQ(d.StrategyBox()->currentText(), "VWAP") << "LIME offers VWAP too: it stays chosen";
        // A change of broker keeps the strategy when the new broker has it too, and leaves nothing
        // chosen otherwise. VWAP survives the switch to LIME; SCALEPOV does not survive the switch
        // back.
        d.StrategyBox()->setCurrentText("SCALEPOV");
        d.DestBox()->setCurrentText("CITADEL");
        EXPECT_EQ(d.StrategyBox()->currentIndex(), -1) << "CITADEL has no SCALEPOV";
        d.StrategyBox()->setCurrentText("TWAP");
        d.Columns()->item(0)->setCheckState(Qt::Unchecked);
        d.Columns()->item(5)->setCheckState(Qt::Checked);
        d.AcctBox()->setCurrentText("A2");
        d.QtyEdit()->setText("12x");
        d.accept();
        EXPECT_TRUE(d.isVisible()) << "a quantity that is not a number closed the dialog";
        // The refusal opens a modal box with the dialog as its parent. It is closed here so that
        // the dialog can be worked again.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &d && top->isModal() && top->isVisible() && top->parent() == &d)
                top->close();
        d.QtyEdit()->setText("250");
        auto* spin = d.findChild<QSpinBox*>();
        // One step is 100: up from 250 gives 350, two down give 150, and the Up key returns to
        // 250.
        spin->stepUp();
        EXPECT_EQ(d.QtyEdit()->text(), "350") << "a spin step is a quantity step";
        spin->stepDown();
        spin->stepDown();
        EXPECT_EQ(d.QtyEdit()->text(), "150") << "the spin steps the quantity both ways";
        QTest::keyClick(d.QtyEdit(), Qt::Key_Up);
        EXPECT_EQ(d.QtyEdit()->text(), "250") << "Up steps it too";
        d.PriceBox()->setEditText("10.00");
        // The price steps by 0.01, so 10.00 becomes 9.99, and the spin's step up leads back to 10.
        QTest::keyClick(d.PriceBox()->lineEdit(), Qt::Key_Down);
        EXPECT_EQ(d.PriceBox()->currentText(), "9.99") << "Down steps the price";
        auto* priceSpin = FindCtrlAs<CPriceSpinCombo>(&d, 1178);
        ASSERT_NE(priceSpin, nullptr);
        priceSpin->OnSpinDelta(1);
        EXPECT_EQ(d.PriceBox()->currentText(), "10") << "the price box's spin steps the price (the shared control drops zero decimals)";
        // The quantity is set outright, so the checks after the dialog do not hang on the stepping
        // above.
        d.QtyEdit()->setText("250");
        d.accept();
    });
    item->trigger();
    ASSERT_TRUE(checked);

    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_FALSE(list->isColumnHidden(5));
    // A column brought back gets a width of 70, since a hidden one has no width to return to.
    EXPECT_EQ(list->columnWidth(5), 70);
    EXPECT_EQ(w.View()->Qty(), "250");
    EXPECT_EQ(w.View()->Destination(), "CITADEL");
    EXPECT_EQ(w.View()->Strategy(), "TWAP");
    EXPECT_EQ(w.View()->Account(), "A2");
    // Accepting the dialog saves to the window's section and to the template alike.
    for (const char* section : {"AlgoOE-3", "AlgoOE-0"}) {
        EXPECT_EQ(GetPrivateProfileString(section, "DefQty", "", file.c_str()), "250") << section;
        EXPECT_EQ(GetPrivateProfileString(section, "DefStrategy", "", file.c_str()), "TWAP") << section;
        const std::string widths = GetPrivateProfileString(section, "ColWidths", "", file.c_str());
        // A hidden column is saved as width 0, and the first width belongs to column 0.
        EXPECT_EQ(widths.substr(0, 2), "0,") << section << " " << widths;
    }
}

TEST_F(AlgoFrameUi, CancelledSettingsChangeNothing)
{
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    AlgoWhenSettingsUp(w, [](CAlgoSettingsDlg& d) {
        d.QtyEdit()->setText("999");
        d.Columns()->item(0)->setCheckState(Qt::Unchecked);
        d.reject();
    });
    // The command is sent straight to the frame here; it opens the same modal dialog as the menu
    // item and returns once the step has rejected it.
    w.OnCommand(33113);
    EXPECT_FALSE(w.QuoteBar()->List()->isColumnHidden(0));
    EXPECT_NE(w.View()->Qty(), "999");
    // Nothing has been saved before this point, so a single section in the file would mean that
    // Cancel wrote something.
    EXPECT_TRUE(GetPrivateProfileSectionNames(file.c_str()).empty());
}
} // namespace

namespace algo_frame_ui_boxes {
// Closes the message boxes that open and keeps their texts.
struct FrameBoxWatcher {
    // Shared with the timer's lambda, which holds its own reference, so the list stays valid
    // however the two are destroyed.
    std::shared_ptr<std::vector<std::string>> texts = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<bool> on = std::make_shared<bool>(true);
    QTimer timer;
    FrameBoxWatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [t = texts] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    // The text is taken before the box is ended, since the box may not exist
                    // afterwards.
                    t->push_back(box->text().toStdString());
                    box->done(QMessageBox::Ok);
                }
        });
        // The boxes are looked for every 20 ms and only while events run, so a test waits with
        // qWait after an action before it counts the texts.
        timer.start(20);
    }
};

// An order of 1000 with 600 left, so 400 are done. A new quantity has to cover those 400, and the
// new leaves are the new quantity less 400.
CAlgoChangedOrder ItgOrderToChange()
{
    CAlgoChangedOrder order;
    order.RecordId = 9;
    order.Symbol = "IBM";
    order.Acct = "A1";
    order.Dest = "ITG";
    order.Strategy = "VWAP";
    order.Side = 'B';
    order.Qty = 1000;
    order.Leaves = 600;  // 400 done
    order.Price = "MKT";
    order.Tif = "DAY";
    return order;
}
} // namespace algo_frame_ui_boxes

namespace {
using namespace algo_frame_ui_boxes;

TEST_F(AlgoFrameUi, AReplaceSendsTheLeavesOfWhatIsNotDoneAndClosesOnlyOnceTheGateTookIt)
{
    services.Destinations = [] { return std::vector<CAlgoDestEntry>{{"ITG", 'A', true}}; };
    services.ApplyPriceType = [](COrderMsg& o, const std::string& price, const CQuoteInfo*) {
        o.PriceType = price == "MKT" ? 1 : 5;
    };
    services.AccountKnown = [](const std::string& a) { return a == "A1"; };
    // The services capture these by reference, so the test can change the right to replace and the
    // gate's answer between sends on the same window.
    bool mayReplace = false, gateTakes = false;
    int oldQty = 0, leaves = -1, sends = 0;
    std::string strategy;
    services.MayReplace = [&] { return mayReplace; };
    // Plays the copy of the working order. Its two flag bits let the test see which survive a
    // replace.
    services.CopyForReplace = [](int id, COrderMsg& o) {
        o.RecordId = id;
        o.OrderFlags2 = 0x40000 | 0x1;  // a panel bit and one of the order's own
        return true;
    };
    int flags2 = 0;
    services.SendOrder = [&](COrderMsg& o, const CQuoteInfo*) {
        ++sends;
        oldQty = o.OldQty;
        leaves = o.LvsQty;
        strategy = o.Strategy;
        flags2 = o.OrderFlags2;
        return gateTakes;
    };
    // The window deletes itself when it closes, so it has to be on the heap. The QPointer turns
    // null at that moment and is how the test sees the close.
    auto* w = new CAlgoFrame(services);
    QPointer<CAlgoFrame> alive(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SetChangedOrder(ItgOrderToChange());
    w->show();
    w->StartUp();
    ASSERT_NE(w->View()->Panel(), nullptr);
    EXPECT_FALSE(w->View()->Panel()->Model().Enabled(1705)) << "a replace keeps its neutrality group";
    FrameBoxWatcher boxes;

    // Without the right the trader is told, and nothing goes.
    w->SendAlgoOrder();
    QTest::qWait(100);
    ASSERT_EQ(boxes.texts->size(), 1u);
    EXPECT_EQ(boxes.texts->back(), "You are not permitted to replace orders.");
    EXPECT_EQ(sends, 0);

    // Below what is done: refused, the quantity focused.
    mayReplace = true;
    // 300 is less than the 400 already done, so the order must not reach SendOrder.
    w->View()->SetQty("300");
    w->SendAlgoOrder();
    QTest::qWait(100);
    ASSERT_EQ(boxes.texts->size(), 2u);
    EXPECT_EQ(boxes.texts->back(), "The new quantity is below what the order has already executed.");
    EXPECT_EQ(sends, 0);

    // The gate refuses: the window stays to be mended.
    w->View()->SetQty("1500");
    w->SendAlgoOrder();
    QTest::qWait(50);
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(oldQty, 1000);
    // 1500 wanted less 400 done leaves 1100, while OldQty still holds the 1000 of the order being
    // replaced.
    EXPECT_EQ(leaves, 1100);
    EXPECT_EQ(strategy, "VWAP");
    EXPECT_EQ(flags2 & 0x1, 0x1) << "the order's own bit stays";
    // The panel's own bits are cleared before the panel writes its present state; otherwise an
    // option switched off would stay set from the old order.
    EXPECT_EQ(flags2 & 0x40000, 0) << "the panel's bits are set afresh";
    ASSERT_TRUE(alive);
    EXPECT_TRUE(w->isVisible());

    gateTakes = true;
    w->SendAlgoOrder();
    // The deletion happens in the event loop after the close, so it is waited for and not checked
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000)) << "the window stayed after its replace went";
    EXPECT_EQ(sends, 2);
}

TEST_F(AlgoFrameUi, ANumberFieldThatDoesNotReadIsRefusedAndFocused)
{
    services.Destinations = [] { return std::vector<CAlgoDestEntry>{{"LIME", 'A', true}}; };
    services.AccountKnown = [](const std::string&) { return true; };
    int sends = 0;
    // Counts the call and reports success, as the count is above 0 from the first call on.
    services.SendOrder = [&](COrderMsg&, const CQuoteInfo*) { return ++sends > 0; };
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    CAlgoView* v = w.View();
    v->DestBox()->setCurrentIndex(v->DestBox()->findText("LIME"));
    // The index set in code raises no activated signal, so it is emitted to make the view load the
    // broker's strategies. The strategy follows, as its choice builds the panel.
    emit v->DestBox()->activated(v->DestBox()->currentIndex());
    v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("VWAP"));
    emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
    ASSERT_NE(v->Panel(), nullptr);
    v->SetSymbol("IBM");
    v->AcctBox()->setEditText("A1");
    v->SelectSide('B');
    v->SetQty("100");
    v->TifBox()->setCurrentIndex(0);
    v->SetPrice("10.5");
    auto* upper = qobject_cast<QLineEdit*>(v->Panel()->Control(1176));
    ASSERT_NE(upper, nullptr);
    upper->setFocus();
    // The rest of the order is complete, so the unreadable "2x" is the only reason left for a
    // refusal.
    QTest::keyClicks(upper, "2x");
    FrameBoxWatcher boxes;
    w.SendAlgoOrder();
    QTest::qWait(100);
    ASSERT_EQ(boxes.texts->size(), 1u);
    EXPECT_EQ(boxes.texts->back(), "Please enter a number.");
    EXPECT_EQ(w.focusWidget(), upper) << "the field that does not read keeps the focus";
    EXPECT_EQ(sends, 0);
    // With the field mended, the same window sends; the earlier refusal leaves nothing behind that
    // blocks it.
    upper->clear();
    QTest::keyClicks(upper, "20");
    w.SendAlgoOrder();
    EXPECT_EQ(sends, 1);
}

TEST_F(AlgoFrameUi, StrategyDefaultsAreSavedFromThePanelAndAFailedWriteIsSaid)
{
    services.Destinations = [] { return std::vector<CAlgoDestEntry>{{"LIME", 'A', true}}; };
    // Plays the stored defaults: loading hands out a pointer to it, and a save that works copies
    // into it, so a reload shows what was last saved.
    CAlgoStrat kept;
    kept.SetDefaults();
    kept.MaxPctVolume = 15;
    bool writes = false;
    std::vector<std::string> savedKeys;
    services.AlgoStrat = [&](const std::string&, const std::string&) { return &kept; };
    services.SaveAlgoStrat = [&](const std::string& dest, const std::string& strategy, const CAlgoStrat& d) {
        // The key is noted even when the write fails, so savedKeys counts attempts and not
        // successes.
        savedKeys.push_back(dest + "_" + strategy);
        if (writes)
            kept = d;
        return writes;
    };
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    CAlgoView* v = w.View();
    v->DestBox()->setCurrentIndex(v->DestBox()->findText("LIME"));
    emit v->DestBox()->activated(v->DestBox()->currentIndex());
    v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("VWAP"));
    emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
    CAlgoPanel* panel = v->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Control(1176))->text().toStdString(), "15") << "defaults loaded";
    panel->SetValue(1176, "25");
    FrameBoxWatcher boxes;
    // The failed write leaves kept at 15, while the panel still shows the 25 that the next attempt
    // saves.
    w.OnCommand(1596);
    QTest::qWait(100);
    ASSERT_EQ(boxes.texts->size(), 1u);
    EXPECT_EQ(boxes.texts->back(), "The defaults could not be saved.");
    writes = true;
    w.OnCommand(1596);
    QTest::qWait(100);
    ASSERT_EQ(boxes.texts->size(), 2u);
    EXPECT_EQ(boxes.texts->back(), "LIME/VWAP defaults saved.");
    EXPECT_EQ(kept.MaxPctVolume, 25);
    EXPECT_EQ(savedKeys.back(), "LIME_VWAP");
    // Lower above upper is refused before anything is written.
    panel->SetValue(1174, "30");
    w.OnCommand(1596);
    QTest::qWait(100);
    // The count is still 2, from the failed and the good save: with lower 30 above upper 25 the
    // save service was not called at all.
    EXPECT_EQ(savedKeys.size(), 2u);
    panel->SetValue(1176, "5");
    // Reloading drops the unsaved 5 and takes the stored 25 again.
    w.OnCommand(1793);
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Control(1176))->text().toStdString(), "25") << "reloaded";
}

TEST_F(AlgoFrameUi, EachBrokerPanelShowsItsStrategysForm)
{
    services.Destinations = [] {
        return std::vector<CAlgoDestEntry>{{"BAML", 'A', true}, {"CITADEL", 'A', true}, {"CLEARPOOL", 'A', true},
                                           {"ITG", 'A', true}, {"LIME", 'A', true}};
    };
    CAlgoFrame w(services);
    w.resize(900, 330);
    w.show();
    w.StartUp();
    CAlgoView* v = w.View();
    // Each row holds a broker, a strategy, the form expected for the pair and one control that has
    // to exist on it.
    const std::tuple<const char*, const char*, int, int> forms[] = {
        {"BAML", "SMA", 629, 1029}, {"CITADEL", "VWAP", 707, 1460}, {"CLEARPOOL", "VWAP", 603, 1530},
        {"ITG", "DYNAMIC IS", 351, 1170}, {"LIME", "POV", 717, 1049}};
    for (const auto& [dest, strategy, id, control] : forms) {
        v->DestBox()->setCurrentIndex(v->DestBox()->findText(dest));
        emit v->DestBox()->activated(v->DestBox()->currentIndex());
        v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText(strategy));
        emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
        ASSERT_NE(v->Panel(), nullptr) << dest;
        EXPECT_EQ(v->Panel()->Model().TemplateId(), id);
        EXPECT_NE(v->Panel()->Control(control), nullptr) << dest << " " << control;
        // Gives the new panel a moment to be laid out and painted before the picture is taken.
        QTest::qWait(20);
        tvltest::SaveScreenshot(&w, std::string("algo_panel_") + dest);
    }
    // A quantity choice steps its number with its arrows.
    v->DestBox()->setCurrentIndex(v->DestBox()->findText("CLEARPOOL"));
    emit v->DestBox()->activated(v->DestBox()->currentIndex());
    v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("VWAP"));
    emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
    auto* display = qobject_cast<QComboBox*>(v->Panel()->Control(1530));
    ASSERT_NE(display, nullptr);
    QToolButton* up = nullptr;
    // The arrows are separate buttons that share the choice's parent, so they are searched for
    // there and told apart by their arrow type.
    for (QToolButton* b : display->parentWidget()->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow)
            up = b;
    ASSERT_NE(up, nullptr) << "the display choice has no arrows";
    v->Panel()->SetValue(1530, "200");
    up->click();
    // One click adds 1 to 200. The model and the box are both checked, since the order is read
    // from one and the trader sees the other.
    EXPECT_EQ(v->Panel()->Model().Text(1530), "201");
    EXPECT_EQ(display->currentText(), "201");
    // BAML SMA's peg fields follow its tick box on screen too.
    v->DestBox()->setCurrentIndex(v->DestBox()->findText("BAML"));
    emit v->DestBox()->activated(v->DestBox()->currentIndex());
    v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("SMA"));
    emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
    QWidget* peg = v->Panel()->Control(1355);
    ASSERT_NE(peg, nullptr);
    // The peg field starts locked because its tick box, 1029, is off; one click ticks it and frees
    // the field.
    EXPECT_FALSE(peg->isEnabled());
    qobject_cast<QCheckBox*>(v->Panel()->Control(1029))->click();
    EXPECT_TRUE(peg->isEnabled());
}

TEST_F(AlgoFrameUi, SendingHotkeysAskOnceForRepeatsAndWaitForTheirSymbolsQuote)
{
    services.Destinations = [] { return std::vector<CAlgoDestEntry>{{"ITG", 'A', true}}; };
    services.AccountKnown = [](const std::string& a) { return a == "A1"; };
    services.ApplyPriceType = [](COrderMsg& o, const std::string& price, const CQuoteInfo*) {
        o.PriceType = 5;
        o.LmtPrice = std::atof(price.c_str());
    };
    CAlgoStrat vwap;
    vwap.SetDefaults();
    // An unusual 7 makes the strategy's defaults easy to recognise at the end of the sent text.
    vwap.TargetPctVolume = 7;
    services.AlgoStrat = [&](const std::string&, const std::string&) { return &vwap; };
    std::vector<std::string> sent;
    services.SendOrder = [&](COrderMsg& o, const CQuoteInfo*) {
        // Puts the fields that matter into one line, such as "MSFT B 200 ITG/VWAP 7", so one
        // comparison covers the whole order.
        sent.push_back(o.Sym + " " + o.Side + " " + std::to_string(o.Qty) + " " + o.Dest + "/" + o.Strategy + " " +
                       std::to_string(static_cast<int>(o.TargetPctVolume)));
        return true;
    };
    bool yes = false;
    int asked = 0;
    // The comma counts the question first and then returns the present answer, which the test
    // changes between presses.
    services.Ask = [&](const std::string&, int) { return ++asked, yes; };
    services.MultipleHotkeyOrders = [] { return true; };
    services.HkRepeatBox = true;
    CHotKeyRow three;
    three.CommandId = 11000;
    three.VirtualKey = 0x78;
    three.Kind = hk::kKindOrder;
    three.IsAlgo = true;
    three.Action = 1;
    three.Quantity = 200;
    // The press stands for three orders of 200 each, which is what the question is about.
    three.RepeatCount = 3;
    three.Destination = "ITG";
    three.Strategy = "VWAP";
    three.Account = "A1";
    three.Tif = "DAY";
    three.LimitBase = "10.5";
    three.Symbol = "Current";
    three.Route = 1;  // the sending kind
    // Differs from the first in having no repeat and a fixed symbol, so pressing it while the
    // window shows MSFT means a change of symbol.
    CHotKeyRow other = three;
    other.CommandId = 11001;
    other.VirtualKey = 0x79;
    other.RepeatCount = 1;
    other.Symbol = "IBM";
    CHotKeyTable table;
    table.LoadLines({three.Format(), other.Format()});
    table.BuildFromRows();
    services.HotKeys = &table;
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    w.View()->SetSymbol("MSFT");

    // A sending hotkey arrives as its id plus 2000; the staging one further down arrives as the
    // plain id.
    w.OnCommand(11000 + 2000);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sent.empty()) << "answered No";
    yes = true;
    w.OnCommand(11000 + 2000);
    // One Yes covers the whole press: three orders go.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.front(), "MSFT B 200 ITG/VWAP 7") << "the strategy's defaults go with a hotkey order";

    // Another symbol: nothing goes until its quote is in; a second sending hotkey meanwhile is ignored.
    sent.clear();
    // The window shows MSFT and this hotkey names IBM, so the order is held until a quote for IBM
    // can price it.
    w.OnCommand(11001 + 2000);
    EXPECT_TRUE(w.HotkeyPending());
    w.OnCommand(11000 + 2000);
    EXPECT_TRUE(sent.empty());
    CQuoteInfo msft;
    msft.Sym = "MSFT";
    w.OnHotkeyQuote("MSFT");
    EXPECT_TRUE(sent.empty()) << "another symbol's reply";
    CQuoteInfo ibm;
    ibm.Sym = "IBM";
    ibm.BidPrice = 10;
    ibm.AskPrice = 10.1;
    // The awaited reply releases the held order. Exactly one goes, so the press made in between
    // was dropped and not queued.
    w.OnQuoteReply(&ibm);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().substr(0, 5), "IBM B");
    EXPECT_FALSE(w.HotkeyPending());

    // A plain hotkey that closes the position stages its order: IBM in A1 is long 300.
    CHotKeyRow cover = three;
    cover.CommandId = 11002;
    cover.Action = 7;
    cover.Route = 0;  // the staging kind
    cover.Symbol = "Current";
    // All three rows are loaded and the table is built again, so that the new command id can be
    // found.
    table.LoadLines({three.Format(), other.Format(), cover.Format()});
    table.BuildFromRows();
    w.View()->AcctBox()->setEditText("A1");
    // The position is refreshed before the press, because the hotkey takes its side and quantity
    // from it.
    w.RefreshAccountState("IBM", "A1");
    ASSERT_EQ(w.Position(), 300);
    sent.clear();
    w.OnCommand(11002);
    EXPECT_TRUE(sent.empty()) << "a plain hotkey only stages";
    // Closing a long position means selling, and the quantity is the position's 300 and not the
    // 200 in the row.
    EXPECT_EQ(w.View()->SideCode(), 'S');
    EXPECT_EQ(w.View()->Qty(), "300");
    EXPECT_EQ(w.View()->Price(), "10.50");
}

TEST_F(AlgoFrameUi, ASymbolDroppedFromAGridBecomesTheWindowsSymbolAndBackspaceStartsItOver)
{
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    CDragAndDropInfo info;
    info.m_lstFirst = {"IBM"};
    // The grid's encoded text goes to the same entry point as a desk order's; the view tells the
    // two apart by their content.
    w.View()->DropText(info.IncodeFixString());
    EXPECT_EQ(w.View()->Symbol(), "IBM");
    ASSERT_FALSE(quotes.empty());
    EXPECT_EQ(quotes.back(), "+IBM") << "the dropped symbol's quote is asked for";
    // A desk order's text is not a symbol; one the cache does not hold is refused with a box.
    std::vector<std::string> boxes;
    // The hook answers OK in place of a real box and keeps its text. It refers to a local list, so
    // the earlier hook is put back straight after the drop.
    const MessageBoxHook before = SetMessageBoxHook([&boxes](const MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return IDOK;
    });
    w.View()->DropText("_TVL~BUY~MSFT~10~100~A1~7~0~DAY~ITG~");
    SetMessageBoxHook(before);
    EXPECT_EQ(w.View()->Symbol(), "IBM");
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot find desk order record."});
    EXPECT_FALSE(w.DeskLink());

    QLineEdit* edit = w.View()->SymbolBox()->lineEdit();
    edit->setFocus();
    // With the cursor after the M, an ordinary Backspace would leave "IB"; here the whole symbol
    // goes.
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text().toStdString(), "");
}

} // namespace
