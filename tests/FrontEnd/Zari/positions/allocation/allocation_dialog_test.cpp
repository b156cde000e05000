// Tests of the trade allocation dialog driven by clicks and keys: rows from the window's trades,
// lines added through the line dialog that stays open, the totals check, the send of the
// requests with the window as source, and a send without the server that keeps everything.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/allocation/AllocationDlgs.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/positions/requests/RecordingSender.h"
#include "tests/support/TempWorkDir.h"
#include "FrontEnd/Zari/cache/TextFile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::positions;
using tvl::dialogs::ResTextStd;

namespace {

// Drives the allocation dialogs as a user would, with a recording sender where the server
// connection goes. The fixture holds one context and two trades; a dialog gets pointers to the
// trades, so they live here and outlast it. A test changes trades or context first, builds the
// dialog, registers a WhenShown callback for a dialog about to open, and then clicks the button
// that opens it. The callback does its work and presses the closing button before that click
// returns. Where the child dialog itself is not under test, a hook such as m_editLine or
// m_pickTemplate takes its place.
struct AllocationDialog : tvltest::DialogFixture {
    tvltest::RecordingSender sender;
    AllocContext ctx;
    CTradeUpdateItem buy, sell;
    AllocationDialog()
    {
        ctx.sender = &sender;
        ctx.ownerThreadId = 106;
        ctx.origin = {false, "TRD1", ""};
        ctx.accounts = {"X1", "X2", "X3"};
        ctx.dests = {"NSDQ", "ARCA"};
        ctx.commNames = {"RETAIL"};
        buy.Sym = "IBM";
        buy.Acct = "A1";
        buy.Side = 'B';
        buy.Qty = 500;
        // 200 of the 500 are bought to cover, so the buy shows as two rows, 300 bought and 200 to
        // cover; with the sell's 100 the traded total is 600.
        buy.CoverQty = 200;
        buy.ExecPrice = 100;
        buy.OrderRecordId = 11;
        buy.Dest = "NSDQ";
        sell = buy;
        sell.Sym = "MSFT";
        sell.Side = 'S';
        sell.Qty = 100;
        sell.CoverQty = 0;
        sell.OrderRecordId = 12;
    }
    // Asserts that the button is enabled, because Qt drops a click on a disabled widget silently
    // and a later check would fail far from the cause. An ASSERT returns only from this helper, so
    // the calling test runs on.
    static void Click(QWidget* dlg, int id)
    {
        auto* b = FindCtrlAs<QPushButton>(dlg, id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clears the field and sends the text key by key, so that edit signals and any validator act
    // as they do for a user; setText would go past a validator.
    static void Type(QWidget* dlg, int id, const QString& text)
    {
        auto* e = FindCtrlAs<QLineEdit>(dlg, id);
        ASSERT_NE(e, nullptr) << id;
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
};

// Each stage starts from the lines left by the one before: three lines of 100 are added, refused
// over the total, kept through a failed send, and finally sent. The order of the steps therefore
// matters.
TEST_F(AllocationDialog, AddsLinesChecksTotalsAndSends)
{
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    auto* trades = FindCtrlAs<QTreeWidget>(&dlg, 2171);
    ASSERT_EQ(trades->topLevelItemCount(), 3) << "buy 300, cover 200, sell 100";
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 2290)->text(), "600");
    EXPECT_FALSE(FindCtrl(&dlg, IDOK)->isEnabled()) << "OK needs lines";

    trades->topLevelItem(0)->setSelected(true); // the 300 bought
    // Registered ahead of the click on 1762 further down, since that click runs the line dialog
    // and returns only after 1003 has closed it.
    WhenShown<CAddAllocDlg>([&](CAddAllocDlg* line) {
        EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 1307)->text(), "300");
        EXPECT_FALSE(FindCtrl(line, 1004)->isEnabled()) << "no marker without permission 30";
        auto* acct = FindCtrlAs<QComboBox>(line, 1160);
        Type(line, 1307, "100");
        // Two adds of 100 leave 300 - 200 = 100 of the bought quantity, the figure that 2229 fills
        // in below.
        for (const char* a : {"X1", "X2"}) {
            acct->setCurrentText(QString::fromUtf8(a));
            Click(line, 1090);
        }
        EXPECT_TRUE(line->isVisible()) << "adding keeps the dialog open";
        acct->setCurrentText("X3");
        Click(line, 2229);
        EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 1307)->text(), "100") << "the remaining quantity";
        // A price of 0 is refused with a message and adds no line; 2230 then puts an acceptable
        // price back, so the next add makes X3's line the third.
        Type(line, 1610, "0");
        Click(line, 1090);
        EXPECT_EQ(answers.LastText(), ResTextStd(4808));
        Click(line, 2230);
        Shot(line, "allocation_line");
        Click(line, 1090);
        Click(line, 1003);
    });
    Click(&dlg, 1762);
    EXPECT_EQ(FindCtrlAs<QTreeWidget>(&dlg, 2172)->topLevelItemCount(), 3);
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 2289)->text(), "300");
    Shot(&dlg, "allocation");

    Click(&dlg, IDOK);
    // Only the first ten characters are compared, because this message has a place for the
    // template name that is filled in when it is shown.
    EXPECT_EQ(answers.LastText().substr(0, 10), ResTextStd(6422).substr(0, 10)) << "300 of 600 allocated";
    EXPECT_TRUE(sender.sent.empty());

    dlg.Model().settings.enforceTotal = false;
    sender.connected = false;
    Click(&dlg, IDOK);
    EXPECT_EQ(answers.LastText(), ResTextStd(3364));
    EXPECT_TRUE(dlg.isVisible()) << "without the server the dialog stays with its lines";
    EXPECT_EQ(dlg.Model().lines.size(), 3u);

    sender.connected = true;
    Click(&dlg, IDOK);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Equity and option lines travel in separate requests and a request without lines is not sent,
    // so three equity lines make one request.
    ASSERT_EQ(sender.sent.size(), 1u) << "only equity lines";
    EXPECT_EQ(sender.sent[0]->SourceThreadId, 106);
    EXPECT_EQ(sender.sent[0]->Instrument, 'E');
}

