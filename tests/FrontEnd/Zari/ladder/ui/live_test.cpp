// The ladder as a trader meets it in Zari against the test server program on 127.0.0.1: opened from
// the menu, the server's depth, a click trade, the cancel-all question, the settings dialog,
// and a filled buy closed from the ladder's close button.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeSettingsDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeStatusBar.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/PositionWindowSteps.h"
#include "tests/FrontEnd/Zari/ladder/ui/LadderCells.h"
#include "tests/support/PixelDiff.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/MsgTags.h"
#include "gui/controls/FigureStrip.h"
#include "gui/grid/GridCtrl.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Format.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tvl::ladder::CDomeFrame;
using tvl::ladder::CDomeSettingsDlg;
using tvl::ladder::CDomeView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LadderLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;  // the futures lists live in the client cache
        tvltest::LiveZariTest::SetUp();
    }
};

void SendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The entry of a command in a popup menu, searched through its submenus; the holder is the menu
// that shows it.
QAction* FindCommand(QMenu* menu, int command, QMenu*& holder, QAction*& opener)
{
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            for (QAction* b : sub->actions())
                if (b->data().toInt() == command) {
                    holder = sub;
                    opener = a;
                    return b;
                }
        } else if (a->data().toInt() == command) {
            holder = menu;
            opener = nullptr;
            return a;
        }
    }
    return nullptr;
}

// The trader's listing-exchange file names FJORD the default futures destination; the test server
// logs every order it takes.
struct LadderTradingLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        CListExchInfo futures;
        futures.ListExch = "*";
        futures.Instrument = 'F';
        futures.Dest = "FJORD";
        std::string line;
        ASSERT_TRUE(futures.Encode(line));
        ASSERT_TRUE(tvl::cache::WriteTextLines(tvl::MapPath(tvl::settings::kListExchFile), {line}));
        server.orderLog = (dir.path() / "orders.log").string();
        tvltest::LiveZariTest::SetUp();
    }
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string l; std::getline(in, l);)
            if (!l.empty())
                lines.push_back(l);
        return lines;
    }
};

// The value of a tag in an order as the server logged it; empty when absent.
std::string Field(const std::string& frame, MsgTags tag)
{
    const std::string key = "~" + std::to_string(static_cast<int>(tag)) + "=";
    const auto at = frame.find(key);
    if (at == std::string::npos)
        return {};
    const auto from = at + key.size();
    return frame.substr(from, frame.find('~', from) - from);
}

// What the cache holds of the contract's orders and positions, for a failure's message.
std::string CacheState(CGlobal& global, const std::string& contract)
{
    std::string out;
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
        if (o && o->Sym == contract)
            out += "order " + std::string(1, o->Side) + " cum " + std::to_string(o->CumExecQty) + " lvs " +
                   std::to_string(o->LvsQty) + " acct " + o->Acct + "; ";
    for (const auto& [acct, info] : global.ClientCache()->m_mapItemInfo)
        for (const auto* p : info ? info->Positions : std::vector<CPositionItemEx*>{})
            if (p && p->Sym == contract)
                out += "position " + p->Acct + " " + std::string(1, p->Instrument) + " bot " + std::to_string(p->SharesBot) + "; ";
    return out;
}

