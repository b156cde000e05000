// The spreadsheet link as a trader meets it: Zari's own start-up against the test server starts
// TvlDde, and a spreadsheet on the session bus links quotes, a record and a position through it.
#include "platform/automation/OrderProxy.h"
#include "platform/dde/DdeClient.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

#include <map>

using tvltest::PumpUntil;

namespace {

bool DdeServing() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tarvelle.dde.TVLDDE").value();
}

} // namespace

TEST(TvlDdeLive, SpreadsheetGetsTheServersQuotesAndAFilledPositionThroughZari) {
    tvltest::LiveWorkstation live;
    live.startDde = true;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    ASSERT_TRUE(PumpUntil(DdeServing, 20000)) << "Zari did not start TvlDde:\n" << live.ZariLog();

    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "live-sheet");
    tvl::dde::DdeClient sheet("TVLDDE", bus);
    std::map<std::string, std::string> cells;
    QObject::connect(&sheet, &tvl::dde::DdeClient::ItemChanged,
                     [&](const QString&, const QString& item, uint, const QByteArray& v) {
                         cells[item.toStdString()] = v.toStdString();
                     });
    ASSERT_TRUE(PumpUntil([&] { return sheet.Connect("Q"); }, 10000)) << sheet.LastError();
    for (const char* item : {"IBM,1", "IBM,2", "IBM,3", "IBM,4", "IBM,12", "IBM,13", "MSFT,1"})
        EXPECT_TRUE(sheet.Advise("Q", item, tvl::dde::kCfText, true)) << item << sheet.LastError();
    ASSERT_TRUE(PumpUntil([&] { return cells.count("IBM,1") && cells.count("MSFT,1") && cells.count("IBM,3"); }, 20000))
        << "no quote reached the spreadsheet";
    const double last = std::stod(cells["IBM,1"]), bid = std::stod(cells["IBM,2"]), ask = std::stod(cells["IBM,3"]);
    EXPECT_GT(last, 0.0);
    EXPECT_GT(bid, 0.0);
    EXPECT_GE(ask, bid);
    EXPECT_GT(std::stod(cells["MSFT,1"]), 0.0);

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
    ASSERT_TRUE(PumpUntil([&] { return cells.count("XYZ,1") > 0; }, 20000)) << "no XYZ quote";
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
    EXPECT_TRUE(PumpUntil([&] { return cells.count("XYZ_DEMO-MARGIN,54") && std::stod(cells["XYZ_DEMO-MARGIN,54"]) == 100.0; }, 20000))
        << "position cell: " << (cells.count("XYZ_DEMO-MARGIN,54") ? cells["XYZ_DEMO-MARGIN,54"] : "(none)")
        << "; orders on the server: " << live.ServerOrders().size() << "\n" << live.ZariOutput().toStdString();
}
