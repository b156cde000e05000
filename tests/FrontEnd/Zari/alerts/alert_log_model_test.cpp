// The alert log's rows and their timed loading, the alerts window's look as its settings file keeps
// it, and the record line's locale and length, without any window.
#include <gtest/gtest.h>

#include <clocale>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/alerts/model/AlertLogFeed.h"
#include "FrontEnd/Zari/alerts/model/AlertLogRow.h"
#include "FrontEnd/Zari/alerts/model/AlertsLook.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::alerts;

namespace {

// The id, time and symbol are read from the left and the values from the right; what is left
// between them is the message. That is why a message may hold commas of its own.
TEST(AlertLogRows, TriggerLinesReadFromBothEnds) {
    struct Case {
        const char* line;
        bool shown;
        // Left out by the lines that show no row.
        int id = 0;
        const char* time = "";
        const char* symbol = "";
        const char* message = "";
        const char* values = "";
    };
    // The time is taken from the last six digits of a 14-digit stamp or from a bare six-digit one;
    // an 8-character stamp still gives a row, but with an empty time. In the IBM line with three
    // values, "C 1.25", "B 101.2" and "L 101.25" are taken from the end and "then 11" stops the
    // run, so it stays in the message.
    const Case cases[] = {
        {"7,20240105093015,ABC, Above 10, L 10.05", true, 7, "09:30:15", "ABC", "Above 10", "L 10.05"},
        {"7,20240105,ABC, Above 10, L 10.05", true, 7, "", "ABC", "Above 10", "L 10.05"},  // 8 characters
        {"7,093015,ABC, Above 10, L 10.05, C 1", true, 7, "09:30:15", "ABC", "Above 10", "L 10.05, C 1"},
        {"7,20240105093015,ABC, Above 10", false},  // four fields
        // a message with commas keeps them; the values are the trailing items
        {"3,20240105093015,IBM, Above 10, then 11, L 101.25, B 101.2, C 1.25", true, 3, "09:30:15", "IBM",
         "Above 10, then 11", "L 101.25, B 101.2, C 1.25"},
        {"4,20240105093015,IBM, no price, , C -0.5", true, 4, "09:30:15", "IBM", "no price", ", C -0.5"},
        {"5,20240105093015,IBM, , L 1, C 2", true, 5, "09:30:15", "IBM", "", "L 1, C 2"},
        {"x,20240105093015,IBM, m, L 1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const auto row = ParseTriggerLine(c.line);
        // A mismatch here ends the whole test, since the row can't be read if it isn't there. The
        // cases after it are then not run.
        ASSERT_EQ(row.has_value(), c.shown) << c.line;
        if (!row)
            continue;
        EXPECT_EQ(row->AlertId, c.id) << c.line;
        EXPECT_EQ(row->Time, c.time) << c.line;
        EXPECT_EQ(row->Symbol, c.symbol) << c.line;
        EXPECT_EQ(row->Message, c.message) << c.line;
        EXPECT_EQ(row->Values, c.values) << c.line;
    }
}

TEST(AlertLogRows, ARowOfAFiredAlertTakesTheSymbolThatFiredIt) {
    CAlert a;
    a.AlertId = 9;
    a.Symbol = "HIGHS";
    a.ScannerAlert = true;
    a.TriggerSymbol = "MSFT";
    a.TriggerTime = "20261228101500";
    a.TriggerValues = "L 1, C 2";
    // A scanner alert's own Symbol is the scanner's name, so the row must take TriggerSymbol
    // instead. Once ScannerAlert is false, the same record gives its own Symbol and TriggerSymbol
    // is ignored.
    const CAlertLogRow row(a);
    EXPECT_EQ(row.Symbol, "MSFT");
    EXPECT_EQ(row.Time, "10:15:00");
    a.ScannerAlert = false;
    EXPECT_EQ(CAlertLogRow(a).Symbol, "HIGHS");
}

// Builds n log lines for one alert, oldest first. For i = 5 and id 1 the line is
// "1,20240105091005,S5, m, L 5". Adding i to 1000 keeps the stamp at 14 digits, and the symbol
// carries the line's number so that the tests can check the order.
std::vector<std::string> Lines(int n, int id = 1) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::to_string(id) + ",2024010509" + std::to_string(1000 + i) + ",S" + std::to_string(i) +
                      ", m, L " + std::to_string(i));
    return out;
}

