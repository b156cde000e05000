// The Level 2 window's optional bars on a scripted feed and a fake gate: the show and hide commands
// and their saved flags, hotkey buttons that send, the Canadian fields on every order, the depth
// histogram over the book, the desk orders, the extra quote figures, and a screenshot of them all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include "gui/controls/ColourButton.h"
#include <QTest>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/L2MakerDlgs.h"
#include "FrontEnd/Zari/level2/ui/L2SettingsSheet.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"
#include "tests/FrontEnd/Zari/level2/ui/L2FrameFixture.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "gui/payload/DragAndDropInfo.h"
#include <QMouseEvent>

using namespace tvl::level2;
using l2test::T;

namespace {

// A test that needs desk orders, hotkeys or saved profile text sets them up before Open(), which
// builds and starts the frame on env with IBM as its symbol.
struct ExtraBarsTest : l2uitest::FrameFixture {};

// Desk orders by record id, changed by the tests while the window is open. The window gets a
// pointer to this object through env, so each test declares it before the frame and it outlives
// the frame.
struct DeskOrders : IL2DeskOrders {
    std::map<int, L2DeskOrderFacts> orders;
    // The pointer leads into the map itself, so a later change to an order shows through it, and
    // adding another order does not move it. An unknown id gives null, the case behind "Cannot
    // find desk order record."
    const L2DeskOrderFacts* FindByRecordId(int id) const override {
        auto it = orders.find(id);
        return it == orders.end() ? nullptr : &it->second;
    }
};

// A click on a check box's indicator (its centre can lie past a short label).
void ClickCheck(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The lowest byte is red, as in a COLORREF: 0xFEB858 gives red 0x58, green 0xB8 and blue 0xFE, and
// 0x0000FF is pure red.
QColor Rgb(std::uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

TEST_F(ExtraBarsTest, ShowHideCommandsReachTheBarsAndTheirFlagsAreSavedButTheDeskBar) {
    auto f = Open();
    struct Bar {
        int command;
        QWidget* widget;
        std::size_t flag;
    } bars[] = {{33220, f->HkButtonBar(), 4}, {40202, f->ExQuoteBar(), 5}, {33358, f->DepthBar(), 6},
                {33170, f->DeskBar(), 7},     {40209, f->CanadianBar(), 8}};
    for (const Bar& b : bars) {
        EXPECT_TRUE(b.widget->isHidden()) << b.command;
        EXPECT_TRUE(f->OnCommand(b.command));
        EXPECT_FALSE(b.widget->isHidden()) << b.command;
    }
    EXPECT_FALSE(f->LevelOneBar()->SymbolBox()->isEnabled());  // the desk bar drives the symbol
    // Saved under 3, the number Open() gives its windows, so the second window below reads these
    // flags back.
    f->SaveSettings(3);
    auto h = Open();
    EXPECT_FALSE(h->HkButtonBar()->isHidden());
    EXPECT_FALSE(h->DepthBar()->isHidden());
    EXPECT_FALSE(h->CanadianBar()->isHidden());
    EXPECT_TRUE(h->DeskBar()->isHidden());  // never restored
    // The same command hides a bar that is showing. The first window's desk bar is still up here,
    // so this run hides it and gives the symbol box back to the user.
    EXPECT_TRUE(f->OnCommand(33170));
    EXPECT_TRUE(f->LevelOneBar()->SymbolBox()->isEnabled());
}

TEST_F(ExtraBarsTest, HotkeyButtonsSendWithTheCanadianFieldsAndALostHotkeyDoesNothing) {
    hotkeys.SetMode(2);
    // The row is loaded through its own text form, with command id 11001 and the name "Buy 200",
    // which the button later shows as its caption.
    hotkeys.LoadLines({SendRow(11001, 0x71, "Buy 200").Format()});
    hotkeys.BuildFromRows();
    // A slot is a "~" and three numbers, the first being a hotkey's command id. 11001 is the row
    // loaded above; 11999 belongs to no row, so its button stays without a caption. The text is
    // written before Open() so that it is there when the window reads its settings.
    WritePrivateProfileString("LevelTwo-3", "HkButtons", "~11001,255,16777215,~11999,32768,0,",
                              CLevelTwoSettings::FileOf("LevelTwo-3", env.settingsFile).c_str());
    WritePrivateProfileString("LevelTwo-3", "NumHkButtonRows", "0",
                              CLevelTwoSettings::FileOf("LevelTwo-3", env.settingsFile).c_str());
    auto f = Open();
    f->OnCommand(33220);
    f->OnCommand(40209);
    auto* buy = FindCtrlAs<QPushButton>(f.get(), 1868);
    auto* lost = FindCtrlAs<QPushButton>(f.get(), 1869);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(buy->text(), "Buy 200");
    EXPECT_EQ(lost->text(), "");
    EXPECT_GT(f->HkButtonBar()->height(), 5);  // a stored row count of 0 is one row

    QTest::keyClicks(FindCtrlAs<QLineEdit>(f.get(), CL2CanadianBar::kUser), "TRADER9");
    ClickCheck(FindCtrlAs<QCheckBox>(f.get(), CL2CanadianBar::kFlag2));
    // The button without a hotkey is clicked first, while nothing has been sent, so an order from
    // it could not be mistaken for the other button's.
    QTest::mouseClick(lost, Qt::LeftButton);
    EXPECT_TRUE(gate.sent.empty());
    QTest::mouseClick(buy, Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'B');
    EXPECT_EQ(gate.sent[0].qty, 200);
    // The hotkey's own destination wins over the window's default, which the fixture sets to ARCA.
    EXPECT_EQ(gate.sent[0].dest, "NSDQ");
    EXPECT_EQ(gate.sent[0].user, "TRADER9");
    // The mask looks at two flag bits together: ticking the second flag must set 0x20000 and leave
    // 0x10000 clear.
    EXPECT_EQ(gate.sent[0].orderFlags2 & 0x30000, 0x20000);
    // The window narrows from 620 to 500 pixels. The second button must then end beyond 400, which
    // means that the two buttons share the row's width.
    f->resize(500, 460);
    QApplication::processEvents();
    EXPECT_GT(FindCtrlAs<QPushButton>(f.get(), 1869)->geometry().right(), 400);  // laid out across the new width
    tvltest::SaveScreenshot(f.get(), "level2_hotkey_buttons");

    // A symbol change empties the Canadian fields; the bar still saves all 24 slots.
    f->ChangeSymbol("MSFT", false);
    EXPECT_TRUE(FindCtrlAs<QLineEdit>(f.get(), CL2CanadianBar::kUser)->text().isEmpty());
    f->SaveSettings(3);
    const std::string saved = GetPrivateProfileString(
        "LevelTwo-3", "HkButtons", "", CLevelTwoSettings::FileOf("LevelTwo-3", env.settingsFile).c_str());
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '~'), 24);
    // rfind with position 0 can match only at the start, so this is a prefix test. The two stored
    // slots come back unchanged, 11999 included although it has no hotkey, and an unused slot is
    // written as "~0,0,0,".
    EXPECT_EQ(saved.rfind("~11001,255,16777215,~11999,32768,0,~0,0,0,", 0), 0u);
}

TEST_F(ExtraBarsTest, DepthBarDrawsTheBookAndExtraQuoteBarShowsImbalances) {
    auto f = Open();
    f->OnCommand(33358);
    f->OnCommand(40202);
    f->OnCommand(33220);
    f->OnCommand(40209);
    // The bars were just shown, so the pending layout has to run before the depth bar is grabbed,
    // or the image could have the wrong size.
    QApplication::processEvents();
    const QImage img = f->DepthBar()->grab().toImage();
    const int w = img.width(), y = img.height() / 2;
    // The samples below need room. Bids of 300 out of 900 and asks of 200 out of 600 both give the
    // first level a third of its side, so at 101 pixels wide it covers about 16 pixels beside the
    // centre.
    ASSERT_GT(w, 100);
    const auto& bands = f->View()->Book().Bands();
    // Bids 300 / 500 / 100 over three price levels: the first level's share next to the centre.
    EXPECT_EQ(img.pixelColor(w / 2 - 3, y), Rgb(bands[0].back));
    EXPECT_EQ(img.pixelColor(w / 2 + 3, y), Rgb(bands[0].back));
    const QColor background = img.pixelColor(w / 2, y);  // the centre pixels stay undrawn
    EXPECT_EQ(img.pixelColor(w / 2 - 1, y), background);
    // The gap ends here: the centre pixel and the one to its left are background, and the bid
    // side's first band starts two pixels out.
    EXPECT_EQ(img.pixelColor(w / 2 - 2, y), Rgb(bands[0].back));
    EXPECT_NE(img.pixelColor(0, y), background);  // both sides reach their borders
    EXPECT_NE(img.pixelColor(w - 1, y), background);

    L2ImbalanceFacts rec{-12500, 4000, 10.02, "Q"};
    // With false as the second argument the label stays empty although a record is given; the same
    // record with true fills it.
    f->ExQuoteBar()->SetCurrentImbalance(&rec, false);
    EXPECT_TRUE(f->ExQuoteBar()->Label(CL2ExQuoteBar::kCurrent)->text().isEmpty());
    f->ExQuoteBar()->SetCurrentImbalance(&rec, true);
    f->ExQuoteBar()->SetRegulatoryImbalance(&rec, true);
    // One record, holding a negative and a positive quantity, feeds both labels, yet they come out
    // in different colours: 0x4848FF for the current imbalance and 0xFEB858 for the regulatory
    // one.
    EXPECT_EQ(f->ExQuoteBar()->Colour(CL2ExQuoteBar::kCurrent), 0x4848FFu);
    EXPECT_EQ(f->ExQuoteBar()->Colour(CL2ExQuoteBar::kRegulatory), 0xFEB858u);
    EXPECT_EQ(f->ExQuoteBar()->Label(CL2ExQuoteBar::kCurrent)->toolTip(), "Current Imbalance");
    EXPECT_EQ(f->ExQuoteBar()->Label(CL2ExQuoteBar::kOpen)->text(), "10.00");  // the quote's opening price
    f->DeskBar()->show();
    tvltest::SaveScreenshot(f.get(), "level2_extra_bars");
    f->ChangeSymbol("MSFT", false);
    // No quote of MSFT has come yet, so the change of symbol itself must empty the labels;
    // otherwise IBM's figures would stand under the new symbol.
    for (int id : {1010, 1011, 1012, 1013})
        EXPECT_TRUE(f->ExQuoteBar()->Label(id)->text().isEmpty()) << id;
}

TEST_F(ExtraBarsTest, DeskBarFollowsItsOrdersAndRefusesOthersThanEquities) {
    DeskOrders desk;
    // Of this order's 500 shares 300 are still open, and the two numbers differ so that the ticket
    // shows which one it took.
    desk.orders[7] = {7, 'B', 'E', 500, 300, "IBM", "10.05", "DESK", "ACC1"};
    desk.orders[8] = {8, 'S', 'E', 100, 100, "MSFT", "MKT", "DESK", "ACC1"};
    // The 'F' in third place, where the others have 'E', is what gets this order refused as not an
    // equity order.
    desk.orders[9] = {9, 'B', 'F', 1, 1, "ESZ6", "MKT", "DESK", "ACC1"};
    // The frame is constructed from env, so the desk orders must be in it before Open().
    env.deskOrders = &desk;
    auto f = Open();
    f->OnCommand(33170);
    // After the "_TVL" mark the fields run side, symbol, price, quantity, account, record id, a 0,
    // TIF and destination, parted by "~". The id, here 7, ties the drop to its desk order.
    f->DropText("_TVL~B~IBM~10.05~500~ACC1~7~0~DAY~ARCA~");  // the window's own symbol: the ticket takes it
    auto* combo = FindCtrlAs<QComboBox>(f.get(), CL2DeskBar::kCombo);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentData().toInt(), 7);
    // The drop says 500, but the ticket takes the open quantity, 300, from the desk order's
    // record.
    EXPECT_EQ(f->EntryBar()->Text(L2Ctl::Qty), "300");
    // Order 9 exists but has the wrong kind, and 99 does not exist. Each gets its own message, and
    // neither is added to the list, which still counts 1 afterwards.
    f->SelectDeskOrder(9);
    EXPECT_EQ(boxes.LastText(), "Desk order is not an equity order.");
    f->SelectDeskOrder(99);
    EXPECT_EQ(boxes.LastText(), "Cannot find desk order record.");
    EXPECT_EQ(combo->count(), 1);
    f->SelectDeskOrder(8);  // another symbol: the window switches to it
    EXPECT_EQ(f->View()->Symbol(), "MSFT");
    EXPECT_EQ(combo->count(), 2);
    // Choosing entry 0, order 7, in the list works like SelectDeskOrder: the window goes back to
    // that order's symbol, while both entries stay listed.
    combo->setCurrentIndex(0);
    EXPECT_EQ(f->View()->Symbol(), "IBM");

