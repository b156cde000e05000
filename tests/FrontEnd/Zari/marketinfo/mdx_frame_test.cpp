// The market status window over a fake program: the link-notice hotkey passes the symbol box's
// text, other action hotkeys go to the program, and the window joins a link group being formed
// with the linking symbol's root.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/frames/FrameHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFilterBar.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFrame.h"
#include "FrontEnd/Zari/marketinfo/status/MdxSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/status/MdxShell.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/controls/EditCombos.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

struct MdxFakeShell final : IMdxShell {
    QTemporaryDir dir;
    const CHotKeyTable* hotkeys = nullptr;
    std::vector<std::string> notices;
    std::vector<int> actions;
    std::vector<std::string> companyAsks;

    void RegisterAlerts(CBaseFrame&, bool) override {}
    // No cached records, so nothing here can list a line from the cache.
    std::vector<const CMdxInfo*> Records() const override { return {}; }
    bool Entitled(int) const override { return true; }
    // Both settings files lie in the temporary directory, which is removed with the shell, so one
    // test's settings never reach another.
    std::string SettingsFile() const override { return dir.filePath("windows.ini").toStdString(); }
    std::string TemplateFile() const override { return dir.filePath("templates.ini").toStdString(); }
    std::string FormatVolume(int v) const override { return std::to_string(v); }
    // Without a dot, find gives npos and substr returns the whole text: "MSFT.X" becomes "MSFT",
    // "AAPL" stays as it is.
    std::string Root(const std::string& s) const override { return s.substr(0, s.find('.')); }
    bool IsSpread(const std::string& s) const override { return s == "IBM-MSFT"; }
    void BroadcastLinkedSymbol(CBaseFrame&, const std::string&, int) override {}
    void RequestCompanyName(CBaseFrame&, const std::string& s) override { companyAsks.push_back(s); }
    bool OtherWindowOpen() const override { return false; }
    int RunModal(QDialog& d) override { return d.exec(); }
    void MainCommand(unsigned) override {}
    const CHotKeyTable* HotKeys() const override { return hotkeys; }
    // Filled just for rows the window passes on; an action it handles itself leaves no entry.
    void RunGlobalHotkeyAction(CBaseFrame&, const CHotKeyRow& row) override { actions.push_back(row.Action); }
    void NotifyLinkGroup(CBaseFrame&, const std::string& symbol) override { notices.push_back(symbol); }
    bool ReadFont(const std::string&, const char*, tvl::settings::LogFont&) const override { return false; }
    void WriteFont(const std::string&, const char*, const tvl::settings::LogFont&) override {}
};

// Hands out its vectors by reference, so a change a test makes to open is seen by the frame list
// at once. The host must outlive the list built on it.
struct MdxSwitchHost final : tvl::frames::IFrameHost {
    std::vector<CBaseFrame*> open, fast, slow;
    std::vector<CBaseFrame*>& OpenFrames() override { return open; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return fast; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return slow; }
    CBaseFrame* MainFrame() override { return nullptr; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return {}; }
    void SendToClient(void*, int, const std::string&) override {}
    void NotifyClients(int, const std::string&, void*) override {}
};

TEST(MdxFrame, HotkeysAndJoiningALinkGroup)
{
    MdxFakeShell shell;
    CHotKeyTable table;
    table.SetMode(2);
    // Field 2 is the key as a Windows virtual key code, 117 for F6 and 118 for F7. Field 4 is the
    // action: 30 sends the link notice, and 27 is the one expected back in shell.actions.
    table.LoadLines({"24=1~1=11002~2=117~3=0~4=30~13=3~21=Notice~", "24=1~1=11003~2=118~3=0~4=27~13=3~21=Link~"});
    table.BuildFromRows();
    // The shell keeps a bare pointer. The table is declared before the window, so it is destroyed
    // after it and the pointer holds for the window's whole life.
    shell.hotkeys = &table;
    MdxSwitchHost host;
    tvl::frames::CFrameList list(host);
    CMdxFrame w(shell, 1, "");
    host.open = {&w};
    w.StartUp();
    // The text is set without a Return key, so the notice has to come from what the box holds now.
    w.FilterBar()->SymbolBox()->setCurrentText("IBM");
    QTest::keyClick(w.List(), Qt::Key_F6);
    QTest::keyClick(w.List(), Qt::Key_F7);
    EXPECT_EQ(shell.notices, std::vector<std::string>{"IBM"});
    // The same notice from the View menu.
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == CMdxFrame::ID_SEND_LINK)
            a->trigger();
    EXPECT_EQ(shell.notices, (std::vector<std::string>{"IBM", "IBM"}));
    // F6 left nothing here: just the F7 row reached the program.
    EXPECT_EQ(shell.actions, std::vector<int>{27}) << "the market status window has no action 27 of its own";

    // With an empty second text the window takes the root of the first, so ".X" is cut off.
    w.OnLinkingActivated("MSFT.X", "");
    EXPECT_EQ(w.FirstSymbol(), "MSFT");
    w.OnLinkingActivated("AAPL.O", "AAPL");
    EXPECT_EQ(w.FilterBar()->SymbolBox()->currentText(), "AAPL") << "an option takes the second text";
    // The host outlives the window on the stack, so its pointer is dropped while the window still
    // exists.
    host.open.clear();
}

// A shown window deleted (a layout switch) while its symbol box holds the focus and a typed symbol:
// the box's end of editing, as the children go, reaches no part of the frame.
TEST(MdxFrame, DeletedWithATypedSymbolInFocusAsksNothing)
{
    MdxFakeShell shell;
    MdxSwitchHost host;
    tvl::frames::CFrameList list(host);
    // On the heap, because the deletion itself is the step under test.
    auto* w = new CMdxFrame(shell, 1, "");
    host.open = {w};
    w->StartUp();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* edit = w->FilterBar()->SymbolBox()->lineEdit();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // No Return follows, so the edit is still pending when the window goes.
    QTest::keyClicks(edit, "IBM");
    host.open.clear();
    // Requests made during start-up or typing don't count; from here on, an entry can come just
    // from the destructor.
    shell.companyAsks.clear();
    delete w;
    EXPECT_TRUE(shell.companyAsks.empty()) << "the half-destroyed frame took the symbol";
}

// The shown-columns list starts from the window's ticks (a missing one unticked) and gives back
// ten ticks in heading order after OK.
TEST(MdxFrame, SettingsColumnTicksComeBackInOrder)
{
    MdxSettingsData data;
    for (int c = 0; c < 10; ++c)
        data.Headings.push_back(QString("Col %1").arg(c));
    // Three ticks for ten headings: columns 3 to 9 have none, and item 9 below stands for them.
    data.Ticks = {true, false, true};
    CMdxSettingsDlg dlg(data, nullptr);
    auto* list = dlg.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(9)->checkState(), Qt::Unchecked) << "a missing tick is hidden";
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(9)->setCheckState(Qt::Checked);
    // accept() is called directly, without exec(), and the ticks are read back afterwards.
    // Starting from columns 0 and 2, clearing 0 and setting 9 leaves 2 and 9.
    dlg.accept();
    EXPECT_EQ(dlg.Data().Ticks,
              (std::vector<bool>{false, false, true, false, false, false, false, false, false, true}));
}

} // namespace

