// The advanced order entry window as a trader meets it in Zari's own start-up against the test
// server program: desk pieces dragged in, given strategies in place and sent as strategy orders
// with their parameters on the wire; a second open brings the one window forward; today's list
// loaded at the open, the settings sheet's checks, refused orders kept in the list, a row priced
// off the bid sent at the quote's price; the staged cells' choices, the panes' sizes kept through a
// maximised close, and the default aggression kept in English under another display language.
#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeSettingsSheet.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskSplitDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/support/AliceDeskOrders.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/convert/DateTimeText.h"
#include "utility/enums/PriceTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace tvl::aoe;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr unsigned kOpenAoe = 63215;
constexpr const char* kAoeUsers = "[Users]\n"
                                  "boss=boss-pw\nalice=alice-pw\n"
                                  "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                                  "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

struct AoeLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;
    int aliceOrder = 0;
    CDeskFrame* desk = nullptr;
    CAoeFrame* aoe = nullptr;

    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        server.extraArgs = {"--users", dir.write("users.ini", kAoeUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        aliceOrder = tvltest::LogInAliceWithDeskOrder(alice, server.Cs(), 900);
        ASSERT_GT(aliceOrder, 0) << "alice's desk order was not taken";
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    int OpenAoeWindows() const
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<CAoeFrame*>(w) != nullptr && w->isVisible();
        return n;
    }

    // The trader edits a staged cell in place: the cell's editor opens, takes the text and closes
    // with Enter.
    void EditStagedCell(int row, int col, const std::string& text)
    {
        QTableWidget* grid = aoe->StagedView()->Grid();
        const int g = aoe->StagedView()->GridColumnOf(col);
        ASSERT_GE(g, 0);
        grid->setColumnHidden(g, false);
        QTableWidgetItem* it = grid->item(row, g);
        ASSERT_TRUE(it);
        ASSERT_TRUE(it->flags() & Qt::ItemIsEditable) << "column " << col << " is not open in row " << row;
        grid->scrollToItem(it);
        grid->setCurrentItem(it);
        grid->editItem(it);
        QWidget* editor = nullptr;
        ASSERT_TRUE(PumpLive([&] {
            editor = QApplication::focusWidget();
            return editor && grid->viewport()->isAncestorOf(editor);
        }, 3000)) << "no editor for column " << col;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const int at = combo->findText(QString::fromStdString(text));
            if (at >= 0)
                combo->setCurrentIndex(at);
            else
                ASSERT_TRUE(combo->isEditable()) << text << " is not a choice of column " << col;
            if (combo->isEditable() && at < 0)
                combo->setEditText(QString::fromStdString(text));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            QTest::keyClicks(line, QString::fromStdString(text));
        }
        QTest::keyClick(editor, Qt::Key_Return);
        PumpLive([&] { return false; }, 100);
        ASSERT_EQ(grid->item(row, g)->text().toStdString(), text) << "column " << col;
    }

    void RunStagedRowCommand(unsigned command)
    {
        QTableWidget* grid = aoe->StagedView()->Grid();
        const QRect cell = grid->visualItemRect(grid->item(0, aoe->StagedView()->GridColumnOf(ColSym)));
        QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &e);
        QMenu* menu = aoe->StagedView()->ShownRowMenu();
        ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no row menu";
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == command)
                item = a;
        ASSERT_TRUE(item && item->isEnabled()) << "command " << command;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
};

} // namespace

