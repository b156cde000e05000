// The Level 2 window's order entry on a scripted feed and a fake gate: clicks on the book fill the
// ticket, side buttons, Enter and hotkeys send, the open-orders bar cancels and changes, a right
// drag moves the window, drops load desk orders, and a screenshot of the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/level2/model/L2DialogRules.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/controls/FigureStrip.h"
#include "FrontEnd/Zari/level2/ui/L2ButtonFit.h"
#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"
#include "FrontEnd/Zari/level2/ui/L2OeDialogs.h"
#include "gui/format/ResText.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "gui/controls/QtyEdit.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/grid/GridCtrl.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/station/StationListMsgs.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"
#include "tests/FrontEnd/Zari/level2/ui/L2FrameFixture.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/PixelDiff.h"
#include "tests/support/Screenshot.h"
#include "gui/skin/StyleSheet.h"

using namespace tvl::level2;
using l2test::T;

namespace {

struct OrderEntryTest : l2uitest::FrameFixture {
    static QPoint RowPoint(CLevelTwoFrame& f, Side s, int line, int kind = CLevelTwoView::kPrice) {
        CGridCtrl* g = f.View()->Grid(s);
        const int col = s == Side::Bid ? f.View()->BidColumnIndex(kind) : f.View()->AskColumnIndex(kind);
        QRect r;
        g->GetCellRect(g->GetFixedRowCount() + line, col, &r);
        return r.center();
    }
    static QWidget* Ctl(CLevelTwoFrame& f, int id) { return FindCtrl(&f, id); }
    static std::string Text(CLevelTwoFrame& f, L2Ctl c) { return f.EntryBar()->Text(c); }
    static void Order(CLevelTwoFrame& f, int id, char side, int qty, int lvs, double price, int type = 5) {
        COrderUpdateMsg u;
        u.RecordId = id;
        u.Sym = "IBM";
        u.Side = side;
        u.Qty = qty;
        u.LvsQty = lvs;
        u.LmtPrice = price;
        u.StpPrice = price - 0.5;
        u.PriceType = type;
        u.Acct = "ACC1";
        u.Dest = "ARCA";
        u.Action = lvs > 0 ? 'A' : 'D';
        f.OnSubscribedData(&u, nullptr);
        f.OnFastTick();
    }
};

} // namespace

TEST_F(OrderEntryTest, FirstQuoteResetsTheTicketForTheSymbol) {
    auto f = Open();
    EXPECT_EQ(Text(*f, L2Ctl::Dest), "ARCA");
    EXPECT_EQ(Text(*f, L2Ctl::Acct), "ACC1");
    EXPECT_EQ(Text(*f, L2Ctl::Tif), "DAY");
    // Flat, and the flat price text is not the buy text: Short with the quantity to open.
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kShortBtn));
    EXPECT_EQ(Text(*f, L2Ctl::Qty), std::to_string(f->View()->Settings().QtyToOpen));
}

TEST_F(OrderEntryTest, ANewDestinationListRefillsTheTicketsDestinations) {
    auto f = Open();
    auto* dest = qobject_cast<QComboBox*>(Ctl(*f, 1162));
    ASSERT_NE(dest, nullptr);
    L2Destination off{"BATS"};
    off.enabled = false;  // not in use: not offered
    host.dests = {L2Destination{"EDGX"}, off, L2Destination{"ARCA"}};
    f->OnPropDestList();
    std::vector<std::string> items;
    for (int i = 0; i < dest->count(); ++i)
        items.push_back(dest->itemText(i).toStdString());
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 2), (std::vector<std::string>{"EDGX", "ARCA"}));
    EXPECT_EQ(dest->findText("NSDQ"), -1);
    EXPECT_EQ(dest->findText("BATS"), -1);
}

TEST_F(OrderEntryTest, BookClickFillsTheTicketAndTheBuyButtonSends) {
    auto f = Open();
    QTest::mouseClick(f->View()->Grid(Side::Bid)->viewport(), Qt::LeftButton, {}, RowPoint(*f, Side::Bid, 0));
    EXPECT_EQ(Text(*f, L2Ctl::Qty), "300");
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.05");
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kBuyBtn));
    QTest::mouseClick(f->View()->Grid(Side::Ask)->viewport(), Qt::LeftButton, {}, RowPoint(*f, Side::Ask, 1));
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.08");
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kShortBtn));  // flat: the ask side shorts
    f->SetPosition(500);
    QTest::mouseClick(f->View()->Grid(Side::Ask)->viewport(), Qt::LeftButton, {}, RowPoint(*f, Side::Ask, 0));
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kSellBtn));

    QTest::mouseClick(f->View()->Grid(Side::Bid)->viewport(), Qt::LeftButton, {}, RowPoint(*f, Side::Bid, 1));
    f->EntryBar()->SetExtendedRow(true);
    tvltest::SaveScreenshot(f.get(), "level2_ticket_from_book");
    f->EntryBar()->SetExtendedRow(false);
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kBuyBtn), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'B');
    EXPECT_EQ(gate.sent[0].qty, 500);
    EXPECT_EQ(gate.sent[0].sym, "IBM");
    EXPECT_EQ(gate.sent[0].dest, "NSDQ");  // the clicked maker's destination
    EXPECT_EQ(gate.sent[0].acct, "ACC1");
    EXPECT_DOUBLE_EQ(gate.sent[0].lmt, 10.04);
}

TEST_F(OrderEntryTest, EnterOnASideButtonSendsItsSideAndChecksWarn) {
    auto f = Open();
    QPushButton* sell = f->EntryBar()->SideButtonWidget(kSellBtn);
    f->EntryBar()->SetText(L2Ctl::Price, "10.07");
    f->EntryBar()->HighlightSide(kBuyBtn);
    sell->setFocus();
    // Ctrl+Return is the dialog's own Enter on the focused button: it is pressed as by a click,
    // its side sent without moving the highlight.
    QTest::keyClick(sell, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'S');
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kBuyBtn));
    QTest::keyClick(sell, Qt::Key_Return);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].side, 'S');
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kSellBtn));

    // A fault is warned under caption 3534 and nothing goes.
    f->EntryBar()->SetText(L2Ctl::Acct, "");
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kBuyBtn), Qt::LeftButton);
    EXPECT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(boxes.LastText(), T(2904));
    EXPECT_EQ(boxes.Boxes().back().caption, T(3534));
}