    // A partial fill rewrites the entry; the last fill removes it and empties the symbol box.
    COrderUpdateMsg u;
    u.RecordId = 7;
    u.Sym = "IBM";
    u.Side = 'B';
    u.LvsQty = 100;
    // The record is brought down to 100 along with the message, so both agree on the open quantity
    // that the rewritten entry shows as "(100)".
    desk.orders[7].leaves = 100;
    f->OnSubscribedData(&u, nullptr);
    EXPECT_EQ(combo->itemText(0).toStdString().find("(100)") != std::string::npos, true);
    // Rewriting the entry's text must not lose the selection, or the window would no longer have a
    // chosen order after a partial fill.
    EXPECT_EQ(combo->currentIndex(), 0);
    // The record still says 100 here, so it is the message's LvsQty of 0 that takes the entry out.
    // Order 8 stays, but it is not chosen in place of the filled one: the index becomes -1.
    u.LvsQty = 0;
    f->OnSubscribedData(&u, nullptr);
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(f->LevelOneBar()->SymbolText(), "");
}

// A dropped desk order loads the ticket with what its drop recorded and what the order holds:
// account, TIF, destination (the symbol's default for the global-default entry), broker, open
// quantity, side; a chosen order without a drop record leaves the ticket alone.
TEST_F(ExtraBarsTest, AChosenDeskOrderLoadsItsFieldsIntoTheTicket) {
    DeskOrders desk;
    desk.orders[7] = {7, 'S', 'E', 500, 300, "IBM", "10.05", "DESK", "ACC1", "GSCO"};
    desk.orders[8] = {8, 'B', 'E', 100, 100, "IBM", "10.01", "DESK", "ACC1"};
    env.deskOrders = &desk;
    auto f = Open();
    COrderEntryDlgBar* bar = f->EntryBar();
    // This drop differs from the record on purpose: it names ACC2 and 500 shares, the record ACC1
    // and 300 open. The ticket ends up with the drop's account, TIF and destination and with the
    // record's quantity and broker.
    f->DropText("_TVL~S~IBM~10.05~500~ACC2~7~0~GTC~NSDQ~");
    EXPECT_EQ(bar->Text(L2Ctl::Acct), "ACC2");
    EXPECT_EQ(bar->Text(L2Ctl::Tif), "GTC");
    EXPECT_EQ(bar->Text(L2Ctl::Dest), "NSDQ");
    // The fixture's NSDQ destination carries a display of 100, so choosing the destination fills
    // this field too.
    EXPECT_EQ(bar->Text(L2Ctl::Display), "100");  // the destination's display quantity
    EXPECT_EQ(bar->Text(L2Ctl::Broker), "GSCO");
    EXPECT_EQ(bar->Text(L2Ctl::Qty), "300");
    EXPECT_EQ(bar->Highlighted(), kSellBtn);

    // A second drop of order 7 replaces what the first one recorded, so the account moves from
    // ACC2 to ACC1. The global-default entry is resolved to ARCA, the default in env, and is not
    // shown as it stands.
    f->DropText("_TVL~S~IBM~10.05~500~ACC1~7~0~DAY~<Use Global Default>~");
    EXPECT_EQ(bar->Text(L2Ctl::Dest), "ARCA");
    EXPECT_EQ(bar->Text(L2Ctl::Acct), "ACC1");

    // 5 is a quantity that neither order has. Had order 8 been loaded, the field would read 100
    // and the highlight would have moved from sell to buy.
    bar->SetText(L2Ctl::Qty, "5");
    f->SelectDeskOrder(8);  // listed, never dropped
    EXPECT_EQ(bar->Text(L2Ctl::Qty), "5");
    EXPECT_EQ(bar->Highlighted(), kSellBtn);

    // An order of another symbol: the window switches, and the new symbol's first quote loads it.
    desk.orders[9] = {9, 'T', 'E', 400, 400, "MSFT", "20.00", "DESK", "ACC1"};
    f->DropText("_TVL~T~MSFT~20.00~400~ACC2~9~0~GTC~NSDQ~");
    ASSERT_EQ(f->View()->Symbol(), "MSFT");
    // The first quote of a new symbol resets the ticket, so the dropped fields have to survive
    // until then. Filled in at the drop and not again, they would be gone by the time the checks
    // below run.
    CQuoteMsg q;
    q.Sym = "MSFT";
    q.QuoteType = '1';
    q.BidPrice = 20.0;
    q.AskPrice = 20.02;
    q.OpenPrice = 20.0;
    q.SetSourceNo(127);
    f->OnSubscribedData(&q, nullptr);
    EXPECT_EQ(bar->Text(L2Ctl::Acct), "ACC2");
    EXPECT_EQ(bar->Text(L2Ctl::Tif), "GTC");
    EXPECT_EQ(bar->Text(L2Ctl::Dest), "NSDQ");
    EXPECT_EQ(bar->Text(L2Ctl::Qty), "400");
    // Side 'T' in the desk order highlights the short button, as 'S' does the sell button above.
    EXPECT_EQ(bar->Highlighted(), kShortBtn);
}

