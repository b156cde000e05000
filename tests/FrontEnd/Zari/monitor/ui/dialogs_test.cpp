// The column condition dialogs driven through their controls: what each column kind shows and
// enables, OK checks and their warnings, Cancel, the symbol list, and a picture of each dialog.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "FrontEnd/Zari/colfilter/ui/FilterColSymDlg.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "FrontEnd/Zari/colfilter/ui/FilterDialogs.h"
#include "gui/controls/CheckListBox.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace tvl::monitor;

// Each test builds a dialog itself, fills its public fields, calls Init and then works through
// numbered controls. The answerer replies Yes to each message box unless a test queues another
// answer, and its count runs on through the whole test.
class FilterDialogs : public ::testing::Test {
protected:
    MessageBoxAnswerer boxes{IDYES};
    tvltest::FakeMonitorData data;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // resource texts that the expectations are read from.
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        data.AddAccount("ACC1", "G1", "BG1", "");
        data.AddAccount("acc1", "G1", "BG2", "");  // the same name in other case is offered once
        data.AddAccount("ACC2", "G2", "BG2", "");
    }
    // The gtest ASSERT macros need a function returning void, so a missing control is reported
    // here as a non-fatal failure with its id, and the null pointer goes back to the caller.
    template <class T>
    static T* Ctrl(QWidget* dlg, int id) {
        T* w = FindCtrlAs<T>(dlg, id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Asks whether the control would be visible once the dialog is, so the answer does not depend
    // on the dialog itself being on screen. An id that does not exist counts as not shown.
    static bool Shown(QWidget* dlg, int id) { return FindCtrl(dlg, id) != nullptr && FindCtrl(dlg, id)->isVisibleTo(dlg); }
    // The click is delivered synchronously: the checks, any message box and its answer are over
    // when this returns, so the result can be read on the next line.
    static void Ok(QWidget* dlg) { QTest::mouseClick(Ctrl<QPushButton>(dlg, 1), Qt::LeftButton); }
};

// Each row sets a column type together with a condition kind, because the two can differ. With
// type 3 and kind 2, button 1340 is checked and 1341 stays enabled, so the user can still change
// over to the list.
TEST_F(FilterDialogs, MonitorDialogShowsControlsByColumnKind) {
    struct Case {
        int columnType;
        int conditionKind;
        int checked;
        // Complete for the three radio buttons: one that is not named here must be disabled.
        std::vector<int> enabled;
        // The shown and hidden ids are samples. A control named in neither is not tested for that
        // row.
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {1, 1, 1339, {1339}, {1333, 1334, 1338}, {1335, 1336, 1063, 1064, 1065}},
        {4, 4, 1339, {1339}, {1063}, {1334, 1064, 1065}},
        {5, 5, 1339, {1339}, {1064}, {1063, 1334}},
        {6, 6, 1339, {1339}, {1065}, {1334, 1063}},
        {7, 7, 1339, {1339}, {1063, 1064}, {1334, 1065}},
        {2, 2, 1340, {1340}, {1335, 1338}, {1333, 1336}},
        {3, 3, 1341, {1340, 1341}, {1336, 1119, 1120}, {1335, 1338, 1333}},
        {3, 2, 1340, {1340, 1341}, {1335}, {1336}},
        {8, 1, 1339, {1339, 1340}, {1334}, {1335}},
        {8, 2, 1340, {1339, 1340}, {1335}, {1334}},
    };
    for (const Case& c : cases) {
        // A new dialog for each row, so nothing shown or enabled for one column type carries over
        // to the next.
        CTmFilterColumnDlg dlg;
        dlg.ColumnType = c.columnType;
        dlg.Condition.m_nKind = c.conditionKind;
        dlg.ListKind = 1;
        dlg.Data = &data;
        dlg.Init();
        dlg.show();
        for (int id : {1339, 1340, 1341}) {
            auto* r = Ctrl<QRadioButton>(&dlg, id);
            // Comparing all three buttons with the one expected id proves both that it is checked
            // and that the other two are not.
            EXPECT_EQ(r->isChecked(), id == c.checked) << c.columnType << " " << id;
            const bool enabled = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(r->isEnabled(), enabled) << c.columnType << " " << id;
        }
        for (int id : c.shown)
            EXPECT_TRUE(Shown(&dlg, id)) << c.columnType << " shows " << id;
        for (int id : c.hidden)
            EXPECT_FALSE(Shown(&dlg, id)) << c.columnType << " hides " << id;
        // For type 6 the control 1333 is tested for being disabled, which the shown and hidden
        // lists cannot express.
        if (c.columnType == 6) {
            EXPECT_FALSE(Ctrl<QWidget>(&dlg, 1333)->isEnabled());
        }
        if (c.columnType == 7) {
            // The time picker sits where the placeholder is.
            auto* grid = Ctrl<QGroupBox>(&dlg, 1332)->findChild<QGridLayout*>();
            // The row and column spans are received in s1 and s2 only because getItemPosition
            // fills them in; the comparison is of row and column alone.
            int r1, c1, r2, c2, s1, s2;
            grid->getItemPosition(grid->indexOf(Ctrl<QWidget>(&dlg, 1064)), &r1, &c1, &s1, &s2);
            grid->getItemPosition(grid->indexOf(Ctrl<QWidget>(&dlg, 1067)), &r2, &c2, &s1, &s2);
            EXPECT_EQ(r1, r2);
            EXPECT_EQ(c1, c2);
        }
    }
}

// Follows a stored value that is no longer among the accounts: it gets no row in the list, does
// not count as a choice when OK is pressed, and is gone from the condition after a valid OK.
TEST_F(FilterDialogs, ListConditionNeedsACheckAndDropsValuesNotOffered) {
    CTmFilterColumnDlg dlg;
    dlg.ColumnType = 3;
    dlg.ListKind = 1;
    dlg.Data = &data;
    dlg.Heading = "Account";
    dlg.Condition.m_nKind = 3;
    dlg.Condition.AddValue("GONE");
    dlg.Init();
    dlg.show();
    EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(3770) + "Account");
    auto* list = Ctrl<CCheckListBox>(&dlg, 1336);
    // Three accounts give two rows, since ACC1 and acc1 fold into one. The check is fatal because
    // row 1 is ticked further down.
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->CountChecked(), 0);
    Ok(&dlg);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.LastText(), LoadResString(3778));
    // The result is still 0, which is not QDialog::Accepted, so the refused OK has left the dialog
    // open for another try.
    EXPECT_EQ(dlg.result(), 0);
    list->SetCheck(1, true);
    Ok(&dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Condition.m_nKind, 3);
    EXPECT_EQ(dlg.Condition.Values(), (std::vector<std::string>{"ACC2"}));
}

