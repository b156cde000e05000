// The window's settings section: migration of the older order-entry keys, the book and highlight
// lists, the "~" list keys, the defaults section, the derived precision, the locale-proof prices
// and the maker filter's file name.
#include <gtest/gtest.h>

#include <clocale>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "platform/core/Profile.h"
#include "platform/core/ValueText.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

using tvl::level2::CLevelTwoSettings;

namespace {
constexpr const char* kCur = ".\\$TvlLast.ini";

struct Fixture : ::testing::Test {
    tvltest::SettingsDir dir;
    // Must come before 'global', which is constructed from it.
    tvltest::FakeSettingsHost host;
    CGlobalSettings global{host};
    Fixture() {
        // Load and Save take these texts from the host: the name that stands for the default
        // filter, the path pattern for filter files, and the two mode lines, where "[Show]" is
        // mode 0 and "[Hide]" is mode 1.
        host.texts[2694] = "<Default>";
        host.texts[3466] = ".\\Filters\\%s.ltf";
        host.texts[3467] = "[Show]";
        host.texts[3468] = "[Hide]";
        // The precision a window falls back on when its own "LocalPrec" is empty or 1.
        global.Precision = 4;
    }
    std::string Get(const char* section, const char* key, const char* file = kCur) {
        return GetPrivateProfileString(section, key, "<none>", file);
    }
    void Put(const char* section, const char* key, const char* value, const char* file = kCur) {
        WritePrivateProfileString(section, key, value, file);
    }
    CLevelTwoSettings Loaded(const char* section = "LevelTwo-3") {
        // A new object each time, so what a test sees comes from the files and the defaults and
        // not from an earlier load.
        CLevelTwoSettings s;
        s.Load(section, kCur, true, -1, global, host);
        return s;
    }
};
} // namespace

TEST_F(Fixture, OlderOrderEntryKeysMigrateOnceSaved) {
    global.FlatPrice = "B";
    Put("LevelTwo-3", "QtyToOpen", "300");
    Put("LevelTwo-3", "QtyToClose", "200");
    Put("LevelTwo-3", "QtyIsClose", "1");
    Put("LevelTwo-3", "BuyStp", "2");
    Put("LevelTwo-3", "BuyPrice", "A+");
    Put("LevelTwo-3", "DefAcct", "IGNORED");  // the older form keeps the current account
    Put("LevelTwo-3", "HiliteAskPrice", "1");  // read as no "BboHilite" exists
    CLevelTwoSettings s = Loaded();
    EXPECT_EQ(s.QtyToOpen, 300);
    EXPECT_EQ(s.QtyToClose, 200);
    EXPECT_TRUE(s.QtyIsClose);
    EXPECT_EQ(s.BuyStp, 2);
    EXPECT_EQ(s.BuyPrice, "A+");
    EXPECT_EQ(s.FlatPrice, "B");  // from the settings store, kept as the default
    EXPECT_TRUE(s.PriceDef);
    EXPECT_EQ(s.DefAcct, "*");
    // The ask highlight lands in the second place. The fourth is true without any key, as it is in
    // the defaults.
    EXPECT_EQ(s.BboHilite, (std::array<bool, 5>{false, true, false, true, false}));

    // Saving finishes the migration: the values go into the combined list keys and the single keys
    // are removed, so the next load takes the current form and does not migrate again.
    s.Save("LevelTwo-3", kCur, global, host, false);
    for (const char* gone : {"QtyToOpen", "QtyToClose", "BuyPrice", "HiliteAskPrice", "FlatPrice"})
        EXPECT_EQ(Get("LevelTwo-3", gone), "<none>") << gone;
    // The first two numbers are the quantities to open and to close, and the last is QtyIsClose.
    EXPECT_EQ(Get("LevelTwo-3", "DefQuantities"), "300,200,0,1");
    EXPECT_EQ(Get("LevelTwo-3", "BboHilite"), "0,1,0,1,0");

    CLevelTwoSettings again = Loaded();  // the current form now
    EXPECT_EQ(again.QtyToOpen, 300);
    EXPECT_EQ(again.BuyPrice, "A+");
    EXPECT_EQ(again.FlatPrice, "B");
    EXPECT_EQ(again.BuyStp, 2);  // read past the empty sell price text
}

