// The destination records that the settings store sorts into the cache's list: by destination
// name, then by the instrument class as the trader reads it, not by its code letter.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DestinationOrder, OneDestinationsClassesSortByTheirShownNames)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    global.CreateHostedParts();
    CGlobalSettings* s = global.GlobalSettings();
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(s != nullptr && cache != nullptr);
    // The shown names of the four classes order differently from their letters ("Forex" before
    // "Future", while 'F' comes before 'X').
    std::vector<char> classes = {'E', 'F', 'O', 'X'};
    for (char c : classes)
        ASSERT_FALSE(global.InstrumentCodeToString(c).empty()) << c;
    auto item = [](const char* dest, char cls) {
        auto d = std::make_unique<CPropDestItemEx>();
        d->Dest = dest;
        d->Instrument = cls;
        return d;
    };
    for (char c : classes)
        s->InsertDestItem(item("ARCA", c), true);
    s->InsertDestItem(item("NYSE", 'E'), true);
    s->InsertDestItem(item("ARCA", 'E'), false); // a record of the file's own order goes last

    std::vector<char> expected = classes;
    std::sort(expected.begin(), expected.end(), [&](char a, char b) {
        return global.InstrumentCodeToString(a) < global.InstrumentCodeToString(b);
    });
    ASSERT_NE(expected, classes) << "the shown names sort as the letters do: the test shows nothing";
    std::vector<std::string> got, want;
    for (const auto& d : cache->m_lstPropDests)
        got.push_back(d->Dest + " " + d->Instrument);
    for (char c : expected)
        want.push_back(std::string("ARCA ") + c);
    want.push_back("NYSE E");
    want.push_back("ARCA E");
    EXPECT_EQ(got, want);
    FreeResourceLibrary();
}
