// The account-maintenance object's requests and reads, and the account updates its handler queues
// and delivers.
#include "FrontEnd/Zari/automation/maint/AcctMaint.h"

#include "FrontEnd/Zari/automation/RecordXml.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Risk.h"

namespace tvl::automation {

namespace {
// Checks account requests against the session and the trader's permissions, turns them into
// order-server messages, and brings account updates back to the automation objects. Both send
// methods start with CommonGate, add their own checks, and build a message only when the result is
// still 0; the result holds the detailed code, while the return value is just 1 for failure or 0.
// In the other direction QueueAcctUpdate puts one event per live object into the handler, and the
// function from AcctMaintDeliver later fires it at the sink. An object receives these events only
// while its id is in the handler's list, from constructor to destructor.
constexpr int kMaintVersion = 502;
// Together 0x60. The bits are OR-ed into the message's update fields, so bits already set there
// remain.
constexpr int kUpdateMarginFields = 0x20 | 0x40;
} // namespace

CTVLAcctMaint::CTVLAcctMaint(ObjectId id, IAxMaintHost& host, CAxEventHandler* handler, std::function<void()> destroy)
    : id_(id), host_(host), handler_(handler), destroy_(std::move(destroy)) {
    if (handler_)
        handler_->AddObject(id_);
}

// Undoes the constructor's AddObject, so the handler must still exist when the object goes.
CTVLAcctMaint::~CTVLAcctMaint() {
    if (handler_)
        handler_->RemoveObject(id_);
}

// The order decides which code a caller sees when several conditions fail: with the API disabled
// and no order connection the answer is -15, not -1.
int CTVLAcctMaint::CommonGate() const {
    if (!host_.IsApiEnabled())
        return -15;
    if (!host_.HasOrderConnection())
        return -1;
    if (host_.StationType() == 'T')
        return -2;
    return 0;
}

// Permissions are all or nothing. A request that sets the maximum loss with its bit granted and
// day buying power without its bit gets -4, and neither value is sent. Status needs both
// AllowAcctMaint and its own bit, while the six balance flags share one bit.
int CTVLAcctMaint::SendAcctMaint(const structTVLAcctUpdate& r, int& result) {
    result = CommonGate();
    CBaseCache* cache = host_.Cache();
    const CAcctItem* acct = nullptr;
    if (result == 0) {
        acct = cache ? cache->IsKnownAccount(r.bstrAcct) : nullptr;
        if (!acct)
            result = -3;
    }
    if (result == 0) {
        const std::uint32_t w1 = host_.Entitlement(1), w2 = host_.Entitlement(2);
        const bool bp = r.bSetDayBpFlag || r.bSetNightBpFlag || r.bSetDayFloatBpFlag || r.bSetNightFloatBpFlag ||
                        r.bSetNetLiqFlag || r.bSetMaintExcessFlag;
        if ((r.bSetStatusFlag && !(host_.AllowAcctMaint() && (w2 & kWord2StatusBit))) ||
            (r.bSetMaxLossFlag && !(w2 & kWord2MaxLossBit)) || (bp && !(w1 & kWord1BuyingPowerBit)))
            result = -4;
    }
    if (result != 0)
        return 1;
    CAcctMaintRqstMsg m;
    // Runs before the assignments below so that they override what it fills in; only values whose
    // set flag is on replace the filled ones.
    host_.FillAcctMaint(m, *acct);
    m.Acct = acct->Acct;
    m.OldAcct = acct->Acct;
    m.MsgVersion = kMaintVersion;
    m.Action = 'C';
    m.NoRouting = false;
    m.NoRisk = false;
    if (r.bSetStatusFlag)
        m.AcctStatus = r.lStatus;
    if (r.bSetMaxLossFlag)
        m.MaxLoss = r.fMaxLoss;
    if (r.bSetDayBpFlag)
        m.DayBuyPower = r.fDayBp;
    if (r.bSetNightBpFlag)
        m.NightBuyPower = r.fNightBp;
    if (r.bSetDayFloatBpFlag)
        m.DayFloatBp = r.fDayFloatBp;
    if (r.bSetNightFloatBpFlag)
        m.NightFloatBp = r.fNightFloatBp;
    if (r.bSetNetLiqFlag)
        m.NetLiq = r.fNetLiq;
    if (r.bSetMaintExcessFlag)
        m.MaintExcess = r.fMaintExcess;
    m.OriginPid = host_.TraderId();
    // A request that did not go is not reported as sent.
    result = host_.SendAcctMaint(m) ? 0 : -1;
    return result < 0 ? 1 : 0;
}

int CTVLAcctMaint::ClearAcctRecord(structTVLAcctUpdate& record) {
    record = structTVLAcctUpdate{};
    return 0;
}

int CTVLAcctMaint::GetQueueCount(int& count) const {
    count = handler_ ? static_cast<int>(handler_->QueueLength()) : 0;
    return 0;
}

int CTVLAcctMaint::Destroy() {
    if (destroy_)
        destroy_();
    return 0;
}

// Starts from an empty list, so without a cache the caller gets no accounts. Null cache entries
// are skipped. SendMarginAdj uses this to expand "*".
int CTVLAcctMaint::GetAccounts(std::vector<std::string>& accounts) const {
    accounts.clear();
    if (const CBaseCache* cache = host_.Cache())
        for (const auto& [key, item] : cache->m_mapAccounts)
            if (item)
                accounts.push_back(item->Acct);
    return 0;
}

int CTVLAcctMaint::GetAcctInfo(const std::string& account, structTVLAcctUpdate& record) const {
    CBaseCache* cache = host_.Cache();
    const CAcctItem* a = cache ? cache->IsKnownAccount(account) : nullptr;
    if (!a)
        return 0;
    // Resetting first clears the set flags, so a record read here and passed to SendAcctMaint
    // applies none of its values until the caller turns a flag on.
    record = structTVLAcctUpdate{};
    record.bstrAcct = a->Acct;
    record.lStatus = a->AcctStatus;
    record.fMaxLoss = a->MaxLoss;
    record.fDayBp = a->DayBuyPower;
    record.fNightBp = a->NightBuyPower;
    record.fDayFloatBp = a->DayFloatBp;
    record.fNightFloatBp = a->NightFloatBp;
    record.fNetLiq = a->NetLiq;
    record.fMaintExcess = a->MaintExcess;
    return 0;
}

int CTVLAcctMaint::SendMarginAdj(const structTVLMarginAdj& r, int& result) {
    result = CommonGate();
    CBaseCache* cache = host_.Cache();
    // "*" stands for every cached account and so skips the known-account check.
    const bool all = r.bstrAcct == "*";
    if (result == 0 && !all && !(cache && cache->IsKnownAccount(r.bstrAcct)))
        result = -3;
    if (result == 0 && !(host_.Entitlement(2) & kWord2MarginAdjBit))
        result = -4;
    if (result == 0 && !r.bSetMarginAdjFlag)
        result = -5;
    if (result != 0)
        return 1;
    std::vector<std::string> accounts;
    if (all)
        GetAccounts(accounts);
    else
        accounts.push_back(r.bstrAcct);
    bool sent = true;
    for (const std::string& acct : accounts) {
        CAcctMaintRqstMsg m;
        m.MsgVersion = kMaintVersion;
        m.Action = 'C';
        m.Acct = acct;
        m.NoRouting = false;
        m.NoRisk = false;
        m.UpdateFields |= kUpdateMarginFields;
        // A fresh item is filled from the cached one, so the adjustment changes the message and
        // not the cache.
        auto item = std::make_unique<CRiskItem>();
        const CRiskItem* found = nullptr;
        if (cache)
            if (const auto* list = cache->m_mapRiskItems.Find(acct))
                for (const auto& ri : *list)
                    if (ri && ri->Product == r.bstrProduct) {
                        // The first item with the requested product wins; null entries are passed
                        // over.
                        found = ri.get();
                        break;
                    }
        if (found) {
            *item = *found;
        } else {
            item->Acct = acct;
            item->Product = r.bstrProduct;
            item->Type = 'E';
        }
        item->MarginAdj = r.lMarginAdj;
        // The message's list takes over the raw pointer, so item is empty from here on.
        m.RiskList.Add(item.release());
        m.OriginPid = host_.TraderId();
        // The send stands before && so that an earlier failure cannot skip it: if the second of
        // three accounts fails, the third is still sent and the result is -1.
        sent = host_.SendAcctMaint(m) && sent;
    }
    result = sent ? 0 : -1;
    return result < 0 ? 1 : 0;
}

structTVLAcctUpdate AcctUpdateRecord(const CAcctMaintRqstMsg& u) {
    structTVLAcctUpdate r;
    r.bstrAcct = u.Acct;
    r.lStatus = u.AcctStatus;
    r.fMaxLoss = u.MaxLoss;
    r.fDayBp = u.DayBuyPower;
    r.fNightBp = u.NightBuyPower;
    r.fDayFloatBp = u.DayFloatBp;
    r.fNightFloatBp = u.NightFloatBp;
    r.fNetLiq = u.NetLiq;
    r.fMaintExcess = u.MaintExcess;
    return r;
}

void QueueAcctUpdate(CAxEventHandler& handler, const CAcctMaintRqstMsg& update, bool apiEnabled, bool xml) {
    if (!apiEnabled)
        return;
    const structTVLAcctUpdate record = AcctUpdateRecord(update);
    // The record is converted once, then copied for each object, so every event owns its own data.
    handler.QueueForEach([&](ObjectId id) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = xml ? kEvAcctUpdateXml : kEvAcctUpdate;
        e->Target = id;
        e->Record = std::make_unique<structTVLAcctUpdate>(record);
        return e;
    });
}

// The returned function keeps a reference to the sink, which must outlive it.
CAxEventHandler::Deliver AcctMaintDeliver(IEventSink& sink) {
    return [&sink](CGenericEvent& e) {
        if (e.Target == 0)
            return;
        // get_if gives null when the event holds another record type, so the cases below test both
        // this pointer and the one inside it.
        auto* rec = std::get_if<std::unique_ptr<structTVLAcctUpdate>>(&e.Record);
        switch (e.Kind) {
        case kEvAcctUpdate:
            if (rec && *rec)
                sink.FireRecord(e.Target, "OnTVLAcctUpdate", e.Record);
            break;
        case kEvAcctUpdateXml:
            if (rec && *rec)
                sink.FireText(e.Target, "OnTVLAcctUpdateXML", ToXml(**rec));
            break;
        case kEvShutdown: sink.FireEmpty(e.Target, "OnTVLShutdown"); break;
        default: break;
        }
    };
}

} // namespace tvl::automation
