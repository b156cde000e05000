// The hotkey editors driven through their controls: adding rows in a loop, SWIPE and algo
// destinations, quantity codes, the pegged order types, and the action dialogs' key checks.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyEditRules.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "gui/controls/HotKeyCtrl.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Loads the expected text through the resource strings rather than from a literal, so a comparison
// still holds when the wording of a resource changes. The ids are written as plain ints in the
// tests, hence the cast.
QString R(int id)
{
    return QString::fromStdString(LoadResString(static_cast<unsigned>(id)));
}

// Opens a hotkeys page on a prepared file, so the dialogs under test add to and change that page's
// own row list. The station record decides what a dialog offers, so a test that needs another
// station must change it before building the dialog.
class HotkeyDialogsTest : public hkui::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The file has to exist before OnInitDialog runs. The extra line becomes the row "F1 Sell"
        // with command id 11900 (field 1) and virtual key 112 (field 2), which is 0x70 or F1;
        // later tests rely on all three values.
        ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile,
                                        hkui::DefaultFileWithout({}, "24=1~1=11900~2=112~13=4~4=2~5=100~21=F1 Sell~\n")));
        page.Enable = true;
        page.OnInitDialog();
        station.algo = true;
        station.swipe = true;
        // LIME and ACME carry the same mark 'A', yet only LIME turns up in the destination list,
        // as "LIME*". ARCA stands here twice on purpose, as repeated input.
        station.destinations = {{"ARCA", 0}, {"LIME", 'A'}, {"ACME", 'A'}, {"ARCA", 0}};
        station.accounts = {"ACC1"};
    }
    // Finds the row that SetUp wrote, by kind 4 and name. The page's list keeps ownership, so the
    // pointer is good only while that row stays in the list; null means the file's line did not
    // arrive.
    CHotKeyRow* OrderRow()
    {
        for (const auto& r : page.List().rows())
            if (r->Kind == 4 && r->Name == "F1 Sell")
                return r.get();
        return nullptr;
    }
    // EXPECT reports a missing control but goes on, because ASSERT cannot be used in a function
    // that returns a value. The caller then gets null.
    template <class W>
    static W* Ctrl(QWidget* d, int id)
    {
        W* w = FindCtrlAs<W>(d, id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Picks an entry the way a user does. Qt sends activated only for user interaction, so
    // setCurrentIndex alone would skip any handler tied to that signal; it is emitted by hand
    // after the index is in place.
    static void Choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    CHotkeysPage page{&settings};
    HkStation station;
};

TEST_F(HotkeyDialogsTest, AddModeAddsRowsAndStaysOpen)
{
    // A null row puts the dialog in add mode: each accepted OK appends a row to the page's list,
    // and the same dialog object serves for the next one.
    CAddEditHotkeyDlg dlg(nullptr, page, station);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), R(4650));
    const std::size_t before = page.List().size();
    auto* key = Ctrl<CHotKeyCtrl>(&dlg, 1377);
    auto* qty = Ctrl<QComboBox>(&dlg, 1529);
    tvltest::SaveScreenshot(&dlg, "add_hotkey_dialog");
    dlg.OnOK(); // no key yet
    EXPECT_EQ(BoxesWith(4643), 1);
    EXPECT_EQ(page.List().size(), before);
    key->SetHotKey(0x75, 0);
    // 0x75 is F6 without modifiers; further down 0x76 with modifier 1 is Shift+F7. The two keys
    // must differ, or the second OK would be refused as a duplicate.
    qty->setEditText("250");
    dlg.OnOK();
    ASSERT_EQ(page.List().size(), before + 1);
    key->SetHotKey(0x76, 1);
    // A worded quantity is stored as a negative code, so the choice of text 6102 ends up as
    // Quantity -4 in the new row.
    qty->setCurrentIndex(qty->findText(R(6102)));
    dlg.OnOK();
    ASSERT_EQ(page.List().size(), before + 2);
    int q250 = 0, half = 0;
    for (const auto& r : page.List().rows()) {
        // Each comparison chain yields 0 or 1, so the sums count matching rows, and a total of 1
        // rules out both a lost row and a doubled one. CommandId is still 0 because ids are given
        // out later, when the page is left.
        q250 += r->Kind == 4 && r->VirtualKey == 0x75 && r->Quantity == 250 && r->CommandId == 0;
        half += r->Kind == 4 && r->VirtualKey == 0x76 && r->Quantity == -4;
    }
    EXPECT_EQ(q250, 1);
    EXPECT_EQ(half, 1);
    key->SetHotKey(0x76, 1); // the same key again
    dlg.OnOK();
    EXPECT_EQ(BoxesWith(4458), 1);
}

