// Tests of the commission-rates dialog driven by keys and clicks: adding a record through its
// editor (with the duplicate refusal), the general checks on OK, export and import, and the store.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/commrates/CommRatesDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::positions;
using tvl::dialogs::ResTextStd;

namespace {

// Drives the commission-rates dialog over a settings store that starts with one fee record, ABC at
// 0.003. A record added in the dialog shows in its list at once but reaches the store only when OK
// passes the checks. The record editor and the file dialog run inside the click that opens them,
// so their callbacks are registered first and a flag tells whether they ran. File choices come
// from the m_pickFile hook or, in the last test, from the real Qt dialog.
struct CommRatesDialog : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
    tvltest::FakeSettingsHost host;
    // The host stands above the store because members are built in order of declaration and the
    // store is constructed from it.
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
    // Sends real keys, so the edit's own refusal of signs applies; the tests that need a negative
    // value use setText, which goes past it.
    static void Type(QWidget* dlg, int id, const QString& text)
    {
        auto* e = FindCtrlAs<QLineEdit>(dlg, id);
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Does not check that the button is enabled, and Qt ignores a click on a disabled one, so the
    // caller has to check the effect.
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

    // Checks inside the callback count only if it runs; without this flag an editor that never
    // opened would go unnoticed there.
    bool editorRan = false;
    WhenShown<CAddEditCommRate>([&](CAddEditCommRate* edit) {
        editorRan = true;
        // The spaces show that the key is trimmed before it is compared: ' ABC ' equals the
        // existing ABC and is refused, and the editor stays open for another key.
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

    // With the -1 replaced, the same OK passes and writes the new record and the general values
    // together.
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
    // From here on this answerer takes the message boxes in place of the fixture's and answers
    // Yes, which delete-all needs; the checks below therefore read its texts.
    MessageBoxAnswerer yes{IDYES};
    Click(&dlg, 1093);
    EXPECT_EQ(yes.LastText(), ResTextStd(6400));
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Moved off the exported value 0, so that index 0 after the import can only come from the
    // file.
    FindCtrlAs<QComboBox>(&dlg, 1778)->setCurrentIndex(1);

    Click(&dlg, 1774);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "ABC");
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1778)->currentIndex(), 0) << "the file's kind comes back";

    dlg.m_pickFile = [&](CCommRatesDlg*, bool) { return (dir.path() / "none.dat").string(); };
    Click(&dlg, 1774);
    EXPECT_NE(yes.LastText().find("none.dat"), std::string::npos);
    EXPECT_EQ(list->topLevelItemCount(), 1) << "a file that cannot be opened changes nothing";

    // A folder cannot be written as a file.
    dlg.m_pickFile = [&](CCommRatesDlg*, bool) { return dir.path().string(); };
    Click(&dlg, 1647);
    EXPECT_EQ(yes.LastText(), tvl::settings::FillPlaceholder(ResTextStd(2760), dir.path().string()));

    // Delete takes the one selected row at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    // Counted beforehand, so that an equal count after the click proves no box came up.
    const std::size_t boxes = yes.Count();
    Click(&dlg, 1092);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(yes.Count(), boxes) << "no question before deleting one row";
    EXPECT_FALSE(FindCtrl(&dlg, 1093)->isEnabled()) << "delete all needs rows";
}

