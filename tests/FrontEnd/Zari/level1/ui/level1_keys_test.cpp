// The Level 1 window's keys with QTest on a scripted feed and a fake gate: the Enter rules, quick
// mode, keypad quantities, type-ahead, hotkeys of both ranges (loading another symbol first),
// cancel actions, the checks of hotkey orders and drops.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/NumberFormat.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include <QCheckBox>

namespace {

// One press and release exactly as given: QTest's clicks would press the modifier keys first.
void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString());
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

struct FakeKeys : IL1KeyHost {
    std::vector<std::string> calls;
    bool yes = true, algo = false;
    bool AskYesNo(const std::string& t, int c) override
    {
        calls.push_back("ask " + std::to_string(c) + " " + t);
        return yes;
    }
    void Warn(const std::string& t, const std::string& c) override { calls.push_back("warn " + c + ": " + t); }
    void CancelOrders(const std::string& s, int f, char i) override
    {
        calls.push_back("cancel " + s + " " + std::to_string(f) + " " + i);
    }
    void CancelMostAggressive(const std::string& s, char, int m) override
    {
        calls.push_back("aggr " + s + " " + std::to_string(m));
    }
    void ConfirmAndCancelOrder(const std::string& s, char, bool lifo) override
    {
        calls.push_back("one " + s + (lifo ? " lifo" : ""));
    }
    bool IsAlgoEnabled() const override { return algo; }
    void ActivateNextWindow(bool prev) override { calls.push_back(prev ? "prev" : "next"); }
    void DoGlobalAction(const CHotKeyRow& r) override { calls.push_back("global " + std::to_string(r.Action)); }
    void OpenLevelOneWithOrder(const COrderMsg& o, int n) override
    {
        calls.push_back("open " + o.Sym + " x" + std::to_string(n));
    }
    bool attribOk = false;
    std::vector<CL1AttribRequest> attribs;
    bool RunOrderAttributes(const CL1AttribRequest& r) override
    {
        attribs.push_back(r);
        return attribOk;
    }
    void ResetOrderAttributes() override { calls.push_back("reset attributes"); }
    void FireLinkedSymbolEvent(int, const std::string& a, const std::string& b) override
    {
        calls.push_back("linked " + a + "," + b);
    }
};

CHotKeyRow OrderRow(int vk, int action, const std::string& symbol)
{
    CHotKeyRow r;
    r.VirtualKey = static_cast<std::uint16_t>(QtKeyToVirtualKey(vk));
    r.Kind = hk::kKindOrder;
    r.Action = action;
    r.Quantity = 300;
    r.Symbol = symbol;
    r.OrderType = 0; // a plain limit by the row's price
    r.LimitBase = "125.25";
    r.Destination = "NSDQ";
    r.Account = "ACC1";
    r.Tif = "DAY";
    r.RepeatCount = 1;
    return r;
}
CHotKeyRow ActionRow(int vk, int action)
{
    CHotKeyRow r;
    r.VirtualKey = static_cast<std::uint16_t>(QtKeyToVirtualKey(vk));
    r.Kind = hk::kKindAction;
    r.Action = action;
    return r;
}

// The pre-send step as the application does it: a price makes a limit, no price leaves the type 0.
struct PricingHost : l1test::FakeHost {
    void ApplyPriceType(COrderMsg& o, const std::string& price, const CQuoteInfo* q) override
    {
        FakeHost::ApplyPriceType(o, price, q);
        o.PriceType = o.LmtPrice > 0 ? 5 : 0;
    }
};

struct KeysFixture : ::testing::Test {
    l1test::FakeContext ctx;
    PricingHost app;
    l1test::FakeGate gate;
    FakeKeys keys;
    CHotKeyTable table;
    std::vector<std::pair<std::string, bool>> requests;
    std::unique_ptr<CLevelOneFrame> frame;
    CL1KeyOptions options;
    std::map<std::string, int> positions; // by account

