// Hotkeys as a trader meets them: a hotkey file and the hotkey switches in the work folder before
// Zari's own start-up against the test server program on 127.0.0.1; Level 1 and the mini order
// entry opened from the menu, a symbol typed, an order hotkey and a cancel-all key pressed and
// checked on the wire; the attribute key's dialog in both windows; Ctrl+Tab out of the mini window;
// Level 1's symbol list and extended TIF list; a hotkey moved to another key in the settings sheet
// and working after OK without a restart.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <functional>
#include <memory>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// F3 buys 100 of the window's symbol at the bid less 0.25 on the demo margin account, day order to
// the destination's default, sent at once (route 1); F9 cancels every open order of the symbol.
// F7 opens the order attribute dialog for the form's order. Mode 2, Ctrl as the override modifier.
constexpr const char* kHotKeys =
    "* test hotkeys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=-0.2500~22=1~6=Current~7=(Bid)~11=NYSE~12=Default~10=DEMO-MARGIN~"
    "21=Buy 100 under~\n"
    "24=1~25=0~1=11002~2=120~3=0~4=22~5=0~13=3~14=0~9=0~21=Cancel all~\n"
    "24=1~25=0~1=11003~2=118~3=0~4=18~5=0~13=3~14=0~9=0~21=Attributes~\n";

// The symbol's open orders on the server, as its acknowledgements and updates left them in the cache.
std::vector<const COrderUpdateItem*> OpenOrdersOf(CBaseCache& cache, const std::string& sym)
{
    std::vector<const COrderUpdateItem*> out;
    if (auto* open = cache.GetOpenOrderMap('E'))
        for (const auto& [key, item] : *open)
            if (item && item->Sym == sym)
                out.push_back(item);
    return out;
}

struct HotkeysLive : tvltest::LiveZariTest {
    // The station's hotkey file (a fixture of its own may hold another).
    const char* table = kHotKeys;

    void SetUp() override
    {
        // What a trader's station holds before the program starts: the switches and the file.
        UseStationHotKeys(hk::EncodeHotKeyText(table));
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }


    // Level 1 from the menu with MSFT loaded and quoted.
    CLevelOneFrame* OpenLevelOne()
    {
        if (!ClickMenuCommand(frame, 32775))
            return nullptr;
        auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
        if (!l1)
            return nullptr;
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
        if (!PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0.25; }))
            return nullptr;
        return l1;
    }

    // Presses a key in the window's quantity field as the trader does; the bid the order is priced
    // from is read just before (the window takes no push while it handles the key).
    double PressInLevelOne(CLevelOneFrame* l1, Qt::Key key)
    {
        QWidget* qty = l1->FieldControl(L1Field::Qty);
        qty->setFocus();
        const double bid = l1->Row().Quote->BidPrice;
        QTest::keyClick(qty, key);
        return bid;
    }

    // Waits for the server's acknowledgement of a buy of 100 MSFT at the price (its record id is the
    // server's: the window's own pending copy has none); null when none came.
    const COrderUpdateItem* AwaitBuy(double price)
    {
        CBaseCache* cache = global.ClientCache();
        const COrderUpdateItem* found = nullptr;
        PumpLive([&] {
            for (const COrderUpdateItem* o : OpenOrdersOf(*cache, "MSFT"))
                if (o->RecordId > 0 && o->Qty == 100 && o->Side == 'B' && std::abs(o->LmtPrice - price) < 0.006)
                    found = o;
            return found != nullptr;
        });
        return found;
    }

    // Clicks the settings command and drives the modal sheet once it is up.
    void RunSheet(const std::function<void(COeSettingsSheet&)>& drive)
    {
        tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, drive);
    }
};

// F3 buys 100 at the bid less 0.25 to NYSE, a row saved with no symbol or account of its own:
// plain F3 loads it into the form (route 0 in mode 2), Ctrl+F3 sends it at once.
constexpr const char* kBareHotKey =
    "* a hotkey with no symbol or account\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=0~9=0~8=-0.2500~22=1~7=(Bid)~11=NYSE~21=Buy 100 under~\n";

struct BareHotkeyLive : HotkeysLive {
    BareHotkeyLive() { table = kBareHotKey; }
};

// The text a Level 1 field shows.
std::string FieldText(CLevelOneFrame* l1, L1Field field)
{
    QWidget* w = l1->FieldControl(field);
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    return {};
}

} // namespace

