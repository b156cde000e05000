// A new trader's orders from the Level 1 ticket, from Zari's own start-up against the test server
// program on 127.0.0.1: what reaches the server's order log, which question is asked, what the form keeps.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The value of a tag in a logged order frame; empty when absent.
constexpr auto& Tag = tvltest::OrderTag;

// A price of the wire as a number: the wire writes its shortest form, so a typed 184.30 reads 184.3
// there. Not a number (it never equals one) when the text holds none.
double WireNumber(const std::string& text)
{
    double v = std::nan("");
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : std::nan("");
}

std::string Price(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Picks a list entry with the arrow keys, as a trader does.
bool Choose(QComboBox* box, const QString& text)
{
    const int wanted = box ? box->findText(text) : -1;
    if (wanted < 0)
        return false;
    box->setFocus();
    for (int i = 0; i <= box->count() + 1 && box->currentIndex() != wanted; ++i)
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == wanted;
}

void Type(QWidget* field, const std::string& text)
{
    QWidget* edit = field;
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(text));
}

// Closes every dialog of the program's own that opens (after a picture of the first), keeping its
// class and texts: the gate's notices are dialogs, not message boxes.
struct DialogWatch {
    std::vector<std::string> seen;
    QTimer timer;
    DialogWatch()
    {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible())
                return;
            std::string text = dlg->metaObject()->className();
            for (const QLabel* l : dlg->findChildren<QLabel*>())
                text += " | " + l->text().toStdString();
            if (seen.empty())
                tvltest::SaveScreenshot(dlg, "order_trial_dialog");
            seen.push_back(text);
            dlg->reject();
        });
        timer.start();
    }
    std::string All() const
    {
        std::string out;
        for (const std::string& s : seen)
            out += s + "\n";
        return out;
    }
};

struct OrderTrialLive : tvltest::LiveZariTest {
    CLevelOneFrame* l1 = nullptr;
    QWidget* form = nullptr;
    DialogWatch dialogs;

    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    // Level 1 on the symbol (IBM) with the extended ticket, the account (the cash account) and NYSE.
    void OpenTicket(const char* account = "DEMO-CASH", const char* symbol = "IBM")
    {
        l1 = tvltest::OpenLevelOneQuoting(frame, global, symbol);
        ASSERT_NE(l1, nullptr);
        ASSERT_TRUE(l1->OnCommand(32789));
        l1->resize(1100, l1->height());
        form = l1->ViewEx();
        ASSERT_NE(form, nullptr);
        auto* acct = FindCtrlAs<QComboBox>(form, 1160);
        ASSERT_TRUE(Choose(acct, account)) << "the ticket offers no " << account;
        auto* dest = FindCtrlAs<QComboBox>(form, 1162);
        if (dest->currentText() != "NYSE")
            Type(dest, "NYSE");
    }
    double Last() const { return l1->Row().Quote->LastPrice; }
    void Fill(const char* side, const char* qty, const char* type, const std::string& price)
    {
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1306), side));
        Type(FindCtrl(form, 1307), qty);
        ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1139), type)) << "the ticket offers no type '" << type << "'";
        Type(FindCtrl(form, 1310), price);
    }
    // The monitor from the menu on its All Orders tab, with the order's row clicked; the click's point.
    tvl::monitor::CSingleMonitorFrame* OpenMonitorOn(int recordId, QPoint& at)
    {
        auto* monitor = tvltest::OpenFromMenu<tvl::monitor::CSingleMonitorFrame>(frame, global, 32779);
        if (!monitor)
            return nullptr;
        QTabBar* tabs = monitor->Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
        int row = -1;
        PumpLive([&] {
            monitor->RefreshNow();
            const auto& items = monitor->Model().Items();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (const auto* r = static_cast<const CTmOrderRow*>(items[i]); r->Item && r->Item->RecordId == recordId)
                    row = static_cast<int>(i);
            return row >= 0;
        });
        if (row < 0)
            return nullptr;
        QTableView* view = monitor->View();
        at = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(8))).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return monitor;
    }
    // A right click at the point and the command chosen from the row menu with the keys.
    static void RowMenuCommand(tvl::monitor::CSingleMonitorFrame* monitor, QPoint at, unsigned command)
    {
        tvltest::WhenUp([] { return QApplication::activePopupWidget(); }, [command](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == command) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->hide();
            ADD_FAILURE() << "no command " << command << " in the row menu";
        });
        QWidget* viewport = monitor->View()->viewport();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &e);
    }
    // The record id of a resting order of the side in IBM the server gave an id to; 0 for none.
    int RestingNow(char side)
    {
        int id = 0;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->Sym == "IBM" && o->Side == side && o->RecordId > 0 && o->LvsQty > 0)
                id = o->RecordId;
        return id;
    }
    // The same, waited for.
    int Resting(char side)
    {
        int id = 0;
        PumpLive([&] { return (id = RestingNow(side)) > 0; });
        return id;
    }
    void Send() { QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton); }
    // Waits a moment for anything more to reach the server's log.
    std::size_t Settled(std::size_t before)
    {
        PumpLive([&] { return Wire().size() > before; }, 1500);
        return Wire().size();
    }
};

} // namespace

