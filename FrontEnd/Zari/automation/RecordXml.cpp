// The XML writers: one element order per record, a value rule per field type, numbers through the
// locale-free double writer, and "&", "<" and ">" escaped in every text.
#include "FrontEnd/Zari/automation/RecordXml.h"

#include "platform/core/Numbers.h"

#include <cstring>
#include <stdexcept>

namespace tvl::automation {

namespace {

// Works in one pass over the source, so the ampersand of an escape just written is not escaped
// again. Input that already holds an escape is treated as plain text, and its ampersand is escaped
// once more. Quotes pass unchanged, which suits element content; these writers produce no
// attributes for record values.
void AppendEscaped(std::string& out, const std::string& text) {
    // A text ends at its first NUL character, as the record's string would.
    const std::size_t n = std::strlen(text.c_str());
    for (std::size_t i = 0; i < n; ++i) {
        switch (text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += text[i];
        }
    }
}

// Turns the element names of a record into positions in its field table, so that later writes need
// no name lookup. The result keeps the order of the name list, not that of the table.
template <class R>
std::vector<int> Indices() {
    std::vector<int> out;
    for (const char* name : XmlOrder<R>()) {
        const int i = FieldIndex<R>(name);
        // Names are plain strings that the compiler cannot check against the record. A misspelled
        // one is reported here, with field and record named, instead of silently losing an
        // element.
        if (i < 0)
            throw std::logic_error(std::string("no field ") + name + " in " + R::kName);
        out.push_back(i);
    }
    return out;
}

// Appends the elements of one record without declaration or root, which lets both the
// single-record writer and the level 2 list use it.
template <class R>
void AppendFields(std::string& out, const R& rec) {
    // Built on the first write of each record type and kept for the program's life; C++ makes that
    // initialisation safe across threads. If Indices throws, the static stays unset and the next
    // write of that type tries, and throws, again.
    static const std::vector<int> order = Indices<R>();
    const auto& fields = R::Fields();
    for (int i : order) {
        const auto& f = fields[static_cast<std::size_t>(i)];
        // The opening tag is written before the value is known. The mark remembers where it began,
        // so that an empty field can be taken back: for a zero nQty the six characters of its tag
        // are cut off again.
        const std::size_t mark = out.size();
        out += '<';
        out += f.Name;
        out += '>';
        bool written = true;
        // Member is a variant of member pointers, and the visit picks the branch by the type the
        // pointer leads to. Whatever is neither a string nor a double falls to the integer branch,
        // which covers the counts and the VariantBool flags.
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(rec.*member)>;
                const T& v = rec.*member;
                if constexpr (std::is_same_v<T, std::string>) {
                    // Uses strlen rather than empty() because CharText turns a 0 character into a
                    // string of length one. Such a field counts as having no value.
                    written = std::strlen(v.c_str()) != 0;
                    if (written)
                        AppendEscaped(out, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    // The test looks at the value before 1e-15 is added; testing the sum would let
                    // a plain zero through. Negative zero equals zero and is left out too. The
                    // added amount matters for small numbers only: from 16 upwards it is less than
                    // half the spacing of doubles, so 25.5 is passed on exactly as it is.
                    written = v != 0.0;  // a NaN is written
                    if (written)
                        AppendDoubleG(out, v + 1e-15, 10);
                } else {
                    // A reader cannot tell a false flag or a zero count from a field that was not
                    // set, since both are absent from the text.
                    written = v != 0;
                    if (written)
                        AppendInt(out, static_cast<long long>(v));
                }
            },
            f.Member);
        if (!written) {
            // Cuts the string back to the mark, removing the opening tag, and skips the closing
            // one.
            out.resize(mark);
            continue;
        }
        out += "</";
        out += f.Name;
        out += '>';
    }
}

// Wraps the fields in a declaration and a root named by the record's kName. A record whose listed
// fields are all empty still gives a complete document, with a root that has no children.
template <class R>
std::string Write(const R& rec) {
    std::string out = "<?xml version=\"1.0\"?><";
    out += R::kName;
    out += '>';
    AppendFields(out, rec);
    out += "</";
    out += R::kName;
    out += '>';
    return out;
}

} // namespace

