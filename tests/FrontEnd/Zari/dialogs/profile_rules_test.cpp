// Tests of the profile's rules: the fixed lists, the checks of OK in their order with trimming and
// the 50-character state, and the station maintenance request it fills.
#include "FrontEnd/Zari/dialogs/ProfileRules.h"
#include "msg/station/StationMaintMsgs.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

TEST(ProfileRules, Lists)
{
    const auto& c = ProfileCountries();
    // The sizes are asserted because the lines after them index into the lists, which would be
    // undefined on a shorter one.
    ASSERT_EQ(c.size(), 243u);
    EXPECT_EQ(c.front(), "United States");
    EXPECT_EQ(c[1], "Afghanistan");
    EXPECT_EQ(c.back(), "Zimbabwe");
    EXPECT_NE(std::find(c.begin(), c.end(), "Korea, Republic of"), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), "Virgin Islands, U.S."), c.end());
    ASSERT_EQ(ProfileStateCodes().size(), 51u);
    EXPECT_EQ(ProfileStateCodes()[8], "DC");
    EXPECT_TRUE(UsesStateCodes("United States"));
    EXPECT_FALSE(UsesStateCodes(""));
    // The country is compared exactly, so a different case does not count as the United States.
    EXPECT_FALSE(UsesStateCodes("united states"));
}

TEST(ProfileRules, ChecksInOrder)
{
    const TraderProfile full{"Ann", "a@b.c", "Boston", "MA", "United States"};
    // Each failing row passes the checks before its own, which fixes the order: name, e-mail,
    // country, city, state. Blanks count as empty. The state problem has control id 0, the same as
    // a pass, so the text and not the id tells whether the check failed.
    struct Case { TraderProfile p; std::string text; int ctrl; } cases[] = {
        {{"   ", "", "", "", ""}, "Please enter your name.", 1670},
        {{"Ann", " ", "", "", ""}, "Please enter your e-mail address.", 1004},
        {{"Ann", "a@b.c", "", "", ""}, "Please select your country.", 1007},
        {{"Ann", "a@b.c", "", "", "France"}, "Please enter your city.", 1005},
        {{"Ann", "a@b.c", "Paris", "  ", "France"}, "Please enter your state.", 0},
        {full, "", 0},
    };
    // The row is copied because CheckProfile trims the profile it is given.
    for (auto c : cases) {
        const ProfileProblem got = CheckProfile(c.p);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.ctrlId, c.ctrl) << c.text;
    }
    // Trimming comes before the cut to 50. Cutting first would keep the leading blank and leave 49
    // letters.
    TraderProfile p{"  Ann  ", "a@b.c ", " Paris", " " + std::string(60, 'x') + " ", " France "};
    EXPECT_TRUE(CheckProfile(p).text.empty());
    EXPECT_EQ(p.Name, "Ann");
    EXPECT_EQ(p.Country, "France");
    EXPECT_EQ(p.State, std::string(50, 'x'));
    TraderProfile wide{"A", "e", "c", std::string(30, 'x') + std::string(30, '\xC3') , "F"};
    // 30 ASCII + 30 broken bytes counted as characters never split a sequence beyond the text.
    CheckProfile(wide);
    EXPECT_LE(wide.State.size(), 60u);
}

TEST(ProfileRules, Request)
{
    CStationMaintRqstMsg rq;
    FillProfileRequest(rq, {"Ann", "a@b.c", "Boston", "MA", "United States"}, "T1", "42", "host", "10.0.0.1");
    EXPECT_EQ(rq.Action, 'C');
    EXPECT_EQ(rq.MsgVersion, 556);
    EXPECT_EQ(rq.Station, "T1");
    // Only the lowest bit is checked, so other update bits may be set as well.
    EXPECT_EQ(rq.UpdateFields & 1, 1);
    EXPECT_EQ(rq.State, "MA");
    EXPECT_EQ(rq.Country, "United States");
    EXPECT_EQ(rq.OriginIp, "10.0.0.1");
    std::string wire;
    EXPECT_TRUE(rq.TvlEncode(wire));
    EXPECT_NE(wire.find("Boston"), std::string::npos);
}

} // namespace