// A row without a symbol or an account of its own keeps the window's: F3 fills the form for the
// loaded symbol and typed account and sends nothing; Ctrl+F3 sends that order with one press.
TEST_F(BareHotkeyLive, ARowWithoutSymbolOrAccountKeepsTheWindowsAndTheModifierSends)
{
    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr) << "Level 1 did not open from the menu with a quote for MSFT";
    tvltest::TypeInto(l1->FieldControl(L1Field::Acct), "DEMO-MARGIN");
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);

    answers.Clear();
    answers.SetDefault(IDYES);
    PressInLevelOne(l1, Qt::Key_F3);
    QTest::qWait(300);
    EXPECT_EQ(FieldText(l1, L1Field::Symbol), "MSFT") << "the hotkey emptied the symbol";
    EXPECT_EQ(FieldText(l1, L1Field::Acct), "DEMO-MARGIN") << "the hotkey emptied the account";
    EXPECT_EQ(FieldText(l1, L1Field::Qty), "100");
    // Prices show as numbers (the store's PriceAsNum is on): the row's bid less 0.25 as it stood.
    ASSERT_NE(l1->Row().Quote, nullptr);
    EXPECT_NEAR(std::strtod(FieldText(l1, L1Field::Price).c_str(), nullptr), l1->Row().Quote->BidPrice - 0.25, 0.5)
        << FieldText(l1, L1Field::Price);
    EXPECT_TRUE(OpenOrdersOf(*cache, "MSFT").empty()) << "plain F3 only fills the form";
    tvltest::SaveScreenshot(l1, "hotkeys_live_bare_row_filled");

    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    ASSERT_NE(l1->Row().Quote, nullptr) << "the window lost its quote";
    const double bid2 = l1->Row().Quote->BidPrice;
    QTest::keyClick(qty, Qt::Key_F3, Qt::ControlModifier);
    const COrderUpdateItem* order = AwaitBuy(bid2 - 0.25);
    ASSERT_NE(order, nullptr) << "Ctrl+F3 sent no buy of 100 at " << bid2 - 0.25 << "; last box: " << answers.LastText();
    EXPECT_EQ(order->Acct, "DEMO-MARGIN");
    tvltest::SaveScreenshot(l1, "hotkeys_live_bare_row_sent");
}

TEST_F(HotkeysLive, HotkeyFileIsReadAtStartAndItsKeysSendAndCancelOnTheWire)
{
    // Start-up read the file through the settings store: both rows, plain F3 in the send range.
    const CHotKeyTable& table = global.HotKeyTable();
    ASSERT_TRUE(table.HasAccelerators()) << "the hotkey table was not built at start";
    EXPECT_EQ(table.Rows().size(), 3u);
    EXPECT_TRUE(global.InHotkeyRange2(13001));
    EXPECT_TRUE(global.InHotkeyRange1(11002));

    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr) << "Level 1 did not open from the menu with a quote for MSFT";
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(OpenOrdersOf(*cache, "MSFT").empty()) << "the demo user starts with open MSFT orders";

    answers.Clear();
    answers.SetDefault(IDYES); // the gate's confirmation, when it asks
    const double bid = PressInLevelOne(l1, Qt::Key_F3);
    const COrderUpdateItem* order = AwaitBuy(bid - 0.25);
    ASSERT_NE(order, nullptr) << "no buy of 100 at " << bid - 0.25 << " was acknowledged; last box: " << answers.LastText();
    EXPECT_EQ(order->Acct, "DEMO-MARGIN");
    EXPECT_EQ(order->Dest, "NYSE");
    for (const auto& box : answers.Boxes())
        EXPECT_NE(box.text.find("MSFT"), std::string::npos) << "a box other than the order's confirmation: " << box.text;
    tvltest::SaveScreenshot(l1, "hotkeys_live_level1_sent");

    // The cancel-all key: the server cancels the resting order.
    PressInLevelOne(l1, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return OpenOrdersOf(*cache, "MSFT").empty(); }))
        << "the cancel-all key left the order open on the server";
    tvltest::SaveScreenshot(l1, "hotkeys_live_level1_cancelled");
}