    void Make(std::vector<CHotKeyRow> rows = {})
    {
        std::vector<std::string> lines;
        std::uint16_t id = hk::kFirstCommandId;
        for (CHotKeyRow& r : rows) {
            r.CommandId = id++;
            lines.push_back(r.Format());
        }
        table.SetMode(2);
        table.SetModifierType(1); // Ctrl sends
        table.LoadLines(lines);
        table.BuildFromRows();
        ctx.acctForDest["NSDQ"] = "ACC1";
        ctx.quoteDest = "NSDQ";
        app.accounts = {"ACC1"};
        CL1FrameServices s;
        s.Gate = &gate;
        s.Context = &ctx;
        s.App = &app;
        s.Keys = &keys;
        s.HotKeys = &table;
        s.KeyOptions = options;
        s.RequestQuote = [this](const std::string& sym, bool sub) { requests.emplace_back(sym, sub); };
        s.PositionOf = [this](const std::string&, const std::string& acct, char) {
            auto it = positions.find(acct);
            return it == positions.end() ? 0 : it->second;
        };
        // The quote's value of a price expression, as the application works it out.
        s.PriceTextToNumber = [](const std::string& text, const CQuoteInfo* q) {
            std::string base = text;
            double offset = 0.0;
            if (text.find('(') != std::string::npos)
                ParsePriceStr(text, base, offset);
            return L1PriceBaseValue(base, offset, q);
        };
        // Like the running program's, the destinations hold the quote's default.
        s.DestinationNames = [] { return std::vector<std::string>{"NSDQ"}; };
        s.GlobalDefaults.QtyToOpen = 100;
        s.GlobalDefaults.FlatPrice = "Flat";
        s.GlobalDefaults.BuyPrice = "125.50";
        s.GlobalDefaults.SellPrice = "125.40";
        s.GlobalDefaults.BuyPricePre = "125.50";
        s.GlobalDefaults.AfterAction = 2;
        frame = std::make_unique<CLevelOneFrame>(s, nullptr);
        frame->resize(900, 150);
        frame->show();
        frame->activateWindow();
        frame->StartUp();
        QApplication::processEvents();
    }
    void Reply(const std::string& sym, double bid = 125.40, double ask = 125.50)
    {
        CQuoteInfo q;
        q.Sym = sym;
        q.BidPrice = bid;
        q.AskPrice = ask;
        q.LastPrice = bid;
        q.OpenPrice = 124.0;
        q.ClosePrice = 120;
        frame->OnQuoteReply(&q);
    }
    void Load(const std::string& sym)
    {
        frame->ChangeSymbol(sym);
        Reply(sym);
    }
    QWidget* Field(L1Field f) const { return frame->View()->GetControl(f); }
    QLineEdit* Edit(L1Field f) const
    {
        if (auto* c = qobject_cast<QComboBox*>(Field(f)))
            return c->lineEdit();
        return qobject_cast<QLineEdit*>(Field(f));
    }
    QWidget* Focused(L1Field f)
    {
        Field(f)->setFocus();
        QApplication::processEvents();
        return Field(f);
    }
};

// Enter by kind, switch and focus: how many orders each press sends.
TEST_F(KeysFixture, EnterRulesDecideWhatTransmits)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool transmitKey, enterXmit, enterXmitSymbol;
        L1Field focus;
        size_t sent;
    } cases[] = {
        {"keypad Enter with TransmitKey", Qt::Key_Enter, Qt::KeypadModifier, true, false, false, L1Field::Price, 1},
        {"keypad Enter without TransmitKey", Qt::Key_Enter, Qt::KeypadModifier, false, false, false, L1Field::Price, 0},
        {"Ctrl+Enter always", Qt::Key_Return, Qt::ControlModifier, false, false, false, L1Field::Qty, 1},
        {"plain Enter with EnterXmit 0", Qt::Key_Return, Qt::NoModifier, true, false, false, L1Field::Qty, 0},
        {"plain Enter with EnterXmit", Qt::Key_Return, Qt::NoModifier, true, true, false, L1Field::Qty, 1},
        {"EnterXmitSymbol in the symbol", Qt::Key_Return, Qt::NoModifier, true, true, true, L1Field::Symbol, 0},
        {"EnterXmitSymbol elsewhere", Qt::Key_Return, Qt::NoModifier, true, true, true, L1Field::Price, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = {};
        options.TransmitKey = c.transmitKey;
        options.EnterXmit = c.enterXmit;
        options.EnterXmitSymbol = c.enterXmitSymbol;
        gate.sent.clear();
        Make();
        Load("IBM");
        QTest::keyClick(Focused(c.focus), c.key, c.mods);
        EXPECT_EQ(gate.sent.size(), c.sent);
    }
}

