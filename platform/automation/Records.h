// The automation records that events and list methods carry to the add-ons, each declared once as a
// field list from which its struct, its field table (name, type, member) and its bus form all come.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tvl::automation {

// The four field types; a field's name prefix tells its type (bstr, n/l, f, b).
// A VARIANT_BOOL stays a 16-bit signed value so that -1 and 1 keep their difference.
using VariantBool = std::int16_t;

// One row of a record's field table. It pairs a field's name with a pointer to that member, so
// generic code can walk any record R without naming its fields. Rows stand in the order of the
// field list, which is also the order of the letters in the bus signature. To reach a value, visit
// Member and apply the pointer it holds to a record.
template <class R>
struct RecordField {
    // Points at a string literal made by TVL_REC_ENTRY, so it stays valid for the whole run and
    // nobody frees it.
    const char* Name;
    // The order of these alternatives is tied to the letters in Signature, which uses the
    // alternative's index: text is 0 and gives 's', the 32-bit integer is 1 and gives 'i', the
    // double is 2 and gives 'd', the 16-bit boolean is 3 and gives 'n'. Moving or inserting an
    // alternative without changing the letters would give fields the wrong bus type.
    std::variant<std::string R::*, std::int32_t R::*, double R::*, VariantBool R::*> Member;
    // The bus type letter: 's', 'i', 'd' or 'n'.
    char Signature() const { return "sidn"[Member.index()]; }
};

// The first argument of each X(...) in a field list is pasted onto TVL_REC_TYPE_ to find the C++
// type. A letter without a definition here stops the build. A new type needs a line here, an
// alternative in RecordField and a letter in Signature.
#define TVL_REC_TYPE_S std::string
#define TVL_REC_TYPE_L std::int32_t
#define TVL_REC_TYPE_D double
// Qualified from the global namespace, so the name resolves wherever a record is declared. Being
// 16 bits wide, it stays a different type from the L fields and selects its own alternative in
// RecordField.
#define TVL_REC_TYPE_B ::tvl::automation::VariantBool
// X(L, nQty) becomes std::int32_t nQty{}; and the braces matter: they start numbers at zero, where
// a plain declaration would leave them indeterminate. Nothing in the struct tells a field never
// filled from one set to zero.
#define TVL_REC_MEMBER(T, name) TVL_REC_TYPE_##T name{};
// Self has to be an alias for the record where this expands, as it is inside each Fields()
// definition. X(S, bstrTif) becomes a row holding "bstrTif" and &Self::bstrTif. T goes unused,
// since the type follows from the member pointer and so cannot disagree with the struct. Renaming
// a field also changes the name under which FieldIndex finds it.
#define TVL_REC_ENTRY(T, name) RecordField<Self>{#name, &Self::name},

// FIELDS is the name of a list macro, called here with TVL_REC_MEMBER to write out the members.
// Fields() is only declared; its body comes from Records.cpp, and a record declared outside
// TVL_ALL_RECORDS needs its own line there, or code that uses the table will not link. The
// defaulted comparison is exact for doubles, so a record holding a NaN is not equal even to
// itself.
#define TVL_DECLARE_RECORD(Rec, FIELDS)                                                                       \
    struct Rec {                                                                                              \
        FIELDS(TVL_REC_MEMBER)                                                                                \
        static constexpr const char* kName = #Rec;                                                            \
        static const std::vector<RecordField<Rec>>& Fields();                                                 \
        bool operator==(const Rec&) const = default;                                                          \
    };

