// The chart window's command rules and menus: a command needs bars on the chart unless it only
// changes how the next bars are drawn or opens something of its own.
#include "FrontEnd/Zari/chart/core/ChartCommands.h"

#include <algorithm>

namespace tvl::chart {

namespace {
// Turns command ids into interval codes, styles and tools through small tables, and builds the
// enabling and ticking rules on those lookups. IsCommandEnabled and IsCommandChecked try the
// lookups first and leave the remaining ids to a switch, so they depend on the value a lookup
// returns for a foreign id. ScrollStepOf only describes a move; carrying it out is left to the
// caller. The menus are static lists built on first use, in which a submenu is a flat run of
// entries between Open and Close.
constexpr int kIntervalCodes[] = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60, 500, 501, 502};
// The ids do not rise with the styles (style 3 is 40660, style 1 is 40664), so each pair is
// spelled out.
constexpr struct {
    unsigned id;
    int style;
} kPriceStyles[] = {{40659, 0}, {40664, 1}, {40665, 2}, {40660, 3}, {40667, 4},
                    {40661, 5}, {40669, 6}, {40662, 7}, {40671, 8}};
}  // namespace

int IntervalOfCommand(unsigned id) {
    if (id < ID_INTERVAL_FIRST || id > ID_INTERVAL_LAST)
        return 0;
    // The check above keeps the index within the 15 entries: 40605 gives index 0 and code 1, 40616
    // gives index 11 and code 60, 40619 gives index 14 and code 502.
    return kIntervalCodes[id - ID_INTERVAL_FIRST];
}

int ChartStyleOfCommand(unsigned id) {
    switch (id) {
    case ID_STYLE_CANDLES: return 500;
    case ID_STYLE_BARS: return 501;
    case ID_STYLE_LINE: return 502;
    default: return 0;
    }
}

int PriceStyleOfCommand(unsigned id) {
    for (const auto& p : kPriceStyles)
        if (p.id == id)
            return p.style;
    // Not 0, which is the style of command 40659.
    return -1;
}

// The ids have gaps (40678 and 40687 are no tools, and 40696 stands apart), so a tool is found by
// searching this list and not by its offset from the first id.
const std::vector<DrawingTool>& DrawingTools() {
    static const std::vector<DrawingTool> tools = {
        {40673, "Ellipse", 0, 63120},
        {40683, "Rectangle", 1, 63121},
        {40686, "Trend Line", 2, 63122},
        {40684, "Speed Lines", 3, 63123},
        {40680, "Gann Fann", 4, 63124},
        {40675, "Fibonacci Arcs", 5, 63125},
        {40676, "Fibonacci Fan", 6, 63126},
        {40677, "Fibonacci Retracements", 7, 63127},
        {40688, "Time Zones", 8, 63128},
        {40685, "Tirone Levels", 9, 63129},
        {40681, "Quadrant Lines", 10, 63130},
        {40682, "Raff Regression", 11, 63131},
        {40674, "Error Channel", 12, 63132},
        {40679, "Freehand", 13, 63133},
        {40696, "Horizontal", 14, 63134},
    };
    return tools;
}

const DrawingTool* DrawingToolOfCommand(unsigned id) {
    for (const auto& t : DrawingTools())
        if (t.id == id)
            return &t;
    return nullptr;
}

