// Messages of the high-rate families filled with edge values (negative, zero, large, many decimals,
// empty and long texts) and encoded, for the table of their exact frames in EncodedBytesTest.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace encodedbytes {

// The frame a filled message encodes to; an empty text when the encoder refuses it.
template <class T, class Fill>
std::string TextFrame(Fill fill) {
    // Starts from the defaults, so the frame shows what fill set plus whatever the class writes by
    // default.
    T m;
    fill(m);
    std::string out;
    return m.TvlEncode(out) ? out : std::string();
}

// Uses the compact encoder, which reports a number instead of a bool. Zero and negative results
// both become the empty text, so a refusal is recorded in the table like any other outcome.
template <class Fill>
std::string CompactQuote(Fill fill) {
    CQuoteMsg m;
    fill(m);
    std::string out;
    return m.TvlEncode2(out) > 0 ? out : std::string();
}

// A value of each kind that is not an entry's default, for the entries FillEveryKind picks.
template <class T>
void SetNonDefault(T& m, const tvl::msg::FieldDef<T>& d) {
    using tvl::msg::Kind;
    // Each kind has a preferred value and a second one for the case that the preferred value is
    // the entry's default. An Int entry with tag 62 and default 0 gets -62; with default -62 it
    // gets 62. The kind also tells which member pointer of the entry applies, so each case must
    // use its own.
    switch (d.kind) {
    // The tag makes the text differ between entries, so a value written under the wrong tag shows:
    // tag 54 gets T54.
    case Kind::Text: m.*d.text = "T" + std::to_string(d.tag); break;
    case Kind::Time: m.*d.text = "093015"; break;
    case Kind::Date: m.*d.text = "20240131"; break;
    case Kind::Int: m.*d.i32 = d.defInt == -d.tag ? d.tag : -d.tag; break;
    // Above INT_MAX (2147483647), so treating the value as a signed int would change the frame.
    case Kind::UInt: m.*d.u32 = d.defInt == 4000000000ll ? 1u : 4000000000u; break;
    // Outside the 32-bit range, so a narrowed value would show.
    case Kind::Int64: m.*d.i64 = d.defInt == -5000000000ll ? 1 : -5000000000ll; break;
    case Kind::Char: m.*d.ch = static_cast<char>(d.defInt) == 'Z' ? 'Y' : 'Z'; break;
    case Kind::Flag: m.*d.flag = d.defInt == 0; break;
    // One seventh has no finite decimal form, so the frame shows how many digits the entry is
    // written with.
    case Kind::Double: m.*d.dbl = d.defDouble == 1.0 / 7 ? 0.125 : 1.0 / 7; break;
    case Kind::Hook:
    case Kind::List: break;
    }
}

// The entries FillEveryKind sets: the first and the last plain entry of the class's table and the
// first entry of each kind.
template <class T>
std::vector<std::size_t> EveryKindEntries() {
    using tvl::msg::Kind;
    const auto fields = T::Fields().fields();
    // Hooks and lists are dropped first, so that front and back below mean the first and last
    // entries SetNonDefault can fill.
    std::vector<std::size_t> plain, picked;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].kind != Kind::Hook && fields[i].kind != Kind::List)
            plain.push_back(i);
    std::vector<Kind> seen;
    for (std::size_t i : plain) {
        const Kind k = fields[i].kind;
        const bool newKind = std::find(seen.begin(), seen.end(), k) == seen.end();
        if (newKind)
            seen.push_back(k);
        // One test for all three reasons adds an index once even when several apply. Plain entries
        // of kinds Text, Int, Int, Text give positions 0, 1 and 3: two new kinds, then the last
        // entry. With no plain entries the loop body does not run, so front and back are not
        // called on an empty vector.
        if (newKind || i == plain.front() || i == plain.back())
            picked.push_back(i);
    }
    return picked;
}

// Changes only the picked entries; the others keep what the caller put in them.
template <class T>
void FillEveryKind(T& m) {
    for (std::size_t i : EveryKindEntries<T>())
        SetNonDefault(m, T::Fields().fields()[i]);
}