// Checks that the selected row, not the spot under the pointer, decides between add and edit: both
// double clicks land on empty space below the rows.
TEST_F(AllocationDialog, ADoubleClickInTheLinesEditsTheSelectedLineElseAdds)
{
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.resize(900, 520);
    dlg.show();
    // The click point is worked out from the list's height, which is final only once the window is
    // laid out, so the wait comes first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    std::vector<bool> opened; // add mode, per run of the line dialog
    dlg.m_editLine = [&](CNewAllocationDlg*, bool add, AllocLineValues&) {
        opened.push_back(add);
        return false;
    };
    auto* lines = FindCtrlAs<QTreeWidget>(&dlg, 2172);
    const QPoint below(20, lines->viewport()->height() - 10);
    // An empty list: a double click below the lines opens the line dialog to add.
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, below);
    ASSERT_EQ(opened, (std::vector<bool>{true}));
    dlg.AddAllocLine(AllocLineValues{ResTextStd(2709), "IBM", "X1", 100, 100.0, "NSDQ", "", false, "RETAIL"});
    ASSERT_EQ(lines->topLevelItemCount(), 1);
    lines->topLevelItem(0)->setSelected(true);
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(opened, (std::vector<bool>{true, false})) << "a selected line is not edited";
}

// The trades list and the lines list each have a selection. Selecting a line, or adding one, must
// not move the trade selection, since the next add takes its symbol from there.
TEST_F(AllocationDialog, TheTradeRowChosenStaysChosenAcrossAddsAndLineClicks)
{
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    std::vector<std::string> prefilled; // the symbol each run of the line dialog starts with
    dlg.m_editLine = [&](CNewAllocationDlg* d, bool, AllocLineValues& v) {
        prefilled.push_back(v.sym);
        d->AddAllocLine(v);
        return true;
    };
    auto* trades = FindCtrlAs<QTreeWidget>(&dlg, 2171);
    auto* lines = FindCtrlAs<QTreeWidget>(&dlg, 2172);
    ASSERT_EQ(trades->topLevelItemCount(), 3);
    ASSERT_EQ(trades->topLevelItem(2)->text(1), "MSFT");
    // The last row is chosen because a fall back to the first one would prefill IBM and show up in
    // the comparison.
    trades->topLevelItem(2)->setSelected(true);
    Click(&dlg, 1762);
    ASSERT_EQ(lines->topLevelItemCount(), 1);
    lines->topLevelItem(0)->setSelected(true);
    Click(&dlg, 1762);
    EXPECT_EQ(prefilled, (std::vector<std::string>{"MSFT", "MSFT"})) << "the chosen trade row was lost";
}

