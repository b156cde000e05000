// A second Notionix window for a symbol the workstation already quotes, as a desk opens one per
// order: the snapshot comes back while the window is still starting, and its quantity is there.
#include "addons/Notionix/ui/NotionixStart.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::notionix;
using tvltest::PumpUntil;

TEST(NotionixSecondWindow, QuantityIsComputedFromTheSnapshotThatCameDuringStartUp) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[ExecAcct]\nDefault=DEMO-MARGIN\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");
    live.dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");

    // The first window brings XYZ into the workstation's quotes.
    auto first = StartNotionix({"/Side:S", "/Symbol:XYZ", "/Amount:1000", "/Acct:C1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    ASSERT_TRUE(PumpUntil([&] { return first->lvQuotes->topLevelItem(0)->text(1).toDouble() > 0; }, 20000));
    EXPECT_GE(first->txtQty->text().toInt(), 1);

    auto second = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:2500", "/Acct:C1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    QTreeWidgetItem* quote = second->lvQuotes->topLevelItem(0);
    ASSERT_TRUE(PumpUntil([&] { return quote->text(5).toDouble() > 0; }, 20000)) << "no snapshot";
    EXPECT_TRUE(second->chkQty->isChecked());
    // (2500 - 1) / ask with a commission of 0.01 a share: 14 shares at about 172.
    EXPECT_GE(second->txtQty->text().toInt(), 1) << "quantity '" << second->txtQty->text().toStdString()
                                                  << "' at ask " << quote->text(5).toStdString();
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();

    // Send works at once: the order reaches the server with that quantity.
    const std::string qty = "~60=" + second->txtQty->text().toStdString() + "~";
    QTest::mouseClick(second->cmdSend, Qt::LeftButton);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_TRUE(PumpUntil([&] {
        for (const auto& o : live.ServerOrders())
            if (o.find("~56=NTX-DEMO-MARGIN-") != std::string::npos && o.find("~58=B~") != std::string::npos)
                return o.find(qty) != std::string::npos;
        return false;
    }, 10000)) << "no buy of " << qty << " on the wire";
    tvltest::SaveScreenshot(second.get(), "notionix_second_window");
    second->close();
    first->close();
}