// A buy stop far above the last, worth four times the cash account's buying power, is refused
// with the exposure notice; a buy stop under the market (it would trigger at once) is asked about,
// here answered No; neither reaches the server. A stop just above the market goes out as typed.
TEST_F(OrderTrialLive, StopsAreHeldAgainstTheMarketAndTheBuyingPower)
{
    OpenTicket();
    const std::size_t before = Wire().size();
    Fill("BUY", "100", "STP", "9999.00");
    Send();
    EXPECT_EQ(Settled(before), before) << "sent: " << Wire().back();
    ASSERT_EQ(dialogs.seen.size(), 1u) << dialogs.All();
    EXPECT_NE(dialogs.seen[0].find("CExposureLmtDlg"), std::string::npos) << dialogs.All();
    tvltest::SaveScreenshot(l1, "order_trial_far_buy_stop");

    answers.Clear();
    answers.Queue(IDNO);
    Fill("BUY", "100", "STP", Price(Last() - 5.0));
    Send();
    EXPECT_EQ(Settled(before), before) << "sent: " << Wire().back();
    EXPECT_NE(answers.LastText().find("would be triggered at once"), std::string::npos) << answers.LastText();

    const std::string stop = Price(Last() + 1.0);
    answers.Clear();
    answers.SetDefault(IDYES);
    Fill("BUY", "100", "STP", stop);
    Send();
    ASSERT_GT(Settled(before), before) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 64), "7");
    EXPECT_EQ(WireNumber(Tag(Wire().back(), 63)), WireNumber(stop)) << Wire().back();
}

// A sale of shares the cash account does not hold breaks its short-sale rule: the rule's notice, and
// nothing reaches the server (it went out as a plain sale and Level 1 then read "Short 100"). The
// margin account holds no such rule: the same sale goes out as typed, a short sale with its own side.
TEST_F(OrderTrialLive, ASaleFromFlatInTheCashAccountBreaksItsShortSaleRule)
{
    OpenTicket("DEMO-CASH", "MSFT");
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    const std::string price = Price(Last() + 1.0);
    Fill("SELL", "100", "", price);
    Send();
    EXPECT_EQ(Settled(before), before) << "sent: " << Wire().back();
    ASSERT_EQ(dialogs.seen.size(), 1u) << dialogs.All();
    EXPECT_NE(dialogs.seen[0].find("CPosRulesStrictDlg"), std::string::npos) << dialogs.All();
    EXPECT_NE(dialogs.seen[0].find("This order breaks the Short rule."), std::string::npos) << dialogs.All();
    EXPECT_NE(dialogs.seen[0].find("MSFT"), std::string::npos) << "the notice names no order: " << dialogs.All();
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1306)->currentText().toStdString(), "SELL") << "a refused order stays as typed";
    tvltest::SaveScreenshot(l1, "order_trial_cash_sale_refused");

    ASSERT_TRUE(Choose(FindCtrlAs<QComboBox>(form, 1160), "DEMO-MARGIN"));
    Fill("SELL", "100", "", price);
    Send();
    ASSERT_EQ(Settled(before), before + 1) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 54), "DEMO-MARGIN");
    EXPECT_EQ(Tag(Wire().back(), 58), "S");
    Fill("SSHRT", "100", "", price);
    Send();
    ASSERT_EQ(Settled(before + 1), before + 2) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 58), "T");
    EXPECT_EQ(Tag(Wire().back(), 60), "100");
    EXPECT_EQ(dialogs.seen.size(), 1u) << dialogs.All();
}