TEST_F(AllocationDialog, MissingTemplateIsReportedOnceAndSettingsRebuildRows)
{
    tvltest::TempWorkDir dir;
    // An uncleared trade is left out while the settings exclude such trades, so only the buy's two
    // rows, 300 and 200, appear at first.
    sell.ClearFlag = false;
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    EXPECT_EQ(FindCtrlAs<QTreeWidget>(&dlg, 2171)->topLevelItemCount(), 2);
    dlg.m_pickTemplate = [&](CNewAllocationDlg*, std::string& path, std::string& dest) {
        path = (dir.path() / "none.tpl").string();
        dest = "NSDQ";
        return true;
    };
    Click(&dlg, 1775);
    EXPECT_EQ(answers.Count(), 1u) << "one message, not one per trade row";

    const std::string tpl = (dir.path() / "half.tpl").string();
    AllocTemplate half;
    // An empty account means the trade row's own account. Two entries of 50% on two rows make four
    // lines: 150 + 150 from the 300 and 100 + 100 from the 200, which is the 500 checked below.
    half.entries = {{50, "X1"}, {50, ""}};
    ASSERT_TRUE(WriteTemplateFile(tpl, half, [](int id) { return ResTextStd(id); }));
    dlg.m_pickTemplate = [&](CNewAllocationDlg*, std::string& path, std::string& dest) {
        path = tpl;
        dest = "NSDQ";
        return true;
    };
    Click(&dlg, 1775);
    EXPECT_EQ(dlg.Model().lines.size(), 4u);
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 2289)->text(), "500");

    WhenShown<CAllocSettingsDlg>([&](CAllocSettingsDlg* s) {
        // 1841 lets uncleared trades in. OK builds the rows again from the trades, so the sell
        // becomes the third row, while the four lines already made are not touched.
        QTest::mouseClick(FindCtrl(s, 1841), Qt::LeftButton);
        Shot(s, "allocation_settings");
        Click(s, IDOK);
    });
    Click(&dlg, 2287);
    EXPECT_EQ(FindCtrlAs<QTreeWidget>(&dlg, 2171)->topLevelItemCount(), 3) << "the uncleared sell now shows";
    EXPECT_EQ(dlg.Model().lines.size(), 4u) << "the lines stay";
}

} // namespace

namespace {

TEST_F(AllocationDialog, LoadTemplateDialogChecksThenApplies)
{
    tvltest::TempWorkDir dir;
    const std::string tpl = (dir.path() / "even.tpl").string();
    AllocTemplate even;
    // One entry of 100% for the own account turns each trade row into a line of its full quantity:
    // 300 + 200 + 100 = 600.
    even.entries = {{100, ""}};
    ASSERT_TRUE(WriteTemplateFile(tpl, even, [](int id) { return ResTextStd(id); }));
    // NSDQ is put second so that its preselection can only come from the trades; as the first item
    // it would be current by default.
    ctx.dests = {"ARCA", "NSDQ"};
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    WhenShown<CLoadAllocTemplateDlg>([&](CLoadAllocTemplateDlg* load) {
        EXPECT_EQ(FindCtrlAs<QComboBox>(load, 1162)->currentText(), "NSDQ") << "the trades' common destination";
        Click(load, IDOK);
        EXPECT_EQ(answers.LastText(), ResTextStd(4806));
        load->m_browse = [&](CLoadAllocTemplateDlg*) { return tpl; };
        Click(load, 1168);
        EXPECT_EQ(FindCtrlAs<QLineEdit>(load, 1761)->text(), "even.tpl");
        Shot(load, "allocation_load_template");
        Click(load, IDOK);
    });
    Click(&dlg, 1775);
    ASSERT_EQ(dlg.Model().lines.size(), 3u) << "one line per trade row";
    EXPECT_EQ(dlg.Model().lines[0].Dest, "NSDQ");
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 2289)->text(), "600");
}

} // namespace

#include "FrontEnd/Zari/positions/allocation/AllocTemplateDlgs.h"

