// A window's quote subscription answered from the client cache: a symbol whose record already
// streams is taken out of the request, and the window gets the record as its reply at once.
#include "FrontEnd/Zari/shell/WindowRequests.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteAnswer.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <vector>

namespace tvl::shell {

namespace {

// The cache's record of a quote key ("MSFT@*", "IBM@N", an option's "X@O"), or null.
const CQuoteInfo* RecordOfKey(CBaseCache& cache, const std::string& key)
{
    const auto at = key.find('@');
    if (at == std::string::npos || at == 0)
        return nullptr;
    const char source = at + 1 < key.size() ? key[at + 1] : '*';
    return cache.FindStreamedQuote(key.substr(0, at), source);
}

// Whether the key's quotes already stream into the process for someone else than the window: a
// record alone may be filled under another key, whose stream the window's key would never see.
bool StreamFlows(CGlobal& global, const std::string& key, CBaseFrame* window)
{
    int own = 0;
    if (window)
        for (const CRegDest* dest : window->m_RegList)
            own += dest->m_pEntry->m_nMsgType == MsgTypes::QuoteMsg && dest->m_pEntry->m_strKey == key;
    return global.RegTable().CountWindows(key, MsgTypes::QuoteMsg) > own || global.SatelliteRegistry().ContainsKey(key);
}

void CopyReplyFields(const CQuoteRqstMsg& rqst, CQuoteRplyMsg& reply)
{
    reply.RqstId = rqst.RqstId;
    reply.Market = rqst.Market;
    reply.Level = rqst.Level;
    reply.Registering = rqst.Registering;
    reply.SnapQuote = rqst.SnapQuote;
    reply.TimeSalesType = rqst.TimeSalesType;
    reply.RecordCnt = rqst.RecordCnt;
    reply.Time = rqst.Time;
    reply.RqstType = rqst.RqstType;
    reply.RqstFields = rqst.RqstFields;
    reply.SpecialInst = rqst.SpecialInst;
    reply.Registration = rqst.Registration;
    reply.Object = rqst.Object;
}

} // namespace

void CWindowRequests::AnswerFromCache(CQuoteRqstMsg& rqst, CBaseFrame* window, bool acceptIncomplete)
{
    CBaseCache* cache = m_Global.ClientCache();
    // Only level 1 records stand in the cache: depth and time-and-sales keys always go upstream.
    if (!cache || rqst.Level != 1 || rqst.TimeSalesType == 'T' || rqst.TimeSalesType == 'Q')
        return;
    CQuoteRplyMsg reply;
    std::vector<std::string> rest;
    for (const std::string& key : rqst.SymList) {
        const CQuoteInfo* record = RecordOfKey(*cache, key);
        if (!record || !tvl::cache::IsUsableForAnswer(*record, acceptIncomplete) || !StreamFlows(m_Global, key, window)) {
            rest.push_back(key);
            continue;
        }
        reply.AddQuoteItem(new CQuoteItem(*record));
        // The quotes already flow: the window only joins their subscribers.
        if (window)
            m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, window);
    }
    rqst.SymList = std::move(rest);
    if (reply.GetQuoteItemCount() == 0 || !window)
        return;
    CopyReplyFields(rqst, reply);
    reply.DestThreadId = static_cast<int>(window->GetIdentity());
    // The window reads it as a received reply: with its frame text as the raw bytes.
    std::string frame;
    if (reply.TvlEncode(frame))
        reply.RawMsg = std::move(frame);
    window->OnReply(&reply);
    if (m_Global.IsOpenFrame(window))
        window->RequestQuotes(static_cast<int>(reply.MsgType));
}

} // namespace tvl::shell