// Whether each side's numbered levels lie their number of ticks outside level 0, as the depth
// service numbers them; the levels as text for a failure's message.
bool LevelsStepOut(const tvl::ladder::CDomeLadder& ladder, std::string& text)
{
    bool ok = true;
    text.clear();
    for (bool bid : {true, false}) {
        const auto& side = ladder.Levels(bid);
        text += bid ? "bids" : "; asks";
        ok = ok && !side.empty() && side.begin()->first == 0;
        for (const auto& [n, level] : side) {
            text += " " + std::to_string(n) + "@" + std::to_string(level.price);
            ok = ok && level.price == side.begin()->second.price + (bid ? -n : n) * ladder.TickInt();
        }
    }
    return ok;
}

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST_F(LadderLive, OpensFromTheMenuTradesAClickAndTakesItsSettingsDialog)
{
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->m_mapFutureSymItems.empty(); }))
        << "no futures list reached the cache: " << global.ClientCache()->m_mapFutureRoots.size() << " contracts, replies "
        << global.Frames().m_nFuturesReplies << " futures enabled " << global.IsFuturesEnabled();
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 640);
    CDomeView* v = dome->View();
    // The front contract of the server's E-mini product, as the picker lists it.
    QStandardItem* es = v->ContractBox()->ItemOfPath("US|CME|Equity index (large) [ES]");
    ASSERT_TRUE(es != nullptr && es->rowCount() > 0) << "the picker lists no E-mini contract";
    const std::string contract = es->child(0)->data(Qt::UserRole).toString().toStdString();
    // Keys go where the trader's focus is: the symbol box's edit.
    QWidget* symbolEdit = v->SymbolBox()->lineEdit();
    symbolEdit->setFocus();
    QTest::keyClicks(symbolEdit, QString::fromStdString(contract));
    QTest::keyClick(symbolEdit, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return v->Ladder().Quote() != nullptr && v->Ladder().Quote()->last > 0; }))
        << "the server's quote did not reach the ladder: symbol '" << dome->Symbol() << "' box '"
        << v->SymbolBoxText() << "'";
    EXPECT_EQ(dome->Symbol(), contract);
    const double last = v->Ladder().Quote()->last;
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return v->Ladder().RowOfPrice(v->Ladder().PriceOf(last)) > 0;
    })) << "no ladder row for the last price";

    // The strip shows the quote's figures, and a press on its bid takes the bid into the price
    // entry (the feed moves: a press is judged only when no new bid came in between).
    CFigureStrip* strip = v->StripFigures();
    EXPECT_EQ(strip->Text(1499).toStdString(), v->Strip().labels[tvl::ladder::kStripLast].text);
    bool judged = false;
    for (int attempt = 0; attempt < 5 && !judged; ++attempt) {
        const double bid = v->Ladder().Quote()->bid;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->CellRect(1024).center());
        if (v->Ladder().Quote()->bid != bid)
            continue;
        judged = true;
        EXPECT_EQ(v->PriceEntry()->currentText().toStdString(), tvl::DoubleToF(bid, v->Ladder().Decimals()));
    }
    EXPECT_TRUE(judged) << "a new bid came under every press";

    // The depth service's levels fill the size columns around the inside.
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        v->grab();
        const int askRow = v->Ladder().RowOfPrice(v->Ladder().PriceOf(v->Ladder().Quote()->ask));
        return askRow > 0 && !tvltest::LadderCellText(v, askRow, tvl::ladder::kAskSize).empty();
    })) << "the depth did not reach the ladder";
    // The stream refiles every level at each step: steps later each level still lies its number of
    // ticks outside the inside, and the best ask's row still shows its size.
    PumpLive([] { return false; }, 1000);
    std::string levels;
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        v->grab();
        const int bestAsk = v->Ladder().BestRow(false);
        return LevelsStepOut(v->Ladder(), levels) && bestAsk > 0 &&
               !tvltest::LadderCellText(v, bestAsk, tvl::ladder::kAskSize).empty();
    }, 5000)) << "the streamed levels do not step out from the inside: " << levels;

    // A click on the ask side buys there: the ladder offers the trader's futures account and a
    // futures destination, so the order goes out with them.
    const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(last));
    QWidget* vp = nullptr;
    QPoint cell;
    ASSERT_TRUE(tvltest::LadderCellCentre(v, row, tvl::ladder::kAskSize, vp, cell));
    answers.Clear();
    answers.SetDefault(IDYES);
    const std::size_t orders = global.ClientCache()->GetOrderMap('F')->size();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_TRUE(PumpLive([&] { return global.ClientCache()->GetOrderMap('F')->size() > orders; }))
        << "the click was not sent; last box: " << answers.LastText();
    // The row's price went out: a buy at the last sale's row.
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
        if (o && o->Side == 'B')
            EXPECT_NEAR(o->LmtPrice, last, 1e-6) << "the click's price is not its row's";
    tvltest::SaveScreenshot(dome, "ladder_live");

    // The cancel-all button asks first; answered with anything but Yes it cancels nothing.
    answers.Clear();
    QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1193), Qt::LeftButton);
    ASSERT_EQ(answers.Count(), 1u);
    // The question names the window's contract.
    std::string question = LoadResString(2863);
    ASSERT_NE(question.find("%s"), std::string::npos) << question;
    question.replace(question.find("%s"), 2, dome->Symbol());
    EXPECT_EQ(answers.LastText(), question);
    EXPECT_EQ(answers.Boxes().back().caption, LoadResString(2865));

    // The window menu of a still right click on the heading row, then its settings command. The
    // dialog runs modally: the trader's moves happen while it is up.
    v->ShowHeaders(true);
    QApplication::processEvents();
    SendMouse(vp, QEvent::MouseButtonPress, QPoint(30, 5), Qt::RightButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseButtonRelease, QPoint(31, 6), Qt::RightButton, Qt::NoButton);
    QMenu* menu = v->LastWindowMenu();
    ASSERT_NE(menu, nullptr) << "no window menu";
    ASSERT_TRUE(PumpLive([&] { return menu->isVisible(); }, 3000));
    QMenu* holder = nullptr;
    QAction* opener = nullptr;
    QAction* settings = FindCommand(menu, 32942, holder, opener);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->text().toStdString(), LoadResString(32942));
    if (opener != nullptr) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(opener).center());
        ASSERT_TRUE(PumpLive([&] { return holder->isVisible(); }, 3000)) << "the submenu did not open";
    }

    bool drove = false;
    std::string negativeRefusal;
    bool focusOnPreset = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(PumpLive([&] { return qobject_cast<CDomeSettingsDlg*>(QApplication::activeModalWidget()) != nullptr; },
                             3000));
        auto* dlg = qobject_cast<CDomeSettingsDlg*>(QApplication::activeModalWidget());
        auto* preset3 = FindCtrlAs<QLineEdit>(dlg, 1239);
        auto* ok = FindCtrlAs<QPushButton>(dlg, 1);
        tvltest::TypeInto(preset3, "-1");
        answers.Clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        negativeRefusal = answers.LastText();
        focusOnPreset = dlg->focusWidget() == preset3;
        tvltest::TypeInto(preset3, "25");
        auto* themes = FindCtrlAs<QComboBox>(dlg, 1062);
        themes->setCurrentIndex(4);  // Ocean
        tvltest::SaveScreenshot(dlg, "ladder_settings_live");
        drove = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(settings).center());
    ASSERT_TRUE(PumpLive([&] { return drove && QApplication::activeModalWidget() == nullptr; }, 5000))
        << "the settings dialog did not run";
    EXPECT_EQ(negativeRefusal, LoadResString(4661));
    EXPECT_TRUE(focusOnPreset);
    EXPECT_EQ(FindCtrlAs<QRadioButton>(v, 1204)->text(), "25");  // the third preset shows its quantity
    tvl::ladder::CDomeSettings st;
    v->CollectSettings(st);
    EXPECT_EQ(st.presets[2], 25);
    EXPECT_EQ(st.theme, 6);

    // Closed without a save, the window writes its settings into the template section.
    QPointer<CDomeFrame> guard(dome);
    dome->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    std::string ini;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".ini" && ReadFile(e.path()).find("[Dome-0]") != std::string::npos)
            ini = ReadFile(e.path());
    ASSERT_FALSE(ini.empty()) << "no settings file holds the ladder's section";
    const std::string section = ini.substr(ini.find("[Dome-0]"));
    EXPECT_NE(section.find("QtyButtons=100,50,25,10,5,"), std::string::npos) << section.substr(0, 400);
    EXPECT_NE(section.find("Theme=6"), std::string::npos);
    QTest::qWait(300);
}

