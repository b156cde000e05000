// Tests of the broker code editors: OK saves then updates the cache map and the windows, a file that
// cannot be written keeps the dialog open, the row editor's checks, the BR pick list, import and export.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <tuple>

using namespace tvl::dialogs;

namespace {

// Relative file names in these tests land in the temporary work folder. The dialog is given
// pointers to the map and to this fixture, so a dialog from Make() must not outlive the test
// object.
struct BrokerCodeDialog : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
    tvl::cache::StringMap map;
    int broadcasts = 0;
    // Rows that the row editor will hand back, first in, first out. A test fills this before it
    // adds.
    std::vector<CBrokerCodeRow> typed;
    std::unique_ptr<CBrokerCodeListDlg> Make()
    {
        auto dlg = std::make_unique<CBrokerCodeListDlg>(nullptr, &map, [this] { ++broadcasts; });
        // Takes the place of the modal row editor, which would wait for input. It hands out the
        // next typed row, and when none is left it returns false, as if the editor had been
        // cancelled.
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
    // The name column is headed by the broker-name text, not the time heading it once shared a word with.
    EXPECT_EQ(view->headerItem()->text(2).toStdString(), LoadResString(5721));
    EXPECT_NE(LoadResString(5721), LoadResString(2679));
    // The first row has the market and code of the one in the file, so it replaces it. Two adds
    // therefore leave two rows, not three.
    typed = {{"HK", "1", "New, Ltd"}, {"SI", "9", "Apex"}};
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg.get(), 1090), Qt::LeftButton);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg.get(), 1090), Qt::LeftButton);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    // Adding sorts by name, so "Apex" comes before "New, Ltd" although it was typed later.
    EXPECT_EQ(view->topLevelItem(0)->text(2), "Apex");
    // With nothing selected this button is disabled. The selection made next enables 1092.
    EXPECT_FALSE(FindCtrl(dlg.get(), 1091)->isEnabled());
    view->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(FindCtrl(dlg.get(), 1092)->isEnabled());
    Shot(dlg.get(), "broker_codes");
    EXPECT_EQ(map.size(), 0u) << "nothing reaches the cache before OK";
    // Shown, the columns hold their eighths of the list's width less a scroll bar.
    const int usable = view->viewport()->width() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const std::array<int, 3> eighths = BrokerCodeColumnWidths(usable);
    // Guards the comparison below, which could pass with widths of zero if the list had not been
    // laid out.
    EXPECT_GT(eighths[0], 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(view->columnWidth(c), eighths[static_cast<std::size_t>(c)]) << "column " << c;

    dlg->accept();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(broadcasts, 1);
    // The cache key is the market and the code joined by an underscore.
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
    // The path runs through a plain file as if it were a folder, so opening it fails whatever
    // rights the test runs with.
    dlg->m_strFile = ".\\blocker\\codes.dat";
    typed = {{"HK", "1", "One"}};
    dlg->OnAdd();
    dlg->show();
    dlg->accept();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(answers.LastText().find("could not be opened"), std::string::npos);
    // The save comes first: when it fails, neither the windows nor the cache hear of the edit.
    EXPECT_EQ(broadcasts, 0);
    EXPECT_EQ(map.size(), 0u);
    dlg->reject();
}

TEST_F(BrokerCodeDialog, ImportKeepsFileOrderAndExportFailureIsReported)
{
    WriteBrokerCodeFile(".\\import.txt", {{"HK", "2", "Zulu"}, {"HK", "3", "Alpha"}});
    auto dlg = Make();
    std::string chosen = (dir.path() / "import.txt").string();
    // The lambda holds chosen by reference, so this one hook serves the import and both exports as
    // the variable changes.
    dlg->m_chooseFile = [&](QWidget*, bool) { return chosen; };
    dlg->OnImport();
    auto* view = FindCtrlAs<QTreeWidget>(dlg.get(), 2305);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    // "Zulu" stays ahead of "Alpha": an import keeps the file's order, where an add would sort by
    // name.
    EXPECT_EQ(view->topLevelItem(0)->text(2), "Zulu");

    chosen = (dir.path() / "out.txt").string();
    dlg->OnExport();
    std::vector<CBrokerCodeRow> out;
    EXPECT_TRUE(ReadBrokerCodeFile(chosen, out));
    EXPECT_EQ(out.size(), 2u);
    // A good export shows no message, so the count of 1 further down can come from the failed one
    // alone.
    EXPECT_EQ(answers.Count(), 0u);
    dir.write("blocker", "a file, not a folder");
    chosen = (dir.path() / "blocker" / "out.txt").string();
    dlg->OnExport();
    EXPECT_EQ(answers.Count(), 1u) << "an export that fails is reported";

    // The answer has to be queued before the call, because the question is asked inside it.
    answers.Queue(IDYES);
    dlg->OnDeleteAll();
    EXPECT_EQ(view->topLevelItemCount(), 0);
    EXPECT_EQ(answers.LastText(), "Delete all broker codes?") << "the question is about the broker codes";
    // Cancelling drops the import and the deletion together: no broadcast is made and the map
    // stays empty.
    dlg->reject();
    EXPECT_EQ(broadcasts, 0);
    EXPECT_EQ(map.size(), 0u);
}

} // namespace

