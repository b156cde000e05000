// Faults a trader saw on screen in earlier trials, each shown from Zari's own start-up against the
// test server program on 127.0.0.1: the window opened from its menu, driven with keys and clicks.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/ResourceText.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "testserver/ServerImpl.h"
#include "utility/enums/PriceTypes.h"
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "gui/controls/EditCombos.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QStyleOptionSpinBox>
#include <QTimeEdit>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LeftTrialLive : tvltest::LiveZariTest {
    LeftTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenFromMenu(unsigned command)
    {
        return tvltest::OpenFromMenu<Frame>(frame, global, command);
    }
};

// The width a combo box leaves for its text, inside its frame and beside its arrow; the label is
// drawn a few pixels inside that field, which the last letters of a text that only just fits lose.
int ComboTextWidth(QComboBox* box)
{
    constexpr int kLabelInset = 6;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() -
           kLabelInset;
}

// The entries of a combo box in list order.
std::vector<std::string> Entries(const QComboBox* box)
{
    std::vector<std::string> out;
    for (int i = 0; box && i < box->count(); ++i)
        out.push_back(box->itemText(i).toStdString());
    return out;
}

// Every entry of the box and the text it shows fit its text field in its face; the failure names
// the entry that does not.
void ExpectEntriesWhole(QComboBox* box, const char* what)
{
    const QFontMetrics fm(box->font());
    const int field = ComboTextWidth(box);
    EXPECT_LE(fm.horizontalAdvance(box->currentText()), field) << what << " shows \"" << box->currentText().toStdString() << "\" cut";
    for (const std::string& e : Entries(box))
        EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(e)), field) << what << " would show \"" << e << "\" cut";
}

// Every shown heading of the list reads whole in the heading's face.
void ExpectHeadingsWhole(QTableView* list, const char* what)
{
    QHeaderView* h = list->horizontalHeader();
    const QFontMetrics fm(h->font());
    for (int c = 0; c < h->count(); ++c) {
        const QString text = list->model()->headerData(c, Qt::Horizontal).toString();
        if (!h->isSectionHidden(c) && !text.isEmpty())
            EXPECT_LE(fm.horizontalAdvance(text) + 8, h->sectionSize(c)) << what << ": \"" << text.toStdString() << "\"";
    }
}

// The number of digits after the decimal point of a price text (0 without a point).
int DecimalsOf(const std::string& price)
{
    const auto dot = price.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(price.size() - dot - 1);
}

// The columns of an image strip between x0 and x1 that hold text: pixels much lighter than the
// heading's face. Returns the first and last such column, or {-1, -1}.
std::pair<int, int> InkBetween(const QImage& img, int x0, int x1)
{
    int first = -1, last = -1;
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
        for (int y = 2; y < img.height() - 2; ++y)
            if (qGray(img.pixel(x, y)) > 150) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

// The contract box of a narrow ladder keeps the contract readable: at 366 pixels the path
// "US - CME - Equity index (large) [ES] - March, 2027 [ESH7]" was cut after "[ES] -", so the
// month and the contract, the part the trader reads, never showed.
TEST_F(LeftTrialLive, ANarrowLaddersContractBoxStillShowsTheContract)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "no E-mini contract listed";
    auto* dome = OpenFromMenu<tvl::ladder::CDomeFrame>(32931);
    ASSERT_NE(dome, nullptr) << "command 32931 opened no ladder";
    dome->resize(366, 700);
    QComboBox* box = dome->View()->SymbolBox();
    tvltest::TypeInto(box, contract.c_str());
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == contract; }));
    auto* tree = dome->View()->ContractBox();
    ASSERT_TRUE(PumpLive([&] { return !tree->ShownText().isEmpty(); }, 3000)) << "the contract box shows no path";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(dome, "left_ladder_contract_366");
    const std::string shown = tree->LabelText().toStdString();
    EXPECT_LE(QFontMetrics(tree->font()).horizontalAdvance(tree->LabelText()), ComboTextWidth(tree)) << shown;
    EXPECT_NE(shown.find("[" + contract + "]"), std::string::npos) << shown;
    EXPECT_EQ(tree->toolTip(), tree->ShownText()) << "the whole path is not at hand";

    // A window wide enough shows the path whole.
    dome->resize(900, 700);
    PumpLive([] { return false; }, 200);
    EXPECT_EQ(tree->LabelText(), tree->ShownText());
}