TEST_F(LadderLive, TheContractPickerListsTheServersProductsAndPicksAContractWithItsDepth)
{
    // The futures lists of the login's replies are in before the trader opens the ladder.
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->m_mapFutureSymItems.empty(); }))
        << "no futures list reached the cache: " << global.ClientCache()->m_mapFutureRoots.size() << " contracts, replies "
        << global.Frames().m_nFuturesReplies << " futures enabled " << global.IsFuturesEnabled();
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 720);
    CDomeView* v = dome->View();
    ASSERT_TRUE(v->IsLadderLayout()) << "the station's ladder-layout bit is set";
    tvl::ladder::CContractTreeBox* box = v->ContractBox();

    // The server's six products under their exchanges, the four contracts of each in time order.
    const std::string product = "US|CME|Equity index (large) [ES]";
    QStandardItem* es = box->ItemOfPath(product);
    ASSERT_NE(es, nullptr) << "no E-mini product in the picker";
    ASSERT_EQ(es->rowCount(), 4);
    const std::string front = es->child(0)->data(Qt::UserRole).toString().toStdString();
    const std::string second = es->child(1)->data(Qt::UserRole).toString().toStdString();
    ASSERT_EQ(front.rfind("ES", 0), 0u) << front;
    EXPECT_TRUE(global.IsFuturesSymbol(front, true));
    for (const char* p : {"US|CBOT|Ten-year note [ZN]", "US|NYMEX|Light crude oil [CL]", "US|COMEX|Gold [GC]",
                          "US|CME|Technology index [NQ]", "US|CBOT|Industrial index [YM]"})
        EXPECT_NE(box->ItemOfPath(p), nullptr) << p;

    // The trader opens the list with a click, opens the exchange with a click, walks down to the
    // product with the keys, opens it with Enter and picks its second contract.
    QTest::mouseClick(box, Qt::LeftButton);
    QTreeView* tree = box->Tree();
    ASSERT_TRUE(PumpLive([&] { return tree->isVisible(); }, 3000)) << "the picker's list did not open";
    const QModelIndex cme = box->ItemOfPath("US|CME")->index();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(cme).center());
    ASSERT_TRUE(tree->isExpanded(cme)) << "a click on the exchange did not open it";
    ASSERT_TRUE(tree->isVisible()) << "a branch closed the list";
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->currentIndex(), es->index()) << "the key did not reach the product";
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_TRUE(tree->isExpanded(es->index()));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    QApplication::processEvents();
    tvltest::SaveScreenshot(tree, "ladder_contract_picker_live");
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return !tree->isVisible(); }, 3000)) << "picking a contract left the list open";

    EXPECT_EQ(dome->Symbol(), second);
    EXPECT_EQ(v->SymbolBoxText(), second);
    const std::string path = product + "|" + es->child(1)->text().toStdString();
    EXPECT_EQ(v->TreePath(), path);
    EXPECT_EQ(box->ShownText().toStdString().find("US - CME - Equity index (large) [ES] - "), 0u)
        << box->ShownText().toStdString();

    // The contract's quote and its depth fill the ladder: sizes on both sides. The server's depth
    // and its level one move on their own ticks, so the rows are not required to meet the quote's.
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        v->grab();
        const auto* q = v->Ladder().Quote();
        if (q == nullptr || q->ask <= 0)
            return false;
        bool asks = false, bids = false;
        for (int row = 1; row < v->Ladder().RowCount() && !(asks && bids); ++row) {
            asks = asks || !tvltest::LadderCellText(v, row, tvl::ladder::kAskSize).empty();
            bids = bids || !tvltest::LadderCellText(v, row, tvl::ladder::kBidSize).empty();
        }
        return asks && bids;
    })) << "the picked contract's depth did not reach the ladder: " << dome->Symbol() << " quote "
        << (v->Ladder().Quote() ? v->Ladder().Quote()->bid : -1.0) << "/" << (v->Ladder().Quote() ? v->Ladder().Quote()->ask : -1.0)
        << " rows " << v->Ladder().RowCount() << " best " << v->Ladder().BestRow(true) << " decimals " << v->Ladder().Decimals();
    // Its tick: a quarter point a row.
    const auto& l = v->Ladder();
    ASSERT_GT(l.RowCount(), 3);
    EXPECT_EQ(l.PriceAt(1) - l.PriceAt(2), l.PriceOf(0.25));
    QTest::qWait(300);
    dome->OnSlowTick();
    tvltest::SaveScreenshot(dome, "ladder_contract_picked_live");

    // A note of six decimals typed in: the highlighted last price with its size fits its column.
    const std::string note = tvltest::ListedContract(global, "ZN");
    ASSERT_FALSE(note.empty()) << "the server listed no note contract";
    tvltest::TypeInto(v->SymbolBox(), note.c_str());
    QTest::keyClick(v->SymbolBox()->lineEdit(), Qt::Key_Return);
    std::string lastText;
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        v->grab();
        const auto* q = v->Ladder().Quote();
        if (dome->Symbol() != note || q == nullptr || q->last <= 0)
            return false;
        const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(q->last));
        lastText = row > 0 ? tvltest::LadderCellText(v, row, tvl::ladder::kPrice) : std::string();
        return lastText.find(" / ") != std::string::npos;
    })) << "no last-price row for the note: " << lastText;
    EXPECT_EQ(v->Ladder().Decimals(), 6);
    EXPECT_TRUE(tvltest::FitsLadderColumn(v, tvl::ladder::kPrice, lastText)) << lastText;
    QTest::qWait(300);
    dome->OnSlowTick();
    tvltest::SaveScreenshot(dome, "ladder_note_price_width_live");
}

// The trader clicks into the symbol box and types a contract on the keyboard: the keys reach the
// box, which holds the focus for its edit, and Return takes the contract; from then on the shell's
// own tick repaints the ladder as the server's quote and depth move, with no call from the test.
TEST_F(LadderLive, AContractTypedIntoTheFocusedSymbolBoxIsTakenAndRepaintsOnTheShellsTick)
{
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->m_mapFutureSymItems.empty(); }));
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 640);
    CDomeView* v = dome->View();
    QTest::mouseClick(v->SymbolBox()->lineEdit(), Qt::LeftButton);
    QWidget* typed = dome->focusWidget();
    ASSERT_NE(typed, nullptr) << "the click gave nothing the focus";
    QTest::keyClicks(typed, QString::fromStdString(contract));
    QTest::keyClick(typed, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(dome->Symbol(), contract) << "Return in the symbol box (keys to " << typed->metaObject()->className()
                                        << ") did not take the contract; the box shows " << v->SymbolBoxText();

    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    tvltest::LadderViewport(v)->installEventFilter(&count);
    ASSERT_TRUE(PumpLive([&] {
        const auto* q = v->Ladder().Quote();
        return q != nullptr && q->ask > 0 && v->Ladder().BestRow(false) > 0 && count.paints > 0;
    })) << "the contract's quote and depth never reached the screen";
    const int first = count.paints;
    EXPECT_TRUE(PumpLive([&] { return count.paints >= first + 2; }, 10000))
        << "the ladder was not repainted as its quote and depth moved (" << count.paints - first << " paints)";
    const int askRow = v->Ladder().BestRow(false);
    EXPECT_FALSE(tvltest::LadderCellText(v, askRow, tvl::ladder::kAskSize).empty()) << "no size on the best ask's row";
    tvltest::LadderViewport(v)->removeEventFilter(&count);
    tvltest::SaveScreenshot(dome, "ladder_typed_contract_live");
}

// Link Windows from the ladder's window menu (Alt+Space) starts the linking; Escape in the ladder's quantity edit
// ends it.
TEST_F(LadderLive, EscapeInTheLadderEndsTheLinkingItsMenuStarted)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dome));
    QTest::keyClick(dome, Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = dome->ShownWindowMenu();
    ASSERT_NE(menu, nullptr) << "Alt+Space opened no window menu";
    QAction* link = nullptr;
    for (QAction* a : menu->actions())
        if (a->property("ctrlId").toUInt() == CBaseFrame::ID_START_LINKING)
            link = a;
    ASSERT_NE(link, nullptr) << "the window menu offers no Link Windows";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(link).center());
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << "linking did not start";
    QLineEdit* qty = dome->View()->QuantityEdit();
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Escape);
    EXPECT_FALSE(global.Frames().m_bLinkingMode) << "Escape left the linking on";
    global.Frames().StopLinking();
}

