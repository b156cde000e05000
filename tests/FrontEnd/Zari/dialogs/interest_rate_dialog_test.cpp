// Tests of the interest-rate editor: rows in month order, edits that keep the month, reload and
// Cancel leaving the page's table alone, OK writing back, and the month editor's duplicate check.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/InterestRateDlgs.h"
#include "gui/controls/KeyTables.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QStyle>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

using InterestRateDialog = tvltest::DialogFixture;

TEST_F(InterestRateDialog, EditsReloadAndWriteBack)
{
    // The month names come from the language library, as in the workstation.
    InstallGuiResTextLoader();
    // A destructor resets the loaders even when a failed ASSERT leaves the test early, so the
    // library texts do not leak into later tests.
    struct Unload {
        ~Unload() { SetGuiResTextLoader(nullptr); SetGuiResTextLanguagesLoader(nullptr); }
    } unload;
    RateTable page, server;
    // December is stored before March to show that the rows are sorted by month. Rates are
    // fractions in the table and percentages on screen, so 0.0125 appears as 1.25.
    page.Set("202712", 0.02);
    page.Set("202703", 0.0125);
    server.Set("202801", 0.05);
    CInterestRateDlg dlg(nullptr, page, &server);
    auto* view = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(1), "1.25");
    EXPECT_EQ(view->topLevelItem(0)->text(0).toStdString(), "Mar-27");
    EXPECT_EQ(view->topLevelItem(1)->text(0).toStdString(), "Dec-27");

    // Answers in place of the modal editor; returning true means OK. The key is set only when
    // adding, so an edit keeps the month it was given.
    dlg.m_editMonth = [](CInterestRateDlg*, bool add, std::string& key, double& pct) {
        if (add)
            key = "202706";
        pct = 3.5;
        return true;
    };
    dlg.OnAdd();
    ASSERT_EQ(view->topLevelItemCount(), 3);
    // June 2027 sorts between March and December, so the new row appears at index 1.
    EXPECT_EQ(view->topLevelItem(1)->text(1), "3.50");
    view->topLevelItem(0)->setSelected(true);
    dlg.OnEdit();
    EXPECT_EQ(view->topLevelItem(0)->text(1), "3.50");
    EXPECT_EQ(dlg.List().rows[0].key, "202703") << "editing never changes the month";
    // Shown, the month and the rate share the list's width, the month with the odd pixel.
    dlg.show();
    // Room for the scroll bar is set aside first. If 201 pixels were left, the month would get 101
    // and the rate 100.
    const int usable = view->viewport()->width() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    EXPECT_EQ(view->columnWidth(0), usable - usable / 2);
    EXPECT_EQ(view->columnWidth(1), usable / 2);
    Shot(&dlg, "interest_rates");

    answers.Queue(IDNO);
    dlg.OnDeleteAll();
    EXPECT_EQ(answers.LastText(), "Delete all interest rates?") << "the question is about the rates";
    EXPECT_EQ(view->topLevelItemCount(), 3) << "No keeps them";

    // Reload replaces all three rows with the single one of the server's table.
    dlg.OnReload();
    EXPECT_EQ(view->topLevelItemCount(), 1);
    EXPECT_EQ(page.size(), 2u) << "the page's table waits for OK";
    dlg.accept();
    EXPECT_EQ(page.size(), 1u);
    ASSERT_TRUE(page.Find("202801"));
    EXPECT_DOUBLE_EQ(*page.Find("202801"), 0.05);
}

TEST_F(InterestRateDialog, MonthEditorRefusesADuplicateAndZeroRate)
{
    RateTable page;
    const QDate now = QDate::currentDate();
    const std::string thisMonth = now.toString("yyyyMM").toStdString();
    // The current month is taken because the duplicate check below relies on the picker's starting
    // month; the test does not set a date until after that refusal.
    page.Set(thisMonth, 0.01);
    CInterestRateDlg dlg(nullptr, page, nullptr);
    CAddEditIntRateDlg add(&dlg, true);
    EXPECT_EQ(add.Picker()->displayFormat(), ResText(3460)) << "the picker's format is the library's";
    add.show();
    // The month is a duplicate as well at this point, yet the zero rate is what gets reported: the
    // rate is checked first.
    add.RateEdit()->setValue(0);
    add.accept();
    EXPECT_EQ(answers.LastText(), ResTextStd(3580));
    EXPECT_FALSE(answers.LastText().empty()) << "a blank refusal";
    add.RateEdit()->setValue(2);
    add.accept();
    EXPECT_EQ(answers.LastText(), ResTextStd(3581));
    EXPECT_FALSE(answers.LastText().empty()) << "a blank refusal";
    EXPECT_FALSE(ResTextStd(3578).empty());
    EXPECT_TRUE(add.isVisible());
    // Next month is not in the list, so the same rate of 2 is now accepted.
    add.Picker()->setDate(now.addMonths(1));
    add.accept();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    EXPECT_EQ(add.m_strMonth, now.addMonths(1).toString("yyyyMM").toStdString());

    // When editing, the month being in the list is expected and not a duplicate. The picker is
    // disabled, so the key cannot change.
    CAddEditIntRateDlg edit(&dlg, false, thisMonth, 1.0);
    EXPECT_FALSE(edit.Picker()->isEnabled());
    edit.accept();
    EXPECT_EQ(edit.result(), QDialog::Accepted);
    EXPECT_EQ(edit.m_strMonth, thisMonth);
    Shot(&edit, "interest_rate_month");
}

} // namespace
