// The imbalance monitor's commands, free of Qt: what its menu bar, its row menu and its heading
// menu hold, and when each command is enabled or checked.
#pragma once
#include <string>
#include <vector>

namespace tvl::marketinfo {

enum ImbMonCommand : unsigned {
    kImbLevelOne = 32775, kImbLevelTwo = 32797, kImbTimeSales = 32808, kImbChartProgram = 32817,
    kImbStockChart = 33394, kImbSymbolBar = 32803, kImbMenuBar = 32804, kImbLinkWindow = 32886,
    kImbEditColumn = 32846, kImbClearColumn = 32847, kImbClearAll = 33177, kImbOpenFilter = 33182,
    kImbSaveFilter = 33183, kImbSaveFilterAs = 33184, kImbFilterByCell = 33245, kImbSendLink = 32904,
    kImbLinkNotice = 32853, kImbHeaderRow = 32917, kImbSettings = 32919, kImbPrint = 57607,
    kImbPrintDirect = 57608, kImbPrintPreview = 57609, kImbCopy = 57634
};

// What the window is in when a menu opens.
struct ImbMonCommandState {
    bool FocusRecord = false;      // the focus row shows a record
    bool FocusSymbol = false;      // ... and that record has a symbol
    int LinkGroup = 0;
    bool OnHeading = false;        // the right-clicked cell is in the heading row
    bool OnDataCell = false;       // the right-clicked cell is a data cell
    bool ColumnFiltered = false;   // the right-clicked column has a condition
    bool AnyCondition = false;
    bool SymbolBar = false, MenuBar = false, HeaderRow = false;
};

bool ImbMonEnabled(unsigned id, const ImbMonCommandState& s);
// Whether the command shows a check mark (false for commands that never do).
bool ImbMonChecked(unsigned id, const ImbMonCommandState& s);
bool ImbMonCheckable(unsigned id);

// One entry of a menu: a command with its language text and the words used when the language has
// none; command 0 is a separator.
struct ImbMonMenuEntry {
    unsigned command;
    unsigned text;
    const char* fallback;
};
struct ImbMonSubmenu {
    unsigned title;
    const char* fallback;
    std::vector<ImbMonMenuEntry> entries;
};

// The three submenus of the menu bar (commands, filter, settings). With the heading commands the
// filter submenu also edits and clears the clicked column, before "clear all".
std::vector<ImbMonSubmenu> ImbMonMenuBar(bool headingCommands);
// The menu of a data row.
std::vector<ImbMonMenuEntry> ImbMonRowMenu();

} // namespace tvl::marketinfo
