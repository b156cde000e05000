// Tests of the commission-rates dialog driven by keys and clicks: adding a record through its
// editor (with the duplicate refusal), the general checks on OK, export and import, and the store.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/commrates/CommRatesDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/TempWorkDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::positions;
using tvl::dialogs::ResTextStd;

namespace {

struct CommRatesDialog : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
    tvltest::FakeSettingsHost host;
    CGlobalSettings store{host};
    CommRatesDialog()
    {
        auto abc = std::make_unique<CPsFee>();
        abc->Key = "ABC";
        abc->Rate[0] = 0.003;
        store.m_mapFees.Set("ABC", std::move(abc));
        store.EquityComm = 0.005;
        store.EquityCommBasis = 0;
    }
    static void Type(QWidget* dlg, int id, const QString& text)
    {
        auto* e = FindCtrlAs<QLineEdit>(dlg, id);
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    static void Click(QWidget* dlg, int id)
    {
        auto* b = FindCtrlAs<QPushButton>(dlg, id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(CommRatesDialog, AddsARecordRefusingADuplicateKey)
{
    CCommRatesDlg dlg(nullptr, store);
    dlg.show();
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1).toStdString(), "0.003" + ResTextStd(6399));
    EXPECT_FALSE(FindCtrl(&dlg, 1091)->isEnabled()) << "edit needs one selected row";
    EXPECT_FALSE(FindCtrl(&dlg, 1801)->isEnabled()) << "SEC rate only while the fee is on";

    bool editorRan = false;
    WhenShown<CAddEditCommRate>([&](CAddEditCommRate* edit) {
        editorRan = true;
        Type(edit, 1008, " ABC ");
        Type(edit, 1793, "0.01");
        Click(edit, IDOK);
        EXPECT_EQ(answers.LastText(), ResTextStd(6368));
        EXPECT_TRUE(edit->isVisible());
        Type(edit, 1008, "  XYZ ");
        Shot(edit, "comm_rate_record");
        Click(edit, IDOK);
    });
    Click(&dlg, 1090);
    EXPECT_TRUE(editorRan);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "XYZ") << "the key is trimmed";

    QTest::mouseClick(FindCtrl(&dlg, 1787), Qt::LeftButton);
    EXPECT_TRUE(FindCtrl(&dlg, 1801)->isEnabled());
    Type(&dlg, 1801, "25");
    Shot(&dlg, "comm_rates");

    FindCtrlAs<QLineEdit>(&dlg, 1800)->setText("-1"); // the edit refuses '-' keys; a paste is checked on OK
    Click(&dlg, IDOK);
    EXPECT_EQ(answers.LastText(), ResTextStd(6407));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1800));
    EXPECT_EQ(store.FindFee("XYZ"), nullptr) << "nothing reaches the store before OK";

    Type(&dlg, 1800, "0.7");
    Click(&dlg, IDOK);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_NE(store.FindFee("XYZ"), nullptr);
    EXPECT_DOUBLE_EQ(store.FindFee("XYZ")->Rate[0], 0.01);
    EXPECT_TRUE(store.SecFee);
    EXPECT_DOUBLE_EQ(store.SecRate, 25);
    EXPECT_DOUBLE_EQ(store.OptionsComm, 0.7);
}

TEST_F(CommRatesDialog, ExportImportAndDeleteAll)
{
    CCommRatesDlg dlg(nullptr, store);
    dlg.show();
    const std::string path = (dir.path() / "export.dat").string();
    dlg.m_pickFile = [&](CCommRatesDlg*, bool) { return path; };
    Click(&dlg, 1647);

    answers.Clear();
    MessageBoxAnswerer yes{IDYES};
    Click(&dlg, 1093);
    EXPECT_EQ(yes.LastText(), ResTextStd(6400));
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    FindCtrlAs<QComboBox>(&dlg, 1778)->setCurrentIndex(1);

    Click(&dlg, 1774);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "ABC");
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1778)->currentIndex(), 0) << "the file's kind comes back";

    dlg.m_pickFile = [&](CCommRatesDlg*, bool) { return (dir.path() / "none.dat").string(); };
    Click(&dlg, 1774);
    EXPECT_NE(yes.LastText().find("none.dat"), std::string::npos);
    EXPECT_EQ(list->topLevelItemCount(), 1) << "a file that cannot be opened changes nothing";
}

} // namespace
