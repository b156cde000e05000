// CExchMsg: one exchange report (a fill, a reject of an order, cancel or replace, an
// acknowledgement, an administrative response) with the whole order picture, and its log line.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderFieldBlocks.h"
#include "utility/enums/ExchMsgTypes.h"

// The algorithm parameters and option terms (Strategy ... CoverUncover) are the order's, members and
// field group alike (OrderAlgoData, AlgoFields and OptionFields).
class CExchMsg : public CBaseMsg, public tvl::msg::orders::OrderAlgoData {
public:
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExecId;
    std::string OrderId;
    std::string OrderId2;
    std::string TradeTime;
    char Side = 0;
    int ExecQty = 0;
    int Qty = 0;
    int MinQty = 0;
    int LvsQty = 0;
    int UrOutQty = 0;
    std::string Sym;
    double ExecPrice = 0.0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;
    double GenericPrice = 0.0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string GoodTilDate;
    std::string ExecInst;
    char AcctType = 0;
    char Origin = 0;
    std::string Dest;
    std::string RealDest;
    std::string ExecBroker;
    std::string Giveup;
    char Dif = 0;
    std::string Specialist;
    std::string Contra;
    char BillNoBill = 0;
    std::string Text;
    char Source = 0;
    bool PossDupe = false;
    int ExchMsgType = 0;  // an ExchMsgTypes value
    bool CxlBal = false;
    int Status = 0;  // an OrderStatus value
    int CumExecQty = 0;
    double AvgExecPrice = 0.0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    int OrderRecordId = 0;
    int TradeRecordId = 0;
    std::string LastMkt;
    std::string LocateBroker;
    int OldSeqNo = 0;
    std::string OldClOrdId;
    std::string OldExecId;
    std::string OldOrderTime;
    int OldQty = 0;
    double OldLmtPrice = 0.0;
    double OldStpPrice = 0.0;
    int OldPriceType = 0;
    char OldTif = 0;
    int OldTifSeconds = 0;
    std::string OldGoodTilDate;
    std::string OldExecInst;
    char OldAcctType = 0;
    std::string OldAcct;
    double OldDiscretion = 0.0;
    double OldPegDiff = 0.0;
    int TankIndexRecNo = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    // The report's own database number, read from the body; the base part keeps its own.
    int DbsNo = 0;
    char Liquidity = 0;
    std::string NativeLiq;
    std::string EcnFlag;
    double EcnFeeAmt = 0.0;
    int TradeFlags = 0;
    int TradeFlags2 = 0;
    // Tag 206 (Clear): the class's method bears the tag's name.
    bool ClearFlag = true;
    bool ValidLvsQty = false;
    char ListingExch = 0;
    std::string BoAcct;
    std::string ClearId;
    int CoverQty = 0;
    char AcctClass = 0;
    char Unit = 0;
    double Rate = 0.0;
    double Min = 0.0;
    double Max = 0.0;
    double Addition = 0.0;
    double SecFee = 0.0;
    std::string LegRefId;
    std::string Station;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;
    std::string ExchClOrdId;
    std::string OldExchClOrdId;
    std::string ExchOrderId;
    std::string OldExchOrderId;
    std::string ExchOrderId2;
    std::string OldExchOrderId2;
    std::string RiskFactor;
    int MinCrossQty = 0;
    double SpeedPrice = 0.0;
    double SpeedTarget = 0.0;
    double GetDonePrice = 0.0;
    char Mode = 0;
    char Scaling = 0;
    char CrossLmtPrice = 0;
    std::string AcctUser1;
    std::string AcctUser2;
    std::string AcctUser3;
    std::string AcctUser4;
    std::string AcctUser5;
    double SettCurrAmt = 0.0;
    std::string TradeUser1;
    std::string TradeUser2;
    std::string TradeUser3;
    std::string TradeUser4;
    std::string TradeUser5;
    std::string OrderUser;
    std::string BoGroupId;
    std::string Fix1;
    std::string Fix2;
    std::string OldFix1;
    std::string OldFix2;

    CExchMsg() : CBaseMsg(MsgTypes::ExchMsg) {}
    // The reasons that the hand-over copied are dropped: TvlDecode reads them again from the body.
    // The own members already stand at their defaults, so they are not reset again.
    explicit CExchMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) {
        TransferData(received);
        ClearReason();
        ClearRejectReason();
    }
    CExchMsg(const CExchMsg&) = default;
    CExchMsg& operator=(const CExchMsg&) = default;
    ~CExchMsg() override = default;

    static const tvl::msg::FieldTable<CExchMsg>& Fields();
    // Empties both reason lists, then every own member to its default.
    void Clear() {
        ClearReason();
        ClearRejectReason();
        tvl::msg::ResetFields(*this);
    }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }

    // The report as one line of readable log text; withIds adds the account and sequence numbers.
    std::string FormatLog(bool withIds) const;

private:
    // Side, quantity, symbol, price, currency, time in force and instructions: the head of most
    // lines. orderView: order side and price (else trade side and fill price); current: current
    // quantity, time in force and instructions (else the previous ones); execQty: ExecQty as quantity.
    std::string FormatBasicInfo(bool orderView, bool current, bool execQty) const;
};
