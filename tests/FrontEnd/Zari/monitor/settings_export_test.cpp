// The monitor's settings section round trip and its "-0" rules, and the golden outputs of copy,
// comma export, basket export and drag text.
#include <gtest/gtest.h>

#include <fstream>

#include "FrontEnd/Zari/monitor/MonitorExport.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorSettings.h"
#include "FrontEnd/Zari/monitor/TradeNotice.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

class MonitorSettingsFile : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    std::string file = (dir.path() / "win.ini").string();
    std::string Get(const char* section, const char* key) {
        return GetPrivateProfileString(section, key, "<none>", file.c_str());
    }
};

TEST_F(MonitorSettingsFile, DefaultsAndRoundTrip) {
    MonitorSettings s;
    // The file does not exist yet, so every value checked below is a default.
    LoadMonitorSettings(s, "SingleMonitor-3", file);
    EXPECT_EQ(s.SkinTheme, 100);
    EXPECT_TRUE(s.ActionPopup);
    EXPECT_TRUE(s.SkinGridLines);
    EXPECT_FALSE(s.LiveSort);
    EXPECT_TRUE(s.Equity && s.Options && s.Futures && s.Forex);
    EXPECT_EQ(s.PartialColor, (Rgb{255, 255, 128}));
    EXPECT_TRUE(s.Bars.title && s.Bars.menu && s.Bars.status);
    EXPECT_FALSE(s.Bars.instrumentBar) << "no ControlBars: the instrument bar is hidden";

    s.SkinTheme = 7;
    s.LiveSort = true;
    s.Futures = false;
    s.CxlColor = {1, 2, 3};
    s.TradeWav = "fill.wav";
    // SaveSort has to be on for the sort codes to come back; without it the load leaves them at
    // their defaults.
    s.SaveSort = true;
    s.SortCodes = {3, 4, 5, 6, 7};
    s.Bars.instrumentBar = true;
    s.OcDlgX = 40;
    s.OcDlgY = 50;
    s.Topmost = true;
    // An old key is planted so that the save has something to remove. All the bar flags now share
    // the one ControlBars value.
    WritePrivateProfileString("SingleMonitor-3", "ShowTitle", "0", file.c_str());
    ASSERT_TRUE(SaveMonitorSettings(s, "SingleMonitor-3", false, file));
    EXPECT_EQ(Get("SingleMonitor-3", "ShowTitle"), "<none>") << "legacy keys are removed";
    EXPECT_EQ(Get("SingleMonitor-3", "ControlBars"), "1,1,0,1,1");

    MonitorSettings back;
    LoadMonitorSettings(back, "SingleMonitor-3", file);
    EXPECT_EQ(back.SkinTheme, 7);
    EXPECT_TRUE(back.LiveSort);
    EXPECT_FALSE(back.Futures);
    EXPECT_EQ(back.CxlColor, (Rgb{1, 2, 3}));
    EXPECT_EQ(back.TradeWav, "fill.wav");
    EXPECT_EQ(back.SortCodes, (std::array<int, 5>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(back.Bars.instrumentBar);
    EXPECT_EQ(back.OcDlgX, 40);
    EXPECT_TRUE(back.Topmost);
}

TEST_F(MonitorSettingsFile, DefaultsSectionRules) {
    MonitorSettings s;
    s.Futures = false;
    s.Topmost = true;
    s.OcDlgX = 5;
    s.OcDlgY = 6;
    s.Bars.instrumentBar = true;
    // With true as the third argument the values go to the defaults section, SingleMonitor-0, and
    // not to the section named. Any window but SingleMonitor-1 is refused before a single section
    // is written.
    EXPECT_FALSE(SaveMonitorSettings(s, "SingleMonitor-2", true, file)) << "only window 1 saves the defaults";
    EXPECT_TRUE(GetPrivateProfileSectionNames(file.c_str()).empty());
    ASSERT_TRUE(SaveMonitorSettings(s, "SingleMonitor-1", true, file));
    // Topmost and the dialog position belong to one window, so they are left out of the defaults
    // although both were set above.
    EXPECT_EQ(Get("SingleMonitor-0", "Topmost"), "<none>");
    EXPECT_EQ(Get("SingleMonitor-0", "OcDlgPos"), "<none>");
    EXPECT_EQ(Get("SingleMonitor-0", "Futures"), "0");

    MonitorSettings fresh;
    LoadMonitorSettings(fresh, "SingleMonitor-0", file);
    // The file does hold Futures=0, as checked above, so it is the load of section 0 that turns
    // the class back on.
    EXPECT_TRUE(fresh.Futures) << "a new window keeps every class shown";
    EXPECT_EQ(fresh.OcDlgX, -1);
    EXPECT_FALSE(fresh.Bars.instrumentBar);

    // Sort keys only while SaveSort is on; an empty colour is black, a missing one the default.
    WritePrivateProfileString("SingleMonitor-5", "AllSort", "9", file.c_str());
    WritePrivateProfileString("SingleMonitor-5", "PartialColor", "", file.c_str());
    MonitorSettings five;
    LoadMonitorSettings(five, "SingleMonitor-5", file);
    // AllSort is 9 in the file, but SaveSort is missing, so the default of 2 stays. Once SaveSort
    // is 1 the 9 is read, and the codes without a key remain 2.
    EXPECT_EQ(five.SortCodes[0], 2);
    // An empty value is read as 0,0,0, while CxlColor has no key at all and keeps its default.
    EXPECT_EQ(five.PartialColor, (Rgb{}));
    EXPECT_EQ(five.CxlColor, (Rgb{255, 128, 0}));
    WritePrivateProfileString("SingleMonitor-5", "SaveSort", "1", file.c_str());
    LoadMonitorSettings(five, "SingleMonitor-5", file);
    EXPECT_EQ(five.SortCodes[0], 9);
    EXPECT_EQ(five.SortCodes[1], 2);
}

TEST_F(MonitorSettingsFile, ColumnLayoutsKeepWidthsWithTheirColumns) {
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    CSingleMonitorModel model(data, texts);
    // The second width is 0, a hidden column. It has to be written as 0, because ids and widths
    // are matched by position: without it the 80 would move to column 51.
    CSingleMonitorModel::SetLayout(model.TradeCols, {50, 51, 52}, {60, 0, 80});
    MonitorSettings s;
    SaveMonitorSettings(s, "SingleMonitor-4", false, file, &model);
    EXPECT_EQ(Get("SingleMonitor-4", "TradeCols"), "50 51 52");
    EXPECT_EQ(Get("SingleMonitor-4", "TradeWidths"), "60 0 80");
    CSingleMonitorModel other(data, texts);
    LoadMonitorSettings(s, "SingleMonitor-4", file, &other);
    // Index 3 is the third saved column, since slot 0 is not part of the saved layout.
    EXPECT_EQ(other.TradeCols[3].Id, 52);
    EXPECT_EQ(other.TradeCols[3].Width, 80);
}

TEST(TradeNotices, SoundsBeepsAndRoutes) {
    MonitorSettings s;
    s.TradeSound = true;
    s.TradeWav = "full.wav";
    s.PartialTradeWav = "part.wav";
    // A nonzero second argument picks the partial sound and 0 the full one. With false as the last
    // argument there is no sound at all.
    EXPECT_EQ(NoticeFor(s, 100, true).sound, "part.wav");
    EXPECT_EQ(NoticeFor(s, 0, true).sound, "full.wav");
    EXPECT_EQ(NoticeFor(s, 0, false).sound, "");
    s.TradeWav.clear();
    EXPECT_TRUE(NoticeFor(s, 0, true).beep) << "an empty sound name beeps instead";

    // An earlier day that is not the prior date goes to no list (but still notifies).
    const TradeRoute old = RouteTrade("20251201100000", "20260105", "20260102", true, true);
    EXPECT_FALSE(old.current || old.prior);
    EXPECT_TRUE(RouteTrade("20260102100000", "20260105", "20260102", true, true).prior);
    // The first flag switches off the prior list alone; the next check passes the same false and
    // still reaches the current list.
    EXPECT_FALSE(RouteTrade("20260102100000", "20260105", "20260102", false, true).prior);
    EXPECT_TRUE(RouteTrade("20260105100000", "20260105", "20260102", false, true).current);
}

// Column 0 is the cancel column, which has no heading, and Note is hidden by its width of 0. The
// cells hold a comma, a quote and an empty text, the cases where the exports differ. Fn keeps
// this, so the table must outlive the function.
struct Table {
    ExportColumns cols{{0, 1, 2, 3}, {"", "Sym", "Note", "Qty"}, {14, 60, 0, 40}, {28, 8, 9, 6}};
    std::vector<std::vector<std::string>> cells{{"x", "IBM", "hidden", "100"}, {"x", "A,B", "q\"t", "5"}, {"x", "Z", "", "1"}};
    CellTextFn Fn() const {
        return [this](int item, int col) { return cells[item][col]; };
    }
};

TEST(MonitorCopy, HeadingsAndRowsSkipTheSameHiddenColumns) {
    Table t;
    // Without a selection not even the heading line is produced.
    EXPECT_EQ(CopySelectionText(t.cols, {}, t.Fn()), "");
    // The empty heading of column 0 still takes its tab, which keeps headings above their cells.
    // Note is missing from both, and no line break follows the last row.
    EXPECT_EQ(CopySelectionText(t.cols, {0, 2}, t.Fn()), "\tSym\tQty\r\nx\tIBM\t100\r\nx\tZ\t1");
}

// Keeps the low byte of each two-byte unit, so it is right only for text in the ASCII range. An
// odd last byte is ignored.
std::string Narrow(const std::string& utf16) {
    std::string out;
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2)
        out += utf16[i];
    return out;
}

TEST(MonitorCommaExport, QuotesWhereNeededLeavesOutTheCancelColumnAndWritesNoNul) {
    tvltest::TempWorkDir dir;
    Table t;
    const std::string path = (dir.path() / "out.csv").string();
    std::vector<int> steps;
    // The 3 is the length of the whole list, not of the selection, and true leaves out column 0.
    // The callback's result is true to let the export go on.
    ASSERT_TRUE(WriteCommaExport(path, t.cols, {0, 1}, 3, true, t.Fn(), [&](int p) {
        steps.push_back(p);
        return true;
    }));
    const std::string bytes = dir.read("out.csv");
    // Unlike the copy, the export includes the hidden Note column. A cell with a comma or quote is
    // put in quotes and its own quotes are doubled, so q"t becomes "q""t". The text starts at once
    // with IBM, so this file has no byte order mark.
    EXPECT_EQ(Narrow(bytes), "IBM,hidden,100\r\n\"A,B\",\"q\"\"t\",5\r\n") << "not the list's last item: line break kept";
    // Single zero bytes are normal here, as the high halves of ASCII characters; two in a row
    // would be a NUL character.
    EXPECT_EQ(bytes.find(std::string(2, '\0')), std::string::npos);
    // Each row adds 100000 / 3 = 33333, counted over the list's three items and not the two
    // selected.
    EXPECT_EQ(steps, (std::vector<int>{33333, 66666}));
    ASSERT_TRUE(WriteCommaExport(path, t.cols, {2}, 3, false, t.Fn()));
    // With false the cancel column's x comes first. Item 2 is the last of the list, so its line
    // has no break, and its empty note leaves two commas together.
    EXPECT_EQ(Narrow(dir.read("out.csv")), "x,Z,,1");
    EXPECT_FALSE(WriteCommaExport((dir.path() / "no/such/dir/x.csv").string(), t.cols, {0}, 3, true, t.Fn()));
    // Dividing by so many items would give 0, so the step is held at 1 at least.
    EXPECT_EQ(ProgressStep(1000000), 1);
    // The two UTF-8 bytes become the single unit 0x00E9, low byte first. The expected text needs
    // its length of 2 because it contains a zero byte.
    EXPECT_EQ(Utf16Le("\xC3\xA9"), std::string("\xE9\x00", 2));
}

TEST(MonitorBasketExport, OneLinePerOrderInUtf16) {
    tvltest::TempWorkDir dir;
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    o.Sym = "IBM";
    o.Side = 'B';
    o.Acct = "ACC1";
    o.Dest = "ARCA";
    o.Qty = 300;
    o.Display = 100;
    // The second row has no order behind it and must add no line to the file.
    CTmOrderRow row, empty;
    row.Item = &o;
    const std::string line = BasketLine(row, texts);
    // Searching backwards from position 0 can match only at the start, so this checks how the line
    // begins.
    EXPECT_EQ(line.rfind("1=IBM~2=", 0), 0u);
    EXPECT_NE(line.find("~3=ACC1~4=ARCA~"), std::string::npos);
    EXPECT_NE(line.find("~8=300~17=100~21=0~20=0~19=0~\n"), std::string::npos);
    EXPECT_EQ(line.find("~7="), std::string::npos);
    const std::string path = (dir.path() / "b.bsk").string();
    ASSERT_TRUE(WriteBasketExport(path, {&row, &empty}, texts));
    const std::string bytes = dir.read("b.bsk");
    ASSERT_GE(bytes.size(), 2u);
    // The basket file does start with a byte order mark. It is cut off before Narrow, which would
    // otherwise turn it into a character of the text.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    const std::string text = Narrow(bytes.substr(2));
    // The line built above ends in a bare \n, while the file has \r\n.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(MonitorDrag, TextOfEverySymbolHoweverLong) {
    // An empty second field falls back on the symbol, giving 2=IBM, and an entry with no symbol is
    // skipped.
    std::vector<DragSymbol> symbols{{"IBM", "", "IBM"}, {"", "", ""}, {"SPY 260116C", "SPY", "SPY 260116C"}};
    EXPECT_EQ(DragText(symbols), "1=IBM~2=IBM~1=SPY 260116C~2=SPY~");
    std::vector<DragSymbol> many(200, DragSymbol{"ABCDEFGH", "", "ABCDEFGH"});
    // Each symbol takes "1=ABCDEFGH~" and "2=ABCDEFGH~", 11 characters each, so 200 of them make
    // 4,400.
    EXPECT_EQ(DragText(many).size(), 200u * 22u) << "no cut at 1,024 characters";
}

} // namespace

