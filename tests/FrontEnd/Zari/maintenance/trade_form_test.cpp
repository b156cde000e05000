// The trade maintenance form without a window: checks, the request of a send, the option symbol
// and the unchanged test of a correction.
#include "FrontEnd/Zari/maintenance/TradeMaintForm.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"

#include <gtest/gtest.h>

using namespace tvl::maintenance;

namespace {

// A trade that passes the checks, so a test has to change just what it is about. The times must
// keep their order on the one date: third 100000, then order 101000, then trade 101500.
TradeMaintValues NewTrade() {
    TradeMaintValues v;
    v.station = "TRADER1", v.acct = "ACC1", v.side = 0, v.sym = "MSFT", v.qty = 500, v.price = "10.25";
    v.dest = "NSDQ", v.noCommission = true, v.assetClass = res::Equity;
    v.tradeDate = v.orderDate = v.thirdDate = "20260105";
    v.tradeTime = "101500", v.orderTime = "101000", v.thirdTime = "100000";
    return v;
}

// Builds without running the checks. The context comes by value, so it can be completed here
// without touching the caller's; a fixed current time makes the expected times repeatable, and the
// trader id is set over whatever the caller gave.
CTradeMaintRqstMsg Send(const TradeMaintValues& v, TradeSendContext c = {}) {
    CTradeMaintRqstMsg rq;
    if (c.now.empty())
        c.now = "20260105120000";
    c.traderId = "TRADER1";
    BuildTradeMaint(rq, v, c);
    return rq;
}

} // namespace

TEST(TradeMaintForm, ANewTradeGoesOutAsAnAdd) {
    TradeMaintValues v = NewTrade();
    // This one choice has to yield several fields: side 'B', flag 0x400 and a cover quantity.
    // NewTrade sets no cover quantity, so the 500 expected below is the trade's own quantity.
    v.side = 6; // BOT CVR
    v.liquidityId = res::LiqRemoved;
    const CTradeMaintRqstMsg rq = Send(v);
    EXPECT_EQ(rq.Action, 'A');
    EXPECT_EQ(rq.Side, 'B');
    EXPECT_EQ(rq.Flags & 0x400, 0x400);
    EXPECT_EQ(rq.CoverQty, 500);
    EXPECT_TRUE(rq.CoverPos);
    EXPECT_EQ(rq.Flags & 0x1000, 0x1000);
    EXPECT_DOUBLE_EQ(rq.LmtPrice, 10.25);
    EXPECT_EQ(rq.PriceType, 5);
    EXPECT_EQ(rq.Tif, 'D');
    EXPECT_EQ(rq.Source, 'T');
    // The chosen liquidity id fills both fields, as a character here and as text in NativeLiq.
    EXPECT_EQ(rq.Liquidity, 'R');
    EXPECT_EQ(rq.NativeLiq, "R");
    EXPECT_EQ(rq.CommName, "") << "no commission sends none";
    EXPECT_EQ(rq.BillNoBill, 'N');
    EXPECT_FALSE(rq.EcnFee);
    EXPECT_EQ(rq.Instrument, 'E');
    // The picker's date and time are joined: 20260105 and 101000.
    EXPECT_EQ(rq.OrderTime, "20260105101000");
    EXPECT_EQ(rq.TradeTime, "20260105101500");
    EXPECT_EQ(rq.OriginPid, "TRADER1");
    // With the current time chosen, both times come from the context's now and the pickers' 101000
    // and 101500 are ignored.
    v.curDateTime = true;
    // With no id chosen the typed text goes out in NativeLiq as it is, and the one-character field
    // stays 0.
    v.liquidity = "Z9", v.liquidityId = 0;
    const CTradeMaintRqstMsg now = Send(v);
    EXPECT_EQ(now.OrderTime, "20260105120000");
    EXPECT_EQ(now.TradeTime, "20260105120000");
    EXPECT_EQ(now.Liquidity, 0);
    EXPECT_EQ(now.NativeLiq, "Z9");
}