TEST_F(HotkeysLive, HotkeyMovedInTheSettingsSheetWorksAfterOkWithoutRestart)
{
    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr);
    CBaseCache* cache = global.ClientCache();

    RunSheet([&](COeSettingsSheet& sheet) {
        CHotkeysPage* page = tvltest::ShowSheetPage<CHotkeysPage>(sheet, "Hotkey");
        ASSERT_NE(page, nullptr) << "no hotkeys page in the sheet's tree";
        // The buy row, edited with its dialog: the key capture gets F4.
        QTreeWidget* list = page->ListCtrl();
        QTreeWidgetItem* buy = nullptr;
        for (int i = 0; i < list->topLevelItemCount() && !buy; ++i)
            if (list->topLevelItem(i)->text(0).contains("F3"))
                buy = list->topLevelItem(i);
        ASSERT_NE(buy, nullptr) << "the F3 hotkey is not in the page's list";
        list->scrollToItem(buy);
        QApplication::processEvents(); // the page shown just now lays out its list
        // The row is wider than the list: the click goes on its key column.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(12, list->visualItemRect(buy).center().y()));
        ASSERT_EQ(list->selectedItems().size(), 1) << "the click did not select the F3 hotkey";
        QPushButton* edit = FindCtrlAs<QPushButton>(page, 1091);
        // The sheet's idle update enables the buttons for the selected row.
        ASSERT_TRUE(PumpLive([&] { return edit->isEnabled(); }, 3000)) << "the Edit button stays disabled";
        bool edited = false;
        auto polling = std::make_shared<bool>(true);
        std::function<void()> poll;
        poll = [&, polling] {
            if (!*polling)
                return;
            auto* dlg = qobject_cast<CAddEditHotkeyDlg*>(QApplication::activeModalWidget());
            if (!dlg) {
                QTimer::singleShot(20, [&poll, polling] { if (*polling) poll(); });
                return;
            }
            QWidget* key = FindCtrl(dlg, 1377);
            key->setFocus();
            QTest::keyClick(key, Qt::Key_F4);
            tvltest::SaveScreenshot(dlg, "hotkeys_live_edit_dialog");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
            edited = !dlg->isVisible();
            if (dlg->isVisible())
                dlg->reject();
        };
        QTimer::singleShot(0, poll);
        QTest::mouseClick(edit, Qt::LeftButton);
        *polling = false;
        EXPECT_TRUE(edited) << "the edit dialog did not take the new key";
        tvltest::SaveScreenshot(&sheet, "hotkeys_live_sheet");
        answers.SetDefault(IDNO); // no propagation question decides anything here
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });

    // The file on disk and the table in memory both have the row on F4 now.
    ASSERT_NE(global.HotKeyTable().FindByCommand(11001), nullptr);
    EXPECT_EQ(global.HotKeyTable().FindByCommand(11001)->VirtualKey, 115);
    EXPECT_NE(dir.read("$TvlHotKey.dat").size(), 0u);

    // The old key does nothing; the new one sends, in the window that was open all along.
    answers.Clear();
    answers.SetDefault(IDYES);
    l1->activateWindow();
    PressInLevelOne(l1, Qt::Key_F3);
    QTest::qWait(300);
    EXPECT_TRUE(OpenOrdersOf(*cache, "MSFT").empty()) << "F3 still sends after it was moved";
    const double bid = PressInLevelOne(l1, Qt::Key_F4);
    EXPECT_NE(AwaitBuy(bid - 0.25), nullptr) << "the moved hotkey did not send; last box: " << answers.LastText();
    tvltest::SaveScreenshot(l1, "hotkeys_live_level1_after_ok");
    PressInLevelOne(l1, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return OpenOrdersOf(*cache, "MSFT").empty(); }));
}