// The row editor: its caption by mode, the three warnings in the order name, market, code, and the
// question before a listed market and code is replaced.
TEST_F(BrokerCodeDialog, RowEditorChecksInOrderAndAsksBeforeReplacing)
{
    CBrokerCodeDlg edit(nullptr, false, {"HK", "1", ""});
    EXPECT_EQ(edit.windowTitle().toStdString(), LoadResString(5747));
    EXPECT_TRUE(FindCtrlAs<CTvlEdit>(&edit, 2304)->text().isEmpty()) << "a row without a name starts empty";

    bool listed = true;
    // Tells the editor which market and code are already listed, here BR with 12 alone, so the
    // question comes up for that pair.
    CBrokerCodeDlg dlg(nullptr, true, {}, [&](const std::string& m, const std::string& c) {
        return listed && m == "BR" && c == "12";
    });
    EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(5746));
    dlg.show();
    // Each step fills in one more field and expects the warning for the next one missing: all
    // empty warns of the name, then the market, then the code.
    const std::pair<std::array<const char*, 3>, unsigned> steps[] = {
        {{"", "", ""}, 5748}, {{"", "", "Apex"}, 5749}, {{"BR", "", "Apex"}, 5750}};
    for (const auto& [texts, warning] : steps) {
        // The texts go in control order: 2304 is the market, 2305 the code and 2306 the name.
        for (int i = 0; i < 3; ++i)
            FindCtrlAs<CTvlEdit>(&dlg, 2304 + i)->setText(QString::fromUtf8(texts[static_cast<std::size_t>(i)]));
        // Without this the warnings of earlier steps would add up and the count of 1 would fail.
        answers.Clear();
        dlg.accept();
        EXPECT_EQ(dlg.result(), 0);
        ASSERT_EQ(answers.Count(), 1u);
        EXPECT_EQ(answers.LastText(), LoadResString(warning));
        EXPECT_EQ(answers.Boxes()[0].caption, LoadResString(5746));
    }
    FindCtrlAs<CTvlEdit>(&dlg, 2305)->setText("12");
    answers.Clear();
    answers.Queue(IDNO);
    dlg.accept();
    EXPECT_EQ(dlg.result(), 0) << "No keeps the editor open";
    // The question must name both the market and the code that would be replaced.
    EXPECT_NE(answers.LastText().find("BR"), std::string::npos);
    EXPECT_NE(answers.LastText().find("12"), std::string::npos);
    answers.Queue(IDYES);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Row(), (CBrokerCodeRow{"BR", "12", "Apex"}));
}

TEST_F(BrokerCodeDialog, LookupPicksABrCodeByOkOrDoubleClick)
{
    WriteBrokerCodeFile(kBrokerCodesFile, {{"BR", "27", "Zulu Corretora"}, {"HK", "1", "Other"}, {"BR", "3", "Alfa"}});
    CBrokerCodeLookupDlg dlg(nullptr);
    auto* view = FindCtrlAs<QTreeWidget>(&dlg, 2305);
    // The HK row is left out, and the two BR rows are ordered by name: "Alfa" puts code 3 first
    // although it is last in the file.
    ASSERT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(0), "3");
    EXPECT_EQ(view->topLevelItem(1)->text(1), "Zulu Corretora");
    EXPECT_EQ(view->headerItem()->text(1).toStdString(), LoadResString(5721));
    Shot(&dlg, "broker_code_lookup");

    dlg.accept();
    EXPECT_EQ(dlg.result(), 0) << "OK without a choice stays open";
    EXPECT_EQ(answers.LastText(), LoadResString(2625));
    EXPECT_EQ(answers.Boxes().back().caption, LoadResString(2624));

    const QRect row = view->visualItemRect(view->topLevelItem(1));
    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport. The
    // single click selects the row before the double click accepts it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Code(), "27");

    // A file that does not exist gives an empty list, and the dialog can still be built.
    CBrokerCodeLookupDlg empty(nullptr, ".\\$NoSuchFile.dat");
    EXPECT_EQ(FindCtrlAs<QTreeWidget>(&empty, 2305)->topLevelItemCount(), 0);
}

// The export's file dialog: the stored filter list in the dialog's form, and the default extension
// only where the chosen name has none.
TEST(DialogKit, FileFiltersAndDefaultExtension)
{
    // The stored list alternates description and pattern and ends in "||". The descriptions
    // already contain their patterns, so they alone are joined with Qt's ";;".
    EXPECT_EQ(FileDialogFilter("CSV files (*.csv)|*.csv|All files (*.*)|*.*||").toStdString(),
              "CSV files (*.csv);;All files (*.*)");
    EXPECT_EQ(FileDialogFilter(""), QString());
    // The extension may come with or without its dot. A dot in a folder name, as in a.b, does not
    // count as one, and an empty path stays empty so that a cancelled choice does not turn into
    // ".txt".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/tmp/codes", ".txt", "/tmp/codes.txt"},     {"/tmp/codes.csv", ".txt", "/tmp/codes.csv"},
        {"/tmp/a.b/codes", "txt", "/tmp/a.b/codes.txt"}, {"", ".txt", ""},
        {"/tmp/codes", "", "/tmp/codes"},
    };
    for (const auto& [path, ext, out] : cases)
        EXPECT_EQ(WithExtension(path, ext), out) << path << " " << ext;
}
