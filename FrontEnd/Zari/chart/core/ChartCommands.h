// The chart window's commands: their ids, when each is enabled and ticked, what the interval,
// style, scroll and zoom commands do, and the entries of the window's menus.
#pragma once

#include <string>
#include <vector>

namespace tvl::chart {

enum ChartCommand : unsigned {
    ID_SEND_SYMBOL = 32853, ID_SAVE_DEFAULT = 32862, ID_START_LINK = 32886,
    ID_CLOSE_TAB = 33174, ID_CLOSE_OTHER_TABS = 33176,
    ID_CHANGE_SYMBOL = 33285, ID_OPEN_CHART = 33286, ID_SAVE_CHART = 33287, ID_ADD_STUDY = 33288,
    ID_SCROLL_BACK = 33293, ID_SCROLL_FORWARD = 33294, ID_SCROLL_END = 33295, ID_PICK_RANGE = 33296,
    ID_ZOOM_IN = 33297, ID_ZOOM_OUT = 33298, ID_PAGE_BACK = 33299, ID_PAGE_FORWARD = 33300,
    ID_DARVAS_BOX = 33304, ID_REMOVE_STUDY = 33305, ID_STUDY_COLOR = 33306,
    ID_ACTIONS_MENU = 40601, ID_CHART_MENU = 40603, ID_INTERVAL_COMBO = 40604,
    ID_INTERVAL_FIRST = 40605, ID_INTERVAL_LAST = 40619,
    ID_SAVE_PICTURE = 40621, ID_STYLE_BARS = 40625, ID_STYLE_CANDLES = 40626, ID_STYLE_LINE = 40628,
    ID_DATA_RANGE = 40644, ID_DATA_ALL = 40645, ID_NEW_CHART = 40649, ID_INFO_PANEL = 40657,
    ID_TOOL_FIRST = 40673, ID_TOOL_LAST = 40688, ID_DELETE_OBJECT = 40689, ID_OBJECT_COLOR = 40690,
    ID_STUDY_COMBO = 40693, ID_TOOL_HORIZONTAL = 40696, ID_ALERT_SETTINGS = 40698, ID_REMOVE_ALERT = 40699,
    ID_RESCALE = 40705, ID_PERCENT = 40706,
    ID_SETTINGS = 59148, ID_ADD_COMBO_STUDY = 59156,
};

// What the enabling and ticking rules look at.
struct ChartCommandState {
    int RecordCount = 0;
    int LastVisible = 0;
    int Interval = 1;
    int ChartStyle = 501;
    int PriceStyle = 0;
    bool VolumePresent = false;
    bool Percent = false;
    bool InfoPanel = true;
    bool DarvasBox = false;
    std::string ClickedObject;     // the object of the last context menu
    bool VwapStudy = false;        // a study of type 83 (it reads the volume)
    std::string SelectedObject;
    bool SelectedIsLine = false;   // the selection is a horizontal line
    bool SelectedHasAlert = false; // ... with an alert source
};

// A drawing tool: its command, its name (the base of the object's name), its kind and the text id
// of its menu entry.
struct DrawingTool {
    unsigned id;
    const char* name;
    int kind;
    int text;
};
const std::vector<DrawingTool>& DrawingTools();
const DrawingTool* DrawingToolOfCommand(unsigned id);

// The interval code of an interval command (40605-40619), 0 for any other id.
int IntervalOfCommand(unsigned id);
// The chart style (500, 501, 502) of a style command, 0 for any other id.
int ChartStyleOfCommand(unsigned id);
// The price style (0-8) of a price-style command, -1 for any other id.
int PriceStyleOfCommand(unsigned id);

bool IsCommandEnabled(unsigned id, const ChartCommandState& s);
bool IsCommandChecked(unsigned id, const ChartCommandState& s);

// What a scroll or zoom command does with the visible range: `n` records, or older bars asked for
// with request type `page` when the first record is reached.
struct ScrollStep {
    enum Kind { None, ZoomIn, ZoomOut, ScrollBack, ScrollForward, PageBack, PickRange } kind = None;
    int n = 0;
    char page = 0;
};
ScrollStep ScrollStepOf(unsigned id, int firstVisible, int lastVisible, int recordCount, int span);

// A menu entry: a command with its text id (or a literal text), a separator (id 0), or the start
// (Open) and end (Close) of a submenu.
struct ChartMenuEntry {
    enum Kind { Command, Separator, Open, Close } kind = Command;
    unsigned id = 0;
    int text = 0;
    const char* literal = nullptr;
};
// The toolbar's "Actions" menu and its "Chart" menu (also the chart's menu where nothing lies
// under the cursor), and the tab strip's menu.
const std::vector<ChartMenuEntry>& ActionsMenu();
const std::vector<ChartMenuEntry>& ChartMenu();
const std::vector<ChartMenuEntry>& TabMenu();
// The menus of a right-clicked series (kind 1000), drawn object (604) and text or mark (1002).
const std::vector<ChartMenuEntry>& SeriesMenu();
const std::vector<ChartMenuEntry>& DrawnObjectMenu();
const std::vector<ChartMenuEntry>& TextMarkMenu();

}  // namespace tvl::chart