bool IsCommandEnabled(unsigned id, const ChartCommandState& s) {
    const bool bars = s.RecordCount > 0;
    if (DrawingToolOfCommand(id) != nullptr)
        return bars;
    if (IntervalOfCommand(id) != 0)
        return bars;
    if (ChartStyleOfCommand(id) != 0)
        return true;
    // Styles 5 to 7 need volume on the chart; the others can be chosen even before any bars have
    // arrived.
    if (const int style = PriceStyleOfCommand(id); style >= 0)
        return (style >= 5 && style <= 7) ? s.VolumePresent : true;
    switch (id) {
    case ID_DATA_RANGE:
    case ID_DATA_ALL:
        return bars && !s.Percent;
    case ID_SCROLL_FORWARD:
    case ID_PAGE_FORWARD:
    case ID_SCROLL_END:
        // With 200 records and the last visible at 200 there is nothing ahead, so these go grey.
        // The backward commands below have no such limit, because at the first record ScrollStepOf
        // turns them into a request for older bars.
        return bars && s.LastVisible < s.RecordCount;
    case ID_SCROLL_BACK:
    case ID_PAGE_BACK:
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_PICK_RANGE:
    case ID_PERCENT:
    case ID_RESCALE:
    case ID_INFO_PANEL:
    case ID_ADD_STUDY:
    case ID_ADD_COMBO_STUDY:
    case ID_STUDY_COMBO:
    case ID_SAVE_PICTURE:
    case ID_INTERVAL_COMBO:
    case ID_DARVAS_BOX:
        return bars;
    case ID_REMOVE_STUDY:
    case ID_STUDY_COLOR:
        // The price series stays, and the volume while VWAP reads it.
        return s.ClickedObject.find(".close") == std::string::npos &&
               !(s.ClickedObject.find(".volume") != std::string::npos && s.VwapStudy);
    case ID_DELETE_OBJECT:
    case ID_OBJECT_COLOR:
        return !s.SelectedObject.empty();
    case ID_ALERT_SETTINGS:
        return s.SelectedIsLine;
    case ID_REMOVE_ALERT:
        return s.SelectedIsLine && s.SelectedHasAlert;
    default:
        return true;
    }
}

bool IsCommandChecked(unsigned id, const ChartCommandState& s) {
    if (const int code = IntervalOfCommand(id); code != 0)
        return code == s.Interval;
    if (const int style = ChartStyleOfCommand(id); style != 0)
        return style == s.ChartStyle;
    if (const int style = PriceStyleOfCommand(id); style >= 0)
        return style == s.PriceStyle;
    switch (id) {
    case ID_PERCENT: return s.Percent;
    case ID_INFO_PANEL: return s.InfoPanel;
    case ID_DARVAS_BOX: return s.DarvasBox;
    default: return false;
    }
}

ScrollStep ScrollStepOf(unsigned id, int firstVisible, int lastVisible, int recordCount, int span) {
    using K = ScrollStep::Kind;
    // A span of 0 or less would make a page step that moves nothing or runs the wrong way.
    span = std::max(1, span);
    switch (id) {
    case ID_ZOOM_IN: return {K::ZoomIn, 10};
    // With the first visible record at 11 there are ten older ones to bring in; at 10 there are
    // only nine, so older bars are requested instead, with type '-'.
    case ID_ZOOM_OUT: return firstVisible > 10 ? ScrollStep{K::ZoomOut, 10} : ScrollStep{K::PageBack, 0, '-'};
    case ID_SCROLL_BACK: return firstVisible > 1 ? ScrollStep{K::ScrollBack, 1} : ScrollStep{K::PageBack, 0, '<'};
    // The same rule for a whole page: with a span of 50, record 51 steps back 50 to record 1,
    // while record 50 asks for older bars.
    case ID_PAGE_BACK: return firstVisible > span ? ScrollStep{K::ScrollBack, span} : ScrollStep{K::PageBack, 0, '<'};
    case ID_SCROLL_FORWARD: return {K::ScrollForward, 1};
    // The step is not cut to the records left, so near the end `n` can be larger than what
    // remains.
    case ID_PAGE_FORWARD: return {K::ScrollForward, span};
    // 500 records with the last visible at 480 give a step of 20; the lower limit of 0 keeps the
    // step from turning negative.
    case ID_SCROLL_END: return {K::ScrollForward, std::max(0, recordCount - lastVisible)};
    case ID_PICK_RANGE: return {K::PickRange};
    default: return {};
    }
}

namespace {
using E = ChartMenuEntry;
constexpr E Sep{E::Separator};
E Cmd(unsigned id, int text) { return {E::Command, id, text}; }
E Sub(int text) { return {E::Open, 0, text}; }
constexpr E End{E::Close};
}  // namespace

const std::vector<ChartMenuEntry>& ActionsMenu() {
    static const std::vector<ChartMenuEntry> menu = {
        Cmd(ID_CHANGE_SYMBOL, 62350), Cmd(ID_NEW_CHART, 62354), Sep,
        Cmd(ID_OPEN_CHART, 62351), Cmd(ID_SAVE_CHART, 62352), Cmd(ID_SAVE_PICTURE, 62353), Sep,
        Cmd(ID_DATA_ALL, 62385), Cmd(ID_DATA_RANGE, 62386), Sep,
        Cmd(ID_SEND_SYMBOL, 32853), Cmd(ID_START_LINK, 32886), Sep,
        Cmd(ID_SETTINGS, 62355), Cmd(ID_SAVE_DEFAULT, 32862),
    };
    return menu;
}