TEST_F(Fixture, BookPositionsAndBookFilters) {
    Put("LevelTwo-3", "BookFilters", "1");
    Put("LevelTwo-3", "Books", "1,0,1,1,0,1,0");
    Put("LevelTwo-3", "BooksTwo", "0,1,1,1,0");
    CLevelTwoSettings s = Loaded();
    EXPECT_FALSE(s.BookArca);
    EXPECT_TRUE(s.BookNyse);
    EXPECT_FALSE(s.BookAttn);
    EXPECT_FALSE(s.BookAmex);
    EXPECT_FALSE(s.BookNoci);
    EXPECT_TRUE(s.BookBats);
    s.Save("LevelTwo-3", kCur, global, host, false);
    // The lists are written again from the settings and not copied. The loaded text had four ones
    // here and three in "BooksTwo", but after the save each list has a single 1 left.
    EXPECT_EQ(Get("LevelTwo-3", "Books"), "0,0,1,0,0,0,0");
    EXPECT_EQ(Get("LevelTwo-3", "BooksTwo"), "0,0,0,1,0");

    // With the book filters off the stored choices do not count: the books and the entire book
    // come out on, although the lists above still hold zeros and "EntireBook" is 0.
    Put("LevelTwo-3", "BookFilters", "0");
    Put("LevelTwo-3", "EntireBook", "0");
    CLevelTwoSettings all = Loaded();
    EXPECT_TRUE(all.BookArca && all.BookNyse && all.BookAttn && all.BookAmex && all.BookNoci && all.BookBats);
    EXPECT_TRUE(all.EntireBook);
    EXPECT_TRUE(all.TotalView);
}

TEST_F(Fixture, ListKeysAndColourDefaults) {
    // A "~" starts each record: a maker and its two colours. EDGX has no second colour, which
    // loads as 0 and is written out as 0 by the save below.
    Put("LevelTwo-3", "EcnColors", "~ARCA,255,0,~EDGX,65280,");
    // The older form has no "~" and names no symbol, so its makers are filed under "*". Load
    // itself rewrites the key, before any Save.
    Put("LevelTwo-3", "SpecEcns", "ARCA, BATS");
    // One older key with red, green and blue fills both stop-order backgrounds.
    Put("LevelTwo-3", "OrderBack", "10 20 30");
    Put("LevelTwo-3", "SelectedEcnsList", "ARCA,BATS,ARCA,");
    // Three colours for a longer scheme: the ones given replace the first three, and from index 3
    // on the defaults remain.
    Put("LevelTwo-3", "SoftColors", "1,2,3");
    CLevelTwoSettings s = Loaded();
    EXPECT_EQ(s.EcnColors.at("ARCA"), (tvl::level2::ColorPair{255, 0}));
    EXPECT_EQ(s.EcnColors.at("EDGX"), (tvl::level2::ColorPair{65280, 0}));
    EXPECT_EQ(s.SpecEcns.at("*"), (std::vector<std::string>{"ARCA", "BATS"}));
    EXPECT_EQ(Get("LevelTwo-3", "SpecEcns"), "~*,ARCA,BATS,");  // rewritten at once
    EXPECT_EQ(s.SvrStpBack, tvl::Rgb(10, 20, 30));
    EXPECT_EQ(s.StpBack, tvl::Rgb(10, 20, 30));
    // The repeated ARCA is dropped and the first appearance decides the order.
    EXPECT_EQ(s.SelectedEcnsList, (std::vector<std::string>{"ARCA", "BATS"}));
    EXPECT_EQ(s.Schemes[tvl::level2::kSoft][0], 1u);
    EXPECT_EQ(s.Schemes[tvl::level2::kSoft][3], tvl::level2::kSchemeDefaults[tvl::level2::kSoft][3]);

    // Replaces the whole map: the "*" entry from the load above is gone from the text that Save
    // writes.
    ASSERT_TRUE(s.LoadSpecificEcns("~IBM,ARCA, BATS,~MSFT,NSDQ,"));
    EXPECT_EQ(s.SpecEcns.at("IBM").size(), 2u);
    EXPECT_EQ(s.SpecEcns.at("MSFT"), (std::vector<std::string>{"NSDQ"}));
    s.Save("LevelTwo-3", kCur, global, host, false);
    EXPECT_EQ(Get("LevelTwo-3", "SelectedEcnsList"), "ARCA,BATS,");
    EXPECT_EQ(Get("LevelTwo-3", "SpecEcns"), "~IBM,ARCA,BATS,~MSFT,NSDQ,");
    EXPECT_EQ(Get("LevelTwo-3", "EcnColors"), "~ARCA,255,0,~EDGX,65280,0,");
}