TEST_F(OrderEntryTest, OpenOrdersBarShowsCancelsAndChangesOwnOrders) {
    auto f = Open();
    Order(*f, 41, 'B', 300, 300, 10.02);
    Order(*f, 42, 'B', 300, 100, 10.01);
    QTableWidget* list = f->OpenOrders()->List();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 2)->text().toStdString(), "300 (100) IBM 10.01 ARCA ACC1");  // newest on top
    // The own order shows in the book; a click on its maker cell cancels it.
    const auto& bids = f->View()->Book().Rows(Side::Bid);
    const auto own = std::find_if(bids.begin(), bids.end(), [](CBidAskRow* r) { return r->m_nOrderId == 41; });
    ASSERT_NE(own, bids.end());
    const int line = static_cast<int>(bids.Index(own));
    QTest::mouseClick(f->View()->Grid(Side::Bid)->viewport(), Qt::LeftButton, {},
                      RowPoint(*f, Side::Bid, line, CLevelTwoView::kMaker));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].recordId, 41);
    EXPECT_EQ(Text(*f, L2Ctl::Price), "");  // the ticket is left alone... its price is the reset's

    // The red "x" of the shown order cancels it.
    QRect box = list->visualItemRect(list->item(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].recordId, 42);

    // The bar's menu changes the shown order: 300 to 500 with 100 open sends LvsQty 300.
    // (A right click on a real window becomes this context-menu event.)
    const QPoint at = list->visualItemRect(list->item(0, 2)).center();
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &right);
    QMenu* menu = f->OpenOrders()->findChild<QMenu*>("OpenOrdersMenu");
    ASSERT_NE(menu, nullptr);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CL2QuickChangeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        FindCtrlAs<QLineEdit>(dlg, 1307)->setText("500");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    });
    for (QAction* a : menu->actions())
        if (a->data().toInt() == COpenOrdersBar::kChangeCommand)
            a->trigger();
    menu->close();
    ASSERT_EQ(gate.sent.size(), 3u);
    EXPECT_EQ(gate.sent[2].qty, 500);
    EXPECT_EQ(gate.sent[2].lvsQty, 300);

    // Filled, it leaves the bar and the book.
    Order(*f, 42, 'B', 300, 0, 10.01);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(f->OpenOrders()->Model().Shown()->RecordId, 41);
    tvltest::SaveScreenshot(f.get(), "level2_order_entry");
}

TEST_F(OrderEntryTest, SendHotkeyAndTemplateHotkeyFromTheKeyboard) {
    CHotKeyRow send = SendRow(11001, 0x71);  // F2
    CHotKeyRow tmpl = send;
    tmpl.CommandId = 11002;
    tmpl.VirtualKey = 0x72;  // F3
    tmpl.Route = 0;
    tmpl.LimitBase = T(3543);
    tmpl.Destination = T(3543);
    tmpl.Account = T(6101);
    CHotKeyRow step = tmpl;
    step.CommandId = 11003;
    step.VirtualKey = 0x73;  // F4
    step.LimitBase = "10.00";
    step.Destination = T(6101);
    step.PriceStep = 0.01;
    hotkeys.SetMode(2);
    hotkeys.LoadLines({send.Format(), tmpl.Format(), step.Format()});
    hotkeys.BuildFromRows();
    ASSERT_TRUE(hotkeys.HasAccelerators());
    auto f = Open();

    // A template walks down the bid side, one row per press.
    const std::uint16_t tmplCommand = hotkeys.Translate(0x72, 0);
    const std::uint16_t sendCommand = hotkeys.Translate(0x71, 0);
    ASSERT_TRUE(hotkeys.InCommandRange1(tmplCommand));  // loads the ticket
    ASSERT_TRUE(hotkeys.InCommandRange2(sendCommand));  // sends at once
    for (const char* price : {"10.05", "10.04", "10.03"}) {
        QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F3);
        EXPECT_EQ(Text(*f, L2Ctl::Price), price);
    }
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kBuyBtn));
    EXPECT_EQ(Text(*f, L2Ctl::Dest), "ARCA");  // the third row's maker has no destination: the default
    EXPECT_TRUE(gate.sent.empty());

    // A template with a price step raises the price on each further press while Buy is lit.
    for (const char* price : {"10.00", "10.01", "10.02"}) {
        QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F4);
        EXPECT_EQ(Text(*f, L2Ctl::Price), price);
    }

    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F2);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'B');
    EXPECT_EQ(gate.sent[0].qty, 200);
    EXPECT_EQ(gate.sent[0].dest, "NSDQ");
    EXPECT_EQ(gate.sent[0].acct, "ACC2");
    EXPECT_DOUBLE_EQ(gate.sent[0].lmt, 10.01);
    EXPECT_EQ(gate.sent[0].source, 'C');
}

TEST_F(OrderEntryTest, RightDragMovesTheWindowAndAStillClickOpensTheMenu) {
    auto f = Open();
    QWidget* port = f->View()->Grid(Side::Bid)->viewport();
    const QPoint at = RowPoint(*f, Side::Bid, 0);
    const QPoint before = f->pos();
    QTest::mousePress(port, Qt::RightButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 25)), QPointF(port->mapToGlobal(at + QPoint(40, 25))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::RightButton, {}, at + QPoint(40, 25));
    EXPECT_EQ(f->pos() - before, QPoint(40, 25));
    EXPECT_EQ(f->findChild<QMenu*>("L2ContextMenu"), nullptr);

    QTest::mousePress(port, Qt::RightButton, {}, at);
    QTest::mouseRelease(port, Qt::RightButton, {}, at + QPoint(2, 1));
    QMenu* menu = f->findChild<QMenu*>("L2ContextMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(f->LastClickedRow(), nullptr);
    EXPECT_EQ(f->LastClickedRow()->m_strMaker, "ARCA");
    // "remove row" takes the clicked quote row out of the book.
    for (QAction* a : menu->actions())
        if (a->data().toInt() == 32863)
            a->trigger();
    EXPECT_EQ(f->View()->Book().FindKey(Side::Bid, "ARCA"), nullptr);
    menu->close();
}

TEST_F(OrderEntryTest, DeskOrderDropsAreStoredAndSendsMustMatchThem) {
    auto f = Open();
    f->DropText("_TVL~B~IBM~10.05~300~ACC1~77~1~DAY~ARCA~");
    f->DropText("_TVL~B~IBM~10.06~200~ACC2~77~0~DAY~NSDQ~");  // the same record id: replaced
    ASSERT_EQ(f->DeskDrops().size(), 1u);
    EXPECT_EQ(f->DeskDrops().at(77).dest, "NSDQ");
    EXPECT_FALSE(f->DeskDrops().at(77).flag);
    f->EntryBar()->SetText(L2Ctl::Price, "10.05");
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kSellBtn), Qt::LeftButton);
    EXPECT_TRUE(gate.sent.empty());
    EXPECT_EQ(boxes.LastText(), "Side does not match currently selected desk order.");
    QTest::mouseClick(f->EntryBar()->SideButtonWidget(kBuyBtn), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].parent, 77);
    EXPECT_EQ(gate.sent[0].orderFlags, 0x1000000);
}

