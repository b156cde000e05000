// The Level 1 window's extended form, driven with QTest on a scripted feed and a fake gate: the
// switch and back, a stop-limit order with its second price, SWIPE, the way back to the plain
// form, the station list filled from its reply, and two quick clicks sending two orders.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "gui/format/ResText.h"
#include "resources/KelresApi.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

namespace {

struct StopHost : l1test::FakeHost {
    std::vector<std::pair<std::string, double>> stops;
    void ApplyStopPriceType(COrderMsg& o, const std::string& price, const std::string& type, double second,
                            const CQuoteInfo* q) override
    {
        ApplyPriceType(o, price, q);
        stops.emplace_back(type, second);
        o.StpPrice = second;
        l1test::MarkStopType(o, type);
    }
    char DefaultTif(const std::string&) const override { return 'D'; }
    std::string DefaultCurrency(const std::string&, const CQuoteInfo*) const override { return "USD"; }
    bool DestAonPreset(const std::string& dest) const override { return dest == "ARCA"; }
};

struct ViewExFixture : ::testing::Test {
    l1test::FakeContext ctx;
    StopHost app;
    l1test::FakeGate gate;
    std::vector<std::string> stationRequests;
    std::vector<std::string> tifs; // the enabled TIF texts; empty: none configured
    // The application's destinations; like the running program's, they hold the quote's default.
    std::vector<std::string> destNames{"NSDQ"};
    std::vector<std::pair<std::string, bool>> quoteRequests;
    std::unique_ptr<CLevelOneFrame> frame;
    std::unique_ptr<COrderMsg> replace; // an order handed over to be replaced, when a test gives one
    std::unique_ptr<COrderUpdateItem> edited; // an open order the window changes, when a test gives one
    std::map<int, COrderUpdateItem> cacheOrders; // the cache's equity orders by record id

    void Make()
    {
        ctx.acctForDest["NSDQ"] = "ACC1";
        ctx.quoteDest = "NSDQ";
        app.features2 = 0x8001;
        CL1FrameServices s;
        s.Gate = &gate;
        s.Context = &ctx;
        s.App = &app;
        s.RequestQuote = [this](const std::string& sym, bool sub) { quoteRequests.emplace_back(sym, sub); };
        if (!destNames.empty())
            s.DestinationNames = [this] { return destNames; };
        s.RequestStationList = [this](const std::string& a) {
            stationRequests.push_back(a);
            return true;
        };
        if (!tifs.empty())
            s.EnabledTifs = [this] { return tifs; };
        s.GlobalDefaults.QtyToOpen = 100;
        s.GlobalDefaults.FlatPrice = "Flat";
        s.GlobalDefaults.BuyPrice = "125.50";
        s.GlobalDefaults.SellPrice = "125.40";
        s.GlobalDefaults.AfterAction = 2;
        s.FindEquityOrder = [this](int id) -> const COrderUpdateItem* {
            auto it = cacheOrders.find(id);
            return it == cacheOrders.end() ? nullptr : &it->second;
        };
        frame = std::make_unique<CLevelOneFrame>(s, nullptr);
        if (replace)
            frame->SetReplaceOrder(std::move(replace));
        if (edited)
            frame->SetEditedOrder(std::move(edited));
        frame->resize(1000, 220);
        frame->show();
        frame->activateWindow();
        frame->StartUp();
        QApplication::processEvents();
        if (!frame->ReplaceOrderMsg() && !frame->EditedOrder())
            frame->ChangeSymbol("IBM");
        CQuoteInfo q;
        q.Sym = "IBM";
        q.BidPrice = 125.40;
        q.AskPrice = 125.50;
        q.LastPrice = 125.45;
        q.OpenPrice = 124;
        frame->OnQuoteReply(&q);
    }
    template <class W = QWidget>
    W* Ctrl(int id) const
    {
        for (QWidget* w : frame->ViewEx()->findChildren<QWidget*>())
            if (w->property("ctrlId").toInt() == id)
                return qobject_cast<W*>(w);
        return nullptr;
    }
    void Choose(int id, const QString& text)
    {
        auto* c = Ctrl<QComboBox>(id);
        ASSERT_NE(c, nullptr);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(ViewExFixture, StopLimitOrderWithItsSecondPrice)
{
    Make();
    frame->OnCommand(32789);
    ASSERT_TRUE(frame->IsExtended());
    EXPECT_FALSE(frame->View()->isVisible());
    EXPECT_EQ(frame->ViewEx()->Text(L1Field::Symbol), "IBM") << "the shared fields come across";
    EXPECT_EQ(frame->ViewEx()->Text(L1Field::Side), "BUY");
    EXPECT_EQ(frame->ViewEx()->Text(L1Field::Acct), "ACC1");
    EXPECT_EQ(Ctrl<QComboBox>(1217)->currentText(), "DAY") << "the destination's TIF";

    auto* second = Ctrl<QLineEdit>(1134);
    EXPECT_FALSE(second->isEnabled());
    Choose(1139, "STP LMT");
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(Ctrl<QLabel>(1224)->text(), "Limit Price") << "a stop limit's second price is its limit";
    EXPECT_FALSE(Ctrl<QPushButton>(32785)->isEnabled()) << "the plain form cannot show a stop type";

    // Without a second price the order is refused and the focus goes there.
    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    EXPECT_TRUE(gate.sent.empty());
    ASSERT_FALSE(app.warnings.empty());
    EXPECT_EQ(app.warnings.back().second, 2862);
    EXPECT_TRUE(second->hasFocus());

    QTest::keyClicks(second, "125.60");
    Ctrl<QCheckBox>(1149)->click();
    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'B');
    EXPECT_EQ(gate.sent[0].Qty, 100);
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.50);
    ASSERT_EQ(app.stops.size(), 1u);
    EXPECT_EQ(app.stops[0], std::make_pair(std::string("STP LMT"), 125.60));
    tvltest::SaveScreenshot(frame.get(), "level1_extended_stop_limit");

