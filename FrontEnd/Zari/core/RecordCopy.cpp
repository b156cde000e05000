// The copies between the shapes of orders, trades, accounts, positions, log records, logins and
// quote requests: each operation is one rule (exclusions and cross pairs) for the one copier.
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/RecordCopy.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Position.h"
#include "msg/control/LoginMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"

using tvl::shell::CopyByTag;
using tvl::shell::CopyRule;
using T = MsgTags;

namespace {

// Carries records from one shape to another. The usual path is a null test that leaves the
// destination untouched, one tag copy under a rule from the table below, then a separate
// assignment of Instrument. Copies within one type also return when both pointers are the same.
// Messages copied with TransferData get that call before the tag copy, and those with lists fill
// them last. Spread legs are the exception: their fields are assigned one by one, without a rule.
const CopyRule kNone{{}, {}};
// The list names what stays out of the tag copy, so a new order tag that must not be copied has to
// be added here.
const CopyRule kCopyOrderMsg{{T::CoverQty, T::RealDest, T::PriceCheck, T::OldDiscretion, T::OldPegDiff,
                              T::OldTrailAmt, T::OldTrailInc, T::OldGoodTilDate, T::OldFix1, T::OldFix2, T::TempId,
                              T::ClearId, T::Origin, T::AcctClass, T::StationUser1, T::StationUser2,
                              T::StationUser3, T::StationUser4, T::StationUser5},
                             {}};
// The pair holds the same two tags as the one in kItemToOrderMsg, in the opposite order, because
// the two copies run in opposite directions. Change both together.
const CopyRule kOrderMsgToItem{{T::OrderTime}, {{T::OrderCreator, T::OriginPid}}};
const CopyRule kItemToOrderMsg{{T::OrderTime}, {{T::OriginPid, T::OrderCreator}}};
// Uses the same pair as kItemToOrderMsg but also leaves out the origin host, the origin address
// and DbsNo.
const CopyRule kOrderUpdateToOrderMsg{{T::OriginHostName, T::OriginIp, T::DbsNo, T::OrderTime},
                                      {{T::OriginPid, T::OrderCreator}}};
// Shared by the requests built from an order item and from an order record reply, so a change here
// affects both.
const CopyRule kToOrderMaint{{}, {{T::Flags, T::OrderFlags}, {T::Flags2, T::OrderFlags2}}};
const CopyRule kCopyOrderRecord{
    {T::BatchId, T::ParentRecordId, T::AllocId, T::BasketName, T::BasketRecordId, T::Real, T::Fix1, T::Fix2,
     T::Strategy, T::StartTime, T::EndTime, T::Duration, T::MaxPctVolume, T::MinPctVolume, T::ExecAggression,
     T::PctPerSlice, T::PingInterval, T::RefreshInterval, T::Premium, T::Ratio, T::CashComponent, T::PairId,
     T::IgnorePrintsSize, T::IgnorePrintsPct, T::PriceTolerance, T::Tilt, T::QtyToleranceSize,
     T::MarketStructure, T::OrderCompletion, T::Auction, T::TargetPctVolume, T::TargetPrice, T::EspAoePriceType,
     T::ReactPrice, T::QtyTolerancePct, T::SorPreference, T::MaxHighPctDeviation, T::MaxLowPctDeviation,
     T::ExecPriceLmt, T::AvgPriceLmt, T::Moo, T::Moc, T::OpportunisticTrade, T::TakeLiquidity, T::SizeLow,
     T::SizeMax},
    {}};
// A trade request built from an order item pairs its flags with the order's flags; one built from
// a trade uses kTradeToTradeMaint, which pairs them with the trade's.
const CopyRule kItemToTradeMaint{{T::OrderRcvdTime}, {{T::Flags, T::OrderFlags}, {T::Flags2, T::OrderFlags2}}};
// Serves both the trade item and the trade record reply.
const CopyRule kTradeToTradeMaint{{}, {{T::Flags, T::TradeFlags}}};
const CopyRule kCopyTradeRecord{
    {T::GoodTilDate, T::Deleted, T::AllocId, T::BasketName, T::BasketRecordId, T::SpreadId}, {}};
const CopyRule kCopyLoginMsg{{T::SsoPayload, T::SsoSignature, T::SsoBrowserSignature, T::QuoteEntitlement0,
                              T::QuoteEntitlement1, T::QuoteEntitlement2, T::QuoteEntitlement3},
                             {}};
const CopyRule kAcctItemToMaint{{}, {{T::OldAcct, T::Acct}}};
const CopyRule kAcctMaintToItem{{T::ServerId}, {{T::UpdatePid, T::OriginPid}, {T::UpdateIp, T::OriginIp}}};

// Account update bit 1 with a status: a status change, which leaves the limit flags alone.
constexpr int kStatusUpdateBit = 0x2;

} // namespace

