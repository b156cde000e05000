// The price ladder over the shell's services as a trader meets it: a hotkey file and the switches in
// the work folder before Zari's own start-up against the test server program on 127.0.0.1; the
// ladder opened from the menu, two hotkey bids priced from the quote, the least aggressive of them
// cancelled by its hotkey, and the other changed through the row menu's change dialog, each on the wire.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/dests/LadderCells.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

// F3 bids 2 of the window's contract ten cents under the bid, F4 thirteen under, both on the
// futures account to FJORD and sent at once; F9 cancels the symbol's least aggressive order.
constexpr const char* kHotKeys =
    "* ladder hotkeys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=2~13=4~14=1~9=0~8=-0.1000~22=1~6=Current~7=(Bid)~11=FJORD~12=Default~"
    "10=DEMO-FUT~21=Bid ten under~\n"
    "24=1~25=0~1=11002~2=115~3=0~4=1~5=2~13=4~14=1~9=0~8=-0.1300~22=1~6=Current~7=(Bid)~11=FJORD~12=Default~"
    "10=DEMO-FUT~21=Bid thirteen under~\n"
    "24=1~25=0~1=11003~2=120~3=0~4=63~5=0~13=3~14=0~9=0~21=Cancel least aggressive~\n";

bool Has(const std::string& frame, const std::string& field) { return frame.find(field) != std::string::npos; }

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

struct LadderHostLive : tvltest::LiveZariTest {
    std::vector<std::string> warnings;
    QTimer watchdog;
    std::string contract;

    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        tvltest::LiveZariTest::SetUp();
        // A box the windows raise themselves would wait for a click forever: it is closed and its
        // text kept, so the test fails with it instead of hanging.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warnings.push_back(box->text().toStdString());
                box->reject();
            }
        });
        watchdog.start(100);
    }

    void TearDown() override
    {
        watchdog.stop();
        EXPECT_TRUE(warnings.empty()) << "a window warned: " << warnings.front();
        tvltest::LiveZariTest::TearDown();
    }

    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }

    // The ladder from the menu with the server's front E-mini contract loaded, quoted and its book shown.
    tvl::ladder::CDomeFrame* OpenLadder()
    {
        contract = tvltest::ListedContract(global, "ES");
        if (contract.empty())
            return nullptr;
        const char* symbol = contract.c_str();
        if (!PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }) ||
            !ClickMenuCommand(frame, 32931))
            return nullptr;
        auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
        if (!dome)
            return nullptr;
        dome->resize(420, 900);
        QComboBox* box = dome->View()->SymbolBox();
        TypeInto(box, symbol);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        auto& ladder = dome->View()->Ladder();
        if (!PumpLive([&] {
                return dome->Symbol() == symbol && ladder.Quote() != nullptr && ladder.Quote()->bid > 1 &&
                       ladder.BestRow(true) > 0;
            }))
            return nullptr;
        return dome;
    }

    // Presses a key in the ladder's quantity box as the trader does; the bid it is priced from is
    // read just before.
    double Press(tvl::ladder::CDomeFrame* dome, Qt::Key key)
    {
        QWidget* qty = dome->View()->QuantityEdit();
        qty->setFocus();
        const double bid = dome->View()->Ladder().Quote()->bid;
        QTest::keyClick(qty, key);
        return bid;
    }

    // The row of the ladder's own order at the price, once the server's acknowledgement placed it.
    int AwaitOwnRow(tvl::ladder::CDomeFrame* dome, double price)
    {
        auto& ladder = dome->View()->Ladder();
        int row = -1;
        const bool placed = PumpLive([&] {
            row = ladder.RowOfPrice(ladder.PriceOf(price));
            return row > 0 && ladder.OrdersOfRow(row) != nullptr && !ladder.OrdersOfRow(row)->empty();
        });
        if (!placed)
            ADD_FAILURE() << "price " << price << " row " << row << " best bid row " << ladder.BestRow(true)
                          << " at " << ladder.PriceAt(ladder.BestRow(true)) << " open orders "
                          << ladder.OpenOrders().size();
        return placed ? row : -1;
    }
};