// ---- orders and trades (the events object) ----
#define TVL_FIELDS_structTVLOrderUpdate(X)                                                                    \
    X(S, bstrAction) X(S, bstrUserId) X(S, bstrAccount) X(L, nSeqNo) X(S, bstrSide) X(S, bstrSymbol)        \
    X(L, nQuantity) X(L, nMinQuantity) X(L, nLvsQuantity) X(D, fLmtPrice) X(D, fStpPrice) X(L, nPriceType)  \
    X(S, bstrClOrderId) X(S, bstrExchClOrderId) X(S, bstrExchOrderId) X(D, fUrStpdPrice) X(S, bstrTif)      \
    X(S, bstrDestination) X(S, bstrExecBroker) X(S, bstrExecInst) X(L, nOrderStatus) X(D, fAvgExecPrice)    \
    X(L, nCumExecQuantity) X(S, bstrOrderTime) X(S, bstrUpdateTime) X(S, bstrLogMessage)                    \
    X(L, nOrderRecordId) X(L, nDbsNo) X(S, bstrInstrument) X(L, nDisplay) X(L, nRefreshQty)                 \
    X(D, fDiscretion) X(D, fPegDiff) X(B, bSvrStpReleased) X(S, bstrBatchId) X(S, bstrStrategy)             \
    X(S, bstrStartTime) X(S, bstrEndTime) X(S, bstrPairId) X(L, nDuration) X(L, nMaxPctVolume)              \
    X(L, nMinPctVolume) X(L, nExecAggression) X(L, nPingInterval) X(L, nRefreshInterval)                    \
    X(D, fPctPerSlice) X(D, fPremium) X(D, fRatio) X(D, fCashComponent) X(S, bstrUser)                      \
    X(L, nPriceTolerance) X(D, fTrailAmt) X(D, fTrailInc) X(L, nTrailId) X(D, fTilt)                        \
    X(L, nQtyToleranceSize) X(L, nMarketStructure) X(L, nOrderCompletion) X(L, nAuction)                    \
    X(D, fTargetPctVolume) X(D, fTargetPrice) X(S, bstrPriceType) X(D, fReactPrice) X(L, nQtyTolerancePct)  \
    X(S, bstrSorPreference) X(D, fMaxHighPctDeviation) X(D, fMaxLowPctDeviation) X(D, fExecPriceLmt)        \
    X(D, fAvgPriceLmt) X(B, bMoo) X(B, bMoc) X(B, bOpportunisticTrade) X(B, bTakeLiquidity)                 \
    X(L, nSizeLow) X(L, nSizeMax) X(S, bstrUnderlying) X(S, bstrMaturity) X(D, fStrikePrice)                \
    X(S, bstrOpenClose) X(S, bstrPutCall) X(S, bstrCoverUncover) X(S, bstrCurrency) X(S, bstrSettCurrency)  \
    X(S, bstrFutSettDate) X(S, bstrExchOrderId2) X(S, bstrSettleDate)

// Close to the order update but not laid out like it. Counting from 0, nQuantity is at 6 in both,
// while nLvsQuantity is at 7 here and at 8 there, because this list has no nMinQuantity. Look
// fields up by name, never by a position taken from the other record. Both nOrderRecordId and
// nTradeRecordId are present, so a trade can be tied to its order.
#define TVL_FIELDS_structTVLTradeUpdate(X)                                                                    \
    X(S, bstrAction) X(S, bstrUserId) X(S, bstrAccount) X(L, nSeqNo) X(S, bstrSide) X(S, bstrSymbol)        \
    X(L, nQuantity) X(L, nLvsQuantity) X(D, fExecPrice) X(D, fLmtPrice) X(D, fStpPrice) X(L, nPriceType)    \
    X(S, bstrClOrderId) X(S, bstrExchClOrderId) X(S, bstrExchOrderId) X(S, bstrExchExecId) X(S, bstrTif)    \
    X(S, bstrDestination) X(S, bstrExecBroker) X(S, bstrExecInst) X(S, bstrOrderTime) X(S, bstrTradeTime)   \
    X(S, bstrUpdateTime) X(S, bstrLogMessage) X(L, nOrderRecordId) X(L, nTradeRecordId) X(L, nDbsNo)        \
    X(S, bstrAccountType) X(S, bstrSpecialist) X(S, bstrContra) X(B, bPossDupe) X(B, bClearable)            \
    X(B, bEcnFee) X(S, bstrInstrument) X(D, fDiscretion) X(D, fPegDiff) X(S, bstrBatchId)                   \
    X(S, bstrUnderlying) X(S, bstrMaturity) X(D, fStrikePrice) X(S, bstrOpenClose) X(S, bstrPutCall)        \
    X(S, bstrCoverUncover) X(S, bstrCurrency) X(S, bstrSettCurrency) X(S, bstrFutSettDate)                  \
    X(S, bstrLiquidity) X(S, bstrExchOrderId2) X(S, bstrLastMkt)