    // Back to the plain form only once nothing extended is left.
    Ctrl<QCheckBox>(1149)->click();
    Choose(1139, "NONE");
    EXPECT_TRUE(Ctrl<QPushButton>(32785)->isEnabled());
    QTest::mouseClick(Ctrl<QPushButton>(32785), Qt::LeftButton);
    EXPECT_FALSE(frame->IsExtended());
    EXPECT_TRUE(frame->View()->isVisible());
    EXPECT_EQ(frame->View()->Text(L1Field::Symbol), "IBM");
}

TEST_F(ViewExFixture, SwipeClearsTheStopAndSellPlusKeepsTheExtendedForm)
{
    app.features = 0x10000; // trailing stops
    Make();
    frame->SwitchView(true);
    Choose(1139, "T-STP");
    EXPECT_EQ(Ctrl<QLabel>(1224)->text(), "Trail Increment") << "a trailing stop's second price is its increment";
    QTest::keyClicks(Ctrl<QLineEdit>(1134), "0.5");
    auto* dest = Ctrl<QComboBox>(1162);
    dest->addItem("NSDQ");
    dest->addItem("SWIPE");
    Choose(1162, "SWIPE");
    EXPECT_EQ(Ctrl<QComboBox>(1139)->currentText(), "");
    EXPECT_EQ(Ctrl<QLineEdit>(1134)->text(), "");
    EXPECT_FALSE(Ctrl<QComboBox>(1139)->isEnabled());
    EXPECT_EQ(Ctrl<QLabel>(1224)->text(), "Swipe Price");

    Choose(1162, "NSDQ");
    Choose(1306, "SELL+");
    EXPECT_FALSE(Ctrl<QPushButton>(32785)->isEnabled());
    Ctrl<QComboBox>(1217)->setCurrentText("GTD");
    EXPECT_TRUE(Ctrl(2298)->isEnabled());
}

// The extended form's quantity and second price have their up-down arrows, as the plain form's
// quantity has: the quantity steps by the window's default, the second price by the symbol's step
// and only while the stop type takes one.
TEST_F(ViewExFixture, QuantityAndSecondPriceStepByTheirArrows)
{
    Make();
    frame->SwitchView(true);
    const auto press = [this](int id, int arrow) {
        QWidget* spin = Ctrl(id);
        ASSERT_NE(spin, nullptr) << id;
        const QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2) << id;
        QTest::mouseClick(arrows[arrow], Qt::LeftButton);
    };
    auto* qty = Ctrl<QLineEdit>(1307);
    qty->setText("100");
    press(1320, 0);
    EXPECT_EQ(qty->text(), "200");
    press(1320, 1);
    EXPECT_EQ(qty->text(), "100");