// Each use defines the full specialisation of XmlOrder for one record. These must stand before the
// ToXml definitions further down, because those instantiate Write and through it XmlOrder. The
// list is a function static, so the returned reference stays valid until the program ends.
#define TVL_XML_ORDER(Rec, ...)                                                                               \
    template <>                                                                                               \
    const std::vector<const char*>& XmlOrder<Rec>() {                                                         \
        static const std::vector<const char*> order{__VA_ARGS__};                                             \
        return order;                                                                                         \
    }

// The order here is the order in the output, independent of the order in which the fill functions
// set the fields: an order update is filled from bstrAction on, yet written from nSeqNo on. A
// field left out of a list is never written and raises no error, and a name listed twice is
// written twice. When a record gains a field, its list needs the name as well.
TVL_XML_ORDER(structTVLAcctUpdate, "lStatus", "bSetStatusFlag", "bSetMaxLossFlag", "bSetDayBpFlag", "bSetNightBpFlag",
              "bSetDayFloatBpFlag", "bSetNightFloatBpFlag", "bSetNetLiqFlag", "bSetMaintExcessFlag", "fMaxLoss",
              "fDayBp", "fNightBp", "fDayFloatBp", "fNightFloatBp", "fNetLiq", "fMaintExcess", "bstrAcct")
TVL_XML_ORDER(structTVLBookUpdate, "nQty", "bMsgSnapShot", "fPrice", "bstrSymbol", "bstrSide", "bstrTime", "bstrOrigin")
TVL_XML_ORDER(structTVLGreeksUpdate, "fDelta", "fGamma", "fTheta", "fVega", "fRho", "fTheoPrice", "fImpVol",
              "bstrSymbol")
TVL_XML_ORDER(structTVLL2Update, "nQty", "fPrice", "bstrSymbol", "bstrSide", "bstrTime", "bstrMaker", "bstrAction",
              "bstrID")
TVL_XML_ORDER(structTVLNewsUpdate, "bHot", "bstrService", "bstrArticleDate", "bstrSeq", "bstrDisplayTime", "bstrKeys",
              "bstrHeadline")
TVL_XML_ORDER(structTVLOrderConfirm, "nOrderRecordId", "bstrAccount", "bstrExchClOrderId", "bstrExchOrderId",
              "bstrMsgConfirm", "bstrClOrderId", "bstrInstrument", "bstrExchOrderId2")
TVL_XML_ORDER(structTVLOrderReject, "nQuantity", "nMinQuantity", "nPriceType", "nDisplay", "nRejectReason",
              "nRefreshQty", "nDuration", "nMaxPctVolume", "nMinPctVolume", "nExecAggression", "nPingInterval",
              "nRefreshInterval", "nPriceTolerance", "nQtyToleranceSize", "nMarketStructure", "nOrderCompletion",
              "nAuction", "nQtyTolerancePct", "nSizeLow", "nSizeMax", "bPossDupe", "bPriceQtyOverride", "bPriceCheck",
              "bMoo", "bMoc", "bOpportunisticTrade", "bTakeLiquidity", "fLmtPrice", "fStpPrice", "fDiscretion",
              "fPegDiff", "fPctPerSlice", "fPremium", "fRatio", "fCashComponent", "fTrailAmt", "fTrailInc", "fTilt",
              "fTargetPctVolume", "fTargetPrice", "fReactPrice", "fMaxHighPctDeviation", "fMaxLowPctDeviation",
              "fExecPriceLmt", "fAvgPriceLmt", "fStrikePrice", "bstrAccount", "bstrSide", "bstrListingExchange",
              "bstrSymbol", "bstrClOrderId", "bstrTif", "bstrDestination", "bstrExecBroker", "bstrExecInst",
              "bstrAccountType", "bstrInstrument", "bstrBatchId", "bstrStrategy", "bstrStartTime", "bstrEndTime",
              "bstrPairId", "bstrUser", "bstrPriceType", "bstrSorPreference", "bstrUnderlying", "bstrMaturity",
              "bstrOpenClose", "bstrPutCall", "bstrCoverUncover", "bstrCurrency", "bstrSettCurrency", "bstrFutSettDate",
              "bstrSettleDate", "bstrText")