// The frame of a message encoded once with every kind set, then again with those entries back at
// their defaults (a field set and then cleared on the same object).
template <class T>
std::string SetThenClearedFrame() {
    T m;
    FillEveryKind(m);
    std::string out;
    // This first encode must run on the same object that is cleared below, so that anything it
    // leaves behind in the object could show in the second frame. If it is refused, there is no
    // second frame to compare.
    if (!m.TvlEncode(out))
        return std::string();
    const auto fields = T::Fields().fields();
    // The picks depend only on the class's table, not on the message, so this visits exactly the
    // entries that were filled.
    for (std::size_t i : EveryKindEntries<T>()) {
        const auto& d = fields[i];
        using tvl::msg::Kind;
        // The defaults come from the table itself. The integer kinds, Char and Flag share defInt,
        // hence the casts; for a flag, nonzero means true. A new kind needs a case here and in
        // SetNonDefault, or it would be filled without being cleared, or not filled at all.
        switch (d.kind) {
        case Kind::Text:
        case Kind::Time:
        case Kind::Date: m.*d.text = d.defText; break;
        case Kind::Int: m.*d.i32 = static_cast<int>(d.defInt); break;
        case Kind::UInt: m.*d.u32 = static_cast<std::uint32_t>(d.defInt); break;
        case Kind::Int64: m.*d.i64 = d.defInt; break;
        case Kind::Char: m.*d.ch = static_cast<char>(d.defInt); break;
        case Kind::Flag: m.*d.flag = d.defInt != 0; break;
        case Kind::Double: m.*d.dbl = d.defDouble; break;
        case Kind::Hook:
        case Kind::List: break;
        }
    }
    return m.TvlEncode(out) ? out : std::string();
}