TEST_F(OrderEntryTest, HighlightModesAndTheExemptButtons) {
    {
        auto withExempt = Open();
        EXPECT_TRUE(withExempt->EntryBar()->SideButtonWidget(kCoverBtn)->isVisible());
    }
    env.oe.exemptBtn = false;
    auto f = Open();
    COrderEntryDlgBar* bar = f->EntryBar();
    EXPECT_FALSE(bar->SideButtonWidget(kCoverBtn)->isVisible());
    EXPECT_FALSE(bar->SideButtonWidget(kExemptBtn)->isVisible());
    bar->HighlightSide(kCoverBtn);  // Cover does nothing without the button
    EXPECT_FALSE(bar->IsHighlighted(kCoverBtn));
    f->View()->Settings().ButtonHilite = 1;
    bar->ArrangeSideButtons();
    bar->HighlightSide(kBuyBtn);
    EXPECT_TRUE(bar->IsHighlighted(kSellBtn));  // mode 1: all stay coloured
    EXPECT_TRUE(bar->IsHighlighted(kShortBtn));
    f->View()->Settings().ButtonHilite = 2;
    bar->ArrangeSideButtons();
    bar->HighlightSide(kBuyBtn);
    EXPECT_FALSE(bar->IsHighlighted(kBuyBtn));
}

// The side buttons' faces come from one sheet on the buttons' anchor: each button, plain and
// highlighted, draws as a plain button with its face's own sheet, font, text and size does, with
// and without the application's skin.
TEST_F(OrderEntryTest, SideButtonFacesLookAsButtonsWithTheirOwnSheets) {
    const char* const faces[5] = {"#0000FF", "#FF0000", "#800080", "#0000FF", "#800080"};
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        auto f = Open();
        COrderEntryDlgBar* bar = f->EntryBar();
        for (int all : {0, 1, 0}) {  // plain, every button highlighted, plain again
            f->View()->Settings().ButtonHilite = all;
            bar->ArrangeSideButtons();
            QApplication::processEvents();
            for (std::size_t i = 0; i < kSideButtons.size(); ++i) {
                QPushButton* b = bar->SideButtonWidget(kSideButtons[i].ctrlId);
                ASSERT_TRUE(b->isVisible()) << i;
                QPushButton plain(b->text());
                plain.setStyleSheet(QString("QPushButton{background:%1;color:%2;border:1px solid #555;padding:0px}")
                                        .arg(all == 1 ? faces[i] : "#2D2D2D", all == 1 ? "#FFFFFF" : "#E6E6E6"));
                plain.setAutoDefault(false);
                plain.setFont(b->font());
                plain.setFixedSize(b->size());
                EXPECT_EQ(tvltest::DifferingPixels(b->grab().toImage(), plain.grab().toImage()), 0)
                    << "skinned " << skinned << ", highlighted " << all << ", button " << kSideButtons[i].ctrlId;
            }
        }
        if (skinned)
            tvltest::SaveScreenshot(f.get(), "level2_side_button_faces");
    }
    qApp->setStyleSheet(QString());
}

// Without "ExemptBtn" the Cover and Exempt buttons are never placed, so they are not built with the
// bar; asked for, they come hidden, plain and after Short in the focus chain, as they were built.
TEST_F(OrderEntryTest, CoverAndExemptAreBuiltOnlyWhenAskedForWithoutTheExemptButtons) {
    env.oe.exemptBtn = false;
    auto f = Open();
    COrderEntryDlgBar* bar = f->EntryBar();
    EXPECT_EQ(FindCtrl(bar, kCoverBtn), nullptr);
    EXPECT_EQ(FindCtrl(bar, kExemptBtn), nullptr);
    for (int id : {kBuyBtn, kSellBtn, kShortBtn})
        EXPECT_TRUE(bar->IsSideButton(FindCtrl(bar, id))) << id;
    QPushButton* cover = bar->SideButtonWidget(kCoverBtn);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(bar->IsSideButton(cover));
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(bar->IsHighlighted(kCoverBtn));
    EXPECT_EQ(cover->property("face").toString(), "plain");
    EXPECT_EQ(bar->SideButtonWidget(kShortBtn)->nextInFocusChain(), cover);
    EXPECT_EQ(cover->nextInFocusChain(), bar->SideButtonWidget(kExemptBtn));
}

TEST_F(OrderEntryTest, SideButtonTextsFitTheirWidthsPlainAndHighlighted) {
    // With the Exempt buttons the five share the room: the 24-pixel Cover and Exempt buttons take
    // their two-word texts on two lines in a smaller size, whole and inside the button.
    auto f = Open();
    COrderEntryDlgBar* bar = f->EntryBar();
    for (int all : {0, 1}) {  // plain, then every button highlighted (bold)
        f->View()->Settings().ButtonHilite = all;
        bar->ArrangeSideButtons();
        for (int id : {kBuyBtn, kSellBtn, kShortBtn, kCoverBtn, kExemptBtn}) {
            QPushButton* b = bar->SideButtonWidget(id);
            ASSERT_TRUE(b->isVisible()) << id;
            b->ensurePolished();
            EXPECT_EQ(b->font().bold(), all == 1) << id;
            EXPECT_TRUE(tvl::level2::ButtonTextFits(b->text(), b->font(), b->size()))
                << id << " \"" << b->text().toStdString() << "\" at " << b->font().pixelSize() << "px in "
                << b->width() << "x" << b->height();
            EXPECT_EQ(QString(b->text()).replace('\n', ' '),
                      QString::fromStdString(T(id == kCoverBtn ? 3232 : id == kExemptBtn ? 2908
                                               : id == kBuyBtn ? 2709 : id == kSellBtn ? 2710 : 2711)))
                << id;
        }
    }
    EXPECT_EQ(bar->SideButtonWidget(kExemptBtn)->text(), "SSHRT\nEX");
    EXPECT_EQ(bar->SideButtonWidget(kCoverBtn)->text(), "BUY\nCVR");
    EXPECT_EQ(bar->SideButtonWidget(kBuyBtn)->text(), "BUY");  // the wide ones keep one line
}