namespace {

// Supplies the two style marks and the pattern for name and size. Any other id comes back as its
// number, so a wrong id shows up in the compared text.
class FontTexts : public tvl::monitor::CMonitorTextsBase {
public:
    std::string ResString(int id) const override
    {
        switch (id) {
        case 2601: return " Bold";
        case 2602: return " Italic";
        case 2603: return "%s, %d pt";
        default: return "#" + std::to_string(id);
        }
    }
};

TEST(MonitorSheetFont, DescriptionFromTheLanguageTextsWithBoldAndItalicMarks)
{
    const FontTexts t;
    // The font text is name, size, bold, italic. Fields left off the end count as 0, so "Tahoma"
    // alone gives 0 pt, but an empty text gives an empty description and not ", 0 pt".
    struct Case {
        const char* font;
        const char* shown;
    } cases[] = {
        {"Arial,9,0,0,0", "Arial, 9 pt"},
        {"Arial,10,1,0", "Arial, 10 pt Bold"},
        {"Courier New,8,1,1", "Courier New, 8 pt Bold Italic"},
        {"Tahoma", "Tahoma, 0 pt"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tvl::monitor::SkinFontDescription(c.font, t), c.shown) << c.font;
}

// The general page may be left with the trade sound off, or on with both files; otherwise the
// browse button of the first missing file takes the focus.
TEST(MonitorSheetGeneral, TheTradeSoundWantsBothFiles)
{
    // Text and control are both 0 when the page may be left. With both files missing the trade
    // file is reported first, so the focus goes to 1068 and not 1090.
    struct Case {
        bool sound;
        const char* trade;
        const char* partial;
        int text, control;
    } cases[] = {
        {false, "", "", 0, 0},
        {true, "a.wav", "b.wav", 0, 0},
        {true, "", "b.wav", 4663, 1068},
        {true, "", "", 4663, 1068},
        {true, "a.wav", "", 4663, 1090},
    };
    for (const Case& c : cases) {
        tvl::monitor::MonitorSettings s;
        s.TradeSound = c.sound, s.TradeWav = c.trade, s.PartialTradeWav = c.partial;
        const auto check = tvl::monitor::CheckGeneralPage(s);
        EXPECT_EQ(check.textId, c.text) << c.sound << c.trade << c.partial;
        EXPECT_EQ(check.control, c.control) << c.sound << c.trade << c.partial;
    }
}

} // namespace

TEST(MonitorExportDialog, FilterListAndDefaultExtension)
{
    using tvl::monitor::SaveDialogFilter;
    using tvl::monitor::WithDefaultExtension;
    // The list alternates labels and patterns between bars. Only the labels are kept, joined by
    // ";;", because they already show their pattern in brackets.
    EXPECT_EQ(SaveDialogFilter("Text files (*.txt)|*.txt|All files (*.*)|*.*||"), "Text files (*.txt);;All files (*.*)");
    EXPECT_EQ(SaveDialogFilter("Text (*.txt)|*.txt"), "Text (*.txt)");
    EXPECT_EQ(SaveDialogFilter("Plain"), "Plain") << "no list form: kept";
    EXPECT_EQ(SaveDialogFilter(""), "");
    // A dot counts as an extension only in the file name, so /tmp/a.b/out still gets .txt. The
    // extension may come with or without its dot, and an empty path stays empty and does not
    // become ".txt".
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/tmp/out", ".txt", "/tmp/out.txt"},       {"/tmp/out.csv", ".txt", "/tmp/out.csv"},
        {"/tmp/a.b/out", ".txt", "/tmp/a.b/out.txt"}, {"", ".txt", ""},
        {"/tmp/out", "txt", "/tmp/out.txt"},        {"/tmp/out", "", "/tmp/out"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result) << c.path;
}
