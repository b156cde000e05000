// The imbalance monitor window over a fake program: its hotkeys (link the focus row's symbol, the
// link notice, an application-wide action, an order hotkey that enters nothing), Ctrl+Tab and
// Ctrl+Left, a dropped symbol and its link event, the filtered heading's condition text and mark,
// the menus' window commands, the column-condition dialog, the save question, the template file,
// and the focus row kept through a resort.
#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/frames/FrameHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonShell.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"

#include "FrontEnd/Zari/marketinfo/common/FilterMarkHeader.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/EditCombos.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace tvl::marketinfo;

// Runs the imbalance monitor window on two fakes. ImbFakeShell supplies records and settings files
// and notes the calls the window makes; ImbSwitchHost holds the lists of open windows and notes
// which one was to be activated. A typical test adds records, builds the host, the frame list and
// the window, calls StartUp, and then sends keys, commands or menu actions. Results are read from
// the grid's model and from the fakes' lists. The fakes are declared before the windows so that
// they outlive them.
struct ImbFakeShell final : IImbMonShell {
    // Each shell has a directory of its own, removed with it, so settings written in one test
    // cannot reach another.
    QTemporaryDir dir;
    // Keyed by symbol and market, such as "IBM_N". The shell owns the records, and the window gets
    // plain pointers that hold until the same key is added again or the shell is destroyed.
    std::map<std::string, std::unique_ptr<CMdxInfo>> records;
    // Not owned: a test that sets it keeps the table alive while the window is in use. Null means
    // there are no hotkeys.
    const CHotKeyTable* hotkeys = nullptr;
    std::vector<std::string> linked, events;
    std::vector<int> actions;
    int notices = 0;

    // Action and symbol of each window asked for, in the order of the calls.
    std::vector<std::pair<int, std::string>> opened;

    // Builds the record by applying an alert message instead of setting its fields. Adding the
    // same symbol and market again replaces the record, and pointers handed out for the old one
    // are then no longer valid.
    void Add(const std::string& sym, int qty, const std::string& market = "N")
    {
        CAlert2Msg a;
        a.MsgType = 90;
        a.Sym = sym;
        a.Source = market;
        a.AlertTypes[0] = 1;
        a.Value12 = qty;
        a.Time17 = "093000";
        // The index operator makes an empty slot for a new key, which the next line fills.
        auto& r = records[sym + "_" + market];
        r = std::make_unique<CMdxInfo>();
        r->ApplyAlert(a);
    }
    // Nothing is registered, because the tests add their records before the window exists.
    void RegisterAlerts(CBaseFrame&, bool) override {}
    std::vector<const CMdxInfo*> Records() const override
    {
        // The pointers come in key order, so AAPL_N precedes IBM_N; a different order in the grid
        // is the window's own.
        std::vector<const CMdxInfo*> out;
        for (const auto& [k, r] : records)
            out.push_back(r.get());
        return out;
    }
    const CMdxInfo* FindRecord(const std::string& key) const override
    {
        // Expects the same joined form as in Add, and gives null for a key that is not there.
        const auto it = records.find(key);
        return it == records.end() ? nullptr : it->second.get();
    }
    // Every market is allowed, so no row is held back for want of an entitlement.
    bool Entitled(int) const override { return true; }
    // A different file from the templates', so a test can tell which of the two a section was
    // written to.
    std::string SettingsFile() const override { return dir.filePath("windows.ini").toStdString(); }
    std::string TemplateFile() const override { return dir.filePath("templates.ini").toStdString(); }
    std::string FormatQty(long long q) const override { return std::to_string(q); }
    std::string FormatPrice(double p) const override { return std::to_string(p); }
    std::string Root(const std::string& s) const override { return s; }
    bool IsSpread(const std::string& s) const override { return s == "IBM-MSFT"; }
    // Shows only the first value, which is enough to recognise the condition in a heading, such as
    // "(N)".
    std::string ConditionText(const CFilterItem& item) const override
    {
        return item.Values().empty() ? "(?)" : "(" + item.Values().front() + ")";
    }
    void BroadcastLinkedSymbol(CBaseFrame&, const std::string& symbol, int) override { linked.push_back(symbol); }
    void NotifyLinkGroup(CBaseFrame&) override { ++notices; }
    void OpenFor(int action, const std::string& symbol) override { opened.emplace_back(action, symbol); }
    // Blocks in the dialog's own event loop, so a test has to queue its answer before it gives the
    // command.
    int RunModal(QDialog& d) override { return d.exec(); }
    void MainCommand(unsigned) override {}
    const CHotKeyTable* HotKeys() const override { return hotkeys; }
    // Only the action number is kept; nothing is carried out.
    void RunGlobalHotkeyAction(CBaseFrame&, const CHotKeyRow& row) override { actions.push_back(row.Action); }
    void QueueLinkEvent(int group, const std::string& a, const std::string& b) override
    {
        // Joined into one text, so that group and both symbols are compared at once, as in
        // "3:MSFT:MSFT.Q".
        events.push_back(std::to_string(group) + ":" + a + ":" + b);
    }
    // Says that no font is stored, so the window has to do without a saved one.
    bool ReadFont(const std::string&, const char*, tvl::settings::LogFont&) const override { return false; }
    void WriteFont(const std::string&, const char*, const tvl::settings::LogFont&) override {}
};