// The broker code list's headings read apart: the right-aligned "Code" ended on the pixel where
// "Broker Name" began, and read "Code Broker Name" as one heading.
TEST_F(LeftTrialLive, TheBrokerCodeHeadingsReadApart)
{
    dir.write("$TvlBrokerCodes.dat", tvl::dialogs::EncodeBrokerCodes({{"BR", "40881", "Northgate Securities"}}));
    tvltest::RunModalCommand<tvl::dialogs::CBrokerCodeListDlg>(frame, 33361, [](tvl::dialogs::CBrokerCodeListDlg& dlg) {
        auto* list = FindCtrlAs<QTreeWidget>(&dlg, 2305);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 1) << "the broker code file was not read";
        PumpLive([] { return false; }, 200);
        tvltest::SaveScreenshot(&dlg, "left_broker_code_headings");
        QHeaderView* h = list->header();
        const QImage img = h->grab().toImage();
        const int edge = h->sectionViewportPosition(2);
        const auto code = InkBetween(img, h->sectionViewportPosition(1), edge - 1);
        const auto name = InkBetween(img, edge + 2, edge + h->sectionSize(2));
        ASSERT_GE(code.second, 0) << "no \"Code\" heading drawn";
        ASSERT_GE(name.first, 0) << "no \"Broker Name\" heading drawn";
        EXPECT_GE(name.first - code.second, 12) << "\"Code\" ends at " << code.second << ", \"Broker Name\" starts at "
                                               << name.first;
        // "Code" stays at the right of its column, as the codes under it.
        EXPECT_GT(code.first, h->sectionViewportPosition(1) + h->sectionSize(1) / 2);
    });
}

// Every algo panel's time fields step with arrows as its number fields do (their step buttons were
// blank flat bars), and its lists are wide enough for their longest item ("Close Included" read
// "Close Include" in the QMOC strategy's Auction box), in the window's own first size.
TEST_F(LeftTrialLive, TheAlgoPanelsTimesStepWithArrowsAndTheirListsReadWhole)
{
    auto* algo = OpenFromMenu<CAlgoFrame>(33109);
    ASSERT_NE(algo, nullptr) << "command 33109 opened no algo window";
    QComboBox* dest = algo->View()->DestBox();
    ASSERT_TRUE(PumpLive([&] { return dest->count() > 0; }, 5000)) << "no algo destinations";
    int timesSeen = 0, listsSeen = 0;
    for (int d = 0; d < dest->count(); ++d) {
        dest->setCurrentIndex(d);
        emit dest->activated(d);
        QComboBox* strategies = algo->View()->StrategyBox();
        for (int s = 0; s < strategies->count(); ++s) {
            strategies->setCurrentIndex(s);
            emit strategies->activated(s);
            PumpLive([] { return false; }, 50);
            const std::string name = dest->itemText(d).toStdString() + " " + strategies->itemText(s).toStdString();
            CAlgoPanel* panel = algo->View()->Panel();
            if (!panel)
                continue;
            if (name == "BAML QMOC")
                tvltest::SaveScreenshot(algo, "left_algo_baml_qmoc");
            for (QComboBox* list : panel->findChildren<QComboBox*>()) {
                if (!list->isVisibleTo(panel))
                    continue;
                ++listsSeen;
                const QFontMetrics metrics(list->font());
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_LE(metrics.horizontalAdvance(list->itemText(i)), ComboTextWidth(list))
                        << name << ": \"" << list->itemText(i).toStdString() << "\" is cut in list "
                        << list->property("ctrlId").toInt();
            }
            auto* start = qobject_cast<QTimeEdit*>(panel->Control(1166));
            if (!start || !start->isEnabled())
                continue;
            ++timesSeen;
            ASSERT_NE(start->buttonSymbols(), QAbstractSpinBox::NoButtons) << name << ": the start time has no arrows";
            QStyleOptionSpinBox opt;
            opt.initFrom(start);
            opt.rect = start->rect();
            opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                              QStyle::SC_SpinBoxEditField;
            opt.buttonSymbols = start->buttonSymbols();
            const QRect up = start->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, start);
            ASSERT_TRUE(up.isValid()) << name << ": the start time has no up arrow";
            start->setFocus();
            start->setCurrentSection(QDateTimeEdit::HourSection);
            const QTime before = start->time();
            QTest::mouseClick(start, Qt::LeftButton, {}, up.center());
            EXPECT_EQ(start->time(), before.addSecs(3600)) << name;
            EXPECT_EQ(panel->Model().Text(1166), before.addSecs(3600).toString("HHmmss").toStdString()) << name;
        }
    }
    tvltest::SaveScreenshot(algo, "left_algo_last_panel");
    EXPECT_GT(timesSeen, 10);
    EXPECT_GT(listsSeen, 10);
}

