// Tests of the commission-rates rules: the fee format's round trip and special records, the store
// copy with a repeated key, and the checks of both dialogs in their order.
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/positions/commrates/CommRatesModel.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Builds a fee row from a key and up to five rates. Omitted rates are 0, so Row("ABC", 0.003)
// fills rate[0] alone.
FeeRow Row(const std::string& key, double a, double b = 0, double c = 0, double d = 0, double e = 0)
{
    return FeeRow{key, {a, b, c, d, e}};
}

TEST(CommRatesModel, ExportThenImportGivesTheSameRowsAndValues)
{
    tvltest::TempWorkDir dir;
    CCommRatesModel out;
    out.general = {true, 22.9, 0.005, 1, 1.25, 0.65};
    // "ABC" stands twice because the list, unlike the store, may hold a repeated key. The "*" row
    // has five different rates, so two columns swapped on the way out or in would fail the
    // comparison below.
    out.rows = {Row("ABC", 0.003), Row("*", 0.001, 0.002, 0.0025, 0.003, 0.0035), Row("ABC", 0.004)};
    const std::string path = (dir.path() / "fees.dat").string();
    ASSERT_TRUE(out.Export(path));

    const std::string bytes = dir.read("fees.dat");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2)) << "UTF-16LE with a byte-order mark";
    const auto lines = tvl::cache::DecodeTextLines(bytes);
    ASSERT_FALSE(lines.empty());
    // Field 1 is the key and fields 2 to 6 are rate[0] to rate[4] with six decimals. The last
    // field ends in "~" too.
    EXPECT_EQ(lines[0], "1=ABC~2=0.003000~3=0.000000~4=0.000000~5=0.000000~6=0.000000~");

    CCommRatesModel in;
    // A row left over from before the import: if Import appended, the list would hold four rows
    // instead of three.
    in.rows = {Row("OLD", 1)};
    ASSERT_TRUE(in.Import(path));
    EXPECT_EQ(in.general, out.general);
    ASSERT_EQ(in.rows.size(), 3u) << "rows are replaced, duplicates kept in list order";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(in.rows[i].key, out.rows[i].key);
        for (int r = 0; r < 5; ++r)
            EXPECT_NEAR(in.rows[i].rate[r], out.rows[i].rate[r], 1e-9);
    }
}

TEST(CommRatesModel, SpecialRecordsAnywhereAndPartialLines)
{
    CCommRatesModel m;
    // Of the seven lines the blank one adds nothing, three set general values by their exact key,
    // and three become rows in file order: XYZ, secfee, CUT. The unknown field 9 does not spoil
    // the OptionsComm record.
    m.ParseLines({"1=SecFee~2=0.5~", "", "1=XYZ~3=0.25~", "1=EquityComm~2=0.01~3=1.9~", "1=secfee~2=0~",
                  "1=OptionsComm~2=0.7~9=5~", "1=CUT~2=0.5~garbage~4=0.7~"});
    EXPECT_TRUE(m.general.secFee) << "0.5 is not 0";
    EXPECT_EQ(m.general.equityKind, 1) << "1.9 truncates to per order";
    EXPECT_DOUBLE_EQ(m.general.equityComm, 0.01);
    EXPECT_DOUBLE_EQ(m.general.optionsComm, 0.7);
    ASSERT_EQ(m.rows.size(), 3u) << "case matters: \"secfee\" is a fee record";
    EXPECT_EQ(m.rows[2].key, "CUT");
    EXPECT_DOUBLE_EQ(m.rows[2].rate[0], 0.5) << "the fields before a malformed one count";
    // Field 4 would be rate[2]. Its 0.7 stands after "garbage", so it is never reached.
    EXPECT_DOUBLE_EQ(m.rows[2].rate[2], 0) << "a malformed field ends its line";
    EXPECT_EQ(m.rows[0].key, "XYZ");
    EXPECT_DOUBLE_EQ(m.rows[0].rate[0], 0) << "a missing field reads as 0";
    EXPECT_DOUBLE_EQ(m.rows[0].rate[1], 0.25);
    EXPECT_EQ(m.rows[1].key, "secfee");
}

TEST(CommRatesModel, LongLinesAreReadWhole)
{
    tvltest::TempWorkDir dir;
    // The line comes to 1058 characters: "1=", the 1000 of the key and a "~", then five fields of
    // 11 such as "2=0.500000~".
    const std::string key(1000, 'K'); // with its five values the line is longer than 1023 characters
    CCommRatesModel out;
    out.rows = {Row(key, 0.5)};
    const std::string path = (dir.path() / "long.dat").string();
    ASSERT_TRUE(out.Export(path));
    ASSERT_GT(out.FormatLines()[0].size(), 1023u);
    CCommRatesModel in;
    ASSERT_TRUE(in.Import(path));
    ASSERT_EQ(in.rows.size(), 1u);
    EXPECT_EQ(in.rows[0].key, key);
    EXPECT_DOUBLE_EQ(in.rows[0].rate[0], 0.5);
    // The model still holds the row from the successful import, so a failed open that cleared the
    // list first would show here.
    EXPECT_FALSE(in.Import((dir.path() / "missing.dat").string()));
    EXPECT_EQ(in.rows.size(), 1u) << "a file that cannot be opened changes nothing";
}

