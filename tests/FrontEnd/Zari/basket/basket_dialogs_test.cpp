// The basket window's settings and start-up list dialogs: column widths from the ticks, the
// start-up button's enable, and a list that changes only on OK.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/ui/BasketListDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

using namespace tvl::basket;

TEST(BasketSettingsDlg, TicksBecomeWidthsAndTheStartupButtonFollowsItsBox)
{
    std::vector<SettingsColumn> panes[3] = {
        {{0, "Name", 70}, {1, "Lines", 0}},
        {{0, "Key", 30}, {15, "Delta", 0}, {3, "Id", 70}},
        {{2, "Status", 70}},
    };
    CBasketSettingsDlg dlg(panes, false, {"/a/One.txt"}, nullptr);
    EXPECT_FALSE(dlg.EditStartupButton()->isEnabled());
    dlg.StartupCheck()->setChecked(true);
    EXPECT_TRUE(dlg.EditStartupButton()->isEnabled());
    EXPECT_TRUE(dlg.UseStartup);

    dlg.ColumnList(0)->item(1)->setCheckState(Qt::Checked);    // hidden, ticked again
    dlg.ColumnList(1)->item(2)->setCheckState(Qt::Unchecked);  // visible, unticked
    dlg.ColumnList(2)->item(0)->setCheckState(Qt::Unchecked);
    dlg.accept();
    ASSERT_EQ(dlg.Result[0].size(), 2u);
    EXPECT_EQ(dlg.Result[0][0].width, 70) << "a visible ticked column keeps its width";
    EXPECT_EQ(dlg.Result[0][1].width, 50) << "a hidden column comes back 50 wide";
    EXPECT_EQ(dlg.Result[1][1].width, 0);
    EXPECT_EQ(dlg.Result[1][2].kind, 3);
    EXPECT_EQ(dlg.Result[1][2].width, 0);
    EXPECT_EQ(dlg.Result[2][0].width, 0) << "every column unticked shows none";
    EXPECT_EQ(dlg.StartupList, std::vector<std::string>{"/a/One.txt"});
}

TEST(BasketListDlg, AddRemoveClearAndOnlyOkKeepsTheEdit)
{
    std::vector<std::string> list = {"/b/A.txt"};
    {
        CBasketListDlg dlg(list, nullptr);
        dlg.ChooseFiles = [] { return std::vector<std::string>{"/b/B.txt", "/b/A.txt"}; };
        dlg.OnAdd();
        EXPECT_EQ(dlg.List()->count(), 3) << "a file chosen again is listed again";
        dlg.OnClear();
        dlg.reject();
    }
    EXPECT_EQ(list, std::vector<std::string>{"/b/A.txt"}) << "Cancel leaves the list";

    CBasketListDlg dlg(list, nullptr);
    dlg.ChooseFiles = [] { return std::vector<std::string>{"/b/B.txt"}; };
    dlg.OnAdd();
    dlg.OnRemove();  // nothing selected: nothing goes
    EXPECT_EQ(dlg.List()->count(), 2);
    dlg.List()->setCurrentRow(0);
    dlg.OnRemove();
    dlg.accept();
    EXPECT_EQ(list, std::vector<std::string>{"/b/B.txt"});

    CBasketListDlg empty(list, nullptr);
    empty.OnClear();
    empty.accept();
    EXPECT_TRUE(list.empty());
}
