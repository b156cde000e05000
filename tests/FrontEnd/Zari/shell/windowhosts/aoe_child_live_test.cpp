// The advanced order entry window's child orders as a trader follows them in Zari against the test
// server program: two staged rows sent, their orders filling in slices in the lower pane, one's
// quantity raised in its cell and sent as a replace, the other cancelled; wire and screen checked.
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "utility/convert/DateTimeText.h"
#include "utility/enums/OrderStatus.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tvl::aoe;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct AoeChildLive : tvltest::LiveZariTest {
    CAoeFrame* aoe = nullptr;

    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    QTableWidget* Orders() const { return aoe->OrderView()->Grid(); }

    int OrderRowOf(const std::string& sym) const
    {
        const int g = aoe->OrderView()->GridColumnOf(3);
        for (int r = 0; r < Orders()->rowCount(); ++r)
            if (Orders()->item(r, g) && Orders()->item(r, g)->text().toStdString() == sym)
                return r;
        return -1;
    }

    std::string OrderCell(const std::string& sym, int type) const
    {
        const int r = OrderRowOf(sym), g = aoe->OrderView()->GridColumnOf(type);
        return r >= 0 && g >= 0 && Orders()->item(r, g) ? Orders()->item(r, g)->text().toStdString() : std::string();
    }

    // The trader types into a child order's cell and ends the edit with Enter.
    void EditOrderCell(int row, int type, const std::string& text)
    {
        const int g = aoe->OrderView()->GridColumnOf(type);
        ASSERT_GE(g, 0);
        QTableWidgetItem* it = Orders()->item(row, g);
        ASSERT_TRUE(it && (it->flags() & Qt::ItemIsEditable)) << "type " << type << " is closed in row " << row;
        Orders()->scrollToItem(it);
        Orders()->setCurrentItem(it);
        Orders()->editItem(it);
        QWidget* editor = nullptr;
        ASSERT_TRUE(PumpLive([&] {
            editor = QApplication::focusWidget();
            return editor && Orders()->viewport()->isAncestorOf(editor);
        }, 3000));
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClicks(line, QString::fromStdString(text));
        QTest::keyClick(line, Qt::Key_Return);
        PumpLive([&] { return false; }, 100);
    }

    void ClickOrderButton(unsigned id)
    {
        auto* b = aoe->OrderView()->findChild<QPushButton*>(QString("aoeOrderButton%1").arg(id));
        ASSERT_TRUE(b && b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static std::string SentWith(const std::vector<std::string>& lines, std::initializer_list<std::string> parts)
    {
        for (const std::string& w : lines) {
            bool all = true;
            for (const std::string& p : parts)
                all = all && w.find(p) != std::string::npos;
            if (all)
                return w;
        }
        return {};
    }

    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        auto row = [](const char* sym) {
            CStagedOrder o;
            o.Selected = true;
            o.SideText = "BUY";
            o.Sym = sym;
            o.Qty = 300;
            o.Dest = "BAML";
            o.Strategy = "VWAP";
            o.Acct = "DEMO-CASH";
            o.PriceText = "MKT";
            o.MaxPctVolume = 10;
            return o.Encode();
        };
        ASSERT_TRUE(tvl::cache::WriteTextLines((dir.path() / kAoeListFile).string(),
                                               {"~" + DateNow(), row("IBM"), row("MSFT")}));
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(AoeChildLive, SentOrdersFillInTheLowerPaneAndAreChangedAndCancelledThere)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1100, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    ASSERT_EQ(aoe->StagedView()->Grid()->rowCount(), 2);

    // Both rows go out; their orders appear below, newest on top, and fill in slices.
    answers.SetDefault(IDYES);
    // A gate dialog nobody expects is closed (and named) rather than left to hang the test.
    std::vector<std::string> modals;
    QTimer closer;
    closer.setInterval(100);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modals.push_back(dlg->metaObject()->className());
            dlg->reject();
        }
    });
    closer.start();
    const std::size_t before = Wire().size();
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() >= before + 2; }, 10000)) << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return Orders()->rowCount() == 2; }, 10000)) << Orders()->rowCount();
    EXPECT_EQ(aoe->StagedView()->Grid()->rowCount(), 0);
    // The staged send goes from the last row up: IBM's order is the newest and comes on top.
    EXPECT_EQ(OrderRowOf("IBM"), 0) << "the newest order is not on top";
    ASSERT_TRUE(PumpLive([&] { return std::atoi(OrderCell("IBM", 25).c_str()) > 0 &&
                                      std::atoi(OrderCell("MSFT", 25).c_str()) > 0; }, 10000))
        << "no slice filled: " << OrderCell("IBM", 25) << " / " << OrderCell("MSFT", 25);
    EXPECT_EQ(aoe->OrderView()->BuyTotal()->text().toStdString(), "600");
    const int destCol = aoe->OrderView()->GridColumnOf(4);
    EXPECT_FALSE(Orders()->item(0, destCol)->flags() & Qt::ItemIsEditable) << "a live order's destination opened";
    tvltest::SaveScreenshot(aoe, "aoe_child_orders_filling");

    // IBM's quantity raised in place: the cell is marked, the row ticked, the change sent.
    const int ibm = OrderRowOf("IBM");
    EditOrderCell(ibm, 6, "400");
    const int qtyCol = aoe->OrderView()->GridColumnOf(6);
    EXPECT_EQ(Orders()->item(OrderRowOf("IBM"), qtyCol)->background().color(), QColor(64, 64, 0));
    EXPECT_EQ(Orders()->item(OrderRowOf("IBM"), 0)->checkState(), Qt::Checked);
    tvltest::SaveScreenshot(aoe, "aoe_child_quantity_edited");
    const int ibmId = aoe->OrderView()->List().Rows()[static_cast<std::size_t>(OrderRowOf("IBM"))].RecordId;
    const int msftId = aoe->OrderView()->List().Rows()[static_cast<std::size_t>(OrderRowOf("MSFT"))].RecordId;
    const std::size_t beforeChange = Wire().size();
    ClickOrderButton(CAoeOrderView::ID_SEND_CHANGES);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > beforeChange; }, 10000)) << answers.LastText();
    const std::vector<std::string> all = Wire();
    const std::vector<std::string> changes(all.begin() + static_cast<long>(beforeChange), all.end());
    ASSERT_EQ(changes.size(), 1u) << "only the ticked row goes";
    const std::string replace = changes[0];
    EXPECT_NE(replace.find("~27=5~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~70=" + std::to_string(ibmId) + "~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~60=400~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~75=300~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~366=VWAP~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~367=10~"), std::string::npos) << "the change dropped its parameters: " << replace;
    // The cell shows what was typed until the order's own update brings the new quantity.
    ASSERT_TRUE(PumpLive([&] {
        const int r = OrderRowOf("IBM");
        return r >= 0 && aoe->OrderView()->List().Rows()[static_cast<std::size_t>(r)].Shown[ColQty] == "400";
    }, 10000)) << "the replace did not come back";
    EXPECT_EQ(OrderCell("IBM", 6), "400");
    EXPECT_NE(Orders()->item(OrderRowOf("IBM"), qtyCol)->background().color(), QColor(64, 64, 0))
        << "the refilled row kept its mark";

    // MSFT alone is ticked and cancelled.
    aoe->OrderView()->RunCommand(CAoeOrderView::ID_UNCHECK_ALL);
    Orders()->item(OrderRowOf("MSFT"), 0)->setCheckState(Qt::Checked);
    const std::size_t beforeCancel = Wire().size();
    ClickOrderButton(CAoeOrderView::ID_CANCEL);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > beforeCancel; }, 10000)) << answers.LastText();
    const std::string cancel = Wire().back();
    EXPECT_NE(cancel.find("~27=4~"), std::string::npos) << cancel;
    EXPECT_NE(cancel.find("~70=" + std::to_string(msftId) + "~"), std::string::npos) << cancel;
    ASSERT_TRUE(PumpLive([&] { return OrderCell("MSFT", 24) == "0"; }, 10000)) << "the cancel did not come back";
    const int filledAtCancel = std::atoi(OrderCell("MSFT", 25).c_str());
    EXPECT_LT(filledAtCancel, 300);
    EXPECT_EQ(OrderCell("MSFT", 1), global.OrderStatusText(static_cast<int>(OrderStatus::Canceled), 0x4000, 0));
    EXPECT_FALSE(Orders()->item(OrderRowOf("MSFT"), 0)->flags() & Qt::ItemIsUserCheckable);
    // IBM goes on filling towards its new quantity.
    const int ibmFilled = std::atoi(OrderCell("IBM", 25).c_str());
    EXPECT_TRUE(PumpLive([&] { return std::atoi(OrderCell("IBM", 25).c_str()) > ibmFilled; }, 10000));
    EXPECT_EQ(std::atoi(OrderCell("MSFT", 25).c_str()), filledAtCancel) << "a slice after the cancel";
    tvltest::SaveScreenshot(aoe, "aoe_child_changed_and_cancelled");
    EXPECT_TRUE(modals.empty()) << "unexpected dialog " << modals.front();
}
