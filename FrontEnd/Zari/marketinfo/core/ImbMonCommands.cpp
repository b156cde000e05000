// The imbalance monitor's menus and the rules that enable and check their commands.
#include "FrontEnd/Zari/marketinfo/core/ImbMonCommands.h"

namespace tvl::marketinfo {

// Decides which commands of the imbalance monitor are enabled and checked, and builds its menu bar
// and row menu. The rules work only on a command id and the state passed in, and the menus are
// fresh lists on each call, so nothing is kept between calls. Menu entries carry no state of their
// own; it has to be asked for by id. The commands that open other windows come from one shared
// list, so both menus offer them alike.
bool ImbMonEnabled(unsigned id, const ImbMonCommandState& s)
{
    switch (id) {
    case kImbLevelOne:
    case kImbLevelTwo:
    case kImbTimeSales:
    case kImbChartProgram:
    case kImbStockChart: return s.FocusRecord;
    case kImbEditColumn: return s.OnHeading;
    // Being on a heading is not enough here: the column must also have a filter to clear.
    case kImbClearColumn: return s.OnHeading && s.ColumnFiltered;
    case kImbClearAll: return s.AnyCondition;
    case kImbFilterByCell: return s.OnDataCell;
    // Needs both a link group above 0 and a symbol in focus; in group 0 the command stays
    // disabled.
    case kImbSendLink: return s.LinkGroup > 0 && s.FocusSymbol;
    // A command without a rule above is enabled, so a new one that depends on the state needs its
    // own case.
    default: return true;
    }
}

// These three ids must match the cases of ImbMonChecked: an id added only there would have a check
// state but not count as checkable.
bool ImbMonCheckable(unsigned id) { return id == kImbSymbolBar || id == kImbMenuBar || id == kImbHeaderRow; }

bool ImbMonChecked(unsigned id, const ImbMonCommandState& s)
{
    switch (id) {
    case kImbSymbolBar: return s.SymbolBar;
    case kImbMenuBar: return s.MenuBar;
    case kImbHeaderRow: return s.HeaderRow;
    default: return false;
    }
}

namespace {

// Built during static initialisation, so the menu functions must not be called from another source
// file's static initialisers.
const std::vector<ImbMonMenuEntry> kOpenFor = {{kImbLevelOne, 32775, "Level 1"},
                                               {kImbLevelTwo, 32797, "Level 2"},
                                               {kImbTimeSales, 32808, "Time and Sales"},
                                               {kImbChartProgram, 32817, "Chart Program"},
                                               {kImbStockChart, 33394, "Chart"}};

} // namespace

std::vector<ImbMonSubmenu> ImbMonMenuBar(bool headingCommands)
{
    // Works on a copy, because the row menu starts from the same constant list.
    std::vector<ImbMonMenuEntry> commands = kOpenFor;
    commands.insert(commands.end(), {{0, 0, nullptr},
                                     {kImbSendLink, 32904, "Send Symbol to Link Group"},
                                     {kImbLinkNotice, 32853, "Send Symbol to All Windows"},
                                     {kImbLinkWindow, 32886, "Link Windows"},
                                     {0, 0, nullptr},
                                     {kImbCopy, 6205, "Copy"},
                                     {0, 0, nullptr},
                                     {kImbPrint, 62450, "Print..."},
                                     {kImbPrintPreview, 62451, "Print Preview..."},
                                     {kImbPrintDirect, 62452, "Print Direct"}});
    std::vector<ImbMonMenuEntry> filter;
    // The two column commands act on a heading, so the caller chooses whether they appear. With
    // them the filter menu has seven entries, counting the blank one; without them it has five and
    // starts with Clear All Filters.
    if (headingCommands)
        filter = {{kImbEditColumn, 6327, "Filter Column..."}, {kImbClearColumn, 6328, "Clear Column Filter"}};
    filter.insert(filter.end(), {{kImbClearAll, 62453, "Clear All Filters"},
                                 {0, 0, nullptr},
                                 {kImbOpenFilter, 62454, "Open Filter..."},
                                 {kImbSaveFilter, 62455, "Save Filter"},
                                 {kImbSaveFilterAs, 62456, "Save Filter As..."}});
    const std::vector<ImbMonMenuEntry> settings = {{kImbSymbolBar, 62457, "Symbol Bar"},
                                                   {kImbHeaderRow, 32917, "Headers"},
                                                   {kImbMenuBar, 32804, "Menu Bar"},
                                                   {0, 0, nullptr},
                                                   {kImbSettings, 32919, "&Properties..."}};
    return {{2613, "Commands", commands}, {3804, "Filter", filter}, {2614, "Settings", settings}};
}

// The menu for a row of the grid. Filtering by the cell's value is offered here and not in the
// menu bar, while printing, linking windows and the filter files are left to the bar.
std::vector<ImbMonMenuEntry> ImbMonRowMenu()
{
    std::vector<ImbMonMenuEntry> menu = {{kImbFilterByCell, 62458, "Filter by This Value"},
                                         {kImbClearAll, 62453, "Clear All Filters"},
                                         {0, 0, nullptr}};
    // The open commands go in the middle, between the filter commands and the link commands, in
    // the same order as in the menu bar.
    menu.insert(menu.end(), kOpenFor.begin(), kOpenFor.end());
    menu.insert(menu.end(), {{0, 0, nullptr},
                             {kImbSendLink, 32904, "Send Symbol to Link Group"},
                             {kImbLinkNotice, 32853, "Send Symbol to All Windows"},
                             {kImbCopy, 6205, "Copy"},
                             {0, 0, nullptr},
                             {kImbSettings, 32919, "&Properties..."}});
    return menu;
}

} // namespace tvl::marketinfo