TEST_F(Fixture, DefaultsSectionLivesInTheDefaultsFile) {
    Put("LevelTwo-0", "Theme", "7", tvl::level2::kDefaultsIni);
    Put("LevelTwo-0", "LinkGroup", "5", kCur);  // an instance key: never read for "-0"
    Put("LevelTwo-0", "Theme", "2", kCur);
    CLevelTwoSettings s = Loaded("LevelTwo-0");
    EXPECT_EQ(s.Theme, 7);
    EXPECT_EQ(s.LinkGroup, 0);
    s.Theme = 8;
    // The current file is passed in, but a section ending in "-0" is written to the defaults file.
    // Its copy in the current file is deleted, so there is one place left to read the defaults
    // from.
    s.Save("LevelTwo-0", kCur, global, host, false);
    EXPECT_EQ(Get("LevelTwo-0", "Theme", tvl::level2::kDefaultsIni), "8");
    EXPECT_EQ(Get("LevelTwo-0", "LinkGroup", tvl::level2::kDefaultsIni), "<none>");
    EXPECT_TRUE(GetPrivateProfileKeys("LevelTwo-0", kCur).empty());  // the whole section is gone
}

TEST_F(Fixture, LocalPrecisionDerivesTheMultipliers) {
    struct Case {
        const char* localPrec;
        int decimals;
        long long multiplier, factor;
    } cases[] = {{"", 4, 10000, 1}, {"1", 4, 10000, 1}, {"2", 2, 100, 100}, {"8", 6, 1000000, 0}, {"5", 5, 100000, 0}};
    for (const auto& c : cases) {
        Put("LevelTwo-3", "LocalPrec", c.localPrec);
        CLevelTwoSettings s = Loaded();
        EXPECT_EQ(s.PriceDecimals, c.decimals) << c.localPrec;
        EXPECT_EQ(s.PriceMultiplier, c.multiplier) << c.localPrec;
        EXPECT_EQ(s.ConversionFactor, c.factor) << c.localPrec;
    }
}