// The position list scrolls sideways only when its columns do not fit: the trailing filler column
// kept a width from before the columns were fitted to their headings, so a list whose eight
// columns fitted with room to spare showed a horizontal scroll bar.
TEST_F(LeftTrialLive, ThePositionListScrollsSidewaysOnlyWhenItsColumnsDoNotFit)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    tvl::positions::CPositionSummaryFrame* ps = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global)) != nullptr; }, 5000));
    (void)QTest::qWaitForWindowExposed(ps);
    QTableView* list = ps->View();
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() > 0; })) << "no position listed";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(ps, "left_positions_fit");
    const int filler = list->model()->columnCount() - 1;
    auto columnsBeforeFiller = [&] {
        int total = 0;
        for (int c = 0; c < filler; ++c)
            total += list->columnWidth(c);
        return total;
    };
    ASSERT_LT(columnsBeforeFiller(), list->viewport()->width()) << "the columns do not fit this window";
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "a scroll bar under columns that fit";
    EXPECT_EQ(columnsBeforeFiller() + list->columnWidth(filler), list->viewport()->width());
    EXPECT_EQ(ps->TotalsView()->columnWidth(filler), list->columnWidth(filler)) << "the totals bar's filler";

    // Narrower than its columns, the list scrolls again.
    ps->resize(columnsBeforeFiller() / 2, ps->height());
    PumpLive([] { return false; }, 300);
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->columnWidth(filler), 0);
}

// Time and sales shows a symbol's prints with the trader's decimals, as the stock watch shows its
// last price: the prints read 4 decimals ("183.3400") beside a stock watch's 2 for the same symbol,
// taken from the wire's default price format instead of the trader's precision.
TEST_F(LeftTrialLive, TimeAndSalesShowsTheDecimalsTheStockWatchShows)
{
    auto* sw = OpenFromMenu<tvl::quotelists::CStockWatchFrame>(32781);
    ASSERT_NE(sw, nullptr) << "command 32781 opened no stock watch";
    auto* view = sw->View();
    ASSERT_TRUE(tvltest::TypeStockWatchSymbol(view, "IBM")) << "Enter opened no symbol entry";
    ASSERT_TRUE(PumpLive([&] {
        const auto* r = sw->List().Row(0);
        return r && r->Symbol == "IBM" && !r->GetText(CSwRow::tLast).empty();
    })) << "no last price for IBM in the stock watch";

    auto* tas = OpenFromMenu<tvl::tas::CTasFrame>(32808);
    ASSERT_NE(tas, nullptr) << "command 32808 opened no time and sales";
    tas->resize(520, 460);
    tvltest::TypeSymbol(tas->SymbolBar()->SymbolBox(), "IBM");
    const tvl::tas::CTasRow* print = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (const tvl::tas::CTasRow* r : tas->View()->Model().ShownRows())
            if (r && r->Quote.Symbol == "IBM" && !r->PriceText.empty())
                return (print = r) != nullptr;
        return false;
    })) << "no print for IBM";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(tas, "left_tas_decimals");
    tvltest::SaveScreenshot(sw, "left_stock_watch_decimals");
    const std::string last = sw->List().Row(0)->GetText(CSwRow::tLast);
    EXPECT_EQ(DecimalsOf(print->PriceText), DecimalsOf(last)) << "time and sales \"" << print->PriceText
                                                             << "\", stock watch \"" << last << "\"";
    EXPECT_EQ(DecimalsOf(print->PriceText), 2) << print->PriceText;
}

namespace {

// Desk D1: "boss" works the trading desk (desk station, desk permission), "alice" is its client.
constexpr const char* kLeftDeskUsers = "[Users]\n"
                                       "boss=boss-pw\nalice=alice-pw\n"
                                       "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                                       "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

// Alice logged in beside Zari, which works the desk as boss, with the options region's quotes.
struct LeftDeskLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;

    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", kLeftDeskUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        password = "boss-pw";
        extraArgs = {"/Pid:boss", "/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // Alice routes a limit order to the trading desk, where it rests; its record id (0: refused).
    int AliceDeskOrder(char instrument, const std::string& symbol, int qty, double price)
    {
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Instrument = instrument;
        o.Acct = "ALICE-1";
        o.Sym = symbol;
        o.Side = 'B';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = price;
        o.Tif = 'D';
        o.Dest = "HARBOR";
        o.TempId = "LD" + std::to_string(qty);
        if (!alice.Send(o))
            return 0;
        auto added = tvltest::TestClient::As<COrderUpdateMsg>(alice.ReceiveType(
            instrument == 'O' ? MsgTypes::OptionsOrderUpdateMsg : MsgTypes::OrderUpdateMsg));
        return added ? added->RecordId : 0;
    }
};

} // namespace