// Linking started in another window with its contract: the ladder the trader then activates joins
// the new group and takes that contract.
TEST_F(LadderLive, ALadderActivatedWhileLinkingJoinsTheGroupAndTakesTheLinkingContract)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    global.Frames().StartLinking(contract, std::string());
    dome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dome));
    EXPECT_EQ(dome->GetLinkGroup(), global.Frames().m_nLinkingGroup);
    EXPECT_TRUE(PumpLive([&] { return dome->Symbol() == contract; }, 3000))
        << "the ladder shows " << dome->Symbol() << ", not the linking contract";
    global.Frames().StopLinking();
}

// The symbol box as the trader types: a symbol not taken yet shows white on the skin's selection
// blue, the window's own symbol the skin's edit colours, and both looks come back as often as the
// trader types and enters. The looks are switched on the box and its edit alone: the box never
// builds its drop-down list for them.
TEST_F(LadderLive, TheSymbolBoxShowsATypedSymbolInTheSelectionColoursAndTheWindowsOwnInTheSkins)
{
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->m_mapFutureSymItems.empty(); }));
    const std::string contract = tvltest::ListedContract(global, "ES");
    const std::string note = tvltest::ListedContract(global, "ZN");
    ASSERT_FALSE(contract.empty() || note.empty()) << "the server listed no E-mini or note contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 640);
    CDomeView* v = dome->View();
    QComboBox* box = v->SymbolBox();
    QLineEdit* edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    // Where the edit shows its ground (right of any text) and whether its text is drawn in a colour.
    const auto ground = [&] {
        QApplication::processEvents();
        const QImage shot = edit->grab().toImage();
        return QColor(shot.pixel(shot.width() - 3, shot.height() / 2));
    };
    const auto inks = [&](const QColor& colour) {
        const QImage shot = edit->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width() / 2; ++x)
                if (QColor(shot.pixel(x, y)) == colour)
                    return true;
        return false;
    };
    const QColor selection(0, 114, 198), white(255, 255, 255), skinGround(24, 24, 24), skinText(230, 230, 230);
    const auto enter = [&](const std::string& symbol, const char* shotName) {
        tvltest::TypeInto(box, symbol.c_str());
        EXPECT_EQ(ground(), selection) << symbol << " typed and not taken yet";
        EXPECT_TRUE(inks(white)) << symbol << ": the typed text is not white";
        tvltest::SaveScreenshot(box, std::string(shotName) + "_typed");
        QTest::keyClick(edit, Qt::Key_Return);
        // The window takes the symbol: the server's quote of it reaches the ladder.
        ASSERT_TRUE(PumpLive([&] {
            const auto* q = v->Ladder().Quote();
            return dome->Symbol() == symbol && q != nullptr && q->last > 0;
        })) << "the quote of " << symbol << " did not reach the ladder; symbol '" << dome->Symbol() << "'";
        QTest::keyClick(edit, Qt::Key_End);  // the box selected the taken symbol: its own colours show
        EXPECT_EQ(ground(), skinGround) << symbol << " taken: the box keeps the typed colours";
        EXPECT_TRUE(inks(skinText)) << symbol << " taken: the text is not in the skin's colour";
        tvltest::SaveScreenshot(box, std::string(shotName) + "_shown");
    };
    enter(contract, "ladder_symbol_box_es_live");
    enter(note, "ladder_symbol_box_zn_live");
    QApplication::processEvents();
    tvltest::SaveScreenshot(dome, "ladder_symbol_box_looks_live");
    EXPECT_FALSE(tvlgui::HasPopupList(box)) << "the looks built the symbol box's drop-down list";
}

// The ladder's menu bar, whose popups are made when the trader first reaches for it: a click on a
// title opens its popup with the window's commands, the arrow walks to the next, and a command runs.
TEST_F(LadderLive, TheMenuBarsTitlesOpenTheirPopupsAtTheFirstClick)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 640);
    QMenuBar* bar = dome->menuBar();
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible() && bar->actions().size() == 3; }, 3000));
    const QList<QAction*> tops = bar->actions();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tops[0]).center());
    ASSERT_TRUE(PumpLive([&] { return tops[0]->menu() != nullptr && tops[0]->menu()->isVisible(); }, 3000))
        << "a click on " << tops[0]->text().toStdString() << " opened nothing";
    QTest::keyClick(tops[0]->menu(), Qt::Key_Right);
    QMenu* second = tops[1]->menu();
    ASSERT_TRUE(second != nullptr && second->isVisible()) << "the right arrow did not open the next popup";
    QAction* status = nullptr;
    for (QAction* a : second->actions())
        if (a->data().toInt() == 33093)
            status = a;
    ASSERT_NE(status, nullptr) << "the second popup lacks the status bar command";
    EXPECT_TRUE(status->isChecked());
    tvltest::SaveScreenshot(second, "ladder_menu_bar_popup_live");
    second->setActiveAction(status);
    QTest::mouseClick(second, Qt::LeftButton, {}, second->actionGeometry(status).center());
    EXPECT_TRUE(PumpLive([&] { return dome->StatusBar()->isHidden(); }, 3000)) << "the status bar command did not run";
}

// A ladder opened from the menu that bought one of the E-mini contract at the ask on the futures
// account, filled by the server, with the account named again so that its position shows.
struct LadderPositionLive : LadderTradingLive {
    std::string contract;
    CDomeFrame* dome = nullptr;
    void BuyOneFilled()
    {
        contract = tvltest::ListedContract(global, "ES");
        ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }));
        ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
        dome = OpenFrameOf<CDomeFrame>(global);
        ASSERT_NE(dome, nullptr) << "the ladder did not open";
        dome->resize(440, 760);
        CDomeView* v = dome->View();
        auto& ladder = v->Ladder();
        tvltest::TypeInto(v->SymbolBox(), contract.c_str());
        QTest::keyClick(v->SymbolBox()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(PumpLive([&] {
            return dome->Symbol() == contract && ladder.Quote() != nullptr && ladder.Quote()->ask > 1 && ladder.BestRow(true) > 0;
        })) << "the contract's quote and book did not reach the ladder";
        // The depth reply prefills the bar with its defaults: the trader types once it is in.
        ASSERT_TRUE(PumpLive([&] {
            dome->OnSlowTick();
            v->grab();
            const int row = ladder.RowOfPrice(ladder.PriceOf(ladder.Quote()->ask));
            return row > 0 && !tvltest::LadderCellText(v, row, tvl::ladder::kAskSize).empty();
        })) << "the depth did not reach the ladder";
        QTest::qWait(200);

        // One bought at the ask on the futures account, filled by the server.
        tvltest::TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
        auto* dest = FindCtrlAs<QComboBox>(dome, 1162);
        ASSERT_GE(dest->findText("FJORD"), 0) << "the bar offers no FJORD";
        dest->setCurrentIndex(dest->findText("FJORD"));
        tvltest::TypeInto(v->QuantityEdit(), "1");
        const int askRow = ladder.RowOfPrice(ladder.PriceOf(ladder.Quote()->ask));
        QWidget* vp = nullptr;
        QPoint cell;
        ASSERT_TRUE(tvltest::LadderCellCentre(v, askRow, tvl::ladder::kAskSize, vp, cell));
        answers.Clear();
        answers.SetDefault(IDYES);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, cell);
        ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; })) << "the click sent nothing: " << answers.LastText();
        ASSERT_TRUE(PumpLive([&] {
            for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
                if (o && o->Sym == contract && o->CumExecQty == 1)
                    return true;
            return false;
        })) << "the server did not fill the buy";
        // The send prefilled the bar again; the trader names the account and sees its position.
        tvltest::TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
        ASSERT_TRUE(PumpLive([&] {
            dome->OnSlowTick();
            return v->PositionBar().position == "1";
        })) << "the fill did not reach the position bar: " << v->PositionBar().position << " account '" << v->BarAccountText() << "'; " << CacheState(global, contract);
    }
};

