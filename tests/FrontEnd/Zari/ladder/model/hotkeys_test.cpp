// Ladder hotkey rules: the two command ranges and the button's range, quantities and sides by
// code, price resolution, the send-now checks, repeats, the pending hotkey and the button places.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeHotkeys.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/orders/OrderMsg.h"

using namespace tvl::ladder;

namespace {
const HotkeyLabels kLabels{"<Keep>", "<Default>"};

// Kind 4 is an order hotkey, which prefills or sends. A row of kind 3 takes the action path in
// CDomeHotkeyState::Execute instead.
CHotKeyRow Row(int action, int qtyMode) {
    CHotKeyRow r;
    r.Kind = 4;
    r.Action = action;
    r.Quantity = qtyMode;
    return r;
}
} // namespace

TEST(DomeHotkeys, ButtonRangeFollowsTransmitModeAndTheTableMode) {
    CHotKeyTable table;
    // The last field is the transmit mode: 0 follows the table's mode, 1 sends and 2 prefills
    // whatever that mode is.
    table.LoadLines({"24=1~1=11000~2=65~3=0~13=4~14=0~", "24=1~1=11001~2=66~3=0~13=4~14=1~",
                     "24=1~1=11002~2=67~3=0~13=4~14=2~"});
    for (int mode : {2, 1}) {
        table.SetMode(mode);
        table.BuildFromRows();
        const unsigned byMode = HotkeyButtonCommand(*table.FindByCommand(11000), mode);
        // A sending button uses the command 2000 above the row's own, 13000 for 11000. Only the
        // mode 0 row changes with the table.
        EXPECT_EQ(byMode, mode == 1 ? 13000u : 11000u);
        EXPECT_EQ(HotkeyButtonCommand(*table.FindByCommand(11001), mode), 13001u);
        EXPECT_EQ(HotkeyButtonCommand(*table.FindByCommand(11002), mode), 11002u);
        // What the button runs lands in the range that the accelerator of the same row fires.
        for (unsigned id : {11000u, 11001u, 11002u}) {
            const unsigned cmd = HotkeyButtonCommand(*table.FindByCommand(id), mode);
            // Classifying reverses the shift: 13001 gives id 11001 and Send, while 11002 keeps its
            // id and gives Prefill.
            const HotkeyDispatch d = ClassifyHotkeyCommand(table, cmd);
            EXPECT_EQ(d.id, id);
            EXPECT_EQ(d.run, cmd > 12999 ? HotkeyRun::Send : HotkeyRun::Prefill) << id << " mode " << mode;
        }
    }
    // A command outside both ranges must not run a hotkey.
    EXPECT_EQ(ClassifyHotkeyCommand(table, 1868).run, HotkeyRun::None);
}

TEST(DomeHotkeys, QuantityAndSideByCode) {
    // An empty prefill leaves the quantity box alone, whereas 0 is written into it, so the two are
    // kept apart.
    struct Case { int action, qtyMode, position; std::optional<int> prefill; int send; char side; };
    // The 7 is the current quantity and the 3 is what the box holds; they differ so that each case
    // shows which one was read.
    const HotkeyQtyInputs base{0, false, 7, 3};
    // Modes -1, -4 and -5 take the whole, half and quarter of the position without its sign: -40
    // gives 40, and 40 gives 20 and 10. Actions 7, 8 and 64 close the same shares and ignore the
    // row's quantity of 5. An unknown mode such as -9 keeps the box and sends the current
    // quantity.
    const Case cases[] = {
        {1, 0, 0, 0, 7, 'B'},             // QtyMode 0: the prefill writes 0, the send takes the current
        {2, 25, 0, 25, 25, 'S'},
        {1, -2, 0, 7, 7, 'B'},
        {1, -3, 0, std::nullopt, 3, 'B'}, // -3 keeps the box, the send reads it
        {1, -9, 0, std::nullopt, 7, 'B'},
        {2, -1, -40, 40, 40, 'S'},
        {2, -4, 40, 20, 20, 'S'},
        {2, -5, 40, 10, 10, 'S'},
        {7, 5, 40, 40, 40, 'S'},          // closes sell a long position ...
        {8, 5, -40, 20, 20, 'B'},         // ... and buy a short one
        {64, 5, 40, 10, 10, 'S'},
        {7, 5, 0, 0, 0, 0},               // flat: nothing to close
        {3, 5, 10, 5, 5, 0},
    };
    for (const Case& c : cases) {
        HotkeyQtyInputs in = base;
        in.position = c.position;
        const CHotKeyRow r = Row(c.action, c.qtyMode);
        EXPECT_EQ(PrefillQuantity(r, in), c.prefill) << c.action << "/" << c.qtyMode;
        EXPECT_EQ(SendQuantity(r, in), c.send) << c.action << "/" << c.qtyMode;
        // Actions 1 and 2 have a fixed side, while the closes take theirs from the sign of the
        // position. 0 means no side, as for a close when flat.
        EXPECT_EQ(HotkeySide(c.action, c.position), c.side) << c.action << "/" << c.position;
    }
}

