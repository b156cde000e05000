// The fields that the trade update message and item, and the trade maintenance request and record
// reply, share, and the groups of table entries for them, so that each shared field is declared once.
#pragma once
#include <array>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::trades {

// The option terms, the settlement amount and the user fields of a trade: the trade update (message
// and item), the maintenance request and the record reply carry them alike.
struct TradeOptionData {
    std::string Underlying;
    std::string Maturity;
    double StrikePrice = 0.0;
    char OpenClose = 0;
    char PutCall = 0;
    char CoverUncover = 0;
    double SettCurrAmt = 0.0;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;
};

// The spread, currencies, future settlement date and basket of a trade (update and record reply).
struct TradeSettlementData {
    std::string SpreadId;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;
    std::string BasketName;
    int BasketRecordId = 0;
};

// Underlying through CoverUncover.
template <class C>
constexpr std::array<FieldDef<C>, 6> TradeOptionFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Underlying, &C::Underlying),
        F::Text(MsgTags::Maturity, &C::Maturity),
        F::Double(MsgTags::StrikePrice, &C::StrikePrice),
        F::Char(MsgTags::OpenClose, &C::OpenClose),
        F::Char(MsgTags::PutCall, &C::PutCall),
        F::Char(MsgTags::CoverUncover, &C::CoverUncover),
    };
}

// SpreadId through BasketRecordId.
template <class C>
constexpr std::array<FieldDef<C>, 6> TradeSettlementFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::SpreadId, &C::SpreadId),
        F::Text(MsgTags::Currency, &C::Currency),
        F::Text(MsgTags::SettCurrency, &C::SettCurrency),
        F::Text(MsgTags::FutSettDate, &C::FutSettDate),
        F::Text(MsgTags::BasketName, &C::BasketName),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
    };
}

// SettCurrAmt and User1 through User5.
template <class C>
constexpr std::array<FieldDef<C>, 6> TradeUserFields() {
    using F = FieldDef<C>;
    return {
        F::Double(MsgTags::SettCurrAmt, &C::SettCurrAmt),
        F::Text(MsgTags::User1, &C::User1),
        F::Text(MsgTags::User2, &C::User2),
        F::Text(MsgTags::User3, &C::User3),
        F::Text(MsgTags::User4, &C::User4),
        F::Text(MsgTags::User5, &C::User5),
    };
}

// One execution: identities, the order's terms, the fill, clearing, commission, option and
// settlement data and the user fields.
struct TradeUpdateData : TradeOptionData, TradeSettlementData {
    std::string Station;
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    std::string ExchExecId;
    char Side = 0;
    int Qty = 0;
    int LvsQty = 0;
    std::string Sym;
    double ExecPrice = 0.0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string GoodTilDate;
    std::string ExecInst;
    char AcctType = 0;
    std::string Dest;
    std::string ExecBroker;
    std::string Specialist;
    std::string Contra;
    char Source = 0;
    bool PossDupe = false;
    std::string OrderTime;
    std::string TradeTime;
    std::string UpdateTime;
    int OrderRecordId = 0;
    int RecordId = 0;
    // Tag 206 (Clear): the classes' method bears the tag's name, so the member is ClearFlag.
    bool ClearFlag = true;
    bool EcnFee = true;
    char BillNoBill = 0;
    int TradeFlags = 0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    double CommRate = 0.0;
    char CommType = 0;
    std::string CommName;
    bool CoverPos = false;
    int CoverQty = 0;
    std::string OrderCreator;
    char Liquidity = 0;
    std::string NativeLiq;
    std::string EcnFlag;
    double EcnFeeAmt = 0.0;
    std::string BatchId;
    std::string Strategy;
    int AllocId = 0;
    std::string Acronym;
    int Flags2 = 0;
    std::string LocateBroker;
    std::string Giveup;
    std::string LastMkt;
};

// The stored record of a trade as the maintenance request and the record reply carry it: the
// identities and terms, the fill's parties, times and commission, the source and the record ids.
struct TradeRecordData {
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExecId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    std::string ExchExecId;
    char Side = 0;
    int Qty = 0;
    int LvsQty = 0;
    std::string Sym;
    double ExecPrice = 0.0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string ExecInst;
    char Dif = 0;
    char AcctType = 0;
    std::string Dest;
    std::string ExecBroker;
    std::string Giveup;
    std::string Specialist;
    std::string Contra;
    std::string OrderTime;
    std::string TradeTime;
    std::string RecCreateTime;
    std::string UpdateTime;
    bool Marketable = false;
    char BillNoBill = 0;
    double CommRate = 0.0;
    char CommType = 0;
    char Source = 0;
    bool PossDupe = false;
    int OrderRecordId = 0;
    int RecordId = 0;
    // Tag 206 (Clear): the classes' method bears the tag's name, so the member is ClearFlag.
    bool ClearFlag = true;
    bool EcnFee = true;
};

// TradeRecordData's identities and terms: Acct through TifSeconds.
template <class C>
constexpr std::array<FieldDef<C>, 18> TradeRecordKeyFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Acct, &C::Acct),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::ExecId, &C::ExecId),
        F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
        F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
        F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
        F::Text(MsgTags::ExchExecId, &C::ExchExecId),
        F::Char(MsgTags::Side, &C::Side),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Double(MsgTags::ExecPrice, &C::ExecPrice),
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Double(MsgTags::StpPrice, &C::StpPrice),
        F::Int(MsgTags::PriceType, &C::PriceType),
        F::Char(MsgTags::Tif, &C::Tif),
        F::Int(MsgTags::TifSeconds, &C::TifSeconds),
    };
}