TEST_F(HotkeyDialogsTest, SwipeClearsAndDisablesOrderTypeAndStop)
{
    CAddEditHotkeyDlg dlg(nullptr, page, station);
    auto* limit = Ctrl<CPriceSpinCombo>(&dlg, 1178)->GetCombo();
    auto* type = Ctrl<QComboBox>(&dlg, 1282);
    auto* stop = Ctrl<CPriceSpinCombo>(&dlg, 502);
    // The price, order type and stop are filled first, so that the clearing done by SWIPE can be
    // seen. UpdateControls is called directly to bring the enable states up to date after each
    // edit.
    limit->setEditText("(Bid) + .01");
    dlg.UpdateControls();
    EXPECT_TRUE(type->isEnabled());
    type->setCurrentIndex(type->findText(R(2712)));
    dlg.UpdateControls();
    EXPECT_TRUE(stop->isEnabled());
    stop->GetCombo()->setEditText("(Ask)");
    // Choosing SWIPE must both empty and disable the order type and the stop price; disabling
    // alone would leave the old values in the dialog.
    Choose(Ctrl<QComboBox>(&dlg, 1162), "SWIPE");
    EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_EQ(stop->GetCombo()->currentText(), "");
    EXPECT_FALSE(type->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(Ctrl<QLabel>(&dlg, 1224)->text(), R(2897));
}

TEST_F(HotkeyDialogsTest, AlgoDestinationOffersItsStrategiesAndNeedsOne)
{
    CAddEditHotkeyDlg dlg(nullptr, page, station);
    auto* dest = Ctrl<QComboBox>(&dlg, 1162);
    EXPECT_LT(dest->findText("ACME*"), 0); // not an offered algo destination
    EXPECT_EQ(dest->findText("ARCA"), dest->findText("ARCA", Qt::MatchExactly));
    Choose(dest, "LIME*");
    auto* strategy = Ctrl<QComboBox>(&dlg, 1524);
    EXPECT_EQ(strategy->count(), 10);
    EXPECT_EQ(Ctrl<QLabel>(&dlg, 1028)->text(), "Strategy");
    EXPECT_FALSE(Ctrl<QWidget>(&dlg, 1161)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&dlg, 1530)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&dlg, 1449)->isEnabled());
    Ctrl<CHotKeyCtrl>(&dlg, 1377)->SetHotKey(0x77, 0);
    // The key (F8) is valid, so the missing strategy is the only reason left for the first OK to
    // be refused.
    dlg.OnOK();
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes.LastText(), hk::kStrategyRequired);
    strategy->setEditText("vwap");
    // Counted after the refused OK, so the single new row can only come from the second one. The
    // lower-case strategy name is accepted as typed.
    const std::size_t before = page.List().size();
    dlg.OnOK();
    ASSERT_EQ(page.List().size(), before + 1);
}

TEST_F(HotkeyDialogsTest, PeggedPriceOffersThePegTypes)
{
    CAddEditHotkeyDlg dlg(nullptr, page, station);
    auto* limit = Ctrl<CPriceSpinCombo>(&dlg, 1178)->GetCombo();
    // Setting the price text alone rebuilds the order type list; no UpdateControls call is needed
    // here. The pegged list has five entries with the first one preselected.
    limit->setEditText(R(2880));
    auto* type = Ctrl<QComboBox>(&dlg, 1282);
    ASSERT_EQ(type->count(), 5);
    EXPECT_EQ(type->itemText(1), R(6538));
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_TRUE(Ctrl<CPriceSpinCombo>(&dlg, 502)->isEnabled());
}

TEST_F(HotkeyDialogsTest, EditKeepsItsOwnKeyAndCloses)
{
    CHotKeyRow* row = OrderRow();
    ASSERT_NE(row, nullptr);
    CAddEditHotkeyDlg dlg(row, page, station);
    EXPECT_EQ(dlg.windowTitle(), R(4447));
    // The action of text 3230 takes no quantity: the quantity box goes grey, and OK stores action
    // 7 with quantity 0.
    Ctrl<QComboBox>(&dlg, 1306)->setCurrentIndex(Ctrl<QComboBox>(&dlg, 1306)->findText(R(3230)));
    dlg.UpdateControls();
    EXPECT_FALSE(Ctrl<QWidget>(&dlg, 1529)->isEnabled());
    tvltest::SaveScreenshot(&dlg, "edit_hotkey_dialog");
    dlg.OnOK();
    // No message box shows that the duplicate check leaves out the row being edited, whose F1 is
    // unchanged. The command id must also survive the edit, so 11900 is expected again below.
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(row->Quantity, 0);
    EXPECT_EQ(row->Action, 7);
    EXPECT_EQ(row->CommandId, 11900);
}

