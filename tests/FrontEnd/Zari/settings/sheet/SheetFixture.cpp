// The settings sheet tests' fixture.
#include "tests/FrontEnd/Zari/settings/sheet/SheetFixture.h"

#include "gui/controls/KeyTables.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>

namespace sheettest {

// Loads the "ENG" language library and the general settings before a test and frees the library
// after it. The two readers go straight to the files on disk and answer "?" for an absent key, so
// a test can recognise one never written.
bool RecordingEffects::Called(const std::string& c) const
{
    return std::find(calls.begin(), calls.end(), c) != calls.end();
}

void SheetTest::SetUp()
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    InstallGuiResTextLoader();
    settings.LoadGeneral(false);
}

void SheetTest::TearDown() { FreeResourceLibrary(); }

std::string SheetTest::Last(const char* sec, const char* key) const
{
    return GetPrivateProfileString(sec, key, "?", ".\\$TvlLast.ini");
}

std::string SheetTest::Global(const char* sec, const char* key) const
{
    return GetPrivateProfileString(sec, key, "?", ".\\$TvlGlobal.ini");
}

} // namespace sheettest