// Hands out references to its own vectors, so the frame list and the test work on the same lists.
// Activating a window only adds it to a list; the real focus does not move.
struct ImbSwitchHost final : tvl::frames::IFrameHost {
    std::vector<CBaseFrame*> open, fast, slow, activated;
    std::vector<CBaseFrame*>& OpenFrames() override { return open; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return fast; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return slow; }
    CBaseFrame* MainFrame() override { return nullptr; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return {}; }
    void SendToClient(void*, int, const std::string&) override {}
    void NotifyClients(int, const std::string&, void*) override {}
    void ActivateFrame(CBaseFrame* f) override { activated.push_back(f); }
};

TEST(ImbMonFrame, HotkeysAndWindowKeys)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000);
    CHotKeyTable table;
    table.SetMode(2);
    // F5 links the focus row's symbol, F6 the link notice, F7 an application-wide action, F8 an order.
    table.LoadLines({"24=1~1=11001~2=116~3=0~4=27~13=3~21=Link~", "24=1~1=11002~2=117~3=0~4=30~13=3~21=Notice~",
                     "24=1~1=11003~2=118~3=0~4=33~13=3~21=Next~", "24=1~1=11004~2=119~3=0~4=1~5=100~13=4~14=1~21=Buy~"});
    // Done after the rows are loaded and before the shell gets the table. In the lines above,
    // field 2 is the key code, 116 to 119 for F5 to F8, and field 4 the action, of which only the
    // 33 of F7 is expected in the shell's action list.
    table.BuildFromRows();
    shell.hotkeys = &table;
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    auto first = std::make_unique<CImbMonFrame>(shell, 1);
    auto second = std::make_unique<CImbMonFrame>(shell, 2);
    // The order in this list is the order in which the window keys step.
    host.open = {first.get(), second.get()};
    first->StartUp();
    first->SetLinkGroup(2);
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    QTableView* grid = first->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // F5 links the symbol of the focus row, so a row has to be current before the keys are sent.
    grid->setCurrentIndex(grid->model()->index(0, 1));

    for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        QTest::keyClick(grid, k);
    // Exactly one entry in each list shows that a key ran its own action once and no other key ran
    // it too.
    EXPECT_EQ(shell.linked, std::vector<std::string>{"IBM"});
    EXPECT_EQ(shell.notices, 1);
    EXPECT_EQ(shell.actions, std::vector<int>{33}) << "the order hotkey enters nothing here";

    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    // Sent to the second window's grid directly, because the fake host did not activate that
    // window after Ctrl+Tab.
    QTest::keyClick(second->Grid(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(host.activated, (std::vector<CBaseFrame*>{second.get(), first.get()}));
    // Emptied while both windows still exist, so that nothing called as they are destroyed finds a
    // pointer to one already gone.
    host.open.clear();
}

TEST(ImbMonFrame, ADropAppliesItsSymbolAndTheHeadingShowsTheCondition)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000);
    shell.Add("MSFT", 3000);
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    w.SetLinkGroup(3);
    EXPECT_TRUE(w.DropText("1=MSFT~2=MSFT.Q~"));
    // Field 2 of the payload is what gets applied, while the link event carries both fields, the
    // plain symbol first.
    EXPECT_EQ(w.Rows().Applied, "MSFT.Q");
    EXPECT_EQ(shell.events, std::vector<std::string>{"3:MSFT:MSFT.Q"});
    EXPECT_FALSE(w.DropText("garbage")) << "a payload without a symbol changes nothing";
    EXPECT_EQ(w.Rows().Applied, "MSFT.Q");

    // Applying an empty symbol lifts the narrowing to the dropped one, so both rows are back
    // before the filter is tried.
    w.SymbolBox()->setCurrentText("");
    w.ApplySymbol(false);
    ASSERT_EQ(w.Grid()->model()->rowCount(), 2);
    // The headings are read before the filter is set, so the check does not depend on their
    // wording.
    const QString market = w.Grid()->model()->headerData(2, Qt::Horizontal).toString();
    const QString symbol = w.Grid()->model()->headerData(1, Qt::Horizontal).toString();
    // Both records have the default market N, so the cell gives the condition N whichever record
    // is in row 0.
    ASSERT_TRUE(w.RunCommand(CImbMonFrame::ID_FILTER_BY_CELL, 0, 2));
    EXPECT_EQ(w.Grid()->model()->headerData(2, Qt::Horizontal).toString(), market + " (N)");
    EXPECT_EQ(w.Grid()->model()->headerData(1, Qt::Horizontal).toString(), symbol) << "an unfiltered heading";
}