TEST_F(KeysFixture, TypedSymbolSendsAfterItsReplyWithItsOwnPrice)
{
    options.EnterXmit = true;
    Make();
    Load("IBM");
    QWidget* symbol = Focused(L1Field::Symbol);
    Edit(L1Field::Symbol)->setText("MSFT");
    QTest::keyClick(Field(L1Field::Qty), Qt::Key_Return);
    EXPECT_TRUE(gate.sent.empty()) << "nothing goes out before the new symbol's quote";
    EXPECT_EQ(requests.back(), std::make_pair(std::string("MSFT"), true));
    Reply("MSFT", 30.10, 30.20);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "MSFT");
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.50) << "the default price of the new symbol";
    (void)symbol;

    // An empty symbol warns and sends nothing.
    frame->ChangeSymbol("");
    QTest::keyClick(Focused(L1Field::Price), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(gate.sent.size(), 1u);
    ASSERT_FALSE(app.warnings.empty());
    EXPECT_EQ(app.warnings.back().second, 2862);
}

TEST_F(KeysFixture, QuickModeLettersPickTheSideAndAreTypedNowhere)
{
    Make({ActionRow(Qt::Key_F12, 31)});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Price), Qt::Key_F12);
    ASSERT_TRUE(frame->QuickOeMode());
    const QString price = Edit(L1Field::Price)->text();
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_S);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SELL");
    QTest::keyClick(target, Qt::Key_T);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SSHRT");
    QTest::keyClick(target, Qt::Key_B);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "BUY");
    EXPECT_EQ(Edit(L1Field::Price)->text(), price) << "the letters were consumed";
    QTest::keyClick(target, Qt::Key_3); // the quick-entry handler: preset 3 x 100
    EXPECT_EQ(Edit(L1Field::Qty)->text(), "300");
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(gate.sent.size(), 1u) << "the quick-entry handler's transmit";
    tvltest::SaveScreenshot(frame.get(), "level1_quick_mode");
}

// Keypad digits under NumPadQty, QuickOeQty and ExactQty.
TEST_F(KeysFixture, KeypadDigitsFillTheQuantity)
{
    struct Case {
        const char* name;
        bool quickQty, exact, shiftThousands;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* qty;
        bool qtyFocused;
    } cases[] = {
        {"digit moves into the quantity", false, false, false, {{Qt::Key_7, Qt::KeypadModifier}}, "7", true},
        {"preset", true, false, false, {{Qt::Key_3, Qt::KeypadModifier}}, "300", false},
        {"keypad 0 is ten", true, false, false, {{Qt::Key_0, Qt::KeypadModifier}}, "1000", false},
        {"exact digits with Ctrl", true, true, false,
         {{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_2, Qt::KeypadModifier | Qt::ControlModifier},
          {Qt::Key_5, Qt::KeypadModifier | Qt::ControlModifier}},
         "25", false},
        {"Shift+keypad navigation is the shifted digit", true, false, true,
         {{Qt::Key_End, Qt::KeypadModifier | Qt::ShiftModifier}}, "1000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = {};
        options.NumPadQty = true;
        options.QuickOeQty = c.quickQty;
        options.ExactQty = c.exact;
        options.ShiftThousands = c.shiftThousands;
        Make();
        Load("IBM");
        QWidget* price = Focused(L1Field::Price);
        for (auto [k, m] : c.keys)
            Press(QApplication::focusWidget() ? QApplication::focusWidget() : price, k, m);
        EXPECT_EQ(Edit(L1Field::Qty)->text().toStdString(), c.qty);
        EXPECT_EQ(Field(L1Field::Qty)->hasFocus(), c.qtyFocused);
    }
}

TEST_F(KeysFixture, AlphaSymTypesANewSymbolAndEnterReturnsToTheQuantity)
{
    options.AlphaSym = true;
    options.EnterXmit = true;
    options.EnterXmitSymbol = true;
    Make();
    Load("IBM");
    QTest::keyClicks(Focused(L1Field::Qty), "m");
    EXPECT_EQ(Edit(L1Field::Symbol)->text(), "m");
    ASSERT_TRUE(Edit(L1Field::Symbol)->hasFocus());
    QTest::keyClicks(Edit(L1Field::Symbol), "SFT");
    QTest::keyClick(Edit(L1Field::Symbol), Qt::Key_Return);
    EXPECT_TRUE(Field(L1Field::Qty)->hasFocus());
    EXPECT_TRUE(gate.sent.empty());
}

// With Enter not set to transmit, Enter in the symbol field returns to the field the letter was
// typed in, in either form (the extended form's own field, not the hidden plain one's), with the
// new symbol loaded.
TEST_F(KeysFixture, AlphaSymEnterReturnsToTheFieldInEitherForm)
{
    options.AlphaSym = true;
    Make();
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended" : "plain");
        Load("IBM");
        if (extended)
            frame->OnCommand(32789);
        ASSERT_EQ(frame->IsExtended(), extended);
        QWidget* qty = frame->FieldControl(L1Field::Qty);
        auto* symbol = qobject_cast<QComboBox*>(frame->FieldControl(L1Field::Symbol));
        qty->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(qty, "m");
        ASSERT_TRUE(symbol->lineEdit()->hasFocus());
        QTest::keyClicks(symbol->lineEdit(), "SFT");
        QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(qty->hasFocus());
        EXPECT_EQ(frame->Row().Symbol, "MSFT");
    }
}