// The mini order entry window takes the same table: F3 sends from it, F9 cancels.
TEST_F(HotkeysLive, MiniOrderEntryFromTheMenuSendsAndCancelsWithTheSameTable)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32845)) << "no enabled mini order entry command in the menus";
    auto* mini = OpenFrameOf<CMiniOeFrame>(global);
    ASSERT_NE(mini, nullptr) << "the mini order entry did not open";
    auto* symbol = FindCtrlAs<QLineEdit>(mini, 1308);
    ASSERT_NE(symbol, nullptr);
    symbol->setFocus();
    QTest::keyClicks(symbol, "MSFT");
    QTest::keyClick(symbol, Qt::Key_Return);
    QLabel* bidLabel = mini->View()->QuoteLabel(1024);
    ASSERT_TRUE(PumpLive([&] { return bidLabel->text().toDouble() > 0.25; })) << "no quote reached the window";

    answers.Clear();
    answers.SetDefault(IDYES);
    QWidget* qty = FindCtrl(mini, 1154);
    qty->setFocus();
    const double bid = bidLabel->text().toDouble(); // the window prices from the quote it shows
    QTest::keyClick(qty, Qt::Key_F3);
    const COrderUpdateItem* order = AwaitBuy(bid - 0.25);
    ASSERT_NE(order, nullptr) << "the mini window's hotkey sent no acknowledged buy at " << bid - 0.25
                              << "; last box: " << answers.LastText();
    EXPECT_EQ(order->Acct, "DEMO-MARGIN");
    tvltest::SaveScreenshot(mini, "hotkeys_live_minioe_sent");
    CBaseCache* cache = global.ClientCache();
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return OpenOrdersOf(*cache, "MSFT").empty(); }))
        << "the cancel-all key left the mini window's order open";
}

// The attribute key opens the dialog over the Level 1 window; Cancel sends nothing, OK sends the
// form's order once, and the server acknowledges it.
TEST_F(HotkeysLive, AttributeKeyOpensTheDialogAndItsOkSendsTheFormsOrder)
{
    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr);
    CBaseCache* cache = global.ClientCache();
    // The form as a trader fills it: BUY 100 under the bid on an account, to NYSE.
    tvltest::FillLevelOneTicket(l1);
    const double limit = l1->Row().Quote->BidPrice - 0.30;
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", limit);
    tvltest::TypeInto(FindCtrl(l1, 1307), "100");
    tvltest::TypeInto(FindCtrl(l1, 1310), price);

    // Runs the attribute key and answers the dialog with `ok`; true when the dialog came up.
    auto pressAttributes = [&](bool ok) {
        bool shown = false;
        auto polling = std::make_shared<bool>(true);
        std::function<void()> poll;
        poll = [&, polling] {
            if (!*polling)
                return;
            auto* dlg = qobject_cast<tvl::dialogs::COrderAttribDlg*>(QApplication::activeModalWidget());
            if (!dlg) {
                QTimer::singleShot(20, [&poll, polling] { if (*polling) poll(); });
                return;
            }
            shown = true;
            tvltest::SaveScreenshot(dlg, "hotkeys_live_attributes");
            if (ok)
                QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
            else
                dlg->reject();
        };
        QTimer::singleShot(0, poll);
        PressInLevelOne(l1, Qt::Key_F7);
        *polling = false;
        return shown;
    };
    answers.Clear();
    answers.SetDefault(IDYES);
    EXPECT_TRUE(pressAttributes(false)) << "the attribute key opened no dialog";
    QTest::qWait(300);
    EXPECT_TRUE(OpenOrdersOf(*cache, "MSFT").empty()) << "a cancelled attribute dialog sent the order";

    EXPECT_TRUE(pressAttributes(true));
    const COrderUpdateItem* sent = AwaitBuy(std::stod(price));
    ASSERT_NE(sent, nullptr) << "the dialog's OK sent no acknowledged order; last box: " << answers.LastText();
    QTest::qWait(300);
    EXPECT_EQ(OpenOrdersOf(*cache, "MSFT").size(), 1u) << "one OK, one order";
    PressInLevelOne(l1, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return OpenOrdersOf(*cache, "MSFT").empty(); }));
}