// (case name, frame), in a fixed order.
inline std::vector<std::pair<std::string, std::string>> EncodedCases() {
    // Names and frames are paired by position in this list, so a new case needs its own name and a
    // changed fill changes the frame recorded under it.
    std::vector<std::pair<std::string, std::string>> c;
    c.emplace_back("order_edges", TextFrame<COrderMsg>([](COrderMsg& m) {
                       m.AddReason(MsgReasons::Create);
                       m.AddReason(MsgReasons::Replace);
                       m.Acct = "ACCT0001";
                       m.SeqNo = INT_MAX;
                       m.ClOrdId = "CL000012345678901";  // 17 characters
                       m.Station = "st01st01st01st01";   // 16
                       m.Side = 'S';
                       m.Qty = -5;
                       // Zero differs from the default of -1, so it has to appear in the frame.
                       m.Display = 0;
                       // INT_MIN has no positive counterpart in int, so writing digits after a
                       // plain negation would overflow.
                       m.MinQty = INT_MIN;
                       m.Sym = std::string(200, 'Q');
                       m.LmtPrice = 123.456789012345;
                       m.StpPrice = -0.000123;
                       m.ApproxPrice = 98765432.123;
                       m.Discretion = 1e-7;
                       // Beyond the 64-bit integer range, so this value cannot be written by way
                       // of a scaled integer.
                       m.PegDiff = 1e20;
                       m.OldLmtPrice = -101.25;
                       // The double next to 0.3 that 0.1 + 0.2 produces; at 15 significant digits
                       // it prints as 0.3.
                       m.OldStpPrice = 0.30000000000000004;
                       m.PossDupe = true;
                       m.TargetPctVolume = 0.0;
                       m.Tilt = 0.1;
                       m.OldQty = 1;
                       m.DbsNo = 7;
                       m.Text = "";
                   }));
    c.emplace_back("order_plain", TextFrame<COrderMsg>([](COrderMsg& m) { m.AddReason(MsgReasons::Cancel); }));
    c.emplace_back("order_update_edges", TextFrame<COrderUpdateMsg>([](COrderUpdateMsg& m) {
                       m.Acct = "A";
                       m.SeqNo = -1;
                       m.ClOrdId = std::string(40, 'c');
                       m.Side = 'B';
                       m.Qty = 2000000000;
                       m.LvsQty = 0;
                       m.Sym = "IBM";
                       m.LmtPrice = 0.05;
                       m.Status = 3;
                       m.CumExecQty = 400;
                       m.AvgExecPrice = 101.2125;
                       // A repeating decimal, so the frame shows where the digits are cut.
                       m.LastPrice = 1.0 / 3.0;
                       m.UpdateTime = "093105";
                       m.RecordId = 778899;
                   }));
    c.emplace_back("order_update_g15", TextFrame<COrderUpdateMsg>([](COrderUpdateMsg& m) {
                       m.Acct = "B";
                       m.AvgExecPrice = 0.30000000000000004;
                       // Twelve significant digits: rounding to fewer would carry all the way up
                       // to 1000000.
                       m.LastPrice = 999999.999999;
                       // Differs from 0.5 only in the fifteenth decimal, so it vanishes at any
                       // shorter precision.
                       m.LmtPrice = 0.5 + 1e-15;
                   }));
    c.emplace_back("trade_update_edges", TextFrame<CTradeUpdateMsg>([](CTradeUpdateMsg& m) {
                       m.Acct = "ACCT0001";
                       m.Station = "st01";
                       m.SeqNo = 0;
                       m.ClOrdId = "CL1";
                       m.ExchExecId = std::string(100, 'x');
                       m.Side = 'X';
                       m.Qty = INT_MIN;
                       m.LvsQty = INT_MAX;
                       m.Sym = "MSFT";
                       m.ExecPrice = 0.000001;
                       m.LmtPrice = 99999.99999;
                       m.StpPrice = -12.5;
                       m.StrikePrice = 1e-5;
                       // The cents are the eleventh and twelfth significant digits and are lost if
                       // only ten are kept.
                       m.SettCurrAmt = 1234567890.12;
                       // Rounding to ten significant digits carries up to 4.5.
                       m.Discretion = 4.4999999999;
                       m.TradeTime = "093015";
                       m.PossDupe = true;
                       m.ClearFlag = false;
                   }));
    // The first and last entries of each table and every kind of entry; the same set and cleared.
    c.emplace_back("order_every_kind", TextFrame<COrderMsg>([](COrderMsg& m) { FillEveryKind(m); }));
    // Paired with the case above: the same entries are set, encoded, put back to their defaults
    // and encoded again.
    c.emplace_back("order_set_then_cleared", SetThenClearedFrame<COrderMsg>());
    c.emplace_back("order_update_every_kind", TextFrame<COrderUpdateMsg>([](COrderUpdateMsg& m) { FillEveryKind(m); }));
    c.emplace_back("order_update_set_then_cleared", SetThenClearedFrame<COrderUpdateMsg>());
    c.emplace_back("trade_update_every_kind", TextFrame<CTradeUpdateMsg>([](CTradeUpdateMsg& m) { FillEveryKind(m); }));
    c.emplace_back("trade_update_set_then_cleared", SetThenClearedFrame<CTradeUpdateMsg>());
    c.emplace_back("order_legs", TextFrame<COrderMsg>([](COrderMsg& m) {
                       m.AddReason(MsgReasons::Create);
                       m.Acct = "A";
                       m.Fix2 = "f2";
                       auto leg = std::make_unique<COrderLegItem>();
                       leg->LegSym = "IBM";
                       leg->LegSide = 'B';
                       leg->LegStrikePrice = 12.5;
                       // Ownership moves into the list, so leg must not be used after this line.
                       m.LegList.Add(std::move(leg));
                       // A second leg with no field set shows how an item at its defaults is
                       // written next to a filled one.
                       m.LegList.Add(std::make_unique<COrderLegItem>());
                   }));
    c.emplace_back("quote_bid_negative", CompactQuote([](CQuoteMsg& m) {
                       m.Sym = "ES";
                       m.Market = 'F';
                       // Only the bid is flagged, and its size is 0, so the frame shows how a
                       // flagged side with a zero size is written.
                       m.PriceFlags = CQuoteMsg::kBid;
                       m.BidPrice = -1.2345;
                       m.BidSize = 0;
                       m.BidExch = 'P';
                       m.UpdateTime = "235959";
                   }));
    c.emplace_back("quote_full_edges", CompactQuote([](CQuoteMsg& m) {
                       m.Sym = "MSFT";
                       m.Market = 'Q';
                       m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk | CQuoteMsg::kHigh |
                                      CQuoteMsg::kLow | CQuoteMsg::kOpen | CQuoteMsg::kTradedValue |
                                      CQuoteMsg::kAuxChar5 | CQuoteMsg::kAuxPrice1;
                       m.LastPrice = 0.0;
                       m.LastSize = INT_MAX;
                       m.LastExch = 'Q';
                       m.LastTick = '+';
                       // Times 10000 this is 2147483648, one more than INT_MAX.
                       m.BidPrice = 214748.3648;  // past the 32-bit range at four decimals
                       // 8191 is the largest value of 13 bits, and the ask size 8192 is the first
                       // that needs 14.
                       m.BidSize = 8191;
                       m.AskPrice = 0.0001;
                       m.AskSize = 8192;
                       m.HighPrice = 99999.9999;
                       m.LowPrice = -0.5;
                       m.OpenPrice = 412.0;
                       m.CumVolume = 134217728;
                       m.TradedValue = 1.5e9;
                       m.AuxChar5 = 'Z';
                       m.AuxPrice1 = 1.23456789;
                       // -64 and the 63 below are the ends of the signed 7-bit range; -65 in
                       // AuxShort2 lies one past it.
                       m.AuxInt2 = -64;
                       m.AuxInt6 = 63;
                       m.AuxShort2 = -65;
                       m.CountryCode = "CA";
                       m.ListingExch = "NASDAQ";
                       m.UpdateTime = "0930";
                   }));
    c.emplace_back("quote_other_codes", CompactQuote([](CQuoteMsg& m) {
                       // Object is set by hand here, so the frame depends on both it and a Sym
                       // that does not match it.
                       m.Object = "ABC@N";
                       m.Sym = "ABC.W";  // not the key's symbol
                       m.PriceDisplay = 0;
                       m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
                       m.BidPrice = 10.5;
                       m.AskPrice = -10.75;
                       m.BidSize = -1;
                       m.AskSize = 100;
                       m.QuoteType = '2';
                       m.Level = 2;
                   }));
    c.emplace_back("quote_code_19", CompactQuote([](CQuoteMsg& m) {
                       m.Sym = "X";
                       m.PriceDisplay = 19;
                       m.PriceFlags = CQuoteMsg::kLast;
                       // Nine decimals, more than the four that the other quote prices mostly use,
                       // to show what is kept under this PriceDisplay.
                       m.LastPrice = 1.234567891;
                       m.LastSize = 1;
                   }));
    c.emplace_back("quote_empty", CompactQuote([](CQuoteMsg&) {}));
    // Has 244 characters of text against 223 in quote_just_fits, with the same fields set.
    // Lengthening or shortening a text in either case moves it relative to the size limit, so
    // change the two together.
    c.emplace_back("quote_too_long", CompactQuote([](CQuoteMsg& m) {
                       m.Sym = "LONG";
                       m.ExtraText4 = std::string(120, 'a');
                       m.ExtraText5 = std::string(120, 'b');
                   }));
    c.emplace_back("quote_just_fits", CompactQuote([](CQuoteMsg& m) {
                       m.Sym = "FIT";
                       m.ExtraText4 = std::string(120, 'a');
                       m.ExtraText5 = std::string(100, 'b');
                   }));
    // Goes through TextFrame instead of CompactQuote, so the same message class is also recorded
    // in its tag=value form.
    c.emplace_back("quote_text_form", TextFrame<CQuoteMsg>([](CQuoteMsg& m) {
                       m.Sym = "IBM";
                       m.Market = 'N';
                       m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid;
                       m.LastPrice = 101.25;
                       m.LastSize = 0;
                       m.BidPrice = -3.5;
                       m.BidSize = 1000000;
                       m.UpdateTime = "093015";
                   }));
    return c;
}

} // namespace encodedbytes