TEST_F(KeysFixture, CtrlTabAndArrowsCycleWindows)
{
    Make();
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(keys.calls, (std::vector<std::string>{"next", "prev", "next", "prev"}));
}

// An order hotkey for another symbol loads it, and the modified key sends after its reply; a second
// press before the reply is ignored; the plain key only fills the form.
TEST_F(KeysFixture, HotkeyForAnotherSymbolSendsAfterItsQuote)
{
    Make({OrderRow(Qt::Key_F2, 1, "MSFT"), OrderRow(Qt::Key_F3, 2, "Current")});
    Load("IBM");
    QWidget* qty = Focused(L1Field::Qty);
    QTest::keyClick(qty, Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(qty, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(gate.sent.empty());
    EXPECT_EQ(frame->View()->Text(L1Field::Symbol), "MSFT");
    Reply("MSFT", 30.1, 30.2);
    ASSERT_EQ(gate.sent.size(), 1u) << "the second press was ignored";
    EXPECT_EQ(gate.sent[0].Sym, "MSFT");
    EXPECT_EQ(gate.sent[0].Side, 'B');
    EXPECT_EQ(gate.sent[0].Qty, 300);
    EXPECT_EQ(gate.sent[0].Dest, "NSDQ");

    // The current symbol acts at once; a plain key fills the form and sends nothing.
    QTest::keyClick(qty, Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[1].Side, 'S');
    QTest::keyClick(qty, Qt::Key_F2); // MSFT is loaded now: the row fills the form at once
    EXPECT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "BUY");
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "300");
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "125.25");
}

TEST_F(KeysFixture, ModifiedHotkeyWorksAgainAfterAnotherSymbolEndsItsWait)
{
    Make({OrderRow(Qt::Key_F2, 1, "MSFT"), OrderRow(Qt::Key_F3, 1, "Current")});
    Load("IBM");
    QWidget* qty = Focused(L1Field::Qty);
    QTest::keyClick(qty, Qt::Key_F2, Qt::ControlModifier);
    frame->ChangeSymbol("AAPL"); // the trader loads something else before the reply
    Reply("AAPL");
    QTest::keyClick(qty, Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "AAPL");
}