void CGlobalCore::CopyOrderMsg(COrderMsg* dst, COrderMsg* src) const {
    if (dst == nullptr || src == nullptr || dst == src)
        return;
    // Runs before the tag copy, so where both write a field the tag copy has the last word.
    dst->TransferData(src);
    CopyByTag(*dst, *src, kCopyOrderMsg);
}

void CGlobalCore::OrderMsgToItem(COrderUpdateItem* dst, const COrderMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kOrderMsgToItem);
    // Assigned after the tag copy, so the destination ends with the source's instrument whatever
    // the tags carried. The other copies between order, trade, position and log shapes do the
    // same.
    dst->Instrument = src->Instrument;
}

void CGlobalCore::ItemToOrderMsg(COrderMsg* dst, const COrderUpdateItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kItemToOrderMsg);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::OrderUpdateToOrderMsg(COrderMsg* dst, const COrderUpdateMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kOrderUpdateToOrderMsg);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::ItemToOrderMaintRqst(COrderMaintRqstMsg* dst, const COrderUpdateItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kToOrderMaint);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::OrderRecordToOrderMaintRqst(COrderMaintRqstMsg* dst, const COrderRecordRplyMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kToOrderMaint);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::CopyOrderRecord(COrderRecordRplyMsg* dst, const COrderRecordRplyMsg* src) const {
    if (dst == nullptr || src == nullptr || dst == src)
        return;
    CopyByTag(*dst, *src, kCopyOrderRecord);
}

void CGlobalCore::ItemToTradeMaintRqst(CTradeMaintRqstMsg* dst, const COrderUpdateItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kItemToTradeMaint);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::TradeItemToTradeMaintRqst(CTradeMaintRqstMsg* dst, const CTradeUpdateItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kTradeToTradeMaint);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::TradeRecordToTradeMaintRqst(CTradeMaintRqstMsg* dst, const CTradeRecordRplyMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kTradeToTradeMaint);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::CopyTradeRecord(CTradeRecordRplyMsg* dst, const CTradeRecordRplyMsg* src) const {
    if (dst == nullptr || src == nullptr || dst == src)
        return;
    CopyByTag(*dst, *src, kCopyTradeRecord);
}

void CGlobalCore::OrderUpdateToItem(COrderUpdateItem* dst, const COrderUpdateMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    // The empty rule has no exclusions and no pairs, so the same one serves both directions
    // between update and item.
    CopyByTag(*dst, *src, kNone);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::ItemToOrderUpdate(COrderUpdateMsg* dst, const COrderUpdateItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kNone);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::TradeUpdateToItem(CTradeUpdateItem* dst, const CTradeUpdateMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kNone);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::PositionMsgToItem(CPositionItemEx* dst, const CPositionMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    // The cast hands the copier the CPositionItem part, so the tag copy works on the base type and
    // not on what CPositionItemEx adds.
    CopyByTag(static_cast<CPositionItem&>(*dst), *src, kNone);
    dst->Instrument = src->Instrument;
}

// Takes the base item, so a CPositionItemEx can be passed as well.
void CGlobalCore::PositionItemToMsg(CPositionMsg* dst, const CPositionItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kNone);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::LogMsgToItem(CLogItem* dst, const CLogMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kNone);
    dst->Instrument = src->Instrument;
}

void CGlobalCore::CopyLoginMsg(CLoginMsg* dst, CLoginMsg* src) const {
    if (dst == nullptr || src == nullptr || dst == src)
        return;
    dst->TransferData(src);
    CopyByTag(*dst, *src, kCopyLoginMsg);
    // Emptied first so that servers already in dst do not stay ahead of the copied ones. Each
    // entry is then a new object, so later changes to one message's servers do not show in the
    // other.
    dst->ServerList.Clear();
    for (const auto& item : src->ServerList)
        dst->ServerList.Add(new CLoginServerItem(*item));
}

