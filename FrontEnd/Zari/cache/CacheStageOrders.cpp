// Staged desk orders: their ids (1..999999, wrapping), the windows' notices, the staged quantity
// of a desk reference, and the day's desk file.
#include <set>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Paths.h"

namespace {

constexpr const char* kDeskFile = ".\\$TvlDesk.dat";
constexpr int kLastStageId = 999999;

} // namespace

int CBaseCache::NextStageId() {
    m_nLastStageId = m_nLastStageId >= kLastStageId ? 1 : m_nLastStageId + 1;
    return m_nLastStageId;
}

CDeskStageOrder* CBaseCache::AddStageOrder(std::unique_ptr<CDeskStageOrder> order) {
    order->StageId = NextStageId();
    CDeskStageOrder* o = order.get();
    const int id = o->StageId;
    m_mapDeskStageOrders.Set(id, std::move(order));
    host_.BroadcastStageOrderChanged(*o, 'A');
    CQuoteRqstMsg rqst;
    rqst.Instrument = o->Instrument;
    rqst.Registering = true;
    rqst.SnapQuote = true;
    rqst.SourceThreadId = host_.MainFrameId();
    rqst.AddSym(GetCacheSymbol(o->Sym, o->Instrument), "");
    host_.RequestQuote(rqst);
    return o;
}

void CBaseCache::RemoveStageOrder(int stageId) {
    auto* slot = m_mapDeskStageOrders.Find(stageId);
    if (slot == nullptr)
        return;
    host_.BroadcastStageOrderChanged(**slot, 'D');
    m_mapDeskStageOrders.Remove(stageId);
}

void CBaseCache::NotifyStageOrderEdited(CDeskStageOrder& order) { host_.BroadcastStageOrderChanged(order, 'C'); }

int CBaseCache::GetStagedQty(const std::string& reference) const {
    int sum = 0;
    for (const auto& [id, o] : m_mapDeskStageOrders)
        if (o->Reference == reference)
            sum += o->Qty;
    return sum;
}

bool CBaseCache::LoadStageOrders() {
    if (m_mapDeskStageOrders.empty()) {
        std::vector<std::string> lines;
        if (!tvl::cache::ReadTextLines(tvl::MapPath(kDeskFile), lines))
            return false;
        m_bStageOrdersLoaded = true;
        std::vector<std::unique_ptr<CDeskStageOrder>> unnumbered;
        for (const auto& line : lines) {
            if (line.empty())
                continue;
            if (line[0] == '~') {
                if (line.substr(1) != host_.TodayText())
                    return false;  // another day's orders are not today's: nothing is requested
                continue;
            }
            auto o = std::make_unique<CDeskStageOrder>();
            // A line cut short or damaged would stage a different order than the trader made.
            if (!o->Decode(line)) {
                ++m_nBadStageLines;
                continue;
            }
            if (o->StageId > 0) {
                const int id = o->StageId;
                m_nLastStageId = std::max(m_nLastStageId, id);
                m_mapDeskStageOrders.Set(id, std::move(o));
            } else {
                unnumbered.push_back(std::move(o));
            }
        }
        // Each order read without an id gets its own, and is filed under it: under the id it was
        // read with, every such order but the last would be lost.
        for (auto& o : unnumbered) {
            o->StageId = NextStageId();
            const int id = o->StageId;
            m_mapDeskStageOrders.Set(id, std::move(o));
        }
    }
    RequestDeskQuotes(true);
    return true;
}

void CBaseCache::RequestDeskQuotes(bool subscribe) {
    // Every staged symbol is asked for, subscribed or not: no stream shortcut here.
    CQuoteRqstMsg rqst;
    std::set<std::string> seen;
    for (const auto& [id, o] : m_mapDeskStageOrders) {
        if (o->Sym.empty())
            continue;
        const std::string key = GetCacheSymbol(o->Sym, o->Instrument);
        if (!seen.insert(key).second)
            continue;
        std::string root, suffix;
        SplitCacheSymbol(key, root, suffix);
        rqst.AddSym(root, suffix);
    }
    if (rqst.SymList.empty())
        return;
    rqst.Level = 1;
    rqst.Registering = subscribe;
    rqst.SnapQuote = subscribe;
    rqst.FundamentalData = 1;
    if (UseClosePrice())
        rqst.SpecialInst = 1;
    rqst.SourceThreadId = host_.MainFrameId();
    host_.RequestQuote(rqst);
}

void CBaseCache::SaveStageOrders() {
    std::vector<std::string> lines{"~" + host_.TodayText()};
    for (const auto& [id, o] : m_mapDeskStageOrders) {
        std::string line;
        if (o->Encode(line))
            lines.push_back(line);
    }
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kDeskFile), lines)) {
        // The staged orders would be lost at the next start: the trader hears of it now.
        std::string text = host_.LoadResString(2945);
        const std::size_t at = text.find("%s");
        text = at == std::string::npos ? text + " " + kDeskFile : text.substr(0, at) + kDeskFile + text.substr(at + 2);
        host_.MessageBox(text, host_.LoadResString(2923), tvl::cache::BoxIcon::Error);
    }
}