TEST(ImbMonFrame, TheSymbolListButtonRunsInMultiSymbolModeAndItsListNarrowsTheRows)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000);
    shell.Add("MSFT", 3000);
    shell.Add("AAPL", 2000);
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    // Takes the first push button found in the window, so another one placed ahead of it would be
    // picked instead.
    auto* button = w.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled()) << "the list button works in multi-symbol mode only";
    w.MultiBox()->setChecked(true);
    ASSERT_TRUE(button->isEnabled());
    // Queued before the click, because the click returns only after the dialog has closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CSymbolListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Only two of the three symbols are added, so the grid has to lose AAPL to show that the
        // list took effect.
        for (const char* s : {"IBM", "MSFT"}) {
            dialog->Edit()->setText(s);
            dialog->OnAdd();
        }
        dialog->accept();
    });
    button->click();
    EXPECT_EQ(w.Rows().Symbols, (std::set<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(w.SymbolBox()->count(), 2);
    EXPECT_EQ(w.Grid()->model()->rowCount(), 2);
}

// Finds an action by the command number in its "cmdId" property. The search goes down through
// child objects and so reaches submenus too; null means that the menu does not have the command.
QAction* ImbMenuAction(QMenu& menu, unsigned id)
{
    for (QAction* a : menu.findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == id)
            return a;
    return nullptr;
}

TEST(ImbMonFrame, FrameCommandsOpenWindowsForTheFocusRowAndCtrlCCopiesWithTheMenuBarHidden)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000);
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Without a focus row the row menu offers no window to open.
    QTableView* grid = w.Grid();
    // With no current row but a clicked cell, the menu shows that the two are kept apart: opening
    // a window needs the focus row, while filtering needs only the cell.
    grid->setCurrentIndex(QModelIndex());
    w.SetClickedCell(0, 1, false);
    // The caller owns the menu. It is built with the state of that moment, so a new one is needed
    // after the focus row is set.
    std::unique_ptr<QMenu> before(w.BuildRowMenu());
    ASSERT_NE(ImbMenuAction(*before, kImbLevelOne), nullptr);
    EXPECT_FALSE(ImbMenuAction(*before, kImbLevelOne)->isEnabled());
    EXPECT_TRUE(ImbMenuAction(*before, kImbFilterByCell)->isEnabled());

    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->selectRow(0);
    std::unique_ptr<QMenu> after(w.BuildRowMenu());
    EXPECT_TRUE(ImbMenuAction(*after, kImbTimeSales)->isEnabled());
    EXPECT_EQ(ImbMenuAction(*after, 2616), nullptr) << "the window items belong to a menu without headings only";
    // Triggering a disabled action does nothing in Qt, so the list below also proves that all five
    // were enabled.
    for (unsigned id : {kImbLevelOne, kImbLevelTwo, kImbTimeSales, kImbChartProgram, kImbStockChart})
        ImbMenuAction(*after, id)->trigger();
    EXPECT_EQ(shell.opened, (std::vector<std::pair<int, std::string>>{
                                {3, "IBM"}, {4, "IBM"}, {IImbMonShell::kOpenTimeSales, "IBM"}, {6, "IBM"}, {7, "IBM"}}));

    // Hidden heading row: the row menu carries the menu bar's submenus and the window's items.
    ASSERT_TRUE(w.RunFrameCommand(kImbHeaderRow));
    // Built again after the heading row was switched off, since the contents of the menu depend on
    // it.
    std::unique_ptr<QMenu> headless(w.BuildRowMenu());
    EXPECT_NE(ImbMenuAction(*headless, kImbOpenFilter), nullptr);
    EXPECT_NE(ImbMenuAction(*headless, CBaseFrame::ID_CLOSE_WINDOW), nullptr);

    ASSERT_TRUE(w.RunFrameCommand(kImbMenuBar));
    EXPECT_TRUE(w.menuBar()->isHidden());
    // Cleared first, so that the text found below can only come from this copy. Row 0 is still
    // selected from above.
    QApplication::clipboard()->clear();
    // In Qt the shortcut of an action that sits only in a hidden menu bar does not fire, so the
    // copy key needs another way to its command.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("IBM")) << "Ctrl+C did nothing with the menu bar hidden";
}

