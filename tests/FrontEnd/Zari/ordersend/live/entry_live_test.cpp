// Orders typed into Level 1 as a trader does, from Zari's own start-up against the test server
// program on 127.0.0.1: a futures contract valued at its product's point value by the gate and the
// position, and the order attribute dialog's minimum, locate and received time over the destination's.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The value of a tag in an order frame as the server logged it; empty when absent.
std::string Field(const std::string& frame, int tag)
{
    const std::string key = "~" + std::to_string(tag) + "=";
    const auto at = frame.find(key);
    if (at == std::string::npos)
        return {};
    const auto from = at + key.size();
    return frame.substr(from, frame.find('~', from) - from);
}

// Picks the entry with the arrow keys, or types it into an editable box that does not list it.
void Choose(QComboBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    if (box->findText(text) >= 0) {
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i <= box->count() && box->currentText() != text; ++i)
            QTest::keyClick(box, box->currentIndex() < box->findText(text) ? Qt::Key_Down : Qt::Key_Up);
    } else if (box->lineEdit()) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    ASSERT_EQ(box->currentText(), text);
}

void TypeOver(QWidget* w, const QString& text)
{
    ASSERT_NE(w, nullptr);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

struct EntryLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // The station's destination defaults: CEDAR gives every order a minimum of 100.
        dir.write("$TvlDestInfo.dat", "1=*~2=E~\n1=CEDAR~2=E~5=100~\n");
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    CLevelOneFrame* OpenLevelOne(const std::string& symbol)
    {
        if (!ClickMenuCommand(frame, 32775))
            return nullptr;
        auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
        if (!l1)
            return nullptr;
        l1->resize(900, 260);
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol.c_str());
        if (!PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == symbol && l1->Row().Quote->AskPrice > 0; }))
            return nullptr;
        return l1;
    }

    // Side, account, destination, quantity and price typed into the window's plain form.
    void Fill(CLevelOneFrame* l1, const char* acct, const char* dest, const char* qty, double price)
    {
        Choose(FindCtrlAs<QComboBox>(l1, 1306), "BUY");
        Choose(FindCtrlAs<QComboBox>(l1, 1160), acct);
        Choose(FindCtrlAs<QComboBox>(l1, 1162), dest);
        TypeOver(FindCtrl(l1, 1307), qty);
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", price);
        TypeOver(FindCtrl(l1, 1310), text);
    }
};

} // namespace

// One contract of the front E-mini bought at the offer: the gate values it at 50 a point, and the
// position's cost and open profit count 50 a point too.
TEST_F(EntryLive, AFuturesContractCountsItsPointValueInTheGateAndThePosition)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "no futures list";
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; })) << "no destination list";
    CLevelOneFrame* l1 = OpenLevelOne(contract);
    ASSERT_NE(l1, nullptr) << "no quote for " << contract;
    // The cache's record of the contract, which positions and the gate value it by.
    CBaseCache* cache = global.ClientCache();
    const CQuoteInfo* quote = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(contract, 'F'));
        quote = slot ? slot->get() : nullptr;
        return quote && quote->AskPrice > 0;
    })) << "the cache holds no record of " << contract;
    EXPECT_DOUBLE_EQ(quote->ContractMultiplier, 50.0);
    const double price = quote->AskPrice + 1.0;  // through the offer: it fills

    const std::size_t before = Wire().size();
    Fill(l1, "DEMO-FUT", "FJORD", "1", price);
    answers.Clear();
    answers.Queue(IDYES);  // the price is above the offer: the trader means it
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; })) << "no order reached the server: "
                                                                  << answers.LastText();
    const std::string wire = Wire().back();
    EXPECT_NE(wire.find(contract), std::string::npos) << wire;
    const double value = std::atof(Field(wire, 163).c_str());
    EXPECT_NEAR(value, 50.0 * price, 1.0) << "the gate's order value: " << wire;

    CPositionItemEx* p = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        p = cache->FindPosition(contract, "DEMO-FUT", 'F');
        return p && p->Position == 1 && p->PositionCost != 0;
    })) << "no position of one contract";
    // The cost is the fill's price 50 times over, and the open profit values the contract at the
    // market 50 times over: both read back as prices near the quote.
    cache->RefreshTick();
    const double cost = -p->PositionCost / 50.0;
    const double mark = (p->OpenProfit - p->PositionCost) / 50.0;
    EXPECT_NEAR(cost, quote->AskPrice, 10.0) << "cost " << p->PositionCost;
    EXPECT_NEAR(mark, quote->BidPrice, 10.0) << "open profit " << p->OpenProfit;
    tvltest::SaveScreenshot(l1, "ordersend_entry_live_futures");
}

// The attribute dialog's minimum of 300, locate and received time on an order to CEDAR, whose own
// minimum is 100: the wire carries the trader's minimum and both times as "HHMMSS".
TEST_F(EntryLive, LevelOneAttributesGoToTheWireOverTheDestinationsMinimum)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("CEDAR", 'E') != nullptr; })) << "no destination list";
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    const double bid = l1->Row().Quote->BidPrice;
    Fill(l1, "DEMO-MARGIN", "CEDAR", "1000", bid - 0.20);  // under the bid: it rests

    const QDate today = QDate::currentDate();
    bool driven = false;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<tvl::dialogs::COrderAttribDlg*>(QApplication::activeModalWidget());
        if (!dlg || driven)
            return;
        driven = true;
        TypeOver(FindCtrl(dlg, 1387), "300");
        TypeOver(FindCtrl(dlg, 1458), "GSLOC");
        TypeOver(FindCtrl(dlg, 1608), "1000");
        FindCtrlAs<QDateTimeEdit>(dlg, 2094)->setDateTime(QDateTime(today, QTime(9, 31, 15)));
        QTest::mouseClick(FindCtrlAs<QCheckBox>(dlg, 1752), Qt::LeftButton);
        FindCtrlAs<QDateTimeEdit>(dlg, 2093)->setDateTime(QDateTime(today, QTime(9, 30, 5)));
        tvltest::SaveScreenshot(dlg, "ordersend_entry_live_attributes");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
    });
    poll.start();
    const std::size_t before = Wire().size();
    l1->OnCommand(18);
    ASSERT_TRUE(driven) << "the attribute dialog did not open";
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; })) << "no order reached the server: "
                                                                  << answers.LastText();
    const std::string wire = Wire().back();
    EXPECT_EQ(Field(wire, 68), "CEDAR") << wire;
    EXPECT_EQ(Field(wire, 118), "300") << "the trader's minimum, not the destination's: " << wire;
    EXPECT_EQ(Field(wire, 444), "GSLOC") << wire;
    EXPECT_EQ(Field(wire, 568), "093115") << wire;
    EXPECT_EQ(Field(wire, 499), "093005") << wire;

    // The values were for that one send: the next order takes the destination's minimum.
    Fill(l1, "DEMO-MARGIN", "CEDAR", "500", bid - 0.20);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before + 1; })) << answers.LastText();
    const std::string next = Wire().back();
    EXPECT_EQ(Field(next, 118), "100") << next;
    EXPECT_EQ(Field(next, 444), "") << next;
    EXPECT_EQ(Field(next, 499), "") << next;
}
