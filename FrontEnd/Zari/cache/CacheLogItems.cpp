// Order log items in the cache, kept per master group id and record id.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/log/LogMsgs.h"

namespace tvl::cache {
// Keeps log items in two levels, first by master group id and then by record id, with the inner
// maps owning the items. A single message overwrites the matching item field by field or adds a
// new one, whereas a list reply adds copies of its items and then empties its own list.
void CopyLogMsg(CLogItem& item, const CLogMsg& m) {
    item.Acct = m.Acct;
    item.Time = m.Time;
    item.LogMsg = m.LogMsg;
    item.OrderRecordId = m.OrderRecordId;
    item.RecordId = m.RecordId;
    item.OriginPid = m.OriginPid;
    item.OriginHostName = m.OriginHostName;
    item.OriginIp = m.OriginIp;
    item.Instrument = m.Instrument;
    item.Type = m.Type;
    item.SubType = m.SubType;
    item.Side = m.Side;
    item.Dest = m.Dest;
    item.Flags = m.Flags;
    item.BasketRecordId = m.BasketRecordId;
    item.MasterGroupId = m.MasterGroupId;
}
} // namespace tvl::cache

CLogItem* CBaseCache::UpdateLogItem(const CLogMsg& msg) {
    if (auto* inner = m_mapLogItems.Find(msg.MasterGroupId))
        if (auto* slot = inner->Find(msg.RecordId)) {
            // Overwriting in place keeps pointers to this item valid.
            tvl::cache::CopyLogMsg(**slot, msg);
            return slot->get();
        }
    auto item = std::make_unique<CLogItem>();
    tvl::cache::CopyLogMsg(*item, msg);
    return AddLogItem(std::move(item));
}

CLogItem* CBaseCache::AddLogItem(std::unique_ptr<CLogItem> item) {
    auto& inner = m_mapLogItems[item->MasterGroupId];
    // Read before the call, since the item may already be moved from when the arguments are
    // evaluated.
    const int id = item->RecordId;
    return inner.Set(id, std::move(item)).get();
}

int CBaseCache::OnLogListReply(CLogListRplyMsg& reply) {
    int last = 0;
    for (const auto& item : reply.LogList) {
        last = item->RecordId;
        // Items without a group are not stored, but their ids still count towards the returned
        // last id.
        if (!item->MasterGroupId.empty())
            AddLogItem(std::make_unique<CLogItem>(*item));
    }
    reply.LogList.Clear();
    return last;
}

// A missing or empty group counts as fully flagged.
bool CBaseCache::AreAllLogItemsFlagged(const LogItemMap* inner) {
    if (inner == nullptr)
        return true;
    for (const auto& [id, item] : *inner)
        if (!(item->Flags & 0x2))
            return false;
    return true;
}