TEST_F(ExtraBarsTest, SettingsSheetEditsSchemesAndBooksAndTheWindowResubscribesAndRedraws) {
    auto f = Open();
    // Opening the window subscribes to books by itself, so the count is taken after it and
    // compared once the sheet has closed.
    const int booksBefore = feed.books;
    std::vector<QImage> shots;
    // Command 32860 hands the settings sheet to this function instead of running it for a user,
    // and the returned result tells the window how the sheet ended. The sheet is used only inside
    // the call, which is why its pages are kept as images.
    f->sheetRunner = [&](CL2SettingsSheet& sheet) {
        sheet.show();
        CL2GeneralPg* g = sheet.General();
        auto* theme = FindCtrlAs<QComboBox>(g, 1062);
        // The entry is found by the id stored with it, not by its place, so the order of the list
        // does not matter. Under the fixed scheme none of the colour controls may be enabled.
        theme->setCurrentIndex(theme->findData(3491));  // the fixed scheme
        for (int id : {1980, 1981, 1982, 1983, 1984, 1985, 1003})
            EXPECT_FALSE(FindCtrl(g, id)->isEnabled()) << id;
        theme->setCurrentIndex(theme->findData(3492));  // Ocean
        EXPECT_TRUE(FindCtrl(g, 1980)->isEnabled());
        // This edits the first colour of the Ocean scheme. It is followed through to
        // Schemes[kOcean][0] and, after the next tick, to the back colour of the book's first
        // band.
        FindCtrlAs<CColourButton>(g, 1980)->ChooseColour(0x0000FF);
        auto* bid = FindCtrlAs<QListWidget>(g, 2001);
        // Entries carry their column number as user data, and 3 is the price. The page ticks that
        // entry again as soon as it is cleared, so the check right after it already sees it on.
        for (int i = 0; i < bid->count(); ++i)
            if (bid->item(i)->data(Qt::UserRole).toInt() == 3) {
                bid->item(i)->setCheckState(Qt::Unchecked);
                EXPECT_EQ(bid->item(i)->checkState(), Qt::Checked);  // the price column stays
            }
        ClickCheck(FindCtrlAs<QCheckBox>(g, 1061));  // grid lines
        shots.push_back(sheet.grab().toImage());

        sheet.Tabs()->setCurrentIndex(1);
        // ClickCheck aims by the box's height, so the page just brought to the front must be laid
        // out before its boxes are clicked.
        QApplication::processEvents();
        CL2LevelTwoPg* b = sheet.Book();
        auto* filters = FindCtrlAs<QCheckBox>(b, 1014);
        // A click flips the box, so it is made only when the box is off. It has to be on for the
        // single books, such as 2047, to be enabled.
        if (!filters->isChecked())
            ClickCheck(filters);
        EXPECT_TRUE(FindCtrl(b, 2047)->isEnabled());
        ClickCheck(FindCtrlAs<QCheckBox>(b, 2047));  // ARCA off
        EXPECT_FALSE(FindCtrlAs<QCheckBox>(b, 2047)->isChecked());
        ClickCheck(FindCtrlAs<QCheckBox>(b, 2056));  // ECN highlight on
        EXPECT_TRUE(FindCtrl(b, 2031)->isEnabled());
        // Entry 1 of this list is stored as 2 in EcnHilite, as the check after the sheet shows.
        FindCtrlAs<QComboBox>(b, 2031)->setCurrentIndex(1);
        ClickCheck(FindCtrlAs<QCheckBox>(b, 2032));  // maker filter on
        // Emptying the label directly gives the state that accept() must refuse: the maker filter
        // switched on with no filter named.
        FindCtrlAs<QLabel>(b, 2036)->clear();
        const std::size_t before = boxes.Count();
        sheet.accept();  // a filter without a name: refused, the sheet stays open
        EXPECT_EQ(boxes.Count(), before + 1);
        // A dialog's result is 0 until it has been accepted, so this shows that the refused
        // accept() did not end the sheet.
        EXPECT_EQ(sheet.result(), 0);
        // Button 2058 opens the filter list through this hook, which must be set before the click.
        // The cast holds because the dialog run from that button is a CMakerFiltersDlg. Row 0 is
        // its "<Default>" entry, and button 2040 chooses it.
        b->runDialog = [](QDialog& d) {
            auto& list = static_cast<CMakerFiltersDlg&>(d);
            d.show();
            list.List()->setCurrentRow(0);
            QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 2040), Qt::LeftButton);
            return d.result();
        };
        QTest::mouseClick(FindCtrlAs<QPushButton>(b, 2058), Qt::LeftButton);
        EXPECT_EQ(FindCtrlAs<QLabel>(b, 2036)->text(), "<Default>");
        shots.push_back(sheet.grab().toImage());
        sheet.accept();
        return sheet.result();
    };
    f->OnCommand(32860);
    const CLevelTwoSettings& st = f->View()->Settings();
    EXPECT_EQ(st.Theme, 6);
    EXPECT_EQ(st.Schemes[kOcean][0], 0x0000FFu);
    EXPECT_TRUE(st.GridLines);
    EXPECT_FALSE(st.BookArca);
    EXPECT_EQ(st.EcnHilite, 2);
    EXPECT_TRUE(st.SelectEcns);
    EXPECT_EQ(st.Filter, "<Default>");
    EXPECT_GT(feed.books, booksBefore);  // subscribed again with the new books
    f->OnFastTick();
    EXPECT_EQ(f->View()->Book().Bands()[0].back, 0x0000FFu);  // the window redraws in the edited scheme
    ASSERT_EQ(shots.size(), 2u);
    // The screenshot helper is given widgets, and the sheet has finished by now, so its saved
    // images are shown in labels of the same size.
    QLabel page0, page1;
    page0.setPixmap(QPixmap::fromImage(shots[0]));
    page1.setPixmap(QPixmap::fromImage(shots[1]));
    page0.resize(shots[0].size());
    page1.resize(shots[1].size());
    tvltest::SaveScreenshot(&page0, "level2_settings_general");
    tvltest::SaveScreenshot(&page1, "level2_settings_book");
    tvltest::SaveScreenshot(f.get(), "level2_after_settings");
}