// A short sale in the cash account: the workstation's rules ask nothing of a sale from flat marked
// short, so it goes out, and the server refuses it as a broker does (it was accepted and rested).
TEST_F(OrderTrialLive, AShortSaleInTheCashAccountIsRefusedByTheServer)
{
    OpenTicket("DEMO-CASH", "MSFT");
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    Fill("SSHRT", "100", "", Price(Last() + 1.0));
    Send();
    ASSERT_EQ(Settled(before), before + 1) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 54), "DEMO-CASH");
    EXPECT_EQ(Tag(Wire().back(), 58), "T");
    EXPECT_TRUE(dialogs.seen.empty()) << dialogs.All();
    tvl::dialogs::CExeReportDlg* report = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
                report = d;
        return report != nullptr;
    })) << "no reject report";
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1076)->text(), "Short sales are not allowed in a cash account.");
    tvltest::SaveScreenshot(report, "order_trial_cash_short_refused");
    // Nothing of it rests on the server or in the workstation.
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
        EXPECT_FALSE(o && o->Sym == "MSFT" && o->Side == 'T' && o->LvsQty > 0) << "a short rests: " << o->RecordId;
    QTest::mouseClick(FindCtrlAs<QPushButton>(report, IDOK), Qt::LeftButton);
}

// A stop with a price keyword in place of a stop price is refused: "MKT" went out as a plain market
// order with the stop dropped, and filled at once.
TEST_F(OrderTrialLive, AStopWithAMarketPriceIsRefused)
{
    OpenTicket();
    const std::size_t before = Wire().size();
    answers.Clear();
    Fill("BUY", "100", "STP", "MKT");
    Send();
    EXPECT_EQ(Settled(before), before) << "sent: " << (Wire().empty() ? "" : Wire().back());
    EXPECT_EQ(answers.LastText(), LoadResString(2890));
    tvltest::SaveScreenshot(l1, "order_trial_stop_mkt");
}

// After a stop is sent, the next order is not silently a stop: the type goes with the side, the
// quantity and the price.
TEST_F(OrderTrialLive, TheOrderTypeIsClearedWithTheRestAfterSend)
{
    OpenTicket();
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    Fill("BUY", "100", "STP", Price(Last() + 1.0));
    Send();
    ASSERT_GT(Settled(before), before) << "last box: " << answers.LastText();
    auto* type = FindCtrlAs<QComboBox>(form, 1139);
    tvltest::SaveScreenshot(l1, "order_trial_type_after_send");
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1306)->currentText().toStdString(), "");
    EXPECT_EQ(type->currentText().toStdString(), "") << "the next order would go out as a stop";
}

