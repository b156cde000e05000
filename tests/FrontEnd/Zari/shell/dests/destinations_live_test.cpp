// The server's destination list as a trader meets it: Zari's own start-up against the test server
// program on 127.0.0.1, logged in as the bundled user; the Level 1 and Level 2 windows offer the
// server's equity destinations, the price ladder sends and moves a bid to the futures destination chosen in
// its bar (read back from the orders the server logged), and the settings sheet lists them all.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/oesettings/ui/GridPages.h"
#include "FrontEnd/Zari/oesettings/ui/ListDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/dests/LadderCells.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

// The session needs the cache's login data, and the server logs every order it receives.
struct DestSession : tvltest::LiveZariTest {
    DestSession()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        // The trader's ladder setting: a left click on the bid column buys there.
        WritePrivateProfileString("OES-Foe", "LeftClick", "0", ".\\$TvlLast.ini");
    }
    // A warning box the windows raise themselves would wait for a click forever: it is closed
    // and its text kept, so that the test fails with it instead of hanging.
    std::vector<std::string> warnings;
    QTimer watchdog;
    void SetUp() override
    {
        LiveZariTest::SetUp();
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
        LiveZariTest::TearDown();
    }
    // The order frames the server received, one a line.
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

std::vector<std::string> Items(const QComboBox* box)
{
    std::vector<std::string> out;
    for (int i = 0; box && i < box->count(); ++i)
        out.push_back(box->itemText(i).toStdString());
    return out;
}

bool Has(const std::string& frame, const std::string& field) { return frame.find(field) != std::string::npos; }

// Picks the entry with the arrow keys, as a trader does in a drop list that has the focus.
bool ChooseWithKeys(QComboBox* box, const QString& text)
{
    if (!box || box->findText(text) < 0)
        return false;
    box->setFocus();
    // Up to the first entry (Home moves the caret of an editable box), then down to the text.
    for (int i = 0; i < box->count() && box->currentIndex() > 0; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    for (int i = 0; i <= box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentText() == text;
}

} // namespace

TEST_F(DestSession, LevelTwoEntryBarOffersTheServersEquityDestinations)
{
    // The login loaded the server's list: each class with its "*" defaults record.
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; })) << "no destination list";
    for (char cls : {'E', 'F', 'O', 'X'})
        EXPECT_NE(global.FindDestination("*", cls), nullptr) << cls;

    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);

    // The equity destinations in list order (NYSE, the listing exchange's route, among them); the
    // strategy destination, the "*" record and the other classes' destinations are not offered.
    auto* dest = FindCtrlAs<QComboBox>(l2, 1162);
    ASSERT_NE(dest, nullptr);
    // (entries the station adds, as "SWIPE", follow them).
    const std::vector<std::string> offered = Items(dest);
    ASSERT_GE(offered.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 4),
              (std::vector<std::string>{"BLUE", "CEDAR", "DUNE", "NYSE"}));
    for (const char* absent : {"*", "TRAIL", "OPAL", "FERN", "ARCA"})
        EXPECT_EQ(dest->findText(absent), -1) << absent;
    // The trader picks one once the book has settled the bar; it stays chosen.
    l2->resize(900, 560);
    ASSERT_TRUE(PumpLive([&] {
        ChooseWithKeys(dest, "CEDAR");
        QTest::qWait(300);
        return dest->currentText() == "CEDAR";
    })) << "the bar did not keep the destination";
    tvltest::SaveScreenshot(l2, "dests_level2_live");
    // The open drop list shows the server's names.
    dest->showPopup();
    ASSERT_TRUE(PumpLive([&] { return dest->view()->isVisible(); }, 3000));
    tvltest::SaveScreenshot(dest->view()->window(), "dests_level2_list_live");
    dest->hidePopup();
}

TEST_F(DestSession, LevelOneDestinationBoxListsTheServersEquityDestinations)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("DUNE", 'E') != nullptr; })) << "no destination list";
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr) << "the Level 1 window did not open";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no quote";
    auto* dest = FindCtrlAs<QComboBox>(l1, 1162);
    ASSERT_NE(dest, nullptr);
    // The server's equity destinations, then "SWIPE": the test server's station holds the swipe entitlement.
    EXPECT_EQ(Items(dest), (std::vector<std::string>{"BLUE", "CEDAR", "DUNE", "NYSE", "SWIPE"}));
    ASSERT_TRUE(ChooseWithKeys(dest, "DUNE"));
    tvltest::SaveScreenshot(l1, "dests_level1_live");
}