// There is no nOrderRecordId here, unlike in the order update and the confirmation, so code that
// matches a reject to its order has to use another field, such as bstrClOrderId.
#define TVL_FIELDS_structTVLOrderReject(X)                                                                    \
    X(S, bstrAccount) X(S, bstrSide) X(S, bstrListingExchange) X(S, bstrSymbol) X(L, nQuantity)             \
    X(L, nMinQuantity) X(D, fLmtPrice) X(D, fStpPrice) X(L, nPriceType) X(S, bstrClOrderId) X(S, bstrTif)   \
    X(S, bstrDestination) X(S, bstrExecBroker) X(S, bstrExecInst) X(S, bstrAccountType) X(B, bPossDupe)     \
    X(L, nDisplay) X(B, bPriceQtyOverride) X(B, bPriceCheck) X(L, nRejectReason) X(S, bstrInstrument)       \
    X(L, nRefreshQty) X(D, fDiscretion) X(D, fPegDiff) X(S, bstrBatchId) X(S, bstrStrategy)                 \
    X(S, bstrStartTime) X(S, bstrEndTime) X(S, bstrPairId) X(L, nDuration) X(L, nMaxPctVolume)              \
    X(L, nMinPctVolume) X(L, nExecAggression) X(L, nPingInterval) X(L, nRefreshInterval)                    \
    X(D, fPctPerSlice) X(D, fPremium) X(D, fRatio) X(D, fCashComponent) X(S, bstrUser)                      \
    X(L, nPriceTolerance) X(D, fTrailAmt) X(D, fTrailInc) X(D, fTilt) X(L, nQtyToleranceSize)               \
    X(L, nMarketStructure) X(L, nOrderCompletion) X(L, nAuction) X(D, fTargetPctVolume) X(D, fTargetPrice)  \
    X(S, bstrPriceType) X(D, fReactPrice) X(L, nQtyTolerancePct) X(S, bstrSorPreference)                    \
    X(D, fMaxHighPctDeviation) X(D, fMaxLowPctDeviation) X(D, fExecPriceLmt) X(D, fAvgPriceLmt) X(B, bMoo)  \
    X(B, bMoc) X(B, bOpportunisticTrade) X(B, bTakeLiquidity) X(L, nSizeLow) X(L, nSizeMax)                 \
    X(S, bstrUnderlying) X(S, bstrMaturity) X(D, fStrikePrice) X(S, bstrOpenClose) X(S, bstrPutCall)        \
    X(S, bstrCoverUncover) X(S, bstrCurrency) X(S, bstrSettCurrency) X(S, bstrFutSettDate) X(S, bstrText)   \
    X(S, bstrSettleDate)

// Holds bstrClOrderId and nOrderRecordId side by side, which lets a receiver link the two. Its
// signature is "(sssissss)", the one number being the record id.
#define TVL_FIELDS_structTVLOrderConfirm(X)                                                                   \
    X(S, bstrAccount) X(S, bstrExchClOrderId) X(S, bstrExchOrderId) X(L, nOrderRecordId)                    \
    X(S, bstrMsgConfirm) X(S, bstrClOrderId) X(S, bstrInstrument) X(S, bstrExchOrderId2)

// Gives "(iss)": the group number, then two texts.
#define TVL_FIELDS_structTVLLinkedSymbol(X) X(L, nLinkGroup) X(S, bstrSymbol) X(S, bstrText)
// Also gives "(iss)", so the signature cannot tell this record from structTVLLinkedSymbol. The
// signal's name decides which one is read.
#define TVL_FIELDS_structTVLGeneralText(X) X(L, nValue) X(S, bstrText1) X(S, bstrText2)

// ---- books, accounts and positions ----
#define TVL_FIELDS_structTVLBookUpdate(X)                                                                     \
    X(B, bMsgSnapShot) X(S, bstrSymbol) X(S, bstrSide) X(L, nQty) X(D, fPrice) X(S, bstrTime) X(S, bstrOrigin)

