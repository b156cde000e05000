// The settings file object over real files in a temporary working folder: value cut, NUL removal,
// sticky Default, key and section lists, CLngDefault and window placement.
#include "addons/shared/clsIniFile.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::addons;

struct IniFileTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    clsIniFile ini;
    // GoogleTest builds a new fixture for each test, so no test sees the settings another one
    // wrote.
    void SetUp() override {
        ini.Path = (dir.path() / "spandle.ini").string();
        ini.Section = "Defaults";
    }
};

// A window of the test: normal state, 15 twips a pixel, a 1024 x 768 pixel screen.
struct PlainForm : FormGeometry {
    State state = State::Normal;
    double l = 1000, t = 1000, w = 6000, h = 4000;
    bool maximised = false, moved = false;
    // Sizes are in twips: 1024 * 15 = 15360 wide and 768 * 15 = 11520 high.
    double screenW = 1024 * 15, screenH = 768 * 15;
    State WindowState() const override { return state; }
    double Left() const override { return l; }
    double Top() const override { return t; }
    double Width() const override { return w; }
    double Height() const override { return h; }
    double ScreenWidth() const override { return screenW; }
    double ScreenHeight() const override { return screenH; }
    double PixelWidth() const override { return 15; }
    double PixelHeight() const override { return 15; }
    void Move(double a, double b, double c, double d) override {
        l = a, t = b, w = c, h = d;
        // Tells a move from no call at all, which the small-screen case at the end relies on.
        moved = true;
    }
    void Maximise() override { maximised = true; }
};

TEST_F(IniFileTest, ValuesAreCutAt254AndLoseTheirNuls) {
    EXPECT_FALSE(ini.Success());
    ini.Key = "Long";
    ini.SetValue(std::string(300, 'x'));
    EXPECT_TRUE(ini.Success());
    EXPECT_EQ(ini.Value(), std::string(254, 'x'));
    ini.Key = "Nul";
    // The length 5 is needed: built from the bare literal, the string would end at the first NUL
    // and hold only "a".
    ini.SetValue(std::string("a\0b\0c", 5));
    EXPECT_EQ(ini.Value(), "abc");
    const auto before = ini.LastReturnCode();
    (void)ini.Value();
    EXPECT_EQ(ini.LastReturnCode(), before) << "a read changed the write's result";
}

TEST_F(IniFileTest, DefaultStaysUntilChanged) {
    ini.Default = "X";
    ini.Key = "Missing1";
    EXPECT_EQ(ini.Value(), "X");
    ini.Key = "Missing2";
    EXPECT_EQ(ini.Value(), "X");
    ini.Default.clear();
    EXPECT_EQ(ini.Value(), "");
}

TEST_F(IniFileTest, KeysAndSectionsEnumerateInFileOrder) {
    ini.Section = "S1";
    ini.Key = "a";
    ini.SetValue("1");
    ini.Key = "b";
    ini.SetValue("2");
    ini.Section = "S2";
    ini.Key = "c";
    ini.SetValue("3");
    std::vector<std::string> names;
    // -1 is no possible count, so a call that left it unset would show.
    std::int32_t count = -1;
    ini.Section = "S1";
    ini.EnumerateCurrentSection(names, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // names still holds a and b here; the expected result shows that the list is replaced, not
    // added to.
    ini.EnumerateAllSections(names, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2"}));
    ini.Section = "Empty";
    ini.EnumerateCurrentSection(names, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.empty());

    ini.Section = "S1";
    ini.Key = "a";
    ini.DeleteKey();
    EXPECT_TRUE(ini.Success());
    ini.Default = "gone";
    EXPECT_EQ(ini.Value(), "gone");
    ini.Section = "S2";
    ini.DeleteSection();
    // S1 stays in the list because it still holds b after a was deleted.
    ini.EnumerateAllSections(names, count);
    EXPECT_EQ(names, (std::vector<std::string>{"S1"}));
}

TEST_F(IniFileTest, CLngDefaultRoundsHalfEvenAndFallsBack) {
    // No text here reads as -7, so that result can only be the fallback. 12.5 and 13.5 go to their
    // even neighbours 12 and 14, and 3000000000 falls back because it is above the 32-bit limit
    // 2147483647.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"42", 42}, {"12.5", 12}, {"13.5", 14}, {"", -7}, {"abc", -7}, {"3000000000", -7}, {" -4 ", -4}};
    for (const auto& [text, want] : cases)
        EXPECT_EQ(clsIniFile::CLngDefault(text, -7), want) << text;
}

TEST_F(IniFileTest, PlacementIsSavedByStateAndFittedOnLoad) {
    ini.Section = "Location";
    PlainForm minimised;
    minimised.state = FormGeometry::State::Minimised;
    ini.Key = "Kept";
    ini.SaveFormPosition(minimised);
    EXPECT_EQ(ini.Key, "Kept");
    std::vector<std::string> keys;
    std::int32_t n = 0;
    ini.EnumerateCurrentSection(keys, n);
    EXPECT_EQ(n, 0) << "a minimised window wrote its place";

    PlainForm maximised;
    maximised.state = FormGeometry::State::Maximised;
    ini.SaveFormPosition(maximised);
    ini.EnumerateCurrentSection(keys, n);
    // A maximised window stores the flag alone, so its screen-filling size is not saved as the
    // normal place.
    EXPECT_EQ(keys, (std::vector<std::string>{"Maximised"}));

    PlainForm normal;
    ini.SaveFormPosition(normal);
    ini.Key = "Left";
    EXPECT_EQ(ini.Value(), "1000");
    ini.Key = "Maximised";
    // The flag is written as 0 rather than left out; otherwise the entry from the maximised save
    // above would still stand.
    EXPECT_EQ(ini.Value(), "0");

    // Off the left edge, and wider than the screen.
    ini.Key = "Left";
    ini.SetValue("-500");
    ini.Key = "Width";
    ini.SetValue("99999");
    // Set before the load to show that the caller's sticky Default is the same again afterwards.
    ini.Default = "D";
    PlainForm f;
    ini.LoadFormPosition(f, 1000, 1000);
    EXPECT_EQ(ini.Default, "D");
    EXPECT_TRUE(f.moved);
    // 60 twips stay free at either side: -500 is moved in to 60, and 99999 is cut to 15360 - 60 -
    // 60 = 15240. The top already fits and stays at 1000.
    EXPECT_DOUBLE_EQ(f.l, 60);
    EXPECT_DOUBLE_EQ(f.w, 1024 * 15 - 60 - 60);
    EXPECT_DOUBLE_EQ(f.t, 1000);

    // A screen smaller than the minimum: the window stays, but is still maximised.
    ini.Key = "Maximised";
    ini.SetValue("1");
    PlainForm small;
    // 500 is below the minimum width of 1000 passed to the load, so no place can be fitted.
    small.screenW = 500;
    ini.LoadFormPosition(small, 1000, 1000);
    EXPECT_FALSE(small.moved);
    EXPECT_TRUE(small.maximised);
}