TEST_F(DestSession, LadderBidsByAClickAtTheChosenDestinationAndMovesItByADrag)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; })) << "no destination list";
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    tvl::ladder::CDomeView* view = dome->View();
    ASSERT_TRUE(view->IsLadderLayout());
    QComboBox* symbol = view->SymbolBox();
    TypeInto(symbol, contract.c_str());
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == contract && view->Ladder().Quote() != nullptr; }))
        << "no quote reached the ladder";

    // The bar's destination box holds the server's futures destinations only.
    auto* dest = FindCtrlAs<QComboBox>(view, 1162);
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(Items(dest), (std::vector<std::string>{"FERN", "FJORD"}));
    auto* account = FindCtrlAs<QComboBox>(view, 1160);
    ASSERT_NE(account, nullptr);
    ASSERT_GT(account->count(), 0);
    auto& ladder = view->Ladder();
    CGridCtrl* grid = view->LadderGrid();
    ASSERT_TRUE(PumpLive([&] { return ladder.BestRow(true) > 0; })) << "no best bid row";
    // The book's arrival fills the bar with the defaults again: the trader picks the account and
    // the destination once the window has settled, and looks that they stay.
    const QString acct = account->itemText(0);
    ASSERT_TRUE(PumpLive([&] {
        ChooseWithKeys(account, acct);
        ChooseWithKeys(dest, "FJORD");
        QTest::qWait(300);
        return account->currentText() == acct && dest->currentText() == "FJORD";
    })) << "the bar did not keep the account and destination";
    TypeInto(view->QuantityEdit(), "3");

    // Up to two rows under the best bid, so the order rests, and with a row under it on screen for
    // the drag: the ladder shows a few rows around the level 1 price, and the book's best bid can
    // sit near its bottom edge.
    decltype(ladder.PriceAt(1)) bidPrice = 0;
    int bidRow = -1;
    QPoint at, below;
    const int bidCol = view->LadderColumn(tvl::ladder::kBidSize);
    ASSERT_TRUE(PumpLive([&] {
        const int best = ladder.BestRow(true);
        if (best <= 0 || best > ladder.PriceRowCount())
            return false;
        // The best bid on the ladder's last row: the trader scrolls a row further down.
        if (best == ladder.PriceRowCount())
            QTest::mouseClick(FindCtrlAs<QPushButton>(view, 1192), Qt::LeftButton);
        for (int row = std::min(best + 2, ladder.PriceRowCount() - 1); row >= 1; --row)
            if (tvltest::CellCentre(grid, row, bidCol, at) && tvltest::CellCentre(grid, row + 1, bidCol, below) &&
                ladder.PriceAt(row) <= ladder.PriceAt(best)) {
                bidRow = row;
                bidPrice = ladder.PriceAt(row);
                return true;
            }
        return false;
    })) << "no row at or under the best bid with another under it on screen: best " << ladder.BestRow(true) << " of "
        << ladder.PriceRowCount() << " rows, last " << ladder.Quote()->last
        << " window " << dome->height();
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(tvltest::Viewport(grid), Qt::LeftButton, {}, at);

    // The server received the buy, to FJORD.
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "no order reached the server; the last question: " << answers.LastText();
    const std::string sent = ServerOrders().front();
    EXPECT_TRUE(Has(sent, "~68=FJORD~")) << sent;
    EXPECT_TRUE(Has(sent, "~308=F~")) << sent;
    EXPECT_TRUE(Has(sent, "~58=B~")) << sent;
    // The server's acknowledgement puts the order in the ladder's own-order column.
    const int mine = view->LadderColumn(tvl::ladder::kOwnOrders);
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(bidRow) != nullptr && !ladder.OrdersOfRow(bidRow)->empty(); }))
        << "the acknowledged order is not on its row";
    const tvl::ladder::DomeOrder bid = ladder.OrdersOfRow(bidRow)->begin()->second;
    EXPECT_EQ(bid.side, 'B');
    EXPECT_EQ(bid.lvsQty, 3);
    EXPECT_EQ(bid.sym, contract);
    EXPECT_EQ(ladder.PriceOf(bid.lmtPrice), bidPrice) << "the clicked row's price";
    ASSERT_TRUE(PumpLive([&] { return !tvltest::CellText(grid, bidRow, mine).empty(); }, 5000))
        << "the own-order cell stays empty";
    tvltest::SaveScreenshot(dome, "dests_ladder_bid_live");

    // A drag of the own order one row lower sends its change, still to FJORD.
    const int lowerRow = bidRow + 1;
    QPoint from, to;
    ASSERT_TRUE(tvltest::CellCentre(grid, bidRow, mine, from));
    ASSERT_TRUE(tvltest::CellCentre(grid, lowerRow, mine, to));
    // The trader answers Yes where the gate asks about the price.
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mousePress(tvltest::Viewport(grid), Qt::LeftButton, {}, from);
    QTest::mouseMove(tvltest::Viewport(grid), (from + to) / 2);
    QTest::mouseMove(tvltest::Viewport(grid), to);
    QTest::mouseRelease(tvltest::Viewport(grid), Qt::LeftButton, {}, to);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; }))
        << "no change reached the server; the last question: " << answers.LastText();
    const std::string change = ServerOrders().back();
    EXPECT_TRUE(Has(change, "~68=FJORD~")) << change;
    EXPECT_TRUE(Has(change, "=" + std::to_string(bid.id) + "~")) << "the change names the order: " << change;
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(lowerRow) != nullptr && !ladder.OrdersOfRow(lowerRow)->empty(); }))
        << "the changed order did not move to its new row";
    const tvl::ladder::DomeOrder moved = ladder.OrdersOfRow(lowerRow)->begin()->second;
    EXPECT_EQ(moved.id, bid.id);
    EXPECT_EQ(ladder.PriceOf(moved.lmtPrice), ladder.PriceAt(lowerRow));
    QTest::qWait(300);
    tvltest::SaveScreenshot(dome, "dests_ladder_moved_live");
}