TEST_F(OrderEntryTest, DatedTifEnablesTheExpiryAndTraderListFillsFromTheReply) {
    env.oe.permittedTifs = {"DAY", "GTC", T(5720)};
    env.oe.entitlement131 = true;
    auto f = Open();
    COrderEntryDlgBar* bar = f->EntryBar();
    bar->SetExtendedRow(true);
    QWidget* date = Ctl(*f, 2298);
    EXPECT_FALSE(date->isEnabled());
    bar->Select(L2Ctl::Tif, T(5720));
    EXPECT_TRUE(date->isEnabled());
    bar->Select(L2Ctl::Tif, "DAY");
    EXPECT_FALSE(date->isEnabled());

    // A station-list reply fills the trader list of its account; one for another account is dropped.
    CStationListRplyMsg other;
    other.Acct = "ACC2";
    auto* s1 = new CStationItem;
    s1->Station = "T9";
    other.AddStationItem(s1);
    f->OnReply(&other);
    auto* traders = FindCtrlAs<QComboBox>(f.get(), 1567);
    EXPECT_EQ(traders->count(), 0);
    CStationListRplyMsg mine;
    mine.Acct = "ACC1";
    auto* s2 = new CStationItem;
    s2->Station = "T7";
    mine.AddStationItem(s2);
    f->OnReply(&mine);
    ASSERT_EQ(traders->count(), 2);
    EXPECT_EQ(traders->itemText(1), "T7");
}

// The ticket's second row is built at its first show: what the window's rules gave it meanwhile (a
// new symbol's reset, a dated TIF, a trader list, a broker text, a display quantity, a clear) is
// read and shown as by a window whose row showed all along, and the row takes its place in the
// focus chain after the first row.
TEST_F(OrderEntryTest, TheSecondRowShownLateHoldsWhatTheRulesGaveItMeanwhile) {
    env.oe.permittedTifs = {"DAY", "GTC", T(5720)};
    env.oe.entitlement131 = true;
    auto late = Open();
    auto shown = Open();
    shown->EntryBar()->SetExtendedRow(true);
    ASSERT_FALSE(late->EntryBar()->SecondRowBuilt());
    auto stations = [](const char* acct, std::vector<const char*> names) {
        auto* m = new CStationListRplyMsg;
        m->Acct = acct;
        for (const char* n : names) {
            auto* s = new CStationItem;
            s->Station = n;
            m->AddStationItem(s);
        }
        return std::unique_ptr<CStationListRplyMsg>(m);
    };
    const std::vector<std::function<void(CLevelTwoFrame&)>> steps = {
        [](CLevelTwoFrame& f) { f.ChangeSymbol("MSFT", false); },
        [](CLevelTwoFrame& f) { f.EntryBar()->Select(L2Ctl::Tif, T(5720)); },
        [&](CLevelTwoFrame& f) { f.OnReply(stations("ACC1", {"T7", "T9"}).get()); },
        [](CLevelTwoFrame& f) { f.EntryBar()->Select(L2Ctl::Trader, "T9"); },
        [](CLevelTwoFrame& f) { f.EntryBar()->SetText(L2Ctl::Broker, "0.05"); },
        [](CLevelTwoFrame& f) { f.EntryBar()->SetDisplayQuantity("200"); },
        [](CLevelTwoFrame& f) { f.EntryBar()->Select(L2Ctl::Commission, "no such"); },
        [&](CLevelTwoFrame& f) { f.OnReply(stations("ACC1", {"T9", "T3"}).get()); },
        [](CLevelTwoFrame& f) { f.EntryBar()->Select(L2Ctl::Tif, "DAY"); },
        [](CLevelTwoFrame& f) { f.EntryBar()->ClearEntry(true); },
        [](CLevelTwoFrame& f) { f.EntryBar()->Select(L2Ctl::Display, "300"); },
    };
    auto same = [&](const char* when) {
        const L2EntryValues a = late->EntryBar()->Values(), b = shown->EntryBar()->Values();
        EXPECT_EQ(a.dateEnabled, b.dateEnabled) << when;
        EXPECT_EQ(a.date, b.date) << when;
        for (L2Ctl c : {L2Ctl::Display, L2Ctl::Commission, L2Ctl::Trader, L2Ctl::Currency, L2Ctl::Broker, L2Ctl::Acct,
                        L2Ctl::Dest, L2Ctl::Tif, L2Ctl::Qty, L2Ctl::Price})
            EXPECT_EQ(late->EntryBar()->Text(c), shown->EntryBar()->Text(c)) << when << ", control " << static_cast<int>(c);
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i](*late);
        steps[i](*shown);
        same(("step " + std::to_string(i)).c_str());
    }
    EXPECT_FALSE(late->EntryBar()->SecondRowBuilt()) << "the rules built the hidden row";
    late->EntryBar()->SetExtendedRow(true);
    QApplication::processEvents();
    same("shown");
    // The row draws as the one that showed all along (its boxes' texts, the greyed date, a display
    // quantity too long for its box scrolled as far).
    for (CLevelTwoFrame* f : {late.get(), shown.get()})
        f->EntryBar()->SetDisplayQuantity(T(3537) + " 1234567");
    QApplication::processEvents();
    auto rowImage = [](CLevelTwoFrame& f) {
        QWidget* row = FindCtrl(&f, 1530)->parentWidget();
        return row->grab().toImage();
    };
    EXPECT_EQ(tvltest::DifferingPixels(rowImage(*late), rowImage(*shown)), 0);
    for (int id : {1530, 1600, 1567, 1161}) {
        auto* a = FindCtrlAs<QComboBox>(late.get(), id);
        auto* b = FindCtrlAs<QComboBox>(shown.get(), id);
        ASSERT_NE(a, nullptr) << id;
        QStringList itemsA, itemsB;
        for (int i = 0; i < a->count(); ++i)
            itemsA << a->itemText(i);
        for (int i = 0; i < b->count(); ++i)
            itemsB << b->itemText(i);
        EXPECT_EQ(itemsA, itemsB) << id;
        EXPECT_EQ(a->currentIndex(), b->currentIndex()) << id;
        EXPECT_EQ(a->currentText(), b->currentText()) << id;
        EXPECT_EQ(a->isEnabled(), b->isEnabled()) << id;
        EXPECT_EQ(a->isVisible(), b->isVisible()) << id;
    }
    for (int id : {2298, 1009, 1548}) {
        QWidget* a = Ctl(*late, id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->isEnabled(), Ctl(*shown, id)->isEnabled()) << id;
        EXPECT_EQ(a->geometry(), Ctl(*shown, id)->geometry()) << id;
    }
    // The focus chain through the bar: its controls in the same order in both windows.
    auto chain = [](CLevelTwoFrame& f) {
        std::vector<int> ids;
        QWidget* bar = f.EntryBar();
        QWidget* w = bar;
        for (int i = 0; i < 400 && (w = w->nextInFocusChain()) != bar; ++i)
            if (bar->isAncestorOf(w) && GetCtrlId(w) != 0)
                ids.push_back(GetCtrlId(w));
        return ids;
    };
    EXPECT_EQ(chain(*late), chain(*shown));
    late->EntryBar()->SetExtendedRow(false);
    EXPECT_FALSE(Ctl(*late, 1530)->isVisible());
}

