// basket.ini: a first start runs the five steps and takes every default; old files are brought to
// the current columns once; a bad value costs only itself; the day's basket number; the savers.
#include "addons/Bundlex/core/BasketIniText.h"
#include "addons/Bundlex/core/BasketSettings.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

// The main window's parts as plain values: designed widths, positions 1 to n, what was applied.
struct FakeBasketWindow : BasketWindowParts {
    // Element 0 holds column 1, since the accessors take column numbers from 1 and subtract one. A
    // width of 0 stands for a hidden column, as in the real window's parts.
    std::vector<double> stock, basket;
    std::vector<int> stockPos, basketPos;
    std::string buttons;
    bool coloured = false;
    std::int32_t buy = 0, sell = 0, shortColour = 0;
    // Starts at a value that no test expects, so an assertion of 1 proves that the load made the
    // call.
    std::int16_t basketButtons = -1;
    bool info = false;
    // A new file is expected to set an empty text here, so the starting text must differ from ""
    // to show that SetReservePanel was called.
    std::string reserve = "unset";
    std::vector<std::string> names;
    FakeBasketWindow() {
        // Columns 1 to 17 get the widths 901 to 917, so a width in the file or in a failure names
        // the column it came from. Column 20 starts hidden and the rest share 800.
        for (int n = 1; n <= kStockColumns; ++n)
            stock.push_back(n <= 17 ? 900 + n : (n == 20 ? 0 : 800));
        for (int n = 1; n <= kBasketColumns; ++n)
            basket.push_back(n == 13 ? 0 : 1000 + n);
        for (int n = 1; n <= kStockColumns; ++n)
            stockPos.push_back(n);
        for (int n = 1; n <= kBasketColumns; ++n)
            basketPos.push_back(n);
    }
    // at() rather than [] makes a wrong column number throw and fail the test. Number 0 wraps to a
    // huge index and throws too.
    double StockColumnWidth(int n) const override { return stock.at(std::size_t(n) - 1); }
    void SetStockColumnWidth(int n, double w) override { stock.at(std::size_t(n) - 1) = w; }
    double BasketColumnWidth(int n) const override { return basket.at(std::size_t(n) - 1); }
    void SetBasketColumnWidth(int n, double w) override { basket.at(std::size_t(n) - 1) = w; }
    int StockColumnPosition(int n) const override { return stockPos.at(std::size_t(n) - 1); }
    int BasketColumnPosition(int n) const override { return basketPos.at(std::size_t(n) - 1); }
    void ApplyColumnOrder(const std::vector<int>& s, const std::vector<int>& b) override {
        stockPos = s;
        basketPos = b;
    }
    void ApplyButtonsDisplay(const std::string& b) override { buttons = b; }
    void ColourOrderButtons(bool c, std::int32_t b, std::int32_t s, std::int32_t sh) override {
        coloured = c;
        buy = b;
        sell = s;
        shortColour = sh;
    }
    void ShowBasketButtons(std::int16_t v) override { basketButtons = v; }
    void ShowBasketInfo(bool shown) override { info = shown; }
    void SetReservePanel(const std::string& text) override { reserve = text; }
    // The savers ask for these names when they write the divisor and index type lists, so a test
    // sets them before SaveAll.
    std::vector<std::string> SavedBasketNames() const override { return names; }
};

struct RecordedMessages : BasketMessages {
    // Show receives the text first, but the pair keeps the title first: first is the title and
    // second the text.
    std::vector<std::pair<std::string, std::string>> shown; // title, text
    void Show(const std::string& text, const std::string& title) override { shown.emplace_back(title, text); }
};

struct BasketIniTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The directory must exist before
    // the rest, and the window, maps and messages must come before the settings object that is
    // constructed from them.
    tvltest::TempWorkDir dir;
    FakeBasketWindow window;
    IndexMaps maps;
    RecordedMessages messages;
    BasketSettingsFile file{window, maps, messages};

    // Reads one key from disk through a new reader, not from file.Settings, so a test can tell
    // what was written from what is only held in memory.
    std::string Key(const char* section, const char* key, const char* fileName = "basket.ini") {
        tvl::addons::clsIniFile ini;
        ini.Path = (dir.path() / fileName).string();
        ini.Section = section;
        ini.Key = key;
        // Marks an absent key, which an empty default would make look the same as a key with an
        // empty value.
        ini.Default = "<missing>";
        return ini.Value();
    }
    // With all five marks set, a load skips the column steps and a test meets only the keys it
    // adds. The text ends with a line break, so another section can be appended directly.
    static constexpr const char* kAllStepsDone = "[Install]\n4010=1\n4011=1\n4013=1\n4016=1\n5010=1\n";
};