// An order whose frame cannot be written (a field separator pasted into the broker field, which
// the encoder refuses) is not shown as sent: the window says so and the cache keeps no pending
// order of it; it went out "sent" while only the log said "Order not written".
TEST_F(OrderTrialLive, AnOrderThatCannotBeWrittenIsNotShownAsSent)
{
    OpenTicket();
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    Fill("BUY", "100", "", Price(Last() - 1.0));
    auto* broker = FindCtrlAs<QLineEdit>(form, 1128);
    ASSERT_NE(broker, nullptr);
    // The field separator, which the encoder refuses as it refuses control characters (a control
    // character on screen sends the font look-up into the system's font library, which keeps its
    // fallback lists past the end of the program).
    QApplication::clipboard()->setText(QStringLiteral("GS~X"));
    broker->setFocus();
    QTest::keyClick(broker, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(broker->text().contains('~')) << "the field took no separator: " << broker->text().toStdString();
    Send();
    EXPECT_EQ(Settled(before), before);
    EXPECT_NE(dialogs.All().find("The order could not be written to the order server."), std::string::npos)
        << dialogs.All();
    std::size_t pending = 0;
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
        pending += o && o->Sym == "IBM";
    EXPECT_EQ(pending, 0u) << "the cache shows an order that never left";
    tvltest::SaveScreenshot(l1, "order_trial_not_written");
}

// The monitor's Change Selected box says what its field is (caption, labels, tips), and a replace
// that would put a resting sell stop far above the market (181 plus 180.50 typed as the new price
// went out as 361.50 and filled at once) is asked about like a new order: answered No, the order
// stays as it was and nothing more reaches the server.
TEST_F(OrderTrialLive, ChangeSelectedSaysWhatItsFieldIsAndAFarStopIsAsked)
{
    OpenTicket("DEMO-MARGIN"); // the margin account holds the IBM it sells
    answers.SetDefault(IDYES);
    const double stop = std::floor(l1->Row().Quote->BidPrice) - 1.0;
    Fill("SELL", "100", "STP", Price(stop));
    Send();
    const int recordId = Resting('S');
    ASSERT_GT(recordId, 0) << "the sell stop did not rest; last box: " << answers.LastText() << "\n" << dialogs.All();
    const std::size_t sent = Wire().size();
    QPoint at;
    auto* monitor = OpenMonitorOn(recordId, at);
    ASSERT_NE(monitor, nullptr);

    answers.Clear();
    answers.Queue(IDNO);
    std::string title, labels;
    bool driven = false;
    dialogs.timer.stop(); // this box is driven here
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* dlg) {
        driven = true;
        title = dlg->windowTitle().toStdString();
        for (const QLabel* l : dlg->findChildren<QLabel*>())
            labels += l->text().toStdString() + "|";
        EXPECT_FALSE(FindCtrl(dlg, 1094)->toolTip().isEmpty());
        tvltest::TypeInto(FindCtrl(dlg, 1094), "180.50");
        tvltest::SaveScreenshot(dlg, "order_trial_change_selected");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
        if (dlg->isVisible())
            static_cast<QDialog*>(dlg)->reject();
    });
    RowMenuCommand(monitor, at, tvl::monitor::cmd::ChangeSelected);
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(title, "Price Change");
    EXPECT_NE(labels.find("Price|"), std::string::npos) << labels;
    EXPECT_NE(labels.find("Amount"), std::string::npos) << labels;
    EXPECT_EQ(Settled(sent), sent) << "replaced: " << Wire().back();
    EXPECT_NE(answers.LastText().find("would be triggered at once"), std::string::npos) << answers.LastText();
    tvltest::SaveScreenshot(monitor, "order_trial_change_selected_kept");
}

// What the trader typed is the quantity sent, whatever came before: BUY picked from the Side
// list's popup, a click in the quantity box, Ctrl+A and 100 typed once left the side's default
// of 1000 in the box and on the wire.
TEST_F(OrderTrialLive, TheTypedQuantityIsSentAfterTheSideList)
{
    CLevelOneFrame* w = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(w, nullptr);
    w->resize(1000, w->height());
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_TRUE(Choose(acct, "DEMO-CASH"));
    auto* dest = FindCtrlAs<QComboBox>(w, 1162);
    if (dest->currentText() != "NYSE")
        Type(dest, "NYSE");
    auto* side = FindCtrlAs<QComboBox>(w, 1306);
    auto* qty = FindCtrlAs<QLineEdit>(w, 1307);
    ASSERT_TRUE(side && qty);
    qty->setText("1000");
    answers.SetDefault(IDYES);
    const std::size_t before = Wire().size();

    // The side list opened with a click and BUY clicked in its popup.
    QTest::mouseClick(side, Qt::LeftButton);
    tvltest::WhenUp([] { return QApplication::activePopupWidget(); }, [&](QWidget* popup) {
        auto* list = popup->findChild<QAbstractItemView*>();
        ASSERT_NE(list, nullptr);
        const QModelIndex buy = list->model()->index(side->findText("BUY"), 0);
        const QRect r = list->visualRect(buy);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // The offscreen platform leaves the popup up after the click: the item is taken as Return takes it.
        if (popup->isVisible())
            QTest::keyClick(list, Qt::Key_Return);
    });
    ASSERT_TRUE(PumpLive([&] { return !QApplication::activePopupWidget() && side->currentText() == "BUY"; }, 3000))
        << "side " << side->currentText().toStdString();
    // A click in the quantity, Ctrl+A and the trader's 100.
    QTest::mouseClick(qty, Qt::LeftButton, {}, qty->rect().center());
    QTest::keyClick(qty, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(qty, "100");
    EXPECT_EQ(qty->text().toStdString(), "100");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(w->View(), 1310), Price(w->Row().Quote->BidPrice - 1.0).c_str());
    QTest::mouseClick(FindCtrlAs<QPushButton>(w, 1002), Qt::LeftButton);
    ASSERT_GT(Settled(before), before) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 60), "100");
    tvltest::SaveScreenshot(w, "order_trial_typed_quantity");
}