TEST_F(LadderPositionLive, AFilledBuyIsClosedFromTheLaddersCloseButtonWithAMarketSellToTheDefaultDestination)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    CDomeView* v = dome->View();

    // The close button asks (the confirmation is on by default) and closes the contract's position.
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1196), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; })) << "the close sent nothing: " << answers.LastText();
    ASSERT_GE(answers.Count(), 1u);
    EXPECT_NE(answers.Boxes().front().text.find(contract), std::string::npos) << answers.Boxes().front().text;
    const std::string close = ServerOrders().back();
    EXPECT_EQ(Field(close, MsgTags::Side), "S") << close;
    EXPECT_EQ(Field(close, MsgTags::Qty), "1") << close;
    EXPECT_EQ(Field(close, MsgTags::Sym), contract) << close;
    EXPECT_EQ(Field(close, MsgTags::Acct), "DEMO-FUT") << close;
    EXPECT_EQ(Field(close, MsgTags::Dest), "FJORD") << "the default futures destination: " << close;
    EXPECT_EQ(Field(close, MsgTags::PriceType), "1") << "at the market: " << close;
    EXPECT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return v->PositionBar().position == "0";
    })) << "the closing sell did not flatten the position: " << v->PositionBar().position;
    QTest::qWait(300);
    dome->OnSlowTick();
    tvltest::SaveScreenshot(dome, "ladder_closed_position_live");
}

// The filled buy shows in the position bar's painted figures, in their colours; the trader clicks the
// bought figure, selects and copies it, and Tab takes him to the average buy, all of it selected,
// which he copies too: the figures' edits are built at that first click, where the figures stood.
TEST_F(LadderPositionLive, TheFilledBuyShowsInThePositionFiguresWhichTheTraderSelectsAndCopies)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    CDomeView* v = dome->View();
    tvl::ladder::CDomePositionBar* bar = v->PositionFigures();
    dome->OnSlowTick();
    QApplication::processEvents();
    ASSERT_FALSE(bar->Built()) << "the position edits were built before the trader reached them";
    EXPECT_EQ(bar->Figure(0).text, "1") << "bought";
    EXPECT_EQ(bar->Figure(2).text, "0") << "sold";
    EXPECT_EQ(bar->Figure(4).text, "1") << "position";
    const std::string avgBuy = v->PositionBar().avgBuy;
    EXPECT_EQ(bar->Figure(1).text, avgBuy);
    EXPECT_FALSE(avgBuy.empty());
    // On screen: the window's picture shows the bought figure and the position in the buy colour,
    // the sold one in the sell colour.
    const QImage shot = dome->grab().toImage();
    auto inked = [&](int figure, std::uint32_t c) {
        const QColor want(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        const QRect r = bar->FigureRect(figure).translated(bar->mapTo(dome, QPoint(0, 0)));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (QColor(shot.pixel(x, y)) == want)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, tvl::ladder::kBuyText)) << "the bought figure";
    EXPECT_TRUE(inked(4, tvl::ladder::kBuyText)) << "the position";
    EXPECT_TRUE(inked(2, tvl::ladder::kSellText)) << "the sold figure";
    tvltest::SaveScreenshot(dome, "ladder_position_figures_live");

    dome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dome));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->FigureRect(0).center());
    auto* bought = FindCtrlAs<QLineEdit>(dome, 1211);
    ASSERT_NE(bought, nullptr) << "the click built no edit";
    EXPECT_EQ(bought->geometry(), bar->FigureRect(0));
    ASSERT_EQ(QApplication::focusWidget(), bought) << "the click did not focus the bought figure";
    QTest::keyClick(bought, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bought, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1") << "the bought figure was not copied";
    QTest::keyClick(bought, Qt::Key_Tab);
    auto* average = FindCtrlAs<QLineEdit>(dome, 1212);
    ASSERT_NE(average, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), average) << "Tab did not go on to the average buy";
    EXPECT_EQ(average->selectedText(), average->text());
    QTest::keyClick(average, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), avgBuy) << "the average buy was not copied";
    dome->OnSlowTick();
    QApplication::processEvents();
    tvltest::SaveScreenshot(dome, "ladder_position_figure_copied_live");
}

// With the figures' edits built by a click, a sell of two at the bid turns the position short:
// the edits show it in brackets in the sell colour on screen, the sold figure and its average.
TEST_F(LadderPositionLive, ASellOfTwoAtTheBidTurnsTheBuiltFiguresShortInTheSellColour)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    CDomeView* v = dome->View();
    auto& ladder = v->Ladder();
    tvl::ladder::CDomePositionBar* bar = v->PositionFigures();
    dome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dome));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->FigureRect(4).center());
    ASSERT_TRUE(bar->Built()) << "the click built no edits";

    tvltest::TypeInto(v->QuantityEdit(), "2");
    const int bidRow = ladder.RowOfPrice(ladder.PriceOf(ladder.Quote()->bid));
    QWidget* vp = nullptr;
    QPoint cell;
    ASSERT_TRUE(tvltest::LadderCellCentre(v, bidRow, tvl::ladder::kBidSize, vp, cell));
    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, cell);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; })) << "the click sent nothing: " << answers.LastText();
    const std::string sell = ServerOrders().back();
    EXPECT_EQ(Field(sell, MsgTags::Side), "S") << sell;
    EXPECT_EQ(Field(sell, MsgTags::Qty), "2") << sell;
    tvltest::TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return v->PositionBar().position == "(1)";
    })) << "the sell did not turn the position short: " << v->PositionBar().position;
    double sold = 0.0;
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
        if (o && o->Sym == contract && o->CumExecQty == 2)
            sold = o->AvgExecPrice;
    ASSERT_GT(sold, 0.0);
    QApplication::processEvents();
    auto* position = FindCtrlAs<QLineEdit>(dome, 1214);
    auto* soldEdit = FindCtrlAs<QLineEdit>(dome, 1213);
    auto* avgSell = FindCtrlAs<QLineEdit>(dome, 1215);
    ASSERT_TRUE(position && soldEdit && avgSell);
    EXPECT_EQ(position->text().toStdString(), "(1)");
    EXPECT_EQ(soldEdit->text().toStdString(), "2");
    EXPECT_NEAR(std::atof(avgSell->text().toStdString().c_str()), sold, 0.005) << avgSell->text().toStdString();
    const QImage shot = dome->grab().toImage();
    const QColor want(tvl::ladder::kSellText & 0xFF, (tvl::ladder::kSellText >> 8) & 0xFF, (tvl::ladder::kSellText >> 16) & 0xFF);
    const QRect r = position->geometry().translated(bar->mapTo(dome, QPoint(0, 0)));
    bool inked = false;
    for (int y = r.top(); y <= r.bottom() && !inked; ++y)
        for (int x = r.left(); x <= r.right() && !inked; ++x)
            inked = QColor(shot.pixel(x, y)) == want;
    EXPECT_TRUE(inked) << "the short position is not in the sell colour";
    tvltest::SaveScreenshot(dome, "ladder_position_short_live");
}

