// The algo window's desk link and hotkey buttons over services a test gives it: a dropped desk
// order listed, loaded and checked on a send, a fill that ends it unlinking the window, and the
// hotkey buttons read from the window's section, laid out over their rows, pressed and saved.
#include "FrontEnd/Zari/algo/ui/AlgoBars.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCompleter>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

// Answers every message box with OK and keeps its text and caption.
struct BarsBoxes {
    std::vector<std::string> texts, captions;
    // The hook that was in place is put back by the destructor. The new hook captures this object,
    // so it must not stay installed once the object is gone.
    MessageBoxHook before;
    BarsBoxes()
    {
        before = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            captions.push_back(r.caption);
            return IDOK;
        });
    }
    ~BarsBoxes() { SetMessageBoxHook(before); }
};

// Members are initialised in declaration order, so the directory must stand before the file path
// built from it. The callbacks capture the fixture and write to its lists, which is how tests see
// what the window asked for.
struct AlgoBarsUi : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::string file = (dir.path() / "last.ini").string();
    std::vector<std::string> quotes, watched;
    std::map<int, AlgoDeskFacts> desk;
    // Only the fields the tests compare are copied from an order, taken at the moment of sending.
    struct Sent {
        int ParentRecordId = 0, OrderFlags = 0, Qty = 0;
        char Side = 0;
    };
    std::vector<Sent> sent;
    CAlgoFrameServices services;

    AlgoBarsUi()
    {
        services.SettingsFile = file;
        services.WindowNumber = 3;
        // A plus or minus before the symbol tells a quote being asked for from one being released.
        services.RequestQuote = [this](const std::string& s, bool on) { quotes.push_back((on ? "+" : "-") + s); };
        services.Accounts = [] { return std::vector<std::string>{"A1", "ALICE-1"}; };
        services.Destinations = [] {
            // The desk orders below carry the destination "DESK", which is not in this list.
            // Loading one therefore leaves the window on its default destination.
            return std::vector<CAlgoDestEntry>{{"CITADEL", 'A', true}, {"LIME", 'A', true}, {"ITG", 'A', true}};
        };
        services.AccountKnown = [](const std::string&) { return true; };
        services.ApplyPriceType = [](COrderMsg& o, const std::string& price, const CQuoteInfo*) {
            o.PriceType = price == "MKT" ? 1 : 5;
            // For "MKT" the conversion finds no number and gives 0, so a market order has no limit
            // price.
            o.LmtPrice = std::atof(price.c_str());
        };
        // The map is read on each call, so a test that edits or removes a desk order changes what
        // the window finds next.
        services.FindDeskOrder = [this](int id) -> std::optional<AlgoDeskFacts> {
            const auto it = desk.find(id);
            return it == desk.end() ? std::nullopt : std::optional(it->second);
        };
        // Order 42 already has 800 in child orders, which leaves 200 of its 1000 for the window to
        // offer.
        services.ChildOrderQty = [](int id) { return id == 42 ? 800 : 0; };
        services.DeskQtySetting = 2;
        services.WatchAccount = [this](const std::string& a) { watched.push_back(a); };
        // Returning true reports the order as accepted; the test then reads the copy in the list.
        services.SendOrder = [this](COrderMsg& o, const CQuoteInfo*) {
            sent.push_back({o.ParentRecordId, o.OrderFlags, o.Qty, o.Side});
            return true;
        };
        desk[42] = AlgoDeskFacts{42, 'B', 'E', 1000, 1000, "MSFT", "10.25", "DESK", "ALICE-1"};
        desk[43] = AlgoDeskFacts{43, 'S', 'E', 500, 500, "IBM", "MKT", "DESK", "ALICE-1"};
        // An option order, kept here to be refused when it is dropped.
        desk[44] = AlgoDeskFacts{44, 'B', 'O', 10, 10, "MSFT 250C", "1.00", "DESK", "ALICE-1"};
        // The section's number matches WindowNumber. The keys are written before a test builds its
        // window, so they are in the file when the settings are read.
        WritePrivateProfileString("AlgoOE-3", "DefDest", "LIME", file.c_str());
        WritePrivateProfileString("AlgoOE-3", "DefStrategy", "VWAP", file.c_str());
    }
};