// A Level 1 window that takes the symbol of the desk order its link group passes on takes only the
// symbol: its quantity, price and account stay the window's own for that symbol, as when the trader
// types the symbol; the desk order's 1,000 at 900 are the desk's to work, not this window's.
TEST_F(LeftDeskLive, ALinkedLevelOneTakesOnlyTheDeskOrdersSymbol)
{
    const int deskOrder = AliceDeskOrder('E', "MSFT", 1000, 900.0);
    ASSERT_GT(deskOrder, 0) << "alice's desk order was not taken";
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000));
    ASSERT_TRUE(ClickMenuCommand(frame, 32941));
    CDeskFrame* desk = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 5000));
    desk->resize(1000, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    ASSERT_TRUE(PumpLive([&] { return desk->OrderView()->List().RowOf(deskOrder) >= 0; }, 10000));
    l1->SetLinkGroup(1);
    desk->SetLinkGroup(1);

    // "Set Link Symbol" from the order's row menu, as the trader picks it.
    QTableWidget* grid = desk->OrderView()->Grid();
    const int row = desk->OrderView()->List().RowOf(deskOrder);
    grid->setCurrentCell(row, 3);
    const QRect cell = grid->visualItemRect(grid->item(row, 3));
    QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &e);
    QMenu* menu = desk->OrderView()->ShownRowMenu();
    ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no row menu";
    QAction* link = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == CDeskOrderView::ID_LINK)
            link = a;
    ASSERT_TRUE(link && link->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(link).center());
    ASSERT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "MSFT" && l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }))
        << "the link did not load MSFT";
    PumpLive([] { return false; }, 800);
    tvltest::SaveScreenshot(l1, "left_level1_linked_to_desk");
    // The same symbol typed by hand into a window of its own gives the window's defaults.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    CLevelOneFrame* typed = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && w != l1)
                typed = w;
        return typed != nullptr;
    }, 5000));
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(typed, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return typed->Row().Quote && typed->Row().Quote->BidPrice > 0; }));
    PumpLive([] { return false; }, 800);
    tvltest::SaveScreenshot(typed, "left_level1_typed");
    auto text = [](CLevelOneFrame* w, L1Field f) {
        QWidget* c = w->FieldControl(f);
        if (auto* box = qobject_cast<QComboBox*>(c))
            return box->currentText().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            return e->text().toStdString();
        if (auto* b = qobject_cast<QSpinBox*>(c))
            return b->text().toStdString();
        return std::string("?");
    };
    EXPECT_EQ(l1->EditedOrder(), nullptr) << "the window holds the desk order as its own";
    for (L1Field f : {L1Field::Side, L1Field::Qty, L1Field::Acct, L1Field::Dest})
        EXPECT_EQ(text(l1, f), text(typed, f)) << "field " << static_cast<int>(f);
    // A default price shown as a number is the market's of the moment it was taken: two such
    // prices are alike, an expression must be the same expression.
    const auto number = [](const std::string& p) {
        char* end = nullptr;
        return !p.empty() && std::strtod(p.c_str(), &end) > 0 && *end == '\0';
    };
    const std::string linked = text(l1, L1Field::Price), own = text(typed, L1Field::Price);
    EXPECT_TRUE(linked == own || (number(linked) && number(own))) << linked << " against " << own;
}

