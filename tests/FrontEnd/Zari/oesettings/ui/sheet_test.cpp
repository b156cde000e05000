// The order-entry pages in a run of the settings command: the tree and empty-page text, OK committing
// the hotkey file and rebuilding the table, Cancel and the propagation question's Cancel saving nothing.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

using hkui::UiTest;

// Each test hands RunSettings a lambda that plays the user on the sheet; the run returns 1 after
// OK and 0 after Cancel. The context points at this fixture's table and broadcast list, so the
// effects are checked there, in the settings and in the files once the run is over.
class SheetTest : public UiTest {
protected:
    SettingsSheetContext Context()
    {
        SettingsSheetContext c;
        c.hotkeys = &table;
        c.appTitle = "Zari";
        // The callback captures this, so the context must not outlive the fixture; each test keeps
        // it as a local.
        c.broadcastSettingsChanged = [this](const std::string& text) { broadcasts.push_back(text); };
        return c;
    }
    template <class P>
    static P* Page(COeSettingsSheet& sheet)
    {
        // Searching by C++ type keeps the tests independent of the page order. The first match
        // wins, and null means that no page of the sheet is a P.
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* p = dynamic_cast<P*>(sheet.GetPage(i)))
                return p;
        return nullptr;
    }
    CHotKeyTable table;
    std::vector<std::string> broadcasts;
};

TEST_F(SheetTest, OkSavesCommitsAndRebuilds)
{
    // The file lacks action 27 before the run starts, so finding it there afterwards can only be
    // the work of the run.
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, hkui::DefaultFileWithout({27})));
    settings.HotKeysEnable = true;
    table.SetModifierType(1);
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        EXPECT_EQ(sheet.windowTitle(), QString::fromStdString(LoadResString(3427)).replace("%s", "Zari"));
        EXPECT_EQ(sheet.GetPageCount(), 15); // every station's pages, without ladder, options and desk keys
        auto* general = Page<CGenOesPage>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(general));
        tvltest::SaveScreenshot(&sheet, "oe_settings_sheet_general");
        FindCtrlAs<QLineEdit>(general, 1243)->setText("2500");
        FindCtrlAs<QCheckBox>(general, 1454)->setChecked(false);
        // This tree node has no page of its own, so selecting it leaves no active page.
        EXPECT_TRUE(sheet.SelectNode("Order Entry"));
        EXPECT_EQ(sheet.GetActivePage(), nullptr);
        tvltest::SaveScreenshot(&sheet, "oe_settings_sheet_empty_node");
        auto* hotkeys = Page<CHotkeysPage>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(hotkeys));
        tvltest::SaveScreenshot(&sheet, "oe_settings_sheet_hotkeys");
        // The general page was left two selections ago, so its 2500 reaching the profile shows
        // that OK also saves pages that are no longer active.
        sheet.OnOK();
        return sheet.result();
    };
    EXPECT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToOpen", 0, ".\\$TvlLast.ini"), 2500);
    EXPECT_EQ(GetPrivateProfileInt("OES-HotKeys", "Mode", 0, ".\\$TvlLast.ini"), 2);
    std::vector<std::string> lines;
    ASSERT_TRUE(hk::ReadHotKeyLines(hk::kHotKeyFile, lines));
    bool has27 = false;
    // The tildes on both sides make the match exact: "~4=27~" is not found in a line holding
    // "~4=270~".
    for (const std::string& l : lines)
        has27 = has27 || l.find("~4=27~") != std::string::npos;
    EXPECT_TRUE(has27); // the missing action hotkey reached the file through OK
    EXPECT_TRUE(dir.read("$TvlHotKey.tmp").empty());
    EXPECT_TRUE(table.HasAccelerators());
    // The test puts no rows in the table itself, so one row per file line shows that the run
    // rebuilt it from the committed file.
    EXPECT_EQ(table.Rows().size(), lines.size());
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], "");
}

TEST_F(SheetTest, CancelLeavesTheHotkeyFile)
{
    // With two actions missing, a save by mistake would add lines and change the file; a complete
    // file could hide that.
    const std::string file = hkui::DefaultFileWithout({27, 30});
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, file));
    const std::string before = dir.read("$TvlHotKey.dat");
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        EXPECT_TRUE(sheet.SetActivePage(Page<CHotkeysPage>(sheet)));
        EXPECT_TRUE(sheet.SetActivePage(Page<CGenOesPage>(sheet))); // leaving writes the temporary file
        // The temporary file must have content at this point, or finding it empty after the run
        // would prove nothing about Cancel.
        EXPECT_FALSE(dir.read("$TvlHotKey.tmp").empty());
        sheet.reject();
        return sheet.result();
    };
    EXPECT_EQ(RunSettings(ctx, drive), 0);
    EXPECT_EQ(dir.read("$TvlHotKey.dat"), before);
    EXPECT_TRUE(dir.read("$TvlHotKey.tmp").empty());
    EXPECT_TRUE(broadcasts.empty());
}

TEST_F(SheetTest, CancelInThePropagationQuestionDropsEveryPage)
{
    settings.Propagate = true;
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, hkui::DefaultFileWithout({})));
    const std::string before = dir.read("$TvlHotKey.dat");
    // The answer is queued before the run because the question comes up inside OnOK.
    boxes.Queue(IDCANCEL);
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        EXPECT_TRUE(sheet.SetActivePage(Page<CGenOesPage>(sheet)));
        FindCtrlAs<QLineEdit>(Page<CGenOesPage>(sheet), 1243)->setText("700");
        EXPECT_TRUE(sheet.SetActivePage(Page<CHotkeysPage>(sheet)));
        // A second page is edited too, so the checks below cover both the page that is active at
        // OK and one already left.
        FindCtrlAs<QCheckBox>(Page<CHotkeysPage>(sheet), 1303)->setChecked(true);
        sheet.OnOK();
        return sheet.result();
    };
    EXPECT_EQ(RunSettings(ctx, drive), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, LoadResString(3428));
    // The default of -5 comes back only if the key was never written, which tells an untouched
    // profile from a saved 700 or 0.
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToOpen", -5, ".\\$TvlLast.ini"), -5);
    EXPECT_EQ(GetPrivateProfileInt("OES-HotKeys", "Enable", -5, ".\\$TvlLast.ini"), -5);
    EXPECT_EQ(dir.read("$TvlHotKey.dat"), before);
    EXPECT_TRUE(broadcasts.empty());
}

TEST_F(SheetTest, YesPropagatesTheChangedDefaults)
{
    settings.Propagate = true;
    boxes.Queue(IDYES);
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        EXPECT_TRUE(sheet.SetActivePage(Page<CGenOesPage>(sheet)));
        FindCtrlAs<QLineEdit>(Page<CGenOesPage>(sheet), 1243)->setText("700");
        sheet.OnOK();
        return sheet.result();
    };
    EXPECT_EQ(RunSettings(ctx, drive), 1);
    ASSERT_EQ(broadcasts.size(), 1u);
    // The broadcast text is a decimal number of flags, and bit 0 is tested alone so that other
    // flags may be set: "5" would pass, "4" would not.
    EXPECT_NE(std::stoul(broadcasts[0]) & 1u, 0u) << broadcasts[0]; // the reset flag of the quantity to open
    EXPECT_EQ(settings.QtyToOpen, 700);
}

} // namespace
