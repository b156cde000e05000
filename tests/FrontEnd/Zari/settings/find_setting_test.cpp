// The settings store finds a key's entry (and so its file) by the names the profile compares:
// trimmed and without regard to case; keys it does not hold live in the global file.
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FindSetting, MatchesTrimmedNamesOfAnyCaseAndNothingElse)
{
    const tvl::settings::SettingDef* close = CGlobalSettings::FindSetting("General", "UseClosePrice");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(std::string(close->key), "UseClosePrice");
    EXPECT_EQ(CGlobalSettings::FindSetting("  GENERAL\t", " useclosePRICE "), close);
    const tvl::settings::SettingDef* alloc = CGlobalSettings::FindSetting("allocation", "TEMPLATE");
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(alloc->file, tvl::settings::SettingFile::Global);
    EXPECT_STREQ(CGlobalSettings::FileOfSetting("Allocation", "Template"),
                 tvl::settings::FileName(tvl::settings::SettingFile::Global));

    for (const auto& [section, key] : {std::pair{"General", "UseClosePric"}, {"Genera", "UseClosePrice"},
                                       {"General", "UseClose Price"}, {"", ""}, {"GeneralUse", "ClosePrice"}})
        EXPECT_EQ(CGlobalSettings::FindSetting(section, key), nullptr) << section << "/" << key;
    EXPECT_STREQ(CGlobalSettings::FileOfSetting("General", "NoSuchKey"),
                 tvl::settings::FileName(tvl::settings::SettingFile::Global));
}

}  // namespace