TEST_F(DestSession, SettingsSheetDestinationsPageListsTheServersDestinations)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("OPAL", 'O') != nullptr; })) << "no destination list";
    std::vector<std::string> shown;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& dialog) {
        COeSettingsSheet* sheet = &dialog;
        // The page's node under "Order Entry", clicked as a trader does.
        QTreeWidget* tree = sheet->Tree();
        QTreeWidgetItem* node = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* top = tree->topLevelItem(i); top->text(0) == "Order Entry") {
                tree->expandItem(top);
                for (int c = 0; c < top->childCount(); ++c)
                    if (top->child(c)->text(0) == "Destinations")
                        node = top->child(c);
            }
        if (node) {
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        }
        if (auto* page = dynamic_cast<COesDestPg*>(sheet->GetActivePage())) {
            QTableWidget* table = page->Table();
            for (int r = 0; r < table->rowCount(); ++r) {
                std::string row;
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* it = table->item(r, c))
                        row += it->text().toStdString() + ' ';
                shown.push_back(row);
            }
            tvltest::SaveScreenshot(sheet, "dests_settings_live");
        } else {
            ADD_FAILURE() << "the destinations page did not open";
        }
    });
    // One row per record of the cache's list, the server's names among them.
    EXPECT_EQ(shown.size(), global.ClientCache()->m_lstPropDests.size());
    std::ostringstream all;
    for (const std::string& s : shown)
        all << s << '|';
    for (const char* name : {"BLUE", "CEDAR", "DUNE", "OPAL", "ORCA", "FERN", "FJORD"})
        EXPECT_TRUE(Has(all.str(), name)) << name << " not in " << all.str();
}