TEST(DomeHotkeys, PriceResolution) {
    HotkeyPriceInputs in;
    in.labels = kLabels;
    // Each default holds a base, an offset and an order type. The buyPre set replaces buy before
    // the opening.
    in.buy = {"(Ask)", 0.25, 5};
    in.buyPre = {"(Close)", 0, 3};
    in.sell = {"(Bid)", -0.5, 1};
    // Entries listed here take no offset, so "(Current)" plus 1 on MKT stays MKT.
    in.special = {"MKT"};
    struct Case { std::string base; double offset; char side; bool send, opened; std::string entry; bool keep; std::string text; int type; };
    // A default brings its own order type, 3 or 1, in place of the row's 5. "(Current)" adds to
    // what the entry holds: 100.25 + 1.5 = 101.75, and "(Last) + 1" becomes "(Last) + 1.5". The
    // keep label leaves the box alone on a prefill; on a send it reads the entry and ignores the
    // row's offset of 2.
    const Case cases[] = {
        {"(Bid)", 0.25, 'B', false, true, "", false, "(Bid) + .25", 5},
        {"<Default>", 0, 'B', false, true, "", false, "(Ask) + .25", 5},
        {"<Default>", 0, 'B', true, false, "", false, "(Close)", 3},
        {"<Default>", 0, 'S', true, true, "", false, "(Bid) - .5", 1},
        {"(Current)", 1.5, 'B', false, true, "100.25", false, "101.75", 5},
        {"(Current)", 0.5, 'B', false, true, "(Last) + 1", false, "(Last) + 1.5", 5},
        {"(Current)", 1, 'B', false, true, "MKT", false, "MKT", 5},
        {"<Keep>", 2, 'B', false, true, "99", true, "", 5},
        {"<Keep>", 2, 'B', true, true, "(Bid) - 1", false, "(Bid) - 1", 5},
    };
    for (const Case& c : cases) {
        CHotKeyRow r = Row(1, 1);
        r.LimitBase = c.base;
        r.LimitOffset = c.offset;
        r.OrderType = 5;
        // The inputs are shared by the cases, so the entry and the opening state are set again
        // each time.
        in.entry = c.entry;
        in.afterOpening = c.opened;
        const HotkeyPrice p = ResolveHotkeyPrice(r, c.side, c.send, in);
        EXPECT_EQ(p.keep, c.keep) << c.base << " " << c.entry;
        EXPECT_EQ(p.text, c.text) << c.base << " " << c.entry;
        EXPECT_EQ(p.typeIndex, c.type) << c.base << " " << c.entry;
    }
    // With priceDef off, the default label gives no price even though the defaults are still
    // filled in.
    in.priceDef = false;
    CHotKeyRow r = Row(1, 1);
    r.LimitBase = "<Default>";
    EXPECT_EQ(ResolveHotkeyPrice(r, 'B', true, in).text, "");
}