// A load hotkey with a stop type the plain form cannot show switches to the extended form and
// fills it there; the send hotkey sends the stop order from it.
TEST_F(KeysFixture, StopHotkeysUseTheExtendedForm)
{
    CHotKeyRow stop = OrderRow(Qt::Key_F6, 2, "Current");
    stop.OrderType = 3; // STP LMT
    stop.StopBase = "125.10";
    stop.Tif = "IOC";
    Make({stop});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F6);
    ASSERT_TRUE(frame->IsExtended());
    const CL1ExtValues v = frame->ViewEx()->Values();
    EXPECT_EQ(v.StopType, "STP LMT");
    EXPECT_EQ(v.StopLimit, "125.10");
    EXPECT_EQ(v.Tif, "IOC");
    EXPECT_EQ(v.Side, "SELL");
    EXPECT_EQ(v.Price, "125.25");
    EXPECT_TRUE(gate.sent.empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_DOUBLE_EQ(gate.sent[0].StpPrice, 0.0) << "the fake pre-send step sets no stop price";
    tvltest::SaveScreenshot(frame.get(), "level1_extended_from_hotkey");
}

TEST_F(KeysFixture, AlgoHotkeysAreRefused)
{
    CHotKeyRow algo = OrderRow(Qt::Key_F4, 1, "Current");
    algo.IsAlgo = true;
    algo.Strategy = "VWAP";
    Make({algo});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F4);
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(keys.calls, (std::vector<std::string>{
                              "warn Invalid Hotkey: Algo hotkeys can only be loaded in Algo Order Entry.",
                              "warn Invalid Hotkey: Trader not enabled for Algo hotkeys."}));
    EXPECT_TRUE(gate.sent.empty());
}

// A failing hotkey order is not sent: a warning, or with [OES-HotKeys] LevelOne a new window.
TEST_F(KeysFixture, RefusedHotkeyOrdersWarnOrOpenAWindow)
{
    CHotKeyRow market = OrderRow(Qt::Key_F5, 1, "Current");
    market.LimitBase = "";
    market.RepeatCount = 2;
    Make({market});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(gate.sent.empty());
    ASSERT_FALSE(app.warnings.empty());
    EXPECT_EQ(app.warnings.back(), std::make_pair(std::string("The price type is not valid."), 2862));

    options.HotKeysLevelOne = true;
    Make({market});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(gate.sent.empty());
    ASSERT_FALSE(keys.calls.empty());
    EXPECT_EQ(keys.calls.back(), "open IBM x2") << "the new window gets the row's count";
}

// Cancel key actions through the cache, asked first with MultiCxlConfirm; No sends nothing.
TEST_F(KeysFixture, CancelKeyActions)
{
    options.MultiCxlConfirm = true;
    Make({ActionRow(Qt::Key_F6, 23), ActionRow(Qt::Key_F7, 54), ActionRow(Qt::Key_F8, 9), ActionRow(Qt::Key_F9, 77)});
    Load("IBM");
    QWidget* qty = Focused(L1Field::Qty);
    QTest::keyClick(qty, Qt::Key_F6);
    QTest::keyClick(qty, Qt::Key_F7);
    QTest::keyClick(qty, Qt::Key_F8);
    QTest::keyClick(qty, Qt::Key_F9);
    keys.yes = false;
    QTest::keyClick(qty, Qt::Key_F6);
    ASSERT_EQ(keys.calls.size(), 7u);
    EXPECT_EQ(keys.calls[0].rfind("ask 2866 ", 0), 0u);
    EXPECT_EQ(keys.calls[1], "cancel IBM 60 E");
    EXPECT_EQ(keys.calls[2].rfind("ask 2874 ", 0), 0u);
    EXPECT_EQ(keys.calls[3], "aggr IBM 54");
    EXPECT_EQ(keys.calls[4], "one IBM");
    EXPECT_EQ(keys.calls[5], "global 77");
    EXPECT_EQ(keys.calls[6].rfind("ask 2866 ", 0), 0u) << "answered No: no cancel follows";
}