TEST(ImbMonFrame, TheColumnConditionDialogFiltersTheRowsAndMarksAWideEnoughHeading)
{
    ImbFakeShell shell;
    // Each record has a market of its own, so every market ticked in the dialog accounts for one
    // row.
    shell.Add("IBM", 5000, "N");
    shell.Add("MSFT", 3000, "Q");
    shell.Add("AAPL", 2000, "A");
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    // The cast also proves that the grid uses the header class that can draw the filter mark.
    auto* header = dynamic_cast<CFilterMarkHeader*>(w.Grid()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    for (int type = 0; type < 8; ++type)
        EXPECT_GE(header->sectionSize(type), header->HeadingWidth(type)) << "the default width cuts heading " << type;
    ASSERT_EQ(w.Grid()->model()->rowCount(), 3);

    // The market column offers the market codes; ticking Q and N keeps those rows.
    std::vector<QString> offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<tvl::monitor::CFilterColumnDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no column-condition dialog";
        auto* values = dialog->findChild<CCheckListBox*>();
        ASSERT_NE(values, nullptr);
        // The list is read before anything is ticked and in its own order, because the order is
        // checked too.
        for (int i = 0; i < values->GetCount(); ++i)
            offered.push_back(values->GetText(i));
        values->SetCheck(values->FindStringExact(-1, "Q"), true);
        values->SetCheck(values->FindStringExact(-1, "N"), true);
        dialog->accept();
    });
    // Row -1 with true stands for a click on the heading of column 2. The edit command takes its
    // column from here, so this has to come first.
    w.SetClickedCell(-1, 2, true);
    ASSERT_TRUE(w.RunFrameCommand(kImbEditColumn));
    // Six codes are offered although the records hold only N, Q and A, so the choice does not come
    // from the rows shown.
    EXPECT_EQ(offered, (std::vector<QString>{"N", "A", "Q", "P", "BR", "TO"}));
    ASSERT_TRUE(w.Filter().Has(2));
    // IBM on N and MSFT on Q stay, and AAPL on A goes.
    EXPECT_EQ(w.Grid()->model()->rowCount(), 2);
    // Filtered is a callable that may be unset, so it is tested before it is called.
    EXPECT_TRUE(header->Filtered && header->Filtered(2));
    EXPECT_FALSE(header->Filtered(1));
    // The condition's text makes the heading longer, so the width that was enough before has to be
    // measured again.
    EXPECT_GE(header->sectionSize(2), header->HeadingWidth(2)) << "the condition's heading is cut";
    // The filtered heading carries the blue mark along its foot; the others do not.
    w.resize(700, 300);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage heads = header->viewport()->grab().toImage();
    const auto foot = [&](int type) {
        // Takes the pixel in the middle of the section, on the second line from the bottom, where
        // the mark is drawn and the heading's text does not reach.
        return heads.pixelColor(header->sectionViewportPosition(type) + header->sectionSize(type) / 2, heads.height() - 2);
    };
    EXPECT_EQ(foot(2), QColor(0, 114, 198));
    EXPECT_NE(foot(1), QColor(0, 114, 198));

    // Cancel changes nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* d = QApplication::activeModalWidget())
            static_cast<QDialog*>(d)->reject();
    });
    // The clicked heading is still column 2, so the dialog opens on the condition already set, and
    // rejecting it has to leave both rows.
    w.RunFrameCommand(kImbEditColumn);
    EXPECT_EQ(w.Grid()->model()->rowCount(), 2);
}

