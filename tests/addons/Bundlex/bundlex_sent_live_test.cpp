// Bundlex from its own start-up against Zari and TvlTestServer started as programs: a basket sent at
// market fills and shows 100.00 in "% Filled"; one sent at the bid rests, is modified to the bid
// less 0.05 from the Basket Options menu (new orders on the wire, the old ones cancelled), and
// "Cancel All Open Baskets " cancels the replacements.
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/Bundlex/ui/frmModify.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;

namespace {

// Counts the lines that hold the text at least once. Each comparison adds 0 or 1, so a line with
// the text twice still counts once.
int LinesWith(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines)
        n += l.find(part) != std::string::npos;
    return n;
}

// Finds a row by the text in column 0 and not by its position, because a newer basket is put on
// top and moves the others down. It gives nullptr while no such row exists, which the first polls
// for a basket test before they read a cell.
QTreeWidgetItem* SentLine(frmMain& w, const QString& number) {
    for (int i = 0; i < w.lvBaskets->topLevelItemCount(); ++i)
        if (w.lvBaskets->topLevelItem(i)->text(0) == number)
            return w.lvBaskets->topLevelItem(i);
    return nullptr;
}

// The tracked orders of a basket number.
std::vector<const OrderUpdate*> OrdersOf(frmMain& w, int seq) {
    // The pointers are borrowed from the tracker, which owns the orders. Use them only while the
    // tracker still holds those orders.
    std::vector<const OrderUpdate*> out;
    for (const auto& o : w.Tracker().g_cOrderUpdates)
        if (o->m_nSeqNum == seq)
            out.push_back(o.get());
    return out;
}

} // namespace

