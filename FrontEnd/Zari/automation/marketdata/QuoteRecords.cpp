// The quote records' builders: which fields a snapshot shows to a trader who may not see the source,
// and how a pending update takes a later quote in place.
#include "FrontEnd/Zari/automation/marketdata/QuoteRecords.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

#include <cmath>

namespace tvl::automation {

namespace {
// A zero character becomes an empty string rather than a string holding one null character, so
// callers can test the field with empty().
std::string Ch(char c) { return c ? std::string(1, c) : std::string(); }
// Negative values become 0, and so does a NaN, because it fails the comparison.
double Pos(double v) { return v > 0 ? v : 0.0; }
int Pos(int v) { return v > 0 ? v : 0; }
// The two quote conditions on which BuildL2FromQuote treats a side as withdrawn.
constexpr int kWithdrawn1 = 13, kWithdrawn2 = 53;

// Changes only the maker's displayed name. BuildL2FromBook forms the line's identifier from the
// untranslated origin, so the two fields can differ.
std::string MakerName(const std::string& m) {
    if (m == "ATB")
        return "EAB";
    if (m == "NOB")
        return "EXB";
    return m;
}
} // namespace

// Fills the snapshot in two stages: descriptive and contract data for everyone, then market data
// if the source is visible. A field assigned after the early return stays hidden from a trader
// without access, so the place of a new field decides who sees it.
structTVLQuoteSnap BuildQuoteSnap(const CQuoteItem& i, const CQuoteInfo* cached, bool visible) {
    structTVLQuoteSnap r;
    r.bstrSymbol = i.Sym;
    r.bstrListingExch = i.ListingExch;
    // The item's exchange text wins; the one-character market code stands in only when that text
    // is empty.
    r.bstrExch = i.Exch.empty() ? Ch(i.Market) : i.Exch;
    r.bstrCompanyName = i.CompanyName;
    r.fEps = i.Eps;
    r.nSharesOutstanding = i.SharesOutstanding;
    r.nSpCode = i.SpCode;
    r.fBeta = i.Beta;
    r.bstrExDivDate = i.ExDivDate;
    r.nDivFreq = i.DivFreq;
    r.fDivAmt = i.DivAmt;
    r.bstrCusip = i.Cusip;
    r.bstrUpdateTime = i.UpdateTime;
    r.bstrUnderlying = i.Underlying();
    r.nAuction = 2;
    // Contract data from the cache's record; an option without one counts 100 to the contract.
    const bool option = i.Instrument == 'O';
    if (cached) {
        // A cached value of 0 or less counts as unknown and falls back to 100 for an option and 1
        // for anything else, the same values as with no cached record.
        r.nSharesPerContract = cached->SharesPerContract() > 0 ? cached->SharesPerContract() : (option ? 100 : 1);
        r.fPremiumMultiplier = cached->ContractMultiplier > 0 ? cached->ContractMultiplier : (option ? 100.0 : 1.0);
    } else {
        r.nSharesPerContract = option ? 100 : 1;
        r.fPremiumMultiplier = option ? 100.0 : 1.0;
    }
    // The cast drops the fraction, so a multiplier of 12.5 reads 12 here; fPremiumMultiplier keeps
    // the exact value.
    r.nPremiumMultiplier = static_cast<int>(r.fPremiumMultiplier);
    if (!visible)
        return r;
    r.bstrLastExch = Ch(i.LastExch);
    r.nLastSize = Pos(i.LastSize);
    r.fHighPrice = Pos(i.HighPrice);
    r.fLowPrice = Pos(i.LowPrice);
    r.fOpenPrice = Pos(i.OpenPrice);
    r.fClosePrice = Pos(i.ClosePrice);
    r.nCumVolume = Pos(i.CumVolume);
    r.f52WeekHigh = i._52WeekHigh;
    r.f52WeekLow = i._52WeekLow;
    r.nAvgVolume = i.AvgVolume;
    // In a snapshot these flags are set whatever the prices are: an item without an open price
    // gives fOpenPrice 0 with bOpenPrice 1.
    r.bLastPrice = r.bHighPrice = r.bLowPrice = r.bOpenPrice = 1;
    if (cached)
        r.fVwap = cached->Vwap;
    // Before the first trade the close stands in: a last price of 0 with a close of 25.5 shows
    // 25.5. If neither is positive the result is 0.
    r.fLastPrice = i.LastPrice > 0 ? i.LastPrice : Pos(i.ClosePrice);
    r.bstrBbo = Ch(i.LastTradeSide);
    r.bstrBidExch = Ch(i.BidExch);
    r.bstrAskExch = Ch(i.AskExch);
    r.fBidPrice = Pos(i.BidPrice);
    r.nBidSize = Pos(i.BidSize);
    r.fAskPrice = Pos(i.AskPrice);
    r.nAskSize = Pos(i.AskSize);
    r.nQuoteCondition = i.QuoteCondition();
    r.bstrBidBrokerCode = i.BidBrokerCode;
    r.bstrAskBrokerCode = i.AskBrokerCode;
    r.bBidPrice = r.bAskPrice = 1;
    return r;
}

// Goes by the flag alone, so a quote with a last size but no kLast bit is not a trade.
bool IsTradeQuote(const CQuoteMsg& q) { return (q.PriceFlags & CQuoteMsg::kLast) != 0; }

std::string MergeBbo(const std::string& p, const std::string& m, double bid, double ask) {
    // "X" stands for both sides, so a pending "X" counts as "B" and as "A" in the tests below.
    const bool pB = p == "B" || p == "X", pA = p == "A" || p == "X";
    if (m == "X")
        return "X";
    // A pending "B" survives only if the new quote brings no bid of its own. Pending "B" and
    // incoming "A" with bid 0 merge to "X"; with bid 10.5 the result is "A". The case for "B"
    // below mirrors this with the ask.
    if (m == "A")
        return bid == 0 && pB ? "X" : "A";
    if (m == "B")
        return ask == 0 && pA ? "X" : "B";
    if (bid == 0)
        return pB ? "B" : m;
    if (ask == 0 && pA)
        return "A";
    return m;
}

// Each field follows one rule: a value the quote carries is taken, a missing one is zeroed in a
// new record and left alone in a pending one. What counts as carried differs: a flag bit for
// prices, a value above 0 for sizes, a nonzero character for exchanges.
void FillQuoteUpdate(structTVLQuoteUpdate& r, const CQuoteMsg& q, const CQuoteInfo* cached, bool isNew) {
    const std::string pendingBbo = r.bstrBbo;
    r.bstrSymbol = q.Sym;
    r.bstrUpdateTime = q.UpdateTime;
    // These alert fields are cleared even when merging, since a plain quote carries none of them.
    // nMdxMsgType 0 tells it apart from the alert kinds 1 to 5.
    r.bMdxSnapShot = 0;
    r.fIndicatorHigh = r.fIndicatorLow = 0;
    r.nMktImbalance = r.nIntradayMktImbalance = r.nMdxMsgType = r.nImbalance = r.nPairedQty = 0;
    r.bValidMktImb = r.bValidIntradayMktImb = r.bValidIndicators = 0;
    r.fClearingPrice = r.fReferencePrice = 0;
    auto exch = [&](std::string& f, char c) {
        if (c || isNew)
            f = Ch(c);
    };
    exch(r.bstrExch, q.Market);
    exch(r.bstrLastExch, q.LastExch);
    exch(r.bstrBidExch, q.BidExch);
    exch(r.bstrAskExch, q.AskExch);
    if (IsTradeQuote(q)) {
        r.fLastPrice = q.LastPrice;
        r.bLastPrice = 1;
    } else if (isNew) {
        r.fLastPrice = 0;
        r.bLastPrice = 0;
    }
    if (q.LastSize > 0)
        r.nLastSize = q.LastSize;
    else if (isNew)
        r.nLastSize = 0;
    // The bit decides, not the value: a bid of 0 with kBid set replaces a pending 10.5, while a
    // bid without its bit changes nothing in a pending record.
    auto price = [&](double& f, VariantBool& b, std::uint16_t bit, double v) {
        if (q.PriceFlags & bit) {
            f = v;
            b = 1;
        } else if (isNew) {
            f = 0;
            b = 0;
        }
    };
    price(r.fBidPrice, r.bBidPrice, CQuoteMsg::kBid, q.BidPrice);
    price(r.fAskPrice, r.bAskPrice, CQuoteMsg::kAsk, q.AskPrice);
    price(r.fHighPrice, r.bHighPrice, CQuoteMsg::kHigh, q.HighPrice);
    price(r.fLowPrice, r.bLowPrice, CQuoteMsg::kLow, q.LowPrice);
    price(r.fOpenPrice, r.bOpenPrice, CQuoteMsg::kOpen, q.OpenPrice);
    // Sizes are judged by value, so a pending size of 300 stays when the next quote brings 0.
    auto size = [&](std::int32_t& f, int v) {
        if (v > 0)
            f = v;
        else if (isNew)
            f = 0;
    };
    size(r.nBidSize, q.BidSize);
    size(r.nAskSize, q.AskSize);
    // Must follow the price calls, because it reads the flags they set. A quote without a
    // condition clears the pending one as soon as the record holds a bid or an ask; otherwise the
    // old condition stays.
    if (q.QuoteCondition() > 0)
        r.nQuoteCondition = q.QuoteCondition();
    else if (isNew || r.bBidPrice || r.bAskPrice)
        r.nQuoteCondition = 0;
    // A pending update takes a later print's brokers only where it already names one.
    if (isNew || !r.bstrBidBrokerCode.empty())
        r.bstrBidBrokerCode = q.BidBrokerCode;
    if (isNew || !r.bstrAskBrokerCode.empty())
        r.bstrAskBrokerCode = q.AskBrokerCode;
    // The average price comes from the cache's record, not from the message, and is refreshed only
    // when the quote reports volume or traded value. With no cached record a pending value is
    // kept.
    const bool volume = q.CumVolume >= 1 || (q.PriceFlags & CQuoteMsg::kTradedValue);
    if (q.CumVolume >= 1)
        r.nCumVolume = q.CumVolume;
    else if (isNew)
        r.nCumVolume = 0;
    if (volume && cached)
        r.fVwap = cached->Vwap;
    else if (isNew)
        r.fVwap = 0;
    r.nAuction = 2;
    const std::string bbo = Ch(q.LastTradeSide);
    // A missing or negative price is passed as 0, which MergeBbo reads as a side this quote
    // doesn't carry.
    r.bstrBbo = isNew ? bbo : MergeBbo(pendingBbo, bbo, q.BidPrice > 0 ? q.BidPrice : 0, q.AskPrice > 0 ? q.AskPrice : 0);
}

namespace {
// The first status byte's news: a regulatory imbalance by side, a halt, indication prices or
// (alerts only) a short-sale restriction.
void ReadFirstStatus(structTVLQuoteUpdate& r, const tvl::msg::alert::AlertRecordData& a, unsigned s1, bool shortSale) {
    // Gives the imbalance its sign: code 1 yields Value12 as it is, code 2 with Value13 of 5000
    // yields -5000, and code 3 yields 0.
    auto side = [&](unsigned code) { return code == 1 ? a.Value12 : code == 2 ? -a.Value13 : 0; };
    const unsigned kind = s1 & 0x3u;
    // The order of the tests sets the priority: the imbalance in bits 0 and 1, then the halt bits
    // 2 to 4, then the indication bit 5. So 0x20 gives type 4, 0x24 gives type 3 and 0x21 gives
    // type 1.
    if (kind == 0 && (s1 & 0x1Cu) == 0) {
        if (s1 & 0x20u) {
            r.fIndicatorHigh = a.Price8 > 0 ? a.Price8 : 0;
            r.fIndicatorLow = a.Price10 > 0 ? a.Price10 : 0;
            r.bValidIndicators = 1;
            r.nMdxMsgType = 4;
        } else if (const int restriction = a.Value9 & 0x7; shortSale && restriction != 0) {
            // Only the low three bits of Value9 count: 10 gives restriction 2. When they are 0, or
            // for a list entry, no kind of news is set here.
            r.nShortRestriction = restriction;
            r.nMdxMsgType = 5;
        }
    } else if (kind == 0) {
        // The halt bits only select this branch; the status and the reason are read from the
        // record's own fields.
        r.bstrHaltResumeStatus = std::to_string(a.Value5);
        r.bstrHaltResumeReason = Ch(a.Code6);
        r.nMdxMsgType = 3;
    } else {
        // nImbalance repeats the figure whichever kind it is, so a client can read it without
        // first telling a regulatory imbalance from an intraday one.
        r.nMktImbalance = r.nImbalance = side(kind);
        r.bValidMktImb = 1;
        r.nMdxMsgType = 1;
    }
}

// Uses the same sign rule as the regulatory imbalance. The valid flag is set even for code 3,
// whose figure is 0.
void ReadIntraday(structTVLQuoteUpdate& r, const tvl::msg::alert::AlertRecordData& a, unsigned code) {
    r.nIntradayMktImbalance = r.nImbalance = code == 1 ? a.Value12 : code == 2 ? -a.Value13 : 0;
    r.bValidIntradayMktImb = 1;
    r.nMdxMsgType = 2;
}
} // namespace

structTVLQuoteUpdate BuildAlertQuote(const CAlert2Msg& a) {
    structTVLQuoteUpdate r;
    r.bstrSymbol = a.Sym;
    r.bstrExch = a.Exchange();
    r.bstrUpdateTime = a.Time17;
    r.fClearingPrice = a.Price26;
    r.fReferencePrice = a.Price27;
    r.nPairedQty = a.Value28;
    // The low byte is the first status and the next byte the second. An intraday code in the top
    // two bits of the second takes precedence: flags 0x8001 give s2 128 and code 2, and the first
    // byte's imbalance is not read.
    const unsigned s1 = a.AlertFlags() & 0xFFu, s2 = (a.AlertFlags() >> 8) & 0xFFu;
    if (s2 < 64)
        ReadFirstStatus(r, a, s1, true);
    else
        ReadIntraday(r, a, s2 >> 6);
    return r;
}

structTVLQuoteUpdate BuildMdxQuote(const CMdx2Item& item, const std::string& exchange) {
    structTVLQuoteUpdate r;
    r.bstrSymbol = item.Sym;
    r.bstrExch = exchange;
    r.bstrUpdateTime = item.Time17;
    r.fClearingPrice = item.Price22;
    r.fReferencePrice = item.Price23;
    r.nPairedQty = item.Value24;
    r.bMdxSnapShot = 1;
    const unsigned s1 = item.AlertFlags() & 0xFFu, s2 = (item.AlertFlags() >> 8) & 0xFFu;
    // List entries hold the intraday code in bits 4 and 5, not 6 and 7 as alerts do: s2 of 0x20
    // gives code 2, while 0x80 gives 0 and falls to the first status. The two builders therefore
    // can't share this test.
    if (const unsigned code = (s2 >> 4) & 0x3u; code != 0)
        ReadIntraday(r, item, code);
    else
        ReadFirstStatus(r, item, s1, false);
    return r;
}

// The values are copied without a lower limit, as greeks such as theta may rightly be negative.
structTVLGreeksUpdate BuildGreeks(const CQuoteInfo& c) {
    structTVLGreeksUpdate r;
    r.bstrSymbol = c.Sym;
    r.fDelta = c.Delta;
    r.fGamma = c.Gamma;
    r.fTheta = c.Theta;
    r.fVega = c.Vega;
    r.fRho = c.Rho;
    r.fTheoPrice = c.TheoValue;
    r.fImpVol = c.ImpliedVol;
    return r;
}

structTVLNewsUpdate BuildNews(const CNewsHeadlineMsg& n) {
    structTVLNewsUpdate r;
    r.bstrService = n.Service;
    r.bstrArticleDate = n.Date;
    r.bstrSeq = n.SeqNo;
    r.bstrDisplayTime = n.Time;
    r.bstrHeadline = n.Text;
    r.bHot = n.Hot ? 1 : 0;
    // Joins the keys with commas and no trailing one: "A" and "B" give "A,B", and an empty list
    // adds nothing.
    for (std::size_t k = 0; k < n.Key.size(); ++k)
        r.bstrKeys += (k ? "," : "") + n.Key[k];
    return r;
}

structTVLScannerUpdate BuildScanner(const CScannerMsg& s) {
    structTVLScannerUpdate r;
    r.bstrTime = s.Time;
    r.bstrSymbol = s.Sym;
    const unsigned f = s.HighLowFlags;
    r.bHigh = f & 1 ? 1 : 0;
    r.bLow = f & 2 ? 1 : 0;
    r.b52High = f & 4 ? 1 : 0;
    r.b52Low = f & 8 ? 1 : 0;
    // One price is given even when several flags are set, with the 52-week extremes ahead of the
    // day's. Flags 5 set both bHigh and b52High, and the price is High52Week.
    r.fPrice = (f & 4) ? s.High52Week : (f & 8) ? s.Low52Week : (f & 1) ? s.HighPrice : (f & 2) ? s.LowPrice : 0.0;
    r.nLastSize = s.LastSize;
    return r;
}

structTVLL2Update BuildL2FromBook(const CBookUpdateMsg& u, bool brazil, int decimals) {
    structTVLL2Update r;
    const std::string& origin = u.MarketMakerId;
    if (brazil) {
        r.bstrID = std::to_string(u.ExtraNo);
    } else {
        const double scale = decimals == 2 ? 100.0 : std::pow(10.0, decimals);
        // The small addition makes up for binary rounding before the cast cuts the fraction: 1.15
        // times 100 can come out just under 115 and would give 114. Origin "ATB" at 1.15 with two
        // decimals gives "ATB-115".
        r.bstrID = origin + "-" + std::to_string(static_cast<long long>((u.Price + 1e-10) * scale));
    }
    r.bstrMaker = MakerName(origin);
    r.bstrSymbol = u.Sym;
    r.bstrSide = Ch(u.Side);
    r.bstrTime = u.Time;
    r.nQty = u.Size;
    r.fPrice = u.Price;
    // A size of 0 deletes the line whatever action the message names. Otherwise no action or 'U'
    // becomes "C", and any other action character is passed on unchanged.
    if (u.Size == 0 && !brazil)
        r.bstrAction = "D";
    else
        r.bstrAction = u.Action && u.Action != 'U' ? Ch(u.Action) : "C";
    return r;
}

structTVLL2Update BuildL2FromQuote(const CQuoteMsg& q, bool bid) {
    structTVLL2Update r;
    r.bstrMaker = q.Exch;
    // The exchange is both maker and identifier, so a new price from the same exchange keeps the
    // same identifier, unlike a book line, whose identifier contains the price.
    r.bstrID = q.Exch;
    const bool gone = q.QuoteCondition() == kWithdrawn1 || q.QuoteCondition() == kWithdrawn2;
    r.nQty = gone ? 0 : Pos(bid ? q.BidSize : q.AskSize);
    r.fPrice = gone ? 0 : Pos(bid ? q.BidPrice : q.AskPrice);
    // Depends on the quantity set above: a withdrawn side, or one whose size is 0 or negative, has
    // quantity 0 and becomes a delete.
    r.bstrAction = r.nQty != 0 ? "C" : "D";
    r.bstrSide = bid ? "B" : "S";
    r.bstrSymbol = q.Sym;
    r.bstrTime = q.UpdateTime;
    return r;
}

} // namespace tvl::automation