// Texts for the maker and filter dialogs by resource id; other ids fall through to the shared T().
// The filter paths are relative, so a test that writes filters first needs a working folder of its
// own.
std::string DlgText(int id) {
    switch (id) {
    case 2694: return "<Default>";
    case 3466: return ".\\Filters\\%s.ltf";
    case 3548: return ".\\Filters\\*.ltf";
    case 3467: return "[Show]";
    case 3468: return "[Hide]";
    case 3472: return "already listed";
    case 3475: return "filter exists";
    case 2935: return "cannot write %s";
    case 3506: return "empty name";
    default: return T(id);
    }
}

TEST_F(ExtraBarsTest, MakerColoursAndSymbolMakersKeepTheirListsAndCancelLeavesTheMap) {
    std::map<std::string, ColorPair> colours;
    {
        CL2MakerColorsDlg d(nullptr, DlgText, colours);
        auto* name = FindCtrlAs<QLineEdit>(&d, 2038);
        // The second round types plain "ARCA" only because a successful add empties the name box;
        // otherwise it would read "ARCAARCA" and pass as a new maker.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClicks(name, "ARCA");
            QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1090), Qt::LeftButton);
        }
        EXPECT_EQ(boxes.LastText(), "already listed");
        EXPECT_EQ(FindCtrlAs<QTreeWidget>(&d, 2025)->topLevelItemCount(), 1);
        d.reject();
    }
    EXPECT_TRUE(colours.empty());  // Cancel leaves the map
    {
        CL2MakerColorsDlg d(nullptr, DlgText, colours);
        for (const char* maker : {"NSDQ", "EDGX"}) {
            QTest::keyClicks(FindCtrlAs<QLineEdit>(&d, 2038), maker);
            QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1090), Qt::LeftButton);
        }
        auto* items = FindCtrlAs<QTreeWidget>(&d, 2025);
        items->setCurrentItem(items->findItems("EDGX", Qt::MatchExactly).value(0));  // Delete removes the marked one
        // The key goes to the list itself, with EDGX as its current item, so after accept() only
        // NSDQ reaches the map.
        QTest::keyClick(items, Qt::Key_Delete);
        d.accept();
    }
    ASSERT_EQ(colours.size(), 1u);
    // A maker added without choosing colours gets this pair.
    EXPECT_EQ(colours.at("NSDQ"), (ColorPair{0xFF0000, 0xFFFFFF}));

    tvltest::TempWorkDir dir;
    std::map<std::string, std::vector<std::string>> symbolMakers{{"IBM", {"ARCA", "NSDQ"}}};
    CL2SymMakersDlg d(nullptr, DlgText, symbolMakers);
    QTest::keyClicks(FindCtrlAs<QLineEdit>(&d, 1308), "MSFT");
    // The makers are split at commas, blanks are trimmed, and the empty part and the repeat are
    // dropped, so "A, B,,A" ends as A and B. The check at the end sees this after a trip through
    // the file.
    QTest::keyClicks(FindCtrlAs<QLineEdit>(&d, 2086), "A, B,,A");
    QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1090), Qt::LeftButton);
    ASSERT_TRUE(d.ExportTo("makers.txt"));
    const std::size_t boxesBefore = boxes.Count();
    // A file that cannot be read costs one message box and must fail before the list is touched.
    EXPECT_FALSE(d.ImportFrom("missing.txt"));
    EXPECT_EQ(boxes.Count(), boxesBefore + 1);
    EXPECT_EQ(d.List().Items().size(), 2u);  // the list stays as it was
    auto* symbols = FindCtrlAs<QTreeWidget>(&d, 2085);
    symbols->setCurrentItem(symbols->topLevelItem(0));
    QTest::keyClick(symbols, Qt::Key_Delete);
    EXPECT_EQ(d.List().Items().size(), 1u);
    // With the list emptied, the MSFT entry found at the end can only come from makers.txt, since
    // the map did not hold it at the start.
    d.OnRemoveAll();
    ASSERT_TRUE(d.ImportFrom("makers.txt"));
    d.accept();
    EXPECT_EQ(symbolMakers.at("MSFT"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(symbolMakers.at("IBM"), (std::vector<std::string>{"ARCA", "NSDQ"}));
}

// Puts the name in place of the pattern's first "%s". The pattern must contain one: without it
// find() gives npos and replace() throws std::out_of_range. The pattern is taken by value, so the
// caller's text stays as it was.
static std::string FilterPathOf(std::string pattern, const std::string& name) {
    return pattern.replace(pattern.find("%s"), 2, name);
}

TEST_F(ExtraBarsTest, FilterListCreatesEditsAndDeletesFilesOnlyInsideTheFilterFolder) {
    tvltest::TempWorkDir dir;
    std::vector<std::string> selected{"EDGX"};
    int mode = 0;
    std::string pageFilter = "Mine";
    // The dialog works through these pointers on the caller's own set, mode and filter name, so
    // the three variables must outlive it.
    CMakerFiltersDlg list(nullptr, DlgText, L2FilterTarget{&selected, &mode, &pageFilter});
    std::string nextName;
    std::vector<std::string> nextMakers;
    // Runs in place of the editor's modal loop for OnNew() and OnEdit(). It reads nextName and
    // nextMakers at the moment of the call, so each step sets them first, and its typing adds to
    // what the editor has already loaded.
    list.runEditor = [&](CAddRemoveEcnsDlg& e) {
        QTest::keyClicks(FindCtrlAs<QLineEdit>(&e, 1670), QString::fromStdString(nextName));
        for (const auto& m : nextMakers) {
            QTest::keyClicks(FindCtrlAs<QLineEdit>(&e, 2062), QString::fromStdString(m));
            QTest::mouseClick(FindCtrlAs<QPushButton>(&e, 2060), Qt::LeftButton);
        }
        // Entry 1 is the hide mode: it becomes "[Hide]", the first line of a filter file, or a
        // mode of 1 for the window's own set.
        FindCtrlAs<QComboBox>(&e, 1306)->setCurrentIndex(1);
        e.accept();
        return e.result();
    };
    nextName = "Mine";
    nextMakers = {"ARCA", "NSDQ"};
    list.OnNew();
    // The count is the fixed first entry plus the new "Mine".
    ASSERT_EQ(list.List()->count(), 2);
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines("Filters/Mine.ltf", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"[Hide]", "ARCA", "NSDQ"}));
    list.OnNew();  // the same name again
    EXPECT_EQ(boxes.LastText(), "filter exists");
    // Put into the pattern, this name would lead out of Filters to evil.ltf in the working folder,
    // the very file looked for below. The list must refuse it, write nothing and keep its two
    // entries.
    nextName = "../evil";
    list.OnNew();
    EXPECT_EQ(boxes.LastText(), "cannot write " + FilterPathOf(DlgText(3466), "../evil"));  // the file's path
    EXPECT_FALSE(std::filesystem::exists("evil.ltf"));
    EXPECT_EQ(list.List()->count(), 2);

    // The first entry edits the window's own set and mode, without a file.
    list.List()->setCurrentRow(0);
    EXPECT_FALSE(FindCtrl(&list, 1092)->isEnabled());
    // The editor types whatever nextName holds, so it is cleared for an entry that has no file
    // name. EDGX is already loaded from the window's set, and BATS is added after it.
    nextName.clear();
    nextMakers = {"BATS"};
    list.OnEdit();
    EXPECT_EQ(selected, (std::vector<std::string>{"EDGX", "BATS"}));
    EXPECT_EQ(mode, 1);

    list.List()->setCurrentRow(1);
    EXPECT_TRUE(FindCtrl(&list, 1092)->isEnabled());
    list.OnDelete();
    EXPECT_FALSE(std::filesystem::exists("Filters/Mine.ltf"));
    EXPECT_EQ(list.List()->count(), 1);
    EXPECT_TRUE(pageFilter.empty());  // the page no longer names the deleted filter
    // A new dialog builds its list afresh, so this shows that the deleted filter is gone for good
    // and not just from the first dialog's list.
    CMakerFiltersDlg again(nullptr, DlgText, L2FilterTarget{&selected, &mode, &pageFilter});
    EXPECT_EQ(again.List()->count(), 1);
}