TEST_F(AlgoBarsUi, ADroppedDeskOrderLinksTheWindowAndItsSendsGoAsItsChildren)
{
    CAlgoFrame w(services);
    w.resize(640, 260);
    w.show();
    w.StartUp();
    // The hook goes in after start-up, so the lists hold only the messages caused by the steps
    // below.
    BarsBoxes boxes;
    // Refused drops change nothing: an option order, and a record the cache does not hold.
    w.View()->DropText("_TVL~BUY~MSFT 250C~1.00~10~ALICE-1~44~0~DAY~ITG~|");
    // The fields after the marker are side, symbol, price, quantity, account, desk order id,
    // no-forward mark, time in force and destination. Id 99 is not in the desk map, so the lookup
    // fails.
    w.View()->DropText("_TVL~BUY~MSFT~10~10~ALICE-1~99~0~DAY~ITG~|");
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Desk order is not an equity order.", "Cannot find desk order record."}));
    EXPECT_FALSE(w.DeskLink());
    EXPECT_FALSE(w.DeskBar()->isVisible());

    // The dropped text names another account and destination: the desk order's own win.
    w.View()->DropText("_TVL~BUY~MSFT~10.25~1000~OTHER-9~42~1~DAY~CITADEL~|");
    ASSERT_TRUE(w.DeskLink());
    EXPECT_TRUE(w.DeskBar()->isVisible());
    EXPECT_FALSE(w.View()->SymbolBox()->isEnabled());
    // Of the three drops so far only the accepted one starts watching an account, and it is the
    // desk order's, not the one named in the text.
    EXPECT_EQ(watched, std::vector<std::string>{"ALICE-1"});
    QComboBox* list = w.DeskBar()->Combo();
    ASSERT_EQ(list->count(), 1);
    // The entry shows side, quantity, open quantity in brackets, symbol, price, destination,
    // account and id.
    EXPECT_EQ(list->itemText(0).toStdString(), "BUY 1000 (1000) MSFT 10.25 DESK ALICE-1 - 42");
    CAlgoView* v = w.View();
    EXPECT_EQ(v->Symbol(), "MSFT");
    EXPECT_EQ(quotes.back(), "+MSFT");
    EXPECT_EQ(v->Account(), "ALICE-1");
    EXPECT_EQ(v->Qty(), "200") << "1,000 less 800 in child orders";
    EXPECT_EQ(v->Price(), "10.25");
    EXPECT_EQ(v->Destination(), "LIME") << "the desk venue is no broker: the window's default";
    EXPECT_EQ(v->SideCode(), 'B');
    // The same order dropped again is selected, not listed twice; a second one is added and chosen.
    w.View()->DropText("_TVL~SELL~IBM~MKT~500~ALICE-1~43~0~DAY~ITG~|");
    w.View()->DropText("_TVL~BUY~MSFT~10.25~1000~ALICE-1~42~1~DAY~<Use Global Default>~|");
    // Three accepted drops make two entries, because the id decides whether an order is already
    // listed. Dropping 42 again moves the choice from 43 back to 42.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(w.ChosenDeskOrder(), 42);
    tvltest::SaveScreenshot(&w, "algo_desk_bar_ui");

    // The side must be the desk order's; then the order goes as its child with the no-forward bit.
    v->StrategyBox()->setCurrentIndex(v->StrategyBox()->findText("VWAP"));
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the test emits it to make the window react as it would to a pick.
    emit v->StrategyBox()->activated(v->StrategyBox()->currentIndex());
    v->TifBox()->setCurrentIndex(0);
    // Order 42 is a buy, so this is the wrong side on purpose.
    v->SelectSide('S');
    boxes.texts.clear();
    w.SendAlgoOrder();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Side does not match currently selected desk order."});
    EXPECT_EQ(boxes.captions.back(), "Order Entry");
    // The refused send leaves the focus on the desk order list, where the choice can be corrected.
    EXPECT_EQ(w.focusWidget(), list);
    EXPECT_TRUE(sent.empty());
    v->SelectSide('B');
    w.SendAlgoOrder();
    // The failure text checks for an empty list first, since back() on an empty vector is
    // undefined.
    ASSERT_EQ(sent.size(), 1u) << (boxes.texts.empty() ? "" : boxes.texts.back());
    EXPECT_EQ(sent[0].ParentRecordId, 42);
    // Masking compares just these bits and lets the order carry others. The drop of 42 had 1 in
    // its no-forward field; the hotkey test drops it with 0 and finds 0x100 clear.
    EXPECT_EQ(sent[0].OrderFlags & 0x1004100, 0x1004100);

    // A partial fill of the chosen order rewrites its entry; the other order filled away goes alone.
    desk[42].Leaves = 600;
    w.OnDeskOrderUpdate(42, 600);
    EXPECT_EQ(list->itemText(0).toStdString(), "BUY 1000 (600) MSFT 10.25 DESK ALICE-1 - 42");
    EXPECT_EQ(list->currentIndex(), 0);
    // An open quantity of 0 ends a desk order. This one is not the chosen one, so its entry goes
    // and the choice stays on 42.
    w.OnDeskOrderUpdate(43, 0);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(w.ChosenDeskOrder(), 42);
    // The chosen order done: the window is unlinked from it and its symbol cleared.
    w.OnDeskOrderUpdate(42, 0);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(w.ChosenDeskOrder(), 0);
    EXPECT_EQ(v->Symbol(), "");
    sent.clear();
    boxes.texts.clear();
    // The list is empty but the desk link is still in force, so a send without a chosen order is
    // refused instead of going out as an ordinary order.
    w.SendAlgoOrder();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"No desk order is currently selected."});
    EXPECT_TRUE(sent.empty());
    // The desk bar's command shows its state and is not offered in the menu.
    EXPECT_TRUE(w.IsChecked(33170));
    EXPECT_FALSE(w.IsEnabled(33170));
}