TEST_F(CommRatesDialog, ADoubleClickEditsTheRowWithItsKeyFixedAndTheValuesChecked)
{
    CCommRatesDlg dlg(nullptr, store);
    dlg.resize(700, 420);
    dlg.show();
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    // A value column is a sixth of the width without the scroll bar; the key column takes the rest.
    const int w = list->width() - 2 * list->frameWidth() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // The remainder goes to the key column so that the six widths fill the list exactly: a width
    // of 680 gives 113 + 2 = 115 here and five times 113 = 565 for the rest.
    EXPECT_EQ(list->columnWidth(0), w / 6 + w % 6);
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(list->columnWidth(c), w / 6) << c;
    // Grid lines part the cells.
    const QImage cells = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    // The lines are looked for where the cells end, at the last pixel column of the key column and
    // the bottom pixel row of the first row, in the palette's Mid colour.
    const QRgb grid = list->palette().color(QPalette::Mid).rgb();
    EXPECT_EQ(cells.pixel(list->columnWidth(0) - 1, first.center().y()), grid);
    EXPECT_EQ(cells.pixel(list->columnWidth(0) / 2, first.bottom()), grid);

    bool editorRan = false;
    WhenShown<CAddEditCommRate>([&](CAddEditCommRate* edit) {
        editorRan = true;
        EXPECT_EQ(edit->windowTitle().toStdString(), ResTextStd(6363));
        auto* key = FindCtrlAs<QLineEdit>(edit, 1008);
        EXPECT_EQ(key->text(), "ABC");
        EXPECT_TRUE(key->isReadOnly());
        auto* billable = FindCtrlAs<QLineEdit>(edit, 1793);
        // The key is fixed, so the focus starts in the first rate with its text selected, and
        // typing replaces the old value.
        EXPECT_EQ(edit->focusWidget(), billable);
        EXPECT_TRUE(billable->hasSelectedText());
        FindCtrlAs<QLineEdit>(edit, 1797)->setText("-0.5"); // pasted: the keys refuse a sign
        Click(edit, IDOK);
        EXPECT_EQ(answers.LastText(), ResTextStd(6366));
        EXPECT_EQ(edit->focusWidget(), FindCtrl(edit, 1797)) << "the refused value's edit";
        Type(edit, 1797, "0.25");
        Shot(edit, "comm_rate_edit");
        Click(edit, IDOK);
    });
    const QRect cell = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(FindCtrl(&dlg, 1091)->isEnabled()) << "edit with one selected row";
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(editorRan);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "ABC");
    // Control 1797 feeds column 4. The rate in column 1 was left alone in the editor, so its old
    // text shows that untouched values survive an edit.
    EXPECT_EQ(list->topLevelItem(0)->text(4).toStdString(), "0.25" + ResTextStd(6399));
    EXPECT_EQ(list->topLevelItem(0)->text(1).toStdString(), "0.003" + ResTextStd(6399));
}

TEST_F(CommRatesDialog, ImportPicksAnExistingFeeFileThroughTheFileDialog)
{
    QFileDialog save;
    SetUpFeeFileDialog(save, false);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite)) << "an overwrite asks first";
    EXPECT_EQ(save.nameFilters(), (QStringList{"Fee files (*.dat)", "All files (*.*)"}));
    // The expected suffix loses one leading dot, since Qt keeps a default suffix without it.
    QString suffix = tvl::dialogs::ResText(2755);
    EXPECT_EQ(save.defaultSuffix(), suffix.remove(0, suffix.startsWith('.') ? 1 : 0));
    // A pattern list with semicolons becomes the space-separated list in brackets that Qt name
    // filters use.
    EXPECT_EQ(FeeFileFilters("Text|*.txt;*.csv||"), (QStringList{"Text (*.txt *.csv)"}));

    // An import through the dialog: it asks for an existing file, and the file's rows come in.
    {
        CCommRatesModel file;
        // The SEC fee is on and the kind is 1 here, unlike in the store, so the checks at the end
        // show that general values come in with the rows.
        file.general = {true, 2, 0.004, 1, 0, 0};
        file.rows = {{"NYSE", {0.002, 0, 0, 0, 0}}};
        ASSERT_TRUE(file.Export((dir.path() / "desk.dat").string()));
    }
    CCommRatesDlg dlg(nullptr, store);
    dlg.show();
    bool picked = false;
    // Answered once its window is active, when its file-name box has the focus as a trader finds it.
    tvltest::WhenUp([]() -> QWidget* {
                        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                        return d && d->isActiveWindow() ? d : nullptr;
                    },
                    [&](QWidget* w) {
                        auto* pick = static_cast<QFileDialog*>(w);
                        picked = true;
                        EXPECT_EQ(pick->acceptMode(), QFileDialog::AcceptOpen);
                        EXPECT_EQ(pick->fileMode(), QFileDialog::ExistingFile);
                        // The file dialog's own accept checks the file.
                        tvltest::ChooseFile(*pick, (dir.path() / "desk.dat").string());
                    });
    Click(&dlg, 1774);
    ASSERT_TRUE(picked);
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
    // One row, not two: the import replaces the ABC row instead of adding to it.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "NYSE");
    EXPECT_TRUE(FindCtrlAs<QCheckBox>(&dlg, 1787)->isChecked());
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1778)->currentIndex(), 1);
}

} // namespace