    EXPECT_FALSE(Ctrl(1151)->isEnabled()) << "no stop type, no second price";
    Choose(1139, "STP LMT");
    ASSERT_TRUE(Ctrl(1151)->isEnabled());
    auto* second = Ctrl<QLineEdit>(1134);
    second->setText("125.10");
    press(1151, 0);
    EXPECT_EQ(second->text(), "125.11");
    press(1151, 1);
    press(1151, 1);
    EXPECT_EQ(second->text(), "125.09");
}

// Clear (ClearAction 0) empties the window for a fresh order: no account, destination or side, and
// none of the extended form's own choices (boxes, broker, TIF, station, stop) carried over.
TEST_F(ViewExFixture, ClearEmptiesTheExtendedChoicesForAFreshOrder)
{
    Make();
    frame->SwitchView(true);
    Choose(1139, "STP LMT");
    Ctrl<QLineEdit>(1134)->setText("125.10");
    for (int id : {1149, 1150, 1005})
        Ctrl<QCheckBox>(id)->setChecked(true);
    Ctrl<QLineEdit>(1128)->setText("BRKR");
    Ctrl<QComboBox>(1567)->setEditText("ST1");
    ASSERT_FALSE(frame->ViewEx()->Text(L1Field::Acct).empty());
    QTest::mouseClick(Ctrl<QPushButton>(1127), Qt::LeftButton);
    const CL1ExtValues v = frame->ViewEx()->Values();
    EXPECT_EQ(v.Symbol, "");
    EXPECT_EQ(v.Acct, "");
    EXPECT_EQ(v.Dest, "");
    EXPECT_EQ(v.Side, "");
    EXPECT_EQ(v.Qty, "0");
    EXPECT_EQ(v.StopType, "");
    EXPECT_EQ(v.StopLimit, "");
    EXPECT_FALSE(v.Box1149 || v.Box1150 || v.Box1005 || v.Box1140 || v.Box1004);
    EXPECT_EQ(v.ExecBroker, "");
    EXPECT_EQ(v.Station, "");
    EXPECT_EQ(v.Tif, "");
    EXPECT_EQ(v.Commission, "<No Commission>");
}

// A destination that presets all-or-none checks box 1140 when chosen, and that box alone does not
// hold the window in the extended form; another destination unchecks it. The boxes carry their texts.
TEST_F(ViewExFixture, DestinationsAllOrNonePresetFollowsTheChoice)
{
    SetGuiResTextLoader([](int id) { return id >= 2913 && id <= 2915 ? "#" + std::to_string(id) : std::string(); });
    Make();
    frame->SwitchView(true);
    auto* dest = Ctrl<QComboBox>(1162);
    dest->addItem("NSDQ");
    dest->addItem("ARCA");
    auto* aon = Ctrl<QCheckBox>(1140);
    EXPECT_FALSE(aon->isChecked());
    Choose(1162, "ARCA");
    EXPECT_TRUE(aon->isChecked());
    EXPECT_EQ(Ctrl<QComboBox>(1161)->currentText(), "USD") << "the destination's currency comes with it";
    EXPECT_TRUE(Ctrl<QPushButton>(32785)->isEnabled()) << "the preset is no extended value";
    aon->click();
    EXPECT_FALSE(Ctrl<QPushButton>(32785)->isEnabled()) << "unchecking the preset is";
    Choose(1162, "NSDQ");
    EXPECT_FALSE(aon->isChecked());
    EXPECT_EQ(aon->toolTip(), "#2913");
    EXPECT_EQ(Ctrl<QCheckBox>(1149)->toolTip(), "#2914");
    EXPECT_EQ(Ctrl<QCheckBox>(1150)->toolTip(), "#2915");
    SetGuiResTextLoader(nullptr);
}

// The TIF list holds the enabled texts in its own order, and follows a settings change.
TEST_F(ViewExFixture, TifListFollowsTheEnabledTexts)
{
    tifs = {"IOC", "GTD", "DAY"};
    Make();
    frame->SwitchView(true);
    auto* tif = Ctrl<QComboBox>(1217);
    auto items = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < tif->count(); ++i)
            out.push_back(tif->itemText(i).toStdString());
        return out;
    };
    EXPECT_EQ(items(), (std::vector<std::string>{"", "DAY", "IOC", "GTD"}));
    EXPECT_EQ(tif->currentText(), "DAY");
    tifs = {"DAY", "FOK"};
    frame->OnSettingsChanged(0, 0);
    EXPECT_EQ(items(), (std::vector<std::string>{"", "DAY", "FOK"}));
    EXPECT_EQ(tif->currentText(), "DAY") << "the chosen TIF stays";
}