TEST_F(AoeLive, DraggedDeskOrdersGoOutAsThreeStrategyOrders)
{
    // The desk shows alice's order; the trader cuts it into three staged pieces.
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    ASSERT_TRUE(PumpLive([&] { return desk->OrderView()->List().RowOf(aliceOrder) >= 0; }, 10000));
    bool split = false;
    QTimer::singleShot(0, [&] {
        std::function<void()> poll = [&] {
            auto* d = qobject_cast<CDeskSplitDlg*>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(20, poll);
                return;
            }
            d->PiecesEdit()->setValue(3);
            d->accept();
            split = true;
        };
        poll();
    });
    QTableWidget* orders = desk->OrderView()->Grid();
    orders->selectRow(desk->OrderView()->List().RowOf(aliceOrder));
    desk->OrderView()->RunCommand(CDeskOrderView::ID_STAGE);
    ASSERT_TRUE(PumpLive([&] { return split; }, 10000));
    QTableWidget* stage = desk->StageView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 3; }, 5000)) << stage->rowCount();

    // The window opens from the main window's menu; a second open brings the same one forward.
    ASSERT_TRUE(ClickMenuCommand(frame, kOpenAoe)) << "no enabled advanced order entry command in the menus";
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(980, 520);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    ASSERT_TRUE(ClickMenuCommand(frame, kOpenAoe));
    PumpLive([&] { return false; }, 300);
    EXPECT_EQ(OpenAoeWindows(), 1);

    // The trader drags the three staged pieces onto the staged view.
    stage->selectAll();
    std::unique_ptr<QMimeData> drag(desk->StageView()->DragMimeData());
    ASSERT_TRUE(drag);
    QTableWidget* staged = aoe->StagedView()->Grid();
    const QPoint at = staged->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(staged->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(staged->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted()) << "box: " << answers.LastText();
    ASSERT_EQ(staged->rowCount(), 3);
    EXPECT_TRUE(PumpLive([&] { return stage->rowCount() == 0; }, 3000)) << "the dragged pieces stayed on the desk";
    EXPECT_EQ(aoe->StagedView()->BuyTotal()->text().toStdString(), "900");
    tvltest::SaveScreenshot(aoe, "aoe_desk_orders_dropped");

    // Destinations, strategies and their parameters, typed in place.
    const std::string meridian(AlgoName(4827)), track(AlgoName(4852)), kestrel(AlgoName(4826)), block(AlgoName(4850));
    const struct {
        std::string dest, strategy;
        std::vector<std::pair<int, std::string>> cells;
    } picks[] = {
        {"BAML", "VWAP", {{ColMaxVol, "20"}}},
        {meridian, track, {{ColMaxVol, "10"}, {ColDuration, "30"}}},
        {kestrel, block, {{ColMaxVol, "15"}, {ColDisplay, "100"}, {ColMinQty, "50"}}},
    };
    for (int r = 0; r < 3; ++r) {
        EditStagedCell(r, ColDest, picks[r].dest);
        EditStagedCell(r, ColStrategy, picks[r].strategy);
        EditStagedCell(r, ColAcct, "BOSS-1");
        for (const auto& [col, text] : picks[r].cells)
            EditStagedCell(r, col, text);
    }
    // BAML's VWAP takes no duration: its cell stays closed whatever it shows.
    EXPECT_FALSE(staged->item(0, aoe->StagedView()->GridColumnOf(ColDuration))->flags() & Qt::ItemIsEditable);
    tvltest::SaveScreenshot(aoe, "aoe_strategies_picked");

    const std::size_t before = Wire().size();
    RunStagedRowCommand(CAoeStagedView::ID_CHECK_ALL);
    // The send question and the gate's price-away-from-the-market questions are answered Yes.
    answers.SetDefault(IDYES);
    RunStagedRowCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() >= before + 3; }, 10000))
        << "the orders did not reach the server; last box: " << answers.LastText();
    const std::vector<std::string> wire = Wire();
    const std::vector<std::string> sent(wire.begin() + static_cast<long>(before), wire.end());
    auto find = [&](const std::string& strategy) -> std::string {
        for (const std::string& w : sent)
            if (w.find("~366=" + strategy + "~") != std::string::npos)
                return w;
        return {};
    };
    const std::string vwap = find("VWAP"), tracked = find(track), blocked = find(block);
    ASSERT_FALSE(vwap.empty());
    ASSERT_FALSE(tracked.empty());
    ASSERT_FALSE(blocked.empty());
    for (const std::string* w : {&vwap, &tracked, &blocked}) {
        const auto at = w->find("~323=");
        ASSERT_NE(at, std::string::npos) << *w;
        EXPECT_TRUE(std::atoi(w->c_str() + at + 5) & 0x4000) << *w;
        EXPECT_NE(w->find("~54=BOSS-1~"), std::string::npos) << *w;
        EXPECT_NE(w->find("~29=MSFT~"), std::string::npos) << *w;
    }
    EXPECT_NE(vwap.find("~68=BAML~"), std::string::npos) << vwap;
    EXPECT_NE(vwap.find("~367=20~"), std::string::npos) << vwap;
    EXPECT_EQ(vwap.find("~223="), std::string::npos) << "a duration went out for a strategy without one: " << vwap;
    EXPECT_NE(tracked.find("~223=30~"), std::string::npos) << tracked;
    EXPECT_NE(tracked.find("~367=10~"), std::string::npos) << tracked;
    EXPECT_NE(blocked.find("~367=15~"), std::string::npos) << blocked;
    EXPECT_NE(blocked.find("~60=300~"), std::string::npos) << blocked;
    // The sent rows have left the staged list; the server works the orders in slices.
    EXPECT_TRUE(PumpLive([&] { return staged->rowCount() == 0; }, 3000));
    EXPECT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && (o->OrderFlags & 0x4000) && o->Strategy == "VWAP" && o->CumExecQty > 0)
                return true;
        return false;
    }, 10000)) << "no slice of the VWAP order came back";
    EXPECT_EQ(aoe->StagedView()->BuyTotal()->text().toStdString(), "0");
    tvltest::SaveScreenshot(aoe, "aoe_orders_sent");
}

