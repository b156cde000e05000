// Tests of the spread dialogs: the editor's automatic name and live formula, the same-name question
// whose Yes adds a second definition, pick mode, and a file that cannot be written keeping the list open.
#include "DialogFixture.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/SpreadDlgs.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/TempWorkDir.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

struct SpreadDialog : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
};

TEST_F(SpreadDialog, EditorNamesItselfAndShowsTheFormula)
{
    CSpreadListDlg list(nullptr, false);
    CSpreadDlg dlg(&list, true);
    FindCtrlAs<CTvlEdit>(&dlg, 1080)->setText("AAA");
    FindCtrlAs<CTvlEdit>(&dlg, 1084)->setText("BBB");
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 1098)->text(), "AAA:BBB");
    const QString T = Q(PriceFieldText(0));
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 1086)->text(), "(<AAA " + T + ">) - (<BBB " + T + ">)");
    FindCtrlAs<QComboBox>(&dlg, 1085)->setCurrentIndex(1);
    FindCtrlAs<QDoubleSpinBox>(&dlg, 1077)->setValue(2);
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 1086)->text(), "2 / [(<AAA " + T + ">) - (<BBB " + T + ">)]");
    Shot(&dlg, "spread_editor");
    FindCtrlAs<QDoubleSpinBox>(&dlg, 1078)->setValue(0);
    dlg.accept();
    EXPECT_EQ(answers.LastText(), ResTextStd(3715));
    EXPECT_EQ(dlg.result(), 0);
}

// Two symbols of 30 characters make a name longer than the spread file's readers take: it is cut,
// so the spread the trader defines is one the workstation quotes.
TEST_F(SpreadDialog, ANameOfTwoLongSymbolsIsCutToWhatTheFileKeeps)
{
    CSpreadListDlg list(nullptr, false);
    CSpreadDlg dlg(&list, true);
    const std::string a(30, 'A'), b(30, 'B');
    FindCtrlAs<CTvlEdit>(&dlg, 1080)->setText(Q(a));
    FindCtrlAs<CTvlEdit>(&dlg, 1084)->setText(Q(b));
    const CSpreadDef d = dlg.Def();
    EXPECT_EQ(d.m_strName, (a + ":" + b).substr(0, kMaxSpreadText));
    CSpreadRow row;
    EXPECT_TRUE(row.ParseLine(SpreadLine(d))) << "the cache drops the line " << SpreadLine(d);
    EXPECT_EQ(FitSpreadName(std::string(49, 'X') + "\xC3\xA9"), std::string(49, 'X')) << "never half a character";
}

TEST_F(SpreadDialog, YesAddsASecondDefinitionAndPickModeReturnsAName)
{
    WriteSpreadFile(kSpreadsFile, {CSpreadDef{"AAA:BBB", "AAA", "BBB"}});
    CSpreadListDlg list(nullptr, false);
    list.LoadSpreads();
    CSpreadDef next{"AAA:BBB", "AAA", "BBB"};
    next.m_dFactor1 = 5;
    list.m_edit = [&](CSpreadListDlg*, bool, CSpreadDef& d) {
        d = next;
        return true;
    };
    list.OnAdd();
    ASSERT_EQ(list.List().rows.size(), 2u);
    EXPECT_EQ(list.List().rows[1].m_dFactor1, 5);
    Shot(&list, "spread_list");
    list.accept();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    std::vector<CSpreadDef> saved;
    ASSERT_TRUE(ReadSpreadFile(kSpreadsFile, saved));
    ASSERT_EQ(saved.size(), 2u) << "the file holds both definitions of the name";
    EXPECT_EQ(saved[1].m_dFactor1, 5);

    CSpreadListDlg pick(nullptr, true);
    pick.LoadSpreads();
    EXPECT_FALSE(FindCtrl(&pick, IDOK)->isEnabled());
    pick.OnDelete();
    auto* view = FindCtrlAs<QTreeWidget>(&pick, 1094);
    ASSERT_EQ(view->topLevelItemCount(), 2) << "nothing is deleted in pick mode";
    view->topLevelItem(0)->setSelected(true);
    emit view->itemDoubleClicked(view->topLevelItem(0), 0);
    EXPECT_EQ(pick.result(), QDialog::Accepted);
    EXPECT_EQ(pick.m_strSelected, "AAA:BBB");
}

// Each refusal of the editor says what is missing, and Delete All asks about all of them: no box
// comes up blank.
TEST_F(SpreadDialog, EveryRefusalAndQuestionHasItsText)
{
    for (int id = 3706; id <= 3717; ++id)
        EXPECT_FALSE(ResTextStd(id).empty()) << "no text " << id;
    CSpreadListDlg list(nullptr, false);
    list.m_edit = [](CSpreadListDlg*, bool, CSpreadDef& d) {
        d = CSpreadDef{"AAA:BBB", "AAA", "BBB"};
        return true;
    };
    list.OnAdd();
    answers.SetDefault(IDNO);
    list.OnDeleteAll();
    EXPECT_EQ(answers.LastText(), ResTextStd(3721));
    EXPECT_EQ(answers.LastText(), "Delete all spreads?");
    EXPECT_EQ(list.List().rows.size(), 1u) << "No keeps the list";
}

TEST_F(SpreadDialog, UnwritableFileKeepsTheListOpen)
{
    dir.write("blocker", "x");
    CSpreadListDlg list(nullptr, false);
    list.m_strFile = ".\\blocker\\spreads.dat";
    list.show();
    list.accept();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(answers.Count(), 1u);
    list.reject();
}

} // namespace
