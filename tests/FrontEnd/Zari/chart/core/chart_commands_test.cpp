// The chart window's commands: which need bars, what is ticked, and what the scroll and zoom
// commands do at the first bar; the settings dialog's checks and their consequences.
#include <gtest/gtest.h>

#include <algorithm>

#include "FrontEnd/Zari/chart/core/ChartCommands.h"
#include "FrontEnd/Zari/chart/core/ChartSettingsRules.h"
#include "FrontEnd/Zari/chart/core/ChartStudyRules.h"

#include <set>

using namespace tvl::chart;

namespace {

// The same ids are asked of a chart without bars and of one with 300 bars, so a row tells a
// command that needs bars (false, true) from one that works always (true, true) and one that needs
// something more (false, false).
TEST(ChartCommands, EnablingNeedsBarsVolumeOrAHiddenLastRecord) {
    ChartCommandState empty;
    ChartCommandState bars;
    bars.RecordCount = 300;
    // LastVisible equal to RecordCount means the view stands at the newest bar, so there is
    // nothing to scroll forward to.
    bars.LastVisible = 300;
    struct Row {
        unsigned id;
        bool withoutBars, withBars;
    } rows[] = {
        {40605, false, true},          // intervals need bars
        {40619, false, true},
        {ID_STYLE_CANDLES, true, true}, // chart styles always
        {40659, true, true},           // price style 0 always
        {40661, false, false},         // heikin-ashi only with the volume series
        {ID_SCROLL_FORWARD, false, false}, // the last record is visible
        {ID_PAGE_BACK, false, true},
        {ID_PERCENT, false, true},
        {ID_SAVE_PICTURE, false, true},
        {ID_SETTINGS, true, true},
        {ID_OPEN_CHART, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsCommandEnabled(r.id, empty), r.withoutBars) << r.id;
        EXPECT_EQ(IsCommandEnabled(r.id, bars), r.withBars) << r.id;
    }
    // These two changes lift the two refusals that bars alone did not: the volume series allows
    // 40661, and 20 records hidden to the right (281 to 300) allow scrolling to the end.
    bars.VolumePresent = true;
    bars.LastVisible = 280;
    EXPECT_TRUE(IsCommandEnabled(40661, bars));
    EXPECT_TRUE(IsCommandEnabled(ID_SCROLL_END, bars));
}

TEST(ChartCommands, CodesAndTicks) {
    // Minute commands give the minutes themselves, while 40617 to 40619 give codes from 500 up for
    // the bars counted in days. An id outside the range gives 0, which is no interval.
    EXPECT_EQ(IntervalOfCommand(40605), 1);
    EXPECT_EQ(IntervalOfCommand(40611), 10);
    EXPECT_EQ(IntervalOfCommand(40616), 60);
    EXPECT_EQ(IntervalOfCommand(40617), 500);
    EXPECT_EQ(IntervalOfCommand(40619), 502);
    EXPECT_EQ(IntervalOfCommand(40604), 0);
    // The ids do not run in the order of the style codes: 40626 is 500 and 40625 is 501, so the
    // code cannot be had by subtracting a base.
    EXPECT_EQ(ChartStyleOfCommand(40626), 500);
    EXPECT_EQ(ChartStyleOfCommand(40625), 501);
    EXPECT_EQ(ChartStyleOfCommand(40628), 502);
    EXPECT_EQ(PriceStyleOfCommand(40667), 4);
    EXPECT_EQ(PriceStyleOfCommand(40671), 8);
    // No price style is -1 here, not 0 as for intervals, because 0 is itself a price style.
    EXPECT_EQ(PriceStyleOfCommand(40605), -1);
    ChartCommandState s;
    s.Interval = 15;
    s.ChartStyle = 502;
    s.PriceStyle = 4;
    s.Percent = true;
    // A command is ticked when its code equals the state's value: 40613 stands for the 15 minutes
    // set above, and its neighbour 40612 stays unticked.
    EXPECT_TRUE(IsCommandChecked(40613, s));
    EXPECT_FALSE(IsCommandChecked(40612, s));
    EXPECT_TRUE(IsCommandChecked(40628, s));
    EXPECT_TRUE(IsCommandChecked(40667, s));
    EXPECT_TRUE(IsCommandChecked(ID_PERCENT, s));
}

// ScrollStepOf takes the command, the first and last visible record, the record count and the span
// shown. It only decides: the result says whether to move the view by n records or to ask the
// server for a page, with the request's character in page.
TEST(ChartCommands, ScrollingAtTheFirstBarAsksForOlderBars) {
    using K = ScrollStep::Kind;
    // First visible 5 with a span of 25: a page back is a request, not a scroll.
    ScrollStep s = ScrollStepOf(ID_PAGE_BACK, 5, 29, 300, 25);
    // A page of 25 back from record 5 would start before record 1, so older bars are needed. From
    // record 100 the whole page is there, and n is the span.
    EXPECT_EQ(s.kind, K::PageBack);
    EXPECT_EQ(s.page, '<');
    s = ScrollStepOf(ID_PAGE_BACK, 100, 124, 300, 25);
    EXPECT_EQ(s.kind, K::ScrollBack);
    EXPECT_EQ(s.n, 25);
    EXPECT_EQ(ScrollStepOf(ID_SCROLL_BACK, 1, 25, 300, 25).page, '<');
    // Scrolling by a single step needs just one bar to the left, so record 2 still scrolls and
    // only record 1 turns into a request.
    EXPECT_EQ(ScrollStepOf(ID_SCROLL_BACK, 2, 26, 300, 25).kind, K::ScrollBack);
    // Zooming out at the first ten bars widens with older bars ("-").
    EXPECT_EQ(ScrollStepOf(ID_ZOOM_OUT, 10, 40, 300, 30).page, '-');
    EXPECT_EQ(ScrollStepOf(ID_ZOOM_OUT, 11, 40, 300, 30).kind, K::ZoomOut);
    s = ScrollStepOf(ID_SCROLL_END, 200, 250, 300, 51);
    EXPECT_EQ(s.kind, K::ScrollForward);
    // The distance to the end is the record count less the last visible record, 300 - 250 = 50;
    // the span of 51 plays no part.
    EXPECT_EQ(s.n, 50);
}

// Both menus are flat lists in which Open and Close entries bracket a submenu. One id list is kept
// across the two, so a command that stood in both menus would fail as well.
TEST(ChartCommands, MenusCarryEveryCommandOnce) {
    std::vector<unsigned> ids;
    int depth = 0;
    for (const auto* menu : {&ActionsMenu(), &ChartMenu()})
        for (const ChartMenuEntry& e : *menu) {
            depth += e.kind == ChartMenuEntry::Open ? 1 : e.kind == ChartMenuEntry::Close ? -1 : 0;
            if (e.kind == ChartMenuEntry::Command) {
                // The count is taken before the id is added, so the first sight of an id must find
                // none.
                EXPECT_EQ(std::count(ids.begin(), ids.end(), e.id), 0) << e.id;
                EXPECT_NE(e.text, 0) << e.id;
                ids.push_back(e.id);
            }
        }
    // Each Open adds one and each Close takes one away, so any other total means a submenu left
    // open or closed twice.
    EXPECT_EQ(depth, 0);
    for (unsigned id = ID_INTERVAL_FIRST; id <= ID_INTERVAL_LAST; ++id)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    // The element type is written out so that the named ids and the literal 40671u can share one
    // list, whatever type the ids are declared with.
    for (unsigned id : std::initializer_list<unsigned>{ID_OPEN_CHART, ID_SAVE_CHART, ID_SAVE_PICTURE, ID_SETTINGS, ID_PERCENT, ID_STYLE_LINE, 40671u})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
}

// A failed check gives the message to show and the id of the control that gets the focus; an empty
// result lets the dialog close. The first argument switches the range check on and the fourth the
// font size check.
TEST(ChartSettingsRules, ChecksOnOk) {
    auto p = CheckChartSettings(true, "160000", "093000", false, "");
    // ASSERT rather than EXPECT, because the next lines read through p and must not run when it is
    // empty.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "Invalid range.");
    EXPECT_EQ(p->focus, 1166);
    EXPECT_FALSE(CheckChartSettings(true, "093000", "093000", false, ""));  // equal times pass
    EXPECT_FALSE(CheckChartSettings(false, "160000", "093000", false, ""));  // no range, no check
    p = CheckChartSettings(false, "", "", true, "");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, "Please select font size.");
    EXPECT_EQ(p->focus, 1019);
    // A size that is not offered gives -1, since 0 is the index of the first choice.
    EXPECT_EQ(FontSizeIndex(13), -1);
    EXPECT_EQ(FontSizeIndex(24), 10);
    EXPECT_EQ(FontSizeChoices().size(), 16u);
}