TEST_F(LadderHostLive, HotkeyBidsFromTheQuoteAndTheLeastAggressiveCancelReachTheWire)
{
    tvl::ladder::CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open with a quoted contract";
    // The window gives its contract to the link command.
    EXPECT_EQ(dome->LinkSymbol(), contract);

    const double bid1 = Press(dome, Qt::Key_F3);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; })) << "F3 sent nothing; the last box: " << answers.LastText();
    const double bid2 = Press(dome, Qt::Key_F4);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; })) << "F4 sent nothing; the last box: " << answers.LastText();
    const auto sent = ServerOrders();
    for (const auto& [line, price] : {std::pair{sent[0], bid1 - 0.1}, std::pair{sent[1], bid2 - 0.13}}) {
        EXPECT_EQ(Field(line, 27), "3") << "a new order: " << line;
        EXPECT_EQ(Field(line, 58), "B") << line;
        EXPECT_EQ(Field(line, 68), "FJORD") << line;
        EXPECT_EQ(Field(line, 54), "DEMO-FUT") << line;
        EXPECT_EQ(Field(line, 308), "F") << line;
        EXPECT_NEAR(std::atof(Field(line, 62).c_str()), price, 1e-6) << "priced from the bid: " << line;
    }
    // Both acknowledged orders stand on their rows.
    const int nearRow = AwaitOwnRow(dome, bid1 - 0.1);
    const int farRow = AwaitOwnRow(dome, bid2 - 0.13);
    ASSERT_GT(nearRow, 0) << "the first bid is not on the ladder";
    ASSERT_GT(farRow, 0) << "the second bid is not on the ladder";
    const int farId = dome->View()->Ladder().OrdersOfRow(farRow)->begin()->second.id;
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "ladderhost_two_bids_live");

    // F9 asks first (MultiCxlConfirm is on); Yes cancels the bid further from the market only.
    answers.Clear();
    answers.Queue(IDYES);
    Press(dome, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 3; }))
        << "no cancel reached the server; the last question: " << answers.LastText();
    const std::string cancel = ServerOrders().back();
    EXPECT_EQ(Field(cancel, 27), "4") << "a cancel: " << cancel;
    EXPECT_TRUE(Has(cancel, "=" + std::to_string(farId) + "~")) << "it names the far bid: " << cancel;
    auto& ladder = dome->View()->Ladder();
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(farRow) == nullptr || ladder.OrdersOfRow(farRow)->empty(); }))
        << "the cancelled bid stays on the ladder";
    EXPECT_TRUE(ladder.OrdersOfRow(nearRow) != nullptr && !ladder.OrdersOfRow(nearRow)->empty())
        << "the nearer bid went too";
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "ladderhost_after_cancel_live");
}

TEST_F(LadderHostLive, ChangeDialogFromTheRowMenuSendsTheReplace)
{
    tvl::ladder::CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open with a quoted contract";
    tvl::ladder::CDomeView* view = dome->View();
    const double bid = Press(dome, Qt::Key_F4);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; })) << "F4 sent nothing; the last box: " << answers.LastText();
    const int row = AwaitOwnRow(dome, bid - 0.13);
    ASSERT_GT(row, 0) << "the bid is not on the ladder";
    const int id = view->Ladder().OrdersOfRow(row)->begin()->second.id;

    // The trader right-clicks the own-order cell, picks the change command and raises the quantity
    // to 5 in the dialog.
    bool menuDriven = false, dialogDriven = false;
    std::function<void()> poll = [&] {
        if (!menuDriven) {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (a->data().toInt() == 32936) {
                        menu->setActiveAction(a);
                        QTest::keyClick(menu, Qt::Key_Return);
                        menuDriven = true;
                    }
            }
        } else if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                   dlg && !dialogDriven && dlg->property("ctrlId").toInt() == 317) {
            dialogDriven = true;
            auto* qty = FindCtrlAs<QLineEdit>(dlg, 1154);
            EXPECT_NE(qty, nullptr);
            if (qty) {
                EXPECT_EQ(qty->text(), "2") << "the dialog starts from the order's quantity";
                TypeInto(qty, "5");
            }
            tvltest::SaveScreenshot(dlg, "ladderhost_change_dialog_live");
            if (auto* ok = FindCtrlAs<QPushButton>(dlg, 1002))
                QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        if (!dialogDriven)
            QTimer::singleShot(20, poll);
    };
    QTimer::singleShot(0, poll);
    QPoint at;
    ASSERT_TRUE(tvltest::CellCentre(view->LadderGrid(), row, view->LadderColumn(tvl::ladder::kOwnOrders), at));
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(tvltest::Viewport(view->LadderGrid()), Qt::RightButton, {}, at);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; }))
        << "no replace reached the server (menu " << menuDriven << ", dialog " << dialogDriven
        << "); the last question: " << answers.LastText();
    const std::string replace = ServerOrders().back();
    EXPECT_EQ(Field(replace, 27).substr(0, 1), "5") << "a replace: " << replace;
    EXPECT_TRUE(Has(replace, "=" + std::to_string(id) + "~")) << "it names the order: " << replace;
    EXPECT_EQ(Field(replace, 60), "5") << "the new quantity: " << replace;
    EXPECT_EQ(Field(replace, 68), "FJORD") << replace;
    auto& ladder = view->Ladder();
    ASSERT_TRUE(PumpLive([&] {
        const auto* orders = ladder.OrdersOfRow(row);
        return orders != nullptr && !orders->empty() && orders->begin()->second.qty == 5;
    })) << "the ladder does not show the changed quantity";
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "ladderhost_changed_live");
}