TEST_F(HotkeyDialogsTest, RepeatCountOutsideItsRangeIsRefused)
{
    // Set before the dialog is built from the station.
    station.repeatCount = true;
    CAddEditHotkeyDlg dlg(OrderRow(), page, station);
    // Both values are refused with text 4456, hence two boxes. The same dialog takes the second
    // OK, which shows that a refusal leaves it usable.
    for (const char* count : {"0", "101"}) {
        Ctrl<QLineEdit>(&dlg, 2164)->setText(count);
        dlg.OnOK();
    }
    EXPECT_EQ(BoxesWith(4456), 2);
}

TEST_F(HotkeyDialogsTest, ActionDialogRefusesAnotherRowsKey)
{
    CHotKeyRow* action20 = nullptr;
    for (const auto& r : page.List().rows())
        if (r->Kind == 3 && r->Action == 20)
            action20 = r.get();
    ASSERT_NE(action20, nullptr);
    // Remembered before the dialog opens, to prove that a refused OK writes nothing into the row
    // and to restore the key at the end.
    const int ownKey = action20->VirtualKey;
    CEditSpecialHotkeyDlg dlg(*action20, page);
    dlg.show();
    tvltest::SaveScreenshot(&dlg, "action_hotkey_dialog");
    EXPECT_EQ(Ctrl<QLabel>(&dlg, 1527)->text(), R(4478));
    auto* key = Ctrl<CHotKeyCtrl>(&dlg, 1377);
    QTest::keyClick(key, Qt::Key_F1); // the order hotkey's key
    dlg.OnOK();
    EXPECT_EQ(BoxesWith(4458), 1);
    EXPECT_EQ(action20->VirtualKey, ownKey);
    QTest::keyClick(key, Qt::Key_Tab); // Tab is a key in this dialog
    EXPECT_EQ(key->GetKey(), 0x09);
    // Modifier 4 is Alt. With its own key back the row clashes with no other, so this OK is
    // accepted.
    key->SetHotKey(ownKey, 4);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(HotkeyDialogsTest, CancelHotkeyDialogSetsTheCancelOrderChoice)
{
    CHotKeyRow* cancel = nullptr;
    for (const auto& r : page.List().rows())
        if (r->Kind == 3 && r->Action == 9)
            cancel = r.get();
    ASSERT_NE(cancel, nullptr);
    CEditSpecialHotkeyExDlg dlg(*cancel, page);
    dlg.SetCxlSeqLifo(true);
    dlg.show();
    tvltest::SaveScreenshot(&dlg, "cancel_hotkey_dialog");
    auto* list = Ctrl<QComboBox>(&dlg, 1351);
    EXPECT_EQ(list->currentIndex(), 0);
    // No selection is refused with text 4529. Entry 0 stands for CxlSeqLifo true, as set above,
    // and entry 1 for false.
    list->setCurrentIndex(-1);
    dlg.OnOK();
    EXPECT_EQ(BoxesWith(4529), 1);
    list->setCurrentIndex(1);
    // Escape would normally close a QDialog. Here the key control has to take it first, and the
    // row then holds 0x1B with modifier 1 for Shift.
    QTest::keyClick(Ctrl<CHotKeyCtrl>(&dlg, 1377), Qt::Key_Escape, Qt::ShiftModifier);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.CxlSeqLifo);
    EXPECT_EQ(cancel->VirtualKey, 0x1B);
    EXPECT_EQ(cancel->Modifiers, 1);
}

} // namespace

namespace {

TEST_F(HotkeyDialogsTest, RouteThreeSurvivesAnEditThatDoesNotOfferIt)
{
    CHotKeyRow* row = OrderRow();
    ASSERT_NE(row, nullptr);
    // The route list holds three entries and none of them stands for 3. An OK without touching the
    // list must keep the stored value instead of replacing it with an offered one.
    row->Route = 3;
    CAddEditHotkeyDlg dlg(row, page, station);
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1418)->count(), 3);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(row->Route, 3);
}

} // namespace