// Command 18 sends the current order with the dialog's attributes on OK only; key actions 52 and
// 53 step the destination combo, wrapping at its ends.
TEST_F(KeysFixture, OrderAttributesAndDestinationSteps)
{
    Make({ActionRow(Qt::Key_F10, 52), ActionRow(Qt::Key_F11, 53)});
    Load("IBM");
    app.features = 0x10000;
    frame->OnCommand(18);
    EXPECT_TRUE(gate.sent.empty()) << "Cancel sends nothing";
    ASSERT_EQ(keys.attribs.size(), 1u);
    EXPECT_EQ(keys.attribs[0].Dest, "NSDQ");
    EXPECT_EQ(keys.attribs[0].Qty, "100");
    EXPECT_TRUE(keys.attribs[0].TrailingOffered);
    keys.attribOk = true;
    frame->OnCommand(18);
    EXPECT_EQ(gate.sent.size(), 1u);
    ASSERT_FALSE(keys.calls.empty());
    EXPECT_EQ(keys.calls.back(), "reset attributes");

    frame->View()->SetChoices(L1Field::Dest, {"ARCA", "NSDQ", "BATS"});
    qobject_cast<QComboBox*>(Field(L1Field::Dest))->setCurrentIndex(2);
    QWidget* qty = Focused(L1Field::Qty);
    QTest::keyClick(qty, Qt::Key_F10);
    EXPECT_EQ(frame->View()->Text(L1Field::Dest), "ARCA");
    QTest::keyClick(qty, Qt::Key_F11);
    EXPECT_EQ(frame->View()->Text(L1Field::Dest), "BATS");
}

// In the extended form the dialog is given the stop type and the all-or-none box, so a trailing
// stop's order offers no second trailing amount.
TEST_F(KeysFixture, OrderAttributesOfTheExtendedFormCarryItsStopTypeAndAllOrNone)
{
    Make();
    Load("IBM");
    app.features = 0x10000;
    frame->SwitchView(true);
    ASSERT_TRUE(frame->IsExtended());
    frame->ViewEx()->SetStopType("T-STP");
    auto* aon = qobject_cast<QCheckBox*>(frame->ViewEx()->GetFieldControl(6));
    ASSERT_NE(aon, nullptr);
    aon->setChecked(true);
    frame->OnCommand(18);
    ASSERT_EQ(keys.attribs.size(), 1u);
    EXPECT_EQ(keys.attribs[0].StopType, frame->ViewEx()->Values().StopType);
    EXPECT_FALSE(keys.attribs[0].StopType.empty());
    EXPECT_TRUE(keys.attribs[0].AllOrNone);
}

// The Clear key action does what the Clear button does: with ClearAction 1 the symbol stays.
TEST_F(KeysFixture, TheClearKeyActionFollowsClearAction)
{
    options.ClearAction = 1;
    Make({ActionRow(Qt::Key_F6, 32)});
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F6);
    EXPECT_EQ(frame->View()->Text(L1Field::Symbol), "IBM");
    EXPECT_EQ(frame->Row().Symbol, "IBM");
}

TEST_F(KeysFixture, DroppedSymbolLoadsAndFocusesTheSide)
{
    Make();
    CDragAndDropInfo info;
    info.m_lstFirst = {"AAPL"};
    info.m_lstSecond = {""};
    info.m_lstThird = {""};
    QMimeData data;
    data.setText(QString::fromStdString(info.IncodeFixString()));
    EXPECT_TRUE(frame->OnDropText(&data));
    EXPECT_EQ(requests.back(), std::make_pair(std::string("AAPL"), true));
    EXPECT_TRUE(Field(L1Field::Side)->hasFocus());
    EXPECT_EQ(keys.calls.back(), "linked AAPL,");
    QMimeData empty;
    EXPECT_FALSE(frame->OnDropText(&empty));
}

TEST_F(KeysFixture, PriceStepHook)
{
    Make();
    Load("IBM");
    struct Case {
        const char* price;
        bool priceDef;
        const char* side;
        bool step;
    } cases[] = {{"", true, "BUY", true}, {"125.5", false, "BUY", true}, {"Ask", false, "BUY", false},
                 {"Ask", true, "", true}, {"Ask", true, "SELL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + "/" + c.side);
        frame->Settings().Defaults.PriceDef = c.priceDef;
        frame->View()->Select(L1Field::Side, c.side);
        frame->View()->SetText(L1Field::Price, c.price);
        EXPECT_EQ(frame->BeforePriceStep(), c.step);
    }
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "125.40") << "the keyword became the sell default";
}