TEST(TradeMaintForm, OptionSymbolsGiveTheOptionFields) {
    OptionFields o;
    // The digit after the root is dropped, XYZ1 giving XYZ, the two-digit year gets 20 in front,
    // and the last eight digits are the strike in thousandths: 00150000 is 150.
    ASSERT_TRUE(ParseOptionSymbol("XYZ1 240621C00150000", o));
    EXPECT_EQ(o.underlying, "XYZ");
    EXPECT_EQ(o.maturity, "20240621");
    EXPECT_EQ(o.putCall, 'C');
    EXPECT_DOUBLE_EQ(o.strike, 150);
    // In turn: no second part, a date cut short, a letter in the date, a right that is neither C
    // nor P, no root, and no strike digits.
    for (const char* bad : {"XYZ", "XYZ 2406", "XYZ 24A621C00150000", "XYZ 240621Q00150000", " 240621C1", "XYZ 240621C"})
        EXPECT_FALSE(ParseOptionSymbol(bad, o)) << bad;
    TradeMaintValues v = NewTrade();
    // An option also needs the open or close and the cover choices; they go out as the letters
    // checked below.
    v.assetClass = res::Option, v.openClose = res::OpenPos, v.coverUncover = res::Uncovered;
    v.sym = "ABC 260116P00042500";
    const CTradeMaintRqstMsg rq = Send(v);
    EXPECT_EQ(rq.Instrument, 'O');
    EXPECT_EQ(rq.Underlying, "ABC");
    EXPECT_EQ(rq.Maturity, "20260116");
    EXPECT_EQ(rq.PutCall, 'P');
    EXPECT_DOUBLE_EQ(rq.StrikePrice, 42.5);
    EXPECT_EQ(rq.OpenClose, 'O');
    EXPECT_EQ(rq.CoverUncover, 'U');
    // A symbol of another form: the option fields its quote gave go out.
    v.sym = "ABC.OPT";
    TradeSendContext quoted;
    // Underlying, maturity, right and strike, in that order. The right C and strike 40 differ from
    // the P and 42.5 of the symbol sent before, so values left over from that symbol would show.
    quoted.stored = {"ABC", "20260116", 'C', 40};
    const CTradeMaintRqstMsg fromQuote = Send(v, quoted);
    EXPECT_EQ(fromQuote.Underlying, "ABC");
    EXPECT_EQ(fromQuote.Maturity, "20260116");
    EXPECT_EQ(fromQuote.PutCall, 'C');
    EXPECT_DOUBLE_EQ(fromQuote.StrikePrice, 40);
}