TVL_XML_ORDER(structTVLOrderUpdate, "nSeqNo", "nQuantity", "nMinQuantity", "nLvsQuantity", "nPriceType",
              "nOrderStatus", "nCumExecQuantity", "nOrderRecordId", "nDbsNo", "nDisplay", "nRefreshQty", "nDuration",
              "nMaxPctVolume", "nMinPctVolume", "nExecAggression", "nPingInterval", "nRefreshInterval",
              "nPriceTolerance", "nTrailId", "nQtyToleranceSize", "nMarketStructure", "nOrderCompletion", "nAuction",
              "nQtyTolerancePct", "nSizeLow", "nSizeMax", "bMoo", "bMoc", "bOpportunisticTrade", "bTakeLiquidity",
              "bSvrStpReleased", "fLmtPrice", "fStpPrice", "fUrStpdPrice", "fPctPerSlice", "fPremium", "fRatio",
              "fCashComponent", "fTrailAmt", "fTrailInc", "fTilt", "fStrikePrice", "fMaxHighPctDeviation",
              "fMaxLowPctDeviation", "fExecPriceLmt", "fAvgPriceLmt", "fTargetPctVolume", "fTargetPrice",
              "fReactPrice", "fAvgExecPrice", "fDiscretion", "fPegDiff", "bstrAction", "bstrUserId", "bstrAccount",
              "bstrSide", "bstrSymbol", "bstrClOrderId", "bstrExchClOrderId", "bstrExchOrderId", "bstrTif",
              "bstrDestination", "bstrExecBroker", "bstrExecInst", "bstrOrderTime", "bstrUpdateTime", "bstrLogMessage",
              "bstrInstrument", "bstrBatchId", "bstrStrategy", "bstrStartTime", "bstrEndTime", "bstrPairId", "bstrUser",
              "bstrSorPreference", "bstrPriceType", "bstrUnderlying", "bstrMaturity", "bstrOpenClose", "bstrPutCall",
              "bstrCoverUncover", "bstrCurrency", "bstrSettCurrency", "bstrFutSettDate", "bstrSettleDate",
              "bstrExchOrderId2")
TVL_XML_ORDER(structTVLPositionUpdate, "nSharesBot", "nSharesSld", "nTicketsBot", "nTicketsSld", "nOpeningPosition",
              "nSharesSldLong", "nSharesSldShort", "nTicketsSldLong", "nTicketsSldShort", "nBullets", "nConversion",
              "nSharesPerContract", "nPremiumMultiplier", "bMsgSnapShot", "bLast", "fDollarsBot", "fDollarsSld",
              "fReal", "fPositionCost", "fDollarsSldLong", "fDollarsSldShort", "fClosePrice", "fBaseCurMultiplier",
              "fPremiumMultiplier", "bstrAcct", "bstrSym", "bstrInstrument")
TVL_XML_ORDER(structTVLQuoteRqst, "nLevel", "bReg", "bstrSymbol", "bstrExch", "bstrInst")
TVL_XML_ORDER(structTVLQuoteSnap, "nLastSize", "nBidSize", "nAskSize", "nCumVolume", "nQuoteCondition",
              "nSharesOutstanding", "nSpCode", "nDivFreq", "nAvgVolume", "nSharesPerContract", "nPremiumMultiplier",
              "nOpenInterest", "nAuction", "nShortRestriction", "bLastPrice", "bBidPrice", "bAskPrice", "bHighPrice",
              "bLowPrice", "bOpenPrice", "fLastPrice", "fBidPrice", "fAskPrice", "fHighPrice", "fLowPrice",
              "fOpenPrice", "fVwap", "fClosePrice", "f52WeekHigh", "f52WeekLow", "fEps", "fBeta", "fDivAmt",
              "fPremiumMultiplier", "bstrSymbol", "bstrLastExch", "bstrBbo", "bstrBidExch", "bstrAskExch",
              "bstrTradeCondition", "bstrUpdateTime", "bstrExch", "bstrBidBrokerCode", "bstrAskBrokerCode",
              "bstrCompanyName", "bstrListingExch", "bstrExDivDate", "bstrCusip", "bstrUnderlying")
