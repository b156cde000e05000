// Tests of the server information box: the quote servers' lines (replacement address when it has a
// port) and the controls it fills.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/ServerInfoDlg.h"
#include "platform/ui/CtrlId.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

using ServerInfoDialog = tvltest::DialogFixture;

// Builds the display lines first with free functions, then hands them to the dialogs and reads the
// controls back, so a wrong text can be told from a wrongly filled control.
TEST_F(ServerInfoDialog, ShowsOrderServerTraderAndQuoteServers)
{
    const auto lines = QuoteServerLines({{"q1.example", 7001, "", 0}, {"q2.example", 7002, "backup.example", 7102},
                                         {"q3.example", 7003, "ignored.example", 0}});
    // The port decides, not the name: q2 has replacement port 7102 and is replaced, while q3 has a
    // replacement name with port 0 and keeps q3.example:7003.
    EXPECT_EQ(lines, (std::vector<std::string>{"q1.example:7001", "backup.example:7102", "q3.example:7003"}));
    CServerInfoDlg dlg(nullptr, OrderServerText("127.0.0.1", 9100), "TRADER1", lines);
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 1028)->text(), "127.0.0.1:9100");
    EXPECT_EQ(FindCtrlAs<QLabel>(&dlg, 1026)->text(), "TRADER1");
    EXPECT_EQ(FindCtrlAs<QListWidget>(&dlg, 2302)->count(), 3);
    Shot(&dlg, "server_info");
}

} // namespace

namespace {

TEST_F(ServerInfoDialog, ClientListNumbersSatellitesThenWindows)
{
    // Numbering starts at 1 and runs on from satellites to windows: two satellites take 1 and 2,
    // so "Stock watch" is 4. Satellites show the text of their state, windows the fixed text
    // passed last.
    const auto rows = ClientListRows({{"Spreadsheet link", 3}, {"Automation", 9}}, {"Level 1", "Stock watch"}, "Window");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (ClientRow{"1", "Spreadsheet link", "Ok"}));
    EXPECT_EQ(rows[1].state, "Unknown");
    EXPECT_EQ(rows[3], (ClientRow{"4", "Stock watch", "Window"}));
    EXPECT_EQ(ProcessStateText(6), "Disconnecting");
    // States outside the known range, such as 9 above or a negative one, give "Unknown" instead of
    // failing.
    EXPECT_EQ(ProcessStateText(-1), "Unknown");
    CClientSocketListDlg dlg(nullptr, rows);
    EXPECT_EQ(FindCtrlAs<QTreeWidget>(&dlg, 1029)->topLevelItemCount(), 4);
    Shot(&dlg, "client_list");
}

TEST(ClientListColumns, EighthsWithTheRemainderInTheTypeColumn)
{
    // The outer columns take one and two eighths, rounded down, and the middle one gets five
    // eighths plus the remainder. For 343 an eighth is 42 with 7 left: 42, 5 x 42 + 7 = 217, and
    // 84, which add up to 343. Below 8 the middle column takes everything, and a negative width
    // counts as 0.
    const struct {
        int width;
        ClientColumnWidths want;
    } cases[] = {{800, {100, 500, 200}}, {343, {42, 217, 84}}, {7, {0, 7, 0}}, {0, {0, 0, 0}}, {-20, {0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ClientListColumnWidths(c.width), c.want) << c.width;
}

} // namespace