// TradeRecordData's parties, times and commission terms: ExecInst through CommType.
template <class C>
constexpr std::array<FieldDef<C>, 16> TradeRecordFillFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::ExecInst, &C::ExecInst),
        F::Char(MsgTags::Dif, &C::Dif),
        F::Char(MsgTags::AcctType, &C::AcctType),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::ExecBroker, &C::ExecBroker),
        F::Text(MsgTags::Giveup, &C::Giveup),
        F::Text(MsgTags::Specialist, &C::Specialist),
        F::Text(MsgTags::Contra, &C::Contra),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Text(MsgTags::TradeTime, &C::TradeTime),
        F::Text(MsgTags::RecCreateTime, &C::RecCreateTime),
        F::Text(MsgTags::UpdateTime, &C::UpdateTime),
        F::Flag(MsgTags::Marketable, &C::Marketable).ReadValueOne(),
        F::Char(MsgTags::BillNoBill, &C::BillNoBill),
        F::Double(MsgTags::CommRate, &C::CommRate),
        F::Char(MsgTags::CommType, &C::CommType),
    };
}

// Identities, the order's terms and the times: Station through UpdateTime.
template <class C>
constexpr std::array<FieldDef<C>, 30> TradeTermsFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::Acct, &C::Acct),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
        F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
        F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
        F::Text(MsgTags::ExchExecId, &C::ExchExecId),
        F::Char(MsgTags::Side, &C::Side),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Double(MsgTags::ExecPrice, &C::ExecPrice),
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Double(MsgTags::StpPrice, &C::StpPrice),
        F::Int(MsgTags::PriceType, &C::PriceType),
        F::Char(MsgTags::Tif, &C::Tif),
        F::Int(MsgTags::TifSeconds, &C::TifSeconds),
        F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
        F::Text(MsgTags::ExecInst, &C::ExecInst),
        F::Char(MsgTags::AcctType, &C::AcctType),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::ExecBroker, &C::ExecBroker),
        F::Text(MsgTags::Specialist, &C::Specialist),
        F::Text(MsgTags::Contra, &C::Contra),
        F::Char(MsgTags::Source, &C::Source),
        F::Flag(MsgTags::PossDupe, &C::PossDupe).ReadValueOne(),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Text(MsgTags::TradeTime, &C::TradeTime),
        F::Text(MsgTags::UpdateTime, &C::UpdateTime),
    };
}

// Record ids and the two default-true flags, written only as "206=0~" and "228=0~".
template <class C>
constexpr std::array<FieldDef<C>, 4> TradeRecordFields() {
    using F = FieldDef<C>;
    return {
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Flag(MsgTags::Clear, &C::ClearFlag, true).ReadValueOne(),
        F::Flag(MsgTags::EcnFee, &C::EcnFee, true).ReadValueOne(),
    };
}

template <class C>
constexpr std::array<FieldDef<C>, 1> TradeBillFields() {
    return {FieldDef<C>::Char(MsgTags::BillNoBill, &C::BillNoBill)};
}

template <class C>
constexpr std::array<FieldDef<C>, 3> TradeFlagFields() {
    using F = FieldDef<C>;
    return {
        F::Int(MsgTags::TradeFlags, &C::TradeFlags),
        F::Double(MsgTags::Discretion, &C::Discretion),
        F::Double(MsgTags::PegDiff, &C::PegDiff),
    };
}

// Commission, cover, liquidity, fee and allocation data.
template <class C>
constexpr std::array<FieldDef<C>, 13> TradeCommFields() {
    using F = FieldDef<C>;
    return {
        F::Double(MsgTags::CommRate, &C::CommRate),
        F::Char(MsgTags::CommType, &C::CommType),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Flag(MsgTags::CoverPos, &C::CoverPos),
        F::Int(MsgTags::CoverQty, &C::CoverQty),
        F::Text(MsgTags::OrderCreator, &C::OrderCreator),
        F::Char(MsgTags::Liquidity, &C::Liquidity),
        F::Text(MsgTags::NativeLiq, &C::NativeLiq),
        F::Text(MsgTags::EcnFlag, &C::EcnFlag),
        F::Double(MsgTags::EcnFeeAmt, &C::EcnFeeAmt),
        F::Text(MsgTags::BatchId, &C::BatchId),
        F::Text(MsgTags::Strategy, &C::Strategy),
        F::Int(MsgTags::AllocId, &C::AllocId),
    };
}

// Acronym through LastMkt: option, settlement, basket and user fields.
template <class C>
constexpr std::array<FieldDef<C>, 23> TradeTailFields() {
    using F = FieldDef<C>;
    return ConcatFields(std::array{
                            F::Text(MsgTags::Acronym, &C::Acronym),
                            F::Int(MsgTags::Flags2, &C::Flags2),
                            F::Text(MsgTags::LocateBroker, &C::LocateBroker),
                            F::Text(MsgTags::Giveup, &C::Giveup),
                        },
                        TradeOptionFields<C>(), TradeSettlementFields<C>(), TradeUserFields<C>(),
                        std::array{F::Text(MsgTags::LastMkt, &C::LastMkt)});
}

} // namespace tvl::msg::trades
