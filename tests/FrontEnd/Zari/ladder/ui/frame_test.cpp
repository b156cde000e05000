// The ladder window on a scripted feed: the requests it sends when it opens and when its symbol
// changes, depth and own orders in the ladder after the 250 ms tick, the position bar, orders from
// the order-entry bar at a recording gate, the book layout, and screenshots of both layouts.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPainter>

#include <QApplication>
#include <set>
#include "tests/support/TestOutput.h"
#include <QTimer>
#include <optional>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <QStandardItem>
#include <QPaintEvent>
#include <QScreen>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/ladder/ui/DomeChangeDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeConfirmDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/ladder/ui/DomeSettingsDlg.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/ListControls.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/FigureStrip.h"
#include "gui/controls/SteadyBoxLayout.h"
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include "FrontEnd/Zari/ladder/ui/DomeStatusBar.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/grid/GridCtrl.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "msg/account/Position.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/GridOnGround.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::ladder;

namespace {

// The change dialog's price combo inside its spin box.
QComboBox* PriceBox(QWidget* dialog) { return static_cast<CPriceSpinCombo*>(FindCtrl(dialog, 1178))->GetCombo(); }

struct Feed : IDomeFeed {
    std::vector<std::string> wire;
    void RequestQuote(CBaseFrame*, CQuoteRqstMsg& r) override {
        std::string syms;
        for (const std::string& s : r.SymList)
            syms += s + " ";
        wire.push_back(std::string(r.Registering ? "+" : "-") + "Q" + std::to_string(r.Level) + " " +
                       std::to_string(r.RqstId) + " " + r.Object + " " + syms);
    }
    void RequestBook(CBaseFrame*, CBookRqstMsg& r) override {
        wire.push_back(std::string(r.Registering == 1 ? "+" : "-") + "B " + r.Origin + " " + r.Sym + " " + r.Object);
    }
    void RegisterKeys(CBaseFrame*, const std::vector<int>& types, const std::vector<std::string>& accts, bool on) override {
        std::string s = on ? "+R" : "-R";
        for (int t : types)
            s += " " + std::to_string(t);
        for (const auto& a : accts)
            s += " " + a;
        wire.push_back(s);
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(wire.begin(), wire.end(), [&](const std::string& w) { return w.rfind(prefix, 0) == 0; }));
    }
};

struct Services : IDomeServices {
    bool ladder = true;
    PositionFacts position{"ESZ5", "ACC1", 0, 3, 1, 4125.25, 4126.0, 37.5};
    bool hasPosition = false;
    std::string LoadResString(int id) const override {
        switch (id) {
        case 2781: return "Price";
        case 4664: return "BTot";
        case 7333: return "Bid";
        case 7334: return "Ask";
        case 4665: return "ATot";
        case 2842: return "Mine";
        case 2834: return "Last";
        case 2609: return "Size";
        case 3755: return "Total";
        case 7429: return "Code";
        case 5721: return "Name";
        case 3752: return "Buy";
        case 3753: return "Sell";
        case 2879: return "MKT";
        case 2823: return "STP";
        case 2712: return "STP LMT";
        case 2681: return "LMT";
        case 3079: return "Dec";
        case 3070: return "Mar";
        default: return "t" + std::to_string(id);
        }
    }
    bool GetFuturesTickInfo(const std::string& s, double& tick, int& dec) const override {
        if (s != "ESZ5" && s != "ESH6" && s != "WINZ5")
            return false;
        tick = 0.25;
        dec = 2;
        return true;
    }
    std::map<std::string, FuturesProduct> FuturesProducts() const override { return {{"ES", {"CME", "E-mini S&P"}}}; }
    std::map<std::string, std::string> FuturesContracts() const override { return {{"ESZ5", "25"}, {"ESH6", "26"}}; }
    std::string country;  // the station's own market suffix, none by default
    std::function<std::string(const std::string&)> SymbolNormalizer() const override {
        if (country.empty())
            return {};
        return [this](const std::string& s) { return s.find('.') == std::string::npos ? s + "." + country : s; };
    }
    std::vector<std::string> FuturesAccounts() const override { return {"ACC1", "ACC2"}; }
    // The cache's accounts hold an equity account too; the window registers for every one.
    std::vector<std::string> AllAccounts() const override { return {"ACC1", "ACC2", "EQ1"}; }
    // The application's futures destinations; a test may replace them as a new list would.
    std::vector<std::string> dests{"CME", "*"};
    std::vector<std::string> FuturesDestinations() const override { return dests; }
    std::string DefaultDestination() const override { return "CME"; }
    std::string DefaultAccount(const std::string&) const override { return "ACC1"; }
    const PositionFacts* FindPosition(const std::string& s, const std::string& a) const override {
        return hasPosition && s == position.sym && a == position.acct ? &position : nullptr;
    }
    bool LadderLayout() const override { return ladder; }
    bool IsBrazilSymbol(const std::string& s) const override { return s == "WINZ5"; }
    std::vector<std::string> warnings;
    void Warn(const std::string& text) override { warnings.push_back(text); }
    bool answer = true;
    bool confirm = true;
    std::vector<std::string> asked, cache;
    std::function<void()> onAsk;  // runs while the question is up
    bool Ask(const std::string& text, const std::string&) override {
        asked.push_back(text);
        if (onAsk)
            onAsk();
        return answer;
    }
    bool MultiCancelConfirm() const override { return confirm; }
    DomeEntrySettings entry;
    DomeEntrySettings EntrySettings() const override { return entry; }
    int confirmations = 0;
    bool confirmAnswer = true;
    bool confirmByDialog = false;  // the window's own confirmation dialog, answered by onDialog
    bool ConfirmOrder(COrderMsg& o) override {
        ++confirmations;
        return confirmByDialog ? IDomeServices::ConfirmOrder(o) : confirmAnswer;
    }
    void CancelOrders(const std::string& s, int category) override { cache.push_back("cancel " + s + " " + std::to_string(category)); }
    void ClosePositions(const std::string& s, const std::string& d, char) override { cache.push_back("close " + s + " " + d); }
    std::vector<std::string> drags;  // texts dragged out of the window
    void DragText(QWidget*, const std::string& text) override { drags.push_back(text); }
    std::map<int, std::tuple<char, int, double, double, int>> orders;  // side, qty, lmt, stp, type
    bool CopyOrderToMsg(int id, COrderMsg& o) const override {
        auto it = orders.find(id);
        if (it == orders.end())
            return false;
        o.RecordId = id;
        o.Sym = "ESZ5";
        o.Acct = "ACC1";
        o.Dest = "CME";
        std::tie(o.Side, o.Qty, o.LmtPrice, o.StpPrice, o.PriceType) = it->second;
        return true;
    }
    std::function<bool(QDialog&)> onDialog;
    bool RunDialog(QDialog& d) override { return onDialog ? onDialog(d) : false; }
    void Exclaim(const std::string& text, const std::string& caption) override { warnings.push_back(text + "|" + caption); }
    const CHotKeyTable* hotkeys = nullptr;
    bool mayRepeat = false;
    bool fullBrazil = false;
    bool manager = false;
    bool ManagerMode() const override { return manager; }
    DomeHotkeySettings hotkeySettings;
    DomeHotkeySettings HotkeySettings() const override { return hotkeySettings; }
    std::function<bool(std::array<HotkeyButton, 24>&)> onEditButtons;
    bool EditHotkeyButtons(std::array<HotkeyButton, 24>& e, QWidget*) override { return onEditButtons && onEditButtons(e); }
    bool FullBrazil() const override { return fullBrazil; }
    const CHotKeyTable* HotKeys() const override { return hotkeys; }
    bool CanRepeatHotkeys() const override { return mayRepeat; }
    std::map<std::string, std::string> brokers;  // code -> name
    std::string BrokerName(const std::string& s, const std::string& code) const override {
        auto it = brokers.find(code);
        return s == "ESZ5" && it != brokers.end() ? it->second : std::string();
    }
    // Entitlement 9: trades but no book; 8: neither.
    void QuotePermissions(int entitlement, bool& last, bool& book) const override {
        last = entitlement == 9;
        book = false;
    }
    int disabledSource = -1;
    bool IsBookSourceEnabled(int source) const override { return source != disabledSource; }
    bool currencyPermitted = false;
    bool CanUseHotkeyCurrency() const override { return currencyPermitted; }
    void DoGlobalAction(int action) override { cache.push_back("global " + std::to_string(action)); }
    std::string CommissionName(const std::string& a) const override { return a == "ACC1" ? "FUTCOMM" : ""; }
    std::string DefaultCurrency(const std::string& d) const override { return d == "CME" ? "CAD" : ""; }
    char restricted = 0;
    char RestrictedOrderMode() const override { return restricted; }
    std::map<std::string, std::vector<DomeOrder>> open;
    std::vector<DomeOrder> OpenFuturesOrders(const std::string& s) const override {
        auto it = open.find(s);
        return it == open.end() ? std::vector<DomeOrder>{} : it->second;
    }
};

struct Gate : IOrderGate {
    std::vector<std::string> sent;
    bool refuse = false;
    int attempts = 0;
    // The fields of the last order that the sent texts leave out.
    struct { char listingExch = 0, source = 0; std::string commName, currency; int lvsQty = 0; } last;
    bool SendOrder(COrderMsg& o, const CQuoteInfo*) override {
        ++attempts;
        last = {o.ListingExch, o.Source, o.CommName, o.Currency, o.LvsQty};
        if (refuse)
            return false;
        if (o.GetRequestKind() == MsgReasons::Replace) {
            sent.push_back("R " + std::to_string(o.RecordId) + " qty " + std::to_string(o.Qty) + " old " +
                           std::to_string(o.OldQty) + " type " + std::to_string(o.PriceType) + " lmt " +
                           std::to_string(o.LmtPrice) + " stp " + std::to_string(o.StpPrice));
            return true;
        }
        if (o.GetRequestKind() == MsgReasons::Cancel) {
            sent.push_back("X " + std::to_string(o.RecordId) + " " + o.Acct + " [" + o.Sym + "]");
            return true;
        }
        sent.push_back(std::string(1, o.Side) + " " + std::to_string(o.Qty) + " " + o.Sym + " " + o.Acct + " " + o.Dest +
                       " type " + std::to_string(o.PriceType) + " @" + std::to_string(o.LmtPrice));
        return true;
    }
};

std::unique_ptr<CQuoteRplyMsg> LevelOneReply(const std::string& sym, double last, int rqstId = 0) {
    auto r = std::make_unique<CQuoteRplyMsg>();
    r->RqstId = rqstId;
    auto* it = new CQuoteItem;
    it->Sym = sym;
    it->LastPrice = last;
    it->LastSize = 3;
    it->LastTick = 'U';
    it->BidPrice = last - 0.25;
    it->AskPrice = last;
    it->BidSize = 40;
    it->AskSize = 35;
    it->OpenPrice = last - 5;
    it->CompanyName = "E-mini Dec";
    it->ListingExch = "C";
    r->AddQuoteItem(it);
    return r;
}

// Ten levels a side, a quarter apart around the inside.
std::unique_ptr<CQuoteRplyMsg> DepthReply(const std::string& sym, double bid) {
    auto r = std::make_unique<CQuoteRplyMsg>();
    r->Level = 2;
    for (int n = 0; n < 10; ++n) {
        auto* it = new CQuoteItem;
        it->Sym = sym;
        it->QuoteType = '2';
        it->AuxInt6 = n;
        it->BidPrice = bid - 0.25 * n;
        it->BidSize = 10 + n;
        it->AskPrice = bid + 0.25 * (n + 1);
        it->AskSize = 20 + n;
        it->SetPriceFlag(1);
        it->SetPriceFlag(2);
        r->AddQuoteItem(it);
    }
    return r;
}

std::unique_ptr<COrderUpdateMsg> OrderUpdate(int id, char side, int lvs, double lmt, char action = 'A') {
    auto m = std::make_unique<COrderUpdateMsg>();
    m->MsgType = static_cast<int>(MsgTypes::FuturesOrderUpdateMsg);
    m->RecordId = id;
    m->Side = side;
    m->LvsQty = lvs;
    m->Qty = lvs;
    m->LmtPrice = lmt;
    m->PriceType = 5;
    m->Sym = "ESZ5";
    m->Acct = "ACC1";
    m->Action = action;
    m->LogMsg = "Order " + std::to_string(id) + " ESZ5 working";
    return m;
}

struct LadderTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    Feed feed;
    Services services;
    Gate gate;
    CDomeEnv env;
    LadderTest() {
        env.feed = &feed;
        env.services = &services;
        env.gate = &gate;
        env.settingsFile = (dir.path() / "TvlLast.ini").string();
        env.number = 2;
    }
    std::unique_ptr<CDomeFrame> Open(const std::string& symbol) {
        env.symbol = symbol;
        auto f = std::make_unique<CDomeFrame>(env);
        f->show();
        f->StartUp();
        return f;
    }
    // A ladder of ESZ5 at its usual size with its first quote (last 4125.00).
    std::unique_ptr<CDomeFrame> OpenQuoted() {
        auto f = Open("ESZ5");
        f->resize(420, 620);
        f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
        return f;
    }
    // A quoted ladder, active, whose position bar shows 12 bought and 1 sold of ESZ5.
    std::unique_ptr<CDomeFrame> OpenWithPosition() {
        auto f = OpenQuoted();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        CDomeView* v = f->View();
        PositionFacts facts{"ESZ5", v->BarAccountText(), 0, 12, 1, 4125.25, 4126.0, 150.0};
        v->UpdatePositionBar(&facts);
        return f;
    }
    // The text a ladder cell shows after a paint.
    static std::string Shown(CDomeFrame& f, double price, int kind) {
        CDomeView* v = f.View();
        v->grab();
        const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(price));
        return row < 0 ? "<no row>" : v->LadderGrid()->GetItemText(row, v->LadderColumn(kind));
    }
};

} // namespace

TEST_F(LadderTest, OpensWithLevelOneAndRegistrationsAndAsksForDepthOnTheQuoteReply) {
    auto f = Open("ESZ5");
    EXPECT_EQ(feed.wire[0], "+Q1 -3 -QUOTES- ESZ5@* ");
    EXPECT_EQ(feed.wire[1], "+Q1 0 -CMEFL1- ESZ5@* ");
    EXPECT_EQ(feed.wire.back(), "+R 35 130 131 25 ACC1 ACC2 EQ1");
    EXPECT_EQ(feed.Count("+Q2"), 0);
    f->OnReply(LevelOneReply("ESZ5", 4125.0, -3).get());  // the -QUOTES- reply only records the quote
    EXPECT_EQ(feed.Count("+Q2"), 0);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    EXPECT_EQ(feed.Count("+Q2 0 -CMEFL2- ESZ5@2"), 1);
    EXPECT_EQ(f->View()->SymbolBoxText(), "ESZ5");
    EXPECT_EQ(f->View()->Strip().labels[kStripLast].text, "4125.00");
}