TEST(ChartSettingsRules, EffectsOfAChange) {
    ChartViewSettings before;
    // Set explicitly so that turning it on below counts as a change whatever the default is.
    before.SortTabs = false;
    ChartViewSettings after = before;
    after.SortTabs = true;
    after.TabBar = false;
    after.ShowExes = true;
    // EffectsOf compares the two settings and names the work that follows. None of the three
    // changes so far alters which bars are wanted, so no reload is due.
    ChartSettingsEffects e = EffectsOf(before, after);
    EXPECT_TRUE(e.ResortTabs);
    EXPECT_TRUE(e.Relayout);
    EXPECT_FALSE(e.Reload);
    EXPECT_TRUE(e.ShowExecutions);
    // A new range end changes which bars belong on the chart, so they must be loaded again. The
    // earlier changes are still in the comparison.
    after.RangeEnd = "153000";
    e = EffectsOf(before, after);
    EXPECT_TRUE(e.Reload);
    EXPECT_FALSE(e.ShowExecutions);  // the reload shows them again
    ChartViewSettings black;
    black.SkinBack1Color = 0;
    black.SkinBack2Color = 0;
    // The settings are changed in place: a back colour of 0 becomes 1, which looks the same as
    // black.
    TakeBackColours(black);
    EXPECT_EQ(black.SkinBack1Color, 1u);
    EXPECT_EQ(black.SkinBack2Color, 1u);
}

}  // namespace

