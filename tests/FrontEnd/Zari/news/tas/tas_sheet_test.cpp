// The settings pages' rules and the small dialogs as a trader works them: the mode presets of the
// column lines, the defaults buttons, the colour mode's enabling, the size check, the market
// centres coming back sorted and the exception list kept whatever closed it.
#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tvl::tas;

namespace {
// Works the settings sheet and its small dialogs through their controls: each test builds one from
// plain values, clicks buttons found by control id, closes it and reads the result back.
// SheetInput supplies values that differ from plain defaults in the exception switch and both
// lists, so a test can see whether a defaults button keeps them. A MessageBoxAnswerer has to be
// alive before a step that raises a message box, since it gives the answer and records the text.
TasSheetValues SheetInput()
{
    TasSheetValues v;
    v.Settings.UseExceptions = true;
    v.Settings.MarketList = "NQ";
    v.Settings.ExceptionList = {9};
    for (const TasColumn& c : TasSettings::DefaultColumns())
        v.Columns.push_back(c);
    return v;
}
// Lines are found by the column type stored in their item data and not by position. A type without
// a line gives false, the same as an unchecked one.
bool LineChecked(CCheckListBox* list, int type)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == type)
            return list->GetCheck(i);
    return false;
}
} // namespace

TEST(TasSheet, ModesPresetTheirColumnsAndTheDefaultsKeepTheLists)
{
    // The mode buttons find their lines by the headings' texts.
    ASSERT_TRUE(LoadLanguageResourcesFor("ENG"));
    MessageBoxAnswerer answers{IDOK};
    CTasSettingsSheet sheet(SheetInput());
    sheet.show();
    CTasGeneralPage* general = sheet.General();
    // The click is aimed near the left edge because Qt's check boxes and radio buttons react only
    // on their mark and text, and the middle of a wide control can miss both.
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(general, 1012), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(LineChecked(general->Columns(), 2)) << "quotes only clears the price";
    EXPECT_FALSE(LineChecked(general->Columns(), 3));
    EXPECT_TRUE(LineChecked(general->Columns(), 6)) << "and ticks the bid";
    EXPECT_TRUE(LineChecked(general->Columns(), 7));
    EXPECT_TRUE(LineChecked(general->Columns(), 8));
    EXPECT_FALSE(LineChecked(general->Columns(), 0));
    tvltest::SaveScreenshot(&sheet, "tas_sheet_general");

    // The size filter on with no size: the warning, and the sheet stays.
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(general, 1024), Qt::LeftButton, {}, QPoint(6, 8));
    FindCtrlAs<QLineEdit>(general, 1025)->setText("0");
    // With the filter on and a size of 0 the sheet refuses to close; the single answered box shows
    // that the check ran once.
    sheet.accept();
    EXPECT_TRUE(sheet.isVisible());
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), "The size must be at least 1.");

    // The defaults switch the size filter off again, which is why the second accept goes through
    // with no size entered.
    general->Defaults();
    sheet.accept();
    EXPECT_FALSE(sheet.isVisible());
    const TasSettings& out = sheet.Values().Settings;
    EXPECT_EQ(out.Mode, 2);
    EXPECT_FALSE(out.SizeFilter);
    EXPECT_TRUE(out.UseExceptions) << "the defaults keep the exception switch and the lists";
    EXPECT_EQ(out.MarketList, "NQ");
    EXPECT_EQ(out.ExceptionList, std::vector<int>{9});
    // The price column, cleared by the quotes-only button at the start, is ticked again by the
    // defaults.
    EXPECT_EQ(sheet.Values().ColumnChecks[2], 1);
}

TEST(TasSheet, TheColourModeEnablesItsButtonsAndTheDefaultsRestoreTheColours)
{
    TasSheetValues in = SheetInput();
    // This colour is unlike the default (24, 24, 24), so the last checks prove that it was really
    // restored.
    in.Settings.BackColor = Rgb(1, 1, 1);
    CTasSettingsSheet sheet(in);
    sheet.show();
    sheet.Tabs()->setCurrentIndex(1);
    CTasColorPage* colours = sheet.Colors();
    EXPECT_TRUE(colours->Button(1016)->isEnabled());
    EXPECT_FALSE(colours->Button(1035)->isEnabled());
    // Button 1034 turns on the tick colours: 1016 to 1020 go off and 1035 to 1038 come on, while
    // 1021 stays enabled.
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(colours, 1034), Qt::LeftButton, {}, QPoint(6, 8));
    for (int id : {1016, 1017, 1018, 1019, 1020})
        EXPECT_FALSE(colours->Button(id)->isEnabled()) << id;
    for (int id : {1035, 1036, 1037, 1038})
        EXPECT_TRUE(colours->Button(id)->isEnabled()) << id;
    EXPECT_TRUE(colours->Button(1021)->isEnabled());
    tvltest::SaveScreenshot(&sheet, "tas_sheet_colours");
    // The defaults undo the mode as well as the colours, so TickColors comes back false.
    colours->Defaults();
    sheet.accept();
    EXPECT_EQ(sheet.Values().Settings.BackColor, Rgb(24, 24, 24));
    EXPECT_EQ(sheet.Values().Settings.BBOColor, Rgb(88, 184, 254));
    EXPECT_FALSE(sheet.Values().Settings.TickColors);
}

TEST(TasSheet, MarketCentresComeBackSortedAndExceptionsStayWhateverClosedTheDialog)
{
    CTasMarketsDlg markets("QN");
    markets.show();
    tvltest::SaveScreenshot(&markets, "tas_markets_dialog");
    markets.accept();
    EXPECT_EQ(markets.MarketList(), "NQ");
    CTasMarketsDlg cleared("NQ");
    QTest::mouseClick(FindCtrlAs<QPushButton>(&cleared, CTasMarketsDlg::kNone), Qt::LeftButton);
    cleared.accept();
    EXPECT_EQ(cleared.MarketList(), "");

    ASSERT_TRUE(LoadLanguageResourcesFor("ENG"));
    MessageBoxAnswerer answers{IDOK};
    // The list starts with 7 in row 0, so the added 12 lands in row 1, trimmed of its blanks.
    CTasExceptionListDlg exceptions({7});
    exceptions.show();
    auto* edit = FindCtrlAs<QLineEdit>(&exceptions, CTasExceptionListDlg::kEdit);
    edit->setText(" 12 ");
    QTest::mouseClick(FindCtrlAs<QPushButton>(&exceptions, CTasExceptionListDlg::kAdd), Qt::LeftButton);
    auto* list = FindCtrlAs<QListWidget>(&exceptions, CTasExceptionListDlg::kList);
    EXPECT_EQ(list->item(1)->text().toStdString(), "12");
    edit->setText("12");
    QTest::mouseClick(FindCtrlAs<QPushButton>(&exceptions, CTasExceptionListDlg::kAdd), Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "That entry is already in the list.");
    // Remove works on the current row, so 7 is selected first and 12 is left.
    list->setCurrentRow(0);
    QTest::mouseClick(FindCtrlAs<QPushButton>(&exceptions, CTasExceptionListDlg::kRemove), Qt::LeftButton);
    tvltest::SaveScreenshot(&exceptions, "tas_exception_dialog");
    // Rejecting does not bring the 7 back: the edits count at once, not only on OK.
    exceptions.reject(); // the close box
    EXPECT_EQ(exceptions.Conditions(), std::vector<int>{12});
}