// Click trading as the trader does it: a left click on the ask side buys one at the ask and the
// server fills it; a resting bid dragged one row down is replaced there; the cancel-all button,
// answered Yes, cancels it.
TEST_F(LadderHostLive, AClickOnTheAskBuysAndFillsADragReplacesAndTheCancelButtonCancels)
{
    tvl::ladder::CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open with a quoted contract";
    tvl::ladder::CDomeView* view = dome->View();
    auto& ladder = view->Ladder();
    TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
    auto* dest = FindCtrlAs<QComboBox>(dome, 1162);
    ASSERT_NE(dest, nullptr);
    ASSERT_GE(dest->findText("FJORD"), 0) << "the bar offers no FJORD";
    dest->setCurrentIndex(dest->findText("FJORD"));
    TypeInto(view->QuantityEdit(), "1");

    const double ask = ladder.Quote()->ask;
    const int askRow = ladder.RowOfPrice(ladder.PriceOf(ask));
    ASSERT_GT(askRow, 0);
    QPoint at;
    ASSERT_TRUE(tvltest::CellCentre(view->LadderGrid(), askRow, view->LadderColumn(tvl::ladder::kAskSize), at));
    answers.Clear();
    answers.SetDefault(IDYES);  // the gate's questions, if any, are answered Yes
    QTest::mouseClick(tvltest::Viewport(view->LadderGrid()), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the click sent nothing; the last box: " << answers.LastText();
    const std::string buy = ServerOrders().back();
    EXPECT_EQ(Field(buy, 27), "3") << buy;
    EXPECT_EQ(Field(buy, 58), "B") << "the ask side buys: " << buy;
    EXPECT_EQ(Field(buy, 60), "1") << buy;
    EXPECT_NEAR(std::atof(Field(buy, 62).c_str()), ask, 1e-6) << "at the clicked row's price: " << buy;
    EXPECT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
            if (o && o->Sym == contract && o->Side == 'B' && o->CumExecQty == 1 && o->LvsQty == 0)
                return true;
        return false;
    })) << "the server did not fill the click's buy";

    // A resting bid of two, dragged from its row to the next one down.
    const double bid = Press(dome, Qt::Key_F4);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; })) << "F4 sent nothing; the last box: " << answers.LastText();
    const int from = AwaitOwnRow(dome, bid - 0.13);
    ASSERT_GT(from, 0);
    const int id = ladder.OrdersOfRow(from)->begin()->second.id;
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "ladderhost_own_orders_live");
    QPoint a, b;
    const int mine = view->LadderColumn(tvl::ladder::kOwnOrders);
    ASSERT_TRUE(tvltest::CellCentre(view->LadderGrid(), from, mine, a));
    ASSERT_TRUE(tvltest::CellCentre(view->LadderGrid(), from + 1, mine, b));
    QWidget* vp = tvltest::Viewport(view->LadderGrid());
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent move(QEvent::MouseMove, QPointF(b), vp->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, b);
    const std::time_t dragged = std::time(nullptr);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 3; }))
        << "the drag sent nothing; the last box: " << answers.LastText();
    const std::string replace = ServerOrders().back();
    EXPECT_EQ(Field(replace, 27).substr(0, 1), "5") << "a replace: " << replace;
    EXPECT_TRUE(Has(replace, "=" + std::to_string(id) + "~")) << "it names the order: " << replace;
    const double dropPrice = static_cast<double>(ladder.PriceAt(from + 1)) / std::pow(10.0, ladder.Decimals());
    EXPECT_NEAR(std::atof(Field(replace, 62).c_str()), dropPrice, 1e-6) << "at the drop row's price: " << replace;
    ASSERT_TRUE(PumpLive([&] {
        const auto* orders = ladder.OrdersOfRow(from + 1);
        return orders != nullptr && !orders->empty();
    })) << "the replaced bid is not on the drop row";

    // The cancel-all button: Yes cancels the bid. The gate takes one change of an order a second,
    // so the trader's click comes a whole second after the replace (the clock's next second may be
    // only a moment away).
    ASSERT_TRUE(PumpLive([&] { return std::time(nullptr) > dragged + 1; }, 4000));
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1193), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 4; }))
        << "the button sent no cancel; the last box: " << answers.LastText();
    EXPECT_EQ(Field(ServerOrders().back(), 27), "4") << ServerOrders().back();
    EXPECT_TRUE(PumpLive([&] {
        const auto* orders = ladder.OrdersOfRow(from + 1);
        return orders == nullptr || orders->empty();
    })) << "the cancelled bid stays on the ladder";
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "ladderhost_after_cancel_button_live");
}

