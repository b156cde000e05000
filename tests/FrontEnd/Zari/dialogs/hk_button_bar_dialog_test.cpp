// Tests of the hotkey-button bar editor's window: clicks and double-clicks move hotkeys, the enable
// rules follow, colours reach the marked button, OK writes the caller's bar and an empty bar warns.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

// Runs the hotkey bar editor as a window over three sample hotkeys and an array of bar entries
// owned by the fixture. Make hands the dialog that array, the row count and the layout flag, then
// starts it; the tests work its lists and buttons and finally accept or reject. The results are
// read back from the same array and from the dialog's row count, so a test can tell a written bar
// from an untouched one.
struct HkButtonBarDialog : tvltest::DialogFixture {
    // In each row, field 1 holds the command id and field 21 the name shown in the lists.
    std::vector<std::string> lines{"1=11001~13=4~21=Buy 100~", "25=1~1=11002~13=4~21=Sell 100~",
                                   "1=11003~13=3~21=Cancel all~"};
    CHotKeyTable table;
    // A command id of 0 marks an unused entry, so the zeroed array is an empty bar.
    HkButtonDef buttons[kMaxBarButtons] = {};
    HkButtonBarDialog() { table.LoadLines(lines); }
    std::unique_ptr<CHkButtonBarDlg> Make(int rows, bool fixed = false)
    {
        auto dlg = std::make_unique<CHkButtonBarDlg>(nullptr, table);
        dlg->m_pButtons = buttons;
        dlg->m_nRows = rows;
        dlg->m_bFixedLayout = fixed;
        // Start fills the lists from the members set above, so it has to come last.
        dlg->Start(&lines);
        return dlg;
    }
    template <class T>
    static T* Ctrl(QWidget* d, int id) { return FindCtrlAs<T>(d, id); }
};

TEST_F(HkButtonBarDialog, EditsTheBarAndWritesItOnOk)
{
    buttons[0] = {11003, 0x0000FF, 0xFFFFFF};
    auto dlg = Make(2);
    auto* avail = Ctrl<QListWidget>(dlg.get(), 2095);
    auto* bar = Ctrl<QTreeWidget>(dlg.get(), 2098);
    ASSERT_TRUE(avail && bar);
    // Of the three hotkeys, 11003 is already on the bar, which leaves two to offer.
    EXPECT_EQ(avail->count(), 2);
    EXPECT_EQ(bar->topLevelItemCount(), 1);
    EXPECT_EQ(bar->topLevelItem(0)->text(0), "Cancel all");
    EXPECT_FALSE(Ctrl<QPushButton>(dlg.get(), 1090)->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(Ctrl<QPushButton>(dlg.get(), 1092)->isEnabled());

    // Row 1 of the remaining offer is "Sell 100", after "Buy 100".
    avail->setCurrentRow(1);
    QTest::mouseClick(Ctrl<QPushButton>(dlg.get(), 1090), Qt::LeftButton);
    EXPECT_EQ(bar->topLevelItemCount(), 2);
    EXPECT_EQ(avail->count(), 1);

    // Mark the new button, colour it and move it to the front.
    bar->setCurrentItem(bar->topLevelItem(1));
    // The marked button is last on the bar, so it can move up (1191) but not down (1192).
    EXPECT_TRUE(Ctrl<QPushButton>(dlg.get(), 1191)->isEnabled());
    EXPECT_FALSE(Ctrl<QPushButton>(dlg.get(), 1192)->isEnabled());
    Ctrl<CColourButton>(dlg.get(), 1022)->ChooseColour(0x00FF00);
    QTest::mouseClick(Ctrl<QPushButton>(dlg.get(), 1191), Qt::LeftButton);
    EXPECT_EQ(bar->topLevelItem(0)->text(0), "Sell 100");
    // Index 5 stands for six rows, more than the two buttons can fill.
    Ctrl<QComboBox>(dlg.get(), 2282)->setCurrentIndex(5);
    Shot(dlg.get(), "hk_button_bar");

    dlg->accept();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(buttons[0].nCmdId, 11002);
    EXPECT_EQ(buttons[0].crBack, 0x00FF00u);
    // The button that was first is now second and keeps both its colours through the move.
    EXPECT_EQ(buttons[1], (HkButtonDef{11003, 0x0000FF, 0xFFFFFF}));
    EXPECT_EQ(buttons[2].nCmdId, 0);
    EXPECT_EQ(dlg->m_nRows, 2) << "six rows lowered to two buttons";
}

TEST_F(HkButtonBarDialog, DoubleClickRemovesAndEmptyBarWarns)
{
    buttons[0] = {11001, 0, 0};
    auto dlg = Make(1);
    auto* bar = Ctrl<QTreeWidget>(dlg.get(), 2098);
    dlg->show();
    bar->setCurrentItem(bar->topLevelItem(0));
    // Emitting the signal directly runs the dialog's handler without having to hit the item with
    // real mouse events.
    emit bar->itemDoubleClicked(bar->topLevelItem(0), 0);
    EXPECT_EQ(bar->topLevelItemCount(), 0);
    EXPECT_EQ(Ctrl<QListWidget>(dlg.get(), 2095)->count(), 3);

    // A refused OK neither closes the dialog nor writes anything, so the entry removed on screen
    // is still in the caller's array.
    dlg->accept();
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, ResTextStd(3644));
    EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
    EXPECT_EQ(buttons[0].nCmdId, 11001) << "the caller's bar is untouched";
    dlg->reject();
}

TEST_F(HkButtonBarDialog, FixedLayoutSavesEmptyBarWithRowsDisabled)
{
    // With a fixed layout the rows box is disabled and an empty bar is allowed, so the same OK
    // that warned in the previous test now succeeds and leaves the row count at 0.
    auto dlg = Make(0, true);
    EXPECT_FALSE(Ctrl<QComboBox>(dlg.get(), 2282)->isEnabled());
    dlg->accept();
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->m_nRows, 0);
}

} // namespace