TEST_F(LadderTest, DepthFillsTheLadderAndOwnOrdersAndPositionShowAfterTheTick) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.75, kBidSize), "10");
    EXPECT_EQ(Shown(*f, 4124.50, kBidTotal), "21");  // cumulative: 10 + 11
    EXPECT_EQ(Shown(*f, 4125.00, kAskSize), "20");
    EXPECT_EQ(Shown(*f, 4125.00, kPrice), "4125.00 / 3");  // the last-trade row with its size
    EXPECT_EQ(f->View()->Ladder().BestRow(true), f->View()->Ladder().RowOfPrice(412475));

    // An order of the trader (sent from a second connection) and its partial fill.
    f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4124.0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.0, kOwnOrders), "5");
    auto fill = OrderUpdate(71, 'B', 2, 4124.0, 'C');
    f->OnSubscribedData(fill.get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.0, kOwnOrders), "2");
    EXPECT_EQ(f->StatusBar()->MessageText().toStdString(), "Order 71 ESZ5 working");

    CPositionMsg pos;
    pos.Sym = "ESZ5";
    pos.Acct = "ACC1";
    pos.SharesBot = 3;
    pos.Real = -1234.5;
    f->OnSubscribedData(&pos, nullptr);
    // The position and the realized result, the fifth and sixth figures of the bar: the result is
    // money as the other windows write it, grouped and a loss in parentheses.
    EXPECT_EQ(f->View()->PositionFigures()->Figure(4).text, "3");
    EXPECT_EQ(f->View()->PositionFigures()->Figure(5).text, "(1,234.50)");
    EXPECT_FALSE(tvltest::SaveScreenshot(f.get(), "ladder_layout").empty());

    f->OnSubscribedData(OrderUpdate(71, 'B', 0, 4124.0, 'C').get(), nullptr);  // filled: gone
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.0, kOwnOrders), "");
}

// A tick draws again only the ladder rows whose cells changed; what the window then holds is what a
// whole repaint of it shows: the inside bid's size, a trade, an own order, the book moved a level.
TEST_F(LadderTest, ATickRedrawsTheRowsThatChangedAndTheWindowShowsWhatAWholeRepaintShows) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    QTest::qWait(60);
    struct PaintedRegion : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } region;
    QWidget* cells = f->View()->LadderGrid()->viewport();
    cells->installEventFilter(&region);
    QRegion byTick;  // what the tick's repaint drew, before any grab draws the rest
    auto heldIsWhole = [&] {
        QTest::qWait(60);
        byTick = region.painted;
        const QRect r(cells->mapTo(f.get(), QPoint(0, 0)), cells->size());
        const QImage held = f->screen()->grabWindow(f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        region.painted = QRegion();
        return held.copy(r) == whole.copy(r);
    };

    CQuoteMsg level;  // the inside bid's size, streamed
    level.Sym = "ESZ5";
    level.QuoteType = '2';
    level.AuxInt6 = 0;
    level.PriceFlags = CQuoteMsg::kBid;
    level.BidPrice = 4124.75;
    level.BidSize = 15;
    level.SetSourceNo(127);
    f->OnSubscribedData(&level, nullptr);
    f->OnSlowTick();
    EXPECT_TRUE(heldIsWhole()) << "the inside bid's size";
    EXPECT_FALSE(byTick.isEmpty());

    CQuoteMsg trade;  // a trade a tick up moves the last-trade row
    trade.Sym = "ESZ5";
    trade.LastPrice = 4125.25;
    trade.LastSize = 8;
    trade.LastTick = 'U';
    trade.PriceFlags = CQuoteMsg::kLast;
    f->OnSubscribedData(&trade, nullptr);
    f->OnSlowTick();
    EXPECT_TRUE(heldIsWhole()) << "the last trade";
    EXPECT_FALSE(byTick.isEmpty());
    EXPECT_LT(byTick.boundingRect().height(), cells->height() / 4) << "its two rows, not the ladder";

    f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4124.0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_TRUE(heldIsWhole()) << "an own order";

    f->OnReply(DepthReply("ESZ5", 4125.00).get());
    f->OnSlowTick();
    EXPECT_TRUE(heldIsWhole()) << "the book a level up";
    cells->removeEventFilter(&region);
}

// The ladder's cells paint their own ground, so its grid erases nothing under them, while a book
// layout's rows without a line leave their ground to the grid: every pixel a paint draws is the same
// whatever lay beneath, before and after the book and an own order fill it, whole and for a band.
TEST_F(LadderTest, TheGridsDrawEveryPixelWhateverLayBeneath) {
    const auto paint = tvltest::PaintGridOn;
    auto sameOnAnyGround = [&](CGridCtrl* g, const char* what) {
        SCOPED_TRACE(what);
        const QRect whole = g->viewport()->rect();
        for (const QRect& clip : {whole, QRect(0, whole.height() / 3, whole.width(), 40)})
            EXPECT_TRUE(paint(g, Qt::magenta, clip) == paint(g, Qt::green, clip)) << "a pixel shows what lay beneath";
    };
    for (bool ladder : {true, false}) {
        services.ladder = ladder;
        auto f = Open("ESZ5");
        f->resize(520, 620);
        CGridCtrl* g = ladder ? f->View()->LadderGrid() : f->View()->BidGrid();
        ASSERT_NE(g, nullptr);
        sameOnAnyGround(g, ladder ? "an empty ladder" : "an empty book");
        f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        f->OnSlowTick();
        QTest::qWait(30);
        sameOnAnyGround(g, ladder ? "the ladder's book" : "the book's lines");
        f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4124.0).get(), nullptr);
        f->OnSlowTick();
        QTest::qWait(30);
        sameOnAnyGround(g, ladder ? "the ladder's own order" : "the book's own order");
    }
}

TEST_F(LadderTest, ChangeSymbolResubscribesOnlyWhenNewOrForced) {
    auto f = Open("ESZ5");
    feed.wire.clear();
    f->ChangeSymbol("ESZ5", false, false);
    EXPECT_TRUE(feed.wire.empty());
    f->ChangeSymbol("ESZ5", true, false);
    EXPECT_EQ(feed.Count("-Q1 0 -CMEFL1- ESZ5@*"), 1);
    EXPECT_EQ(feed.Count("-Q2 0 -CMEFL2- ESZ5@2"), 1);
    EXPECT_EQ(feed.Count("+Q1 0 -CMEFL1- ESZ5@*"), 1);

    // Typed into the symbol box and entered.
    feed.wire.clear();
    QLineEdit* edit = f->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ESH6");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f->Symbol(), "ESH6");
    EXPECT_EQ(feed.Count("-Q1 0 -CMEFL1- ESZ5@*"), 1);
    EXPECT_EQ(feed.Count("+Q1 -3 -QUOTES- ESH6@*"), 1);
    EXPECT_EQ(f->View()->Ladder().PriceRowCount(), 0);  // the old rows went with the old symbol

    // Backspace starts the symbol over, whatever part of it is selected.
    edit->setFocus();
    edit->setText("ESM6");
    edit->setCursorPosition(4);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f->View()->SymbolBoxText(), "");

    // Typed and left for another control: taken as if entered.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ESM6");
    EXPECT_EQ(f->Symbol(), "ESH6");
    f->View()->QuantityEdit()->setFocus();
    EXPECT_EQ(f->Symbol(), "ESM6");
    EXPECT_EQ(feed.Count("+Q1 -3 -QUOTES- ESM6@*"), 1);

    // A window closed while a symbol is typed takes nothing after its close.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ESU6");
    feed.wire.clear();
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(feed.Count("+Q1 -3 -QUOTES- ESU6@*"), 0) << "the closed window subscribed the typed symbol";
}

// A left press in the symbol box moved past the drag distance drags the window's symbol out, coded
// as a symbol entry; a short move still only places the caret.
TEST_F(LadderTest, TheSymbolBoxDragsTheWindowsSymbolOut) {
    auto f = Open("ESZ5");
    QLineEdit* edit = f->View()->SymbolBox()->lineEdit();
    const QPoint at = edit->rect().center();
    auto moveTo = [&](const QPoint& p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), edit->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
    };
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, at);
    moveTo(at + QPoint(1, 0));
    EXPECT_TRUE(services.drags.empty());
    moveTo(at + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(services.drags, (std::vector<std::string>{"1=ESZ5~"}));
}

TEST_F(LadderTest, OrderEntryBarSendsThroughTheGate) {
    auto f = Open("ESZ5");
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());  // prefills account, destination and quantity
    QLineEdit* qty = f->View()->QuantityEdit();
    qty->selectAll();
    QTest::keyClicks(qty, "3");
    QLineEdit* price = f->View()->PriceEntry()->lineEdit();
    QTest::keyClicks(price, "4124.5");
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1219), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "B 3 ESZ5 ACC1 CME type 5 @4124.500000");
    EXPECT_EQ(qty->text().toStdString(), "1");  // the bar is prefilled again after a send
    EXPECT_TRUE(price->text().isEmpty());
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1220), Qt::LeftButton);
    EXPECT_EQ(gate.sent.size(), 1u);  // no price is no order
    ASSERT_EQ(services.warnings.size(), 1u);
    EXPECT_EQ(services.warnings[0], "t2903");
    QTest::keyClicks(price, "MKT");
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1220), Qt::LeftButton);
    EXPECT_EQ(gate.sent.back(), "S 1 ESZ5 ACC1 CME type 1 @0.000000");  // the market keyword

    FindCtrlAs<QComboBox>(f.get(), 1160)->setEditText("NOPE");
    QTest::keyClicks(price, "4124.5");
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1219), Qt::LeftButton);
    EXPECT_EQ(gate.sent.size(), 2u);
    ASSERT_EQ(services.warnings.size(), 2u);
    EXPECT_EQ(services.warnings[1], "t2895");  // the account is not the trader's
    QWidget* focused = f->focusWidget();
    EXPECT_TRUE(focused == FindCtrl(f.get(), 1160) || (focused != nullptr && focused->parentWidget() == FindCtrl(f.get(), 1160)));
}

TEST_F(LadderTest, LettersTypedIntoTheQuantityGoToTheSymbolBoxAndEnterComesBack) {
    env.alphaSym = true;
    auto f = Open("ESZ5");
    QLineEdit* qty = f->View()->QuantityEdit();
    qty->setText("7");
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_E);
    EXPECT_EQ(f->View()->SymbolBoxText(), "E");
    QTest::keyClicks(f->View()->SymbolBox()->lineEdit(), "SH6");
    QTest::keyClick(f->View()->SymbolBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f->Symbol(), "ESH6");
    EXPECT_EQ(qty->selectedText().toStdString(), qty->text().toStdString());
}

TEST_F(LadderTest, BookLayoutListsBothSidesWithTotals) {
    services.ladder = false;
    auto f = Open("ESZ5");
    f->resize(520, 560);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    CDomeView* v = f->View();
    ASSERT_EQ(v->LadderGrid(), nullptr);
    v->brokerCode = true;  // the code column gets a width only when shown
    v->ShowHeaders(true);
    v->AutosizeBookColumns(true);
    v->grab();
    EXPECT_EQ(v->BidGrid()->GetItemText(1, kBookPrice), "4124.75");
    EXPECT_EQ(v->BidGrid()->GetItemText(2, kBookTotal), "21");
    EXPECT_EQ(v->AskGrid()->GetItemText(1, kBookSize), "20");
    EXPECT_EQ(v->AskGrid()->GetItemText(1, kBrokerCode), "1");
    EXPECT_FALSE(tvltest::SaveScreenshot(f.get(), "book_layout").empty());
    QRect r;
    ASSERT_TRUE(v->AskGrid()->GetCellRect(2, kBookSize, &r));
    QTest::mousePress(v->AskGrid()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(v->PriceEntry()->currentText().toStdString(), "4125.25");  // the line's price
    QTest::mouseClick(v->StripFigures(), Qt::LeftButton, {}, v->StripFigures()->CellRect(1024).center());  // the bid
    EXPECT_EQ(v->PriceEntry()->currentText().toStdString(), "4124.75");

    // A quote without a bid and an ask takes them from the first rows of the book's sides.
    auto bare = LevelOneReply("ESZ5", 4125.0);
    bare->GetFirstQuoteItem()->BidPrice = bare->GetFirstQuoteItem()->AskPrice = 0;
    f->OnReply(bare.get());
    f->OnReply(DepthReply("ESZ5", 4124.50).get());
    f->OnSlowTick();
    EXPECT_EQ(v->Ladder().Quote()->bid, 4124.50);
    EXPECT_EQ(v->Ladder().Quote()->ask, 4124.75);
    EXPECT_EQ(v->StripFigures()->Text(1024).toStdString(), "4124.50");
}

TEST_F(LadderTest, StatusLineTakesLogsAndTradesOfItsSymbol) {
    auto f = Open("ESZ5");
    CLogMsg log;
    log.LogMsg = "X ESZ5 Y";
    f->OnSubscribedData(&log, nullptr);
    EXPECT_EQ(f->StatusBar()->MessageText().toStdString(), "X ESZ5 Y");
    log.LogMsg = "ESZ5 Y";
    f->OnSubscribedData(&log, nullptr);
    EXPECT_EQ(f->StatusBar()->MessageText().toStdString(), "X ESZ5 Y");
    CTradeUpdateMsg t;
    t.MsgType = static_cast<int>(MsgTypes::FuturesTradeUpdateMsg);
    t.Sym = "ESZ5";
    t.LogMsg = "Short sale";
    t.SubType = 'N';
    t.Side = 'T';
    f->OnSubscribedData(&t, nullptr);
    EXPECT_EQ(f->StatusBar()->MessageColour(), 0xFF50FFu);
    t.SubType = 'C';
    t.LogMsg = "cancel";
    f->OnSubscribedData(&t, nullptr);
    EXPECT_EQ(f->StatusBar()->MessageText().toStdString(), "Short sale");
}

TEST_F(LadderTest, ClosingWritesTheTemplateAndTheNextWindowRestoresFromIt) {
    {
        auto f = Open("ESZ5");
        f->move(40, 50);
        f->close();
    }
    const std::string ini = dir.read("TvlLast.ini");
    EXPECT_NE(ini.find("[Dome-0]"), std::string::npos);
    EXPECT_NE(ini.find("Symbol=ESZ5"), std::string::npos);
}

TEST_F(LadderTest, ScrollAndCentreButtonsAndAColumnDragKeepTheLadderInStep) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    CDomeView* v = f->View();
    CDomeLadder& l = v->Ladder();
    const PriceInt top = l.PriceAt(1);
    v->LadderGrid()->EnsureVisible(1, 0);
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1191), Qt::LeftButton);
    EXPECT_EQ(l.PriceAt(1), top + 25);  // row 1 was on screen: one tick more at the top
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1168), Qt::LeftButton);
    EXPECT_EQ(l.PriceAt(1), top);  // rebuilt around the last price

    const int width = v->LadderGrid()->GetColumnWidth(v->LadderColumn(kPrice));
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1191), Qt::LeftButton);
    ASSERT_EQ(l.PriceAt(1), top + 25);
    v->OnLadderColumnMoved(v->LadderColumn(kPrice), 0);
    EXPECT_EQ(v->LadderColumn(kPrice), 0);
    EXPECT_EQ(l.PriceAt(1), top);  // the new columns show the ladder rebuilt around the last price
    EXPECT_EQ(v->LadderGrid()->GetColumnWidth(0), width);
    EXPECT_EQ(Shown(*f, 4125.0, kPrice), "4125.00 / 3");  // the cells follow their columns
    v->OnLadderColumnMoved(12, 0);  // outside the columns: nothing
    EXPECT_EQ(v->LadderColumn(kPrice), 0);
}