// Several dialogs in turn, one for each way a value is typed or picked. The first stays open
// through two refused texts before it accepts the third.
TEST_F(FilterDialogs, TextChecksAndTheValueKinds) {
    CTmFilterColumnDlg dlg;
    dlg.ColumnType = 2;
    dlg.Init();
    dlg.show();
    auto* text = Ctrl<QLineEdit>(&dlg, 1335);
    // Blanks alone are treated as no text, so OK warns instead of storing an empty pattern.
    text->setText("   ");
    Ok(&dlg);
    EXPECT_EQ(boxes.LastText(), LoadResString(3776));
    text->setText("A,B");
    Ok(&dlg);
    EXPECT_EQ(boxes.Count(), 2u);  // a comma cannot be kept in the filter file
    EXPECT_EQ(dlg.result(), 0);
    // Outer blanks are cut off before the pattern is stored, while the star is kept as part of it.
    text->setText("  ABC*  ");
    Ok(&dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Condition.m_strPattern, "ABC*");

    CTmFilterColumnDlg yes;
    yes.ColumnType = 6;
    yes.Condition.m_nKind = 6;
    // Operator 3 goes in and 1 must come out: OK on a type 6 column sets the operator itself
    // instead of handing back the one it was given.
    yes.Condition.m_nOperator = 3;
    yes.Init();
    Ctrl<QComboBox>(&yes, 1065)->setCurrentIndex(0);
    Ok(&yes);
    EXPECT_EQ(yes.Condition.m_nKind, 6);
    EXPECT_EQ(yes.Condition.m_nOperator, 1);
    EXPECT_EQ(yes.Condition.m_nFlagValue, 1);

    CTmFilterColumnDlg stamp;
    stamp.ColumnType = 7;
    stamp.Condition.m_nKind = 7;
    stamp.Condition.m_strDate = "20261221";
    // The stored time has two trailing blanks, and the value read back after OK is the bare six
    // digits.
    stamp.Condition.m_strTime = "093000  ";
    stamp.Condition.m_nOperator = 6;
    stamp.Init();
    // Operator 6 must be found again as the text >= in the box, and OK must turn that entry back
    // into 6.
    EXPECT_EQ(Ctrl<QComboBox>(&stamp, 1333)->currentText().toStdString(), ">=");
    Ok(&stamp);
    EXPECT_EQ(stamp.Condition.m_strDate, "20261221");
    EXPECT_EQ(stamp.Condition.m_strTime, "093000");
    EXPECT_EQ(stamp.Condition.m_nOperator, 6);

    // The position window's dialog: account groups only under gate A, instrument names.
    CFilterColumnDlg plain;
    plain.ColumnType = 3;
    plain.ListKind = 2;
    plain.Data = &data;
    plain.Init();
    EXPECT_EQ(Ctrl<CCheckListBox>(&plain, 1336)->GetCount(), 0);
    CFilterColumnDlg names;
    names.ColumnType = 3;
    names.ListKind = 6;
    // No account data is given to this dialog, so the four names of list kind 6 do not depend on
    // it.
    names.Init();
    EXPECT_EQ(Ctrl<CCheckListBox>(&names, 1336)->GetCount(), 4);
    CFilterColumnDlg number;
    number.ColumnType = 1;
    number.Condition.m_nKind = 1;
    number.Init();
    EXPECT_TRUE(Ctrl<QRadioButton>(&number, 1339)->isEnabled());
    EXPECT_FALSE(Ctrl<QRadioButton>(&number, 1340)->isEnabled());
    Ctrl<QLineEdit>(&number, 1334)->setText("12.5");
    Ok(&number);
    EXPECT_EQ(number.Condition.m_nKind, 1);
    EXPECT_DOUBLE_EQ(number.Condition.m_dNumber, 12.5);
}