TEST(TradeMaintForm, ChecksInOrderWithTextAndFocus) {
    struct Case {
        const char* what;
        void (*edit)(TradeMaintValues&);
        int text, control;
    };
    // An option with neither choice breaks two rules, and the expected 4431 shows that open or
    // close is checked before cover. The last two rows miss by one second: order 101501 against
    // trade 101500, and third 101001 against order 101000.
    const Case cases[] = {
        {"no station", [](TradeMaintValues& v) { v.station = " "; }, 4420, 1567},
        {"no side", [](TradeMaintValues& v) { v.side = -1; }, 4421, 1583},
        {"no symbol", [](TradeMaintValues& v) { v.sym = ""; }, 4422, 1008},
        {"no quantity", [](TradeMaintValues& v) { v.qty = 0; }, 4423, 1584},
        {"cover over quantity", [](TradeMaintValues& v) { v.coverQty = 501; }, 4424, 1591},
        {"no price", [](TradeMaintValues& v) { v.price = ""; }, 4425, 1586},
        {"no account", [](TradeMaintValues& v) { v.acct = ""; }, 4426, 1587},
        {"no destination", [](TradeMaintValues& v) { v.dest = ""; }, 4427, 1588},
        {"no commission", [](TradeMaintValues& v) { v.noCommission = false, v.commName = ""; }, 4428, 1600},
        {"negative settlement", [](TradeMaintValues& v) { v.settAmt = -1; }, 4429, 1724},
        {"no asset class", [](TradeMaintValues& v) { v.assetClass = 0; }, 4430, 2072},
        {"option without open or close", [](TradeMaintValues& v) { v.assetClass = res::Option; }, 4431, 1720},
        {"option without cover", [](TradeMaintValues& v) { v.assetClass = res::Option, v.openClose = res::ClosePos; }, 4432, 1263},
        {"order after trade", [](TradeMaintValues& v) { v.orderTime = "101501"; }, 4433, 1589},
        {"third after order", [](TradeMaintValues& v) { v.thirdTime = "101001"; }, 4434, 1707},
    };
    for (const Case& c : cases) {
        // Starts from a valid trade again, so an edit does not carry over to the next row.
        TradeMaintValues v = NewTrade();
        c.edit(v);
        const MaintCheck check = ValidateTradeMaint(v);
        EXPECT_EQ(check.text, c.text) << c.what;
        EXPECT_EQ(check.control, c.control) << c.what;
    }
    TradeMaintValues v = NewTrade();
    v.coverQty = 500;
    EXPECT_TRUE(ValidateTradeMaint(v).ok()) << "a cover equal to the quantity passes";
    // An order time of 235959 is after the trade's 101500 and would give text 4433 with the
    // pickers in use.
    v.orderTime = "235959", v.curDateTime = true;
    EXPECT_TRUE(ValidateTradeMaint(v).ok()) << "the current time leaves the pickers unchecked";
}

TEST(TradeMaintForm, ACorrectionWithoutChangeIsUnchanged) {
    CTradeRecordRplyMsg r;
    r.Acct = "ACC1", r.Sym = "MSFT", r.Side = 'S', r.Qty = 200, r.ExecPrice = 10.5, r.Dest = "NSDQ";
    r.Station = "TRADER1", r.Instrument = 'E', r.TradeTime = "20260105101500", r.OrderTime = "20260105101000";
    // The contra text splits at the commas and its parts are trimmed. The blank third part has to
    // stay as an empty string, or A1 would move up into its place.
    r.Contra = "C1, F1, ,A1", r.Liquidity = 'A', r.TradeFlags = 0x800, r.BillNoBill = 'B';
    const TradeMaintValues loaded = LoadTradeRecord(r);
    EXPECT_EQ(loaded.side, 1);
    EXPECT_EQ(loaded.price, "10.5");
    EXPECT_EQ(loaded.contra, (ContraParts{"C1", "F1", "", "A1"}));
    EXPECT_EQ(loaded.liquidityId, res::LiqAdded);
    EXPECT_TRUE(loaded.carded);
    EXPECT_TRUE(loaded.billable);
    EXPECT_EQ(loaded.assetClass, res::Equity);
    // The baseline for the checks that follow: values compared with themselves count as unchanged,
    // so a later false comes from the one field edited.
    EXPECT_TRUE(TradeUnchanged(loaded, loaded));
    TradeMaintValues changed = loaded;
    changed.prime = true;
    EXPECT_FALSE(TradeUnchanged(changed, loaded)) << "a check box alone is a change";
    changed = loaded;
    changed.tradeTime = "111111";
    EXPECT_FALSE(TradeUnchanged(changed, loaded));
    // The edited trade time of 111111 is still in place here; the choice of the current time is
    // what makes it not count.
    changed.curDateTime = true;
    EXPECT_TRUE(TradeUnchanged(changed, loaded)) << "with the current time the pickers are not compared";
    TradeSendContext c;
    // Marks the send as one over a loaded record that had the fee. The request then keeps EcnFee
    // and has source 'S', where the new trade above went out with no fee and source 'T'.
    c.loaded = true, c.ecnFee = true;
    changed = loaded;
    changed.action = res::Change;
    const CTradeMaintRqstMsg rq = Send(changed, c);
    EXPECT_EQ(rq.Action, 'C');
    EXPECT_EQ(rq.Source, 'S');
    EXPECT_TRUE(rq.EcnFee);
}
