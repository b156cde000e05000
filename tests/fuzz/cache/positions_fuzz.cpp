// Fuzz target of the cache's position road: any position list reply or position message frame is
// stored, totalled and queried without a count overflowing, whatever values its fields carry.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

namespace {

// Both accounts the seeds name are known, so their positions are stored and totalled; the first
// cancels on a flip either way.
void AddAccounts(CBaseCache& cache) {
    for (const char* name : {"A1", "ACC1"}) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = name;
        a->Flags2 = (1 << 25) | (1 << 27);
        cache.m_mapAccounts.Set(name, std::move(a));
    }
}

void Query(CBaseCache& cache, const CPositionItem& p) {
    cache.GetPositionQty(p.Sym, p.Acct, p.Instrument, false);
    cache.SumPositionQty(p.Sym, p.Acct, p.Instrument, false);
    CBaseCache::DayNetBeyondOpening(p);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string frame(reinterpret_cast<const char*>(data), size);
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    AddAccounts(cache);
    {
        CBaseMsg base;
        if (BaseMsgFromFrame(frame, base)) {
            CPositionRplyMsg reply(&base);
            if (reply.TvlDecode(nullptr)) {
                cache.OnPositionReply(reply);
                for (CPositionItem* p = reply.GetFirstPositionItem(); p != nullptr; p = reply.GetNextPositionItem())
                    Query(cache, *p);
            }
        }
    }
    {
        CBaseMsg base;
        if (BaseMsgFromFrame(frame, base)) {
            CPositionMsg msg(&base);
            if (msg.TvlDecode(nullptr)) {
                // Twice: the second meets its own record, as an update does.
                cache.UpdatePosition(msg);
                cache.UpdatePosition(msg);
            }
        }
    }
    for (auto& [acct, info] : cache.m_mapItemInfo) {
        info->Recalculate(cache, host, true, true, false);
        info->Recalculate(cache, host, false, false, false);
        for (const CPositionItemEx* p : info->Positions)
            Query(cache, *p);
    }
    cache.GetMainAccount("IBM");
    return 0;
}