// In a narrow ladder, after the account in the order bar is changed to one without the position and
// back, the painted figures are what the edits built at the trader's click show, pixel for pixel
// (the clicked figure aside, whose edit has the click's cursor).
TEST_F(LadderPositionLive, InANarrowLadderAfterTheAccountChangesThePaintedFiguresAreTheEditsPixelForPixel)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    CDomeView* v = dome->View();
    tvl::ladder::CDomePositionBar* bar = v->PositionFigures();
    tvltest::TypeInto(FindCtrl(dome, 1160), "OTHER");
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return v->PositionBar().position == "0" && bar->Figure(0).text == "0";
    })) << "another account still shows the position: " << v->PositionBar().position << " account '" << v->BarAccountText() << "'";
    tvltest::TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return bar->Figure(4).text == "1";
    })) << "the account named again does not show its position";
    // As narrow as the window goes.
    const int wide = dome->width();
    dome->resize(1, dome->height());
    ASSERT_TRUE(PumpLive([&] { return dome->width() < wide; }, 3000));
    dome->OnSlowTick();
    QApplication::processEvents();
    ASSERT_FALSE(bar->Built());
    const QImage painted = bar->grab().toImage();
    tvltest::SaveScreenshot(dome, "ladder_position_narrow_painted_live");

    dome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dome));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->FigureRect(5).center());
    ASSERT_TRUE(bar->Built());
    QTest::mouseClick(v->QuantityEdit(), Qt::LeftButton);
    QApplication::processEvents();
    const QImage built = bar->grab().toImage();
    tvltest::SaveScreenshot(dome, "ladder_position_narrow_built_live");
    ASSERT_EQ(painted.size(), built.size());
    for (int i = 0; i < 5; ++i) {
        const QRect r = bar->FigureRect(i);
        EXPECT_EQ(tvltest::DifferingPixels(painted.copy(r), built.copy(r)), 0) << "figure " << i << " '" << bar->Figure(i).text << "'";
    }
}

// A second ladder of the contract shows the position; the first one closed, the second's figures
// are painted again when its account is named again and match the edits then built, pixel for pixel.
TEST_F(LadderPositionLive, ASecondLaddersFiguresOutliveTheFirstLadderClosed)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    QPointer<CDomeFrame> first(dome);
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    CDomeFrame* second = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* d = dynamic_cast<CDomeFrame*>(f); d != nullptr && d != dome)
                second = d;
        return second != nullptr;
    }, 5000));
    QPointer<CDomeFrame> keep(second);
    second->resize(440, 760);
    CDomeView* v = second->View();
    tvltest::TypeInto(v->SymbolBox(), contract.c_str());
    QTest::keyClick(v->SymbolBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return second->Symbol() == contract; }));
    tvltest::TypeInto(FindCtrl(second, 1160), "DEMO-FUT");
    ASSERT_TRUE(PumpLive([&] {
        second->OnSlowTick();
        return v->PositionBar().position == "1";
    }));
    first->close();
    ASSERT_TRUE(PumpLive([&] { return first.isNull(); }, 3000)) << "the first ladder was not deleted";
    ASSERT_FALSE(keep.isNull());
    tvl::ladder::CDomePositionBar* bar = v->PositionFigures();
    tvltest::TypeInto(FindCtrl(second, 1160), "OTHER");
    ASSERT_TRUE(PumpLive([&] { second->OnSlowTick(); return bar->Figure(4).text == "0"; }));
    tvltest::TypeInto(FindCtrl(second, 1160), "DEMO-FUT");
    ASSERT_TRUE(PumpLive([&] { second->OnSlowTick(); return bar->Figure(4).text == "1"; }));
    QApplication::processEvents();
    const QImage painted = bar->grab().toImage();
    tvltest::SaveScreenshot(second, "ladder_second_painted_live");
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->FigureRect(5).center());
    ASSERT_TRUE(bar->Built());
    QTest::mouseClick(v->QuantityEdit(), Qt::LeftButton);
    QApplication::processEvents();
    const QImage built = bar->grab().toImage();
    ASSERT_EQ(painted.size(), built.size());
    for (int i = 0; i < 5; ++i) {
        const QRect r = bar->FigureRect(i);
        EXPECT_EQ(tvltest::DifferingPixels(painted.copy(r), built.copy(r)), 0) << "figure " << i;
    }
}

// The trader's position windows show the average buy column (id 21) beside the default ones.
struct LadderAverageBuyLive : LadderPositionLive {
    void SetUp() override
    {
        tvltest::ShowPositionAverageBuyColumn();
        LadderPositionLive::SetUp();
    }
};