// Cancel All asks its own question ("Join Bid" was shown, the text of another id) and cancels the
// resting order when answered Yes.
TEST_F(OrderTrialLive, CancelAllAsksItsOwnQuestion)
{
    OpenTicket();
    answers.SetDefault(IDYES);
    Fill("BUY", "100", "", Price(std::floor(l1->Row().Quote->BidPrice) - 2.0));
    Send();
    const int recordId = Resting('B');
    ASSERT_GT(recordId, 0) << "the buy did not rest; last box: " << answers.LastText() << "\n" << dialogs.All();
    QPoint at;
    auto* monitor = OpenMonitorOn(recordId, at);
    ASSERT_NE(monitor, nullptr);
    answers.Clear();
    answers.SetDefault(IDYES);
    RowMenuCommand(monitor, at, tvl::monitor::cmd::CancelAll);
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "no question was asked";
    EXPECT_EQ(answers.LastText(), "Cancel all 1 open orders?");
    EXPECT_TRUE(PumpLive([&] { return RestingNow('B') == 0; }, 5000)) << "the order was not cancelled";
    tvltest::SaveScreenshot(monitor, "order_trial_cancel_all");
}

// Each price field of the ticket is labelled with what it sends: for a stop the price is the stop
// (63), for a stop limit the second price the limit (62), for a trailing stop the price the trail
// amount (426) and the second price the increment (427). "Stop Price" stood over the limit.
TEST_F(OrderTrialLive, ThePriceLabelsSayWhatTheFieldsSend)
{
    OpenTicket();
    answers.SetDefault(IDYES);
    QLabel* second = FindCtrlAs<QLabel>(form, 1224);
    ASSERT_NE(second, nullptr);
    auto labelOver = [&](QWidget* field) {
        auto* grid = qobject_cast<QGridLayout*>(form->layout());
        const int at = grid->indexOf(field);
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(at, &row, &col, &rs, &cs);
        auto* l = qobject_cast<QLabel*>(grid->itemAtPosition(row - 1, col)->widget());
        return l ? l->text().toStdString() : std::string();
    };
    struct {
        const char* type;
        const char* price;
        const char* secondPrice;
        int priceTag, secondTag;
    } cases[] = {{"STP", "Stop Price", "Limit Price", 63, 0},
                 {"STP LMT", "Stop Price", "Limit Price", 63, 62},
                 {"T-STP", "Trail Amount", "Trail Increment", 426, 427}};
    std::size_t before = Wire().size();
    for (const auto& c : cases) {
        const std::string price = Price(std::floor(Last()) + 3.0), limit = Price(std::floor(Last()) + 3.5);
        Fill("BUY", "100", c.type, c.type == std::string("T-STP") ? "0.50" : price);
        if (c.secondTag)
            Type(FindCtrl(form, 1134), c.type == std::string("T-STP") ? "0.10" : limit);
        EXPECT_EQ(labelOver(FindCtrl(form, 1310)), c.price) << c.type;
        EXPECT_EQ(second->text().toStdString(), c.secondPrice) << c.type;
        tvltest::SaveScreenshot(l1, std::string("order_trial_labels_") + (c.type[0] == 'T' ? "tstp" : c.secondTag ? "stplmt" : "stp"));
        Send();
        ASSERT_GT(Settled(before), before) << c.type << ": last box " << answers.LastText() << "\n" << dialogs.All();
        before = Wire().size();
        const std::string sent = Wire().back();
        const bool trail = c.type == std::string("T-STP");
        EXPECT_NEAR(std::atof(Tag(sent, c.priceTag).c_str()), trail ? 0.5 : std::atof(price.c_str()), 1e-9) << c.type << ": " << sent;
        if (c.secondTag)
            EXPECT_NEAR(std::atof(Tag(sent, c.secondTag).c_str()), trail ? 0.1 : std::atof(limit.c_str()), 1e-9)
                << c.type << ": " << sent;
    }
}