TEST_F(LadderTest, AFittedPriceWidthIsSavedAsTheDefaultSoTheNextLadderFitsAgainWhileADraggedOneIsKept) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 412500.0).get());
    f->OnSlowTick();
    CDomeView* v = f->View();
    const int col = v->LadderColumn(kPrice);
    const int fitted = v->LadderGrid()->GetColumnWidth(col);
    ASSERT_GT(fitted, kLadderDefaultWidths[kPrice]);  // a six-digit price needs more than the default
    const auto priceWidth = [](const CDomeSettings& st) {
        for (const DomeColumn& c : st.columns)
            if (c.kind == kPrice)
                return c.width;
        return -1;
    };
    CDomeSettings st;
    v->CollectSettings(st);
    EXPECT_EQ(priceWidth(st), kLadderDefaultWidths[kPrice]);

    v->LadderGrid()->SetColumnWidth(col, 97);  // the trader's drag
    v->CollectSettings(st);
    EXPECT_EQ(priceWidth(st), 97);
}

TEST_F(LadderTest, ANewDestinationListRefillsBothDestinationBoxesAndKeepsTheChoice) {
    auto f = Open("ESZ5");
    EXPECT_EQ(FindCtrl(f.get(), 1164), nullptr) << "the second box is made when the bar is first hidden";
    ASSERT_TRUE(f->View()->OnCommand(32939));  // the trader hides the bar
    auto* dest = FindCtrlAs<QComboBox>(f.get(), 1162);
    auto* dest2 = FindCtrlAs<QComboBox>(f.get(), 1164);
    ASSERT_NE(dest, nullptr);
    ASSERT_NE(dest2, nullptr);
    EXPECT_EQ(dest->count(), 1);  // "*" is never offered
    EXPECT_EQ(dest2->count(), 1);
    EXPECT_EQ(dest2->currentText(), dest->currentText()) << "the second box did not take the bar's choice";
    services.dests = {"EUREX", "CME", "ICE"};
    dest->setCurrentIndex(dest->findText("CME"));
    f->OnPropDestList();
    for (QComboBox* box : {dest, dest2}) {
        ASSERT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), "EUREX");
        EXPECT_EQ(box->itemText(2), "ICE");
    }
    EXPECT_EQ(dest->currentText(), "CME");
}

TEST_F(LadderTest, TheCurrencyFollowsTheDestinationsDefault) {
    auto f = Open("ESZ5");
    auto* currency = FindCtrlAs<QComboBox>(f.get(), 1161);
    auto* dest = FindCtrlAs<QComboBox>(f.get(), 1162);
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(dest, nullptr);
    EXPECT_GE(currency->findText("EUR"), 0);  // the workstation's currencies are offered
    services.dests = {"CME", "EUREX"};
    f->OnPropDestList();
    // The trader walks the destination box with the keys: CME trades in its own currency, EUREX
    // has none and takes the home currency, whatever was chosen before.
    dest->setFocus();
    QTest::keyClick(dest, Qt::Key_Down);
    ASSERT_EQ(dest->currentText(), "CME");
    EXPECT_EQ(currency->currentText(), "CAD");
    currency->setCurrentIndex(currency->findText("JPY"));
    QTest::keyClick(dest, Qt::Key_Down);
    ASSERT_EQ(dest->currentText(), "EUREX");
    EXPECT_EQ(currency->currentText(), "USD");
    QTest::keyClick(dest, Qt::Key_Up);
    EXPECT_EQ(currency->currentText(), "CAD");
}

TEST_F(LadderTest, BarKeepsPairedBoxesAndItsEnablingRules) {
    auto f = Open("ESZ5");
    EXPECT_EQ(FindCtrl(f.get(), 1163), nullptr) << "the second box is made when the bar is first hidden";
    ASSERT_TRUE(f->View()->OnCommand(32939));  // the bar hidden
    auto* second = FindCtrlAs<QComboBox>(f.get(), 1163);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isVisible());
    second->setEditText("ACC2");  // typed with the bar hidden: the bar's box shows it too
    EXPECT_EQ(f->View()->BarAccountText(), "ACC2");
    ASSERT_TRUE(f->View()->OnCommand(32939));  // and shown again
    EXPECT_FALSE(second->isVisible());
    auto* dest = FindCtrlAs<QComboBox>(f.get(), 1162);
    dest->addItem(QString(100, QLatin1Char('D')));
    dest->setCurrentIndex(dest->count() - 1);
    EXPECT_EQ(dest->toolTip().size(), 79);

    QComboBox* price = f->View()->PriceEntry();
    auto* type = FindCtrlAs<QComboBox>(f.get(), 1221);
    auto* second2 = FindCtrlAs<QLineEdit>(f.get(), 1209);
    price->setEditText("4125");
    EXPECT_TRUE(type->isEnabled());
    QWidget* secondPad = FindCtrl(f.get(), 2211);
    EXPECT_FALSE(secondPad->isEnabled());
    type->setCurrentIndex(type->findText("STP LMT"));
    EXPECT_TRUE(second2->isEnabled());
    EXPECT_TRUE(secondPad->isEnabled());  // the number pad follows its box
    second2->setText("4124.5");
    // The spins step the quantity by one and the second price by one tick.
    auto* qtyEdit = f->View()->QuantityEdit();
    qtyEdit->setText("5");
    static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(f.get(), 1155))->Press(1);
    EXPECT_EQ(qtyEdit->text().toStdString(), "6");
    static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(f.get(), 1157))->Press(-1);
    EXPECT_EQ(second2->text().toStdString(), "4124.25");
    price->setEditText("");  // no price: no type and no second price
    EXPECT_FALSE(type->isEnabled());
    EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_EQ(second2->text().toStdString(), "0");
    EXPECT_FALSE(secondPad->isEnabled());

    EXPECT_TRUE(f->View()->OnCommand(32939));
    EXPECT_FALSE(f->View()->IsCommandChecked(32939));
    EXPECT_FALSE(f->View()->OnCommand(106));  // book layout only
}

// The window menu's window commands follow the window's state: a normal window is not restored, a
// maximised one is neither maximised nor moved nor sized again.
TEST_F(LadderTest, TheWindowMenusWindowCommandsFollowTheWindowsState) {
    auto f = Open("ESZ5");
    auto enabled = [&] {
        QMenu m;
        f->View()->FillWindowMenuPart(&m, CDomeView::WindowMenuPart::Window);
        std::string out;
        for (QAction* a : m.actions())
            if (!a->isSeparator())
                out += std::to_string(a->data().toInt()) + (a->isEnabled() ? "+ " : "- ");
        return out;
    };
    EXPECT_EQ(enabled(), "61728- 61456+ 61440+ 61472+ 61488+ 61536+ ");
    f->showMaximized();
    EXPECT_EQ(enabled(), "61728+ 61456- 61440- 61472+ 61488- 61536+ ");
}

TEST_F(LadderTest, OneSideWindowsAndDroppedSymbols) {
    env.side = "Buy";
    env.account = "ACC2";
    auto f = Open("ESZ5");
    EXPECT_FALSE(FindCtrl(f.get(), 1220)->isEnabled());
    EXPECT_TRUE(FindCtrl(f.get(), 1219)->isEnabled());
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());  // the reply prefills the opening account
    EXPECT_EQ(f->View()->BarAccountText(), "ACC2");

    CDragAndDropInfo info;
    info.m_lstFirst = {"ESH6"};
    info.m_lstSecond = {""};
    info.m_lstThird = {""};
    EXPECT_TRUE(f->View()->DropText(info.IncodeFixString()));
    EXPECT_EQ(f->Symbol(), "ESH6");
}

TEST_F(LadderTest, BrazilianContractsTakeTheBookAndAggregateItIntoLevels) {
    auto f = Open("WINZ5");
    EXPECT_EQ(feed.Count("+Q1 0 -BMFBFL1- WINZ5@*"), 1);
    f->OnReply(LevelOneReply("WINZ5", 4125.0).get());
    EXPECT_EQ(feed.Count("+B BMFBF WINZ5 -BOOKBMFB.FUT-"), 1);
    CBookRplyMsg book;
    book.Sym = "WINZ5";
    book.Origin = "BMFBF";
    for (auto [side, price, size] : {std::tuple{'B', 4124.75, 100}, std::tuple{'B', 4124.75, 50},
                                     std::tuple{'B', 4124.5, 7}, std::tuple{'S', 4125.25, 9}}) {
        auto* it = new CBookItem;
        it->Side = side;
        it->Price = price;
        it->Size = size;
        it->MarketMakerId = "BRK";
        book.BookItemList.Add(it);
    }
    f->OnReply(&book);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.75, kBidSize), "150");
    EXPECT_EQ(Shown(*f, 4124.50, kBidTotal), "157");
    EXPECT_EQ(Shown(*f, 4125.25, kAskSize), "9");
}

TEST_F(LadderTest, ASymbolChangeDropsTheOldOrdersAndTakesTheCachedOnesOfTheNewSymbol) {
    DomeOrder cached;
    cached.id = 90;
    cached.side = 'S';
    cached.lvsQty = 4;
    cached.lmtPrice = 4200.0;
    cached.sym = "ESH6";
    services.open["ESH6"] = {cached};
    auto f = Open("ESZ5");
    f->OnReply(LevelOneReply("ESZ5", 4200.0).get());
    f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4199.0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4199.0, kOwnOrders), "5");
    f->ChangeSymbol("ESH6", false, false);
    f->OnReply(LevelOneReply("ESH6", 4200.0).get());
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4199.0, kOwnOrders), "");
    EXPECT_EQ(Shown(*f, 4200.0, kOwnOrders), "4");
    EXPECT_EQ(f->View()->Ladder().OpenOrders().count(71), 0u);
}

namespace {
// Clicks the middle of a ladder cell.
void ClickCell(CDomeView* v, double price, int kind) {
    CGridCtrl* g = v->LadderGrid();
    const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(price));
    g->EnsureVisible(row, 0);
    QRect r;
    ASSERT_TRUE(g->GetCellRect(row, v->LadderColumn(kind), &r));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}
} // namespace

TEST_F(LadderTest, LeftClicksTradeByColumnAndCopyThePrice) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    CDomeView* v = f->View();
    ClickCell(v, 4125.5, kAskSize);  // LeftClick 1: the ask side buys
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "B 1 ESZ5 ACC1 CME type 5 @4125.500000");
    ClickCell(v, 4124.25, kBidTotal);  // and the bid side sells
    EXPECT_EQ(gate.sent.back(), "S 1 ESZ5 ACC1 CME type 5 @4124.250000");
    v->leftClick = 2;  // any other value: the price is copied, nothing is sent
    ClickCell(v, 4124.0, kBidSize);
    EXPECT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(v->PriceEntry()->currentText().toStdString(), "4124");  // the row's price as a plain number
    v->leftClick = 0;
    ClickCell(v, 4124.0, kBidSize);
    EXPECT_EQ(gate.sent.back(), "B 1 ESZ5 ACC1 CME type 5 @4124.000000");
}

TEST_F(LadderTest, AOneSideWindowStaysOpenWhenTheGateRefuses) {
    env.side = "Buy";
    auto f = Open("ESZ5");
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    gate.refuse = true;
    QPointer<CDomeFrame> alive(f.get());
    EXPECT_FALSE(f->View()->SendLadderOrder('B', "4124.5", false));
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    gate.refuse = false;
    EXPECT_TRUE(f->View()->SendLadderOrder('B', "4124.5", false));
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());  // sent: the window closes itself
}

TEST_F(LadderTest, PriceMenuOrdersAreLimitStopOrMarketAtTheClickedRow) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    CDomeView* v = f->View();
    const int row = v->Ladder().RowOfPrice(412450);
    const auto items = v->PreparePriceMenu(row, v->LadderColumn(kBidSize));  // bid side: sells first
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "Sell @ 4124.5");
    EXPECT_TRUE(v->OnPriceMenuCommand(32938));
    EXPECT_EQ(gate.sent.back(), "S 1 ESZ5 ACC1 CME type 5 @4124.500000");
    EXPECT_TRUE(v->OnPriceMenuCommand(33087));
    EXPECT_EQ(gate.sent.back().substr(0, 21), "S 1 ESZ5 ACC1 CME typ");
    EXPECT_NE(gate.sent.back().find("type 7"), std::string::npos);  // a stop at the row's price
    EXPECT_TRUE(v->OnPriceMenuCommand(33090));
    EXPECT_NE(gate.sent.back().find("B 1 ESZ5 ACC1 CME type 1"), std::string::npos);
    EXPECT_TRUE(v->PreparePriceMenu(0, 0).empty());  // the heading row has no menu
}

TEST_F(LadderTest, CancelButtonsAskFirstAndAClickOnOwnOrdersCancelsTheRow) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    services.answer = false;
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1194), Qt::LeftButton);
    EXPECT_TRUE(services.cache.empty());  // No: nothing goes
    EXPECT_EQ(services.asked.size(), 1u);
    services.confirm = false;
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1194), Qt::LeftButton);
    EXPECT_EQ(services.cache, (std::vector<std::string>{"cancel ESZ5 60"}));
    EXPECT_EQ(services.asked.size(), 1u);  // without the setting: at once
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1196), Qt::LeftButton);
    services.answer = true;
    QTest::mouseClick(FindCtrlAs<QPushButton>(f.get(), 1196), Qt::LeftButton);
    EXPECT_EQ(services.cache.back(), "close ESZ5 CME");

    f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4124.0).get(), nullptr);
    f->OnSubscribedData(OrderUpdate(72, 'B', 2, 4124.0).get(), nullptr);
    f->OnSlowTick();
    ClickCell(f->View(), 4124.0, kOwnOrders);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[0], "X 71 ACC1 []");  // account and record id only
    EXPECT_EQ(gate.sent[1], "X 72 ACC1 []");
    ClickCell(f->View(), 4123.0, kOwnOrders);  // a row without orders: nothing
    EXPECT_EQ(gate.sent.size(), 2u);
}

TEST_F(LadderTest, WindowsOpenFromTheTemplateAndRestoreTheirSymbol) {
    dir.write("TvlLast.ini", "[Dome-0]\nWindowPos=100 120 620 700\n[Dome-3]\nWindowPos=10 20 310 420\n"
                             "Symbol=ESH6\nTreePath=US|CME|E-mini S&P [ES]|Mar, 2026 [ESH6]\n");
    env.number = 0;
    auto first = Open("");
    EXPECT_EQ(first->size(), QSize(520, 580));
    EXPECT_EQ(first->pos(), QPoint(100, 120));
    auto second = Open("");
    EXPECT_EQ(second->size(), QSize(520, 580));  // a second window from the template takes only the size
    EXPECT_NE(second->pos(), QPoint(100, 120));
    EXPECT_TRUE(second->Symbol().empty());       // the template holds no symbol of its own
    env.number = 3;
    auto third = Open("");
    EXPECT_EQ(third->Symbol(), "ESH6");
    EXPECT_EQ(third->View()->ContractBox()->ShownText().toStdString(), "US - CME - E-mini S&P [ES] - Mar, 2026 [ESH6]");
}