// Eight values are followed by their eight flags in the same order, so a value's flag sits eight
// places further on: fDayBp is at 3 and bSetDayBpFlag at 11. A flag can say whether a value was
// given, which a zero cannot. Add a new value and its flag in matching places to keep that
// spacing.
#define TVL_FIELDS_structTVLAcctUpdate(X)                                                                     \
    X(S, bstrAcct) X(L, lStatus) X(D, fMaxLoss) X(D, fDayBp) X(D, fNightBp) X(D, fDayFloatBp)               \
    X(D, fNightFloatBp) X(D, fNetLiq) X(D, fMaintExcess) X(B, bSetStatusFlag) X(B, bSetMaxLossFlag)         \
    X(B, bSetDayBpFlag) X(B, bSetNightBpFlag) X(B, bSetDayFloatBpFlag) X(B, bSetNightFloatBpFlag)           \
    X(B, bSetNetLiqFlag) X(B, bSetMaintExcessFlag)

// nPremiumMultiplier and fPremiumMultiplier are separate fields, one an integer and one a double,
// and differ only in their prefix. A fraction stored in the integer one is cut off: 2.5 becomes 2.
#define TVL_FIELDS_structTVLPositionUpdate(X)                                                                 \
    X(S, bstrAcct) X(S, bstrSym) X(L, nSharesBot) X(L, nSharesSld) X(L, nTicketsBot) X(L, nTicketsSld)      \
    X(D, fDollarsBot) X(D, fDollarsSld) X(D, fReal) X(D, fPositionCost) X(L, nOpeningPosition)              \
    X(L, nSharesSldLong) X(L, nSharesSldShort) X(L, nTicketsSldLong) X(L, nTicketsSldShort)                 \
    X(D, fDollarsSldLong) X(D, fDollarsSldShort) X(B, bMsgSnapShot) X(L, nBullets) X(L, nConversion)        \
    X(B, bLast) X(D, fClosePrice) X(S, bstrInstrument) X(L, nSharesPerContract) X(L, nPremiumMultiplier)    \
    X(D, fBaseCurMultiplier) X(D, fPremiumMultiplier)

// ---- quotes ----
#define TVL_FIELDS_structTVLQuoteSnap(X)                                                                      \
    X(S, bstrSymbol) X(S, bstrListingExch) X(S, bstrLastExch) X(D, fLastPrice) X(L, nLastSize) X(S, bstrBbo)\
    X(S, bstrBidExch) X(D, fBidPrice) X(L, nBidSize) X(S, bstrAskExch) X(D, fAskPrice) X(L, nAskSize)       \
    X(D, fHighPrice) X(D, fLowPrice) X(D, fOpenPrice) X(D, fClosePrice) X(L, nCumVolume)                    \
    X(S, bstrTradeCondition) X(L, nQuoteCondition) X(S, bstrCompanyName) X(D, f52WeekHigh) X(D, f52WeekLow) \
    X(D, fEps) X(L, nSharesOutstanding) X(L, nSpCode) X(D, fBeta) X(S, bstrExDivDate) X(L, nDivFreq)        \
    X(D, fDivAmt) X(L, nAvgVolume) X(S, bstrCusip) X(D, fVwap) X(S, bstrUpdateTime) X(S, bstrExch)          \
    X(L, nSharesPerContract) X(B, bLastPrice) X(B, bBidPrice) X(B, bAskPrice) X(B, bHighPrice)              \
    X(B, bLowPrice) X(B, bOpenPrice) X(L, nPremiumMultiplier) X(S, bstrUnderlying) X(L, nOpenInterest)      \
    X(D, fPremiumMultiplier) X(L, nAuction) X(S, bstrBidBrokerCode) X(S, bstrAskBrokerCode)                 \
    X(L, nShortRestriction)

#define TVL_FIELDS_structTVLQuoteUpdate(X)                                                                    \
    X(S, bstrSymbol) X(S, bstrLastExch) X(D, fLastPrice) X(L, nLastSize) X(S, bstrBbo) X(S, bstrBidExch)    \
    X(D, fBidPrice) X(L, nBidSize) X(S, bstrAskExch) X(D, fAskPrice) X(L, nAskSize) X(D, fHighPrice)        \
    X(D, fLowPrice) X(D, fOpenPrice) X(L, nCumVolume) X(S, bstrTradeCondition) X(L, nQuoteCondition)        \
    X(D, fIndicatorHigh) X(D, fIndicatorLow) X(L, nMktImbalance) X(B, bValidMktImb)                         \
    X(L, nIntradayMktImbalance) X(B, bValidIntradayMktImb) X(D, fVwap) X(S, bstrUpdateTime) X(S, bstrExch)  \
    X(B, bValidIndicators) X(S, bstrHaltResumeStatus) X(S, bstrHaltResumeReason) X(B, bLastPrice)           \
    X(B, bBidPrice) X(B, bAskPrice) X(B, bHighPrice) X(B, bLowPrice) X(B, bOpenPrice) X(L, nMdxMsgType)     \
    X(L, nImbalance) X(B, bMdxSnapShot) X(L, nOpenInterest) X(L, nAuction) X(D, fClearingPrice)             \
    X(D, fReferencePrice) X(L, nPairedQty) X(S, bstrBidBrokerCode) X(S, bstrAskBrokerCode)                  \
    X(L, nShortRestriction)