TEST(CommRatesModel, StoreKeepsTheLaterOfTwoRowsUnderOneKey)
{
    tvltest::FakeSettingsHost host;
    CGlobalSettings store{host};
    CCommRatesModel m;
    // The values follow the member order: SEC fee switch, SEC rate, equity commission, equity
    // kind, future commission, options commission. They differ from each other, so a mix-up in the
    // store copy shows.
    m.general = {false, 1, 2, 0, 3, 4};
    m.rows = {Row("ABC", 0.1), Row("*", 0.2), Row("ABC", 0.3)};
    m.SaveTo(store);
    ASSERT_NE(store.FindFee("ABC"), nullptr);
    EXPECT_DOUBLE_EQ(store.FindFee("ABC")->Rate[0], 0.3);
    EXPECT_DOUBLE_EQ(store.FindFee("NONE")->Rate[0], 0.2) << "an unknown destination falls back to \"*\"";
    EXPECT_DOUBLE_EQ(store.FutureComm, 3);

    CCommRatesModel back;
    back.LoadFrom(store);
    EXPECT_EQ(back.general, m.general);
    // The store keeps one entry per key, so three saved rows come back as two. Saving and loading
    // is therefore not an exact round trip for a list with repeated keys.
    EXPECT_EQ(back.rows.size(), 2u);
}

TEST(CommRatesModel, GeneralChecksInOrder)
{
    // Each failing case mends one more field than the case before, so the next check in order
    // becomes the first to fail. The SEC rate is -1 in all of them but is reported only once the
    // other four pass. Zero is accepted everywhere.
    struct Case { CommGeneral g; int text; CommField field; } cases[] = {
        {{false, -1, 0, 0, 0, 0}, 0, CommField::None}, // a negative SEC rate counts only when the fee is on
        {{true, -1, -1, -1, -1, -1}, 6404, CommField::EquityComm},
        {{true, -1, 0, -1, -1, -1}, 6405, CommField::EquityKind},
        {{true, -1, 0, 0, -1, -1}, 6406, CommField::FutureComm},
        {{true, -1, 0, 0, 0, -1}, 6407, CommField::OptionsComm},
        {{true, -1, 0, 0, 0, 0}, 6408, CommField::SecRate},
        {{true, 0, 0, 1, 0, 0}, 0, CommField::None},
    };
    for (const Case& c : cases) {
        CCommRatesModel m;
        m.general = c.g;
        const CommCheck got = m.CheckGeneral();
        EXPECT_EQ(got.textId, c.text);
        EXPECT_EQ(got.field, c.field);
    }
}

TEST(CommRatesModel, FeeEntryChecksInOrder)
{
    CCommRatesModel list;
    list.rows = {Row("ABC", 1)};
    // With -1 at index 2 and -2 at index 3 the first negative rate is the one reported. One
    // nonzero rate is enough, even the fifth, and the key is compared after trimming, so " ABC "
    // collides with "ABC".
    struct Case { FeeRow row; bool add; int text; int rate; } cases[] = {
        {Row("   ", 1), true, 6364, -1},
        {Row("X", 1, 0, -1, -2), true, 6366, 2},
        {Row("X", 0), true, 6367, 0},
        {Row(" ABC ", 1), true, 6368, -1},
        {Row(" ABC ", 1), false, 0, -1}, // editing never checks the key against the list
        {Row("NEW", 0, 0, 0, 0, 0.1), true, 0, -1},
    };
    // The loop variable is not const because the check trims the key inside the row it is given.
    for (Case& c : cases) {
        const CommCheck got = CheckFeeEntry(c.row, c.add, list);
        EXPECT_EQ(got.textId, c.text) << c.row.key;
        EXPECT_EQ(got.rateIndex, c.rate) << c.row.key;
    }
    FeeRow trimmed = Row("  DEST  ", 1);
    EXPECT_EQ(CheckFeeEntry(trimmed, true, list).textId, 0);
    EXPECT_EQ(trimmed.key, "DEST");
}

TEST(CommRatesModel, RateCells)
{
    EXPECT_EQ(FormatRateCell(0.003, " bp"), "0.003 bp");
    EXPECT_EQ(FormatRateCell(0, ""), "0");
    // In binary 0.1 + 0.2 is slightly more than 0.3, so the cell text has to be rounded before its
    // trailing zeros are dropped.
    EXPECT_EQ(FormatRateCell(0.1 + 0.2, ""), "0.3");
    EXPECT_DOUBLE_EQ(ParseRateCell("0.0025 bp"), 0.0025);
    EXPECT_DOUBLE_EQ(ParseRateCell("bp"), 0);
}

} // namespace