// The runner works on the caller's item. It must leave the item alone when it returns false and
// fill in the edited value when it returns true.
TEST_F(FilterDialogs, RunnerReturnsTheEditedConditionOnlyOnOk) {
    ColumnDialogRequest request;
    request.columnType = 1;
    request.monitor = true;
    CFilterItem item;
    item.m_nKind = 1;
    item.m_dNumber = 3;
    // RunColumnDialog blocks until its dialog closes, so the click has to be scheduled beforehand;
    // the zero timer fires inside the dialog's own event loop. The id is captured by value because
    // press has returned by then.
    auto press = [](int id) {
        QTimer::singleShot(0, [id] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            // A number is typed only for the OK button, so 3 turns into 7 on the second run.
            if (id == 1)
                FindCtrlAs<QLineEdit>(dlg, 1334)->setText("7");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, id), Qt::LeftButton);
        });
    };
    press(2);
    EXPECT_FALSE(RunColumnDialog(nullptr, request, item, &data, false));
    EXPECT_DOUBLE_EQ(item.m_dNumber, 3);
    press(1);
    EXPECT_TRUE(RunColumnDialog(nullptr, request, item, &data, false));
    EXPECT_DOUBLE_EQ(item.m_dNumber, 7);
}

TEST_F(FilterDialogs, SymbolListAddDeleteClearAndOk) {
    CFilterColSymDlg dlg;
    dlg.ColumnType = 3;
    dlg.Condition.m_nKind = 3;
    dlg.Condition.AddValue("IBM");
    dlg.Init();
    dlg.show();
    EXPECT_FALSE(Ctrl<QRadioButton>(&dlg, 1339)->isEnabled());
    EXPECT_TRUE(Ctrl<QRadioButton>(&dlg, 1341)->isChecked());
    auto* list = Ctrl<QListWidget>(&dlg, 1653);
    auto* edit = Ctrl<QLineEdit>(&dlg, 1335);
    auto* add = Ctrl<QPushButton>(&dlg, 1090);
    ASSERT_EQ(list->count(), 1);
    EXPECT_FALSE(add->isEnabled());
    edit->setText(" msft ");
    EXPECT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "msft");
    EXPECT_TRUE(edit->text().isEmpty());
    // Differs from the stored msft only in case and is refused as a duplicate: symbols are
    // compared without regard to case but kept as typed.
    edit->setText("MSFT");
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(boxes.LastText(), LoadResString(6411));
    // Calling the handler directly repeats the attempt with the text left in the edit, which must
    // warn a second time.
    dlg.OnAdd();  // the edit still holds the duplicate
    EXPECT_EQ(boxes.Count(), 2u);

    list->setCurrentRow(0);
    EXPECT_TRUE(Ctrl<QPushButton>(&dlg, 1092)->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(list->count(), 1);
    // The queued No answers only the next question, so the first click on 1562 keeps the symbol.
    // The second click gets the fixture's Yes and empties the list.
    boxes.Queue(IDNO);
    QTest::mouseClick(Ctrl<QPushButton>(&dlg, 1562), Qt::LeftButton);
    EXPECT_EQ(list->count(), 1);
    QTest::mouseClick(Ctrl<QPushButton>(&dlg, 1562), Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);
    Ok(&dlg);
    EXPECT_EQ(dlg.result(), 0);  // a list without symbols
    // Two duplicate warnings, two questions before clearing and one warning for the empty list
    // make five.
    EXPECT_EQ(boxes.Count(), 5u);

    QTest::mouseClick(Ctrl<QRadioButton>(&dlg, 1340), Qt::LeftButton);
    EXPECT_FALSE(Shown(&dlg, 1653));
    // The edit that took new symbols now holds the pattern. With 1340 checked, OK stores kind 2
    // and no longer asks for symbols in the list.
    edit->setText(" AB* ");
    Ok(&dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Condition.m_nKind, 2);
    EXPECT_EQ(dlg.Condition.m_strPattern, "AB*");
}