TEST_F(AlgoBarsUi, ASendingHotkeyUnderTheDeskLinkMustMatchTheDeskOrderToo)
{
    // With Route 1 the hotkey sends at once instead of filling the fields. Action 2 sells and 1
    // buys; "Current" takes the symbol and account from the window, which here means from the desk
    // order.
    CHotKeyRow sell;
    sell.CommandId = 11000;
    sell.VirtualKey = 0x78;
    sell.Kind = hk::kKindOrder;
    sell.IsAlgo = true;
    sell.Route = 1;
    sell.Action = 2;
    sell.Quantity = 100;
    sell.Destination = "LIME";
    sell.Strategy = "VWAP";
    sell.Account = "Current";
    sell.Tif = "DAY";
    sell.LimitBase = "10.25";
    sell.Symbol = "Current";
    CHotKeyRow buy = sell;
    // The copy needs its own command id, since that is what ExecuteHotkey is given to pick the
    // row.
    buy.CommandId = 11001;
    buy.VirtualKey = 0x79;
    buy.Action = 1;
    CHotKeyTable table;
    // The rows pass through their text form, as saved hotkeys would, and the table is built from
    // them afterwards.
    table.LoadLines({sell.Format(), buy.Format()});
    table.BuildFromRows();
    // The services keep a plain pointer. The table is declared before the window, so it is
    // destroyed after it.
    services.HotKeys = &table;
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    BarsBoxes boxes;
    w.View()->DropText("_TVL~BUY~MSFT~10.25~1000~ALICE-1~42~0~DAY~LIME~|");
    ASSERT_EQ(w.ChosenDeskOrder(), 42);
    // The hotkey goes through the same side check as the window's own send: a sell against the buy
    // order 42 is stopped with a message.
    w.ExecuteHotkey(11000, true);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Side does not match currently selected desk order."});
    EXPECT_TRUE(sent.empty());
    // The buy hotkey passes the check and its order still becomes a child of 42.
    w.ExecuteHotkey(11001, true);
    ASSERT_EQ(sent.size(), 1u) << boxes.texts.back();
    EXPECT_EQ(sent[0].ParentRecordId, 42);
    EXPECT_EQ(sent[0].OrderFlags & 0x1000100, 0x1000000) << "no no-forward mark in this drop";
}