TEST_F(LadderTest, DraggingARowsOrdersReplacesEachAtTheDropPrice) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    services.orders[81] = {'B', 3, 4124.0, 0, 5};
    services.orders[82] = {'B', 4, 4123.75, 4124.0, 8};  // a stop limit shown at its stop
    auto limit = OrderUpdate(81, 'B', 3, 4124.0);
    auto stopLimit = OrderUpdate(82, 'B', 4, 4123.75);
    stopLimit->StpPrice = 4124.0;
    stopLimit->PriceType = 8;
    f->OnSubscribedData(limit.get(), nullptr);
    f->OnSubscribedData(stopLimit.get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.0, kOwnOrders), "7");

    CDomeView* v = f->View();
    CGridCtrl* g = v->LadderGrid();
    QRect from, to;
    ASSERT_TRUE(g->GetCellRect(v->Ladder().RowOfPrice(412400), v->LadderColumn(kOwnOrders), &from));
    ASSERT_TRUE(g->GetCellRect(v->Ladder().RowOfPrice(412350), v->LadderColumn(kOwnOrders), &to));
    QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, from.center());
    QMouseEvent move(QEvent::MouseMove, QPointF(to.center()), g->viewport()->mapToGlobal(QPointF(to.center())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &move);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, to.center());
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[0], "R 81 qty 3 old 3 type 5 lmt 4123.500000 stp 0.000000");
    EXPECT_EQ(gate.sent[1], "R 82 qty 4 old 4 type 8 lmt 4123.250000 stp 4123.500000");  // the offset stays

    // Escape while the orders are dragged: the release moves nothing.
    QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, from.center());
    QApplication::sendEvent(g->viewport(), &move);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, to.center());
    EXPECT_EQ(gate.sent.size(), 2u) << "the drag went on past Escape";

    // The change dialog's values for the one limit order: a larger quantity at the same price.
    f->OnSubscribedData(OrderUpdate(82, 'B', 0, 0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(v->ChangeOrdersAtPrice(v->Ladder().RowOfPrice(412400), {"4124", "", 0, 5}, true), 1);
    EXPECT_EQ(gate.sent.back(), "R 81 qty 5 old 3 type 5 lmt 4124.000000 stp 0.000000");
}

// A market order, shown at the best bid's row, goes with that row's drag as a limit at the drop price.
TEST_F(LadderTest, AnUnpricedSellDraggedFromTheBestBidBecomesALimitAtTheDrop) {
    auto f = OpenQuoted();
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    services.orders[91] = {'S', 2, 0, 0, 1};
    auto market = OrderUpdate(91, 'S', 2, 0);
    market->PriceType = 1;
    f->OnSubscribedData(market.get(), nullptr);
    f->OnSlowTick();
    CDomeView* v = f->View();
    const int best = v->Ladder().BestRow(true);
    ASSERT_GT(best, 0);
    v->grab();
    EXPECT_EQ(v->LadderGrid()->GetItemText(best, v->LadderColumn(kOwnOrders)), "2");
    const double drop = v->Ladder().PriceAt(best + 2) / 100.0;
    EXPECT_EQ(v->DragRowOrders(best, best + 2), 1);
    ASSERT_FALSE(gate.sent.empty());
    EXPECT_EQ(gate.sent.back(), "R 91 qty 2 old 2 type 5 lmt " + std::to_string(drop) + " stp 0.000000");
}

// Commands 32935 and 32936 on the ladder's focus cell: the change dialog opens with one order's
// values (10 with 4 filled) or with only the row's price for several, and OK replaces them.
TEST_F(LadderTest, RowCommandsChangeOrCancelTheFocusCellsOrders) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    services.orders[81] = {'B', 10, 4124.0, 0, 5};
    services.orders[83] = {'B', 2, 4124.0, 0, 5};
    auto partly = OrderUpdate(81, 'B', 6, 4124.0);
    partly->Qty = 10;
    f->OnSubscribedData(partly.get(), nullptr);
    f->OnSlowTick();
    CDomeView* v = f->View();
    const int row = v->Ladder().RowOfPrice(412400);
    v->LadderGrid()->SetFocusCell(row, v->LadderColumn(kPrice));
    EXPECT_FALSE(v->IsCommandEnabled(32936));
    EXPECT_TRUE(v->OnCommand(32935));  // not an own-orders cell: nothing
    v->LadderGrid()->SetFocusCell(row - 1, v->LadderColumn(kOwnOrders));
    EXPECT_FALSE(v->IsCommandEnabled(32935));  // a row without orders
    EXPECT_TRUE(v->IsCommandEnabled(33092));
    v->LadderGrid()->SetFocusCell(row, v->LadderColumn(kOwnOrders));
    ASSERT_TRUE(v->IsCommandEnabled(32936));

    std::vector<std::string> opened;
    services.onDialog = [&](QDialog& d) {
        d.show();
        auto* qty = FindCtrlAs<QLineEdit>(&d, 1154);
        auto* price = PriceBox(&d);
        opened.push_back(price->currentText().toStdString() + " qty " + qty->text().toStdString() +
                         (qty->isEnabled() ? "" : " off"));
        if (qty->isEnabled()) {
            qty->setText("4");  // not above the 4 filled
            QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1002), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            qty->setText("11");
            static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(&d, 1155))->Press(1);  // one more: 12
        } else {
            price->lineEdit()->selectAll();
            QTest::keyClicks(price->lineEdit(), "4123.75");
        }
        tvltest::SaveScreenshot(&d, qty->isEnabled() ? "change_dialog_one_order" : "change_dialog_several");
        if (qty->isEnabled())
            v->Ladder().AddRowAbove();  // the ladder's rows move while the dialog is up
        QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1002), Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    };
    EXPECT_TRUE(v->OnCommand(32936));
    EXPECT_EQ(opened.back(), "4124.00 qty 10");
    EXPECT_EQ(services.warnings.back(), "t3976|t3980");
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent.back(), "R 81 qty 12 old 10 type 5 lmt 4124.000000 stp 0.000000");
    EXPECT_EQ(gate.last.lvsQty, 8);  // 12 - 10 + 6 open

    f->OnSubscribedData(OrderUpdate(83, 'B', 2, 4124.0).get(), nullptr);
    f->OnSlowTick();
    tvltest::SaveScreenshot(f.get(), "ladder_own_orders");
    v->LadderGrid()->SetFocusCell(v->Ladder().RowOfPrice(412400), v->LadderColumn(kOwnOrders));
    EXPECT_TRUE(v->OnCommand(32936));
    EXPECT_EQ(opened.back(), "4124.00 qty 0 off");
    ASSERT_EQ(gate.sent.size(), 3u);
    EXPECT_EQ(gate.sent[1], "R 81 qty 10 old 10 type 5 lmt 4123.750000 stp 0.000000");
    EXPECT_EQ(gate.sent[2], "R 83 qty 2 old 2 type 5 lmt 4123.750000 stp 0.000000");

    services.answer = false;
    EXPECT_TRUE(v->OnCommand(32935));
    EXPECT_EQ(gate.sent.size(), 3u);  // No: nothing is cancelled
    services.answer = true;
    services.onAsk = [&] { v->Ladder().AddRowAbove(); };  // the ladder's rows move while the question is up
    EXPECT_TRUE(v->OnCommand(32935));
    ASSERT_EQ(gate.sent.size(), 5u);
    EXPECT_EQ(gate.sent[3], "X 81 ACC1 []");
    EXPECT_EQ(gate.sent[4], "X 83 ACC1 []");
    EXPECT_TRUE(v->OnCommand(33092));
    EXPECT_EQ(services.cache.back(), "cancel ESZ5 59");
}

TEST_F(LadderTest, TheSectionSetsColumnsBarsAndPresetsAndSavingWritesThemBack) {
    dir.write("TvlLast.ini", "[Dome-4]\nOeBar=0\nShowHeader=1\nCols=2,1,3,5\nWidths=70,45,45,50\n"
                             "QtyButtons=10,20,30,40,50,2,60\nLinkGroup=2\nSkinGridLastBack=10 20 30\n"
                             "ControlBars=0,1,0,1\n");
    env.number = 4;
    auto f = Open("ESZ5");
    CDomeView* v = f->View();
    EXPECT_FALSE(v->OrderBarShown());
    EXPECT_FALSE(f->IsCommandChecked(CBaseFrame::ID_TITLE_BAR)) << "saved without its title bar, opened with it";
    EXPECT_EQ(v->LadderGrid()->GetColumnCount(), 4);
    EXPECT_EQ(v->LadderKindAt(0), kPrice);
    EXPECT_EQ(v->LadderGrid()->GetColumnWidth(0), 70);
    EXPECT_EQ(v->CurrentQuantity(), 30);  // the third preset is selected
    EXPECT_EQ(f->GetLinkGroup(), 2);
    EXPECT_EQ(v->Colours().lastBack, tvl::ladder::Rgb(10, 20, 30));
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    // With the bar hidden an order takes the preset quantity.
    EXPECT_TRUE(v->SendLadderOrder('B', "4124.00", false));
    EXPECT_EQ(gate.sent.back().substr(0, 8), "B 30 ESZ");

    v->OnLadderColumnMoved(0, 3);
    f->SaveSettings(4);
    const std::string ini = dir.read("TvlLast.ini");
    EXPECT_NE(ini.find("Cols=1,3,5,2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("QtyButtons=10,20,30,40,50,2,60"), std::string::npos);
    EXPECT_NE(ini.find("OeBar=0"), std::string::npos);
    EXPECT_NE(ini.find("ControlBars=0,1,0,1"), std::string::npos) << "the title bar's switch was not kept";
    const auto tmpl = ini.find("[Dome-0]");
    ASSERT_NE(tmpl, std::string::npos);  // the window position goes to the template as well
    EXPECT_EQ(ini.find("OeBar", tmpl), std::string::npos);  // but only window 1 writes its settings there
}

TEST_F(LadderTest, ConfirmationCanTurnABuyIntoASell) {
    COrderMsg o;
    o.Side = 'B';
    o.Qty = 2;
    o.Sym = "ESZ5";
    o.LmtPrice = 4124.5;
    o.PriceType = 5;
    o.Acct = "ACC1";
    o.Dest = "CME";
    CDomeConfirmDlg dlg(&o, services);
    EXPECT_EQ(dlg.LineText().toStdString(), "t2709 2 ESZ5 4124.5 ACC1 CME");
    dlg.show();
    QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, 1268), Qt::LeftButton);
    EXPECT_EQ(o.Side, 'S');
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "confirm_dialog").empty());

    // Every side by its own display text, and the price as the order lists write it.
    struct Line { char side; int type; double lmt, stp; const char* want; };
    for (const Line& c : {Line{'T', 5, 4124.5, 0, "t2711 2 ESZ5 4124.5 ACC1 CME"},
                          Line{'S', 8, 4123.5, 4124, "t2710 2 ESZ5 4124 STP 4123.5 ACC1 CME"},
                          Line{'B', 7, 0, 4126, "t2709 2 ESZ5 4126 STP ACC1 CME"},
                          Line{'B', 1, 0, 0, "t2709 2 ESZ5 MKT ACC1 CME"}}) {
        COrderMsg m;
        m.Qty = 2;
        m.Sym = "ESZ5";
        m.Acct = "ACC1";
        m.Dest = "CME";
        m.Side = c.side;
        m.PriceType = c.type;
        m.LmtPrice = c.lmt;
        m.StpPrice = c.stp;
        CDomeConfirmDlg line(&m, services);
        EXPECT_EQ(line.LineText().toStdString(), c.want);
    }

    // From a click on the ladder: the confirmation shows the order, and 1268 sends it as a sell.
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    services.entry.domeConfirm = true;
    f->OnSettingsChanged(0, 0);
    services.confirmByDialog = true;
    std::string line;
    services.onDialog = [&](QDialog& d) {
        auto* confirm = qobject_cast<CDomeConfirmDlg*>(&d);
        if (confirm == nullptr)
            return false;
        d.show();
        line = confirm->LineText().toStdString();
        QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1268), Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    };
    ClickCell(f->View(), 4125.25, kAskSize);  // LeftClick 1: the ask side buys
    EXPECT_EQ(line, "t2709 1 ESZ5 4125.25 ACC1 CME");
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "S 1 ESZ5 ACC1 CME type 5 @4125.250000");
}

TEST_F(LadderTest, StoreSettingsChangeClicksConfirmationAndTheOrderCountDisplay) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    services.entry.domeConfirm = true;
    services.entry.displayOrders = true;
    services.entry.defaultQuantity = 9;
    feed.wire.clear();
    f->OnSettingsChanged(0x20000, 0);
    EXPECT_EQ(feed.Count("-Q1 0 -CMEFL1- ESZ5@*"), 1);  // subscribed again
    EXPECT_EQ(feed.Count("+Q1 0 -CMEFL1- ESZ5@*"), 1);
    services.confirmAnswer = false;
    EXPECT_FALSE(f->View()->SendLadderOrder('B', "4124.00", false));
    EXPECT_EQ(services.confirmations, 1);
    EXPECT_TRUE(gate.sent.empty());
    f->OnSubscribedData(OrderUpdate(71, 'B', 3, 4124.0).get(), nullptr);
    f->OnSubscribedData(OrderUpdate(72, 'B', 4, 4124.0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_EQ(Shown(*f, 4124.0, kOwnOrders), "7 (2)");
}

namespace {

// A last trade of 8 at price with its tick, streamed to the window as the cache hands it on.
void StreamTrade(CDomeFrame& f, double price, char tick) {
    CQuoteMsg q;
    q.Sym = "ESZ5";
    q.LastPrice = price;
    q.LastSize = 8;
    q.LastTick = tick;
    q.PriceFlags = CQuoteMsg::kLast;
    f.OnSubscribedData(&q, nullptr);
}

// Counts the events of one type that reach the objects it watches.
// The application's skin for one test: its colours and its style sheet, taken off again after it.
struct SkinOn {
    SkinOn() {
        SetSkinned(true);
        tvlgui::DeferComboPopupLists();  // as the program's skin does
        qApp->setStyleSheet(TvlGrayStyleSheet());
    }
    ~SkinOn() {
        qApp->setStyleSheet(QString());
        SetSkinned(false);
    }
};

struct EventCount : QObject {
    explicit EventCount(QEvent::Type t) : type(t) {}
    QEvent::Type type;
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == type;
        return false;
    }
};

} // namespace

TEST_F(LadderTest, StreamedQuotesWaitForTheTickAndMoveTheLastTradeRow) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnSlowTick();
    StreamTrade(*f, 4125.25, 'U');
    EXPECT_EQ(f->View()->Strip().labels[kStripLast].text, "4125.00");  // handlers only mark
    f->OnSlowTick();
    EXPECT_EQ(f->View()->Strip().labels[kStripLast].text, "4125.25");
    EXPECT_EQ(Shown(*f, 4125.25, kPrice), "4125.25 / 8");
    EXPECT_EQ(Shown(*f, 4125.0, kPrice), "4125.00");
}

// The strip's colours follow each tick's state under the application's skin (whose sheet gives a
// plain label its own two colours), and a tick that leaves every figure's state as it was draws nothing.
TEST_F(LadderTest, StripFiguresShowTheirTickColoursUnderTheSkinAndDrawOnlyWhenChanged) {
    const SkinOn skin;
    auto f = OpenQuoted();
    f->OnSlowTick();
    f->View()->stripOptions.hilite[3] = true;  // the last trade coloured by its tick
    CFigureStrip* strip = f->View()->StripFigures();
    ASSERT_FALSE(strip->CellRect(1499).isEmpty());
    EventCount paints(QEvent::Paint);
    strip->installEventFilter(&paints);
    auto expected = [&] {
        switch (f->View()->Strip().labels[kStripLast].colour) {
        case StripColour::Up: return QColor(0, 128, 0);
        case StripColour::Down: return QColor(128, 0, 0);
        case StripColour::NoOpen: return QColor(192, 192, 0);
        default: return QColor(45, 45, 45);
        }
    };
    // Most of the label is its ground.
    auto groundShare = [&] {
        const QImage shot = strip->grab(strip->CellRect(1499)).toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += QColor(shot.pixel(x, y)) == expected();
        return double(n) / (shot.width() * shot.height());
    };
    std::set<QRgb> seen;
    for (auto [price, tick] : {std::pair{4125.25, 'U'}, std::pair{4125.0, 'D'}, std::pair{4125.25, 'U'}}) {
        StreamTrade(*f, price, tick);
        f->OnSlowTick();
        QApplication::processEvents();
        EXPECT_GT(groundShare(), 0.5) << price << tick;
        seen.insert(expected().rgb());
        paints.count = 0;
        f->OnSlowTick();
        QApplication::processEvents();
        EXPECT_EQ(paints.count, 0) << "a tick with the same state drew the strip";
    }
    EXPECT_EQ(seen.size(), 2u) << "the trades did not change the label's colours";
    strip->removeEventFilter(&paints);
    EXPECT_FALSE(tvltest::SaveScreenshot(f.get(), "ladder_strip_tick_colours_skinned").empty());
}