TEST(ImbMonFrame, TemplatesLiveInTheTemplateFileAndEveryWindowLeavesItsPlaceThere)
{
    ImbFakeShell shell;
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    const std::string windows = shell.SettingsFile(), templates = shell.TemplateFile();
    // Written before a window exists, because the constructor already reads the settings; StartUp
    // is not called in this test.
    WritePrivateProfileString("ImbalanceMonitor-0", "MinQty", "700", templates.c_str());
    {
        CImbMonFrame first(shell, 1);
        EXPECT_EQ(first.Rows().MinQty, 700) << "the first window did not start from the template";
        CImbMonFrame second(shell, 2);
        // The second window saves its columns in its own section, but in the template it leaves
        // only its place.
        second.SaveSettings(2);
        EXPECT_FALSE(GetPrivateProfileString("ImbalanceMonitor-2", "Columns", "", windows.c_str()).empty());
        EXPECT_FALSE(GetPrivateProfileString("ImbalanceMonitor-0", "WindowPos", "", templates.c_str()).empty());
        // Has to be checked before the first window saves, since that puts the key into the
        // template.
        EXPECT_EQ(GetPrivateProfileString("ImbalanceMonitor-0", "Columns", "", templates.c_str()), "")
            << "only the first window writes the template";
        first.SaveSettings(1);
        EXPECT_FALSE(GetPrivateProfileString("ImbalanceMonitor-0", "Columns", "", templates.c_str()).empty());
    }
    // Read after both windows are gone, so anything they write while being destroyed is covered as
    // well.
    EXPECT_TRUE(GetPrivateProfileSection("ImbalanceMonitor-0", windows.c_str()).empty())
        << "a template section reached the window settings file";
}