TEST_F(Fixture, DefPricesUseThePointUnderACommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Under this locale the C library prints 0.25 with a comma. In a comma-separated key that
    // would split one number into two fields and shift the ones after it.
    if (std::setlocale(LC_ALL, "de_DE.utf8") == nullptr)
        GTEST_SKIP() << "no comma locale installed";
    CLevelTwoSettings s;
    s.FlatPrice = "L";
    // The leading blanks are written to the file as they are, and the load strips them.
    s.BuyPrice = "   B+0.01";
    s.SellPrice = std::string(20, 'S');
    s.BuyInc = 0.25;
    s.SellInc = -1.5;
    s.BuyStp = 3;
    s.PriceAsNum = true;
    s.Save("LevelTwo-3", kCur, global, host, false);
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "de_DE.utf8");  // untouched
    EXPECT_EQ(Get("LevelTwo-3", "DefPrices"), "L,    B+0.01, " + std::string(20, 'S') + ",0.250000,-1.500000,3,0,1");
    CLevelTwoSettings r = Loaded();
    EXPECT_EQ(r.BuyPrice, "B+0.01");
    EXPECT_EQ(r.SellPrice, std::string(15, 'S'));  // cut to 15
    EXPECT_DOUBLE_EQ(r.BuyInc, 0.25);
    EXPECT_DOUBLE_EQ(r.SellInc, -1.5);
    EXPECT_EQ(r.BuyStp, 3);
    EXPECT_TRUE(r.PriceAsNum);
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(Fixture, MakerFilterNamesAPlainFileInTheFilterFolder) {
    dir.dir.write("Filters/mine.ltf", tvl::cache::EncodeTextLines({"[Hide]", "ARCA", "", "BATS"}));
    // A real filter file one folder up. A name that climbed out of the folder would find it, so
    // "../outside" being off shows that the name was refused, not that a file was missing.
    dir.dir.write("outside.ltf", tvl::cache::EncodeTextLines({"[Hide]", "NSDQ"}));
    Put("LevelTwo-3", "SelectEcns", "1");
    struct Case {
        const char* name;
        bool on;
        const char* keptName;
    } cases[] = {
        {"mine", true, "mine"},
        {"missing", false, ""},
        {"../outside", false, ""},
        {"/etc/passwd", false, ""},
        {"..\\outside", false, ""},
    };
    for (const auto& c : cases) {
        Put("LevelTwo-3", "Filter", c.name);
        CLevelTwoSettings s = Loaded();
        EXPECT_EQ(s.FilterOn, c.on) << c.name;
        // A missing or refused name is cleared as well as switched off, so it is not kept in the
        // settings.
        EXPECT_EQ(s.Filter, c.keptName) << c.name;
        if (c.on) {
            EXPECT_EQ(s.FilterMode, 1);
            // The mode line is not taken for a maker, and the blank line between the two names is
            // dropped.
            EXPECT_EQ(s.ActiveFilter, (std::vector<std::string>{"ARCA", "BATS"}));
            // In mode 1 the listed makers are the ones dropped. In mode 0, tested below, it is the
            // other way round and the unlisted ones go.
            EXPECT_TRUE(s.FilterDrops("ARCA"));
            EXPECT_FALSE(s.FilterDrops("NSDQ"));
        }
    }
    Put("LevelTwo-3", "Filter", "<Default>");
    // The default filter has no file of its own: its makers come from this key in the window's
    // section.
    Put("LevelTwo-3", "SelectedEcnsList", "NSDQ,");
    CLevelTwoSettings s = Loaded();
    EXPECT_TRUE(s.FilterOn);
    EXPECT_EQ(s.FilterMode, 0);  // "RemoveEcns" clear: show only the listed makers
    EXPECT_FALSE(s.FilterDrops("NSDQ"));
    EXPECT_TRUE(s.FilterDrops("ARCA"));
}

TEST_F(Fixture, FrameKeys) {
    Put("LevelTwo-3", "DialogBars", "1,0,1,1,0,0,1,1");  // eight values: the Canadian bar stays hidden
    // Left, top, right and bottom. The stored right edge 100 would leave 90 of width, so it
    // becomes 10 + 200 = 210, and the bottom becomes 20 + 140 = 160.
    Put("LevelTwo-3", "WindowPos", "10 20 100 50");
    Put("LevelTwo-3", "ShowMenu", "0");
    CLevelTwoSettings s = Loaded();
    EXPECT_EQ(s.DialogBars, (std::array<bool, 9>{true, false, true, true, false, false, true, false, false}));
    EXPECT_TRUE(s.HasWindowPos);
    EXPECT_EQ(s.WindowPos[2], 210);  // at least 200 wide
    EXPECT_EQ(s.WindowPos[3], 160);  // at least 140 high
    EXPECT_FALSE(s.HasMenu);
    // "ShowMenu" is still 0 in the file, yet the menu is on after this load: where "ControlBars"
    // exists, it decides.
    Put("LevelTwo-3", "ControlBars", "1,1,0,0");
    CLevelTwoSettings c = Loaded();
    EXPECT_TRUE(c.HasMenu);
    EXPECT_FALSE(c.StatusVisible);
}