// A label whose colouring the settings dialog switches off loses its tick colour on OK, without
// waiting for the next quote; one left on keeps it.
TEST_F(LadderTest, TheSettingsDialogTakesTheTickColourOffALabelSwitchedOff) {
    auto f = OpenQuoted();
    CDomeView* v = f->View();
    v->stripOptions.hilite[3] = v->stripOptions.hilite[4] = true;  // last and bid coloured
    CQuoteMsg q;
    q.Sym = "ESZ5";
    q.LastPrice = 4125.25;
    q.LastTick = 'U';
    q.BidPrice = 4125.0;
    q.BidTick = 'U';
    q.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid;
    f->OnSubscribedData(&q, nullptr);
    f->OnSlowTick();
    ASSERT_EQ(v->Strip().labels[kStripLast].colour, StripColour::Up);
    ASSERT_EQ(v->Strip().labels[kStripBid].colour, StripColour::Up);
    services.onDialog = [&](QDialog& d) {
        auto* last = FindCtrlAs<QCheckBox>(&d, 1997);
        EXPECT_TRUE(last->isChecked());
        last->setChecked(false);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1), Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    };
    ASSERT_TRUE(v->OnCommand(32942));
    EXPECT_EQ(v->Strip().labels[kStripLast].colour, StripColour::Normal);
    EXPECT_EQ(v->Strip().labels[kStripBid].colour, StripColour::Up);
    EXPECT_EQ(v->StripFigures()->Back(1499), tvl::ladder::Rgb(45, 45, 45));
}

// Under the skin the order bar's and position bar's colours show: the buy button's text, the
// cancel-buys button's mark and the bought figure in the buy colour, the sell ones in the sell colour.
TEST_F(LadderTest, BarColoursShowUnderTheSkin) {
    const SkinOn skin;
    auto f = OpenQuoted();
    CPositionMsg pos;
    pos.Sym = "ESZ5";
    pos.Acct = "ACC1";
    pos.SharesBot = 3;
    pos.SharesSld = 1;
    f->OnSubscribedData(&pos, nullptr);
    QApplication::processEvents();
    auto showsIn = [](const QImage& shot, std::uint32_t c) {
        const QColor want(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == want)
                    return true;
        return false;
    };
    auto shows = [&](QWidget* w, std::uint32_t c) { return showsIn(w->grab().toImage(), c); };
    // A position figure as the bar shows it, painted or (once the trader reached it) its edit.
    CDomePositionBar* figures = f->View()->PositionFigures();
    auto figureShows = [&](int index, std::uint32_t c) {
        return showsIn(figures->grab(figures->FigureRect(index)).toImage(), c);
    };
    const std::pair<int, std::uint32_t> controls[] = {{1219, kBuyText}, {1220, kSellText}, {1194, kBuyText},
                                                      {1195, kSellText}};
    for (const auto& [id, colour] : controls) {
        auto* w = FindCtrlAs<QWidget>(f.get(), id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_TRUE(shows(w, colour)) << "control " << id;
        // The colours come from one sheet on the control's row, not from a sheet of the control's own.
        EXPECT_TRUE(w->styleSheet().isEmpty()) << "control " << id << " holds a sheet of its own";
    }
    EXPECT_TRUE(figureShows(0, kBuyText)) << "the bought figure";
    EXPECT_TRUE(figureShows(2, kSellText)) << "the sold figure";
    EXPECT_FALSE(tvltest::SaveScreenshot(f.get(), "ladder_bar_colours_skinned").empty());

    // The position and the realized profit change their colours as the position moves: long and
    // ahead in the buy and gain colours, short and behind in the sell colour, flat in the skin's;
    // painted, then in the edits the trader's press on a figure built.
    const struct { int bought, sold; double realized; std::uint32_t position, profit; } moves[] = {
        {12, 1, 150.0, kBuyText, tvl::ladder::Rgb(64, 255, 64)}, {1, 12, -75.0, kSellText, kSellText}, {5, 5, 0.0, SkinPalette::Text, SkinPalette::Text},
        {12, 1, 150.0, kBuyText, tvl::ladder::Rgb(64, 255, 64)}};
    for (bool edits : {false, true}) {
        if (edits) {
            QTest::mouseClick(figures, Qt::LeftButton, Qt::NoModifier, figures->FigureRect(4).center());
            ASSERT_TRUE(figures->Built());
        }
        for (const auto& m : moves) {
            PositionFacts facts{"ESZ5", f->View()->BarAccountText(), 0, m.bought, m.sold, 4125.0, 4125.0, m.realized};
            f->View()->UpdatePositionBar(&facts);
            QApplication::processEvents();
            EXPECT_TRUE(figureShows(4, m.position)) << m.bought << " bought, " << m.sold << " sold; edits " << edits;
            EXPECT_TRUE(figureShows(5, m.profit)) << m.realized << "; edits " << edits;
        }
    }
    for (const auto& [id, colour] : {std::pair{1211, kBuyText}, std::pair{1213, kSellText}, std::pair{1214, kBuyText}}) {
        auto* w = FindCtrlAs<QLineEdit>(f.get(), id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_TRUE(shows(w, colour)) << "edit " << id;
        EXPECT_TRUE(w->styleSheet().isEmpty()) << "edit " << id << " holds a sheet of its own";
    }
}

// The position bar paints its figures until the trader first reaches one: each figure is the
// read-only edit that is then built in its place, pixel for pixel (its panel, its right-aligned text,
// the scroll of a text wider than the edit), in the same places and with the same sizes for the
// window's rows, skinned and not, narrow and wide.
TEST_F(LadderTest, PositionFiguresArePaintedAsTheirEditsShowThem) {
    const struct { int bought, sold, opening; double avgBuy, avgSell, realized; } sets[] = {
        {0, 0, 0, 0, 0, 0},
        {12, 1, 0, 4125.25, 4126.0, 150.0},
        {1, 12, 0, 4124.5, 4125.75, -75.5},
        {123456789, 0, 40000000, 41250000.25, 0, -98765432.1},  // wider than a narrow window's figures
        {5, 5, 0, 4125.0, 4125.0, 0},
    };
    for (bool skinned : {false, true}) {
        std::optional<SkinOn> skin;
        if (skinned)
            skin.emplace();
        for (int width : {260, 420, 720}) {
            const std::string at = std::string(skinned ? "skinned" : "plain") + " at " + std::to_string(width);
            auto f = OpenQuoted();
            f->resize(width, 620);
            QApplication::processEvents();
            CDomeView* v = f->View();
            CDomePositionBar* bar = v->PositionFigures();
            ASSERT_FALSE(bar->Built()) << at << ": the window built the position edits";
            EXPECT_EQ(FindCtrl(f.get(), 1211), nullptr) << at;
            struct Look {
                QImage shot;
                std::vector<QRect> places;
            };
            auto look = [&] {
                Look l;
                l.shot = bar->grab().toImage();
                for (int i = 0; i < kPositionFigures; ++i)
                    l.places.push_back(bar->FigureRect(i));
                return l;
            };
            auto show = [&](const auto& m) {
                PositionFacts facts{"ESZ5", v->BarAccountText(), m.opening, m.bought, m.sold, m.avgBuy, m.avgSell, m.realized};
                v->UpdatePositionBar(&facts);
                QApplication::processEvents();
            };
            std::vector<Look> painted;
            for (const auto& m : sets) {
                show(m);
                painted.push_back(look());
            }
            const QSize hint = bar->sizeHint(), least = bar->minimumSizeHint();
            const QRect place = bar->geometry();
            tvltest::SaveScreenshot(bar, "ladder_position_painted_" + std::string(skinned ? "skinned_" : "plain_") +
                                             std::to_string(width));

            bar->Build();
            ASSERT_TRUE(bar->Built());
            QApplication::processEvents();
            EXPECT_EQ(bar->sizeHint(), hint) << at;
            EXPECT_EQ(bar->minimumSizeHint(), least) << at;
            QApplication::processEvents();
            EXPECT_EQ(bar->geometry(), place) << at;
            for (std::size_t k = 0; k < std::size(sets); ++k) {
                show(sets[k]);
                const Look edits = look();
                for (int i = 0; i < kPositionFigures; ++i) {
                    auto* e = FindCtrlAs<QLineEdit>(f.get(), kPositionFigureIds[static_cast<std::size_t>(i)]);
                    ASSERT_NE(e, nullptr) << at;
                    EXPECT_EQ(e->geometry(), painted[k].places[static_cast<std::size_t>(i)]) << at << ", figure " << i;
                    EXPECT_EQ(e->text().toStdString(), bar->Figure(i).text) << at;
                }
                ASSERT_EQ(edits.shot.size(), painted[k].shot.size()) << at;
                int differ = 0;
                QPoint first;
                for (int y = 0; y < edits.shot.height(); ++y)
                    for (int x = 0; x < edits.shot.width(); ++x)
                        if (edits.shot.pixel(x, y) != painted[k].shot.pixel(x, y) && differ++ == 0)
                            first = {x, y};
                EXPECT_EQ(differ, 0) << at << ", set " << k << ": first at " << first.x() << "," << first.y();
                if (differ != 0) {
                    edits.shot.save(QString::fromStdString((tvltest::TestOutputDir() / ("ladder_position_edits_" + std::to_string(k) + ".png")).string()));
                    painted[k].shot.save(QString::fromStdString((tvltest::TestOutputDir() / ("ladder_position_painted_" + std::to_string(k) + ".png")).string()));
                }
            }
        }
    }
}

// The figures stand in the window's focus chain where their edits stood: Tab from the control
// before the bar (the last preset) reaches the first figure's edit, all of it selected, and goes on
// through the six to the control after the bar (the grid); back-tab walks them back. A press puts
// the caret where it lands, and the edit's menu offers the copy.
TEST_F(LadderTest, TabAndPressReachThePositionFiguresAsTheirEdits) {
    auto focusable = [](QWidget* w, QWidget* bar) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w != bar && !bar->isAncestorOf(w);
    };
    {
        auto f = OpenWithPosition();
        CDomeView* v = f->View();
        CDomePositionBar* bar = v->PositionFigures();
        QWidget* before = bar;
        do
            before = before->previousInFocusChain();
        while (before != bar && !focusable(before, bar));
        QWidget* after = bar;
        do
            after = after->nextInFocusChain();
        while (after != bar && !focusable(after, bar));
        EXPECT_EQ(GetCtrlId(before), 1208) << "the last preset no longer stands before the position bar";
        EXPECT_EQ(after, v->LadderGrid());
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(bar->Built()) << "Tab did not reach the figures";
        std::vector<int> reached;
        for (int i = 0; i < kPositionFigures; ++i) {
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(e, nullptr);
            reached.push_back(GetCtrlId(e));
            EXPECT_EQ(e->selectedText(), e->text()) << "Tab selects the figure";
            QTest::keyClick(e, Qt::Key_Tab);
        }
        const std::vector<int> ids(kPositionFigureIds.begin(), kPositionFigureIds.end());
        EXPECT_EQ(reached, ids);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
        reached.clear();
        FindCtrl(f.get(), 1216)->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < kPositionFigures; ++i) {
            QWidget* now = QApplication::focusWidget();
            reached.insert(reached.begin(), GetCtrlId(now));
            QTest::keyClick(now, Qt::Key_Tab, Qt::ShiftModifier);
        }
        EXPECT_EQ(reached, ids);
        EXPECT_EQ(QApplication::focusWidget(), before);
    }

    // The right button on a figure opens its edit's own menu, with its copy; a press on the average
    // buy's first digit puts the caret there (the edit finds it from its text's scroll), and the
    // double click selects the figure, as in any edit.
    auto f = OpenWithPosition();
    CDomeView* v = f->View();
    QApplication::processEvents();
    CDomePositionBar* bar = v->PositionFigures();
    const QPoint sold = bar->FigureRect(2).center();
    QTest::mousePress(bar, Qt::RightButton, Qt::NoModifier, sold);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, sold, bar->mapToGlobal(sold));
    QApplication::sendEvent(bar, &menuAsked);
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, sold);
    ASSERT_TRUE(bar->Built());
    EXPECT_EQ(QApplication::focusWidget(), FindCtrl(f.get(), 1213)) << "the right press did not focus the figure";
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the figure's menu did not open";
    EXPECT_EQ(menu->parentWidget(), FindCtrl(f.get(), 1213));
    bool copy = false;
    for (QAction* a : menu->actions())
        copy = copy || a->text().contains("Copy");
    EXPECT_TRUE(copy) << "the figure's menu offers no copy";
    menu->close();

    auto g = OpenWithPosition();
    v = g->View();
    QApplication::processEvents();
    bar = v->PositionFigures();
    const QRect avg = bar->FigureRect(1);
    const int textWidth = bar->fontMetrics().horizontalAdvance(QStringLiteral("4125.25"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(avg.right() - 3 - textWidth + 1, avg.center().y()));
    auto* e = FindCtrlAs<QLineEdit>(g.get(), 1212);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text(), "4125.25");
    EXPECT_LE(e->cursorPosition(), 1) << "the press put the caret away from where it landed";
    EXPECT_TRUE(e->selectedText().isEmpty());
    QTest::mouseDClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    EXPECT_FALSE(e->selectedText().isEmpty()) << "the double click selected nothing";
}

// Under the skin the symbol box takes the changed colours while the trader types another symbol
// into it, and the normal ones again once the window takes it.
TEST_F(LadderTest, TheSymbolBoxShowsItsChangedColoursWhileTyped) {
    const SkinOn skin;
    auto f = OpenQuoted();
    QLineEdit* edit = f->View()->SymbolBox()->lineEdit();
    ASSERT_NE(edit, nullptr);
    auto highlighted = [&] {
        QApplication::processEvents();
        const QImage shot = edit->grab().toImage();
        return QColor(shot.pixel(shot.width() - 3, shot.height() / 2)) == QColor(0, 114, 198);
    };
    EXPECT_FALSE(highlighted());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ESH6");
    EXPECT_TRUE(highlighted()) << "typed text differs from the window's symbol";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f->Symbol(), "ESH6");
    EXPECT_FALSE(highlighted()) << "the window took the typed symbol";
}

