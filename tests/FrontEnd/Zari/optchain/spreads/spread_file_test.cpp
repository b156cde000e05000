// The spread list file: its bytes (UTF-16LE, mark, CR LF), a round trip through the file, how the
// numbers group lines into spreads, the mends of old lines, the 5,000 limit and failing files.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadFile.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace tvl::optchain;

// It reports no position and ignores leg quote requests, so what these tests load depends on the
// lines alone.
struct FileNoPositions : IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

// Members are built in the order they are declared, so host must stand before the model that is
// constructed with it. Each test starts with a new model and a folder of its own.
struct SpreadFile : ::testing::Test {
    FileNoPositions host;
    COcSpreadModel model{host};
    // The process id and the test's name keep tests running side by side in several processes from
    // deleting each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("spread_file_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Bytes(const std::string& name)
    {
        std::ifstream in(dir / name, std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the whole file is returned, zero
        // bytes included; a file that did not open gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    spreads::ListLoad Load(const std::vector<std::string>& lines)
    {
        return spreads::LoadSpreadFileLines(model, lines, ',', nullptr);
    }
};

TEST_F(SpreadFile, SavedSpreadsComeBackFromTheFileAndSpreadsWithoutLegsAreLeftOut)
{
    octest::SpreadMaker maker;
    octest::LegSpec call, put, stock;
    put.pc = 'P';
    stock.stock = true;
    stock.locked = true;
    stock.ratio = 100;
    model.Spread(model.AddSpreadRow(40906)) = maker.Make(40906, {call, put, stock});
    model.AddSpreadRow(40913); // no legs: not written, so the next spread is number 2
    model.Spread(model.AddSpreadRow(40924)) = maker.Make(40924, {call, put});
    // Rows 0 and 2 are the ones with legs; row 1 is the empty spread between them.
    for (int i : {0, 2}) {
        COcSpread& s = model.Spread(i);
        s.Name = i ? "SELL VERT" : "Collar";
        s.Account = "A1";
        for (COcLeg& l : s.Legs)
            l.Record->SymbolKey = l.Record->Quote->Sym + (l.Stock ? "" : ".O");
    }
    const std::vector<std::string> lines = spreads::SpreadFileLines(model, ',');
    // One line is written per leg: three for the collar and two for the vertical.
    ASSERT_EQ(lines.size(), 5u);
    // rfind with position 0 can match only at the start of the line, so this is a starts-with
    // test.
    EXPECT_EQ(lines[0].rfind("1,Collar,B,XYZ,A1,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[3].rfind("2,SELL VERT,S,XYZ,", 0), 0u) << lines[3];
    EXPECT_NE(lines[2].find(",100,XYZ,2,1,40906,"), std::string::npos) << "a locked stock leg is kind 2: " << lines[2];

    const std::string path = (dir / "list.txt").string();
    ASSERT_EQ(spreads::WriteSpreadFile(path, lines), spreads::SpreadFileResult::Ok);
    const std::string bytes = Bytes("list.txt");
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2)) << "UTF-16LE with its mark";
    // The explicit length is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(bytes.substr(2, 4), std::string("1\0,\0", 4));
    EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos) << "CR LF line ends";

    std::vector<std::string> read;
    ASSERT_EQ(spreads::ReadSpreadFile(path, read), spreads::SpreadFileResult::Ok);
    // A second model makes sure that what is compared below came from the file and not from the
    // rows built above.
    COcSpreadModel back(host);
    const spreads::ListLoad load = spreads::LoadSpreadFileLines(back, read, ',', nullptr);
    EXPECT_EQ(load.Spreads, 2);
    EXPECT_FALSE(load.Overflow);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Spread(1).Side, kSellText) << "the side follows the type";
    EXPECT_TRUE(back.Spread(0).Legs[2].Locked);
    // Writing the loaded model again must give the same lines, so a written field that is lost or
    // changed on reading shows up here.
    EXPECT_EQ(spreads::SpreadFileLines(back, ','), lines);
}