// Gives "(sddddddd)". With seven doubles in a row, swapping two of them leaves the signature
// unchanged, so programs built with different orders would exchange values without an error.
#define TVL_FIELDS_structTVLGreeksUpdate(X)                                                                   \
    X(S, bstrSymbol) X(D, fDelta) X(D, fGamma) X(D, fTheta) X(D, fVega) X(D, fRho) X(D, fTheoPrice) X(D, fImpVol)

// bstrSeq is a text, unlike nSeqNo in the order records, and compares as one: "10" sorts before
// "9".
#define TVL_FIELDS_structTVLNewsUpdate(X)                                                                     \
    X(S, bstrService) X(S, bstrArticleDate) X(S, bstrSeq) X(S, bstrDisplayTime) X(S, bstrKeys)              \
    X(S, bstrHeadline) X(B, bHot)

// Not interchangeable with structTVLBookUpdate, though both carry symbol, side, quantity, price
// and time. This one gives "(ssssssid)" and the book update "(nssidss)".
#define TVL_FIELDS_structTVLL2Update(X)                                                                       \
    X(S, bstrAction) X(S, bstrID) X(S, bstrMaker) X(S, bstrSymbol) X(S, bstrSide) X(S, bstrTime) X(L, nQty) \
    X(D, fPrice)

// The four flags are separate fields, so the record allows several to be set at once. Test them
// against 0 and not against 1, since a VARIANT_BOOL true is -1. The prefix also makes b52High a
// valid C++ name, which 52High would not be.
#define TVL_FIELDS_structTVLScannerUpdate(X)                                                                  \
    X(S, bstrTime) X(S, bstrSymbol) X(D, fPrice) X(B, bHigh) X(B, bLow) X(B, b52High) X(B, b52Low)          \
    X(L, nLastSize)

// Gives "(sssin)"; bReg travels as a 16-bit number, not as the bus's own boolean type.
#define TVL_FIELDS_structTVLQuoteRqst(X)                                                                      \
    X(S, bstrSymbol) X(S, bstrExch) X(S, bstrInst) X(L, nLevel) X(B, bReg)

// Every record that travels as an event or in a list, in one list for the code that treats all alike.
#define TVL_ALL_RECORDS(X)                                                                                    \
    X(structTVLOrderUpdate) X(structTVLTradeUpdate) X(structTVLOrderReject) X(structTVLOrderConfirm)        \
    X(structTVLLinkedSymbol) X(structTVLGeneralText) X(structTVLBookUpdate) X(structTVLAcctUpdate)          \
    X(structTVLPositionUpdate) X(structTVLQuoteSnap) X(structTVLQuoteUpdate) X(structTVLGreeksUpdate)       \
    X(structTVLNewsUpdate) X(structTVLL2Update) X(structTVLScannerUpdate) X(structTVLQuoteRqst)

// TVL_ALL_RECORDS passes one argument while TVL_DECLARE_RECORD needs two, so this adapter builds
// the second by pasting. A field list must therefore be named TVL_FIELDS_ followed by the exact
// struct name.
#define TVL_DECLARE_RECORD_OF(Rec) TVL_DECLARE_RECORD(Rec, TVL_FIELDS_##Rec)
// The field lists are expanded at this point, so each one has to be defined above it. To add an
// event record, write its field list and name it in TVL_ALL_RECORDS; the struct then comes from
// here and its table from the same list in Records.cpp.
TVL_ALL_RECORDS(TVL_DECLARE_RECORD_OF)
#undef TVL_DECLARE_RECORD_OF