TEST_F(BasketIniTest, ANewFileRunsEveryStepAndTakesTheDefaults) {
    file.Loading = true;
    file.LoadSettingsFromIni("20261229");
    file.Loading = false;
    // The steps leave 19 flags in the file, 17 shown and 2 hidden, and the position list beside it
    // has 19 entries as well.
    EXPECT_EQ(Key("ColumnDisplay", "BasketItemsCols"), "1111111111111111100");
    EXPECT_EQ(Key("ColumnPositions", "ItemsPositions"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,");
    EXPECT_EQ(Key("ColumnDisplay", "BasketInfoCols"), "111111110000");
    EXPECT_EQ(Key("ColumnPositions", "InfoPositions"), "1,2,3,4,5,6,7,8,9,10,11,12,");
    for (const char* k : {"4010", "4011", "4013", "4016", "5010"})
        EXPECT_EQ(Key("Install", k), "1") << k;
    EXPECT_EQ(Key("StockColumnWidths", "column1"), "901");
    EXPECT_EQ(Key("StockColumnWidths", "column17"), "917");
    for (const char* k : {"column18", "column19"})
        EXPECT_EQ(Key("StockColumnWidths", k), "0") << k;
    for (const char* k : {"column9", "column10", "column11", "column12"})
        EXPECT_EQ(Key("BasketColumnWidths", k), "0") << k;
    EXPECT_EQ(Key("Sequence", "CurDate"), "20261229");
    EXPECT_EQ(Key("Sequence", "BasketNum"), "1");

    // The widths are read after the steps: "Close" and "VWAP" start hidden, "Price" keeps its 0.
    EXPECT_EQ(window.stock[17], 0);
    EXPECT_EQ(window.stock[18], 0);
    EXPECT_EQ(window.stock[0], 901);
    EXPECT_EQ(window.basket[8], 0);
    const BasketSettings& s = file.Settings;
    // The 19 flags of the file are padded with "0" to the 20 stock columns, and the 12 basket
    // flags to 13. The padding happens in Settings; the file still holds the shorter texts checked
    // above.
    EXPECT_EQ(s.BasketItemsCols, "11111111111111111000");
    EXPECT_EQ(s.BasketInfoCols, "1111111100000");
    EXPECT_EQ(window.buttons, "111100111100111100000");
    EXPECT_TRUE(window.coloured);
    EXPECT_EQ(window.buy, -2147483633);
    EXPECT_EQ(s.g_nRound, 1);
    EXPECT_EQ(s.g_nTradeSeq, 1);
    EXPECT_EQ(s.g_nBasketSeq, 1);
    EXPECT_EQ(s.NumDecimals, 2);
    EXPECT_EQ(s.ReserveQuantity, 100);
    // The quantity has its default of 100, yet the panel text is empty because the reserve is not
    // enabled. The test of bad values turns it on and gets the quantity as text.
    EXPECT_EQ(window.reserve, "");
    EXPECT_EQ(window.basketButtons, 1);
    EXPECT_TRUE(window.info);
    EXPECT_EQ(s.VolThousands, 1);
    EXPECT_EQ(s.VolThreshold, 1000000);
    EXPECT_FALSE(s.BeforeSending);
    // Absent keys take their defaults quietly: neither a message nor an entry in Unreadable.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(file.Unreadable.empty());

    // A second load the same day changes nothing in the file.
    const std::string before = dir.read("basket.ini");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(dir.read("basket.ini"), before);
}

TEST_F(BasketIniTest, StepFortyTenMovesTheOldStockColumnsOnce) {
    // Old column k is 100 * k wide, so each moved width shows where it came from. Column 5 is
    // unreadable and column 11 has a fraction. The capital in "Column17" checks that key names are
    // matched without regard to case: its 1700 must turn up in new column 15.
    std::string widths = "[StockColumnWidths]\n";
    for (int k = 1; k <= 17; ++k)
        widths += (k == 17 ? "Column" : "column") + std::to_string(k) + "=" +
                  (k == 5 ? "abc" : k == 11 ? "1234.5" : std::to_string(100 * k)) + "\n";
    // The mark for 4010 is left out and the other four are set, so this load runs that step alone.
    dir.write("basket.ini", "[Install]\n4011=1\n4013=1\n4016=1\n5010=1\n"
                            "[ColumnDisplay]\nBasketItemsCols=11111101111111111\n"
                            "[ColumnPositions]\nItemsPositions=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,\n" +
                                widths);
    file.LoadSettingsFromIni("20261229");
    // The one hidden flag is the seventh, which is dropped along with the eighth. The 15 that
    // remain are all "1", and two "0" flags fill the text up to 17 again.
    EXPECT_EQ(Key("ColumnDisplay", "BasketItemsCols"), "11111111111111100");
    // Values 7 and 8 go, 9 to 17 become 7 to 15, and 16 and 17 are added at the end, so a list in
    // plain order comes out looking the same.
    EXPECT_EQ(Key("ColumnPositions", "ItemsPositions"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,");
    // Old 9 to 17 are new 7 to 15; 1234.5 rounds to the even 1234; the unreadable old width of
    // column 5 keeps the column's own width.
    const char* const want[] = {"100", "200", "300", "400", "905", "600", "900", "1000", "1234",
                                "1200", "1300", "1400", "1500", "1600", "1700", "0", "0"};
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(Key("StockColumnWidths", ("column" + std::to_string(n)).c_str()), want[n - 1]) << n;
    EXPECT_EQ(Key("Install", "4010"), "1");
    // The entry gives section, key and raw text. 1234.5 is not listed, because it could be read
    // and was merely rounded.
    EXPECT_EQ(file.Unreadable, (std::vector<std::string>{"[StockColumnWidths] column5=abc"}));

    // Done once: the next load leaves the moved texts alone, also when the mark is no number.
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(Key("ColumnDisplay", "BasketItemsCols"), "11111111111111100");
    tvl::addons::clsIniFile ini;
    ini.Path = BasketIniPath();
    ini.Section = "Install";
    ini.Key = "4010";
    // An absent mark runs the step, but one that is present and unreadable counts as done.
    // Otherwise the step would drop flags 7 and 8 again from a text that has already been moved.
    ini.SetValue("done");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(Key("ColumnDisplay", "BasketItemsCols"), "11111111111111100");
    EXPECT_EQ(file.Settings.Install4010, 1);
}

TEST_F(BasketIniTest, StepFortyTenRewritesPositionValuesNotPlaces) {
    // Each pair is the list before and after the step. In the first, 7 and 8 vanish from places 9
    // and 10, while 9 and 10 become 7 and 8 where they stand, 11 to 17 become 9 to 15, and 16 and
    // 17 are appended.
    const std::pair<const char*, const char*> cases[] = {
        // Old columns 9 and 10 shown before 7 and 8: the values 7 and 8 go, 9 to 17 come down by 2.
        {"2,1,3,4,5,6,9,10,7,8,11,12,13,14,15,16,17,", "2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"},
        // The first entry has no comma before it and stays.
        {"9,1,2,3,4,5,6,7,8,10,11,12,13,14,15,16,17,", "9,1,2,3,4,5,6,8,9,10,11,12,13,14,15,16,17,"}};
    for (const auto& [before, after] : cases) {
        dir.write("basket.ini", std::string("[Install]\n4011=1\n4013=1\n4016=1\n5010=1\n[ColumnPositions]\nItemsPositions=") +
                                    before + "\n");
        file.LoadSettingsFromIni("20261229");
        EXPECT_EQ(Key("ColumnPositions", "ItemsPositions"), after) << before;
    }
}

TEST_F(BasketIniTest, FlagTextsArePaddedAndPositionsFollowTheCommaRule) {
    // One text is too short for its flags, one is too long, and InfoPositions ends without a
    // comma. The marks come first so that no step rewrites these texts before they are read.
    dir.write("basket.ini", std::string(kAllStepsDone) +
                                "[ButtonsDisplay]\nButtons=1111\n[ColumnDisplay]\nBasketInfoCols=11111111111\n"
                                "BasketItemsCols=111111111111111111111111\n"
                                "[ColumnPositions]\nItemsPositions=2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,\n"
                                "InfoPositions=1,2,3,4,5,6,7,8,9,10,11,13,12\n");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(window.buttons, "111100000000000000000");
    EXPECT_EQ(file.Settings.BasketInfoCols, "1111111111100");
    EXPECT_EQ(file.Settings.BasketItemsCols, "111111111111111111111111") << "a longer text stays as it is";
    // The stock list is still applied although the basket list below is refused: each list is
    // judged separately.
    EXPECT_EQ(window.stockPos[0], 2);
    EXPECT_EQ(window.stockPos[1], 1);
    // Column 13 has no comma after its entry and takes 13, which column 12 holds: the list cannot
    // be applied, the designed order is, and the trader is told.
    EXPECT_EQ(window.basketPos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].second.find("InfoPositions"), std::string::npos);

    messages.shown.clear();
    // The 99 has no comma after it, so it is never taken. Column 13 gets its own number, 13, which
    // no other column holds here, and the list can be applied without a message.
    dir.write("basket.ini", std::string(kAllStepsDone) +
                                "[ColumnPositions]\nInfoPositions=2,1,3,4,5,6,7,8,9,10,11,12,99\n");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(window.basketPos, (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BasketIniTest, ButtonsDefaultByTheOptionalButtons) {
    // The 21 flags are three groups of six and three more. In each group the fifth flag follows
    // MOO and the sixth MOC: "1","0" gives 111110 three times and then 000. A MOO of 2 falls back
    // to the pattern with both off, even with MOC=1.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "1", "111111111111111111000"}, {"1", "0", "111110111110111110000"},
        {"0", "1", "111101111101111101000"}, {"0", "0", "111100111100111100000"},
        {"2", "1", "111100111100111100000"}};
    for (const auto& [moo, moc, want] : cases) {
        dir.write("basket.ini", std::string(kAllStepsDone) + "[OptionalButtons]\nMOO=" + moo + "\nMOC=" + moc + "\n");
        file.LoadSettingsFromIni("20261229");
        EXPECT_EQ(window.buttons, want) << moo << moc;
    }
}

TEST_F(BasketIniTest, ABadValueKeepsItsDefaultAndTheLoadGoesOn) {
    // Good and bad values are mixed on purpose: ShareRounding is no number and SeqNum is out of
    // range, while the keys after them must still be read.
    dir.write("basket.ini", std::string(kAllStepsDone) +
                                "[Color]\nColorOrderButtons=0\nBuyButtonColor=255\n"
                                "[Rounding]\nShareRounding=abc\n[Sequence]\nCurDate=20261229\nSeqNum=40000\nBasketNum=7\n"
                                "[Decimals]\nNumDecimals=3\n[Reserve]\nQuantity=500\nEnabled=1.0\n"
                                "[Divisors]\nList=Tech_2.5,\n[IndexTypes]\nList=Tech_Mkt Cap Weighted,\n");
    // The two volume settings are read from this second file, not from basket.ini. Both values
    // differ from the defaults of 1 and 1000000, so the checks below prove that they were read.
    dir.write("$TvlLast.ini", "[General]\nVolThousands=0\nVolThreshold=5000\n");
    const std::string last = dir.read("$TvlLast.ini");
    file.LoadSettingsFromIni("20261229");
    const BasketSettings& s = file.Settings;
    EXPECT_FALSE(window.coloured);
    EXPECT_EQ(window.buy, 255);
    EXPECT_EQ(s.g_nRound, 1);
    EXPECT_EQ(s.g_nTradeSeq, 1) << "SeqNum above 32767 keeps its default";
    EXPECT_EQ(s.g_nBasketSeq, 7);
    EXPECT_EQ(s.NumDecimals, 3);
    // Enabled is read as a number, so "1.0" turns the reserve on just as "1" would.
    EXPECT_EQ(window.reserve, "500");
    // The list has "Tech"; asking for "tech" and "TECH" checks that both maps ignore case.
    EXPECT_EQ(GetDivisor(maps, "tech"), 2.5);
    EXPECT_EQ(GetIndexType(maps, "TECH"), "Mkt Cap Weighted");
    EXPECT_EQ(s.VolThousands, 0);
    EXPECT_EQ(s.VolThreshold, 5000);
    EXPECT_EQ(file.Unreadable, (std::vector<std::string>{"[Rounding] ShareRounding=abc"}));
    ASSERT_EQ(messages.shown.size(), 1u) << "letters pass silently; the overflow is told";
    EXPECT_EQ(messages.shown[0].first, kSettingsErrorTitle);
    // rfind with position 0 can match only at the very start, so this is a test of the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(messages.shown[0].second.rfind("There was an error loading your saved settings.\n6 ", 0), 0u)
        << messages.shown[0].second;

    // The unload writes back the lists that were read, and never the front end's file.
    window.names = {"Tech", "Other"};
    // The lists follow the window's names. "Tech" keeps what was loaded, while "Other" has no
    // entry and is written with the defaults, divisor 1 and "Price Weighted".
    file.SaveAll();
    EXPECT_EQ(Key("Divisors", "List"), "Tech_2.5,Other_1,");
    EXPECT_EQ(Key("IndexTypes", "List"), "Tech_Mkt Cap Weighted,Other_Price Weighted,");
    EXPECT_EQ(dir.read("$TvlLast.ini"), last);
}

TEST_F(BasketIniTest, ListEntriesAndLookups) {
    // An entry is a name, an underscore and a value, closed by a comma. "Broken" has no
    // underscore, "TECH" repeats a name in other letters, "Bad" has no number and "Tail" lacks the
    // comma.
    dir.write("basket.ini", std::string(kAllStepsDone) + "[Divisors]\nList=Tech_2.5,Fin_0,Broken,TECH_3,Bad_x,Tail_9\n");
    file.LoadSettingsFromIni("20261229");
    // The first entry for a name wins: TECH_3 is reported and does not replace 2.5.
    EXPECT_EQ(GetDivisor(maps, "Tech"), 2.5);
    EXPECT_EQ(GetDivisor(maps, "Fin"), 1.0) << "a divisor of 0 divides by 1";
    // Lookup tells whether the name has an entry, so a stored 0 still counts as found, while
    // GetDivisor turns it into a divisor that can be used.
    EXPECT_TRUE(LookupDivisor(maps, "fin"));
    EXPECT_FALSE(LookupDivisor(maps, "Tail")) << "the piece after the last comma is not an entry";
    EXPECT_FALSE(LookupDivisor(maps, "Bad"));
    EXPECT_EQ(GetDivisor(maps, "Other"), 1.0);
    EXPECT_EQ(GetIndexType(maps, "Other"), "Price Weighted");
    EXPECT_FALSE(LookupIndexType(maps, "Other"));
    // The load gathers the faulty entries into one message instead of showing a box for each.
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].second;
    EXPECT_NE(text.find("\"Broken\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"TECH\" has two entries"), std::string::npos) << text;
}

TEST_F(BasketIniTest, TheBasketNumberStartsAgainOnceADay) {
    // The stored day is the one before the load's date. That restarts the basket number alone; the
    // trade sequence of 12 must carry on.
    dir.write("basket.ini", std::string(kAllStepsDone) + "[Sequence]\nCurDate=20261228\nSeqNum=12\nBasketNum=57\n");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(Key("Sequence", "CurDate"), "20261229");
    EXPECT_EQ(Key("Sequence", "BasketNum"), "1");
    EXPECT_EQ(Key("Sequence", "SeqNum"), "12");
    EXPECT_EQ(file.Settings.g_nBasketSeq, 1);
    EXPECT_EQ(file.Settings.g_nTradeSeq, 12);
    // Each send adds one and writes the number to the file at once, so 1 becomes 3 after two sends
    // and the reload below finds it there.
    file.BasketSent();
    file.BasketSent();
    EXPECT_EQ(Key("Sequence", "BasketNum"), "3");
    file.LoadSettingsFromIni("20261229");
    EXPECT_EQ(file.Settings.g_nBasketSeq, 3) << "a later reload the same day keeps the count";

    // Past midnight the first send starts the day; a reload later that day does not start it again.
    file.StartBasketDay("20261230");
    EXPECT_EQ(file.Settings.g_nBasketSeq, 1);
    EXPECT_EQ(Key("Sequence", "CurDate"), "20261230");
    file.BasketSent();
    // The stored date is already this day, so the call must leave the number at 2. Resetting it
    // would give two baskets of one day the same number.
    file.StartBasketDay("20261230");
    file.LoadSettingsFromIni("20261230");
    EXPECT_EQ(file.Settings.g_nBasketSeq, 2);

    // The largest number is 99999; the send after it goes back to 1.
    file.Settings.g_nBasketSeq = 99999;
    file.BasketSent();
    EXPECT_EQ(Key("Sequence", "BasketNum"), "1");
    // 40000 was refused for SeqNum in an earlier test, but the basket number has the wider range
    // and is written whole.
    file.SaveBasketNum(40000);
    EXPECT_EQ(Key("Sequence", "BasketNum"), "40000");
}

TEST_F(BasketIniTest, SaversWriteWhatTheWindowShowsAndOnlyAfterALoad) {
    window.names = {"Tech"};
    // A name is set, so there would be lists to write. Without a load, though, the settings in
    // memory are not the user's, and saving them would replace what the file holds.
    file.SaveAll();
    EXPECT_EQ(dir.read("basket.ini"), "") << "nothing was loaded, so nothing is written over the file";

    // Column 3 is stored as hidden; the other widths are absent, so those columns keep the
    // window's own.
    dir.write("basket.ini", std::string(kAllStepsDone) + "[StockColumnWidths]\ncolumn3=0\n");
    file.Loading = true;
    file.LoadSettingsFromIni("20261229");
    file.Loading = false;
    EXPECT_EQ(window.stock[2], 0);
    window.stock[0] = 1234.5f;
    // Two positions are swapped together, so the order still uses each number from 1 to 20 once.
    window.stockPos[0] = 2;
    window.stockPos[1] = 1;
    file.SaveBeforeSettingsDialog();
    EXPECT_EQ(Key("StockColumnWidths", "column1"), "1234.5");
    EXPECT_EQ(Key("ColumnPositions", "ItemsPositions"), "2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,");
    // Column 3 was loaded with width 0 and column 20 is designed with 0, so those two flags are
    // "0". Columns 18 and 19 are 800 wide here and count as shown.
    EXPECT_EQ(file.Settings.BasketItemsCols, "11011111111111111110") << "flags rebuilt from the widths";
    file.SaveColumnDisplay();
    EXPECT_EQ(Key("ColumnDisplay", "BasketItemsCols"), "11011111111111111110");

    // Applied outside the start: a "0" hides, a "1" on a hidden column shows it at 900.
    file.Settings.BasketItemsCols = "01100000000000000000";
    file.ApplyColumnVisibility();
    EXPECT_EQ(window.stock[0], 0);
    // The column comes back at the fixed 900, not at its designed 903: a width of 0 keeps no
    // memory of the earlier one.
    EXPECT_EQ(window.stock[2], 900);
    EXPECT_EQ(window.stock[3], 0);
}

TEST(BasketIniText, CharactersAtPositions) {
    // Positions count from 1. Position 0 and positions past the end give an empty text instead of
    // an error, so callers can ask about a flag that a short text lacks.
    EXPECT_EQ(GetCharAt("1011", 2), "0");
    EXPECT_EQ(GetCharAt("1011", 5), "");
    EXPECT_EQ(GetCharAt("1011", 0), "");
    EXPECT_EQ(SetCharAt("1011", 2, "1"), "1111");
    EXPECT_EQ(SetCharAt("1011", 4, "0"), "1010");
    EXPECT_EQ(PadFlags("1", 3), "100");
    // The second argument limits the number of pieces, and the last piece keeps the rest, commas
    // included.
    EXPECT_EQ(SplitPositions("1,2,3", 2), (std::vector<std::string>{"1", "2,3"}));
}