// The stop choices offer what the station has: the second stop type only with its station bit and
// the shell's flag, the first not on an 'L' market; the choice kept is the entry's, not its place.
TEST_F(OrderEntryTest, EntrySettingsStopChoicesFollowTheStation) {
    struct Case {
        char market;
        int features1;
        std::vector<std::string> entries;
    } const cases[] = {{0, 0, {"", T(2823)}}, {0, 0x100, {"", T(2823), T(2824)}}, {'L', 0x100, {"", T(2824)}}};
    for (const Case& c : cases) {
        env.oe.marketCode = c.market;
        env.oe.features1 = c.features1;
        env.oe.extraStopType = true;
        auto f = Open();
        f->View()->Settings().BuyPrice = "(Bid)";
        f->View()->Settings().PriceDef = true;
        std::vector<std::string> shown;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            auto* stop = FindCtrlAs<QComboBox>(dlg, 1258);
            for (int i = 0; i < stop->count(); ++i)
                shown.push_back(stop->itemText(i).toStdString());
            stop->setCurrentIndex(stop->count() - 1);
            FindCtrlAs<QLineEdit>(dlg, 1246)->setText("100");
            FindCtrlAs<QComboBox>(dlg, 1244)->setCurrentIndex(0);
            FindCtrlAs<QComboBox>(dlg, 502)->setEditText("(Ask)");
            FindCtrlAs<QComboBox>(dlg, 1245)->setEditText("100");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
            if (dlg->isVisible())
                dlg->reject();
        });
        f->OnCommand(33110);
        EXPECT_EQ(shown, c.entries) << c.market << " " << c.features1;
        EXPECT_EQ(f->View()->Settings().BuyStp, c.entries.back() == T(2824) ? 2 : 1) << c.market;
    }
}

TEST_F(OrderEntryTest, EntrySettingsDialogAppliesOnOkAndRefusesBadRules) {
    auto f = Open();
    std::vector<std::string> warnings;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* def = FindCtrlAs<QCheckBox>(dlg, 2041);
        def->setChecked(true);
        FindCtrlAs<QComboBox>(dlg, 501)->setEditText("(Bid)");
        FindCtrlAs<QComboBox>(dlg, 502)->setEditText("(Ask)");
        EXPECT_TRUE(FindCtrl(dlg, 1258)->isEnabled());  // a rule with "(" offers its stop choice
        def->setChecked(false);
        EXPECT_FALSE(FindCtrl(dlg, 1253)->isEnabled());
        EXPECT_FALSE(FindCtrl(dlg, 1260)->isEnabled());
        EXPECT_FALSE(FindCtrl(dlg, 1258)->isEnabled());
        FindCtrlAs<QLineEdit>(dlg, 1243)->setText("400");
        FindCtrlAs<QLineEdit>(dlg, 1246)->setText("150");
        FindCtrlAs<QComboBox>(dlg, 1254)->setCurrentIndex(0);  // percent
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
        warnings.push_back(boxes.LastText());
        EXPECT_TRUE(dlg->isVisible());
        FindCtrlAs<QComboBox>(dlg, 1254)->setCurrentIndex(1);  // shares
        FindCtrlAs<QComboBox>(dlg, 1244)->setCurrentIndex(0);  // the window had no flat side yet
        FindCtrlAs<QComboBox>(dlg, 1245)->setEditText(QString::fromStdString(T(2819)));
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
        if (dlg->isVisible())
            dlg->reject();  // a refusal the test did not expect: end the run, the checks below fail
    });
    f->OnCommand(33110);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], T(2827));
    EXPECT_EQ(f->View()->Settings().QtyToOpen, 400);
    EXPECT_EQ(f->View()->Settings().QtyToClose, -150);
    EXPECT_FALSE(f->View()->Settings().PriceDef);
    EXPECT_EQ(f->View()->Settings().BuyPrice, "(Bid)");
    EXPECT_EQ(f->View()->Settings().QtyToInc, -1);
}

// A window section keeps its flat side in the language it was written in: the dialog opened with
// Portuguese loaded selects the same entry for the English, Portuguese or Chinese word, and a text
// that names no flat side selects none.
TEST(OeSettingsDialogLanguage, TheFlatSideWrittenInAnyLanguageSelectsItsEntry) {
    const std::map<int, std::vector<std::string>> every = {{2821, {"Long", "Comprado", "\u591a\u5934"}},
                                                           {2822, {"Short", "Venda a Descoberto", "\u5356\u7a7a"}}};
    const auto portuguese = [](int id) {
        return id == 2821 ? std::string("Comprado") : id == 2822 ? std::string("Venda a Descoberto") : T(id);
    };
    SetGuiResTextLoader(portuguese);
    SetGuiResTextLanguagesLoader([&every](int id) {
        const auto it = every.find(id);
        return it == every.end() ? std::vector<std::string>{} : it->second;
    });
    struct Restore {
        ~Restore() {
            SetGuiResTextLoader(nullptr);
            SetGuiResTextLanguagesLoader(nullptr);
        }
    } restore;
    CL2BoxOrderHost host(portuguese);
    struct Case {
        std::string stored;
        int entry;
    } cases[] = {{"Short", 1}, {"Long", 0}, {"Venda a Descoberto", 1}, {"\u591a\u5934", 0}, {"Flat", -1}};
    for (const Case& c : cases) {
        CLevelTwoSettings st;
        st.FlatPrice = c.stored;
        st.BuyPrice = "(Bid)";
        st.SellPrice = "(Ask)";
        CL2OeSettingsDlg dlg(OeSettingsFrom(st, host), st, host, {}, {});
        auto* flat = FindCtrlAs<QComboBox>(&dlg, 1244);
        ASSERT_NE(flat, nullptr);
        EXPECT_EQ(flat->currentIndex(), c.entry) << c.stored;
        if (c.entry >= 0)
            EXPECT_EQ(dlg.Values().flatPrice, portuguese(2821 + c.entry)) << c.stored;
    }
}