// The mini window's attribute key: the dialog comes up over it, OK sends the fields' order once and
// the server acknowledges it; Ctrl+Tab in the mini window brings the next window up.
TEST_F(HotkeysLive, MiniOrderEntryAttributeKeySendsOnceAndCtrlTabCyclesWindows)
{
    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32845)) << "no enabled mini order entry command in the menus";
    auto* mini = OpenFrameOf<CMiniOeFrame>(global);
    ASSERT_NE(mini, nullptr);
    auto* symbol = FindCtrlAs<QLineEdit>(mini, 1308);
    symbol->setFocus();
    QTest::keyClicks(symbol, "MSFT");
    QTest::keyClick(symbol, Qt::Key_Return);
    QLabel* bidLabel = mini->View()->QuoteLabel(1024);
    ASSERT_TRUE(PumpLive([&] { return bidLabel->text().toDouble() > 0.35; })) << "no quote reached the window";
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(OpenOrdersOf(*cache, "MSFT").empty());

    // BUY 100 on the demo account to NYSE, 0.30 under the bid so that it rests; the quantity comes
    // last, since a new account brings its own default quantity.
    tvltest::TypeInto(FindCtrl(mini, 1679), "B");
    tvltest::TypeInto(FindCtrl(mini, 1001), "DEMO-MARGIN");
    tvltest::TypeInto(FindCtrl(mini, 1008), "NYSE");
    tvltest::TypeInto(FindCtrl(mini, 1154), "100");
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", bidLabel->text().toDouble() - 0.30);
    tvltest::TypeInto(FindCtrl(mini, 1610), price);

    bool shown = false;
    auto polling = std::make_shared<bool>(true);
    std::function<void()> poll;
    poll = [&, polling] {
        if (!*polling)
            return;
        auto* dlg = qobject_cast<tvl::dialogs::COrderAttribDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, [&poll, polling] { if (*polling) poll(); });
            return;
        }
        shown = true;
        tvltest::SaveScreenshot(dlg, "hotkeys_live_minioe_attributes");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
    };
    answers.Clear();
    answers.SetDefault(IDYES);
    QWidget* qty = FindCtrl(mini, 1154);
    qty->setFocus();
    QTimer::singleShot(0, poll);
    QTest::keyClick(qty, Qt::Key_F7);
    *polling = false;
    ASSERT_TRUE(shown) << "the attribute key opened no dialog over the mini window";
    const COrderUpdateItem* sent = AwaitBuy(std::stod(price));
    ASSERT_NE(sent, nullptr) << "the dialog's OK sent no acknowledged order; last box: " << answers.LastText();
    EXPECT_EQ(sent->Acct, "DEMO-MARGIN");
    EXPECT_EQ(sent->Dest, "NYSE");
    QTest::qWait(300);
    EXPECT_EQ(OpenOrdersOf(*cache, "MSFT").size(), 1u) << "one OK, one order";
    tvltest::SaveScreenshot(mini, "hotkeys_live_minioe_attributes_sent");

    // Ctrl+Tab leaves the mini window for another of the program's windows.
    mini->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == mini; }, 3000));
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != mini; }, 3000))
        << "Ctrl+Tab left the mini window active";

    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return OpenOrdersOf(*cache, "MSFT").empty(); }));
}

// Level 1 from the menu: each quoted symbol goes on top of the symbol list, the extended form
// (its menu command) takes the list across and offers the TIF texts the settings enable.
TEST_F(HotkeysLive, LevelOneSymbolHistoryAndTheExtendedFormsTifList)
{
    CLevelOneFrame* l1 = OpenLevelOne();
    ASSERT_NE(l1, nullptr);
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    symbol->setFocus();
    symbol->lineEdit()->selectAll();
    tvltest::TypeSymbol(symbol, "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "IBM"; }))
        << "no quote for IBM reached the window";
    auto items = [](QComboBox* c) {
        std::vector<std::string> out;
        for (int i = 0; c && i < c->count(); ++i)
            out.push_back(c->itemText(i).toStdString());
        return out;
    };
    const std::vector<std::string> history{"IBM", "MSFT"};
    EXPECT_EQ(items(qobject_cast<QComboBox*>(l1->FieldControl(L1Field::Symbol))), history);

    ASSERT_TRUE(l1->OnCommand(32789));
    ASSERT_TRUE(l1->IsExtended());
    EXPECT_EQ(items(qobject_cast<QComboBox*>(l1->FieldControl(L1Field::Symbol))), history);
    // The settings' enabled TIF texts, in the form's fixed order after an empty entry.
    std::vector<std::string> tifs{""};
    const CGlobalSettings* g = global.GlobalSettings();
    ASSERT_NE(g, nullptr);
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
        if (std::find(g->m_lstTifs.begin(), g->m_lstTifs.end(), t) != g->m_lstTifs.end())
            tifs.emplace_back(t);
    auto* tif = FindCtrlAs<QComboBox>(l1, 1217);
    ASSERT_NE(tif, nullptr);
    const std::vector<std::string> shown = items(tif);
    ASSERT_GE(shown.size(), tifs.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(tifs.size())), tifs);
    EXPECT_EQ(tif->currentText(), "DAY") << "the destination's default TIF";
    tvltest::SaveScreenshot(l1, "hotkeys_live_level1_extended");
}