namespace {

// Writes a template with the editor, then applies it in the allocation dialog. The own account
// changes form on the way: a text in the editor, an empty account in the file, and the trade row's
// account in the line.
TEST_F(AllocationDialog, TemplateEditorAddsSavesAndApplies)
{
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "split.tpl").string();
    const AllocTexts texts = [](int id) { return ResTextStd(id); };
    {
        CAllocTemplateDlg editor(nullptr, texts, {"X1", "X2"}, {"BO1"}, {"RETAIL"}, false);
        editor.show();
        WhenShown<CAllocTemplateEntryDlg>([&](CAllocTemplateEntryDlg* entry) {
            auto* value = FindCtrlAs<QLineEdit>(entry, 1154);
            EXPECT_EQ(value->text(), "100");
            FindCtrlAs<QComboBox>(entry, 1160)->setCurrentText("X1");
            Type(entry, 1154, "50");
            Click(entry, 1090);
            FindCtrlAs<QComboBox>(entry, 1160)->setCurrentText("X2");
            Type(entry, 1154, "30");
            Click(entry, 1090);
            EXPECT_EQ(value->text(), "20") << "50 and 30 leave 20";
            FindCtrlAs<QComboBox>(entry, 1160)->setCurrentText(QString::fromStdString(ResTextStd(6378)));
            Click(entry, 1090);
            Shot(entry, "allocation_template_entry");
            Click(entry, 1003);
        });
        Click(&editor, 1090);
        ASSERT_EQ(editor.Rows().size(), 3u);
        EXPECT_EQ(FindCtrlAs<QLabel>(&editor, 2176)->text(), "100");
        Shot(&editor, "allocation_template_editor");
        editor.m_pickFile = [&](CAllocTemplateDlg*, bool) { return path; };
        Click(&editor, IDOK);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    AllocTemplate saved;
    ASSERT_TRUE(ReadTemplateFile(path, saved));
    ASSERT_EQ(saved.entries.size(), 3u);
    EXPECT_TRUE(saved.entries[2].acct.empty()) << "the own-account text is left out";

    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    dlg.m_runEditor = [&](CAllocTemplateDlg& editor) {
        editor.m_strPath = path;
        editor.Load(path);
        return true;
    };
    Click(&dlg, 1776);
    ASSERT_EQ(dlg.Model().lines.size(), 9u) << "three entries for each of three rows";
    // Lines come row by row with the entries inside, so index 2 is the third entry on the 300
    // bought: 20% of 300, 60 shares for A1.
    EXPECT_EQ(dlg.Model().lines[2].Acct, "A1") << "the row's own account";
    EXPECT_EQ(dlg.Model().lines[0].Qty, 150) << "50% of the 300 bought";
}

} // namespace

#include "FrontEnd/Zari/dialogs/SpinButtons.h"

namespace {

// The line dialog's number fields step with their buttons: the quantity by 100, the price and
// the rate by a cent; the rate's buttons work only for a commission by rate.
TEST_F(AllocationDialog, LineDialogNumbersStepWithTheirSpinButtons)
{
    using tvl::dialogs::CSpinButtons;
    CNewAllocationDlg dlg(nullptr, ctx, {&buy, &sell});
    dlg.show();
    FindCtrlAs<QTreeWidget>(&dlg, 2171)->topLevelItem(0)->setSelected(true); // the 300 bought
    WhenShown<CAddAllocDlg>([&](CAddAllocDlg* line) {
        auto* qtySpin = FindCtrlAs<CSpinButtons>(line, 1155);
        auto* priceSpin = FindCtrlAs<CSpinButtons>(line, 1597);
        auto* rateSpin = FindCtrlAs<CSpinButtons>(line, 2279);
        ASSERT_TRUE(qtySpin && priceSpin && rateSpin);
        EXPECT_EQ(qtySpin->Pos(), CSpinButtons::kMiddle);
        EXPECT_EQ(qtySpin->High(), CSpinButtons::kHigh);
        // One press up takes 300 to 400, more than the row's 300, so the buttons do not stop at
        // the quantity still to allocate.
        qtySpin->Press(1);
        EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 1307)->text(), "400");
        Type(line, 1610, "100.5");
        priceSpin->Press(-1);
        EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 1610)->text(), "100.49");
        EXPECT_FALSE(rateSpin->isEnabled()) << "a commission by name has no rate";
        QTest::mouseClick(FindCtrl(line, 2092), Qt::LeftButton);
        EXPECT_TRUE(rateSpin->isEnabled());
        rateSpin->Press(1);
        EXPECT_EQ(FindCtrlAs<QLineEdit>(line, 2278)->text(), "0.01");
        Click(line, 1003);
    });
    Click(&dlg, 1762);
    EXPECT_TRUE(dlg.Model().lines.empty()) << "closed without adding";
}

} // namespace

#include "FrontEnd/Zari/positions/allocation/AllocWidgets.h"

