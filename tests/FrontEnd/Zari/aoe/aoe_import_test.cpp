// Import files: the three encodings, the basic and extended lines with their errors and widths,
// the side mapping, and the rows of a line with options or spread over a template.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeImport.h"
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace tvl::aoe;

namespace {

// Takes import text from raw bytes through DecodeImportBytes and ParseImport to the lines, and
// from lines to rows through AddImportedRow or ImportLines. A read keeps the lines before the
// first error together with the error's message id and line number. Sides are mapped while
// parsing, by the context's texts, so parsing needs this context with the file's side codes added;
// the lists work on mapped sides and use the shared context as it is.
tvl::aoe::CAoeRowContext ImportContext()
{
    tvl::aoe::CAoeRowContext ctx = AoeTestContext();
    // The old callback is copied before it is replaced. The new one must not call ctx.Text, which
    // would then be itself, nor refer to ctx, which is local to this function.
    auto base = ctx.Text;
    ctx.Text = [base](unsigned id) -> std::string {
        switch (id) {
        case 3752: return "B";
        case 3753: return "S";
        case 3779: return "SS";
        case 3782: return "BC";
        case 3232: return "CVR";
        default: return base(id);
        }
    };
    return ctx;
}

// Widens ASCII to little-endian UTF-16 by adding a zero byte after each character, so "S" becomes
// 53 00. It holds for ASCII input only.
std::string Utf16(const std::string& ascii, bool bom)
{
    std::string out = bom ? std::string("\xFF\xFE", 2) : std::string();
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

TEST(AoeImport, TheThreeEncodingsReadTheSameLines)
{
    // One text covers a lower-case side, a CR LF break and a missing final break.
    const std::string text = "b,IBM,1000\r\nS,MSFT,200";
    // UTF-8 with its mark, UTF-16 with its mark, and UTF-16 without one, which can be told only
    // from the bytes themselves.
    const std::string files[] = {"\xEF\xBB\xBF" + text, Utf16(text, true), Utf16(text, false)};
    for (const std::string& bytes : files) {
        const CAoeImportRead r = ParseImport(DecodeImportBytes(bytes), false, ImportContext());
        ASSERT_EQ(r.Error, 0u);
        ASSERT_EQ(r.Lines.size(), 2u) << "a last line without a line break is read";
        EXPECT_EQ(r.Lines[0].Side, "BUY");
        EXPECT_EQ(r.Lines[0].Sym, "IBM");
        EXPECT_EQ(r.Lines[0].Qty, 1000);
        EXPECT_EQ(r.Lines[1].Side, "SELL");
        EXPECT_EQ(r.Lines[1].Qty, 200);
    }
}

TEST(AoeImport, LinesAndTheirErrors)
{
    const CAoeRowContext ctx = ImportContext();
    const struct {
        const char* name;
        std::string text;
        bool extended;
        // Reading stops at the first bad line but keeps those before it: in the first case A and B
        // stay, C fails, and D is not read although it is valid.
        std::size_t lines;
        // A bad line gives 4747, while an empty first line gives 4746 even with a good order after
        // it. Later blank lines are skipped without an error.
        unsigned error;
        // Counted from 1, with 0 standing for no error.
        int errorLine;
    } cases[] = {
        {"letters for a quantity on line 3", "B,A,1\nB,B,2\nB,C,many\nB,D,4\n", false, 2, 4747, 3},
        {"blank lines and leading blanks between orders", "B,A,1\n\n   B,B,2 trailing words\n", false, 2, 0, 0},
        {"an empty first line", "\nB,A,1\n", false, 0, 4746, 1},
        {"an empty extended field", "B,A,1,MKT,,VWAP\n", true, 0, 4747, 1},
        {"too few extended fields", "B,A,1\n", true, 0, 4747, 1},
        {"a side over 15 characters", "B,A,1\nBUYBUYBUYBUYBUYB,A,1\n", false, 1, 4747, 2},
        {"a line over 511 characters", "B,A,1\nB,B,2," + std::string(520, 'x') + "\n", false, 1, 4747, 2},
        {"a destination over 51 characters", "B,A,1,MKT," + std::string(52, 'D') + ",VWAP\n", true, 0, 4747, 1},
    };
    for (const auto& c : cases) {
        const CAoeImportRead r = ParseImport(c.text, c.extended, ctx);
        EXPECT_EQ(r.Lines.size(), c.lines) << c.name;
        EXPECT_EQ(r.Error, c.error) << c.name;
        EXPECT_EQ(r.ErrorLine, c.errorLine) << c.name;
    }
    const CAoeImportRead ext = ParseImport("ss,XYZ,500,12.50,BAML,VWAP, or so\r\n", true, ctx);
    ASSERT_EQ(ext.Lines.size(), 1u);
    EXPECT_EQ(ext.Lines[0].Side, "SSHRT");
    // The price is kept as text, so its trailing zero survives.
    EXPECT_EQ(ext.Lines[0].Price, "12.50");
    EXPECT_EQ(ext.Lines[0].Dest, "BAML");
    EXPECT_EQ(ext.Lines[0].Strategy, "VWAP, or so") << "the strategy runs to the line's end, commas and all";
}

TEST(AoeImport, SidesMapToTheWindowsSideTexts)
{
    const CAoeRowContext ctx = ImportContext();
    // Codes match in any mix of case, and a side with no mapping is passed on in upper case:
    // "hold" becomes HOLD.
    const std::pair<const char*, const char*> sides[] = {
        {"b", "BUY"}, {"S", "SELL"}, {"ss", "SSHRT"}, {"Bc", "CVR"}, {"hold", "HOLD"}};
    for (const auto& [in, out] : sides)
        EXPECT_EQ(MapImportSide(in, ctx), out) << in;
}

TEST(AoeImport, ImportedRowsTakeTheLineOrTheOptions)
{
    CAoeStagedList list(AoeTestContext());
    CAoeDefaults options;
    options.Dest = "BAML";
    options.Strategy = "VWAP";
    options.Price = "MKT";
    options.MaxVol = "15";
    // Empty price, destination and strategy arguments are filled from the options.
    const int r = list.AddImportedRow("BUY", "XYZ", 1000, "", "", "", options);
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColDest], "BAML");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColPrice], "MKT");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColMaxVol], "15");
    // Here the line brings its own three values, which win over the options; only the destination
    // is changed, to upper case.
    const int s = list.AddImportedRow("SELL", "XYZ", 10, "12.5", "grove", "TWAP", options);
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColDest], "GROVE");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColStrategy], "TWAP");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColPrice], "12.5");
}