namespace {

// One line of a staged list: a bought VWAP order of 100 at BAML.
std::string StagedLine(const char* sym, const char* acct, bool checked, const char* price = "MKT")
{
    CStagedOrder o;
    o.Selected = checked;
    o.SideText = "BUY";
    o.Sym = sym;
    o.Qty = 100;
    o.Dest = "BAML";
    o.Strategy = "VWAP";
    o.Acct = acct;
    o.PriceText = price;
    o.MaxPctVolume = 10;
    return o.Encode();
}

// A trader's staged list kept from earlier today, loaded when the window opens.
struct AoeListLive : tvltest::LiveZariTest {
    virtual std::vector<std::string> ListRows() const
    {
        return {StagedLine("IBM", "DEMO-CASH", true), StagedLine("IBM", "NOPE-9", true),
                StagedLine("MSFT", "DEMO-CASH", false), StagedLine("NXRULE", "DEMO-CASH", true)};
    }
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        std::vector<std::string> lines{"~" + DateNow()};
        for (const std::string& row : ListRows())
            lines.push_back(row);
        ASSERT_TRUE(tvl::cache::WriteTextLines((dir.path() / kAoeListFile).string(), lines));
        LiveZariTest::SetUp();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    // The window from Zari's menu, shown at 900 by 480; null when it did not come.
    CAoeFrame* OpenAoe()
    {
        CAoeFrame* aoe = nullptr;
        if (!ClickMenuCommand(frame, kOpenAoe) || !PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000))
            return nullptr;
        aoe->resize(900, 480);
        return QTest::qWaitForWindowExposed(aoe) ? aoe : nullptr;
    }

    // The symbol's quote record in the cache once it has a last price, or null after 10 s.
    const CQuoteInfo* QuoteOf(const std::string& sym)
    {
        const CQuoteInfo* q = nullptr;
        PumpLive([&] {
            q = global.ClientCache()->FindQuoteInfo(sym, 0);
            return q && q->LastPrice > 0 && q->BidPrice > 0;
        }, 10000);
        return q && q->LastPrice > 0 ? q : nullptr;
    }
};

// Today's list holds one row priced off the bid.
struct AoeBidRowLive : AoeListLive {
    std::vector<std::string> ListRows() const override { return {StagedLine("IBM", "DEMO-CASH", true, "(Bid) - 0.05")}; }
};

} // namespace