// An option desk order dropped on the options order window keeps its price once its series is
// loaded, whether the window was empty, on another underlying's series or on the order's own: the
// series' first quote brings the window's default price, which must not replace the drop's 1.25.
TEST_F(LeftDeskLive, ADroppedOptionDeskOrderKeepsItsPriceOnItsSeriesFirstQuote)
{
    // A series of the server's first listed expiry: one named by a fixed date leaves its lists.
    using Server = tvl::testserver::TestServer::Impl;
    const std::string series = Server::OptionSymbol("IBM", Server::ListedOptionExpiry(1), 'C', 175.0);
    const int deskOrder = AliceDeskOrder('O', series, 5, 1.25);
    ASSERT_GT(deskOrder, 0) << "alice's option desk order was not taken";
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->FindOrderByRecordId(deskOrder) != nullptr; }))
        << "the desk order did not reach the desk trader's cache";
    for (const char* before : {"", "MSFT", "IBM"}) {
        ASSERT_TRUE(ClickMenuCommand(frame, 33169));
        tvl::optoe::COptionsOeFrame* ooe = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (ooe = OpenFrameOf<tvl::optoe::COptionsOeFrame>(global)) != nullptr; }, 5000));
        ooe->resize(620, 500);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ooe));
        if (*before)
            ASSERT_FALSE(tvltest::PickFirstMonthlyCall(ooe, before).empty()) << "no " << before << " series";
        tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
        answers.Clear();
        // The desk window's drag text for the order.
        ooe->DropText("_TVL~" + LoadResString(2709) + "~" + series + "~1.25~5~ALICE-1~" +
                      std::to_string(deskOrder) + "~0~HARBOR~x~|");
        EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
        ASSERT_TRUE(PumpLive([&] { return ooe->View()->UnderlyingSymbol() == "IBM" && ooe->m_bSeriesQuote; }, 10000))
            << "the drop did not load its series (before: " << before << ")";
        PumpLive([] { return false; }, 1500);
        tvltest::SaveScreenshot(ooe, std::string("left_optoe_dropped_desk_order_") + (*before ? before : "empty"));
        EXPECT_EQ(bar->Price()->currentText().toStdString(), "1.25") << "the dropped price was replaced (before: "
                                                                     << before << ")";
        EXPECT_EQ(bar->Quantity()->value(), 5) << before;
        ooe->close();
        ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<tvl::optoe::COptionsOeFrame>(global) == nullptr; }, 3000));
    }
}

// Level 2 at the size the menu opens it: its order bar's account box showed "MO-CASH" and its
// destination box "C…R", the start of the account and the middle of CEDAR lost to a narrow row;
// the window now opens wide enough for its bar's boxes.
TEST_F(LeftTrialLive, TheLevelTwoBarShowsItsAccountsAndDestinationsWhole)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "IBM");
    ASSERT_NE(l2, nullptr);
    auto* acct = FindCtrlAs<QComboBox>(l2, 1160);
    auto* dest = FindCtrlAs<QComboBox>(l2, 1162);
    ASSERT_TRUE(acct && dest);
    ASSERT_TRUE(PumpLive([&] { return acct->findText("DEMO-CASH") >= 0 && dest->count() >= 3; }))
        << "the bar lists no accounts or destinations";
    acct->setCurrentIndex(acct->findText("DEMO-CASH"));
    dest->setCurrentIndex(dest->findText("CEDAR"));
    tvltest::SaveScreenshot(l2, "left_level2_bar_whole");
    ExpectEntriesWhole(acct, "the account box");
    ExpectEntriesWhole(dest, "the destination box");
    ExpectEntriesWhole(FindCtrlAs<QComboBox>(l2, 1217), "the time-in-force box");
}

// Level 1 defaulted an IBM order to NYSE while Level 2 offered BLUE, CEDAR, DUNE and SWIPE and
// opened with no destination: the server's list now holds the listing exchange's route, and both
// windows list the same destinations and take that route for IBM.
TEST_F(LeftTrialLive, LevelOneAndLevelTwoListAndDefaultTheSameDestinationForIbm)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr) << "command 32775 opened no Level 1 window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no IBM quote in Level 1";
    auto* l1Dest = FindCtrlAs<QComboBox>(l1, 1162);
    ASSERT_NE(l1Dest, nullptr);
    ASSERT_TRUE(PumpLive([&] { return l1Dest->currentText() == "NYSE"; }, 5000))
        << "Level 1 shows \"" << l1Dest->currentText().toStdString() << "\"";
    EXPECT_GE(l1Dest->findText("NYSE"), 0) << "Level 1 defaults to a destination it does not list";

    auto* l2 = OpenFromMenu<tvl::level2::CLevelTwoFrame>(32797);
    ASSERT_NE(l2, nullptr) << "command 32797 opened no Level 2 window";
    QComboBox* symbol = l2->LevelOneBar()->SymbolBox();
    tvltest::TypeInto(symbol, "IBM");
    QTest::keyClick(symbol, Qt::Key_Return);
    auto* l2Dest = FindCtrlAs<QComboBox>(l2, 1162);
    ASSERT_NE(l2Dest, nullptr);
    EXPECT_TRUE(PumpLive([&] { return l2Dest->currentText() == "NYSE"; }, 5000))
        << "Level 2 shows \"" << l2Dest->currentText().toStdString() << "\"";
    EXPECT_EQ(Entries(l2Dest), Entries(l1Dest));
    EXPECT_TRUE(PumpLive([&] { return !l2->View()->Book().Rows(tvl::level2::Side::Bid).empty(); })) << "no IBM book";
    tvltest::SaveScreenshot(l2, "left_level2_nyse");
}