// Each quoted symbol goes on top of the symbol list once; the list goes across to the other form
// and back.
TEST_F(ViewExFixture, SymbolHistoryKeepsItsOrderAcrossTheForms)
{
    Make();
    auto quote = [&](const char* sym) {
        frame->ChangeSymbol(sym);
        CQuoteInfo q;
        q.Sym = sym;
        q.BidPrice = 10.0;
        q.AskPrice = 10.1;
        frame->OnQuoteReply(&q);
    };
    quote("MSFT");
    quote("IBM");
    auto items = [&](QWidget* w) {
        auto* c = qobject_cast<QComboBox*>(w);
        std::vector<std::string> out;
        for (int i = 0; c && i < c->count(); ++i)
            out.push_back(c->itemText(i).toStdString());
        return out;
    };
    const std::vector<std::string> expected{"IBM", "MSFT"};
    EXPECT_EQ(items(frame->FieldControl(L1Field::Symbol)), expected);
    frame->SwitchView(true);
    EXPECT_EQ(items(Ctrl(1008)), expected);
    EXPECT_EQ(frame->ViewEx()->Text(L1Field::Symbol), "IBM");
    frame->SwitchView(false);
    EXPECT_EQ(items(frame->FieldControl(L1Field::Symbol)), expected);
    EXPECT_EQ(frame->View()->Text(L1Field::Symbol), "IBM");
}

TEST_F(ViewExFixture, StationListIsAskedForAndFilledFromTheReply)
{
    Make();
    frame->SwitchView(true);
    auto* station = Ctrl<QComboBox>(1567);
    station->showPopup();
    station->hidePopup();
    ASSERT_EQ(stationRequests, std::vector<std::string>{"ACC1"}) << "asked without waiting";
    EXPECT_EQ(station->count(), 0);
    frame->OnStationListReply("ACC1", {"ST1", "", "ST2"});
    ASSERT_EQ(station->count(), 3);
    EXPECT_EQ(station->itemText(0), "");
    EXPECT_EQ(station->itemText(2), "ST2");
    // An unknown account is not asked for.
    frame->ViewEx()->SetText(L1Field::Acct, "NOPE");
    station->showPopup();
    station->hidePopup();
    EXPECT_EQ(stationRequests.size(), 1u);
    EXPECT_EQ(station->count(), 0);
}

TEST_F(ViewExFixture, TwoQuickClicksSendTwoOrders)
{
    Make();
    frame->SwitchView(true);
    // What the window system reports for two quick clicks: a click, then a double click and a release.
    auto* send = Ctrl<QPushButton>(1002);
    QTest::mouseClick(send, Qt::LeftButton);
    QTest::mouseDClick(send, Qt::LeftButton);
    QTest::mouseRelease(send, Qt::LeftButton);
    EXPECT_EQ(gate.sent.size(), 2u);
}

} // namespace

// Each field's caption is the text of its own id in the language table: a wrong id once put
// "Start Time" above the commission schedule and a hex flag value on the two order-flag boxes.
TEST_F(ViewExFixture, CaptionsNameTheirFields)
{
    SetGuiResTextLoader([](int id) {
        const char* t = TvlResString(static_cast<unsigned>(id));
        return std::string(t ? t : "");
    });
    struct Restore {
        ~Restore() { SetGuiResTextLoader(nullptr); }
    } restore;
    Make();
    frame->OnCommand(32789);
    auto* grid = qobject_cast<QGridLayout*>(frame->ViewEx()->layout());
    ASSERT_NE(grid, nullptr);
    auto captionAbove = [&](int id) {
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(Ctrl(id)), &row, &col, &rs, &cs);
        QLayoutItem* above = grid->itemAtPosition(row - 1, col);
        auto* label = above ? qobject_cast<QLabel*>(above->widget()) : nullptr;
        return label ? label->text() : QString("<none>");
    };
    const std::pair<int, int> captions[] = {{1139, 3589}, {1217, 2739}, {1161, 6074},
                                            {1600, 3562}, {1567, 3729}, {1128, 2733}};
    for (const auto& [ctrl, text] : captions)
        EXPECT_EQ(captionAbove(ctrl), QString::fromStdString(GuiResText(text, ""))) << "control " << ctrl;
    EXPECT_EQ(captionAbove(1600), "Commission");
    EXPECT_EQ(Ctrl<QComboBox>(1600)->currentText(), QString::fromStdString(GuiResText(2861, ""))) << "no schedule chosen yet";
    EXPECT_EQ(Ctrl<QCheckBox>(1004)->text(), "Marker") << "the order flag the order list marks";
    EXPECT_EQ(Ctrl<QCheckBox>(1005)->text(), "T+1") << "the settlement the order list shows for it";
    EXPECT_EQ(Ctrl<QPushButton>(1127)->text(), "Clear");
    tvltest::SaveScreenshot(frame.get(), "level1_extended_captions");
}