void CGlobalCore::CopyQuoteRqst(CQuoteRqstMsg* dst, CQuoteRqstMsg* src) const {
    if (dst == nullptr || src == nullptr || dst == src)
        return;
    dst->TransferData(src);
    CopyByTag(*dst, *src, kNone);
    // Replaces the whole symbol list, unlike QuoteRplyToRqst, which builds it item by item.
    dst->SymList = src->SymList;
}

void CGlobalCore::QuoteRplyToRqst(CQuoteRqstMsg* dst, CQuoteRplyMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    dst->TransferData(src);
    CopyByTag(*dst, *src, kNone);
    // Without this, symbols already in the request would be asked for along with those of the
    // reply. Market Q is passed on as "Q", and a zero market as an empty string.
    dst->SymList.clear();
    for (const auto& item : src->QuoteItemList) {
        // The item's one-character source code is its market character.
        dst->AddSym(item->Sym, item->Market != 0 ? std::string(1, item->Market) : std::string());
    }
}

void CGlobalCore::AcctItemToMaintRqst(CAcctMaintRqstMsg* dst, const CAcctItem* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    CopyByTag(*dst, *src, kAcctItemToMaint);
    // Without a cache the request still has its account fields; just the margin tiers are not
    // added.
    if (m_pClientCache == nullptr)
        return;
    // Both tables are searched by the same account and their tiers are appended in this order: two
    // in the first and three in the second add five. The items are copies, so the request does not
    // point into the cache.
    for (const auto* table : {&m_pClientCache->m_mapMarginTiers, &m_pClientCache->m_mapMarginTiers2})
        if (const auto* tiers = table->Find(src->Acct))
            for (const auto& tier : *tiers)
                dst->MarginTierList.Add(new CMarginTierItem(*tier));
}

void CGlobalCore::AcctMaintToItem(CAcctItem* dst, const CAcctMaintRqstMsg* src) const {
    if (dst == nullptr || src == nullptr)
        return;
    // Both conditions are needed: UpdateFields 6 with a non-zero status is a status change, while
    // UpdateFields 2 with status 0 is not and arms the flags below.
    const bool statusChange = (src->UpdateFields & kStatusUpdateBit) != 0 && src->AcctStatus != 0;
    if (!statusChange && m_pClientCache != nullptr) {
        // The flags are set on the cached account info, not on dst. Find can return no slot or a
        // slot holding an empty pointer, so both are tested.
        if (auto* slot = m_pClientCache->m_mapAcctItemInfo.Find(src->Acct); slot != nullptr && *slot) {
            (*slot)->MaxLossArmed = true;
            (*slot)->MinBalArmed = true;
            (*slot)->DrawdownArmed = true;
        }
    }
    // Done for status changes too, and also when there is no cache or no entry for the account.
    CopyByTag(*dst, *src, kAcctMaintToItem);
}

// Fills in just the fields named here, so whatever else the order needs must be set by the caller.
// Contract, side, prices and TempId come from the leg.
void CGlobalCore::LegToOrderMsg(COrderMsg* order, const COrderLegItem* leg, const COrderMsg* spread) const {
    if (order == nullptr || leg == nullptr || spread == nullptr)
        return;
    order->Instrument = leg->LegInstrument;
    order->Sym = leg->LegSym;
    order->Maturity = leg->LegMaturity;
    order->StrikePrice = leg->LegStrikePrice;
    order->OpenClose = leg->LegOpenClose;
    order->PutCall = leg->LegPutCall;
    order->Side = leg->LegSide;
    order->LastPrice = leg->LastPrice;
    order->BidPrice = leg->BidPrice;
    order->AskPrice = leg->AskPrice;
    order->TempId = leg->LegTempId;
    // The spread's quantity counts spreads, so 5 spreads with a leg ratio of 2 make an order for
    // 10.
    order->Qty = spread->Qty * leg->LegRatioQty;
    order->AddReason(MsgReasons::Create);
    // From here on the values are the spread's, so they are the same for each of its legs.
    order->Underlying = spread->Underlying;
    order->Acct = spread->Acct;
    order->Dest = spread->Dest;
    order->Tif = spread->Tif;
}