// The bought contract's average buy is its fill price in the ladder and in the position window,
// though the contract's money amounts carry its multiplier of 50.
TEST_F(LadderAverageBuyLive, TheAverageBuyOfTheFilledContractIsItsFillPriceInTheLadderAndThePositionWindow)
{
    ASSERT_NO_FATAL_FAILURE(BuyOneFilled());
    CDomeView* v = dome->View();
    double fill = 0.0;
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('F'))
        if (o && o->Sym == contract && o->CumExecQty == 1)
            fill = o->AvgExecPrice;
    ASSERT_GT(fill, 0.0) << "the server's fill carries no price";
    const std::string buy = ServerOrders().front();
    EXPECT_EQ(Field(buy, MsgTags::Side), "B") << buy;
    EXPECT_EQ(Field(buy, MsgTags::Qty), "1") << buy;
    const CPositionItemEx* pos = global.ClientCache()->FindPosition(contract, "DEMO-FUT", 'F');
    ASSERT_NE(pos, nullptr);
    CBaseCache* cache = global.ClientCache();
    const auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(contract, 'F'));
    const CQuoteInfo* quote = slot != nullptr ? slot->get() : nullptr;
    ASSERT_TRUE(quote != nullptr && quote->ContractMultiplier > 1) << "the contract has no multiplier";
    // The money stays money: the bought dollars are the fill times the multiplier.
    ASSERT_TRUE(PumpLive([&] { return std::fabs(pos->DollarsBot - fill * quote->ContractMultiplier) < 1e-6; }))
        << "bought dollars " << pos->DollarsBot << ", fill " << fill << " x " << quote->ContractMultiplier;

    dome->OnSlowTick();
    QApplication::processEvents();
    const std::string ladderAvg = v->PositionBar().avgBuy;
    EXPECT_NEAR(std::atof(ladderAvg.c_str()), fill, 0.005) << "the ladder's average buy reads '" << ladderAvg << "'";
    EXPECT_EQ(v->PositionFigures()->Figure(1).text, ladderAvg) << "the painted figure";
    tvltest::SaveScreenshot(dome, "ladder_average_buy_live");

    // The position window opened from the menu: the contract's row, its average buy column.
    auto* ps = tvltest::OpenPositionWindow(frame, global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    QTableView* view = ps->View();
    constexpr int kAvgBuyCol = tvltest::kPositionAvgBuyCol;
    auto cell = [&](int col) { return tvltest::PositionCell(view, contract, col); };
    ASSERT_TRUE(PumpLive([&] { return !cell(kAvgBuyCol).empty(); })) << "no row of " << contract;
    EXPECT_NEAR(std::atof(cell(kAvgBuyCol).c_str()), fill, 0.00005)
        << "the position window's average buy reads '" << cell(kAvgBuyCol) << "'";
    EXPECT_GT(view->columnWidth(kAvgBuyCol), 0) << "the trader's average buy column is not shown";
    QApplication::processEvents();
    tvltest::SaveScreenshot(ps, "positions_future_average_buy_live");
}

// A station without the ladder-layout bit gets the book layout: the depth fills the bid and ask
// lists, best prices first.
struct BookLayoutLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nFeatures4=0xFEFFFDFD\n");
        server.extraArgs = {"--users", users.string()};
        tvltest::LiveZariTest::SetUp();
    }
};

TEST_F(BookLayoutLive, TheDepthFillsTheBidAndAskListsOfTheBookLayout)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(560, 600);
    CDomeView* v = dome->View();
    ASSERT_FALSE(v->IsLadderLayout()) << "the station's ladder-layout bit is clear";
    tvltest::TypeInto(v->SymbolBox(), contract.c_str());
    QTest::keyClick(v->SymbolBox()->lineEdit(), Qt::Key_Return);
    auto price = [&](bool bid, int row) {
        return std::atof(tvltest::BookCellText(v, bid, row, tvl::ladder::kBookPrice).c_str());
    };
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return !tvltest::BookCellText(v, true, 2, tvl::ladder::kBookPrice).empty() &&
               !tvltest::BookCellText(v, false, 2, tvl::ladder::kBookPrice).empty();
    })) << "the depth did not reach the book lists";
    // The server moves its depth a level at a time, so a tick can fall between two level pushes;
    // the lists are read once a tick has seen a whole move.
    PumpLive([&] {
        dome->OnSlowTick();
        return price(true, 1) > price(true, 2) && price(false, 1) < price(false, 2);
    });
    const double bid1 = price(true, 1), bid2 = price(true, 2), ask1 = price(false, 1), ask2 = price(false, 2);
    EXPECT_GT(bid1, bid2) << "the best bid first";
    EXPECT_LT(ask1, ask2) << "the best ask first";
    EXPECT_LT(bid1, ask1);
    // Both lists head their five columns with the language library's words.
    for (CGridCtrl* g : {v->BidGrid(), v->AskGrid()})
        for (int k = 0; k < tvl::ladder::kBookKinds; ++k) {
            const std::string heading = LoadResString(static_cast<unsigned>(tvl::ladder::kBookHeadingIds[static_cast<std::size_t>(k)]));
            EXPECT_FALSE(heading.empty()) << "column " << k << " has no heading text";
            EXPECT_EQ(g->GetItemText(0, k), heading) << "column " << k;
        }
    QTest::qWait(300);
    dome->OnSlowTick();
    tvltest::SaveScreenshot(dome, "ladder_book_layout_live");
}

namespace {

// A ladder opened from the menu on the server's front E-mini contract, its depth in; the
// contracts of the product as the picker lists them.
struct LadderBarLive : LadderTradingLive {
    CDomeFrame* dome = nullptr;
    std::vector<std::string> contracts;
    void OpenOn(std::size_t contract)
    {
        ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->m_mapFutureSymItems.empty(); }));
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }));
        ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
        dome = OpenFrameOf<CDomeFrame>(global);
        ASSERT_NE(dome, nullptr) << "the ladder did not open";
        dome->resize(440, 760);
        QStandardItem* es = dome->View()->ContractBox()->ItemOfPath("US|CME|Equity index (large) [ES]");
        ASSERT_TRUE(es != nullptr && es->rowCount() > 1) << "the picker lists fewer than two E-mini contracts";
        for (int i = 0; i < es->rowCount(); ++i)
            contracts.push_back(es->child(i)->data(Qt::UserRole).toString().toStdString());
        ASSERT_NO_FATAL_FAILURE(TypeSymbol(contracts[contract]));
    }
    // The trader types a contract into the symbol box; its quote and depth replies come in.
    void TypeSymbol(const std::string& contract)
    {
        CDomeView* v = dome->View();
        tvltest::TypeInto(v->SymbolBox(), contract.c_str());
        QTest::keyClick(v->SymbolBox()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(PumpLive([&] {
            dome->OnSlowTick();
            return dome->Symbol() == contract && v->Ladder().Quote() != nullptr && v->Ladder().Quote()->ask > 1 &&
                   v->Ladder().BestRow(true) > 0;
        })) << "the quote and depth of " << contract << " did not reach the ladder";
        QTest::qWait(300);  // the later depth replies too
    }
    // A click on the ask size of the ask's row; the order the server logged.
    // The strip's last once a trade came in on an up or down tick: "+ " or "- " before the price
    // while the tick sign is shown.
    std::string LastOnATick()
    {
        CDomeView* v = dome->View();
        std::string text;
        PumpLive([&] {
            dome->OnSlowTick();
            const char tick = v->Ladder().Quote()->lastTick;
            text = v->Strip().labels[tvl::ladder::kStripLast].text;
            return (tick == 'U' || tick == 'D') && !text.empty() &&
                   text.find(tvl::DoubleToF(v->Ladder().Quote()->last, v->Ladder().Decimals())) != std::string::npos;
        });
        return v->Ladder().Quote()->lastTick + std::string("|") + text;
    }
    std::string BuyAtTheAsk()
    {
        CDomeView* v = dome->View();
        auto& ladder = v->Ladder();
        const std::size_t before = ServerOrders().size();
        const int askRow = ladder.RowOfPrice(ladder.PriceOf(ladder.Quote()->ask));
        QWidget* vp = nullptr;
        QPoint cell;
        if (!tvltest::LadderCellCentre(v, askRow, tvl::ladder::kAskSize, vp, cell))
            return "no ask cell";
        answers.Clear();
        answers.SetDefault(IDYES);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, cell);
        if (!PumpLive([&] { return ServerOrders().size() > before; }))
            return "the click sent nothing: " + answers.LastText();
        return ServerOrders().back();
    }
};