TEST_F(AoeListLive, TheSettingsSheetChecksItsPageAndRefusedOrdersStayStaged)
{
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 4) << "today's staged list was not loaded";

    // The settings sheet from the window's Settings menu: 150 slices are refused and the sheet
    // stays; a default destination is taken.
    bool refusedOnce = false, leftRefused = false, closed = false;
    std::function<void()> poll = [&] {
        auto* sheet = qobject_cast<CAoeSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, poll);
            return;
        }
        sheet->Field(1114)->setText("150");
        // Leaving the page for the display page checks it too: the general page stays in front.
        answers.Clear();
        sheet->Tabs()->setCurrentIndex(1);
        leftRefused = sheet->Tabs()->currentIndex() == 0 && answers.LastText() == ::LoadResString(4822);
        answers.Clear();
        sheet->accept();
        refusedOnce = sheet->isVisible() && answers.LastText() == ::LoadResString(4822);
        tvltest::SaveScreenshot(sheet, "aoe_settings_sheet");
        // Slices and duration exclude each other, each read from its leading digits.
        sheet->Field(1114)->setText("10%");
        EXPECT_FALSE(sheet->Field(1112)->isEnabled()) << "10% slices left the duration open";
        sheet->Field(1114)->setText("0");
        EXPECT_TRUE(sheet->Field(1112)->isEnabled());
        sheet->Combo(1162)->setCurrentText("BAML");
        // The display page: every child column but the first unticked, then the symbol ticked.
        sheet->Tabs()->setCurrentIndex(1);
        QPushButton* allButFirst = nullptr;
        for (QPushButton* b : sheet->findChildren<QPushButton*>())
            if (b->property("ctrlId").toUInt() == 1122)
                allButFirst = b;
        EXPECT_TRUE(allButFirst && allButFirst->isVisible());
        if (allButFirst)
            QTest::mouseClick(allButFirst, Qt::LeftButton);
        QListWidget* orders = sheet->OrderList();
        for (int i = 0; i < orders->count(); ++i) {
            if (orders->item(i)->data(Qt::UserRole).toInt() == 3)
                orders->item(i)->setCheckState(Qt::Checked);
            else if (i > 0)
                EXPECT_EQ(orders->item(i)->checkState(), Qt::Unchecked) << i;
        }
        EXPECT_EQ(orders->item(0)->checkState(), Qt::Checked);
        tvltest::SaveScreenshot(sheet, "aoe_settings_display_page");
        sheet->accept();
        closed = !sheet->isVisible();
    };
    QTimer::singleShot(0, poll);
    aoe->RunCommand(CAoeFrame::ID_SETTINGS);
    ASSERT_TRUE(PumpLive([&] { return closed; }, 10000));
    EXPECT_TRUE(refusedOnce) << "150 slices were taken; last box: " << answers.LastText();
    EXPECT_TRUE(leftRefused) << "the general page was left with 150 slices";
    EXPECT_EQ(aoe->StagedView()->Defaults.Dest, "BAML");
    {
        // The lower pane shows its check column and the symbol only.
        CAoeOrderView* view = aoe->OrderView();
        std::vector<int> shown;
        for (int g = 0; g < view->Grid()->columnCount(); ++g)
            if (!view->Grid()->isColumnHidden(g) && view->Grid()->columnWidth(g) > 0)
                shown.push_back(view->TypeOf(g));
        EXPECT_EQ(shown, (std::vector<int>{0, 3}));
    }

    // The three checked rows go to the gate: it refuses the one of an account the trader does not
    // have, in its own box, and that row stays checked beside the unchecked one; the server refuses
    // NXRULE, which comes back to the list checked; IBM goes out and leaves the list.
    // The gate refuses a market order until its symbol's quote has a last or closing price: the
    // send waits for the quotes the window asked for when it loaded the list, as a trader would.
    for (const char* sym : {"IBM", "NXRULE"})
        ASSERT_TRUE(QuoteOf(sym)) << "no quote of " << sym << " came";
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.Queue(IDYES);
    std::vector<std::string> modals;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modals.push_back(dlg->metaObject()->className());
            if (modals.size() == 1)
                tvltest::SaveScreenshot(dlg, "aoe_gate_refusal");
            dlg->reject();
        }
    });
    closer.start();
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() >= before + 2; }, 10000))
        << answers.LastText() << "; gate boxes closed: " << modals.size();
    ASSERT_TRUE(PumpLive([&] { return staged->rowCount() == 3; }, 10000)) << staged->rowCount();
    closer.stop();
    EXPECT_EQ(Wire().size(), before + 2);
    EXPECT_FALSE(modals.empty()) << "the gate did not refuse the unknown account";
    const int acct = aoe->StagedView()->GridColumnOf(ColAcct);
    const int sym = aoe->StagedView()->GridColumnOf(ColSym);
    EXPECT_EQ(staged->item(0, acct)->text(), "NOPE-9");
    EXPECT_EQ(staged->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(staged->item(1, sym)->text(), "MSFT");
    EXPECT_EQ(staged->item(2, sym)->text(), "NXRULE");
    EXPECT_EQ(staged->item(2, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(staged->item(2, aoe->StagedView()->GridColumnOf(ColStrategy))->text(), "VWAP");
    EXPECT_EQ(staged->item(2, aoe->StagedView()->GridColumnOf(ColPrice))->text().toStdString(), ::LoadResString(2879));
    tvltest::SaveScreenshot(aoe, "aoe_refused_rows_staged");

    // A right-button drag on either pane's heading row, or on a pane's background, moves the window
    // and keeps its size; no menu opens for a drag.
    // The cursor on the screen: the widget under it moves with the window.
    auto rightButton = [](QWidget* w, QEvent::Type type, QPoint global) {
        const QPoint local = w->mapFromGlobal(global);
        QMouseEvent e(type, QPointF(local), QPointF(global), Qt::RightButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (QWidget* from : {staged->horizontalHeader()->viewport(), aoe->OrderView()->Grid()->horizontalHeader()->viewport(),
                          static_cast<QWidget*>(aoe->OrderView())}) {
        const QPoint corner = aoe->pos();
        const QSize size = aoe->size();
        const QPoint at = from->mapToGlobal(QPoint(30, 4));
        rightButton(from, QEvent::MouseButtonPress, at);
        rightButton(from, QEvent::MouseMove, at + QPoint(20, 10));
        rightButton(from, QEvent::MouseMove, at + QPoint(41, 27));
        rightButton(from, QEvent::MouseButtonRelease, at + QPoint(41, 27));
        PumpLive([&] { return false; }, 50);
        EXPECT_EQ(aoe->pos(), corner + QPoint(41, 27)) << from->objectName().toStdString();
        EXPECT_EQ(aoe->size(), size);
        EXPECT_FALSE(aoe->ShownListMenu() && aoe->ShownListMenu()->isVisible()) << "a drag opened the menu";
    }
    // A right click on the header that stays within 3 pixels opens the window menu with the
    // frame's two menus; the window stays where it was.
    QHeaderView* header = staged->horizontalHeader();
    const QPoint still = aoe->pos();
    const QPoint click = header->viewport()->mapToGlobal(QPoint(20, 5));
    rightButton(header->viewport(), QEvent::MouseButtonPress, click);
    rightButton(header->viewport(), QEvent::MouseMove, click + QPoint(2, 1));
    rightButton(header->viewport(), QEvent::MouseButtonRelease, click + QPoint(2, 1));
    ASSERT_TRUE(PumpLive([&] { return aoe->ShownListMenu() && aoe->ShownListMenu()->isVisible(); }, 3000));
    EXPECT_EQ(aoe->pos(), still);
    tvltest::SaveScreenshot(aoe->ShownListMenu(), "aoe_window_menu");
    EXPECT_GE(aoe->ShownListMenu()->actions().size(), 6);
    aoe->ShownListMenu()->close();

    // The trader's close keeps the defaults and the list for the next start.
    const std::string settings = global.Windows().Layouts().m_strSettingsFile;
    aoe->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAoeFrame>(global) == nullptr; }, 5000));
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "DefDest", "", settings.c_str()), "BAML");
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines((dir.path() / kAoeListFile).string(), lines));
    EXPECT_EQ(lines.size(), 4u); // the date line and the three rows
}