// A ladder builds the drop-down lists of its symbol box and its contract box only when the trader
// opens them: under the skin a typed symbol and the window's own are two looks of the symbol box, and
// the contract tree with its pop-up is made at the contract box's first opening, which then shows the
// window's contract picked and its branches open.
TEST_F(LadderTest, TheSymbolAndContractBoxesBuildTheirListsOnlyWhenOpened) {
    const SkinOn skin;
    auto f = OpenQuoted();
    QApplication::processEvents();
    QComboBox* symbol = f->View()->SymbolBox();
    CContractTreeBox* contracts = f->View()->ContractBox();
    QLineEdit* edit = symbol->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ESH6");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(f->Symbol(), "ESH6");
    QApplication::processEvents();
    EXPECT_FALSE(tvlgui::HasPopupList(symbol)) << "the symbol box's looks built its list";
    EXPECT_FALSE(tvlgui::HasPopupList(contracts)) << "the contract box's pop-up was built with the window";
    EXPECT_EQ(contracts->findChild<QTreeView*>(), nullptr) << "the contract tree was built with the window";
    ASSERT_FALSE(contracts->SelectedPath().empty());

    QTest::mouseClick(contracts, Qt::LeftButton);
    QTreeView* tree = contracts->Tree();
    ASSERT_TRUE(tree->isVisible()) << "the contract box did not open";
    const QStandardItem* picked = contracts->ItemOfPath(contracts->SelectedPath());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(tree->currentIndex(), picked->index());
    EXPECT_TRUE(tree->isExpanded(picked->parent()->index())) << "the picked contract's branch is closed";
    QApplication::processEvents();
    tvltest::SaveScreenshot(tree->window(), "ladder_contract_box_first_open");
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(tvlgui::HasPopupList(symbol));
}

// A station with a country of its own files the products without a market suffix under that
// market in the contract picker.
TEST_F(LadderTest, TheContractPickerFilesHomeProductsUnderTheStationsCountry) {
    // The path map is the run's; the other windows of the run keep theirs.
    const ContractPaths shared = SharedContractPaths();
    services.country = "CA";
    auto f = OpenQuoted();
    f->View()->BuildContractTree();
    CContractTreeBox* contracts = f->View()->ContractBox();
    QTest::mouseClick(contracts, Qt::LeftButton);
    EXPECT_NE(contracts->ItemOfPath("CA|CME|E-mini S&P [ES]"), nullptr);
    EXPECT_EQ(contracts->ItemOfPath("US"), nullptr);
    QTest::keyClick(contracts->Tree(), Qt::Key_Escape);
    SharedContractPaths() = shared;
}

// The view holds a container only where a row of it shows or hides as one (the strip, the order bar,
// the position bar): the grids stand in a row of the view's layout, and the hotkey buttons' panel is
// made when a hotkey is first placed, the rows above standing where they stood with the empty panel.
TEST_F(LadderTest, TheViewHoldsContainersOnlyForRowsThatShowOrHideAsOne) {
    auto f = OpenQuoted();
    QApplication::processEvents();
    CDomeView* v = f->View();
    std::vector<QWidget*> plain;
    for (QObject* c : v->children())
        if (c->isWidgetType() && c->metaObject() == &QWidget::staticMetaObject)
            plain.push_back(static_cast<QWidget*>(c));
    // The strip's and the order bar's rows; the position bar is a widget of its own class.
    EXPECT_EQ(plain.size(), 2u) << "a row of the view is a container of its own";
    QWidget* positions = v->PositionFigures();
    EXPECT_EQ(positions->parentWidget(), v);
    EXPECT_EQ(positions->geometry().bottom(), v->height() - 2) << "the position bar moved";
    EXPECT_EQ(v->LadderGrid()->parentWidget(), v);
}

// The strip's figures change at every tick, their sizes seldom: a tick whose texts keep every figure's
// width lays nothing out again, one that changes a width lays the strip out once, and the figures
// then stand where a plain row of boxed labels with those texts puts them.
TEST_F(LadderTest, StripTicksLayTheWindowOutOnlyWhenAFiguresWidthChanges) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->show();
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnSlowTick();
    QApplication::processEvents();
    CFigureStrip* strip = f->View()->StripFigures();
    QWidget* row = strip->parentWidget();
    auto* lay = dynamic_cast<CSteadyHBoxLayout*>(row->layout());
    ASSERT_NE(lay, nullptr);
    EventCount requests(QEvent::LayoutRequest);
    f->installEventFilter(&requests);
    f->View()->installEventFilter(&requests);
    row->installEventFilter(&requests);
    struct Step {
        double price;
        bool resized;
    };
    // The first trade fills the strip's empty figures (their sizes change) before the counting starts.
    StreamTrade(*f, 4125.00, 'U');
    f->OnSlowTick();
    QApplication::processEvents();
    const Step steps[] = {{4125.25, false}, {4125.50, false}, {4125.75, false}, {14125.75, true}, {14126.00, false}};
    for (const Step& s : steps) {
        StreamTrade(*f, s.price, 'U');
        for (int i = 0; i < 4; ++i)  // what the last step laid out, level by level up the window
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        requests.count = 0;
        const int passes = lay->Invalidations();
        f->OnSlowTick();
        QApplication::processEvents();
        EXPECT_EQ(strip->Text(1499).toStdString(), f->View()->Strip().labels[kStripLast].text) << s.price;
        if (s.resized) {
            EXPECT_GT(lay->Invalidations(), passes) << s.price;
        } else {
            EXPECT_EQ(lay->Invalidations(), passes) << s.price;
            EXPECT_EQ(requests.count, 0) << s.price;
        }
        // Where a plain row of boxed labels with the same texts puts them.
        QWidget plainRow;
        auto* plain = new QHBoxLayout(&plainRow);
        plain->setContentsMargins(lay->contentsMargins());
        plain->setSpacing(strip->GetLook().spacing);
        std::vector<QLabel*> copies;
        const int ids[] = {1502, 1024, 1499, 1025, 1500};  // as shown, left to right
        for (int id : ids) {
            auto* l = new QLabel(strip->Text(id), &plainRow);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setFont(strip->font());
            plain->addWidget(l);
            copies.push_back(l);
        }
        plainRow.resize(row->size());
        plainRow.show();
        QApplication::processEvents();
        for (std::size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(strip->CellRect(ids[i]).translated(strip->pos()), copies[i]->geometry()) << s.price << " figure " << ids[i];
    }
    f->removeEventFilter(&requests);
    f->View()->removeEventFilter(&requests);
    row->removeEventFilter(&requests);
}

TEST_F(LadderTest, ChangeDialogRefusesTooSmallAQuantityAndNoChange) {
    CDomeChangeDlg dlg({"100.5", "", 0, 10}, 6, services);  // 10 with 4 filled
    dlg.show();
    auto* qty = FindCtrlAs<QLineEdit>(&dlg, 1154);
    auto* change = FindCtrlAs<QPushButton>(&dlg, 1002);
    qty->setText("4");
    QTest::mouseClick(change, Qt::LeftButton);
    ASSERT_EQ(services.warnings.size(), 1u);
    EXPECT_EQ(services.warnings.back(), "t3976|t3980");
    EXPECT_TRUE(dlg.isVisible());
    qty->setText("10");
    PriceBox(&dlg)->setEditText("100.50");  // the same price
    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(services.warnings.back(), "t3979|t3980");
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "change_dialog").empty());
    qty->setText("12");
    QTest::mouseClick(change, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.IsOnlyQtyIncrease());
    EXPECT_EQ(dlg.Values().quantity, 12);

    CDomeChangeDlg several({"101", "", 0, 0}, 0, services);
    EXPECT_FALSE(FindCtrl(&several, 1154)->isEnabled());
    EXPECT_FALSE(FindCtrl(&several, 1209)->isEnabled());
    PriceBox(&several)->setEditText("");
    EXPECT_FALSE(FindCtrl(&several, 1221)->isEnabled());  // no price: no price type
    several.show();

    // A stop limit's limit moves by one tick a spin step.
    CDomeChangeDlg stopLimit({"101", "STP LMT", 100.5, 3}, 3, services);
    stopLimit.SetTick(0.25);
    static_cast<tvl::dialogs::CSpinButtons*>(FindCtrl(&stopLimit, 1157))->Press(1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&stopLimit, 1209)->text(), "100.75");
    // The price box's spin steps the price by a tick too, and a keyword by an offset of one tick.
    auto* box = static_cast<CPriceSpinCombo*>(FindCtrl(&stopLimit, 1178));
    box->OnSpinDelta(-1);
    EXPECT_EQ(box->GetCombo()->currentText(), "100.75");
    box->GetCombo()->setEditText("(Last)");
    box->OnSpinDelta(1);
    EXPECT_EQ(box->GetCombo()->currentText(), "(Last) + .25");
    EXPECT_EQ(box->GetCombo()->findText("t3065"), 4);  // the price keywords, in their order

    services.restricted = 'L';  // a station for limit orders only offers no price type
    CDomeChangeDlg limitsOnly({"101", "", 0, 3}, 3, services);
    EXPECT_EQ(FindCtrlAs<QComboBox>(&limitsOnly, 1221)->count(), 0);
}

// The station's hotkeys, F-keys without modifiers: F5 sends 2 at 4124.5 now, F6 prefills a sell
// of 7 at 4126 with the default account, destination and time in force ("t2600"), F7 sends for ESH6, F8 closes the position, F9 cancels everything, F10 buys 3 by
// one press, F11 runs a global action.
struct HotkeyLadderTest : LadderTest {
    CHotKeyTable table;
    HotkeyLadderTest() {
        table.SetMode(2);
        table.LoadLines({
            "24=1~1=11001~2=116~3=0~4=1~5=2~13=4~14=1~21=Buy 2~7=4124.5~",
            "24=1~1=11002~2=117~3=0~4=2~5=7~13=4~14=2~21=Sell 7~7=4126~10=t2600~11=t2600~12=t2600~",
            "24=1~1=11003~2=118~3=0~4=1~5=1~13=4~14=1~6=ESH6~",
            "24=1~1=11004~2=119~3=0~4=7~5=0~13=4~14=1~",
            "24=1~1=11005~2=120~3=0~4=22~13=3~21=Cancel all~",
            "24=1~1=11006~2=121~3=0~4=1~5=1~13=4~14=1~22=3~",
            "24=1~1=11007~2=122~3=0~4=40~13=3~",
        });
        table.BuildFromRows();
        services.hotkeys = &table;
    }
    std::unique_ptr<CDomeFrame> OpenReady() {
        auto f = Open("ESZ5");
        f->resize(420, 700);
        f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        return f;
    }
};

// With the Brazilian book aggregated, the autosized columns fit what the lines show: a size column
// measured from the participants' sizes would cut the price's summed size.
TEST_F(HotkeyLadderTest, AutosizedBookColumnsFitTheAggregatedRowsTheyShow) {
    table.LoadLines({"24=1~1=11010~2=123~3=0~4=62~13=3~"});
    table.BuildFromRows();
    services.ladder = false;
    auto f = Open("WINZ5");
    f->resize(700, 600);
    f->OnReply(LevelOneReply("WINZ5", 4125.0).get());
    CBookRplyMsg book;
    book.Sym = "WINZ5";
    book.Origin = "BMFBF";
    for (int n = 0; n < 10; ++n) {
        auto* it = new CBookItem;
        it->Side = 'B';
        it->Price = 4124.75;
        it->Size = 99999;
        it->MarketMakerId = "BRK";
        book.BookItemList.Add(it);
    }
    f->OnReply(&book);
    CDomeView* v = f->View();
    QTest::keyClick(v->QuantityEdit(), Qt::Key_F12);
    ASSERT_TRUE(v->Aggregated());
    f->OnSlowTick();
    v->AutosizeBookColumns(true);
    v->grab();
    ASSERT_EQ(v->BidGrid()->GetItemText(1, kBookSize), "999990");
    const QFontMetrics fm(v->BidGrid()->GetGridFont());
    EXPECT_GE(v->BidGrid()->GetColumnWidth(kBookSize),
              fm.horizontalAdvance(QStringLiteral("999990")) + 2 * fm.horizontalAdvance(QStringLiteral("  ")));
}

TEST_F(HotkeyLadderTest, KeysSendAtOnceOrPrefillTheBar) {
    auto f = OpenReady();
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F5);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "B 2 ESZ5 ACC1 CME type 5 @4124.500000");
    EXPECT_EQ(gate.last.listingExch, 'C');  // from the quote record
    EXPECT_EQ(gate.last.commName, "FUTCOMM");  // the account's commission name
    EXPECT_EQ(gate.last.source, 'C');
    EXPECT_EQ(gate.last.currency, "CAD");  // without the currency permission: the destination's default

    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F6);
    EXPECT_EQ(gate.sent.size(), 1u);  // a prefill sends nothing
    EXPECT_EQ(f->View()->QuantityEdit()->text().toStdString(), "7");
    EXPECT_EQ(f->View()->PriceEntry()->currentText().toStdString(), "4126");
    EXPECT_EQ(f->focusWidget(), FindCtrl(f.get(), 1220));  // the sell side waits for the trader
    QTest::keyClick(f->focusWidget(), Qt::Key_Space);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1], "S 7 ESZ5 ACC1 CME type 5 @4126.000000");

    // An action hotkey asks before the group cancel; an unknown action goes to the application.
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F9);
    ASSERT_EQ(services.asked.size(), 1u);
    ASSERT_FALSE(services.cache.empty());
    EXPECT_EQ(services.cache[0].rfind("cancel ESZ5", 0), 0u);
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F11);
    EXPECT_EQ(services.cache.back(), "global 40");
}

TEST_F(HotkeyLadderTest, ASendForAnotherSymbolWaitsForItsReplyAndIgnoresASecondPress) {
    auto f = OpenReady();
    feed.wire.clear();
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F7);
    EXPECT_EQ(f->Symbol(), "ESH6");
    EXPECT_EQ(feed.Count("+Q1 -3 -QUOTES- ESH6@*"), 1);
    EXPECT_TRUE(gate.sent.empty());
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F5);  // ignored while the first waits
    EXPECT_TRUE(f->View()->HotkeyState().SendPending());
    f->OnReply(LevelOneReply("ESH6", 4150.0).get());
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "B 1 ESH6 ACC1 CME type 1 @0.000000");
    EXPECT_FALSE(f->View()->HotkeyState().SendPending());
    f->OnReply(LevelOneReply("ESH6", 4150.0).get());
    EXPECT_EQ(gate.sent.size(), 1u);
}

TEST_F(HotkeyLadderTest, ClosingFlatRepeatsAndARefusedOrderStopTheRepeats) {
    auto f = OpenReady();
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F8);  // flat: quantity 0
    EXPECT_TRUE(gate.sent.empty());
    ASSERT_EQ(services.warnings.size(), 1u);
    EXPECT_EQ(services.warnings[0], "t2881");

    // Without the repeat permission a count of 3 sends one, and asks nothing.
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F10);
    EXPECT_EQ(gate.sent.size(), 1u);
    EXPECT_TRUE(services.asked.empty());
    EXPECT_EQ(table.FindByCommand(11006)->RepeatCount, 1);

    table.FindByCommand(11006)->RepeatCount = 3;
    services.mayRepeat = true;
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F10);
    EXPECT_EQ(services.asked.size(), 1u);  // "t2899" with the count
    EXPECT_EQ(gate.sent.size(), 4u);
    table.FindByCommand(11006)->RepeatCount = 3;
    gate.refuse = true;
    gate.attempts = 0;
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F10);
    EXPECT_EQ(gate.attempts, 1);  // the gate's refusal stops the remaining two
}

