// The spreadsheet link as a trader meets it: Zari's own start-up against the test server starts
// TvlDde, and a spreadsheet on the session bus links quotes, a record and a position through it.
#include "platform/automation/OrderProxy.h"
#include "tests/FrontEnd/TvlDde/support/LiveSheet.h"
#include "tests/support/PumpUntil.h"

#include <QDBusConnection>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>


using tvltest::PumpUntil;
using TvlDdeLive = tvltest::SheetLinkTest;

namespace {
// The environment blocks of this user's TvlDde programs on this test's session bus.
std::vector<std::string> OurTvlDdeEnvironments() {
    std::vector<std::string> out;
    const std::string bus = qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", ec);
        if (ec || exe.filename() != "TvlDde")
            continue;
        std::ifstream in(entry.path() / "environ", std::ios::binary);
        const std::string env((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (env.find("DBUS_SESSION_BUS_ADDRESS=" + bus + '\0') != std::string::npos)
            out.push_back(env);
    }
    return out;
}
} // namespace

TEST_F(TvlDdeLive, SpreadsheetGetsTheServersQuotesAndAFilledPositionThroughZari) {
    tvltest::LiveSheet sheet("live-sheet");
    ASSERT_TRUE(sheet.ConnectQuotes()) << sheet.LastError();
    // Zari's password stays out of the link server's environment (it needs none).
    const std::vector<std::string> envs = OurTvlDdeEnvironments();
    ASSERT_EQ(envs.size(), 1u);
    EXPECT_EQ(envs[0].find("TVL_PASSWORD"), std::string::npos);
    for (const char* item : {"IBM,1", "IBM,2", "IBM,3", "IBM,4", "IBM,12", "IBM,13", "MSFT,1"})
        EXPECT_TRUE(sheet.Advise("Q", item, tvl::dde::kCfText, true)) << item << sheet.LastError();
    ASSERT_TRUE(PumpUntil([&] { return sheet.cells.count("IBM,1") && sheet.cells.count("MSFT,1") && sheet.cells.count("IBM,3"); }, 20000))
        << "no quote reached the spreadsheet";
    const double last = std::stod(sheet.Last("IBM,1")), bid = std::stod(sheet.Last("IBM,2")), ask = std::stod(sheet.Last("IBM,3"));
    EXPECT_GT(last, 0.0);
    EXPECT_GT(bid, 0.0);
    EXPECT_GE(ask, bid);
    EXPECT_GT(std::stod(sheet.Last("MSFT,1")), 0.0);

    // The record names the symbol asked for and carries its last price first.
    const auto rec = sheet.Request("Q", "~,IBM");
    ASSERT_TRUE(rec) << sheet.LastError();
    EXPECT_EQ(rec->rfind("IBM,", 0), 0u) << *rec;
    EXPECT_GT(std::stod(rec->substr(4)), 0.0) << *rec;

    // A position linked before the trade: a market buy of 100 XYZ fills on the server, and the
    // spreadsheet's cell shows the position.
    ASSERT_TRUE(sheet.Connect("P")) << sheet.LastError();
    ASSERT_TRUE(sheet.Advise("P", "XYZ_DEMO-MARGIN,54", tvl::dde::kCfText, true)) << sheet.LastError();
    // The sheet asks for the position list, as its macro does; that registers for later changes.
    EXPECT_EQ(sheet.Poke("P", "POKE_REQUEST_ALL", "P"), tvl::dde::kDdeFack);
    ASSERT_TRUE(sheet.Advise("Q", "XYZ,1", tvl::dde::kCfText, true)) << sheet.LastError();
    ASSERT_TRUE(PumpUntil([&] { return sheet.cells.count("XYZ,1") > 0; }, 20000)) << "no XYZ quote";
    tvl::automation::TVLOrder order(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    ASSERT_TRUE(order.IsValid());
    order.Put("Acct", QStringLiteral("DEMO-MARGIN"));
    order.Put("Sym", QStringLiteral("XYZ"));
    order.Put("Side", QStringLiteral("B"));
    order.Put("Qty", 100);
    order.Put("PriceType", 1);
    order.Put("Tif", QStringLiteral("D"));
    order.Put("Dest", QStringLiteral("NYSE"));
    order.Put("ClOrdId", QStringLiteral("SHEET-1"));
    int result = -1;
    order.SubmitOrder(result);
    ASSERT_GE(result, 0) << "the workstation refused the buy";
    EXPECT_TRUE(PumpUntil([&] { return sheet.cells.count("XYZ_DEMO-MARGIN,54") && std::stod(sheet.Last("XYZ_DEMO-MARGIN,54")) == 100.0; }, 20000))
        << "position cell: " << (sheet.cells.count("XYZ_DEMO-MARGIN,54") ? sheet.Last("XYZ_DEMO-MARGIN,54") : "(none)")
        << "; orders on the server: " << live.ServerOrders().size() << "\n" << live.ZariOutput().toStdString();
}