TEST_F(AoeBidRowLive, ARowPricedOffTheBidGoesOutAtTheQuotesBidLessTheOffsetWithItsListingExchange)
{
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 1) << "today's staged list was not loaded";
    const CQuoteInfo* q = QuoteOf("IBM");
    ASSERT_TRUE(q) << "IBM's quote did not come";
    // Nothing runs the event loop from here to the send: the order is priced off this bid.
    const double bid = q->BidPrice;

    const std::size_t before = Wire().size();
    answers.Clear();
    answers.Queue(IDYES);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() >= before + 1; }, 10000))
        << "the row did not go out; last box: " << answers.LastText();
    const std::string order = Wire()[before];
    EXPECT_EQ(tvltest::OrderTag(order, 29), "IBM") << order;
    EXPECT_NEAR(std::atof(tvltest::OrderTag(order, 62).c_str()), bid - 0.05, 1e-6) << order;
    EXPECT_EQ(tvltest::OrderTag(order, 179), "N") << order;
    EXPECT_TRUE(PumpLive([&] { return staged->rowCount() == 0; }, 3000)) << "the sent row stayed staged";
    EXPECT_TRUE(PumpLive([&] { return aoe->OrderView()->Grid()->rowCount() == 1; }, 5000))
        << "the sent order did not show in the lower pane";
    tvltest::SaveScreenshot(aoe, "aoe_bid_row_sent");
}