TEST_F(HotkeyLadderTest, HotkeyButtonsShowTheirRowsAndRunThem) {
    auto f = OpenReady();
    auto& entries = f->View()->HotkeyEntries();
    entries[0] = {11001, 0x00A000, 0xFFFFFF};
    entries[2] = {11002, 0x0000C0, 0xFFFFFF};
    entries[3] = {11005, 0x404040, 0xFFFFFF};
    f->View()->LayoutHotkeyButtons();
    auto* first = FindCtrlAs<QPushButton>(f.get(), 1868);
    auto* hidden = FindCtrlAs<QPushButton>(f.get(), 1869);
    auto* sell = FindCtrlAs<QPushButton>(f.get(), 1870);
    ASSERT_TRUE(first && hidden && sell);
    EXPECT_EQ(first->text().toStdString(), "Buy 2");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(sell->isVisible());
    EXPECT_GT(sell->y(), first->y());
    f->OnSubscribedData(OrderUpdate(71, 'B', 5, 4124.0).get(), nullptr);
    f->OnSlowTick();
    EXPECT_FALSE(tvltest::SaveScreenshot(f.get(), "ladder_hotkey_buttons").empty());

    QTest::mouseClick(first, Qt::LeftButton);   // sends at once (TransmitMode 1)
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0], "B 2 ESZ5 ACC1 CME type 5 @4124.500000");
    QTest::mouseClick(sell, Qt::LeftButton);    // prefills (TransmitMode 2)
    EXPECT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(f->View()->QuantityEdit()->text().toStdString(), "7");

    // The entries go into the window's settings and come back with it.
    CDomeSettings st;
    f->View()->CollectSettings(st);
    EXPECT_EQ(st.hotkeys[2].command, 11002);
    EXPECT_EQ(st.hotkeys[2].colour1, 0x0000C0);
}

TEST_F(LadderTest, SettingsDialogChecksItsValuesKeepsSchemeEditsAndAppliesOnOk) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    bool ran = false;
    services.onDialog = [&](QDialog& d) {
        ran = true;
        auto& dlg = static_cast<CDomeSettingsDlg&>(d);
        EXPECT_EQ(dlg.TemplateId(), 309);
        dlg.show();
        auto* ok = FindCtrlAs<QPushButton>(&dlg, 1);
        auto* preset3 = FindCtrlAs<QLineEdit>(&dlg, 1239);
        preset3->setText("-1");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dlg.result() == QDialog::Accepted);
        EXPECT_EQ(services.warnings.back(), "t4661|t4662");
        EXPECT_EQ(dlg.focusWidget(), preset3);
        preset3->setText("0");  // 0 is accepted

        auto* sound = FindCtrlAs<QCheckBox>(&dlg, 1067);
        // Labels that the language table holds come from it.
        EXPECT_EQ(FindCtrlAs<QCheckBox>(&dlg, 1999)->text(), "t2854");
        EXPECT_EQ(FindCtrlAs<QCheckBox>(&dlg, 1007)->text(), "t106");
        auto* browse = FindCtrlAs<QPushButton>(&dlg, 1068);
        EXPECT_FALSE(browse->isEnabled());
        sound->setChecked(true);
        EXPECT_TRUE(browse->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(services.warnings.back(), "t4663|t3623");
        EXPECT_EQ(dlg.focusWidget(), browse);
        sound->setChecked(false);

        // The price column cannot be switched off; the next idle pass checks it again.
        auto* cols = FindCtrlAs<CDragCheckListBox>(&dlg, 1033);
        QListWidgetItem* price = cols->findItems("Price", Qt::MatchExactly).value(0);
        EXPECT_NE(price, nullptr);
        price->setCheckState(Qt::Unchecked);
        QApplication::processEvents();
        EXPECT_EQ(price->checkState(), Qt::Checked);
        QListWidgetItem* mine = cols->findItems("Mine", Qt::MatchExactly).value(0);
        EXPECT_NE(mine, nullptr);
        mine->setCheckState(Qt::Unchecked);

        // A custom colour edited, Ocean shown, custom again: the edit is still there.
        auto* themes = FindCtrlAs<QComboBox>(&dlg, 1062);
        auto* level1 = FindCtrlAs<CColourButton>(&dlg, 1980);
        themes->setCurrentIndex(10);  // custom
        level1->ChooseColour(0x123456);
        themes->setCurrentIndex(4);   // Ocean
        EXPECT_NE(level1->GetColour(), 0x123456u);
        themes->setCurrentIndex(3);   // the fixed scheme: nothing to edit
        EXPECT_FALSE(level1->isEnabled());
        themes->setCurrentIndex(10);
        EXPECT_TRUE(level1->isEnabled());
        EXPECT_EQ(level1->GetColour(), 0x123456u);
        FindCtrlAs<QComboBox>(&dlg, 2262)->setEditText(" 7 ");
        FindCtrlAs<QLineEdit>(&dlg, 1236)->setText("33");
        EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "ladder_settings_dialog").empty());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dlg.Values().schemes.custom[0], 0x123456u);
        EXPECT_EQ(dlg.Values().theme, 0);
        return dlg.result() == QDialog::Accepted;
    };
    EXPECT_TRUE(f->View()->OnCommand(32942));
    EXPECT_TRUE(ran);
    CDomeSettings st;
    f->View()->CollectSettings(st);
    EXPECT_EQ(st.presets[0], 33);
    EXPECT_EQ(st.presets[2], 0);
    EXPECT_EQ(st.defQty, 7);
    EXPECT_EQ(st.theme, 0);
    EXPECT_EQ(st.schemes.custom[0], 0x123456u);
    EXPECT_EQ(f->View()->LadderGrid()->GetColumnWidth(f->View()->LadderColumn(kOwnOrders)), 0);
    EXPECT_GT(f->View()->LadderGrid()->GetColumnWidth(f->View()->LadderColumn(kPrice)), 0);

    // Cancel leaves the view as it was.
    services.onDialog = [&](QDialog& d) {
        FindCtrlAs<QLineEdit>(&d, 1236)->setText("44");
        return false;
    };
    f->View()->OnCommand(32942);
    f->View()->CollectSettings(st);
    EXPECT_EQ(st.presets[0], 33);
}

// The font of the section's SkinFont reaches the grids; button 1045 picks another through the font
// dialog, 1048 describes it, and OK gives it to the grids.
TEST_F(LadderTest, SettingsDialogFontComesFromTheSectionAndGoesToTheGrids) {
    dir.write("TvlLast.ini", "[Dome-2]\nSkinFont=DejaVu Sans,11,0,0,0,0,0,0,0,0,0,0,0,0\n");
    auto f = Open("ESZ5");
    f->resize(420, 620);
    CGridCtrl* g = f->View()->LadderGrid();
    EXPECT_EQ(g->GetGridFont().pointSize(), 11);
    std::string shown;
    services.onDialog = [&](QDialog& d) {
        if (auto* fonts = qobject_cast<QFontDialog*>(&d)) {
            QFont chosen = fonts->currentFont();
            chosen.setPointSize(13);
            fonts->setCurrentFont(chosen);
            return true;
        }
        d.show();
        shown = FindCtrlAs<QLabel>(&d, 1048)->text().toStdString();
        QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1045), Qt::LeftButton);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&d, 1), Qt::LeftButton);
        return d.result() == QDialog::Accepted;
    };
    EXPECT_TRUE(f->View()->OnCommand(32942));
    EXPECT_EQ(shown, "t2603");  // the description's format comes from the language library
    EXPECT_EQ(g->GetGridFont().pointSize(), 13);
    CDomeSettings st;
    f->View()->CollectSettings(st);
    ASSERT_TRUE(st.font.has_value());
    EXPECT_EQ(st.font->points, 13);
}

namespace {
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
QAction* FindAction(QMenu* m, int command) {
    for (QAction* a : m->actions()) {
        if (a->data().toInt() == command && a->menu() == nullptr)
            return a;
        if (a->menu() != nullptr)
            if (QAction* in = FindAction(a->menu(), command))
                return in;
    }
    return nullptr;
}
} // namespace

TEST_F(LadderTest, PointerShapesShowWhatAClickWillDo) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    CDomeView* v = f->View();
    CGridCtrl* g = v->LadderGrid();
    const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(4124.5));
    auto centre = [&](int kind) {
        QRect r;
        g->GetCellRect(row, v->LadderColumn(kind), &r);
        return r.center();
    };
    struct Case { int kind; ClickCursor shape; int id; Qt::CursorShape drawn; };
    v->leftClick = 0;
    for (const Case& c : {Case{kBidSize, ClickCursor::Buy, 321, Qt::BitmapCursor},
                          Case{kAskSize, ClickCursor::Sell, 322, Qt::BitmapCursor},
                          Case{kOwnOrders, ClickCursor::Cancel, 320, Qt::BitmapCursor},
                          Case{kPrice, ClickCursor::UpDown, 0, Qt::SizeVerCursor}}) {
        SendMouse(g->viewport(), QEvent::MouseMove, centre(c.kind), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(v->CurrentClickCursor(), c.shape) << c.kind;
        EXPECT_EQ(g->viewport()->property("cursorId").toInt(), c.id) << c.kind;
        EXPECT_EQ(g->viewport()->cursor().shape(), c.drawn) << c.kind;
        if (c.id != 0) {
            EXPECT_FALSE(g->viewport()->cursor().pixmap().isNull()) << c.kind;
        }
    }
    v->leftClick = 1;
    SendMouse(g->viewport(), QEvent::MouseMove, centre(kBidSize), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(v->CurrentClickCursor(), ClickCursor::Sell);
}

TEST_F(LadderTest, RightButtonDragsTheWindowAndAStillClickOnTheHeadingOpensTheWindowMenu) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    f->move(100, 100);
    CDomeView* v = f->View();
    const QPoint start = f->pos();
    const QPoint at(200, 5);
    SendMouse(v, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    SendMouse(v, QEvent::MouseMove, at + QPoint(40, 25), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(f->pos(), start + QPoint(40, 25));
    SendMouse(v, QEvent::MouseButtonRelease, at + QPoint(40, 25), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(v->LastWindowMenu(), nullptr);  // a drag is no menu click

    v->ShowHeaders(true);
    QWidget* vp = v->LadderGrid()->viewport();
    const QPoint heading(30, 5);
    SendMouse(vp, QEvent::MouseButtonPress, heading, Qt::RightButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseButtonRelease, heading + QPoint(2, 1), Qt::RightButton, Qt::NoButton);
    QMenu* menu = v->LastWindowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(tvltest::SaveScreenshot(menu, "ladder_window_menu").empty());
    QAction* status = FindAction(menu, 33093);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isChecked());
    status->trigger();
    EXPECT_TRUE(f->StatusBar()->isHidden());
    QAction* bar = FindAction(menu, 32804);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(f->menuBar()->actions().isEmpty()) << "a new window shows its menu";
    bar->trigger();
    EXPECT_TRUE(f->menuBar()->actions().isEmpty());
    bar->trigger();
    EXPECT_FALSE(f->menuBar()->actions().isEmpty());
    QAction* orderBar = FindAction(menu, 32939);
    ASSERT_NE(orderBar, nullptr);
    orderBar->trigger();
    EXPECT_FALSE(v->OrderBarShown());
    menu->close();
}

TEST_F(LadderTest, TheMenuBarsPopupsAreFilledAsTheyOpenWithTheWindowsStateThen) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    QMenuBar* bar = f->menuBar();
    const QList<QAction*> tops = bar->actions();
    ASSERT_EQ(tops.size(), 3);
    for (QAction* t : tops)
        EXPECT_EQ(t->menu(), nullptr) << "made when the trader reaches for the bar, not with the window";
    EXPECT_EQ(tops[0]->text().toStdString(), f->View()->WindowMenuTitle(CDomeView::WindowMenuPart::View).toStdString());
    // Opened with a click on its title, each holds the window menu's commands of its part.
    const auto open = [&](int i) -> QMenu* {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tops[i]).center());
        QMenu* m = tops[i]->menu();
        return m != nullptr && m->isVisible() ? m : nullptr;
    };
    QMenu* frameMenu = open(1);
    ASSERT_NE(frameMenu, nullptr) << "a click on the title opened no popup";
    for (QAction* t : tops)
        ASSERT_NE(t->menu(), nullptr);
    EXPECT_TRUE(tops[0]->menu()->actions().isEmpty()) << "filled when it opens, not with the bar";
    QAction* status = FindAction(frameMenu, 33093);
    ASSERT_NE(status, nullptr);
    EXPECT_NE(FindAction(frameMenu, 32804), nullptr);
    EXPECT_TRUE(status->isChecked());
    EXPECT_FALSE(tvltest::SaveScreenshot(frameMenu, "ladder_menu_bar_frame").empty());
    status->trigger();
    frameMenu->close();
    EXPECT_TRUE(f->StatusBar()->isHidden());
    ASSERT_EQ(open(1), frameMenu);
    status = FindAction(frameMenu, 33093);
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isChecked()) << "the check follows the status bar";
    frameMenu->close();
    QMenu* viewMenu = open(0);
    ASSERT_NE(viewMenu, nullptr);
    EXPECT_NE(FindAction(viewMenu, 32939), nullptr);
    EXPECT_NE(FindAction(viewMenu, 33160), nullptr);
    viewMenu->close();
    QMenu* windowMenu = open(2);
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_NE(FindAction(windowMenu, 61536), nullptr);
    EXPECT_EQ(FindAction(windowMenu, 32893), nullptr) << "the window menu's own commands stay out of the bar";
    windowMenu->close();
}

// The popups made late walk as the bar's popups always did: from an open one the right arrow opens the
// next title's, filled for its part.
TEST_F(LadderTest, TheMenuBarsPopupsWalkWithTheArrowKeys) {
    auto f = Open("ESZ5");
    f->resize(420, 620);
    QMenuBar* bar = f->menuBar();
    const QList<QAction*> tops = bar->actions();
    ASSERT_EQ(tops.size(), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tops[0]).center());
    ASSERT_NE(tops[0]->menu(), nullptr);
    ASSERT_TRUE(tops[0]->menu()->isVisible());
    QTest::keyClick(tops[0]->menu(), Qt::Key_Right);
    ASSERT_NE(tops[1]->menu(), nullptr);
    EXPECT_TRUE(tops[1]->menu()->isVisible()) << "the right arrow did not walk to the next popup";
    EXPECT_FALSE(tops[0]->menu()->isVisible());
    EXPECT_NE(FindAction(tops[1]->menu(), 33093), nullptr);
    tops[1]->menu()->close();
}

TEST_F(HotkeyLadderTest, APrefillForAnotherSymbolFillsTheBarWhenItsBookArrives) {
    table.LoadLines({"24=1~1=11008~2=123~3=0~4=1~5=4~13=4~14=2~6=ESH6~7=4150.25~10=t2600~11=t2600~12=t2600~"});
    table.BuildFromRows();
    auto f = OpenReady();
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F12);
    EXPECT_EQ(f->Symbol(), "ESH6");
    EXPECT_TRUE(f->View()->HotkeyState().PrefillPending());
    f->OnReply(LevelOneReply("ESH6", 4150.0).get());
    EXPECT_TRUE(f->View()->HotkeyState().PrefillPending());  // the quote alone does not prefill
    f->OnReply(DepthReply("ESH6", 4149.75).get());
    EXPECT_FALSE(f->View()->HotkeyState().PrefillPending());
    // The hotkey's values, not the bar's defaults (which would write the current quantity 1).
    EXPECT_EQ(f->View()->QuantityEdit()->text().toStdString(), "4");
    EXPECT_EQ(f->View()->PriceEntry()->currentText().toStdString(), "4150.25");
    EXPECT_TRUE(gate.sent.empty());
}