TVL_XML_ORDER(structTVLQuoteUpdate, "nLastSize", "nBidSize", "nAskSize", "nCumVolume", "nQuoteCondition",
              "nMktImbalance", "nIntradayMktImbalance", "nMdxMsgType", "nImbalance", "nOpenInterest", "nAuction",
              "nPairedQty", "nShortRestriction", "bValidMktImb", "bValidIntradayMktImb", "bValidIndicators",
              "bLastPrice", "bBidPrice", "bAskPrice", "bHighPrice", "bLowPrice", "bOpenPrice", "bMdxSnapShot",
              "fLastPrice", "fBidPrice", "fAskPrice", "fHighPrice", "fLowPrice", "fOpenPrice", "fIndicatorHigh",
              "fIndicatorLow", "fVwap", "fClearingPrice", "fReferencePrice", "bstrSymbol", "bstrLastExch", "bstrBbo",
              "bstrBidExch", "bstrAskExch", "bstrTradeCondition", "bstrUpdateTime", "bstrExch",
              "bstrHaltResumeStatus", "bstrHaltResumeReason", "bstrBidBrokerCode", "bstrAskBrokerCode")
TVL_XML_ORDER(structTVLScannerUpdate, "bHigh", "bLow", "b52High", "b52Low", "nLastSize", "fPrice", "bstrTime",
              "bstrSymbol")
TVL_XML_ORDER(structTVLTradeUpdate, "nSeqNo", "nQuantity", "nLvsQuantity", "nPriceType", "nOrderRecordId",
              "nTradeRecordId", "nDbsNo", "bPossDupe", "bClearable", "bEcnFee", "fDiscretion", "fPegDiff",
              "fStrikePrice", "fExecPrice", "fLmtPrice", "fStpPrice", "bstrAction", "bstrUserId", "bstrAccount",
              "bstrSide", "bstrSymbol", "bstrClOrderId", "bstrExchClOrderId", "bstrExchOrderId", "bstrExchExecId",
              "bstrTif", "bstrDestination", "bstrExecBroker", "bstrExecInst", "bstrOrderTime", "bstrTradeTime",
              "bstrUpdateTime", "bstrLogMessage", "bstrAccountType", "bstrSpecialist", "bstrContra", "bstrInstrument",
              "bstrBatchId", "bstrUnderlying", "bstrMaturity", "bstrOpenClose", "bstrPutCall", "bstrCoverUncover",
              "bstrCurrency", "bstrSettCurrency", "bstrFutSettDate", "bstrLiquidity", "bstrExchOrderId2",
              "bstrLastMkt")
// The linked-symbol and general-text records have no XML form of their own in the events; they are
// written in field order when asked.
TVL_XML_ORDER(structTVLLinkedSymbol, "nLinkGroup", "bstrSymbol", "bstrText")
TVL_XML_ORDER(structTVLGeneralText, "nValue", "bstrText1", "bstrText2")
#undef TVL_XML_ORDER

#define TVL_DEFINE_TOXML(Rec)                                                                                 \
    std::string ToXml(const Rec& record) { return Write(record); }
TVL_ALL_RECORDS(TVL_DEFINE_TOXML)
#undef TVL_DEFINE_TOXML

std::string ToXml(const std::vector<structTVLL2Update>& lines) {
    // The declaration may appear once, at the start of a document, so the lines go through
    // AppendFields and not through Write, which would repeat it for each line. An empty list gives
    // the bare root.
    std::string out = "<?xml version=\"1.0\"?><TVLL2Reply>";
    for (const auto& line : lines) {
        // The element name is spelled out instead of taken from kName, so a change of that
        // constant would not reach the list form.
        out += "<structTVLL2Update>";
        // Lines keep the order of the vector. A line with no values still gets its pair of tags,
        // so the number of elements equals the number of lines.
        AppendFields(out, line);
        out += "</structTVLL2Update>";
    }
    out += "</TVLL2Reply>";
    return out;
}

} // namespace tvl::automation