// The trader's setting keeps the order bar as typed when the symbol or the account changes; the
// captions put the symbol first.
struct LadderKeepsBarLive : LadderBarLive {
    LadderKeepsBarLive()
    {
        WritePrivateProfileString("OES-Foe", "SymAcctChg", "1", ".\\$TvlLast.ini");
        WritePrivateProfileString("General", "SymOnLeft", "1", ".\\$TvlLast.ini");
        WritePrivateProfileString("General", "ShowLastTick", "0", ".\\$TvlLast.ini");
    }
};

// With SymAcctChg on, a quantity typed before the account, and the account, stay in the bar through
// the next contract's quote and depth replies, and the next click buys that quantity on that account.
TEST_F(LadderKeepsBarLive, ATypedQuantityAndAccountOutliveAnotherContractsReplies)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(0));
    CDomeView* v = dome->View();
    tvltest::TypeInto(v->QuantityEdit(), "7");
    tvltest::TypeInto(FindCtrl(dome, 1160), "DEMO-FUT");
    EXPECT_EQ(v->QuantityEdit()->text().toStdString(), "7") << "the account change reset the quantity";
    ASSERT_NO_FATAL_FAILURE(TypeSymbol(contracts[1]));
    EXPECT_EQ(v->QuantityEdit()->text().toStdString(), "7") << "the new contract's replies reset the quantity";
    EXPECT_EQ(v->BarAccountText(), "DEMO-FUT");
    ASSERT_FALSE(v->Ladder().Quote()->name.empty());
    EXPECT_EQ(dome->GetTitle(), "[" + contracts[1] + "] " + v->Ladder().Quote()->name);
    const std::string last = LastOnATick();
    EXPECT_EQ(last.find_first_of("+-", 2), std::string::npos) << "a tick sign without the setting: " << last;
    const std::string buy = BuyAtTheAsk();
    EXPECT_EQ(Field(buy, MsgTags::Sym), contracts[1]) << buy;
    EXPECT_EQ(Field(buy, MsgTags::Qty), "7") << buy;
    EXPECT_EQ(Field(buy, MsgTags::Acct), "DEMO-FUT") << buy;
    tvltest::SaveScreenshot(dome, "ladder_keeps_bar_live");
}

// Without it, the replies of a new contract fill the bar with its defaults: the default destination's
// own time in force for futures among them, which the next click sends; the caption names the
// contract after its name.
TEST_F(LadderBarLive, ANewContractsRepliesFillTheBarWithTheDestinationsTimeInForce)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }));
    global.FindDestination("FJORD", 'F')->DefTif = "GTX";
    ASSERT_NO_FATAL_FAILURE(OpenOn(0));
    CDomeView* v = dome->View();
    tvltest::TypeInto(v->QuantityEdit(), "7");
    ASSERT_NO_FATAL_FAILURE(TypeSymbol(contracts[1]));
    EXPECT_NE(v->QuantityEdit()->text().toStdString(), "7") << "the replies left the typed quantity";
    EXPECT_EQ(FindCtrlAs<QComboBox>(dome, 1217)->currentText().toStdString(), "GTX");
    ASSERT_FALSE(v->Ladder().Quote()->name.empty());
    EXPECT_EQ(dome->GetTitle(), v->Ladder().Quote()->name + " [" + contracts[1] + "]") << "the name comes first";
    const std::string last = LastOnATick();
    EXPECT_EQ(last.substr(0, 4), last[0] == 'U' ? "U|+ " : "D|- ") << "the tick sign is shown by default: " << last;
    const std::string buy = BuyAtTheAsk();
    EXPECT_EQ(Field(buy, MsgTags::Sym), contracts[1]) << buy;
    EXPECT_EQ(Field(buy, MsgTags::Tif), "X") << buy;
}

} // namespace

namespace {

// The trader allowed two times in force, the stop limit and two price keywords in the order-entry
// settings.
struct LadderChoicesLive : LadderBarLive {
    LadderChoicesLive()
    {
        WritePrivateProfileString("OES-PriceTypes", "Tifs", "GTC,DAY", ".\\$TvlLast.ini");
        WritePrivateProfileString("OES-PriceTypes", "Types", "STP LMT", ".\\$TvlLast.ini");
        WritePrivateProfileString("OES-PriceTypes", "Prices", "MKT,(Bid)", ".\\$TvlLast.ini");
    }
};

std::vector<std::string> Items(QComboBox* box)
{
    std::vector<std::string> out;
    for (int i = 0; box != nullptr && i < box->count(); ++i)
        out.push_back(box->itemText(i).toStdString());
    return out;
}

TEST_F(LadderChoicesLive, TheBarListsOnlyWhatTheTraderAllowed)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(0));
    CDomeView* v = dome->View();
    EXPECT_EQ(Items(FindCtrlAs<QComboBox>(dome, 1217)), (std::vector<std::string>{"DAY", "GTC"}));
    EXPECT_EQ(Items(FindCtrlAs<QComboBox>(dome, 1221)), (std::vector<std::string>{LoadResString(2712), LoadResString(2681)}));
    EXPECT_EQ(Items(v->PriceEntry()), (std::vector<std::string>{LoadResString(2703), LoadResString(2879)}));
}

} // namespace

namespace {

// Mail waiting: the ladder's status line shows the mail mark in the phase of the application's
// blink and clears it when the blink stops; a double click on the mark opens the mail window.
TEST_F(LadderLive, TheStatusLinesMailMarkFollowsTheBlinkAndADoubleClickOpensTheMail)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    tvl::ladder::CDomeStatusBar* bar = dome->StatusBar();
    global.Frames().m_bBlinkPhase = true;
    global.Frames().BroadcastBlink();
    EXPECT_EQ(bar->MailText().toStdString(), "M") << "the mark does not follow the blink phase";
    global.Frames().StopBlink();
    EXPECT_TRUE(bar->MailText().isEmpty()) << "the mark stays on after the blink stopped";
    QWidget* mark = bar->MailMark();
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, mark->geometry().center());
    EXPECT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (f != nullptr && f->GetWindowKind() == 108 && f->isVisible())
                return true;
        return false;
    }, 5000)) << "the double click opened no mail window";
}

} // namespace
