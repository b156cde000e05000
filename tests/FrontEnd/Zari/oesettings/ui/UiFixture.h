// Shared set-up of the sheet tests: the English language library, a temporary working folder, a
// settings store over a scripted shell, and an answerer in place of message boxes.
#pragma once
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/sheet/EditSettings.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace hkui {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Whether a box with this text id was asked for.
    int BoxesWith(int textId) const;
    // Runs what the settings command (32807) runs, with `drive` in place of the sheet's modal loop
    // (it answers the sheet's result); 1 when the settings were saved, else 0.
    int RunSettings(SettingsSheetContext& ctx, const std::function<int(COeSettingsSheet&)>& drive);

    tvltest::TempWorkDir dir;
    tvltest::FakeSettingsHost host;
    CGlobalSettings settings{host};
    MessageBoxAnswerer boxes;
};

// A hotkey file with every default action hotkey (ids from 11000) but the given actions, plus extra lines.
std::string DefaultFileWithout(std::initializer_list<int> missing, const std::string& extra = "");

} // namespace hkui
