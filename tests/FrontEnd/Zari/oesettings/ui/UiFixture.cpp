// The sheet tests' fixture.
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "gui/controls/KeyTables.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>

namespace hkui {

// Prepares texts first and settings second, because the flat price is itself a loaded text. The
// assignments follow LoadGeneral so that they replace what it read; tests then override single
// values before opening a page or the sheet.
void UiTest::SetUp()
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    InstallGuiResTextLoader();
    settings.LoadGeneral(false); // the store as a new station has it, which the sheet's global pages check
    settings.QtyToOpen = 1000;
    settings.QtyToClose = -1000;
    settings.QtyToInc = -1;
    settings.FlatPrice = LoadResString(2821);
    settings.BuyPrice = "(Ask)";
    settings.SellPrice = "(Bid)";
    settings.AcctByPos = -1;
    settings.TrailAmt = 1;
    settings.PriceDef = true;
}

void UiTest::TearDown()
{
    FreeResourceLibrary();
}

int UiTest::BoxesWith(int textId) const
{
    // Boxes are matched by their text, so two ids with equal text would be counted together.
    const std::string text = LoadResString(static_cast<unsigned>(textId));
    int n = 0;
    for (const MessageBoxRequest& b : boxes.Boxes())
        if (b.text == text)
            ++n;
    return n;
}

int UiTest::RunSettings(SettingsSheetContext& ctx, const std::function<int(COeSettingsSheet&)>& drive)
{
    // The callback refers to the caller's function and is set anew on each call, so the context
    // should not be run again by itself afterwards.
    ctx.doModalAll = [&drive](QDialog& d) { return drive(static_cast<COeSettingsSheet&>(d)); };
    return EditSettings(nullptr, settings, ctx);
}

std::string DefaultFileWithout(std::initializer_list<int> missing, const std::string& extra)
{
    CHotkeyList full;
    full.AddDefaults();
    std::string text = "* hotkeys\n";
    int id = 11000;
    for (const auto& r : full.rows()) {
        // A skipped action uses up no id: the kept rows are numbered from 11000 without gaps.
        if (r->Kind == 3 && std::find(missing.begin(), missing.end(), r->Action) != missing.end())
            continue;
        r->CommandId = static_cast<std::uint16_t>(id++);
        text += r->Format() + "\n";
    }
    // The extra text is added as it is, so it must bring its own line ends.
    return text + extra;
}

} // namespace hkui
