// Tests of the tick-size view: the cache's bands listed in order with their texts, dark rows for
// one market, and a screenshot.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/TickSizeDlg.h"
#include "platform/ui/CtrlId.h"

#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

using TickSizeDialog = tvltest::DialogFixture;

TEST_F(TickSizeDialog, ListsTheBandsOfEveryMarket)
{
    tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>> table;
    table.Set("JP", {{"JP", 3000, 1}, {"JP", -1, 5}});
    table.Set("HK", {{"HK", -1, 0.05}, {"HK", 0.25, 0.001}, {"HK", 10000, 0.01}});
    CTickSizeDlg dlg(nullptr, ".", ",");
    dlg.FillTickList(table);
    auto* list = FindCtrlAs<QTreeWidget>(&dlg, 2305);
    ASSERT_EQ(list->topLevelItemCount(), 5);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "0.25");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "10,000");
    EXPECT_EQ(list->topLevelItem(2)->text(1), "and above");
    EXPECT_EQ(list->topLevelItem(3)->text(0), "JP");
    EXPECT_EQ(list->topLevelItem(3)->background(0).color(), QColor(12, 12, 12));
    EXPECT_EQ(list->topLevelItem(0)->background(0).style(), Qt::NoBrush);
    EXPECT_EQ(list->headerItem()->text(0), "Market");
    Shot(&dlg, "tick_size");
}

} // namespace
