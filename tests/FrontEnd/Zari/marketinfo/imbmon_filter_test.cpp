// The imbalance monitor's column filter: conditions from clicked cells by column type, matching
// without regard to case, and the filter file (no version line, the first condition of a type wins).
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonFilter.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

CMdxInfo ImbRecord(const char* sym, const char* market, int qty)
{
    CMdxInfo r;
    r.Symbol = sym;
    r.Source = market;
    r.Quantity = qty;
    r.Note = "093000";
    return r;
}

TEST(ImbMonFilter, ConditionsFromCellsByColumnType)
{
    CImbMonFilter f;
    const CMdxInfo q = ImbRecord("MSFT", "Q", -1500), n = ImbRecord("IBM", "N", 1500), big = ImbRecord("IBM", "Q", 2500);
    EXPECT_FALSE(f.FilterByCell(1, "", &q)) << "an empty cell makes no condition";
    ASSERT_TRUE(f.FilterByCell(3, "1,500", &q));
    EXPECT_TRUE(f.MatchesRow(q));
    EXPECT_TRUE(f.MatchesRow(n)) << "the quantity's size, whatever its side";
    EXPECT_FALSE(f.MatchesRow(big));
    ASSERT_TRUE(f.FilterByCell(2, "Q", &q));
    EXPECT_TRUE(f.MatchesRow(q));
    EXPECT_FALSE(f.MatchesRow(n));
    f.ClearColumn(3);
    EXPECT_TRUE(f.MatchesRow(big));
    CImbMonFilter s;
    s.FilterByCell(1, "msft", nullptr);
    EXPECT_TRUE(s.MatchesRow(q)) << "symbols match without regard to case";
    EXPECT_FALSE(s.MatchesRow(n));
}

TEST(ImbMonFilter, FileRoundTripWithoutVersionLineFirstConditionWins)
{
    CImbMonFilter f;
    f.FilterByCell(2, "Q", nullptr);
    f.FilterByCell(3, "2,500", nullptr);
    const std::vector<std::string> lines = f.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("~2,3,", 0), 0u) << lines.front();

    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "imb.flt").string();
    ASSERT_TRUE(f.WriteFile(path));
    EXPECT_FALSE(f.Modified());
    CImbMonFilter back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Lines(), lines);
    EXPECT_TRUE(back.MatchesRow(ImbRecord("X", "Q", 2500)));
    EXPECT_FALSE(back.MatchesRow(ImbRecord("X", "N", 2500)));

    // Stray lines before a condition, a malformed one, and a second condition of a type are dropped.
    CImbMonFilter parsed;
    std::vector<std::string> odd = {"stray", "~2,3,1,0,0,Q, , ", "N", "~2,3,1,0,0,Q, , ", "Q", "~9,bad", "P", ""};
    parsed.ParseLines(odd);
    EXPECT_TRUE(parsed.MatchesRow(ImbRecord("X", "N", 1)));
    EXPECT_FALSE(parsed.MatchesRow(ImbRecord("X", "Q", 1)));
    EXPECT_FALSE(parsed.Load((dir.path() / "missing.flt").string()));
}

} // namespace