// A station configuration with the swipe entitlement: SWIPE joins the destinations, (Current) the
// price list; the currency box follows its entitlement; the symbol is asked for again.
TEST_F(ViewExFixture, StationConfigurationRefillsTheListsByTheEntitlements)
{
    SetGuiResTextLoader([](int id) {
        const char* t = TvlResString(static_cast<unsigned>(id));
        return std::string(t ? t : "");
    });
    struct Restore {
        ~Restore() { SetGuiResTextLoader(nullptr); }
    } restore;
    destNames = {"NSDQ", "ARCA"};
    Make();
    frame->SwitchView(true);
    auto items = [&](int id) {
        std::vector<std::string> out;
        auto* c = Ctrl<QComboBox>(id);
        for (int i = 0; c && i < c->count(); ++i)
            out.push_back(c->itemText(i).toStdString());
        return out;
    };
    auto has = [&](int id, const char* t) {
        const auto v = items(id);
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    EXPECT_FALSE(has(1162, "SWIPE"));
    EXPECT_FALSE(has(1310, "(Current)"));
    EXPECT_TRUE(has(1310, "(Bid)"));
    EXPECT_TRUE(Ctrl<QComboBox>(1161)->isEnabled());

    app.features = 0x20000;
    app.features2 = 0x1; // currency choice withdrawn
    destNames.push_back("SWIPE");
    quoteRequests.clear();
    frame->OnStationConfig();
    EXPECT_TRUE(has(1162, "SWIPE"));
    EXPECT_TRUE(has(1310, "(Current)"));
    EXPECT_FALSE(Ctrl<QComboBox>(1161)->isEnabled());
    EXPECT_EQ(quoteRequests, (std::vector<std::pair<std::string, bool>>{{"IBM", false}, {"IBM", true}}));
}

namespace {

// An order handed over to be replaced: the extended form shows its fields, the quote reply keeps
// them, and Send carries the replace marks and closes the window.
TEST_F(ViewExFixture, ReplaceOrderFillsTheFormAndItsSendReplaces)
{
    replace = std::make_unique<COrderMsg>();
    COrderMsg& o = *replace;
    o.Sym = "IBM";
    o.Side = 'S';
    o.Qty = 700;
    o.Acct = "ACC1";
    o.Dest = "NSDQ";
    o.PriceType = 8;
    o.StpPrice = 125.10;
    o.LmtPrice = 125.05;
    o.Tif = 'G';
    o.Display = 200;
    o.ExecBroker = "BRK7";
    Make();
    ASSERT_TRUE(frame->IsExtended());
    ASSERT_FALSE(quoteRequests.empty());
    EXPECT_EQ(quoteRequests.back(), std::make_pair(std::string("IBM"), true));
    CLevelOneViewEx* ex = frame->ViewEx();
    EXPECT_EQ(ex->Text(L1Field::Symbol), "IBM");
    EXPECT_EQ(ex->Text(L1Field::Side), "SELL") << "the quote reply keeps the order's side";
    EXPECT_EQ(ex->Text(L1Field::Qty), "700");
    EXPECT_EQ(ex->Text(L1Field::Price), "125.1");
    EXPECT_EQ(Ctrl<QComboBox>(1139)->currentText(), "STP LMT");
    EXPECT_EQ(Ctrl<QLineEdit>(1134)->text(), "125.05");
    EXPECT_EQ(Ctrl<QComboBox>(1217)->currentText(), "GTC");
    tvltest::SaveScreenshot(frame.get(), "level1_replace_order");

    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 700);
    EXPECT_EQ(gate.sent[0].Source, 'C');
    EXPECT_EQ(gate.sent[0].Display, 200);
    EXPECT_EQ(gate.sent[0].ExecBroker, "BRK7");
    ASSERT_EQ(app.stops.size(), 1u);
    EXPECT_EQ(app.stops[0], std::make_pair(std::string("STP LMT"), 125.05));
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible()) << "the window closes after the replace";
}

} // namespace