#include "FrontEnd/Zari/chart/core/TradeMarks.h"

#include <cstdlib>
#include <ctime>

namespace {

TEST(TradeMarks, BarStartKindValueAndText) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // Turns the bar start back into local hours, minutes and seconds, so the expected values read
    // as clock times. The check inside is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    const auto startOf = [](const char* time, int interval) {
        std::int64_t at = 0;
        EXPECT_TRUE(tvl::chart::TradeBarStart(time, interval, at)) << time;
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm local{};
        localtime_r(&t, &local);
        // Six digits and the closing zero need seven characters; strftime writes nothing usable
        // into a buffer that is too small.
        char buf[8];
        std::strftime(buf, sizeof buf, "%H%M%S", &local);
        return std::string(buf);
    };
    EXPECT_EQ(startOf("20240105100745", 5), "100500");  // seconds dropped, back to the bar's minute
    EXPECT_EQ(startOf("20240105100745", 3), "100600");  // a 3-minute chart: the 10:06 bar
    EXPECT_EQ(startOf("20240105100500", 5), "100500");
    // Minutes go down to a multiple of the interval: 44 at 15 minutes gives 30, although 10:45 is
    // only a second away.
    EXPECT_EQ(startOf("20240105104459", 15), "103000");
    EXPECT_EQ(startOf("20240105105900", 60), "100000");
    EXPECT_EQ(startOf("202401051007", 1), "100700");
    std::int64_t at = 0;
    // An empty time is refused through the return value, so a trade without one gets no bar.
    EXPECT_FALSE(tvl::chart::TradeBarStart("", 5, at));
    EXPECT_EQ(tvl::chart::TradeMarkKind('B'), 1);
    EXPECT_EQ(tvl::chart::TradeMarkKind('M'), 1);
    EXPECT_EQ(tvl::chart::TradeMarkKind('S'), 2);
    // In percent mode the mark uses the same scale as the bars, (51 - 50) / 50 * 100 = 2, and a
    // previous close of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(tvl::chart::TradeMarkValue(51.0, true, 50.0), 2.0);
    EXPECT_DOUBLE_EQ(tvl::chart::TradeMarkValue(51.0, true, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(tvl::chart::TradeMarkValue(51.0, false, 50.0), 51.0);
    EXPECT_EQ(tvl::chart::TradeMarkText(300, 51.256), "300 @ 51.26");
    unsetenv("TZ");
    tzset();
}

}  // namespace