TEST(AlertLogFeed, ShowsPendingRowsInBatchesAndDropsAnEarlierLoad) {
    CAlertLogFeed feed;
    feed.Load(Lines(450));
    std::vector<std::size_t> sizes;
    std::vector<CAlertLogRow> first;
    // 450 rows leave in batches of at most 200: 200, 200, 50. Running out does not end the load by
    // itself; Loading turns false only with the empty fourth batch.
    for (int tick = 0; tick < 4; ++tick) {
        auto batch = feed.NextBatch(false);
        if (tick == 0)
            first = batch;
        sizes.push_back(batch.size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{200, 200, 50, 0}));
    EXPECT_FALSE(feed.Loading()) << "the fourth tick stops the timer";
    EXPECT_EQ(first.front().Symbol, "S449") << "newest first while new rows go to the top";

    feed.Load(Lines(3));
    EXPECT_EQ(feed.NextBatch(true).front().Symbol, "S0") << "oldest first when they go to the bottom";

    // a new load while rows are pending shows each line once
    feed.Load(Lines(300));
    // This takes 200 rows and leaves 100 pending. The next Load must throw those away, or the
    // count below would come to 400.
    feed.NextBatch(false);
    feed.Load(Lines(300));
    std::size_t shown = 0;
    // The loop ends because an empty batch clears Loading; that batch adds 0 to the count.
    while (feed.Loading())
        shown += feed.NextBatch(false).size();
    EXPECT_EQ(shown, 300u);

    // a dialog's load keeps only its alert's lines
    std::vector<std::string> mixed = Lines(2, 7);
    for (const std::string& l : Lines(3, 8))
        mixed.push_back(l);
    feed.Load(mixed, 7);
    EXPECT_EQ(feed.PendingCount(), 2u);

    // A new row goes to index 0 only when both flags are false. Either flag alone gives the row
    // count, which puts it at the end.
    EXPECT_EQ(LogInsertIndex(false, false, 5), 0);
    EXPECT_EQ(LogInsertIndex(true, false, 5), 5);
    EXPECT_EQ(LogInsertIndex(false, true, 5), 5);
}

TEST(AlertsLookSettings, DefaultsOrderAndWidthsAsTheFileGivesThem) {
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "win.ini").string();
    AlertListLook list;
    // The file does not exist yet, so this load shows the defaults that a missing file gives.
    list.Load(file);
    EXPECT_EQ(list.Theme, 100);
    EXPECT_EQ(list.Back, Rgb(12, 12, 12));
    EXPECT_EQ(list.Widths, AlertListLook::kDefaultWidths);

    dir.write("win.ini",
              "[Alerts-0]\nAlertsColumns=1 0\nAlertsWidths=20 -1 250\nSkinAlertsText=1 2\nSkinTheme=42\n"
              "LogColumns=3 2 1 0\n"
              "[AlertLog-1]\nColumns=1 0\nWindowPos=10 20 300 200\nAlertID=7\n"
              "[AlertLog-0]\nWindowPos=10 20 300 200\n");
    list.Load(file);
    // A short saved order is filled up with the remaining column indexes, so "1 0" becomes 1, 0,
    // 2, 3, 4, 5.
    EXPECT_EQ(list.Order, (std::array<int, 6>{1, 0, 2, 3, 4, 5}));
    // The -1 in the middle of "20 -1 250" falls back to that column's default of 60 without
    // shifting the widths after it; the three missing ones take their defaults too.
    EXPECT_EQ(list.Widths, (std::array<int, 6>{20, 60, 250, 100, 100, 70}));
    EXPECT_EQ(list.Text, Rgb(1, 2, 0)) << "missing numbers of a colour count as 0";
    // Theme holds a scheme's Index, which is not its place in the AlertSchemes() array, so it must
    // go through SchemePosOfIndex before it is used as a subscript.
    EXPECT_EQ(AlertSchemes()[static_cast<std::size_t>(SchemePosOfIndex(list.Theme))].NameId, 3490);
    AlertLogLook log;
    log.Load(file);
    EXPECT_EQ(log.Order, (std::array<int, 5>{3, 2, 1, 0, 4}));

    AlertLogDlgLook dlg;
    dlg.Load("AlertLog-1", file);
    EXPECT_EQ(dlg.Order, (std::array<int, 4>{1, 0, 2, 3}));
    EXPECT_EQ(dlg.Widths, AlertLogDlgLook::kDefaultWidths) << "missing widths take the defaults";
    ASSERT_TRUE(dlg.Pos);
    EXPECT_FALSE(dlg.Centre);
    EXPECT_EQ(SavedLogDialogAlert(file, 1), 7);
    AlertLogDlgLook defaults;
    // Section 0 has the same WindowPos as section 1 but is opened centred, so only the size of the
    // stored rectangle counts for it.
    defaults.Load("AlertLog-0", file);
    EXPECT_TRUE(defaults.Centre) << "a new dialog opens centred at the stored size";
    // An alert id of 12 is passed in, yet reading section 0 back must give -1. Otherwise a new
    // dialog would start tied to the alert of the last one saved.
    defaults.Save("AlertLog-0", file, 12);
    EXPECT_EQ(SavedLogDialogAlert(file, 0), -1) << "the defaults carry no alert";
}