TEST(DomeHotkeys, SecondPricesTakeNumbersKeywordsAndTheBoxForKeep) {
    // The quote values a keyword second price stands for: bid 4124.75, ask 4125.
    const auto value = [](const std::string& k, double off) {
        // Returning 0 for other keywords stands for a quote value that is not there, which the
        // "(Open)" case uses.
        return k == "(Bid)" ? 4124.75 + off : k == "(Ask)" ? 4125.0 + off : 0.0;
    };
    struct Case { std::string base; double offset; std::string box; double second; };
    // The row's offset is added to the box's own: 4124.75 - 1 + 0.25 = 4124.0. An empty base stays
    // 0 and does not turn into its offset of 1.
    const Case cases[] = {
        {"4120.5", 0.25, "", 4120.75},
        {"(Bid)", -0.5, "", 4124.25},        // a keyword is valued, not read as 0
        {"(Ask)", 0, "", 4125.0},
        {"<Keep>", 0.25, "4100", 4100.25},
        {"<Keep>", 0.25, "(Bid) - 1", 4124.0}, // the box's keyword with its own offset
        {"", 1, "", 0},
        {"(Open)", 0, "", 0},                // no value: 0
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(HotkeySecondPrice(c.base, c.offset, kLabels, c.box, value), c.second) << c.base << " " << c.box;
}

TEST(DomeHotkeys, SendChecksInOrderAndSwipeSkipsPrices) {
    // Fills in an order that passes each check, so a case that spoils one field can only fail on
    // that field.
    auto good = [](COrderMsg& o) {
        o.Qty = 2; o.Sym = "ESZ5"; o.Dest = "CME"; o.Acct = "ACC1"; o.Tif = 'D'; o.Side = 'B';
        o.PriceType = 5; o.LmtPrice = 100;
    };
    auto known = [](const std::string& a) { return a == "ACC1"; };
    COrderMsg ok;
    good(ok);
    EXPECT_FALSE(CheckHotKeyOrder(ok, true, known));
    struct Case { std::function<void(COrderMsg&)> spoil; bool bar; int warning, focus; };
    // The first case spoils quantity and symbol together and expects the quantity warning, which
    // fixes the order. A symbol of blanks counts as missing, and an empty account warns
    // differently from an unknown one. Type 7 is a stop, so the limit price of 100 does not
    // satisfy it.
    const Case cases[] = {
        {[](COrderMsg& o) { o.Qty = 0; o.Sym.clear(); }, true, 2881, 1154},
        {[](COrderMsg& o) { o.Sym = "  "; }, true, 2882, 1207},
        {[](COrderMsg& o) { o.Dest = ""; }, false, 2883, 1164},
        {[](COrderMsg& o) { o.Acct = ""; }, true, 2884, 1160},
        {[](COrderMsg& o) { o.Acct = "OTHER"; }, false, 2885, 1163},
        {[](COrderMsg& o) { o.Tif = '?'; }, true, 2887, 1217},
        {[](COrderMsg& o) { o.Side = 0; }, true, 2888, kFocusBuyButton},
        {[](COrderMsg& o) { o.LmtPrice = 0; }, true, 2889, kFocusPriceEntry},
        {[](COrderMsg& o) { o.PriceType = 7; }, true, 2890, kFocusPriceEntry},
        {[](COrderMsg& o) { o.PriceType = 0; }, true, 2891, kFocusPriceEntry},
    };
    for (const Case& c : cases) {
        COrderMsg o;
        good(o);
        c.spoil(o);
        const auto f = CheckHotKeyOrder(o, c.bar, known);
        ASSERT_TRUE(f) << c.warning;
        EXPECT_EQ(f->warningId, c.warning);
        EXPECT_EQ(f->controlId, c.focus);
    }
    COrderMsg swipe;
    good(swipe);
    swipe.Dest = "SWIPE";
    // Price type 0 would give warning 2891 for another destination, so passing here shows that the
    // price checks were skipped.
    swipe.PriceType = 0;
    EXPECT_FALSE(CheckHotKeyOrder(swipe, true, known));
}

TEST(DomeHotkeys, RepeatWithoutPermissionSendsOneAndTheRowKeepsIt) {
    CHotKeyRow r = Row(1, 1);
    r.RepeatCount = 3;
    EXPECT_EQ(HotkeyRepeatCount(r, true), 3);
    EXPECT_EQ(HotkeyRepeatCount(r, false), 1);
    // The call writes the 1 back into the row, so a later call with permission would no longer
    // repeat three times.
    EXPECT_EQ(r.RepeatCount, 1);
    r.RepeatCount = 0;
    // A count of zero still sends once.
    EXPECT_EQ(HotkeyRepeatCount(r, true), 1);
}

TEST(DomeHotkeys, PendingHotkeyAcrossASymbolChange) {
    CDomeHotkeyState st;
    CHotKeyRow other = Row(1, 1);
    // The trailing blank has to be trimmed, or the symbol asked for would not match the real one.
    other.Symbol = "NQZ5 ";
    std::string sym;
    using S = CDomeHotkeyState::Step;
    // Waiting stores the command and hands back the symbol to change to. The caller changes it,
    // then fetches the stored run with TakePending.
    EXPECT_EQ(st.Execute(&other, 11001, true, "ESZ5", "ESZ5", kLabels, sym), S::WaitForSymbol);
    EXPECT_EQ(sym, "NQZ5");
    // A second send-now while the first waits is ignored, and the current hotkey stays.
    CHotKeyRow same = Row(2, 1);
    same.Symbol = "<Keep>";
    EXPECT_EQ(st.Execute(&same, 11002, true, "ESZ5", "ESZ5", kLabels, sym), S::Nothing);
    EXPECT_EQ(st.Current(), 11001u);
    EXPECT_EQ(st.TakePending(), HotkeyRun::Send);
    // Taking the pending run clears it, so one symbol change cannot send the same hotkey twice.
    EXPECT_EQ(st.TakePending(), HotkeyRun::None);
    // Same symbol or the keep label: at once. An empty symbol stands for the symbol box: the same
    // symbol runs at once, another one waits (a send) or prefills now as well (a prefill).
    EXPECT_EQ(st.Execute(&same, 11002, true, "ESZ5", "ESZ5", kLabels, sym), S::RunNow);
    CHotKeyRow box = Row(1, 1);
    EXPECT_EQ(st.Execute(&box, 11003, true, "ESZ5", "ESZ5", kLabels, sym), S::RunNow);
    EXPECT_FALSE(st.SendPending());
    EXPECT_EQ(st.Execute(&box, 11003, true, "ESZ5", "NQZ5", kLabels, sym), S::WaitForSymbol);
    // The new symbol is already in the box, so there is none to hand back.
    EXPECT_EQ(sym, "");
    EXPECT_EQ(st.TakePending(), HotkeyRun::Send);
    EXPECT_EQ(st.Execute(&box, 11003, false, "ESZ5", "NQZ5", kLabels, sym), S::RunNow);
    // The prefill runs now and stays pending as well, so it is repeated once the new symbol has
    // arrived.
    EXPECT_TRUE(st.PrefillPending());
    EXPECT_EQ(st.TakePending(), HotkeyRun::Prefill);
    CHotKeyRow algo = Row(1, 1);
    // An algo row is refused even for a prefill on the same symbol, where an ordinary row would
    // run at once.
    algo.IsAlgo = true;
    EXPECT_EQ(st.Execute(&algo, 11004, false, "ESZ5", "ESZ5", kLabels, sym), S::AlgoRefused);
    CHotKeyRow action;
    action.Kind = 3;
    EXPECT_EQ(st.Execute(&action, 11005, true, "ESZ5", "ESZ5", kLabels, sym), S::Action);
    // A command without a row is ignored and the null pointer is not followed.
    EXPECT_EQ(st.Execute(nullptr, 11006, false, "ESZ5", "ESZ5", kLabels, sym), S::Nothing);
}

TEST(DomeHotkeys, ActionTableAndButtonPlaces) {
    EXPECT_EQ(HotkeyActionOf(9).kind, HotkeyActionKind::CancelOne);
    EXPECT_EQ(HotkeyActionOf(66).kind, HotkeyActionKind::Group);
    EXPECT_EQ(HotkeyActionOf(66).group, CancelGroupKind::All);
    EXPECT_EQ(HotkeyActionOf(55).group, CancelGroupKind::AggressiveBuys);
    EXPECT_EQ(HotkeyActionOf(62).kind, HotkeyActionKind::ToggleAggregation);
    // Codes of this kind are not carried out as ladder actions of their own but are reported as
    // global.
    for (int code : {8, 10, 40, 67})
        EXPECT_EQ(HotkeyActionOf(code).kind, HotkeyActionKind::Global) << code;

    // The braces clear the 24 entries, and an entry without a command gets no button.
    std::array<HotkeyButton, 24> entries{};
    entries[1].command = 11000;
    entries[4].command = 11001;
    const auto places = PlaceHotkeyButtons(entries, 100, 20);
    EXPECT_FALSE(places[0].shown);
    EXPECT_TRUE(places[1].shown);
    EXPECT_EQ(places[1].top, 107);   // not the first entry: 7 below the anchor
    // Hidden entries take no space: the second visible button sits one height plus a one-pixel gap
    // lower, 107 + 20 + 1 = 128.
    EXPECT_EQ(places[4].top, 128);
    entries[0].command = 11002;
    // When the first entry is in use, it starts 6 below the anchor, not 7.
    EXPECT_EQ(PlaceHotkeyButtons(entries, 100, 20)[0].top, 106);
}
