// A basket line the workstation refuses, from Bundlex's own start-up against Zari and TvlTestServer:
// BUY MKT on a symbol the server quotes nothing for goes nowhere, and the report names why in words of
// its own, while the quoted line beside it reaches the server.
#include "addons/Bundlex/core/BasketSend.h"
#include "addons/Bundlex/ui/frmMain.h"

#include "tests/addons/Bundlex/support/BundlexLiveStart.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;

TEST_F(BundlexLiveStart, AMarketLineWithoutAQuoteIsRefusedInWordsOfItsOwn) {
    {
        BasketDb& db = w->Core().m_DB;
        db.InsertBasket("Mixed", "MIXED", 1);
        const auto num = db.BasketNumOf("Mixed");
        ASSERT_TRUE(num.has_value());
        db.InsertDetail(*num, "IBM", 100, "NYSE");
        db.InsertDetail(*num, "ZZ#Q", 100, "NYSE");
    }
    w->close();
    w.reset();
    w = StartBundlex();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(w->cmdLoad[1], Qt::LeftButton);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    QTest::mouseClick(w->cboAccount, Qt::LeftButton);
    w->cboAccount->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAccount, "DEMO-MARGIN");
    QTest::keyClick(w->cboAccount, Qt::Key_Tab);
    QTreeWidgetItem* quoted = w->lvStocks->topLevelItem(0);
    ASSERT_TRUE(PumpUntil([&] { return quoted->text(kColLast).toDouble() > 0; }, 10000)) << "IBM got no quote";

    // BUY MKT: market orders need a quote price (the trader's entitlements), which a symbol the
    // server cannot quote never gets.
    answers.Clear();
    const auto before = live.ServerOrders().size();
    QTest::mouseClick(w->cmdExecuteBasket[3], Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return answers.Count() > 0; }, 10000)) << "no report of the refused line";
    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= before + 1; }, 10000)) << "IBM was not sent";
    const MessageBoxRequest box = answers.Boxes().back();
    EXPECT_EQ(box.caption, kTitleNotSent);
    EXPECT_EQ(box.text, "***** Submit Order Error *****\r\n"
                        "ZZ#Q 100 NYSE: Market order needs a quote price: the symbol has no last or close price.\r\n");
    EXPECT_EQ(box.text.find("Unknown SubmitOrder Error"), std::string::npos) << box.text;
    QTest::qWait(500);
    const auto orders = live.ServerOrders();
    EXPECT_EQ(orders.size(), before + 1) << orders.back();
    EXPECT_EQ(CountLinesWith({orders.begin() + static_cast<long>(before), orders.end()}, "IBM"), 1);
    EXPECT_EQ(CountLinesWith(orders, "ZZ#Q"), 0) << "the refused line reached the server";
    tvltest::SaveScreenshot(w.get(), "bundlex_refusal_market_line");
}