#include "FrontEnd/Zari/chart/core/ChartOverrides.h"

namespace {

// A correction is kept under symbol, interval and bar time joined by underscores, the key that
// Find takes below. Equal times under another interval or symbol are separate entries.
TEST(ChartOverrides, CorrectionsByPrefixAndTheirBars) {
    tvl::chart::ChartOverrides o;
    o.Set("IBM", 1, "20240105100000", 11, 9, 10, 10.5, 700);
    o.Set("IBM", 15, "20240105100000", 1, 1, 1, 1, 1);
    o.Set("XIBM", 1, "20240105100000", 2, 2, 2, 2, 2);
    CChartItem bar;
    bar.Time = "20240105100000";
    bar.Close = 99;
    bar.BarText = "id";
    tvl::chart::ApplyOverride(&o, "IBM", 1, bar);
    EXPECT_EQ(bar.Close, 10.5);
    EXPECT_EQ(bar.Volume, 700);
    EXPECT_EQ(bar.BarText, "id");  // the bar's Id stays for the next page
    CChartItem other;
    other.Time = "20240105100100";
    other.Close = 99;
    // This bar is one minute later and has no correction, so it must come back unchanged.
    tvl::chart::ApplyOverride(&o, "IBM", 1, other);
    EXPECT_EQ(other.Close, 99);
    // Reset of IBM at one minute: IBM at 15 minutes and XIBM keep theirs.
    o.RemovePrefix(tvl::chart::ChartOverrides::Prefix("IBM", 1));
    EXPECT_EQ(o.Find("IBM_1_20240105100000"), nullptr);
    EXPECT_NE(o.Find("IBM_15_20240105100000"), nullptr);
    EXPECT_NE(o.Find("XIBM_1_20240105100000"), nullptr);
}

}  // namespace