namespace {

// The trader keeps only the market word among the price words and no close type in the
// order-entry price lists.
struct AoeKeptWordsLive : AoeBidRowLive {
    AoeKeptWordsLive()
    {
        WritePrivateProfileString("OES-PriceTypes", "Prices", "MKT,(Bid)", ".\\$TvlLast.ini");
        WritePrivateProfileString("OES-PriceTypes", "Types", "STP LMT", ".\\$TvlLast.ini");
    }

    // The choices of a staged cell's editor as the trader opens it; the editor is closed again.
    std::vector<std::string> CellChoices(CAoeFrame* aoe, int row, int col)
    {
        QTableWidget* grid = aoe->StagedView()->Grid();
        const int g = aoe->StagedView()->GridColumnOf(col);
        std::vector<std::string> out;
        if (g < 0)
            return {"no column"};
        grid->setColumnHidden(g, false);
        QTableWidgetItem* it = grid->item(row, g);
        if (!it || !(it->flags() & Qt::ItemIsEditable))
            return {"not open"};
        grid->scrollToItem(it);
        grid->setCurrentItem(it);
        grid->editItem(it);
        QComboBox* combo = nullptr;
        if (!PumpLive([&] { return (combo = qobject_cast<QComboBox*>(QApplication::focusWidget())) != nullptr; }, 3000))
            return {"no list"};
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i).toStdString());
        QTest::keyClick(combo, Qt::Key_Escape);
        PumpLive([&] { return false; }, 50);
        return out;
    }
};

} // namespace

TEST_F(AoeKeptWordsLive, TheStagedCellsOfferOnlyThePriceWordsTheTraderKeepsAndTheCheckHeadingIsCentred)
{
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 1) << "today's staged list was not loaded";
    QTableWidgetItem* check = staged->horizontalHeaderItem(aoe->StagedView()->GridColumnOf(ColSel));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->textAlignment() & Qt::AlignHCenter) << "the check column's heading is not centred";

    EXPECT_EQ(CellChoices(aoe, 0, ColPrice), (std::vector<std::string>{::LoadResString(2879)}));
    EXPECT_EQ(CellChoices(aoe, 0, ColPriceType), (std::vector<std::string>{::LoadResString(2681)}));
}

TEST_F(AoeListLive, PaneSizesSetBeforeMaximisingAreKeptWhenTheWindowClosesMaximised)
{
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    aoe->Splitter()->setSizes({120, 300});
    PumpLive([&] { return false; }, 100);
    const int top = aoe->StagedView()->height(), bottom = aoe->OrderView()->height();
    const int width = aoe->StagedView()->width();
    ASSERT_NE(top, 300) << "the splitter kept its first place";
    aoe->showMaximized();
    PumpLive([&] { return aoe->isMaximized() && aoe->StagedView()->height() != top; }, 2000);
    const std::string settings = global.Windows().Layouts().m_strSettingsFile;
    aoe->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAoeFrame>(global) == nullptr; }, 5000));
    // Each pane's size as it was: its width and its height.
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "SliceSize", "", settings.c_str()),
              std::to_string(width) + " " + std::to_string(top));
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "StageSize", "", settings.c_str()),
              std::to_string(width) + " " + std::to_string(bottom));
}