const std::vector<ChartMenuEntry>& ChartMenu() {
    static const std::vector<ChartMenuEntry> menu = [] {
        std::vector<ChartMenuEntry> m;
        m.push_back(Sub(62356));
        // The interval texts are those of the interval combo.
        constexpr int texts[] = {4952, 4953, 4954, 4955, 4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4949, 4950, 4951};
        // The texts pair with the ids by position, so they must keep the order of kIntervalCodes:
        // i = 12 is command 40617, code 500, with text 4949.
        for (unsigned i = 0; i < 15; ++i)
            m.push_back(Cmd(ID_INTERVAL_FIRST + i, texts[i]));
        m.push_back(End);
        m.push_back(Sub(62357));
        m.push_back(Cmd(ID_STYLE_CANDLES, 62358));
        m.push_back(Cmd(ID_STYLE_BARS, 62359));
        m.push_back(Cmd(ID_STYLE_LINE, 62360));
        m.push_back(End);
        m.push_back(Sub(62361));
        // The text follows the style number, not the loop index: style 8 gets 62370, the last id
        // before the zoom entries start at 62371.
        for (unsigned i = 0; i < 9; ++i)
            m.push_back(Cmd(kPriceStyles[i].id, 62362 + kPriceStyles[i].style));
        m.push_back(End);
        m.push_back(Sep);
        // The first element names std::pair so that the list has a type; the bare braces after it
        // take that type.
        for (const auto& [id, text] : {std::pair{ID_ZOOM_IN, 62371}, {ID_ZOOM_OUT, 62372}, {ID_SCROLL_BACK, 62373},
                                       {ID_SCROLL_FORWARD, 62374}, {ID_PAGE_BACK, 62375}, {ID_PAGE_FORWARD, 62376},
                                       {ID_SCROLL_END, 62377}, {ID_PICK_RANGE, 62378}})
            m.push_back(Cmd(id, text));
        m.push_back(Sep);
        m.push_back(Cmd(ID_PERCENT, 62379));
        m.push_back(Cmd(ID_RESCALE, 62380));
        m.push_back(Cmd(ID_INFO_PANEL, 62381));
        m.push_back(Sep);
        m.push_back(Cmd(ID_ADD_STUDY, 62382));
        m.push_back(Cmd(ID_DARVAS_BOX, 62383));
        m.push_back(Sub(63100));
        // Filled from the tool table, so a tool added there appears in this menu and gets its
        // enabling rule without a change here.
        for (const auto& t : DrawingTools())
            m.push_back(Cmd(t.id, t.text));
        m.push_back(End);
        return m;
    }();
    return menu;
}

const std::vector<ChartMenuEntry>& TabMenu() {
    // 6262 ("Close %s") takes the clicked tab's text.
    static const std::vector<ChartMenuEntry> menu = {Cmd(ID_CLOSE_TAB, 6262), Cmd(ID_CLOSE_OTHER_TABS, 62384)};
    return menu;
}

const std::vector<ChartMenuEntry>& SeriesMenu() {
    static const std::vector<ChartMenuEntry> menu = {Cmd(ID_REMOVE_STUDY, 63101), Cmd(ID_STUDY_COLOR, 63102)};
    return menu;
}

const std::vector<ChartMenuEntry>& DrawnObjectMenu() {
    // One list serves lines and other objects alike: IsCommandEnabled greys both alert entries
    // unless a horizontal line is selected, and the removal also when that line has no alert.
    static const std::vector<ChartMenuEntry> menu = {Cmd(ID_OBJECT_COLOR, 63103), Cmd(ID_DELETE_OBJECT, 63104), Sep,
                                                     Cmd(ID_ALERT_SETTINGS, 63105), Cmd(ID_REMOVE_ALERT, 63106)};
    return menu;
}

const std::vector<ChartMenuEntry>& TextMarkMenu() {
    static const std::vector<ChartMenuEntry> menu = {Cmd(ID_DELETE_OBJECT, 63104)};
    return menu;
}

}  // namespace tvl::chart