namespace {

// The source text lists name and pattern in turn, parted by bars. Only the names are kept and
// joined by ';;', since Qt reads the pattern from the brackets in the name. The closing double bar
// may be missing, and an empty text gives an empty filter.
TEST(AllocFileDialogs, TheFilterTextBecomesTheDialogsFilter)
{
    struct Case { const char* pairs; const char* filter; } cases[] = {
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*||", "Text files (*.txt);;All files (*.*)"},
        {"Templates (*.tpl)|*.tpl", "Templates (*.tpl)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilter(c.pairs), c.filter) << c.pairs;
}

} // namespace

namespace {

// Loading a file sets the editor's mode only from a mode line at its top; entries written
// without account, schedule or back-office account show the own-account and none texts.
TEST_F(AllocationDialog, TheEditorTakesTheModeOnlyFromTheFilesModeLine)
{
    tvltest::TempWorkDir dir;
    const AllocTexts texts = [](int id) { return ResTextStd(id); };
    const std::string bare = (dir.path() / "bare.txt").string(), qty = (dir.path() / "qty.txt").string();
    ASSERT_TRUE(tvl::cache::WriteTextLines(bare, {"2=25~8=0~"}));
    // An empty line stands before the mode line here, and the mode line still counts as the top of
    // the file.
    ASSERT_TRUE(tvl::cache::WriteTextLines(qty, {"", "bQtyPercent=0", "2=150~1=X1~8=1~"}));
    CAllocTemplateDlg editor(nullptr, texts, {"X1"}, {}, {}, true);
    editor.show();
    auto* mode = FindCtrlAs<QComboBox>(&editor, 2285);
    auto* list = FindCtrlAs<QTreeWidget>(&editor, 2095);
    // Quantities are set by hand first, so that a load that fell back to percentages would show as
    // index 0.
    mode->setCurrentIndex(1);
    editor.Load(bare);
    EXPECT_EQ(mode->currentIndex(), 1) << "no mode line: the editor keeps its quantities";
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), ResTextStd(6378));
    EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(), ResTextStd(2694));
    EXPECT_EQ(list->topLevelItem(0)->text(3).toStdString(), ResTextStd(2694));
    mode->setCurrentIndex(0);
    editor.Load(qty);
    EXPECT_EQ(mode->currentIndex(), 1) << "the mode line asks for quantities";
    EXPECT_EQ(list->headerItem()->text(1).toStdString(), ResTextStd(2724));
    EXPECT_EQ(FindCtrlAs<QLabel>(&editor, 2286)->text().toStdString(), ResTextStd(6387));
    EXPECT_EQ(list->topLevelItem(0)->text(6), "Y");
    EXPECT_EQ(FindCtrlAs<QLabel>(&editor, 2176)->text(), "150");
    Shot(&editor, "allocation_template_editor_quantities");

    // A mode line without its mark: applied as quantities (only '1' means percentages), shown
    // in the editor as percentages (only '0' means quantities).
    const std::string unmarked = (dir.path() / "unmarked.txt").string();
    ASSERT_TRUE(tvl::cache::WriteTextLines(unmarked, {"bQtyPercent=", "2=25~8=0~"}));
    AllocTemplate applied;
    ASSERT_TRUE(ReadTemplateFile(unmarked, applied));
    EXPECT_FALSE(applied.percent);
    // The editor still has index 1 from the quantities file, so index 0 shows that this mode line
    // did switch it.
    editor.Load(unmarked);
    EXPECT_EQ(mode->currentIndex(), 0);
}

// A double click in the editor's list, below the rows too, edits the selected row, else adds.
TEST_F(AllocationDialog, ADoubleClickInTheEditorsListEditsTheSelectedRowElseAdds)
{
    const AllocTexts texts = [](int id) { return ResTextStd(id); };
    CAllocTemplateDlg editor(nullptr, texts, {"X1"}, {}, {"RETAIL"}, false);
    editor.resize(760, 340);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* list = FindCtrlAs<QTreeWidget>(&editor, 2095);
    const QPoint below(20, list->viewport()->height() - 10);
    std::vector<std::string> titles;
    // Notes the entry dialog's title, which tells add from edit, and closes it without adding. It
    // serves one opening, so it is called again before the second double click.
    auto closeEntry = [&] {
        WhenShown<CAllocTemplateEntryDlg>([&](CAllocTemplateEntryDlg* entry) {
            titles.push_back(entry->windowTitle().toStdString());
            Click(entry, 1003);
        });
    };
    closeEntry();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    CAllocRow row;
    row.acct = "X1";
    row.value = 40;
    row.commName = "RETAIL";
    editor.AddEntry(row);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->topLevelItem(0)->setSelected(true);
    closeEntry();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(titles, (std::vector<std::string>{ResTextStd(6389), ResTextStd(6390)}));
}

} // namespace