TEST(ImbMonFrame, ClearingChangedConditionsAsksToSaveThemFirst)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000, "N");
    shell.Add("MSFT", 3000, "Q");
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    std::vector<unsigned> asked;
    int answer = IDCANCEL;
    // The hook answers each message box with the current value of answer and notes its style. It
    // refers to local variables, so the earlier hook has to be put back before the test ends.
    const MessageBoxHook before = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        asked.push_back(r.style);
        return answer;
    });
    ASSERT_TRUE(w.RunCommand(CImbMonFrame::ID_FILTER_BY_CELL, 0, 2));
    // Cancel makes the command itself report false, and the conditions stay as they were.
    EXPECT_FALSE(w.RunCommand(CImbMonFrame::ID_CLEAR_ALL, -1, -1));
    EXPECT_TRUE(w.Filter().Has(2)) << "Cancel dropped the conditions";
    answer = IDNO;
    // No drops the conditions without writing them, and counts as the second question.
    EXPECT_TRUE(w.RunCommand(CImbMonFrame::ID_CLEAR_ALL, -1, -1));
    EXPECT_TRUE(w.Filter().Empty());
    EXPECT_EQ(asked.size(), 2u);

    // A filter with a file: Yes writes the changes there before they go.
    const std::string file = shell.dir.filePath("imb.flt").toStdString();
    ASSERT_TRUE(w.RunCommand(CImbMonFrame::ID_FILTER_BY_CELL, 0, 2));
    // Writing gives the filter its file and leaves it unmodified; the condition added next makes
    // it modified again, so there is something to ask about.
    ASSERT_TRUE(w.Filter().WriteFile(file));
    ASSERT_TRUE(w.RunCommand(CImbMonFrame::ID_FILTER_BY_CELL, 0, 1));
    answer = IDYES;
    EXPECT_TRUE(w.RunCommand(CImbMonFrame::ID_CLEAR_ALL, -1, -1));
    // A fresh filter reads the file, so both conditions can only have come from what Yes saved.
    // Only the one on column 2 was there before.
    CImbMonFilter reread;
    ASSERT_TRUE(reread.Load(file));
    EXPECT_TRUE(reread.Has(1) && reread.Has(2)) << "Yes did not save the changed conditions";
    w.RunCommand(CImbMonFrame::ID_CLEAR_ALL, -1, -1);
    // Three questions in all: one each for Cancel, No and Yes.
    EXPECT_EQ(asked.size(), 3u) << "an unchanged, empty filter asks nothing";
    SetMessageBoxHook(before);
}

TEST(ImbMonFrame, TheFocusRowAndTheClickedCellFollowTheirRecordThroughAResort)
{
    ImbFakeShell shell;
    shell.Add("IBM", 5000);
    shell.Add("MSFT", 3000);
    shell.Add("AAPL", 2000);
    ImbSwitchHost host;
    tvl::frames::CFrameList list(host);
    CImbMonFrame w(shell, 1);
    w.StartUp();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* grid = w.Grid();
    // AAPL starts in the last row, so a sort by symbol has to move it.
    ASSERT_EQ(grid->model()->index(2, 1).data().toString(), "AAPL");
    grid->selectRow(2);
    // The selection and the clicked cell are set separately, because the window keeps both and
    // each has to follow its record.
    w.SetClickedCell(2, 1, false);

    // Sorting by symbol puts AAPL first; the selection and a menu opened on it stay with AAPL.
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // The new order is AAPL, IBM, MSFT, so row 2 now holds MSFT.
    ASSERT_EQ(grid->model()->index(0, 1).data().toString(), "AAPL");
    EXPECT_EQ(grid->currentIndex().row(), 0);
    ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grid->selectionModel()->selectedRows().front().row(), 0);
    // Filters by the cell clicked before the sort. Had the window kept the row number 2, the
    // condition and the remaining row would be MSFT.
    ASSERT_TRUE(w.RunFrameCommand(kImbFilterByCell));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "AAPL");
}

} // namespace