TEST(AlertsLookSettings, SchemesAndColumnTicks) {
    const AlertScheme& green = AlertSchemes()[static_cast<std::size_t>(SchemePosOfIndex(5))];
    EXPECT_EQ(green.NameId, 2688);
    EXPECT_EQ(green.Odd, Rgb(58, 112, 58));
    EXPECT_EQ(AlertSchemes().back().Index, kCustomScheme);
    int widths[4] = {50, 0, 0, 80};
    const bool shown[4] = {false, true, false, true};
    ApplyColumnFlags(widths, shown, 4);
    EXPECT_EQ(widths[0], 0);
    EXPECT_EQ(widths[1], 70) << "a column ticked again comes back at 70";
    EXPECT_EQ(widths[2], 0);
    EXPECT_EQ(widths[3], 80);
    EXPECT_FALSE(AlertFont::Parse("Sans,8,0"));
    const auto font = AlertFont::Parse("Sans,11,1,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(font);
    // Text() must write what Parse() reads, or a font would change or be lost each time the
    // settings are saved and loaded.
    EXPECT_EQ(AlertFont::Parse(font->Text()), font);
}

TEST(AlertRecordLine, NumbersIgnoreTheLocaleAndLongRecordsStayWhole) {
    // The pointer returned by setlocale may be overwritten by the next setlocale call, so the name
    // is copied into a string before the locale is changed.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // If this locale isn't installed, the call returns null and changes nothing; the checks then
    // run under the current locale. They use EXPECT and not ASSERT, so a failure still reaches the
    // line that restores the locale for the tests that follow.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    CAlert a;
    a.Symbol = "IBM";
    a.Value1 = 0;
    EXPECT_NE(a.Encode().find("~8=0~"), std::string::npos);
    a.Value1 = 2.5;
    EXPECT_NE(a.Encode().find("~8=2.5~"), std::string::npos) << (comma ? "under a comma locale" : "");
    std::setlocale(LC_NUMERIC, saved.c_str());

    // price and scanner records written before the one-shot field
    CAlert price, scanner;
    // A record without the one-shot field takes its value from the kind of alert: true for the
    // price record, false for the one with 18=1.
    price.Decode("1=1~3=IBM~");
    scanner.Decode("1=2~3=HIGHS~18=1~");
    EXPECT_TRUE(price.TriggerOnce);
    EXPECT_FALSE(scanner.TriggerOnce);

    // five texts near their limit make a record far over 4,095 characters
    CAlert big;
    big.Symbol = std::string(1000, 'S');
    big.SpreadLeg1 = std::string(1000, 'A');
    big.SpreadLeg2 = std::string(1000, 'B');
    big.Message = std::string(1000, 'M');
    big.WavFile = std::string(1000, 'W');
    const std::string line = big.Encode();
    // Guards the test's own premise: if the record were shorter, the round trip below would prove
    // nothing about long ones.
    ASSERT_GT(line.size(), 4095u);
    CAlert back;
    EXPECT_TRUE(back.Decode(line));
    EXPECT_EQ(back.WavFile, big.WavFile);
    // Encoding the decoded record again compares every encoded field at once, so a cut or lost
    // text anywhere shows up.
    EXPECT_EQ(back.Encode(), line);
}

} // namespace