// The pictures are not compared with anything; the test requires just that SaveScreenshot gives
// back a non-empty result for each dialog. Values are filled in first so that the pictures show
// dialogs in use.
TEST_F(FilterDialogs, Screenshots) {
    CFilterColumnDlg plain;
    plain.ColumnType = 3;
    plain.ListKind = 1;
    plain.Data = &data;
    plain.Heading = "Account";
    plain.Condition.m_nKind = 3;
    plain.Condition.AddValue("ACC2");
    plain.Init();
    plain.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&plain, "filter_column_dlg_145").empty());

    CTmFilterColumnDlg monitor;
    monitor.ColumnType = 7;
    monitor.Condition.m_nKind = 7;
    monitor.Condition.m_strDate = "20261221";
    monitor.Condition.m_strTime = "093000";
    monitor.Heading = "Update Time";
    monitor.Init();
    monitor.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&monitor, "tm_filter_column_dlg_216").empty());

    CFilterColSymDlg sym;
    sym.ColumnType = 3;
    sym.Condition.m_nKind = 3;
    sym.Condition.AddValue("IBM");
    sym.Condition.AddValue("MSFT");
    sym.Heading = "Symbol";
    sym.Init();
    sym.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&sym, "filter_col_sym_dlg_297").empty());
}

} // namespace