TEST_F(SpreadFile, NumbersGroupLinesAndOldLinesAreMended)
{
    // This is the rest of a line after its number. The last three fields are the leg's kind, the
    // quantity and the type, all 0 here: an option leg, with the quantity and type left for the
    // loader to mend.
    const std::string leg = ",X,S,IBM,A,D1,D,1.00,,,B,O,1,IBM 270115C00180000,0,0,0";
    // 0 at the start belongs to no spread; 1, 1, 2, 1 is three spreads.
    const spreads::ListLoad load = Load({"0" + leg, "1" + leg, "", "1" + leg, "2" + leg, "1" + leg});
    EXPECT_EQ(load.Spreads, 3);
    ASSERT_EQ(model.Count(), 3);
    // The empty line between the two lines numbered 1 does not split the spread. The last 1 does
    // start a new one, because a 2 came in between.
    EXPECT_EQ(model.Spread(0).Legs.size(), 2u);
    EXPECT_EQ(model.Spread(0).Type, 40937) << "no type and side S: a sell CUSTOM";
    EXPECT_EQ(model.Spread(0).Qty, 1) << "a file's quantity 0 reads as 1";
    EXPECT_EQ(model.Spread(0).Legs[0].Record->SymbolKey, "IBM 270115C00180000.O");
    EXPECT_EQ(model.Spread(0).Legs[0].OpenClose, kOpenText);
    EXPECT_TRUE(model.Spread(0).Legs[0].OpenCloseGiven);

    // A line longer than the line buffer is skipped whole, not read cut.
    model.Clear();
    // Both lines have number 1, so the long one would add a second leg if it were read at all. The
    // first has kind 1, a stock leg.
    Load({"1,BUYER,B,IBM,A,D1,D,1.00,,,B,,1,IBM,1,1,0", "1," + std::string(1100, 'n') + leg});
    ASSERT_EQ(model.Count(), 1);
    // Type 0 with side B becomes the buy CUSTOM, where side S above gave 40937.
    EXPECT_EQ(model.Spread(0).Type, 40936);
    EXPECT_EQ(model.Spread(0).Legs.size(), 1u);
    EXPECT_EQ(model.Spread(0).Legs[0].Record->SymbolKey, "IBM") << "a stock leg's symbol stays";
}

TEST_F(SpreadFile, MoreThanFiveThousandSpreadsLoadTheFirstFiveThousand)
{
    std::vector<std::string> lines;
    // Each line has a number of its own, so 5001 lines are 5001 spreads, one more than the limit.
    for (int i = 1; i <= 5001; ++i)
        lines.push_back(std::to_string(i) + ",S,B,IBM,A,D1,D,1,,,B,,1,IBM 270115C00180000,0,1,40913");
    const spreads::ListLoad load = Load(lines);
    EXPECT_EQ(load.Spreads, 5000);
    EXPECT_TRUE(load.Overflow);
    EXPECT_EQ(model.Count(), 5000);

    // The setting has the same limit; a spread entry's quantity 0 stays 0 there.
    std::string text;
    for (int i = 0; i < 5001; ++i)
        text += "40913,S,IBM,0,A,D1,D,1,,,,,0,,0,~B,,,0,,,,,,,B,,1,IBM 270115C00180000,0,~";
    // The model of the fixture is already full, so the setting is loaded into an empty one.
    COcSpreadModel fromSetting(host);
    bool overflow = false;
    EXPECT_EQ(spreads::LoadSpreadList(fromSetting, text, ',', nullptr, &overflow), 5000);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(fromSetting.Spread(0).Qty, 0);
    EXPECT_EQ(fromSetting.Spread(0).Legs.size(), 1u);
}

TEST_F(SpreadFile, Utf8FilesReadAndFailingFilesAreTold)
{
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before it is read. The literal is split after \xBF because a hex escape would take the
    // following 1 as another digit.
    std::ofstream(dir / "plain.txt", std::ios::binary) << "\xEF\xBB\xBF" "1,Caf\xC3\xA9,B,IBM,A,D1,D,1,,,B,,1,IBM,1,1,40936\r\n";
    std::vector<std::string> lines;
    ASSERT_EQ(spreads::ReadSpreadFile((dir / "plain.txt").string(), lines), spreads::SpreadFileResult::Ok);
    Load(lines);
    ASSERT_EQ(model.Count(), 1);
    EXPECT_EQ(model.Spread(0).Name, "Caf\xC3\xA9");

    EXPECT_EQ(spreads::ReadSpreadFile((dir / "none.txt").string(), lines), spreads::SpreadFileResult::CannotOpen);
    // The writer does not create missing folders; it reports the failure.
    EXPECT_EQ(spreads::WriteSpreadFile((dir / "no" / "such" / "x.txt").string(), {"1,"}), spreads::SpreadFileResult::CannotWrite);
}

} // namespace