TEST_F(OrderEntryTest, ReserveDialogDefaultsToTheHighlightedSideAndSendsIt) {
    auto f = Open();
    f->EntryBar()->SetText(L2Ctl::Price, "10.05");
    f->EntryBar()->SetText(L2Ctl::Qty, "500");
    f->EntryBar()->HighlightSide(kBuyBtn);
    std::string refused;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(FindCtrlAs<QPushButton>(dlg, 1441)->isDefault());
        FindCtrlAs<QLineEdit>(dlg, 1307)->setText("250");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1441), Qt::LeftButton);
        refused = boxes.LastText();
        FindCtrlAs<QLineEdit>(dlg, 1307)->setText("300");
        QTest::keyClick(dlg, Qt::Key_Return);
        if (dlg->isVisible())
            dlg->reject();
    });
    f->OnCommand(18);
    EXPECT_EQ(refused, T(3512));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].side, 'B');
    EXPECT_EQ(gate.sent[0].qty, 500);
    EXPECT_EQ(gate.sent[0].display, 300);
    EXPECT_FALSE(GlobalReserveBlock().active) << "the block is reset after its order";
    // The next plain order carries no reserve display quantity; a cancelled dialog sends nothing.
    f->OnCommand(kBuyBtn);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_NE(gate.sent[1].display, 300);
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->reject();
    });
    f->OnCommand(18);
    EXPECT_EQ(gate.sent.size(), 2u);
    EXPECT_FALSE(GlobalReserveBlock().active);
}

// AfterAction 0: the order sent, the symbol field is emptied and the window leaves the symbol.
TEST_F(OrderEntryTest, ResetAfterASendLeavesTheSymbol) {
    env.oe.afterAction = 0;
    auto f = Open();
    f->EntryBar()->SetText(L2Ctl::Qty, "100");
    f->EntryBar()->SetText(L2Ctl::Price, "10.05");
    f->OnCommand(kBuyBtn);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(Text(*f, L2Ctl::Symbol), "");
    EXPECT_EQ(f->Symbol(), "");
    EXPECT_EQ(f->View()->Symbol(), "");
    // Typing into the empty field and leaving it keeps the window where it is.
    f->ChangeSymbolIfDifferent({});
    EXPECT_EQ(f->Symbol(), "");
}

// The locate row: broker, quantity and time labelled by their own texts, offered only with the
// station's locate bit, and sent on the reserve order.
TEST_F(OrderEntryTest, ReserveDialogLabelsTheLocateFieldsAndSendsTheLocateWithItsBit) {
    const auto labelBeside = [](QDialog* dlg, int labelId, int fieldId) {
        auto* grid = qobject_cast<QGridLayout*>(dlg->layout());
        int labelRow = -1, fieldRow = -2, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(FindCtrl(dlg, labelId)), &labelRow, &c, &rs, &cs);
        QWidget* field = FindCtrl(dlg, fieldId);  // in its row with its up-down buttons, if any
        while (field != nullptr && field->parentWidget() != dlg)
            field = field->parentWidget();
        grid->getItemPosition(grid->indexOf(field), &fieldRow, &c, &rs, &cs);
        return labelRow == fieldRow ? qobject_cast<QLabel*>(FindCtrl(dlg, labelId))->text().toStdString() : "";
    };
    for (const bool bit : {false, true}) {
        SCOPED_TRACE(bit ? "locate bit" : "no locate bit");
        env.oe.features2 = bit ? 0x40 : 0;
        env.oe.defLocateBroker = "GSCO";
        global.QtyInc = 500;
        gate.sent.clear();
        auto f = Open();
        f->EntryBar()->SetText(L2Ctl::Price, "10.05");
        f->EntryBar()->SetText(L2Ctl::Qty, "500");
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(labelBeside(dlg, 1687, 1458), T(6100));
            EXPECT_EQ(labelBeside(dlg, 2239, 1608), T(6095));
            EXPECT_EQ(labelBeside(dlg, 2240, 2094), T(6097));
            for (int id : {1458, 1608, 1256, 2094})
                EXPECT_EQ(FindCtrl(dlg, id)->isEnabled(), bit) << id;
            // Up-down buttons step their fields: the quantities by the application's step.
            FindCtrlAs<QLineEdit>(dlg, 1307)->setText("300");
            qobject_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, 1155))->Press(1);
            EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 1307)->text(), "800");
            if (bit) {
                FindCtrlAs<QLineEdit>(dlg, 1608)->setText("0");
                qobject_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(dlg, 1256))->Press(1);
                EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 1608)->text(), "500");
            }
            EXPECT_EQ(FindCtrl(dlg, 1363)->isEnabled(), false) << "the peg price's buttons follow the peg flag";
            EXPECT_FALSE(FindCtrl(dlg, 2093)->isEnabled()) << "the received time follows its box";
            FindCtrlAs<QCheckBox>(dlg, 1752)->setChecked(true);
            EXPECT_TRUE(FindCtrl(dlg, 2093)->isEnabled());
            EXPECT_EQ(FindCtrlAs<QComboBox>(dlg, 1458)->currentText(), "GSCO");
            FindCtrlAs<QLineEdit>(dlg, 1608)->setText("800");
            FindCtrlAs<QLineEdit>(dlg, 1307)->setText("300");
            if (bit)
                tvltest::SaveScreenshot(dlg, "level2_reserve_dialog_locate");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1441), Qt::LeftButton);
            if (dlg->isVisible())
                dlg->reject();
        });
        f->OnCommand(18);
        ASSERT_EQ(gate.sent.size(), 1u);
        EXPECT_EQ(gate.sent[0].locateBroker, bit ? "GSCO" : "");
        EXPECT_EQ(gate.sent[0].locateQty, bit ? 800 : 0);
        EXPECT_EQ(gate.sent[0].locateTime.size(), bit ? 6u : 0u);
    }
}

TEST_F(OrderEntryTest, SaveAsDefaultWritesTheTemplateSectionAndKeepsItsOwn) {
    auto f = Open();
    f->View()->Settings().QtyToOpen = 900;
    f->OnCommand(32862);
    EXPECT_EQ(boxes.LastText(), T(2678));
    EXPECT_EQ(boxes.Boxes().back().caption, T(3534));
    EXPECT_EQ(f->m_strSection, "LevelTwo-3");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DefQuantities", "", kDefaultsIni).rfind("900,", 0), 0u);
}

