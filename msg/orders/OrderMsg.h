// COrderMsg: the order of the protocol (new order, cancel, replace, quantity reduction, status
// request) with its optional legs; the kind of request travels in the base part's reasons.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderFieldBlocks.h"
#include "msg/orders/OrderLegItem.h"

class COrderMsg : public CBaseMsg, public tvl::msg::orders::OrderAlgoData, public tvl::msg::orders::OrderMarketData {
public:
    std::string Acct;
    std::string BoAcct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string OrderDate;
    char Side = 0;
    int OrigLvsQty = 0;
    int Qty = 0;
    int LvsQty = 0;
    int MinQty = 0;
    int Display = -1;
    int RefreshQty = 0;
    int CoverQty = 0;
    std::string Sym;
    char ListingExch = 0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;  // a PriceTypes value
    double ApproxPrice = 0.0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string ExecInst;
    char AcctType = 0;
    std::string Dest;
    std::string RealDest;
    std::string ExecBroker;
    std::string Giveup;
    bool PossDupe = false;
    int Status = 0;
    int MsgSeqNo = 0;
    bool PriceQtyOverride = false;
    bool PriceCheck = false;
    std::string Text;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    int RecordId = 0;
    std::string SenderPid;
    int ParentRecordId = 0;
    int OldSeqNo = 0;
    std::string OldClOrdId;
    std::string OldOrderId;
    std::string OldOrderId2;
    std::string OldOrderDate;
    int OldOrigLvsQty = 0;
    int OldQty = 0;
    int OldLvsQty = 0;
    int OldMinQty = 0;
    int OldDisplay = 0;
    int OldRefreshQty = 0;
    double OldLmtPrice = 0.0;
    double OldStpPrice = 0.0;
    int OldPriceType = 0;
    char OldTif = 0;
    int OldTifSeconds = 0;
    std::string OldExecInst;
    char OldAcctType = 0;
    std::string OldAcct;
    double OldDiscretion = 0.0;
    double OldPegDiff = 0.0;
    int TankIndexRecNo = 0;
    char Source = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    // The order's own DbsNo beside the base part's: decoding from the frame start gives it the
    // base part's value, which a DbsNo of the body then overrides.
    int DbsNo = 0;
    bool CoverPos = false;
    int OrderFlags = 0;
    int OrderFlags2 = 0;
    std::string TempId;
    int Imbalance = 0;
    std::string CommName;
    std::string Station;
    std::string OrigClOrdId;
    std::string OrigOrderId;
    std::string OrigOrderId2;
    char HaltReason = 0;
    std::string BatchId;
    std::string ClearId;
    char Origin = 0;
    char AcctClass = 0;
    std::string User;
    double TrailAmt = 0.0;
    double TrailInc = 0.0;
    int TrailId = 0;
    double OldTrailAmt = 0.0;
    double OldTrailInc = 0.0;
    std::string LocateBroker;
    int LocateQty = 0;
    std::string LocateTime;
    std::string AcctUser1;
    std::string AcctUser2;
    std::string AcctUser3;
    std::string AcctUser4;
    std::string AcctUser5;
    int AcctFlags = 0;
    int AcctFlags2 = 0;
    int AcctFlags3 = 0;
    int AcctFlags4 = 0;
    std::string StationUser1;
    std::string StationUser2;
    std::string StationUser3;
    std::string StationUser4;
    std::string StationUser5;
    std::string BasketName;
    int BasketRecordId = 0;
    std::string BasketId;
    std::string OrderTime;
    std::string OrderSentTime;
    std::string SettlementDateT1;
    std::string SettlementDate;
    std::string GoodTilDate;
    std::string OldGoodTilDate;
    std::string Fix1;
    std::string Fix2;
    std::string OldFix1;
    std::string OldFix2;
    // The legs of a multi-leg order, in the order added or received; owned by the order.
    tvl::msg::ItemList<COrderLegItem> LegList;

    COrderMsg() : CBaseMsg(MsgTypes::OrderMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit COrderMsg(CBaseMsg* received);
    COrderMsg(const COrderMsg&) = delete;
    COrderMsg& operator=(const COrderMsg&) = delete;
    ~COrderMsg() override = default;

    static const tvl::msg::FieldTable<COrderMsg>& Fields();
    // Every own field back to its default; the legs are destroyed. The base part is kept.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override;
    // Reads the order from the whole received frame. The legs of an earlier decode are dropped
    // first, so decoding the same frame again does not list them twice.
    bool TvlDecode(const char*) override;
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }

    // One line of log text: what the order does, its route, account and sequence numbers.
    // withIds appends the identifying suffix of a new order, a cancel or a status request.
    std::string FormatLog(bool withIds) const;

    // The kind of request: Create, Cancel, Status, Replace or QtyReduction, the first of them found
    // in that order of precedence; Unknown when the reasons hold none of them.
    MsgReasons GetRequestKind() const;
    // Makes kind the only kind of request in the reasons (other reasons, WashTrades included, stay).
    // A value that is not a kind of request only removes the kinds there were.
    void SetRequestKind(MsgReasons kind);
    bool IsWashTrades() const { return IsReason(MsgReasons::WashTrades); }
    void SetWashTrades(bool on);
    static bool IsRequestKind(MsgReasons reason);
};