namespace {

// An open order the window changes: its open quantity and price on the extended form, side and
// symbol fixed, and Send changes that order (its record id and the desk-order flag).
TEST_F(ViewExFixture, EditedOrderKeepsSideAndSymbolAndSendsAsTheOrdersChange)
{
    edited = std::make_unique<COrderUpdateItem>();
    edited->Sym = "IBM";
    edited->Side = 'B';
    edited->Qty = 500;
    edited->LvsQty = 300;
    edited->PriceType = 5;
    edited->LmtPrice = 125.2;
    edited->RecordId = 4711;
    edited->Tif = 'G';
    Make();
    ASSERT_TRUE(frame->IsExtended());
    CLevelOneViewEx* ex = frame->ViewEx();
    EXPECT_EQ(ex->Text(L1Field::Qty), "300");
    EXPECT_EQ(ex->Text(L1Field::Price), "125.2");
    EXPECT_EQ(ex->Text(L1Field::Side), "BUY");
    EXPECT_EQ(ex->Text(L1Field::Dest), "NSDQ") << "the quote's default destination";
    EXPECT_EQ(Ctrl<QComboBox>(1217)->currentText(), "GTC") << "the order's own TIF";
    EXPECT_FALSE(ex->GetControl(L1Field::Side)->isEnabled());
    EXPECT_FALSE(ex->GetControl(L1Field::Symbol)->isEnabled());
    ex->SetText(L1Field::Acct, "ACC1");
    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u) << (app.warnings.empty() ? std::string("no warning") : app.warnings.back().first + " id " + std::to_string(app.warnings.back().second));
    EXPECT_EQ(gate.sent[0].ParentRecordId, 4711);
    EXPECT_NE(gate.sent[0].OrderFlags & 0x1000000, 0);
    EXPECT_EQ(gate.sent[0].Qty, 300);

    // Side and symbol stay locked in whichever form the window goes to.
    for (unsigned command : {32785u, 32789u}) {
        frame->OnCommand(command);
        ASSERT_EQ(frame->IsExtended(), command == 32789u);
        EXPECT_FALSE(frame->FieldControl(L1Field::Side)->isEnabled()) << command;
        EXPECT_FALSE(frame->FieldControl(L1Field::Symbol)->isEnabled()) << command;
    }
}

// A rebuilt cache takes the edited order away: sends are plain orders until the equity order list
// has come again and the window has found the order by its record id.
TEST_F(ViewExFixture, EditedOrderIsFoundAgainWhenTheEquityListComes)
{
    edited = std::make_unique<COrderUpdateItem>();
    edited->Sym = "IBM";
    edited->Side = 'B';
    edited->Qty = 500;
    edited->LvsQty = 300;
    edited->PriceType = 5;
    edited->LmtPrice = 125.2;
    edited->RecordId = 4711;
    edited->Tif = 'G';
    const COrderUpdateItem listed = *edited;
    Make();
    ASSERT_TRUE(frame->IsExtended());
    CLevelOneViewEx* ex = frame->ViewEx();
    ex->SetText(L1Field::Acct, "ACC1");

    frame->OnCacheRebuilt();
    EXPECT_EQ(frame->EditedOrder(), nullptr);
    EXPECT_EQ(frame->EditedRecordId(), 4711) << "the record id outlives the rebuild";
    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u) << (app.warnings.empty() ? std::string("no warning") : app.warnings.back().first + " id " + std::to_string(app.warnings.back().second));
    EXPECT_EQ(gate.sent[0].ParentRecordId, 0);
    EXPECT_EQ(gate.sent[0].OrderFlags & 0x1000000, 0);

    // Another class's list, or the equity list without the order, finds nothing.
    cacheOrders[4711] = listed;
    char options = 'O';
    frame->OnOrderListReply(&options);
    EXPECT_EQ(frame->EditedOrder(), nullptr);
    char equities = 'E';
    frame->OnOrderListReply(&equities);
    ASSERT_NE(frame->EditedOrder(), nullptr);
    ex->SetText(L1Field::Qty, "300");
    ex->SetText(L1Field::Price, "125.2");
    QTest::mouseClick(Ctrl<QPushButton>(1002), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].ParentRecordId, 4711);
    EXPECT_NE(gate.sent[1].OrderFlags & 0x1000000, 0);
}

} // namespace