TEST_F(OrderEntryTest, SymbolDropSwitchesTheWindowAndTellsTheAutomationClients) {
    struct Actions : IL2WindowActions {
        std::vector<std::string> drops;
        void ConfirmAndCancel(const std::string&) override {}
        void BroadcastLinkedSymbol(const std::string&, int) override {}
        void ActivateReturnWindow() override {}
        void ActivateNextInLinkGroup(int) override {}
        void ActivateNextOfKind(int) override {}
        void DoGlobalAction(const CHotKeyRow&) override {}
        void NotifySymbolDrop(int, const std::string& first, const std::string& symbol) override {
            drops.push_back(first + "," + symbol);
        }
    } actions;
    env.actions = &actions;
    auto f = Open();
    CDragAndDropInfo info;
    info.m_lstFirst = {"W1"};
    info.m_lstSecond = {"MSFT"};
    info.m_lstThird = {""};
    f->DropText(info.IncodeFixString());
    EXPECT_EQ(f->Symbol(), "MSFT");
    f->DropText("no drag text");
    EXPECT_EQ(f->Symbol(), "MSFT");
    EXPECT_EQ(actions.drops, std::vector<std::string>{"W1,MSFT"});  // nothing for a text without a symbol
}

// Every tab-order field of the window has its own control (broker, icon, position button, the
// tab-only button and the date among them); the fields the window lacks have none.
TEST_F(OrderEntryTest, TabOrderFieldsNameTheirOwnControls) {
    auto f = Open();
    std::set<QWidget*> seen;
    for (int field : {1, 2, 3, 4, 5, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
        QWidget* w = f->EntryBar()->EntryControl(field);
        EXPECT_NE(w, nullptr) << field;
        EXPECT_TRUE(seen.insert(w).second) << "field " << field << " shares a control";
    }
    for (int field : {0, 6, 7, 8, 11, 25})
        EXPECT_EQ(f->EntryBar()->EntryControl(field), nullptr) << field;
    // The tab-only field takes part in the order: after the quantity it is the next stop.
    const int pairs[][2] = {{1, 1}, {15, 1}, {10, 1}, {2, 1}};
    f->EntryBar()->ApplyTabOrder(pairs, 4);
    EXPECT_EQ(f->EntryBar()->TabCycleLast(), f->EntryBar()->EntryControl(10));
    EXPECT_EQ(f->EntryBar()->EntryControl(15)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(OrderEntryTest, TabOnTheLastControlOfTheTabOrderGoesToTheSymbolBox) {
    auto f = Open();
    // Price, quantity, symbol, account: Tab from the quantity (last before the symbol) and
    // Shift+Tab from the account (first after it) both come back to the symbol box.
    const int pairs[][2] = {{3, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 0}, {-1, -1}};
    f->EntryBar()->ApplyTabOrder(pairs, 6);
    EXPECT_EQ(f->EntryBar()->TabCycleLast(), Ctl(*f, 1307));
    EXPECT_EQ(f->EntryBar()->TabCycleFirst(), Ctl(*f, 1160));
    EXPECT_EQ(Ctl(*f, 1162)->focusPolicy(), Qt::ClickFocus);  // field 5 is no tab stop
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QComboBox* symbol = f->LevelOneBar()->SymbolBox();
    auto onSymbol = [symbol] { return symbol->hasFocus() || symbol->isAncestorOf(QApplication::focusWidget()); };
    Ctl(*f, 1307)->setFocus();
    QTest::keyClick(Ctl(*f, 1307), Qt::Key_Tab);
    EXPECT_TRUE(onSymbol());
    auto* acctEdit = FindCtrlAs<QComboBox>(f.get(), 1160)->lineEdit();
    acctEdit->setFocus();
    EXPECT_FALSE(onSymbol());
    QTest::keyClick(acctEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(onSymbol());
    // Without a flagged symbol field the cycle has no ends.
    const int noSymbol[][2] = {{3, 1}, {1, 1}, {2, 0}};
    f->EntryBar()->ApplyTabOrder(noSymbol, 3);
    EXPECT_EQ(f->EntryBar()->TabCycleLast(), nullptr);
}

TEST_F(OrderEntryTest, HotkeysForAnotherSymbolWaitForItsFirstQuote) {
    CHotKeyRow send;
    send.Kind = hk::kKindOrder;
    send.CommandId = 11001;
    send.VirtualKey = 0x71;  // F2, sends at once
    send.Route = 1;
    send.Symbol = "MSFT";
    send.Action = 2;
    send.Quantity = 100;
    send.RepeatCount = 1;
    send.Destination = "ARCA";
    send.Account = "ACC1";
    send.Tif = "DAY";
    send.Currency = T(6101);
    send.LimitBase = "30.10";
    hotkeys.SetMode(2);
    hotkeys.LoadLines({send.Format()});
    hotkeys.BuildFromRows();
    auto f = Open();
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F2);
    EXPECT_EQ(f->Symbol(), "MSFT");
    EXPECT_TRUE(gate.sent.empty());
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F2);  // ignored while the first one waits
    CQuoteMsg l1;
    l1.Sym = "MSFT";
    l1.QuoteType = '1';
    l1.BidPrice = 30.0;
    l1.AskPrice = 30.1;
    l1.SetSourceNo(127);
    f->OnSubscribedData(&l1, nullptr);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].sym, "MSFT");
    EXPECT_EQ(gate.sent[0].side, 'S');
    EXPECT_DOUBLE_EQ(gate.sent[0].lmt, 30.10);
    f->OnSubscribedData(&l1, nullptr);
    EXPECT_EQ(gate.sent.size(), 1u);
}

TEST_F(OrderEntryTest, AnOrderIdForTheOrderUnderChangeClosesItsDialogWithoutAReplace) {
    auto f = Open();
    Order(*f, 51, 'S', 200, 200, 10.09);
    QTimer::singleShot(0, [&f] {
        auto* dlg = qobject_cast<CL2QuickChangeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        FindCtrlAs<QLineEdit>(dlg, 1307)->setText("400");
        COrderIdMsg id;
        id.RecordId = 51;
        f->OnSubscribedData(&id, nullptr);
        if (dlg->isVisible())
            dlg->accept();  // not closed by the message: the replace would go and the check below fails
    });
    f->OpenOrders()->ChangeShownOrder();
    EXPECT_TRUE(gate.sent.empty());
}

