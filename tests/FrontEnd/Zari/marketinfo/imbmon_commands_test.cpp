// The imbalance monitor's commands: when each is enabled and checked, what its menus hold, and
// which file a window section lives in.
#include "FrontEnd/Zari/marketinfo/core/ImbMonCommands.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tvl::marketinfo;

// Checks the monitor's command rules as plain functions, without a window. A state structure says
// what has the focus, what was clicked and which conditions exist, and from it the functions tell
// whether a command is enabled or checked. The menu builders return lists of entries, which are
// searched by command number. The last test covers the choice of the settings file by section
// name.
TEST(ImbMonCommands, EnablingFollowsTheFocusRowTheClickedCellAndTheConditions)
{
    ImbMonCommandState none;
    ImbMonCommandState focus;
    focus.FocusRecord = true;
    // Starts as a copy of the focus state, so whatever differs for the link command comes from the
    // symbol and the group.
    ImbMonCommandState linked = focus;
    linked.FocusSymbol = true;
    linked.LinkGroup = 2;
    ImbMonCommandState heading;
    heading.OnHeading = true;
    ImbMonCommandState filteredHeading = heading;
    // A condition on the clicked column is also a condition of the filter, so both flags are set
    // and one state serves clearing the column and clearing all.
    filteredHeading.ColumnFiltered = filteredHeading.AnyCondition = true;
    ImbMonCommandState cell;
    // No focus record is set here, which shows that filtering by a cell depends on the clicked
    // cell alone.
    cell.OnDataCell = true;
    struct Case {
        unsigned id;
        // Held by reference, so the states above have to live as long as the table.
        const ImbMonCommandState& state;
        bool enabled;
    } cases[] = {
        {kImbLevelOne, none, false},        {kImbLevelOne, focus, true},         {kImbTimeSales, focus, true},
        {kImbStockChart, none, false},      {kImbChartProgram, focus, true},     {kImbLevelTwo, focus, true},
        {kImbSendLink, focus, false},       {kImbSendLink, linked, true},        {kImbEditColumn, cell, false},
        {kImbEditColumn, heading, true},    {kImbClearColumn, heading, false},   {kImbClearColumn, filteredHeading, true},
        {kImbClearAll, heading, false},     {kImbClearAll, filteredHeading, true}, {kImbFilterByCell, heading, false},
        {kImbFilterByCell, cell, true},     {kImbOpenFilter, none, true},        {kImbLinkNotice, none, true},
        {kImbSettings, none, true},         {kImbCopy, none, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImbMonEnabled(c.id, c.state), c.enabled) << c.id;

    // One of the three flags is off, so an answer that ignored the state would fail.
    ImbMonCommandState bars;
    bars.SymbolBar = true;
    bars.HeaderRow = false;
    bars.MenuBar = true;
    EXPECT_TRUE(ImbMonChecked(kImbSymbolBar, bars));
    EXPECT_FALSE(ImbMonChecked(kImbHeaderRow, bars));
    EXPECT_TRUE(ImbMonChecked(kImbMenuBar, bars));
    EXPECT_FALSE(ImbMonCheckable(kImbCopy));
}

// Looks through the given entries only and does not go down into submenus.
bool HasCommand(const std::vector<ImbMonMenuEntry>& entries, unsigned id)
{
    return std::any_of(entries.begin(), entries.end(), [&](const ImbMonMenuEntry& e) { return e.command == id; });
}

TEST(ImbMonCommands, MenusHoldEveryCommandAndTheHeadingMenuEditsTheColumnBeforeClearAll)
{
    const auto bar = ImbMonMenuBar(false);
    // Stops the test on another size, since the three submenus are then read by index.
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0].title, 2613u);
    EXPECT_EQ(bar[1].title, 3804u);
    EXPECT_EQ(bar[2].title, 2614u);
    // All submenus are put together, so a command may move from one to another without failing the
    // loop below; it only has to be somewhere.
    std::vector<ImbMonMenuEntry> all;
    for (const auto& sub : bar)
        all.insert(all.end(), sub.entries.begin(), sub.entries.end());
    for (unsigned id : {kImbLevelOne, kImbLevelTwo, kImbTimeSales, kImbChartProgram, kImbStockChart, kImbSymbolBar,
                        kImbMenuBar, kImbLinkWindow, kImbClearAll, kImbOpenFilter, kImbSaveFilter, kImbSaveFilterAs,
                        kImbSendLink, kImbLinkNotice, kImbHeaderRow, kImbSettings, kImbPrint, kImbPrintDirect,
                        kImbPrintPreview, kImbCopy})
        EXPECT_TRUE(HasCommand(all, id)) << id;
    EXPECT_FALSE(HasCommand(bar[1].entries, kImbEditColumn)) << "the menu bar has no clicked column";

    // With true the filter submenu is built for a clicked heading and begins with the two column
    // commands. Their places matter as well as their presence, so the entries are read by index.
    const auto filter = ImbMonMenuBar(true)[1].entries;
    ASSERT_GE(filter.size(), 3u);
    EXPECT_EQ(filter[0].command, kImbEditColumn);
    EXPECT_EQ(filter[0].text, 6327u);
    EXPECT_EQ(filter[1].command, kImbClearColumn);
    EXPECT_EQ(filter[1].text, 6328u);
    EXPECT_EQ(filter[2].command, kImbClearAll);

    const auto row = ImbMonRowMenu();
    EXPECT_TRUE(HasCommand(row, kImbFilterByCell));
    EXPECT_TRUE(HasCommand(row, kImbTimeSales));
    // A row menu belongs to a cell, so it offers filtering by that cell but not the heading's edit
    // command.
    EXPECT_FALSE(HasCommand(row, kImbEditColumn));
}

TEST(MarketSettings, TemplateSectionsLiveInTheTemplateFile)
{
    // The number after the dash decides: 0 goes to the template file, and 1 or 12 to the file of
    // the last windows.
    EXPECT_EQ(SectionFile("ImbalanceMonitor-0", "last.ini", "def.ini"), "def.ini");
    EXPECT_EQ(SectionFile("MdxStatus-0", "last.ini", "def.ini"), "def.ini");
    EXPECT_EQ(SectionFile("ImbalanceMonitor-1", "last.ini", "def.ini"), "last.ini");
    EXPECT_EQ(SectionFile("MdxStatus-12", "last.ini", "def.ini"), "last.ini");
}

} // namespace