namespace {

// Today's list holds a short sale, whose locate cells the station's locate option opens.
struct AoeShortRowLive : AoeKeptWordsLive {
    std::vector<std::string> ListRows() const override
    {
        CStagedOrder o;
        o.SideText = "SSHRT";
        o.Sym = "IBM";
        o.Qty = 100;
        o.Dest = "BAML";
        o.Strategy = "VWAP";
        o.Acct = "DEMO-CASH";
        o.PriceText = "MKT";
        return {o.Encode()};
    }
};

} // namespace

TEST_F(AoeShortRowLive, TheLocateBrokerCellOffersTheShellsBrokerAndUpperCasesWhatIsTyped)
{
    global.GlobalSettings()->DefLocateBroker = "GSCO";
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    ASSERT_EQ(aoe->StagedView()->Grid()->rowCount(), 1) << "today's staged list was not loaded";
    EXPECT_EQ(CellChoices(aoe, 0, ColLocateBroker), (std::vector<std::string>{"GSCO"}));

    QTableWidget* grid = aoe->StagedView()->Grid();
    const int g = aoe->StagedView()->GridColumnOf(ColLocateBroker);
    QTableWidgetItem* it = grid->item(0, g);
    grid->setCurrentItem(it);
    grid->editItem(it);
    QComboBox* combo = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (combo = qobject_cast<QComboBox*>(QApplication::focusWidget())) != nullptr; }, 3000));
    ASSERT_TRUE(combo->isEditable()) << "another broker cannot be typed";
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "abcd");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_TRUE(PumpLive([&] { return grid->item(0, g)->text() == "ABCD"; }, 2000)) << grid->item(0, g)->text().toStdString();
    EXPECT_EQ(aoe->StagedView()->List().Rows()[0].Text[ColLocateBroker], "ABCD");
}

namespace {

// Zari in Portuguese, with the window's defaults kept in English since an earlier session.
struct AoePortugueseLive : AoeListLive {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", "1", ".\\$TvlGlobal.ini"));
        AoeListLive::SetUp();
        const std::string file = global.Windows().Layouts().m_strSettingsFile;
        WritePrivateProfileString(kAoeSection, "DefAgg", "Aggressive (7)", file.c_str());
    }
};

} // namespace

TEST_F(AoePortugueseLive, TheDefaultAggressionShowsInTheDisplayLanguageAndIsKeptInEnglish)
{
    ASSERT_NE(::LoadResString(4680), "Aggressive (7)") << "the display language has the English words";
    CAoeFrame* aoe = OpenAoe();
    ASSERT_NE(aoe, nullptr) << "the advanced order entry window did not open";
    EXPECT_EQ(aoe->StagedView()->Defaults.Agg, ::LoadResString(4680));

    // The trader picks another default aggression in the settings sheet; it is kept in English.
    bool closed = false;
    std::function<void()> poll = [&] {
        auto* sheet = qobject_cast<CAoeSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, poll);
            return;
        }
        sheet->Combo(1161)->setCurrentText(QString::fromStdString(::LoadResString(4681)));
        sheet->accept();
        closed = !sheet->isVisible();
    };
    QTimer::singleShot(0, poll);
    aoe->RunCommand(CAoeFrame::ID_SETTINGS);
    ASSERT_TRUE(PumpLive([&] { return closed; }, 10000)) << answers.LastText();
    EXPECT_EQ(aoe->StagedView()->Defaults.Agg, ::LoadResString(4681));
    const std::string settings = global.Windows().Layouts().m_strSettingsFile;
    aoe->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAoeFrame>(global) == nullptr; }, 5000));
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "DefAgg", "", settings.c_str()), "Aggressive (8)");
}