// A trailing stop from the ticket rests at the server, trailing the market, and the monitor shows
// its amount and step: it showed "T-STP 0 Inc 0" and filled at once as a market order.
TEST_F(OrderTrialLive, ATrailingStopRestsAndTheMonitorShowsItsAmounts)
{
    OpenTicket();
    answers.SetDefault(IDYES);
    const std::size_t before = Wire().size();
    Fill("BUY", "100", "T-STP", "5.00");
    Type(FindCtrl(form, 1134), "0.25");
    Send();
    ASSERT_GT(Settled(before), before) << "last box: " << answers.LastText() << "\n" << dialogs.All();
    EXPECT_EQ(Tag(Wire().back(), 426), "5");
    EXPECT_EQ(Tag(Wire().back(), 427), "0.25");
    const int recordId = Resting('B');
    ASSERT_GT(recordId, 0) << "the trailing stop never rested";
    auto item = [&]() -> const COrderUpdateItem* {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == recordId)
                return o.get();
        return nullptr;
    };
    EXPECT_FALSE(PumpLive([&] { return item() && item()->LvsQty == 0; }, 1500))
        << "a buy trailing 5.00 above the market filled at once";

    QPoint at;
    auto* monitor = OpenMonitorOn(recordId, at);
    ASSERT_NE(monitor, nullptr);
    QTableView* view = monitor->View();
    std::string price;
    ASSERT_TRUE(PumpLive([&] {
        monitor->RefreshNow();
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (static_cast<const CTmOrderRow*>(items[i])->Item->RecordId == recordId)
                price = view->model()->index(static_cast<int>(i), monitor->Model().ColumnPosition(9)).data().toString().toStdString();
        return price.find("Inc") != std::string::npos;
    })) << "the price column shows '" << price << "'";
    EXPECT_EQ(price, "T-STP 5 Inc 0.25");
    tvltest::SaveScreenshot(monitor, "order_trial_trailing_stop");
}

// The ladder offers the trader's one futures account and a futures destination by default and
// keeps them after an order: the next order asked "Please enter an account." again.
TEST_F(OrderTrialLive, TheLadderKeepsItsAccountAndDestinationAfterAnOrder)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty());
    auto* dome = tvltest::OpenFromMenu<tvl::ladder::CDomeFrame>(frame, global, 32931);
    ASSERT_NE(dome, nullptr);
    dome->resize(420, 900);
    QComboBox* box = dome->View()->SymbolBox();
    Type(box, contract);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    auto& ladder = dome->View()->Ladder();
    ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == contract && ladder.Quote() != nullptr && ladder.Quote()->bid > 1; }));
    auto* acct = FindCtrlAs<QComboBox>(dome, 1160);
    auto* dest = FindCtrlAs<QComboBox>(dome, 1162);
    ASSERT_TRUE(acct && dest);
    EXPECT_EQ(acct->currentText().toStdString(), "DEMO-FUT");
    EXPECT_FALSE(dest->currentText().isEmpty()) << "no destination offered";
    answers.SetDefault(IDYES);
    const std::size_t before = Wire().size();
    for (int order = 0; order < 2; ++order) {
        Type(dome->View()->QuantityEdit(), "1");
        Type(dome->View()->PriceEntry(), Price(std::floor(ladder.Quote()->bid) - 10.0 - order));
        QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1219), Qt::LeftButton);
        ASSERT_GT(Settled(before + order), before + order)
            << "order " << order << ": last box " << answers.LastText() << "\n" << dialogs.All();
        EXPECT_EQ(acct->currentText().toStdString(), "DEMO-FUT") << "after order " << order;
        EXPECT_FALSE(dest->currentText().isEmpty()) << "after order " << order;
    }
    tvltest::SaveScreenshot(dome, "order_trial_ladder_kept");
}
