// The destination lists the order windows send to: the Level 1 window names a multi-destination
// list in brackets, the mini window a swipe list by its plain name; anything else is no list.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"

#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include <gtest/gtest.h>

TEST(OrderWindowDestLists, BracketedNamesAreMultiListsAndPlainNamesSwipeLists)
{
    using List = std::vector<std::string>;
    CGlobal global;
    tvltest::FakeSettingsHost host;
    CGlobalSettings settings(host);
    settings.m_mapSwipeLists.Set("FAST", List{"ARCA", "", "NSDQ"});
    settings.m_mapMultiLists.Set("[BOTH]", List{"EDGX", "BATS"});
    settings.m_mapOptMultiLists.Set("[OPT]", List{"CBOE"});
    global.AttachSettings(&settings);
    auto services = std::make_shared<tvl::windowhosts::CLevelOneServices>(global);
    const IL1SendHost& host1 = *services;

    const struct {
        const char* text;
        List dests;
    } cases[] = {
        {"FAST", {"ARCA", "", "NSDQ"}}, // the mini window's swipe list, empty entries kept for its count
        {" FAST ", {"ARCA", "", "NSDQ"}},
        {"[BOTH]", {"EDGX", "BATS"}},   // the Level 1 window's multi-destination list
        {"[OPT]", {"CBOE"}},
        {"BOTH", {}},                   // a multi list's name without brackets is a destination
        {"[FAST]", {}},                 // and a swipe list's name in brackets is no list
        {"NSDQ", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host1.DestList(c.text), c.dests) << '"' << c.text << '"';

    global.AttachSettings(nullptr);
    EXPECT_TRUE(host1.DestList("FAST").empty()) << "no settings store, no lists";
}
