// The quote servers' scanner: a symbol of the walk that passes its day's high or low is a hit, kept
// for the snapshot that answers a registration and pushed live, compact, to the registered links.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

bool TestServer::Impl::OnScannerRqst(Conn& c, CBaseMsg& base) {
    CScannerRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    if (rq.Registering == 0) {
        c.scanner = false;
        return true;
    }
    if (rq.Registering != 1)
        return true;
    c.scanner = true;
    // The snapshot, newest hit first, back to the window that asked.
    CScannerRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    for (auto it = scanHits.rbegin(); it != scanHits.rend(); ++it)
        reply.ScannerItemList.Add(std::make_unique<CScannerItem>(*it));
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnScannerList(Conn& c, CBaseMsg& base) {
    CScannerListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    // The defined scanners, in server order: the market alerts are filed by their symbol's name,
    // so a scanner alert on one of these names meets the feed's alerts for that symbol.
    CScannerListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    for (const std::string& sym : feed.Symbols()) {
        if (reply.Sym.size() >= kScannerNames)
            break;
        reply.Sym.push_back(sym);
    }
    Send(c, reply);
    return true;
}

void TestServer::Impl::ScanForHits() {
    std::size_t sent = 0;
    for (const std::string& sym : feed.Symbols()) {
        const SyntheticQuote* q = feed.Find(sym);
        if (q == nullptr)
            continue;
        auto [mark, fresh] =
            scanMarks.try_emplace(sym, ScanMark{q->HighPrice, q->LowPrice, q->HighPrice * 1.002, q->LowPrice * 0.998});
        if (fresh)
            continue;  // a symbol's first quote sets its day's range; it is no hit
        std::uint8_t flags = 0;
        if (q->HighPrice > mark->second.high)
            flags |= kNewHigh;
        if (q->LowPrice < mark->second.low)
            flags |= kNewLow;
        if (q->HighPrice > mark->second.yearHigh) {
            flags |= kNew52WeekHigh;
            mark->second.yearHigh = q->HighPrice;
        }
        if (q->LowPrice < mark->second.yearLow) {
            flags |= kNew52WeekLow;
            mark->second.yearLow = q->LowPrice;
        }
        mark->second.high = q->HighPrice;
        mark->second.low = q->LowPrice;
        if (flags == 0 || sent >= kMaxScanHitsPerTick)
            continue;
        ++sent;
        CScannerMsg hit;
        hit.Object = kScannerObject;
        hit.Sym = sym;
        hit.HighLowFlags = flags;
        hit.HighPrice = (flags & kNewHigh) ? q->HighPrice : 0.0;
        hit.LowPrice = (flags & kNewLow) ? q->LowPrice : 0.0;
        hit.High52Week = (flags & kNew52WeekHigh) ? q->HighPrice : 0.0;
        hit.Low52Week = (flags & kNew52WeekLow) ? q->LowPrice : 0.0;
        hit.Time = TimeText("%H%M%S");
        hit.LastSize = q->LastSize;
        CScannerItem& kept = scanHits.emplace_back();
        kept.Sym = hit.Sym;
        kept.HighLowFlags = hit.HighLowFlags;
        kept.HighPrice = hit.HighPrice;
        kept.LowPrice = hit.LowPrice;
        kept.High52Week = hit.High52Week;
        kept.Low52Week = hit.Low52Week;
        kept.Time = hit.Time;
        kept.LastSize = hit.LastSize;
        if (scanHits.size() > kMaxScanHitsKept)
            scanHits.pop_front();
        std::string text;
        if (hit.TvlEncode2(text) == 0)
            continue;
        for (auto& [id, conn] : conns)
            if (conn->role == Role::Qcs && conn->loggedIn && conn->scanner)
                SendText(*conn, text);
    }
}

}  // namespace tvl::testserver