// With prices as numbers, the prices a hotkey puts into the extended form and a side's default
// that replaces a keyword before a price step are the numbers their expressions come to.
TEST_F(KeysFixture, PricesAsNumbersInTheExtendedHotkeyAndThePriceStep)
{
    CHotKeyRow stop = OrderRow(Qt::Key_F6, 1, "Current");
    stop.OrderType = 3; // STP LMT
    stop.LimitBase = "(Bid)";
    stop.LimitOffset = 0.05;
    stop.StopBase = "(Ask)";
    stop.StopOffset = 0.10;
    Make({stop});
    frame->Settings().Defaults.PriceAsNum = true;
    Load("IBM");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F6);
    ASSERT_TRUE(frame->IsExtended());
    CL1ExtValues v = frame->ViewEx()->Values();
    EXPECT_EQ(v.StopType, "STP LMT");
    EXPECT_DOUBLE_EQ(StringToDouble(v.Price), 125.45) << v.Price;
    EXPECT_DOUBLE_EQ(StringToDouble(v.StopLimit), 125.60) << v.StopLimit;

    // Pressed again, now that the form is the extended one from the start.
    frame->ViewEx()->SetText(L1Field::Price, "");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F6);
    v = frame->ViewEx()->Values();
    EXPECT_DOUBLE_EQ(StringToDouble(v.Price), 125.45) << v.Price;

    frame->Settings().Defaults.BuyPrice = "(Ask)";
    frame->Settings().Defaults.BuyInc = 0.02;
    frame->ViewEx()->Select(L1Field::Side, "BUY");
    frame->ViewEx()->SetText(L1Field::Price, "MKT");
    EXPECT_TRUE(frame->BeforePriceStep());
    EXPECT_DOUBLE_EQ(StringToDouble(frame->ViewEx()->Text(L1Field::Price)), 125.52)
        << frame->ViewEx()->Text(L1Field::Price);
}

// A hotkey's own account is the window's as soon as it is known: the quantity and side by
// position are that account's, whether the key fills the form or sends.
TEST_F(KeysFixture, AHotkeysAccountGivesThePositionItsQuantityFollows)
{
    CHotKeyRow close = OrderRow(Qt::Key_F5, 7, "Current"); // close the position
    close.Account = "ACC2";
    close.Quantity = 0;
    Make({close});
    app.accounts = {"ACC1", "ACC2"};
    positions["ACC2"] = 300;
    Load("IBM");
    ASSERT_EQ(frame->View()->Text(L1Field::Acct), "ACC1");
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F5);
    EXPECT_EQ(frame->View()->Text(L1Field::Acct), "ACC2");
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SELL");
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "300");

    frame->View()->SetText(L1Field::Acct, "ACC1");
    frame->OnAcctSymbolChanged(true);
    QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(gate.sent.size(), 1u) << "the send took ACC1's flat position";
    EXPECT_EQ(gate.sent[0].Acct, "ACC2");
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 300);
}

// In the extended form a hotkey at the Default price selects the side's default stop (STP or
// S-STP, which this station does not offer), or none, never the row's own stop type; the price takes the focus.
TEST_F(KeysFixture, ADefaultPriceHotkeyTakesTheSidesDefaultStop)
{
    CHotKeyRow row = OrderRow(Qt::Key_F6, 1, "Current");
    row.OrderType = 3; // STP LMT, which the Default price does not take
    row.LimitBase = "Default";
    Make({row});
    Load("IBM");
    frame->OnCommand(32789);
    ASSERT_TRUE(frame->IsExtended());
    const struct { bool priceDef; int buyStp; const char* stop; } cases[] = {
        {true, 1, "STP"}, {true, 0, ""}, {false, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.priceDef) + "/" + std::to_string(c.buyStp));
        frame->Settings().Defaults.PriceDef = c.priceDef;
        frame->Settings().Defaults.BuyStp = c.buyStp;
        QTest::keyClick(Focused(L1Field::Qty), Qt::Key_F6);
        EXPECT_EQ(frame->ViewEx()->Values().StopType, c.stop);
        EXPECT_TRUE(frame->ViewEx()->GetControl(L1Field::Price)->hasFocus());
    }
}

} // namespace