TEST_F(AlgoBarsUi, HotkeyButtonsComeFromTheSectionFillTheirRowsRunTheirHotkeysAndAreSavedWhole)
{
    // Route is left at its default here, which makes this a staging hotkey; the copy below sets it
    // to 1 and sends.
    CHotKeyRow stage;
    stage.CommandId = 11000;
    stage.VirtualKey = 0x78;
    stage.Kind = hk::kKindOrder;
    stage.IsAlgo = true;
    stage.Action = 2;  // sell
    stage.Quantity = 300;
    stage.Destination = "ITG";
    stage.Strategy = "VWAP";
    stage.Account = "A1";
    stage.Tif = "DAY";
    stage.LimitBase = "10.5";
    stage.Symbol = "Current";
    stage.Name = "Sell 300 ITG";
    CHotKeyRow send = stage;
    send.CommandId = 11001;
    send.VirtualKey = 0x79;
    send.Route = 1;  // the sending kind
    send.Action = 1;
    send.Quantity = 100;
    send.Name = "Buy 100 now";
    CHotKeyTable table;
    table.LoadLines({stage.Format(), send.Format()});
    table.BuildFromRows();
    services.HotKeys = &table;
    // Slots start out empty and the index is the button's number. Numbers 7 and 8 stay empty
    // between used ones, to show that gaps take no room in the layout.
    AlgoHkSlots hkSlots{};
    // Six slots share one hotkey, so a slot is a button of its own, not a unique claim on a
    // command.
    for (int k : {0, 1, 2, 3, 4, 5})
        hkSlots[static_cast<std::size_t>(k)] = {11000, 0x0000C0, 0xFFFFFF};
    hkSlots[6] = {11001, 0x00C000, 0x000000};
    hkSlots[9] = {12500, 0x808080, 0xFFFFFF};  // a hotkey that is gone
    WritePrivateProfileString("AlgoOE-3", "HkButtons", FormatAlgoHkButtons(hkSlots).c_str(), file.c_str());
    WritePrivateProfileString("AlgoOE-3", "NumHkButtonRows", "2", file.c_str());
    // The third number turns the hotkey bar on and the fifth asks for the desk link, which the
    // window does not take up at start.
    WritePrivateProfileString("AlgoOE-3", "ControlBars", "1,1,1,0,1", file.c_str());

    CAlgoFrame w(services);
    w.resize(640, 300);
    w.show();
    w.StartUp();
    // Runs the event loop for a moment so that the layout is done before positions and sizes are
    // read.
    QTest::qWait(50);
    CAlgoHkButtonBar* bar = w.HotkeyBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(w.DeskLink()) << "a window starts without its desk link whatever the section says";
    // Eight buttons on two rows: four and four, the lost hotkey's without a caption.
    int firstRow = 0;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 9}) {
        ASSERT_NE(bar->Button(k), nullptr) << k;
        // The comparison adds 1 for each button level with button 0. Eight buttons over two rows
        // give 4, button 0 itself included.
        firstRow += bar->Button(k)->y() == bar->Button(0)->y();
    }
    EXPECT_EQ(firstRow, 4);
    EXPECT_EQ(bar->Button(6)->text().toStdString(), "Buy 100 now");
    EXPECT_TRUE(bar->Button(9)->text().isEmpty());
    // Each row is as high as the symbol box's size hint plus 2, with 1 more for the bar: a hint of
    // 20 would give 2 × 22 + 1 = 45.
    EXPECT_EQ(bar->height(), 2 * (w.View()->SymbolBox()->sizeHint().height() + 2) + 1);
    EXPECT_LE(bar->Button(3)->geometry().right(), bar->width()) << "a row's last button stays inside the bar";
    tvltest::SaveScreenshot(&w, "algo_hotkey_bar_ui");

    // A plain hotkey's button stages its order; the sending one's sends it.
    w.View()->SetSymbol("IBM");
    // The hotkey fills in its own side, quantity and destination and leaves the order for the user
    // to send, so the sent list stays empty.
    QTest::mouseClick(bar->Button(0), Qt::LeftButton);
    EXPECT_EQ(w.View()->SideCode(), 'S');
    EXPECT_EQ(w.View()->Qty(), "300");
    EXPECT_EQ(w.View()->Destination(), "ITG");
    EXPECT_TRUE(sent.empty());
    BarsBoxes boxes;
    // This hotkey's buy of 100 goes out, not the sell of 300 still staged in the window from the
    // click before.
    QTest::mouseClick(bar->Button(6), Qt::LeftButton);
    ASSERT_EQ(sent.size(), 1u) << (boxes.texts.empty() ? "" : boxes.texts.back());
    EXPECT_EQ(sent[0].Side, 'B');
    EXPECT_EQ(sent[0].Qty, 100);
    // Command 12500 is in no row of the table. Its button keeps its place and colours but a click
    // sends nothing.
    QTest::mouseClick(bar->Button(9), Qt::LeftButton);
    EXPECT_EQ(sent.size(), 1u);

    // Hidden with its command, and saved whole in the window's own section with the bars.
    w.OnCommand(33220);
    EXPECT_FALSE(bar->isVisible());
    w.SaveSettings(3);
    const std::string saved = GetPrivateProfileString("AlgoOE-3", "HkButtons", "", file.c_str());
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '~'), 24);
    // Comparing the whole array after the round trip covers the empty slots and the lost hotkey
    // too, so saving must not close gaps or drop an entry whose command is unknown.
    AlgoHkSlots back{};
    ParseAlgoHkButtons(saved, back);
    EXPECT_EQ(back, hkSlots);
    // The third number is now 0 because the bar was hidden just before, and the fifth is 0 because
    // the link was never on, though the file had asked for it.
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-3", "ControlBars", "", file.c_str()), "1,1,0,0,0");
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "HkButtons", "", file.c_str()), "") << "not the template's";
}