namespace {

TEST(ChartStudyCommands, ToolsNeedBarsAndObjectCommandsTheirObject) {
    ChartCommandState s;
    EXPECT_FALSE(IsCommandEnabled(ID_TOOL_HORIZONTAL, s));
    s.RecordCount = 10;
    for (const auto& tool : DrawingTools())
        EXPECT_TRUE(IsCommandEnabled(tool.id, s)) << tool.name;
    EXPECT_EQ(DrawingTools().size(), 15u);
    EXPECT_EQ(DrawingToolOfCommand(40679)->kind, 13);  // freehand
    // An id that is no drawing tool gives null, so callers have to test the pointer before reading
    // the tool.
    EXPECT_EQ(DrawingToolOfCommand(40653), nullptr);
    // The price series can never be removed, and the volume only while no VWAP study is on the
    // chart. The VWAP flag does not hold back other studies, as the last row shows.
    const struct {
        std::string clicked;
        bool vwap;
        bool removable;
    } removals[] = {{"SMA", false, true}, {"IBM.close", false, false}, {"IBM.volume", false, true},
                    {"IBM.volume", true, false}, {"SMA", true, true}};
    for (const auto& r : removals) {
        s.ClickedObject = r.clicked;
        s.VwapStudy = r.vwap;
        EXPECT_EQ(IsCommandEnabled(ID_REMOVE_STUDY, s), r.removable) << r.clicked << r.vwap;
        EXPECT_EQ(IsCommandEnabled(ID_STUDY_COLOR, s), r.removable);
    }
    // No object is selected yet, so the object commands are off even though the chart has bars.
    EXPECT_FALSE(IsCommandEnabled(ID_DELETE_OBJECT, s));
    EXPECT_FALSE(IsCommandEnabled(ID_ALERT_SETTINGS, s));
    s.SelectedObject = "Horizontal";
    // Alert settings are asked for with a line selected, and removing an alert further needs one
    // to exist on it.
    s.SelectedIsLine = true;
    EXPECT_TRUE(IsCommandEnabled(ID_OBJECT_COLOR, s));
    EXPECT_TRUE(IsCommandEnabled(ID_ALERT_SETTINGS, s));
    EXPECT_FALSE(IsCommandEnabled(ID_REMOVE_ALERT, s));  // no alert on it yet
    s.SelectedHasAlert = true;
    EXPECT_TRUE(IsCommandEnabled(ID_REMOVE_ALERT, s));
}

TEST(ChartStudyRules, FreeNamesAlertStacksAndEditorNumbers) {
    std::set<std::string> taken{"SMA", "SMA 2"};
    const auto isTaken = [&taken](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(UniqueSeriesName("RSI", isTaken, [] { return 2; }), "RSI");
    // "SMA" and "SMA 2" are both taken, so the number goes on to 3. The third argument, the
    // chart's series count, limits the tries.
    EXPECT_EQ(UniqueSeriesName("SMA", isTaken, [] { return 5; }), "SMA 3");
    // After as many tries as the chart has series, the next name is taken untried.
    EXPECT_EQ(UniqueSeriesName("SMA", isTaken, [] { return 1; }), "SMA 2");

    AlertOccurrences stack;
    stack.Add(true, "10.00");
    stack.Add(false, "11.00");
    EXPECT_EQ(stack.Newest()->text, "11.00");
    // Going back drops the newest entry and shows the one below it. The last entry stays: the
    // second call returns false.
    EXPECT_TRUE(stack.ShowPrevious());
    EXPECT_TRUE(stack.Newest()->up);
    EXPECT_FALSE(stack.ShowPrevious());
    // The source is checked apart from the triggers: both directions are ticked here and it is
    // still refused. With a source, one direction is enough.
    EXPECT_EQ(CheckAlert("", true, true), AlertRefusal::NoSource);
    EXPECT_EQ(CheckAlert("SMA", false, false), AlertRefusal::NoTrigger);
    EXPECT_EQ(CheckAlert("SMA", false, true), AlertRefusal::None);

    // Thousands separators are dropped only when they are the one given, so "1,5" without one is
    // refused rather than read as 15. Spaces around a number are allowed; a negative number,
    // trailing letters and an empty text are not.
    const struct {
        const char* text;
        const char* thousands;
        bool ok;
        double value;
    } numbers[] = {{"123.5", "", true, 123.5}, {" 7 ", "", true, 7}, {"1,234,567", ",", true, 1234567},
                   {"1.234.567", ".", true, 1234567}, {"12x", "", false, 0}, {"", "", false, 0},
                   {"abc", "", false, 0}, {"-3", "", false, 0}, {"1,5", "", false, 0}};
    for (const auto& n : numbers) {
        double v = -1;
        EXPECT_EQ(ParseChartNumber(n.text, n.thousands, v), n.ok) << n.text;
        // The value is compared only after a successful read; for refused text the test asks
        // nothing of v.
        if (n.ok)
            EXPECT_DOUBLE_EQ(v, n.value) << n.text;
    }
}

}  // namespace