TEST_F(ExtraBarsTest, SpecificEcnListEditsNamesOrDestinationsAndRefusesRepeats) {
    // Name mode: the caption and label of names, blanks trimmed, a repeat and an empty name refused.
    {
        CSpecificEcnsDlg d(nullptr, DlgText);
        // The items must be in place before Start(), which fills the list from them. The empty one
        // is left out: "GONE", added next, is then at row 2, after ARCA and BATS.
        d.m_items = {"ARCA", "", "BATS"};
        d.Start();
        EXPECT_EQ(d.windowTitle().toStdString(), T(3522));
        EXPECT_EQ(FindCtrlAs<QLabel>(&d, 2037)->text().toStdString(), T(3570));
        auto* name = FindCtrlAs<QLineEdit>(&d, 2038);
        auto* add = FindCtrlAs<QPushButton>(&d, 1090);
        auto* remove = FindCtrlAs<QPushButton>(&d, 1092);
        EXPECT_FALSE(add->isEnabled());  // nothing typed, nothing chosen
        EXPECT_FALSE(remove->isEnabled());
        auto* list = FindCtrlAs<QListWidget>(&d, 2025);
        list->addItem("GONE");
        list->setCurrentRow(2);
        EXPECT_TRUE(remove->isEnabled());
        QTest::keyClick(list, Qt::Key_Delete);
        ASSERT_EQ(list->count(), 2);
        QTest::keyClicks(name, "  NSDQ ");
        EXPECT_TRUE(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        // Adding empties the box, so the "ARCA" typed next stands alone and is seen as a repeat.
        EXPECT_TRUE(name->text().isEmpty());
        QTest::keyClicks(name, "ARCA");
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(boxes.LastText(), "already listed");
        name->clear();
        // Blanks are enough to enable Add, because trimming happens only at the click. The empty
        // name is therefore refused with a message and not by a disabled button.
        QTest::keyClicks(name, "   ");
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(boxes.LastText(), "empty name");
        d.accept();
        EXPECT_EQ(d.m_items, (std::vector<std::string>{"ARCA", "BATS", "NSDQ"}));  // the empty item dropped
    }
    // Destination mode: picked from the list on offer; one already listed gives its own message.
    CSpecificEcnsDlg d(nullptr, DlgText);
    // Mode, items and destinations are set before Start(), which picks the caption and decides
    // whether the name box or the destination list is shown.
    d.m_bDestMode = true;
    d.m_items = {"NYSE"};
    d.destinations = {"NYSE", "ARCA"};
    d.Start();
    EXPECT_EQ(d.windowTitle().toStdString(), T(3568));
    // The dialog is never shown here, so isVisible() would be false for all its controls.
    // isVisibleTo() tells whether the name box itself was hidden.
    EXPECT_FALSE(FindCtrl(&d, 2038)->isVisibleTo(&d));
    auto* dest = FindCtrlAs<QComboBox>(&d, 1162);
    EXPECT_EQ(dest->currentIndex(), -1);
    auto* add = FindCtrlAs<QPushButton>(&d, 1090);
    dest->setCurrentIndex(dest->findText("NYSE"));
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(boxes.LastText(), T(3571));
    // ARCA is new to the list, so it is added, but only accept() copies the list back to m_items.
    dest->setCurrentIndex(dest->findText("ARCA"));
    QTest::mouseClick(add, Qt::LeftButton);
    d.reject();  // Cancel keeps the caller's items
    EXPECT_EQ(d.m_items, (std::vector<std::string>{"NYSE"}));
}

// The best-bid-offer figures by their flags: a highlighted last price is yellow until the symbol
// opens, then follows its tick; a flag turned off in the sheet greys its figure at once.
TEST_F(ExtraBarsTest, BestBidOfferColoursFollowTheOpeningAndTheSheetsFlags) {
    auto f = Open();
    // All five figures start with their highlight on, so the sheet's clicks further down switch
    // flags off.
    f->View()->Settings().BboHilite = {true, true, true, true, true};
    CQuoteMsg l1;
    l1.Sym = "IBM";
    l1.QuoteType = '1';
    l1.BidPrice = 10.05;
    l1.BidSize = 300;
    l1.AskPrice = 10.07;
    l1.AskSize = 200;
    l1.LastPrice = 10.06;
    l1.BidTick = '+';
    l1.LastTick = '+';
    l1.AskTick = '-';
    // An opening price of 0 means that the symbol has not opened. The last price then stays yellow
    // although its tick is '+', while bid and ask already follow their ticks: '+' gives 0x008000,
    // '-' gives 0x000080.
    l1.OpenPrice = 0;
    l1.SetSourceNo(127);
    f->OnSubscribedData(&l1, nullptr);
    f->OnFastTick();
    CBboDlgBar* bbo = f->BboBar();
    EXPECT_EQ(bbo->Back(CBboDlgBar::kLastPrice), 0x00C0C0u);
    EXPECT_EQ(bbo->Fore(CBboDlgBar::kLastPrice), 0u);
    EXPECT_EQ(bbo->Back(CBboDlgBar::kBidPrice), 0x008000u);
    EXPECT_EQ(bbo->Back(CBboDlgBar::kAskPrice), 0x000080u);
    // Only the opening price changes in this second quote, so it alone turns the last price from
    // yellow to its tick's colour.
    l1.OpenPrice = 10.0;
    f->OnSubscribedData(&l1, nullptr);
    f->OnFastTick();
    EXPECT_EQ(bbo->Back(CBboDlgBar::kLastPrice), 0x008000u);

    const std::uint32_t neutral = bbo->Back(CBboDlgBar::kBidSize);  // no size change: the defaults
    f->sheetRunner = [&](CL2SettingsSheet& sheet) {
        sheet.show();
        for (int id : {1997, 1998})  // last price, ask price
            ClickCheck(FindCtrlAs<QCheckBox>(sheet.General(), id));
        sheet.accept();
        return sheet.result();
    };
    f->OnCommand(32860);
    // Neither a quote nor a tick has come since the sheet closed, so closing it must itself have
    // recoloured the bar.
    EXPECT_EQ(bbo->Back(CBboDlgBar::kLastPrice), neutral);
    EXPECT_EQ(bbo->Back(CBboDlgBar::kAskPrice), neutral);
    EXPECT_EQ(bbo->Back(CBboDlgBar::kBidPrice), 0x008000u) << "its flag stays on";
}

// A left press in the symbol box that moves drags the box's symbol in the symbol list's text form;
// a box without a symbol, or disabled, drags nothing.
TEST_F(ExtraBarsTest, TheSymbolBoxDragsItsSymbol) {
    auto f = Open();
    CLevelOneDlgBar* bar = f->LevelOneBar();
    std::vector<QString> dragged;
    // Takes the place of the real drag and records the text that it would have carried.
    bar->startDrag = [&](const QString& payload) { dragged.push_back(payload); };
    QLineEdit* edit = bar->SymbolBox()->lineEdit();
    // The move covers three times the platform's drag distance, well past the point where a press
    // turns into a drag. The release ends the gesture, so the next call starts from a fresh press.
    const auto pressAndMove = [&] {
        const QPointF at(5, 5), to(5 + 3 * QApplication::startDragDistance(), 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &press);
        // A move has no button of its own; the held left button is given in the button state,
        // where a drag handler looks for it.
        QMouseEvent move(QEvent::MouseMove, to, edit->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, edit->mapToGlobal(to), Qt::LeftButton, {}, {});
        QApplication::sendEvent(edit, &release);
    };
    bar->SetSymbolText("IBM");
    pressAndMove();
    // The expected text comes from the class that encodes dragged symbol lists, so the test
    // follows that format without spelling it out.
    CDragAndDropInfo info;
    info.m_lstFirst.push_back("IBM");
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ(dragged[0].toStdString(), info.IncodeFixString());
    bar->SymbolBox()->setEnabled(false);
    pressAndMove();
    // Enabled again before its text is emptied, so that the missing symbol is the only reason for
    // the last try to drag nothing.
    bar->SymbolBox()->setEnabled(true);
    bar->SetSymbolText("");
    pressAndMove();
    EXPECT_EQ(dragged.size(), 1u);
}

// The desk order chosen in the desk bar, by the window or in its list, is the one the window's
// orders go out for.
TEST_F(ExtraBarsTest, TheChosenDeskOrderIsTheOneOrdersGoOutFor) {
    DeskOrders desk;
    desk.orders[7] = {7, 'B', 'E', 500, 300, "IBM", "10.05", "DESK", "ACC1"};
    desk.orders[6] = {6, 'S', 'E', 200, 200, "IBM", "10.07", "DESK", "ACC1"};
    env.deskOrders = &desk;
    auto f = Open();
    f->OnCommand(33170);
    // Both dropped on the window, so the ticket loads whichever is chosen.
    f->DropText("_TVL~B~IBM~10.05~500~ACC1~7~0~DAY~ARCA~");
    // The later drop becomes the chosen order, so the first sell below goes out with parent 6.
    f->DropText("_TVL~S~IBM~10.07~200~ACC1~6~0~DAY~ARCA~");
    auto* combo = FindCtrlAs<QComboBox>(f.get(), CL2DeskBar::kCombo);
    ASSERT_EQ(combo->count(), 2);
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kSellBtn), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u) << boxes.LastText();
    EXPECT_EQ(gate.sent[0].parent, 6);
    // The list keeps each order's record id as its data, so order 7 is found whatever its place.
    // Choosing it loads its 300 open shares, which differ from the 200 of order 6.
    combo->setCurrentIndex(combo->findData(7));
    EXPECT_EQ(f->EntryBar()->Text(L2Ctl::Qty), "300");
    // Order 7 is a buy, so this sell is stopped with a message. Nothing is sent for it: the buy
    // that follows is only the second order at the gate.
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kSellBtn), Qt::LeftButton);
    EXPECT_EQ(boxes.LastText(), "Side does not match currently selected desk order.");
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kBuyBtn), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].parent, 7);
    EXPECT_EQ(gate.sent[1].orderFlags & 0x1000000, 0x1000000);
}