TEST(BundlexSentLive, FillsShowThenModifyReplacesAndCancelAllCancels) {
    // The order of these locals matters: the window is made last and so destroyed first, while the
    // box answerer and the programs it talks to still exist.
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    // Answers a message box with IDOK, so that none waits for a person. The kept texts go into the
    // failure messages, and the count shows below that sending and modifying raised no box.
    MessageBoxAnswerer answers{IDOK};
    // The settings a trader leaves with every sent-basket column shown and every basket listed.
    live.dir.write("basket.ini", "[Install]\n4010=1\n4011=1\n4013=1\n4016=1\n5010=1\n"
                                 "[ColumnDisplay]\nBasketInfoCols=1111111111111\n[BasketInfo]\nShowAll=1\n");

    auto w = StartBundlex();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    {
        BasketDb& db = w->Core().m_DB;
        // The rows go straight into the database after the window has started, so the list shows
        // them only after LoadBasketList below. The quantities 100 and 200 make the 300 that the
        // filled basket's row must reach.
        db.InsertBasket("Tech", "TECH", 1);
        db.InsertDetail(*db.BasketNumOf("Tech"), "IBM", 100, "NYSE");
        db.InsertDetail(*db.BasketNumOf("Tech"), "MSFT", 200, "NYSE");
    }
    w->LoadBasketList();
    ASSERT_EQ(w->lstBaskets->count(), 1);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(w->lstBaskets->viewport(), Qt::LeftButton, {},
                      w->lstBaskets->visualItemRect(w->lstBaskets->item(0)).center());
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    QTest::mouseClick(w->cboAccount, Qt::LeftButton);
    // Selecting the old text first makes the typed account replace it, and Tab then leaves the
    // field as a trader would. The account is typed in small letters, while the order ids checked
    // below carry DEMO-MARGIN.
    w->cboAccount->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAccount, "demo-margin");
    QTest::keyClick(w->cboAccount, Qt::Key_Tab);
    for (int row = 0; row < 2; ++row) {
        QTreeWidgetItem* line = w->lvStocks->topLevelItem(row);
        ASSERT_TRUE(PumpUntil([&] { return line->text(kColBid).toDouble() > 0 && line->text(kColLast).toDouble() > 0; },
                              10000))
            << row;
    }

    // BUY MKT: both orders fill; the sent basket's row shows them.
    answers.Clear();
    QTest::mouseClick(w->cmdExecuteBasket[3], Qt::LeftButton);
    // Waits for the row of basket 1 to reach 300 in column 7, the 100 IBM and 200 MSFT, and 100.00
    // in column 10.
    ASSERT_TRUE(PumpUntil([&] {
        QTreeWidgetItem* l = SentLine(*w, "1");
        return l && l->text(7) == "300" && l->text(10) == "100.00";
    }, 15000)) << (SentLine(*w, "1") ? SentLine(*w, "1")->text(10).toStdString() : "no row") << " " << answers.LastText();
    EXPECT_EQ(SentLine(*w, "1")->text(1), "Tech");
    EXPECT_EQ(SentLine(*w, "1")->text(12), "Buy");
    // Column 4 counts open orders: 0 once both have filled, against the 2 of the resting basket
    // below.
    EXPECT_EQ(SentLine(*w, "1")->text(4), "0");
    w->lvBaskets->scrollToItem(SentLine(*w, "1"));
    w->lvBaskets->horizontalScrollBar()->setValue(w->lvBaskets->horizontalScrollBar()->maximum());
    tvltest::SaveScreenshot(w.get(), "bundlex_live_filled");

    // BUY BID with the Mod one dollar down: both orders rest below the walking market.
    w->txtMod->setText("-1");
    QTest::mouseClick(w->cmdExecuteBasket[0], Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] {
        QTreeWidgetItem* l = SentLine(*w, "2");
        return l && l->text(4) == "2";
    }, 15000)) << answers.LastText() << " rows " << w->lvBaskets->topLevelItemCount() << " orders "
               << live.ServerOrders().size() << " open " << (SentLine(*w, "2") ? SentLine(*w, "2")->text(4).toStdString() : "-")
               << " tracked " << w->Tracker().g_cOrderUpdates.size();
    EXPECT_EQ(w->lvBaskets->topLevelItem(0)->text(0), "2") << "the newest basket on top";
    // Waited for on its own, since the open count may reach the row before the percentage does.
    ASSERT_TRUE(PumpUntil([&] { return SentLine(*w, "2")->text(10) == "0.00"; }, 5000));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    const auto resting = OrdersOf(*w, 2);
    ASSERT_EQ(resting.size(), 2u);
    // The ids are copied before the modify. Later they tell the two old orders from the two
    // replacements, when basket 2 holds all four.
    const std::vector<std::int32_t> oldIds = {resting[0]->m_nOrderRecordId, resting[1]->m_nOrderRecordId};

    // Modify from the Basket Options menu: Bid, 0.05 below it.
    w->lvBaskets->setCurrentItem(SentLine(*w, "2"));
    const QPoint at = w->lvBaskets->visualItemRect(SentLine(*w, "2")).center();
    QTest::mouseClick(w->lvBaskets->viewport(), Qt::RightButton, {}, at);
    // The simulated click sends a press and a release but no context menu event, so the menu
    // request is raised by hand at the same point.
    emit w->lvBaskets->customContextMenuRequested(at);
    ASSERT_TRUE(PumpUntil([&] { return w->mnuBskOpt->isVisible(); }, 2000));
    EXPECT_TRUE(w->mnuModifySelected->isEnabled());
    w->mnuBskOpt->hide();
    // Where the server's list stood before the modify; whatever comes after this index belongs to
    // the modify.
    const auto before = live.ServerOrders().size();
    bool ran = false;
    // The modify dialog is modal, so trigger() below does not return until it closes. This timer
    // fires inside the dialog's own event loop and works it from there, so it must be started
    // before the trigger.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* d = qobject_cast<frmModify*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Stopped before the dialog is touched, so that a further tick cannot work the same dialog
        // again.
        poll->stop();
        poll->deleteLater();
        ran = true;
        d->cboChangeTo->setCurrentIndex(d->cboChangeTo->findText("Bid"));
        // Five clicks down of 0.01 each take the modifier from 0 to -0.05.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(d->UpDownMod[1], Qt::LeftButton);
        EXPECT_EQ(d->txtModifier->text(), "-0.05");
        tvltest::SaveScreenshot(d, "bundlex_live_modify");
        QTest::mouseClick(d->btnSend, Qt::LeftButton);
    });
    poll->start();
    w->mnuModifySelected->trigger();
    ASSERT_TRUE(ran);
    // Each replacement goes out before its old order's cancel, so the first cancel may reach the
    // server before the second replacement: wait for both replacements.
    const std::string day = QDate::currentDate().toString("yyyyMMdd").toStdString();
    // An order id is account, day, basket number and the order's number within the basket. Basket
    // 2 used 1 and 2 for its first orders, so the replacements are 2-3 and 2-4.
    ASSERT_TRUE(PumpUntil([&] {
        const auto sent = live.ServerOrders();
        return LinesWith(sent, "DEMO-MARGIN-" + day + "-2-3") >= 1 && LinesWith(sent, "DEMO-MARGIN-" + day + "-2-4") >= 1;
    }, 10000)) << answers.LastText();
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    const auto orders = live.ServerOrders();
    for (std::size_t i = before; i < orders.size(); ++i)
        std::printf("replacement: %s\n", orders[i].c_str());
    EXPECT_EQ(LinesWith(orders, "DEMO-MARGIN-" + day + "-2-3"), 1);
    EXPECT_EQ(LinesWith(orders, "DEMO-MARGIN-" + day + "-2-4"), 1);
    // On the wire each replacement comes before the cancel of its old order.
    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= before + 4; }, 10000));
    {
        const auto wire = live.ServerOrders();
        for (int k = 0; k < 2; ++k) {
            // The closing ~ ends the field, so an id of 12 does not match 123.
            const std::string cancel = "~70=" + std::to_string(oldIds[k]) + "~";
            const std::string replacement = "-2-" + std::to_string(3 + k) + "~";
            std::size_t cancelAt = 0, replacementAt = 0;
            // The scan starts past the lines of the first two baskets, so an index still at 0
            // means that nothing was found.
            for (std::size_t i = before; i < wire.size(); ++i) {
                if (wire[i].find("~27=4~") != std::string::npos && wire[i].find(cancel) != std::string::npos)
                    cancelAt = i;
                if (wire[i].find(replacement) != std::string::npos)
                    replacementAt = i;
            }
            EXPECT_GT(cancelAt, 0u) << "no cancel of " << oldIds[k];
            EXPECT_LT(replacementAt, cancelAt) << k;
        }
    }
    // The old orders end cancelled through Zari's events.
    ASSERT_TRUE(PumpUntil([&] {
        for (std::int32_t id : oldIds)
            if (!w->Tracker().Find(id) || w->Tracker().Find(id)->m_nLvsQuantity != 0)
                return false;
        return OrdersOf(*w, 2).size() == 4;
    }, 10000));
    for (const OrderUpdate* o : OrdersOf(*w, 2))
        if (o->m_nOrderRecordId != oldIds[0] && o->m_nOrderRecordId != oldIds[1]) {
            // Pairs a replacement with its old order by symbol, since the basket has just one
            // order of each symbol at a time.
            const OrderUpdate* old = w->Tracker().Find(oldIds[o->m_strSymbol == resting[0]->m_strSymbol ? 0 : 1]);
            // With a bid of 100 the old limit was 99 and the new one is 99.95. Asking for only
            // 0.50 more leaves the bid room to fall about 0.45 between the two sends.
            EXPECT_GT(o->m_fLmtPrice, old->m_fLmtPrice + 0.5) << "the bid less 0.05, above the old bid less 1";
            EXPECT_EQ(o->m_strBatchId, "Tech-2-/bskt");
        }
    ASSERT_TRUE(PumpUntil([&] { return SentLine(*w, "2")->text(3) == "4"; }, 3000)) << "the row counts the replacements";
    w->lvBaskets->horizontalScrollBar()->setValue(w->lvBaskets->horizontalScrollBar()->maximum());
    tvltest::SaveScreenshot(w.get(), "bundlex_live_modified");

    // Cancel All Open Baskets: the replacements go too.
    w->mnuCxlAll->trigger();
    // Both views must agree: the tracker has nothing left open on any of the four orders, and the
    // row shows 0 open.
    ASSERT_TRUE(PumpUntil([&] {
        for (const OrderUpdate* o : OrdersOf(*w, 2))
            if (o->m_nLvsQuantity != 0)
                return false;
        return SentLine(*w, "2")->text(4) == "0";
    }, 10000));
    for (const OrderUpdate* o : OrdersOf(*w, 2))
        std::printf("basket 2 order %s status %d leaves %d\n", o->m_strClOrderId.c_str(), o->m_nOrderStatus,
                    o->m_nLvsQuantity);
    // A second call finds nothing open and must say so in a box.
    w->mnuCxlAll->trigger();
    EXPECT_EQ(answers.LastText(), "There are no baskets with open orders.");
    tvltest::SaveScreenshot(w.get(), "bundlex_live_cancelled");

    // Ending Zari must also close the Bundlex window, which the next wait checks.
    ASSERT_TRUE(live.StopZari()) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 8000));
}