// The order an add-on hands to the order object's record methods (in only: never an event).
#define TVL_FIELDS_structTVLOrder(X) \
    X(S, Side) X(L, Qty) X(S, Sym) X(S, Acct) X(S, Dest) X(S, Tif) X(L, PriceType) X(D, StpPrice)        \
    X(D, LmtPrice) X(S, ClOrdId) X(S, Instrument) X(B, PriceCheck) X(B, PriceQtyOverride) X(L, Display)  \
    X(B, PossDupe) X(S, AcctType) X(S, ExecInst) X(S, ExecBroker) X(L, MinQty) X(S, ListingExch)         \
    X(L, RefreshQty) X(D, Discretion) X(D, PegDiff) X(S, BatchId) X(S, Strategy) X(S, StartTime)         \
    X(S, EndTime) X(S, PairId) X(L, Duration) X(L, MaxPctVolume) X(L, MinPctVolume) X(L, ExecAggression) \
    X(L, PingInterval) X(L, RefreshInterval) X(D, PctPerSlice) X(D, Premium) X(D, Ratio)                 \
    X(D, CashComponent) X(S, User) X(L, PriceTolerance) X(D, TrailAmt) X(D, TrailInc)                    \
    X(L, QtyToleranceSize) X(L, MarketStructure) X(L, OrderCompletion) X(L, Auction)                     \
    X(L, QtyTolerancePct) X(L, SizeLow) X(L, SizeMax) X(D, Tilt) X(D, TargetPctVolume) X(D, TargetPrice) \
    X(D, ReactPrice) X(D, MaxHighPctDeviation) X(D, MaxLowPctDeviation) X(D, ExecPriceLmt)               \
    X(D, AvgPriceLmt) X(B, Moo) X(B, Moc) X(B, OpportunisticTrade) X(B, TakeLiquidity)                   \
    X(S, EspAoePriceType) X(S, SorPreference) X(S, LocateBroker) X(L, LvsQty) X(S, Underlying)           \
    X(S, Maturity) X(D, StrikePrice) X(S, OpenClose) X(S, PutCall) X(S, CoverUncover) X(S, Currency)     \
    X(S, SettCurrency) X(S, FutSettDate) X(L, ParentRecordId) X(L, LocateQty) X(S, LocateTime)           \
    X(S, CommName)
TVL_DECLARE_RECORD(structTVLOrder, TVL_FIELDS_structTVLOrder)

// The filter of the order maintenance object's lists and bulk cancel (in only). On the bus a text
// the caller leaves out (a null text) is told apart from an empty one by a mask beside the record.
#define TVL_FIELDS_structTVLListFilter(X) X(S, bstrInstrument) X(S, bstrSymbol) X(S, bstrAccount) X(B, bFlag)
TVL_DECLARE_RECORD(structTVLListFilter, TVL_FIELDS_structTVLListFilter)

// A margin adjustment of one account's risk item, or of every account's ("*").
#define TVL_FIELDS_structTVLMarginAdj(X) X(S, bstrAcct) X(S, bstrProduct) X(L, lMarginAdj) X(B, bSetMarginAdjFlag)
TVL_DECLARE_RECORD(structTVLMarginAdj, TVL_FIELDS_structTVLMarginAdj)

// The bus signature of a record: its fields' letters in field order, in parentheses.
template <class R>
std::string RecordSignature() {
    // For structTVLLinkedSymbol the text grows from "(" through "(i", "(is" and "(iss" to "(iss)".
    // The parentheses make it a single D-Bus structure rather than three separate arguments. D-Bus
    // limits a signature to 255 characters, which also bounds how long a field list can get.
    std::string s = "(";
    for (const auto& f : R::Fields())
        s += f.Signature();
    return s + ")";
}

// The index of a field by name, or -1.
template <class R>
int FieldIndex(const std::string& name) {
    // The table is a static built on the first call to Fields() and kept until the program ends,
    // so holding a reference to it is fine.
    const auto& fields = R::Fields();
    // The match is exact, with case and prefix: in structTVLLinkedSymbol "bstrText" gives 2, while
    // "Text" finds nothing. The search is linear, so keep the index when looking up the same field
    // for many records.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (name == fields[i].Name)
            return static_cast<int>(i);
    // Check for this before using the result as an index, since -1 turned into an unsigned index
    // is a huge number.
    return -1;
}

} // namespace tvl::automation