TEST_F(DestSession, DestinationSwitchedOffInTheSettingsLeavesTheLevelOneList)
{
    answers.SetDefault(IDYES);
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("CEDAR", 'E') != nullptr; })) << "no destination list";
    bool switchedOff = false;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(sheet.SelectNode("Order Entry::Destinations"));
        auto* page = dynamic_cast<COesDestPg*>(sheet.GetActivePage());
        ASSERT_NE(page, nullptr) << "the destinations page did not open";
        QTableWidget* table = page->Table();
        for (int r = 0; r < table->rowCount() && !switchedOff; ++r)
            for (int c = 1; c < table->columnCount(); ++c)
                if (QTableWidgetItem* it = table->item(r, c); it && it->text() == "CEDAR") {
                    QTableWidgetItem* use = table->item(r, 0);
                    ASSERT_NE(use, nullptr);
                    table->scrollToItem(use);
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(use).center());
                    QTest::keyClick(table, Qt::Key_Space);
                    switchedOff = use->checkState() == Qt::Unchecked;
                    break;
                }
        tvltest::SaveScreenshot(&sheet, "dests_switched_off_live");
        sheet.OnOK();
    });
    ASSERT_TRUE(switchedOff) << "the in-use box of CEDAR did not clear";
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr) << "the Level 1 window did not open";
    EXPECT_EQ(Items(FindCtrlAs<QComboBox>(l1, 1162)), (std::vector<std::string>{"BLUE", "DUNE", "NYSE", "SWIPE"}));
}

TEST_F(DestSession, MultiDestinationListMadeInTheSettingsSendsOneOrderPerDestination)
{
    answers.SetDefault(IDYES);
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("DUNE", 'E') != nullptr; })) << "no destination list";
    // The list dialog, then its editor, each driven as it comes up over the settings sheet.
    int step = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* editor = qobject_cast<CSwipeDestDlg*>(modal); editor && step == 1) {
            step = 2;
            QTest::keyClicks(editor->Name(), "PAIR");
            for (const char* dest : {"BLUE", "DUNE"}) {
                editor->DestCombo()->setCurrentIndex(editor->DestCombo()->findText(dest));
                QTest::mouseClick(FindCtrlAs<QPushButton>(editor, 1090), Qt::LeftButton);
            }
            tvltest::SaveScreenshot(editor, "dests_multi_list_editor_live");
            editor->OnOK();
        } else if (auto* lists = qobject_cast<CSwipeListDlg*>(modal)) {
            if (step == 0) {
                step = 1;
                QTimer::singleShot(0, lists, [lists] { QTest::mouseClick(FindCtrlAs<QPushButton>(lists, 1090), Qt::LeftButton); });
            } else if (step == 2) {
                step = 3;
                tvltest::SaveScreenshot(lists, "dests_multi_lists_live");
                lists->OnOK();
            }
        }
    });
    poll.start();
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(sheet.SelectNode("Order Entry::Miscellaneous"));
        auto* misc = dynamic_cast<CMiscOesPage*>(sheet.GetActivePage());
        ASSERT_NE(misc, nullptr);
        QTest::mouseClick(FindCtrlAs<QPushButton>(misc, 2042), Qt::LeftButton);
        EXPECT_EQ(step, 3) << "the multi-destination dialogs were not both driven";
        sheet.OnOK();
    });
    poll.stop();

    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0.25; })) << "no quote";
    ASSERT_TRUE(l1->OnCommand(32789));
    QWidget* form = l1->ViewEx();
    ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1162), "[PAIR]")) << "the list is not offered";
    auto* acct = FindCtrlAs<QComboBox>(form, 1160);
    for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i) {
        acct->setFocus();
        QTest::keyClick(acct, Qt::Key_Down);
    }
    auto* qty = FindCtrlAs<QLineEdit>(form, 1307);
    auto* price = FindCtrlAs<QComboBox>(form, 1310);
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "100");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", l1->Row().Quote->BidPrice - 0.20); // under the bid: they rest
    price->lineEdit()->setFocus();
    price->lineEdit()->selectAll();
    QTest::keyClicks(price->lineEdit(), text);
    QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);

    CBaseCache* cache = global.ClientCache();
    std::vector<std::string> acknowledged;
    EXPECT_TRUE(PumpLive([&] {
        acknowledged.clear();
        if (auto* open = cache->GetOpenOrderMap('E'))
            for (const auto& [key, item] : *open)
                if (item && item->Sym == "MSFT" && item->RecordId > 0)
                    acknowledged.push_back(item->Dest);
        return acknowledged.size() >= 2;
    })) << "acknowledged " << acknowledged.size() << "; last box: " << answers.LastText();
    std::sort(acknowledged.begin(), acknowledged.end());
    EXPECT_EQ(acknowledged, (std::vector<std::string>{"BLUE", "DUNE"}));
    tvltest::SaveScreenshot(l1, "dests_multi_sent_live");
}