TEST_F(OrderEntryTest, ActionHotkeysStepTheTicketAndCancelGroupsAfterTheirQuestion) {
    auto row = [](int command, int action, int key) {
        CHotKeyRow r;
        r.Kind = hk::kKindAction;
        r.CommandId = static_cast<std::uint16_t>(command);
        r.Action = action;
        r.VirtualKey = static_cast<std::uint16_t>(key);
        return r;
    };
    hotkeys.SetMode(2);
    hotkeys.LoadLines({row(11020, 48, 0x75).Format(), row(11021, 50, 0x76).Format(), row(11022, 22, 0x77).Format()});
    hotkeys.BuildFromRows();
    env.oe.confirmQuestions = true;
    global.QtyInc = 100;  // the store's default quantity step
    auto f = Open();
    f->EntryBar()->SetText(L2Ctl::Qty, "200");
    f->EntryBar()->SetText(L2Ctl::Price, "10.05");
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F6);  // quantity up one lot
    EXPECT_EQ(Text(*f, L2Ctl::Qty), "300");
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F7);  // price up one tick
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.06");
    boxes.Queue(IDNO);
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F8);  // cancel all: No sends nothing
    EXPECT_TRUE(host.cancels.empty());
    // The question names the window's symbol.
    std::string question = T(2863);
    ASSERT_NE(question.find("%s"), std::string::npos);
    EXPECT_EQ(boxes.LastText(), question.replace(question.find("%s"), 2, "IBM"));
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F8);
    EXPECT_EQ(host.cancels, std::vector<std::string>{"IBM ACC1 59"});
    // The symbol's steps: the hotkeys step as the fields' spins do.
    L2FieldSteps steps;
    steps.price = {0.05, 0, 0, 0};
    steps.qtyStep = 500;
    f->EntryBar()->SetFieldSteps(steps);
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F6);
    EXPECT_EQ(Text(*f, L2Ctl::Qty), "800");
    QTest::keyClick(f->EntryBar()->QtyEdit(), Qt::Key_F7);
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.11");
}

// An account typed in the ticket's box, as one picked from its list, gives the window that
// account's position.
TEST_F(OrderEntryTest, ATypedAccountTakesItsPosition) {
    struct PositionFeed : l2uitest::Feed {
        long long PositionQty(const std::string&, const std::string& acct, char) const override {
            return acct == "ACC2" ? 500 : 0;
        }
    } positions;
    env.feed = &positions;
    auto f = Open();
    ASSERT_EQ(f->Position(), 0);
    auto* acct = qobject_cast<QComboBox*>(Ctl(*f, 1160));
    acct->lineEdit()->selectAll();
    QTest::keyClicks(acct->lineEdit(), "ACC2");
    EXPECT_EQ(f->Position(), 500);
    acct->setCurrentIndex(acct->findText("ACC1"));
    emit acct->activated(acct->currentIndex());
    EXPECT_EQ(f->Position(), 0);
}

// A prefill into a focused field selects what it wrote, so that typing replaces it.
TEST_F(OrderEntryTest, APrefillSelectsTheFocusedFieldsText) {
    auto f = Open();
    f->View()->Settings().PriceDef = true;
    f->View()->Settings().BuyPrice = "(Bid)";
    f->View()->Settings().SellPrice = "(Ask)";
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    for (QLineEdit* edit : {static_cast<QLineEdit*>(f->EntryBar()->QtyEdit()), f->EntryBar()->PriceBox()->lineEdit()}) {
        edit->setFocus();
        edit->deselect();
        f->EntryBar()->Prefill();
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_EQ(edit->selectedText(), edit->text()) << GetCtrlId(edit);
    }
}

TEST_F(OrderEntryTest, ClicksOnTheQuoteBarFillTheTicket) {
    auto f = Open();
    f->OnFastTick();  // the bar shows the quote
    CFigureStrip* figures = f->BboBar()->Figures();
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->CellRect(CBboDlgBar::kAskPrice).center());
    EXPECT_EQ(Text(*f, L2Ctl::Qty), "200");
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.07");
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kShortBtn));  // the selling side of a flat position
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->CellRect(CBboDlgBar::kBidSize).center());
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.07") << "a size fills nothing";
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kShortBtn));
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->CellRect(CBboDlgBar::kBidPrice).center());
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.05");
    EXPECT_TRUE(f->EntryBar()->IsHighlighted(kBuyBtn));
    // The price goes in as the bar shows it, with the window's decimals.
    CQuoteMsg q;
    q.Sym = "IBM";
    q.QuoteType = '1';
    q.BidPrice = 10.1;
    q.BidSize = 300;
    q.AskPrice = 10.2;
    q.AskSize = 200;
    q.LastPrice = 10.1;
    q.OpenPrice = 10.0;
    q.SetSourceNo(127);
    f->OnSubscribedData(&q, nullptr);
    f->OnFastTick();
    ASSERT_EQ(f->BboBar()->Text(CBboDlgBar::kBidPrice), "10.10");
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->CellRect(CBboDlgBar::kBidPrice).center());
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.10");
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->CellRect(CBboDlgBar::kLastPrice).center());
    EXPECT_EQ(Text(*f, L2Ctl::Price), "10.10");
}

// With the confirm-cancel option the bar's cancel asks the language table's question about the
// shown order; No sends nothing, Yes sends the cancel.
TEST_F(OrderEntryTest, CancelFromTheBarAsksItsQuestionFirstWhenConfirmationIsOn) {
    env.oe.confirmCancel = true;
    auto f = Open();
    Order(*f, 42, 'B', 300, 100, 10.01);
    MessageBoxAnswerer answers(IDNO);
    f->OpenOrders()->CancelShownOrder();
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), "Cancel BUY 300 IBM at 10.01 on ARCA ?");  // no executing broker
    EXPECT_TRUE(gate.sent.empty());
    answers.SetDefault(IDYES);
    f->OpenOrders()->CancelShownOrder();
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].recordId, 42);
}

// A window opened before the station's destinations arrived takes the symbol's destination once
// the list comes.
TEST_F(OrderEntryTest, TheDestinationListArrivingResetsTheTicketForTheSymbol) {
    const auto all = host.dests;
    host.dests.clear();
    env.oe.defaultDest = "NSDQ";
    auto f = Open();
    EXPECT_EQ(Text(*f, L2Ctl::Dest), "");
    host.dests = all;
    f->OnPropDestList();
    EXPECT_EQ(Text(*f, L2Ctl::Dest), "NSDQ");
    EXPECT_EQ(Text(*f, L2Ctl::Acct), "ACC1");
}
