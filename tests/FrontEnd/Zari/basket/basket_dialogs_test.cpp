// The basket window's settings and start-up list dialogs: column widths from the ticks, the
// start-up button's enable, and a list that changes only on OK.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/ui/BasketListDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"

#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace tvl::basket;

TEST(BasketSettingsDlg, TicksBecomeWidthsAndTheStartupButtonFollowsItsBox)
{
    // Width 0 marks a hidden column. The second pane's kinds (0, 15, 3) differ from their
    // positions, so a mix-up of kind and row would show up in the checks below.
    std::vector<SettingsColumn> panes[3] = {
        {{0, "Name", 70}, {1, "Lines", 0}},
        {{0, "Key", 30}, {15, "Delta", 0}, {3, "Id", 70}},
        {{2, "Status", 70}},
    };
    CBasketSettingsDlg dlg(panes, false, {"/a/One.txt"}, nullptr, nullptr);
    EXPECT_FALSE(dlg.EditStartupButton()->isEnabled());
    dlg.StartupCheck()->setChecked(true);
    EXPECT_TRUE(dlg.EditStartupButton()->isEnabled());
    EXPECT_TRUE(dlg.UseStartup);

    // Items are addressed by their row in the pane's list, not by the column's kind.
    dlg.ColumnList(0)->item(1)->setCheckState(Qt::Checked);    // hidden, ticked again
    dlg.ColumnList(1)->item(2)->setCheckState(Qt::Unchecked);  // visible, unticked
    dlg.ColumnList(2)->item(0)->setCheckState(Qt::Unchecked);
    // Result is read after accept(), which turns the ticks into widths.
    dlg.accept();
    ASSERT_EQ(dlg.Result[0].size(), 2u);
    EXPECT_EQ(dlg.Result[0][0].width, 70) << "a visible ticked column keeps its width";
    EXPECT_EQ(dlg.Result[0][1].width, 50) << "a hidden column comes back 50 wide";
    EXPECT_EQ(dlg.Result[1][1].width, 0);
    // An unticked column is not dropped from Result. It stays in its place with its kind and gets
    // width 0, so the column order survives hiding.
    EXPECT_EQ(dlg.Result[1][2].kind, 3);
    EXPECT_EQ(dlg.Result[1][2].width, 0);
    EXPECT_EQ(dlg.Result[2][0].width, 0) << "every column unticked shows none";
    EXPECT_EQ(dlg.StartupList, std::vector<std::string>{"/a/One.txt"});
}

TEST(BasketSettingsDlg, TheFontButtonDescribesAndKeepsTheChosenFont)
{
    // The panes stay empty because this test needs the font alone.
    std::vector<SettingsColumn> panes[3];
    tvl::settings::LogFont given;
    given.lfFaceName = "Sans";
    // A negative lfHeight gives the character height in pixels. At 96 dpi, 11 pixels are 11 * 72 /
    // 96 = 8.25 points, which is why the chooser is offered 8 below.
    given.lfHeight = -11;
    CBasketSettingsDlg dlg(panes, false, {}, &given, nullptr);
    EXPECT_EQ(dlg.FontText()->text().toStdString(), GridFontText(given));
    QFont offered;
    // Replacing ChooseFont keeps a modal font dialog from opening in the test. The hook changes
    // the font in place and returns true for OK; the copy in `offered` holds what the dialog
    // passed in.
    dlg.ChooseFont = [&](QFont& f) {
        offered = f;
        f = QFont("Serif", 12);
        f.setBold(true);
        f.setItalic(true);
        return true;
    };
    QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, CBasketSettingsDlg::IDC_FONT), Qt::LeftButton);
    EXPECT_EQ(offered.family(), "Sans") << "the chooser starts from the grids' font";
    EXPECT_EQ(offered.pointSize(), 8);
    ASSERT_TRUE(dlg.Font);
    EXPECT_EQ(dlg.Font->lfFaceName, "Serif");
    // 12 points are 12 * 96 / 72 = 16 pixels, negative again as a character height; 700 is the
    // LOGFONT weight for bold.
    EXPECT_EQ(dlg.Font->lfHeight, -16);
    EXPECT_EQ(dlg.Font->lfWeight, 700);
    EXPECT_EQ(dlg.Font->lfItalic, 1);
    EXPECT_EQ(dlg.FontText()->text().toStdString(), GridFontText(*dlg.Font));

    // A chooser left with Cancel changes nothing; without a font handed in there is none after.
    dlg.ChooseFont = [](QFont&) { return false; };
    // The hook now returns false, so the Serif font from the first click has to remain.
    QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, CBasketSettingsDlg::IDC_FONT), Qt::LeftButton);
    EXPECT_EQ(dlg.Font->lfFaceName, "Serif");
    CBasketSettingsDlg none(panes, false, {}, nullptr, nullptr);
    none.ChooseFont = [](QFont& f) { f = QFont("Serif", 12); return true; };
    QTest::mouseClick(FindCtrlAs<QPushButton>(&none, CBasketSettingsDlg::IDC_FONT), Qt::LeftButton);
    // With a null font given, the choice is shown in the label but Font stays empty, so a caller
    // must test Font before using it.
    EXPECT_FALSE(none.Font);
    EXPECT_NE(none.FontText()->text().toStdString().find("Serif"), std::string::npos);
}

TEST(BasketListDlg, AddRemoveClearAndOnlyOkKeepsTheEdit)
{
    // The dialog edits its own rows and writes to this vector on accept(). The vector has to
    // outlive the dialogs that refer to it.
    std::vector<std::string> list = {"/b/A.txt"};
    {
        CBasketListDlg dlg(list, nullptr);
        dlg.ChooseFiles = [] { return std::vector<std::string>{"/b/B.txt", "/b/A.txt"}; };
        dlg.OnAdd();
        EXPECT_EQ(dlg.List()->count(), 3) << "a file chosen again is listed again";
        // Both the add and the clear are pending when reject() comes, so neither may reach the
        // list.
        dlg.OnClear();
        dlg.reject();
    }
    EXPECT_EQ(list, std::vector<std::string>{"/b/A.txt"}) << "Cancel leaves the list";

    // This dialog starts again from the unchanged list, so its rows are A and then B. Removing row
    // 0 leaves B alone for accept() to store.
    CBasketListDlg dlg(list, nullptr);
    dlg.ChooseFiles = [] { return std::vector<std::string>{"/b/B.txt"}; };
    dlg.OnAdd();
    dlg.OnRemove();  // nothing selected: nothing goes
    EXPECT_EQ(dlg.List()->count(), 2);
    dlg.List()->setCurrentRow(0);
    dlg.OnRemove();
    dlg.accept();
    EXPECT_EQ(list, std::vector<std::string>{"/b/B.txt"});

    // An emptied list is a valid result: accept() stores it and does not treat it as nothing to
    // save.
    CBasketListDlg empty(list, nullptr);
    empty.OnClear();
    empty.accept();
    EXPECT_TRUE(list.empty());
}