// A Buy the gate questions (a price above the ask) and the trader answers No: nothing reaches the
// wire and the bar keeps the account, destination, quantity and price as the trader typed them.
TEST_F(LadderHostLive, AnOrderAnsweredNoLeavesTheBarAsTyped)
{
    tvl::ladder::CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open with a quoted contract";
    tvl::ladder::CDomeView* view = dome->View();
    auto* account = FindCtrlAs<QComboBox>(dome, 1160);
    auto* dest = FindCtrlAs<QComboBox>(dome, 1162);
    ASSERT_NE(account, nullptr);
    ASSERT_NE(dest, nullptr);
    TypeInto(account, "DEMO-FUT");
    ASSERT_GE(dest->findText("FJORD"), 0) << "the bar offers no FJORD";
    dest->setCurrentIndex(dest->findText("FJORD"));
    TypeInto(view->QuantityEdit(), "3");
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", view->Ladder().Quote()->ask + 5.0);
    TypeInto(view->PriceEntry(), price);

    answers.Clear();
    answers.Queue(IDNO);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1219), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; })) << "the gate asked nothing";
    QTest::qWait(500);
    EXPECT_TRUE(ServerOrders().empty()) << "an order answered No reached the server: " << ServerOrders().front();
    EXPECT_EQ(account->currentText().toStdString(), "DEMO-FUT");
    EXPECT_EQ(dest->currentText().toStdString(), "FJORD");
    EXPECT_EQ(view->QuantityEdit()->text().toStdString(), "3");
    EXPECT_EQ(view->PriceEntry()->currentText().toStdString(), price);
    tvltest::SaveScreenshot(dome, "ladderhost_answered_no_live");
}

// The bar's buttons that show a letter or a glyph name what they do in their tips.
TEST_F(LadderHostLive, TheBarsGlyphButtonsNameWhatTheyDo)
{
    tvl::ladder::CDomeFrame* dome = OpenLadder();
    ASSERT_NE(dome, nullptr) << "the ladder did not open with a quoted contract";
    const std::pair<int, const char*> tips[] = {{1219, "BUY"}, {1220, "SELL"}, {1193, "Cancel All Orders"},
                                                {1194, "Cancel Buy Orders"}, {1195, "Cancel Sell Orders"},
                                                {1196, "Close Position"}};
    for (const auto& [id, tip] : tips) {
        auto* button = FindCtrlAs<QPushButton>(dome, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->toolTip().toStdString(), tip) << "button " << id;
    }
}

} // namespace