TEST_F(AlgoBarsUi, TheWindowTakesItsOwnIconAndCompletesSymbolsAsTheSettingSays)
{
    bool complete = false;
    // Captured by reference, so changing the local flag later changes what the window is told.
    services.SymAutoComplete = [&complete] { return complete; };
    CAlgoFrame w(services);
    // Copies of an icon share its cache key. Equal keys therefore also need LoadResIcon to hand
    // out the same icon for both calls.
    EXPECT_EQ(w.windowIcon().cacheKey(), tvl::frames::LoadResIcon(CAlgoFrame::kWindowIcon).cacheKey());
    EXPECT_EQ(w.View()->SymbolBox()->completer(), nullptr);
    complete = true;
    // The flag alone changes nothing in an open window; this notice makes it read the setting
    // again and give the box its completer.
    w.OnSettingsChanged(0, 0);
    EXPECT_NE(w.View()->SymbolBox()->completer(), nullptr);
}

TEST_F(AlgoBarsUi, ArrowsStepTheQuantityAndPriceFieldsByTheEntryOptions)
{
    // Quantity moves by 50, price by 0.05, and by 1 with Shift held. The values differ, so a wrong
    // step shows in the result.
    services.EntrySteps = [] {
        AlgoEntrySteps s;
        s.QtyInc = 50;
        s.PriceInc = 0.05;
        s.PriceIncShift = 1;
        return s;
    };
    CAlgoFrame w(services);
    w.show();
    w.StartUp();
    QLineEdit* qty = w.View()->QtyEdit();
    qty->setText("100");
    QTest::keyClick(qty, Qt::Key_Up);
    EXPECT_EQ(qty->text().toStdString(), "150");
    // Two presses from 150 pass through 100 and end at 50, so a step works on the field's current
    // value.
    QTest::keyClick(qty, Qt::Key_Down);
    QTest::keyClick(qty, Qt::Key_Down);
    EXPECT_EQ(qty->text().toStdString(), "50");
    QLineEdit* price = w.View()->PriceBox()->lineEdit();
    w.View()->SetPrice("10.00");
    QTest::keyClick(price, Qt::Key_Up);
    EXPECT_EQ(w.View()->Price(), "10.05");
    // Shift replaces the plain step and does not add to it: 10.05 less 1 is 9.05.
    QTest::keyClick(price, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(w.View()->Price(), "9.05");
    w.View()->SetPrice("MKT");
    QTest::keyClick(price, Qt::Key_Up);
    EXPECT_EQ(w.View()->Price(), "MKT") << "a price-type label is not stepped";
}

} // namespace