// The default label prices a prefill by the hotkey's side: a buy takes the buy default, and a
// hotkey without a side is not a buy, so it takes the sell default.
TEST_F(HotkeyLadderTest, ThePrefillsDefaultPriceFollowsTheHotkeysSide) {
    table.LoadLines({"24=1~1=11008~2=123~3=0~4=1~5=4~13=4~14=2~7=t2600~",
                     "24=1~1=11009~2=123~3=1~4=0~5=4~13=4~14=2~7=t2600~"});
    table.BuildFromRows();
    services.hotkeySettings.priceAsNum = false;
    services.hotkeySettings.buy = {"4120", 0, 5};
    services.hotkeySettings.sell = {"4130", 0, 5};
    auto f = OpenReady();
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F12);
    EXPECT_EQ(f->View()->PriceEntry()->currentText().toStdString(), "4120");
    QTest::keyClick(f->View()->QuantityEdit(), Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(f->View()->PriceEntry()->currentText().toStdString(), "4130");
}

TEST_F(LadderTest, FullBrazilShowsTheWholeBookInTheSideGrids) {
    services.ladder = false;
    services.fullBrazil = true;
    auto f = Open("WINZ5");
    f->OnReply(LevelOneReply("WINZ5", 4125.0).get());
    CBookRplyMsg book;
    book.Sym = "WINZ5";
    book.Origin = "BMFBF";
    for (int n = 0; n < 70; ++n) {
        auto* it = new CBookItem;
        it->Side = 'B';
        it->Price = 4124.75 - 0.25 * n;
        it->Size = 1 + n;
        it->MarketMakerId = "BRK";
        book.BookItemList.Add(it);
    }
    f->OnReply(&book);
    EXPECT_EQ(f->View()->Lines(true).size(), 70u);
    EXPECT_EQ(f->View()->BidGrid()->GetRowCount(), 71);
    EXPECT_EQ(f->View()->Lines(false).size(), 50u);
    // The next reply starts from fresh grids: a shorter book leaves the 50 lines of a reset.
    f->OnReply(&book);
    EXPECT_EQ(f->View()->Lines(true).size(), 70u);
    CBookRplyMsg shorter;
    shorter.Sym = "WINZ5";
    shorter.Origin = "BMFBF";
    for (int n = 0; n < 10; ++n) {
        auto* it = new CBookItem;
        it->Side = 'B';
        it->Price = 4124.75 - 0.25 * n;
        it->Size = 1;
        it->MarketMakerId = "BRK";
        shorter.BookItemList.Add(it);
    }
    f->OnReply(&shorter);
    EXPECT_EQ(f->View()->Lines(true).size(), 50u);
    EXPECT_EQ(f->View()->BidGrid()->GetRowCount(), 51);
    // Without FullBrazil the grids grown past 51 lines are reset too.
    f->OnReply(&book);
    services.fullBrazil = false;
    f->OnReply(&shorter);
    EXPECT_EQ(f->View()->Lines(true).size(), 50u);
    // A depth reply starts from fresh grids as a book reply does.
    services.fullBrazil = true;
    f->OnReply(&book);
    ASSERT_EQ(f->View()->Lines(true).size(), 70u);
    f->OnReply(DepthReply("WINZ5", 4124.75).get());
    EXPECT_EQ(f->View()->Lines(true).size(), 50u);
    EXPECT_EQ(f->View()->BidGrid()->GetRowCount(), 51);
    // With scroll bars the ask list takes empty lines up to the bid list's, so both scroll as one.
    f->View()->showScroll = true;
    f->OnReply(&book);
    EXPECT_EQ(f->View()->Lines(true).size(), 70u);
    EXPECT_EQ(f->View()->Lines(false).size(), 70u);
    EXPECT_EQ(f->View()->AskGrid()->GetRowCount(), 71);
    EXPECT_EQ(f->View()->AskGrid()->GetItemText(1, kBookPrice), "");
}

TEST_F(LadderTest, BookLayoutRightClicksPickAPriceForTheOppositeButtonOrOpenTheWindowMenu) {
    services.ladder = false;
    auto f = Open("ESZ5");
    f->resize(520, 560);
    f->OnReply(LevelOneReply("ESZ5", 4125.0).get());
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    f->OnSlowTick();
    CDomeView* v = f->View();
    v->grab();
    QRect r;
    ASSERT_TRUE(v->BidGrid()->GetCellRect(2, kBookPrice, &r));
    QWidget* vp = v->BidGrid()->viewport();
    // Without RClickCursor a right click arms the drag, and its release opens the window menu
    // with the book layout's autosize command first.
    SendMouse(vp, QEvent::MouseButtonPress, r.center(), Qt::RightButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseButtonRelease, r.center(), Qt::RightButton, Qt::NoButton);
    ASSERT_NE(v->LastWindowMenu(), nullptr);
    EXPECT_EQ(v->LastWindowMenu()->actions().value(0)->data().toInt(), 106);
    v->LastWindowMenu()->close();
    QApplication::processEvents();
    // With it the price is taken (the pointer moves onto Sell where the window system lets it).
    v->rClickCursor = true;
    SendMouse(vp, QEvent::MouseButtonPress, r.center(), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(v->PriceEntry()->currentText().toStdString(), "4124.50");
}

TEST_F(HotkeyLadderTest, TheButtonEditorBindsButtonsExceptInManagerMode) {
    auto f = OpenReady();
    int runs = 0;
    services.onEditButtons = [&](std::array<HotkeyButton, 24>& e) {
        ++runs;
        e[5] = {11005, 0x404040, 0xFFFFFF};
        return true;
    };
    // The window menu offers the editor greyed in manager mode, and a command reaching it runs nothing.
    auto editorItem = [&] {
        QMenu m;
        f->View()->FillWindowMenuPart(&m, CDomeView::WindowMenuPart::View);
        for (QAction* a : m.actions())
            if (a->data().toInt() == kHotkeyEditorCommand)
                return a->isEnabled() ? 1 : 0;
        return -1;
    };
    services.manager = true;
    EXPECT_EQ(editorItem(), 0);
    f->View()->OnCommand(kHotkeyEditorCommand);
    EXPECT_EQ(runs, 0);
    services.manager = false;
    EXPECT_EQ(editorItem(), 1);
    f->View()->OnCommand(kHotkeyEditorCommand);
    EXPECT_EQ(runs, 1);
    auto* b = FindCtrlAs<QPushButton>(f.get(), kHotkeyButtonFirst + 5);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->text().toStdString(), "Cancel all");
    QTest::mouseClick(b, Qt::LeftButton);  // an action hotkey: the group cancel asks first
    EXPECT_EQ(services.asked.size(), 1u);
}

// The currency box is for a trader holding the currency permission only.
TEST_F(LadderTest, TheCurrencyBoxTakesPicksOnlyWithTheCurrencyPermission) {
    for (bool permitted : {false, true}) {
        services.currencyPermitted = permitted;
        auto f = OpenQuoted();
        EXPECT_EQ(FindCtrlAs<QComboBox>(f.get(), 1161)->isEnabled(), permitted);
    }
}

// In the book layout a window without a default quantity of its own orders the size of the bar
// account's position, short or long, and nothing without one.
TEST_F(LadderTest, TheBookLayoutsQuantityIsThePositionsSizeWithoutADefaultQuantity) {
    services.ladder = false;
    WritePrivateProfileString("Dome-2", "DefQty", "0", env.settingsFile.c_str());
    services.position = PositionFacts{"ESZ5", "ACC1", 0, 1, 4, 4125.25, 4126.0, 0.0};
    for (bool held : {true, false}) {
        services.hasPosition = held;
        auto f = OpenQuoted();
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        ASSERT_EQ(f->View()->BarAccountText(), "ACC1");
        EXPECT_EQ(f->View()->QuantityEdit()->text().toStdString(), held ? "3" : "0");
    }
}

// The application's default quantity comes first; the window's own DefQty, read after it, wins.
TEST_F(LadderTest, TheWindowsOwnDefaultQuantityWinsOverTheApplicationsOne) {
    services.ladder = false;
    services.entry.defaultQuantity = 3;
    for (const char* own : {static_cast<const char*>("7"), static_cast<const char*>(nullptr)}) {
        WritePrivateProfileString("Dome-2", "DefQty", own, env.settingsFile.c_str());
        auto f = OpenQuoted();
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        EXPECT_EQ(f->View()->QuantityEdit()->text().toStdString(), own != nullptr ? own : "3");
    }
}

// A participant's book entries show its broker name, looked up again when the broker codes change;
// entries from a book source switched off are not shown.
TEST_F(LadderTest, BookEntriesShowTheirBrokerNamesAndOnlyEnabledSources) {
    services.ladder = false;
    services.brokers = {{"ITAU", "Itau Corretora"}};
    services.disabledSource = 5;
    auto f = OpenQuoted();
    CDomeView* v = f->View();
    v->brokerName = true;
    auto entry = [&](int source, const char* maker, double price) {
        CBookUpdateMsg m;
        m.QuoteEntitlement0 = source;
        m.Action = 'A';
        m.Sym = "ESZ5";
        m.Side = 'B';
        m.Size = 10;
        m.Price = price;
        m.MarketMakerId = maker;
        m.KeyNo = 4;
        m.ExtraNo = 0;
        f->OnSubscribedData(&m, nullptr);
        f->OnSlowTick();
    };
    entry(5, "XP", 4124.5);
    EXPECT_TRUE(v->Book().Side(true).empty()) << "an entry of a source switched off was taken";
    entry(127, "ITAU", 4124.75);
    ASSERT_EQ(v->Book().Side(true).size(), 1u);
    v->AutosizeBookColumns(true);
    v->grab();
    EXPECT_EQ(v->BidGrid()->GetItemText(1, kBrokerName), "Itau Corretora");
    services.brokers["ITAU"] = "Itau BBA";
    f->OnBrokerCodesChanged();
    f->OnSlowTick();
    v->grab();
    EXPECT_EQ(v->BidGrid()->GetItemText(1, kBrokerName), "Itau BBA");
}

// Without autosizing, switching the broker columns on in the settings dialog opens them at their
// usual widths, and switching them off closes them.
TEST_F(LadderTest, SettingsDialogOpensAndClosesTheBrokerColumnsWithoutAutosize) {
    services.ladder = false;
    auto f = OpenQuoted();
    CDomeView* v = f->View();
    v->autosizeCols = false;
    for (bool on : {true, false}) {
        services.onDialog = [&](QDialog& d) {
            auto& dlg = static_cast<CDomeSettingsDlg&>(d);
            dlg.show();
            FindCtrlAs<QCheckBox>(&dlg, 1007)->setChecked(false);
            FindCtrlAs<QCheckBox>(&dlg, 1002)->setChecked(on);
            FindCtrlAs<QCheckBox>(&dlg, 1004)->setChecked(on);
            QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, 1), Qt::LeftButton);
            return dlg.result() == QDialog::Accepted;
        };
        EXPECT_TRUE(v->OnCommand(32942));
        for (CGridCtrl* g : {v->BidGrid(), v->AskGrid()}) {
            EXPECT_EQ(g->GetColumnWidth(kBrokerCode), on ? 40 : 0);
            EXPECT_EQ(g->GetColumnWidth(kBrokerName), on ? 80 : 0);
        }
    }
}

// The book grids' column widths come from the section and go back into it as the trader left them.
TEST_F(LadderTest, TheBookGridsColumnWidthsAreReadFromTheSectionAndWrittenBack) {
    services.ladder = false;
    WritePrivateProfileString("Dome-2", "AutosizeCols", "0", env.settingsFile.c_str());
    WritePrivateProfileString("Dome-2", "BidWidths", "70,40,45,0,90", env.settingsFile.c_str());
    WritePrivateProfileString("Dome-2", "AskWidths", "71,41,46,30,0", env.settingsFile.c_str());
    auto f = OpenQuoted();
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    CDomeView* v = f->View();
    const std::array<int, 5> bid{70, 40, 45, 0, 90}, ask{71, 41, 46, 30, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(v->BidGrid()->GetColumnWidth(k), bid[static_cast<std::size_t>(k)]) << "bid column " << k;
        EXPECT_EQ(v->AskGrid()->GetColumnWidth(k), ask[static_cast<std::size_t>(k)]) << "ask column " << k;
    }
    v->AskGrid()->SetColumnWidth(kBrokerName, 85);  // the trader widens the ask grid's name column
    f->SaveSettings(2);
    EXPECT_EQ(GetPrivateProfileString("Dome-2", "BidWidths", "", env.settingsFile.c_str()), "70,40,45,0,90");
    EXPECT_EQ(GetPrivateProfileString("Dome-2", "AskWidths", "", env.settingsFile.c_str()), "71,41,46,30,85");
    EXPECT_EQ(GetPrivateProfileString("Dome-2", "AskCols", "", env.settingsFile.c_str()), "0,1,2,3,4");
}

// A market the station does not entitle the trader to shows no book and, without its trades,
// no last price: the strip stays empty and the depth adds no level.
TEST_F(LadderTest, TheQuotesEntitlementDecidesWhatTheLadderShows) {
    for (int entitlement : {9, 8}) {
        auto f = Open("ESZ5");
        f->resize(420, 620);
        auto reply = LevelOneReply("ESZ5", 4125.0);
        reply->GetFirstQuoteItem()->QuoteEntitlement0 = entitlement;
        f->OnReply(reply.get());
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        f->OnSlowTick();
        CDomeView* v = f->View();
        EXPECT_EQ(v->Ladder().showLast, entitlement == 9);
        EXPECT_FALSE(v->Ladder().showBook);
        EXPECT_TRUE(v->Ladder().Levels(true).empty()) << "levels of a book the trader may not see";
        EXPECT_EQ(v->Strip().labels[kStripBid].text, "");
        EXPECT_EQ(v->Strip().labels[kStripLast].text.empty(), entitlement != 9);
    }
}

// A position message puts the order quantity back into the bar, unless PosChg keeps what the
// trader typed.
TEST_F(LadderTest, APositionChangeResetsTheTypedQuantityUnlessPosChgKeepsIt) {
    for (bool keep : {false, true}) {
        services.entry.posChg = keep;
        auto f = OpenQuoted();
        f->OnReply(DepthReply("ESZ5", 4124.75).get());
        CDomeView* v = f->View();
        ASSERT_EQ(v->BarAccountText(), "ACC1");
        const std::string preset = v->QuantityEdit()->text().toStdString();
        ASSERT_NE(preset, "7");
        v->QuantityEdit()->setText("7");
        CPositionMsg pos;
        pos.Sym = "ESZ5";
        pos.Acct = "ACC1";
        pos.SharesBot = 3;
        f->OnSubscribedData(&pos, nullptr);
        EXPECT_EQ(v->QuantityEdit()->text().toStdString(), keep ? "7" : preset) << "PosChg " << keep;
    }
}

// After a new login the window subscribes again; the replies that follow leave the bar as the
// trader left it, while a symbol the trader picks fills it again.
TEST_F(LadderTest, TheRepliesAfterANewLoginLeaveTheBarAsTyped) {
    auto f = OpenQuoted();
    f->OnReply(DepthReply("ESZ5", 4124.75).get());
    CDomeView* v = f->View();
    v->QuantityEdit()->setText("7");
    f->Resubscribe();
    f->OnReply(LevelOneReply("ESZ5", 4126.0).get());
    f->OnReply(DepthReply("ESZ5", 4125.75).get());
    EXPECT_EQ(v->QuantityEdit()->text().toStdString(), "7");
    f->ChangeSymbol("ESH6", false, false);
    f->OnReply(LevelOneReply("ESH6", 4150.0).get());
    f->OnReply(DepthReply("ESH6", 4149.75).get());
    EXPECT_NE(v->QuantityEdit()->text().toStdString(), "7");
}
