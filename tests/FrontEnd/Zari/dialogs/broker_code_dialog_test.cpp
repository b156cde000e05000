// Tests of the broker code editor: OK saves then updates the cache map and the windows, a file that
// cannot be written keeps the dialog open with the warning, Cancel changes nothing, import and export.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/TempWorkDir.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

struct BrokerCodeDialog : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
    tvl::cache::StringMap map;
    int broadcasts = 0;
    std::vector<CBrokerCodeRow> typed;
    std::unique_ptr<CBrokerCodeListDlg> Make()
    {
        auto dlg = std::make_unique<CBrokerCodeListDlg>(nullptr, &map, [this] { ++broadcasts; });
        dlg->m_editRow = [this](QWidget*, bool, CBrokerCodeRow& row) {
            if (typed.empty())
                return false;
            row = typed.front();
            typed.erase(typed.begin());
            return true;
        };
        dlg->LoadBrokerCodes();
        return dlg;
    }
};

TEST_F(BrokerCodeDialog, OkSavesThenUpdatesCacheAndWindows)
{
    WriteBrokerCodeFile(kBrokerCodesFile, {{"HK", "1", "Old"}});
    auto dlg = Make();
    auto* view = FindCtrlAs<QTreeWidget>(dlg.get(), 2305);
    EXPECT_EQ(view->topLevelItemCount(), 1);
    typed = {{"HK", "1", "New, Ltd"}, {"SI", "9", "Apex"}};
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg.get(), 1090), Qt::LeftButton);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg.get(), 1090), Qt::LeftButton);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(2), "Apex");
    EXPECT_FALSE(FindCtrl(dlg.get(), 1091)->isEnabled());
    view->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(FindCtrl(dlg.get(), 1092)->isEnabled());
    Shot(dlg.get(), "broker_codes");
    EXPECT_EQ(map.size(), 0u) << "nothing reaches the cache before OK";

    dlg->accept();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(broadcasts, 1);
    ASSERT_TRUE(map.Find("HK_1"));
    EXPECT_EQ(*map.Find("HK_1"), "New, Ltd");
    std::vector<CBrokerCodeRow> saved;
    ReadBrokerCodeFile(kBrokerCodesFile, saved);
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(BrokerCodeDialog, UnwritableFileKeepsTheDialogOpen)
{
    auto dlg = Make();
    dir.write("blocker", "a file, not a folder");
    dlg->m_strFile = ".\\blocker\\codes.dat";
    typed = {{"HK", "1", "One"}};
    dlg->OnAdd();
    dlg->show();
    dlg->accept();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(answers.LastText().find("could not be opened"), std::string::npos);
    EXPECT_EQ(broadcasts, 0);
    EXPECT_EQ(map.size(), 0u);
    dlg->reject();
}

TEST_F(BrokerCodeDialog, ImportKeepsFileOrderAndExportFailureIsReported)
{
    WriteBrokerCodeFile(".\\import.txt", {{"HK", "2", "Zulu"}, {"HK", "3", "Alpha"}});
    auto dlg = Make();
    std::string chosen = (dir.path() / "import.txt").string();
    dlg->m_chooseFile = [&](QWidget*, bool) { return chosen; };
    dlg->OnImport();
    auto* view = FindCtrlAs<QTreeWidget>(dlg.get(), 2305);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(2), "Zulu");

    chosen = (dir.path() / "out.txt").string();
    dlg->OnExport();
    std::vector<CBrokerCodeRow> out;
    EXPECT_TRUE(ReadBrokerCodeFile(chosen, out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(answers.Count(), 0u);
    dir.write("blocker", "a file, not a folder");
    chosen = (dir.path() / "blocker" / "out.txt").string();
    dlg->OnExport();
    EXPECT_EQ(answers.Count(), 1u) << "an export that fails is reported";

    answers.Queue(IDYES);
    dlg->OnDeleteAll();
    EXPECT_EQ(view->topLevelItemCount(), 0);
    dlg->reject();
    EXPECT_EQ(broadcasts, 0);
    EXPECT_EQ(map.size(), 0u);
}

} // namespace