TEST(AoeImport, TemplateModeSpreadsEachLineOverTheTemplate)
{
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("aoe_import_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string templ = (dir / "sixty_forty.txt").string();
    CAoeStagedList source(AoeTestContext());
    CStagedOrder a, b;
    a.Clear();
    b.Clear();
    a.SideText = b.SideText = "BUY";
    a.Sym = b.Sym = "T";
    a.Qty = 60;
    b.Qty = 40;
    a.Dest = b.Dest = "BAML";
    a.Strategy = b.Strategy = "VWAP";
    a.MaxPctVolume = b.MaxPctVolume = 25;
    source.ShowStagedOrder(a);
    source.ShowStagedOrder(b);
    // The second argument is the total that the saved percentages refer to: 60 and 40 of 100 are
    // stored as 60 and 40 percent.
    ASSERT_TRUE(source.SaveList(templ, 100));

    CAoeStagedList list(AoeTestContext());
    const CAoeImportRead basic = ParseImport("S,XYZ,1001\n", false, ImportContext());
    ASSERT_EQ(basic.Lines.size(), 1u);
    // The file's date line holds the day of the run while the date passed here is fixed, so the
    // template has to expand whatever the two say.
    list.ImportLines(basic.Lines, true, templ, CAoeDefaults{}, "20261229");
    ASSERT_EQ(list.Rows().size(), 2u);
    // 60 percent of 1001 is 600.6, rounded to 601; the last row takes what is left, 1001 - 601 =
    // 400.
    EXPECT_EQ(list.Rows()[0].Text[ColQty], "601");
    EXPECT_EQ(list.Rows()[1].Text[ColQty], "400");
    for (const CAoeRow& row : list.Rows()) {
        EXPECT_EQ(row.Text[ColSide], "SELL");
        EXPECT_EQ(row.Text[ColSym], "XYZ");
        EXPECT_EQ(row.Text[ColDest], "") << "a basic line's empty destination stands over the template's";
        EXPECT_EQ(row.Text[ColMaxVol], "25") << "the template's parameters stay";
    }
    std::filesystem::remove_all(dir);
}
