// The prepared-order list's section: the entry fields record, the stored rows, Keep, and which pass
// writes the template.
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tvl::loe;

namespace {

// Writes and reads the list's section through real ini files, one for settings and one for the
// template. SaveLoeSection picks the file by section name, and Get reads the raw key back, so the
// tests see what was stored and not only what the loader makes of it. The directory name carries
// the process id to keep parallel runs apart, and the destructor removes it, so each test starts
// without stored values.
struct LoeSettingsFixture : ::testing::Test {
    std::filesystem::path dir;
    CLoeFiles files;
    LoeSettingsFixture()
    {
        dir = std::filesystem::temp_directory_path() / ("loe_settings_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        files.Settings = (dir / "last.ini").string();
        files.Template = (dir / "def.ini").string();
    }
    ~LoeSettingsFixture() override { std::filesystem::remove_all(dir); }
    std::string Get(const std::string& file, const char* sec, const char* key)
    {
        // The default text tells a key that was never written, or was deleted, from one stored
        // with an empty value.
        return GetPrivateProfileString(sec, key, "<none>", file.c_str());
    }
};

} // namespace

TEST_F(LoeSettingsFixture, FieldsRoundTripAndAPartlyReadableRecordKeepsTheRest)
{
    CLoeFields f{"SELL", "(Bid) + .05", "DAY", "STP LMT", "NYSE", 300, 10.5, true};
    std::string text;
    ASSERT_TRUE(FormatFields(f, text));
    // Texts are written with a leading blank and numbers without one. Blanks inside the price
    // survive the way back because commas alone part the fields.
    EXPECT_EQ(text, " SELL,300, (Bid) + .05, DAY, STP LMT,10.500000, NYSE, ,1");
    CLoeFields back;
    ParseFields(text, back);
    EXPECT_EQ(back.Side, "SELL");
    EXPECT_EQ(back.Qty, 300);
    EXPECT_EQ(back.Price, "(Bid) + .05");
    EXPECT_EQ(back.Type, "STP LMT");
    EXPECT_DOUBLE_EQ(back.Aux, 10.5);
    EXPECT_EQ(back.Dest, "NYSE");
    EXPECT_TRUE(back.Live);
    CLoeFields partial;
    partial.Dest = "KEPT";
    // The unreadable quantity becomes 0 and the MKT after it is not taken either, so Price stays
    // empty. Dest is not reached and keeps its earlier value.
    ParseFields(" BUY,abc, MKT", partial);
    EXPECT_EQ(partial.Side, "BUY");
    EXPECT_EQ(partial.Qty, 0);
    EXPECT_EQ(partial.Price, "");
    EXPECT_EQ(partial.Dest, "KEPT");
    CLoeFields comma = f;
    // A comma inside a text would shift the fields behind it on reading, so the whole record is
    // refused.
    comma.Dest = "A,B";
    EXPECT_FALSE(FormatFields(comma, text));
    ParseFields(std::string(5000, 'x'), partial); // bounded: one long text is no overrun
    EXPECT_EQ(partial.Side.size(), 512u);
}

TEST_F(LoeSettingsFixture, RowsRoundTripWithEqualsStoredAsBarsAndBrokenRowsAreLeftOut)
{
    CLoeList list;
    CStagedOrder o;
    o.Sym = "XYZ.B";
    o.Qty = 250;
    o.Selected = true;
    o.PriceRuleBase = kBid;
    o.PriceRuleOffset = 0.05;
    o.PriceRuleTypeText = "STP";
    o.Acct = "ACC1";
    o.Dest = "NYSE";
    o.TifText = "IOC";
    list.AddOrderRow(o);
    CLoeWindowState s;
    // With Keep off the section's values are not written, as the last test shows, and there would
    // be no Order1 to read.
    s.Keep = true;
    s.Fields.Side = "SELL";
    SaveLoeSection(s, list, "Loe-2", files);
    const std::string stored = Get(files.Settings, "Loe-2", "Order1");
    EXPECT_EQ(stored.find('='), std::string::npos) << stored;
    EXPECT_NE(stored.find("17|XYZ.B~"), std::string::npos) << stored;
    // A second row cut short: it does not come back half read.
    WritePrivateProfileString("Loe-2", "Order2", "2|5~17|IBM", files.Settings.c_str());
    // The count claims three rows, but Order2 is cut short and Order3 does not exist. The loader
    // must get past both and return 1, the number of rows it really added.
    WritePrivateProfileString("Loe-2", "Orders", "3", files.Settings.c_str());
    CLoeList back;
    EXPECT_EQ(LoadLoeOrders(back, "Loe-2", files), 1);
    ASSERT_EQ(back.Rows().size(), 1u);
    const CLoeRow& r = back.Rows()[0];
    EXPECT_EQ(r.Sym, "XYZ.B");
    EXPECT_EQ(r.QtyText, "250");
    EXPECT_TRUE(r.Checked);
    EXPECT_EQ(r.Cell.m_base, kBid);
    EXPECT_DOUBLE_EQ(r.Cell.m_offset, 0.05);
    EXPECT_EQ(r.Cell.m_typeText, "STP");
    EXPECT_EQ(r.Cell.m_tifText, "IOC");
    // A "|" in a row's text cannot be stored: it would read back as "=".
    CStagedOrder bar = o;
    bar.Acct = "A|B";
    std::string text;
    EXPECT_FALSE(EncodeOrderRow(bar, text));
}

TEST_F(LoeSettingsFixture, KeepOffWritesOnlyTheDeletedKeepAndOnlyLoe1WritesTheTemplate)
{
    CLoeList list;
    CLoeWindowState s;
    s.NotSentBox = true;
    SaveLoeSection(s, list, "Loe-3", files);
    // With Keep off the key is absent, not stored as 0.
    EXPECT_EQ(Get(files.Settings, "Loe-3", "Keep"), "<none>");
    EXPECT_EQ(Get(files.Settings, "Loe-3", "NotSentBox"), "<none>");
    EXPECT_EQ(SaveTarget("Loe-3", true), "");
    // With true, Loe-1 is redirected to Loe-0 and Loe-3 gets an empty name; with false the
    // section's own name comes back.
    EXPECT_EQ(SaveTarget("Loe-1", true), "Loe-0");
    EXPECT_EQ(SaveTarget("Loe-3", false), "Loe-3");
    // The template keeps the look, never rows, fields or Keep, and lives in its own file.
    SaveLoeSection(s, list, SaveTarget("Loe-1", true), files);
    // Keep is still off in s, yet the value is written: the template does not depend on Keep.
    EXPECT_EQ(Get(files.Template, "Loe-0", "NotSentBox"), "1");
    EXPECT_EQ(Get(files.Template, "Loe-0", "Orders"), "<none>");
    EXPECT_EQ(Get(files.Template, "Loe-0", "Keep"), "<none>");
    EXPECT_EQ(Get(files.Settings, "Loe-0", "NotSentBox"), "<none>");
    // A template section never hands out the frame's own flags.
    WritePrivateProfileString("Loe-0", "Topmost", "1", files.Template.c_str());
    CLoeWindowState t;
    LoadLoeSection(t, "Loe-0", files);
    // This value comes from the same section as Topmost, so it proves the section was read and
    // Topmost was left out on purpose.
    EXPECT_TRUE(t.NotSentBox);
    EXPECT_FALSE(t.Topmost);
    EXPECT_EQ(t.Columns[3].Width, 0);
}