// The locate monitor's headings at their designed widths read whole: "Destination" showed as
// "estinatio" in a 60-pixel column.
TEST_F(LeftTrialLive, TheLocateMonitorsHeadingsReadWhole)
{
    auto* locate = OpenFromMenu<tvl::marketinfo::CLocateFrame>(33329);
    ASSERT_NE(locate, nullptr) << "command 33329 opened no locate monitor";
    auto* list = FindCtrlAs<QTableView>(locate, 1201);
    ASSERT_NE(list, nullptr);
    tvltest::SaveScreenshot(locate, "left_locate_headings");
    ExpectHeadingsWhole(list, "the locate monitor");
}

// The monitor's account column read "DEMO-CAS" for an order of the cash account.
TEST_F(LeftTrialLive, TheMonitorShowsAnOrdersAccountWhole)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    auto* monitor = OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr) << "command 32779 opened no monitor";
    CLevelOneFrame* l1 = nullptr;
    const int recordId = tvltest::SendRestingLevelOneBuy(frame, global, answers, l1, 100);
    ASSERT_GT(recordId, 0) << "the buy did not rest";
    QTableView* view = monitor->View();
    const int column = monitor->Model().ColumnPosition(15);
    ASSERT_GE(column, 0) << "the monitor shows no account column";
    int row = -1;
    ASSERT_TRUE(PumpLive([&] {
        monitor->RefreshNow();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (!view->model()->index(r, column).data().toString().isEmpty())
                row = r;
        return row >= 0;
    })) << "the monitor shows no order";
    monitor->raise();
    tvltest::SaveScreenshot(monitor, "left_monitor_account");
    const QString acct = view->model()->index(row, column).data().toString();
    EXPECT_LE(view->fontMetrics().horizontalAdvance(acct) + 6, view->horizontalHeader()->sectionSize(column))
        << acct.toStdString();
    ExpectHeadingsWhole(view, "the monitor");
}

// Level 1's account list at the size the menu opens the window: the list is no wider than the
// box, so "DEMO-MARGIN" lost its end; the list of accounts is as wide as its longest.
TEST_F(LeftTrialLive, LevelOnesAccountListShowsEveryAccountWhole)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr) << "command 32775 opened no Level 1 window";
    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    ASSERT_NE(acct, nullptr);
    ASSERT_TRUE(PumpLive([&] { return acct->findText("DEMO-MARGIN") >= 0; })) << "the box lists no margin account";
    QTest::mouseClick(acct, Qt::LeftButton, {}, QPoint(acct->width() - 6, acct->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return acct->view()->isVisible(); }, 3000)) << "the account list did not drop down";
    tvltest::SaveScreenshot(acct->view()->window(), "left_level1_account_list");
    const QFontMetrics fm(acct->view()->font());
    const int room = acct->view()->viewport()->width();
    for (const std::string& e : Entries(acct))
        EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(e)) + 8, room) << "the list shows \"" << e << "\" cut";
    acct->hidePopup();
}

// The options order entry at the size the menu opens it: its time-in-force box read "DA'" and its
// open/close box "Oper" where the row shared its width out.
TEST_F(LeftTrialLive, TheOptionsOrderBarsChoiceBoxesShowTheirChoicesWhole)
{
    auto* ooe = OpenFromMenu<tvl::optoe::COptionsOeFrame>(33169);
    ASSERT_NE(ooe, nullptr) << "command 33169 opened no options order entry";
    tvltest::SaveScreenshot(ooe, "left_options_bar_whole");
    const std::pair<int, const char*> boxes[] = {
        {1139, "the price-type box"}, {1217, "the time-in-force box"}, {1720, "the open/close box"}, {1719, "the side box"}};
    for (const auto& [id, what] : boxes) {
        auto* box = FindCtrlAs<QComboBox>(ooe, id);
        ASSERT_NE(box, nullptr) << what;
        ExpectEntriesWhole(box, what);
    }
}
