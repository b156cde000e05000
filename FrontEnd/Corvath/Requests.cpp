// The requests from Zari: each requested symbol in the service's spelling, what the answer will need
// kept in the global tables, and the service request made.
#include <ctime>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "FrontEnd/Satellite/RequestCopy.h"
#include "msg/control/GeneralMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/WallClock.h"

namespace corvath {
using tvl::satellite::CopyQuoteRequest;
using tvl::satellite::CopyRouting;
namespace {


// Today at the given local hour, minute and second.
std::int64_t TodayAt(int h, int m, int s) {
    std::tm now = LocalFields(WallClockNow());
    return FromLocalFields(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, h, m, s);
}

// A quote reply made ahead of the service's data, addressed to the requester.
std::unique_ptr<CQuoteRplyMsg> QuoteReplyAhead(const CQuoteRqstMsg& rq, const std::string& e) {
    auto r = std::make_unique<CQuoteRplyMsg>();
    r->Compressed = false;
    r->Instrument = rq.Instrument;
    r->GetDestFromSource(&rq);
    r->RqstId = rq.RqstId;
    r->Market = rq.Market;
    r->Level = rq.Level;
    r->Registering = rq.Registering;
    r->SnapQuote = rq.SnapQuote;
    r->TimeSalesType = rq.TimeSalesType;
    r->RecordCnt = rq.RecordCnt;
    r->RqstFields = rq.RqstFields;
    r->Time = rq.Time;
    r->RqstType = rq.RqstType;
    r->SpecialInst = rq.SpecialInst;
    r->Registration = rq.Registration;
    r->Underlying = e;
    return r;
}

std::unique_ptr<CChartRplyMsg> ChartReplyAhead(const CChartRqstMsg& rq) {
    auto r = std::make_unique<CChartRplyMsg>();
    r->Compressed = false;
    r->Instrument = rq.Instrument;
    r->GetDestFromSource(&rq);
    r->Sym = rq.Sym;
    r->Exch = rq.Exch;
    r->RqstFields = rq.RqstFields;
    r->Duration = rq.Duration;
    r->StartTime = rq.StartTime;
    r->EndTime = rq.EndTime;
    r->Granularity = rq.Granularity;
    r->Interval = rq.Interval;
    r->MinItems = rq.MinItems;
    r->RqstType = rq.RqstType;
    r->RecordId = rq.RecordId;
    return r;
}

}  // namespace


std::unique_ptr<CBookRqstMsg> CopyBookRequest(const CBookRqstMsg& rq) {
    auto c = std::make_unique<CBookRqstMsg>();
    CopyRouting(rq, *c);
    c->Origin = rq.Origin;
    c->Sym = rq.Sym;
    c->SnapQuote = rq.SnapQuote;
    c->Registering = rq.Registering;
    c->DisplayType = rq.DisplayType;
    return c;
}

void CFeedEngine::OnQuoteRequest(CBaseMsg* received) {
    CQuoteRqstMsg rq(received);
    if (!rq.TvlDecode(nullptr)) return;
    const bool subscribe = rq.Registering || rq.SnapQuote;
    for (std::string b : rq.SymList) {
        std::string at = b;
        ReplaceAll(at, "@", ".");
        SplitResult sp = SplitSymbol(at);
        char cls = sp.exch.empty() ? 0 : sp.exch[0];
        std::string e;
        if (sp.found && ((cls >= 'A' && cls <= 'Z') || cls == '*'))
            e = JoinSymbol(cls, sp.root);
        else
            e = b.substr(0, b.find('@'));
        const std::string q = e;
        if (HasCountrySuffix(e))
            MapSuffixToEsignal(e, g_.m_SuffixTable);
        else if ((rq.Instrument == 'O' || cls == 'O') && rq.SpecialInst != 2)
            ToEsignalOptionSymbol(e);
        else if (IsForexSymbol(e))
            ToEsignalForexSymbol(e);
        else if (IsFutureSymbol(e))
            SpaceBeforeLastTwo(e);
        else
            ToEsignalSymbolForm(e);

        if (rq.SpecialInst == 2)
            RequestChain(e, q, rq);
        else if (rq.TimeSalesType == 'T' || rq.TimeSalesType == 'B' || rq.TimeSalesType == 'Q')
            RequestTimeAndSales(e, q, subscribe, rq);
        else if (rq.Level == 1)
            RequestLevel1(e, q, subscribe, 0, &rq);
        else
            RequestLevel2(e, q, subscribe, rq);
    }
}

void CFeedEngine::RequestLevel1(const std::string& e, const std::string& q, bool subscribe, std::int64_t requestId,
                                const CQuoteRqstMsg* keep) {
    if (subscribe && requestId > 0) {
        g_.m_TodayBarWaits[e].push_back(requestId);
    } else if (subscribe && keep) {
        g_.m_SymbolCache[e] = q;
        g_.m_L1Requests[e].push_back(CopyQuoteRequest(*keep));
    }
    if (subscribe) {
        g_.WriteLog(Format("DbcAddDMSymbol (%s)", e.c_str()));
        int r = api_.AddDMSymbol(handles_[L1], e, eADVISE);
        if (r != 0) g_.WriteLog(Format("ERROR: DbcAddDMSymbol (eADVISE) failed(%d)", r));
    } else {
        g_.WriteLog(Format("DbcDeleteDMSymbol (%s)", e.c_str()));
        int r = api_.DeleteDMSymbol(handles_[L1], e);
        if (r != 0) g_.WriteLog(Format("ERROR: DbcDeleteDMSymbol (eADVISE) failed(%d)", r));
    }
}

void CFeedEngine::RequestLevel2(const std::string& e, const std::string& q, bool subscribe,
                                const CQuoteRqstMsg& rq) {
    if (rq.SpecialInst == 4) return;
    const std::string key = Format("%s_%d", e.c_str(), 3001);
    if (subscribe) {
        g_.m_SymbolCache[e] = q;
        g_.m_L2Requests[key].push_back(CopyQuoteRequest(rq));
        g_.WriteLog(Format("SubscribeDepthSymbol-L2 (%s)", key.c_str()));
        int r = api_.SubscribeDepthSymbol(handles_[L2], e, 3001, 1, 3);
        if (r != 0) g_.WriteLog(Format("ERROR: SubscribeDepthSymbol-L2 failed(%d)", r));
    } else {
        g_.WriteLog(Format("UnsubscribeDepthSymbol-L2 (%s)", key.c_str()));
        int r = api_.UnsubscribeDepthSymbol(handles_[L2], e, 3001);
        if (r != 0) g_.WriteLog(Format("ERROR: UnsubscribeDepthSymbol-L2 failed(%d)", r));
    }
}

void CFeedEngine::RequestChain(const std::string& e, const std::string& q, const CQuoteRqstMsg& rq) {
    g_.m_SymbolCache[e] = q;
    int n = g_.NextRequestId();
    const std::string chain = Format("LIST_%s *O [B100|R%06d]", e.c_str(), n);
    g_.WriteLog("Chain Request: " + chain);
    g_.m_ChainReplies[chain] = QuoteReplyAhead(rq, e);
    int r = api_.AddDMSymbol(handles_[L1], chain, eREQUESTSNAPSHOT);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcAddDMSymbol (eREQUESTSNAPSHOT) failed(%d)", r));
}

void CFeedEngine::RequestTimeAndSales(const std::string& e, const std::string& q, bool subscribe,
                                      const CQuoteRqstMsg& rq) {
    int n = 0;
    if (subscribe) {
        g_.m_SymbolCache[e] = q;
        auto reply = QuoteReplyAhead(rq, e);
        n = g_.NextRequestId();
        g_.m_TickReplies[n] = std::move(reply);
    }
    RequestLevel1(e + "=*", q, subscribe, 0, nullptr);
    if (!subscribe) return;
    std::string params = Format("SEGMENT=T FORMT=T NTICS=%d", rq.RecordCnt);
    params += rq.TimeSalesType == 'T' ? " TRADESONLY=T" : " QUOTEONLY=T";
    g_.WriteLog(Format("DbcRequestTicDataMx (%s,%s,%d)", e.c_str(), params.c_str(), n));
    Conn c = HasCountrySuffix(q) ? InterTick : Tick;
    int r = api_.RequestTicDataMx(handles_[c], e, TodayAt(23, 59, 59), params, n);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestTicDataMx (%s) failed(%d)", e.c_str(), r));
}

void CFeedEngine::OnBookRequest(CBaseMsg* received) {
    CBookRqstMsg rq(received);
    if (!rq.TvlDecode(nullptr)) return;
    const bool subscribe = rq.Registering == 1 || rq.SnapQuote;
    const std::string q = rq.Sym;
    std::string e = rq.Sym;
    if (HasCountrySuffix(e))
        MapSuffixToEsignal(e, g_.m_SuffixTable);
    else
        ToEsignalSymbolForm(e);
    int x = 0, t = 0;
    GetBookExchange(rq.Origin, x, t);
    const std::int64_t k = x + 1000LL * t;
    const std::string key = Format("%s_%lld", e.c_str(), static_cast<long long>(k));
    if (subscribe) {
        g_.WriteLog(Format("SubscribeDepthSymbol-Book (%s)", key.c_str()));
        g_.m_SymbolCache[e] = q;
        g_.m_BookRequests[key].push_back(CopyBookRequest(rq));
        int r = api_.SubscribeDepthSymbol(handles_[L2], e, k, x, t);
        if (r != 0) g_.WriteLog(Format("ERROR: SubscribeDepthSymbol-Book failed(%d)", r));
    } else {
        g_.WriteLog(Format("UnsubscribeDepthSymbol-Book (%s)", key.c_str()));
        int r = api_.UnsubscribeDepthSymbol(handles_[L2], e, k);
        if (r != 0) g_.WriteLog(Format("ERROR: UnsubscribeDepthSymbol-Book failed(%d)", r));
    }
}

void CFeedEngine::OnChartRequest(CBaseMsg* received) {
    CChartRqstMsg rq(received);
    if (!rq.TvlDecode(nullptr)) return;
    const std::string q = rq.Sym.substr(0, rq.Sym.find('@'));
    std::string e = q;
    if (HasCountrySuffix(e))
        MapSuffixToEsignal(e, g_.m_SuffixTable);
    else if (rq.Instrument == 'O' || rq.Exch == 'O')
        ToEsignalOptionSymbol(e);
    else if (IsForexSymbol(e))
        ToEsignalForexSymbol(e);
    else if (IsFutureSymbol(e))
        SpaceBeforeLastTwo(e);
    else
        ToEsignalSymbolForm(e);
    if (rq.Granularity >= 5 && rq.Granularity <= 8)
        RequestHistoryBars(e, q, rq);
    else
        RequestIntradayBars(e, q, rq);
}

void CFeedEngine::RequestIntradayBars(const std::string& e, const std::string& q, const CChartRqstMsg& rq) {
    // Zari's chart window sends no start time: such a request is for today's bars.
    if (!rq.StartTime.empty() && rq.StartTime.substr(0, 8) != DateNow()) {
        g_.WriteLog("ERROR: Bar request not for today");
        return;
    }
    g_.m_SymbolCache[e] = q;
    auto reply = ChartReplyAhead(rq);
    int n = g_.NextRequestId();
    g_.m_ChartReplies[n] = std::move(reply);
    int minutes = 0;
    switch (rq.Granularity) {
    case 2: minutes = rq.Interval / 60; break;
    case 3: minutes = rq.Interval; break;
    case 4: minutes = rq.Interval * 60; break;
    default: break;
    }
    const char* params = "SEGMENT=T FORMT=T";
    g_.WriteLog(Format("DbcRequestBarDataMx (%s,%s,%d,%d)", e.c_str(), params, minutes, n));
    Conn c = HasCountrySuffix(q) ? InterTick : Tick;
    int r = api_.RequestBarDataMx(handles_[c], e, TodayAt(0, 0, 0), TodayAt(23, 59, 59), minutes, params, n);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestBarDataMx (%s) failed(%d)", e.c_str(), r));
}

void CFeedEngine::RequestHistoryBars(const std::string& e, const std::string& q, const CChartRqstMsg& rq) {
    g_.m_SymbolCache[e] = q;
    int n = g_.NextRequestId();
    g_.m_ChartReplies[n] = ChartReplyAhead(rq);
    int code = rq.Granularity == 5 ? 0 : rq.Granularity == 6 ? 1 : rq.Granularity == 7 ? 2 : 4;
    int endDate = tvl::Atoi(rq.EndTime.substr(0, 8));
    g_.WriteLog(Format("DbcRequestHistBarData (%s,%d,%d)", e.c_str(), code, n));
    int r = api_.RequestHistBarData(handles_[History], e, rq.MinItems, endDate, code, n);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestHistBarData (%s) failed(%d)", e.c_str(), r));
}

void CFeedEngine::OnHeadlineRequest(CBaseMsg* received) {
    CNewsHeadlineRqstMsg rq(received);
    if (!rq.TvlDecode(nullptr)) return;
    const std::string q = rq.Key;
    std::string e = rq.Key;
    std::size_t dotO = e.find(".O");
    if (HasCountrySuffix(e))
        MapSuffixToEsignal(e, g_.m_SuffixTable);
    else if (e.size() > 2 && dotO != std::string::npos && dotO > 0)
        ToEsignalOptionSymbol(e);
    else if (IsForexSymbol(e))
        ToEsignalForexSymbol(e);
    else if (IsFutureSymbol(e))
        SpaceBeforeLastTwo(e);
    else
        ToEsignalSymbolForm(e);

    g_.m_SymbolCache[e] = q;
    auto reply = std::make_unique<CNewsHeadlineRplyMsg>();
    reply->Compressed = false;
    reply->Instrument = rq.Instrument;
    reply->GetDestFromSource(&rq);
    reply->Key = rq.Key;
    reply->QuoteType = rq.QuoteType;
    reply->Service = rq.Service;
    reply->Date = rq.Date;
    reply->NewsSource = rq.NewsSource;
    reply->Hot = rq.Hot;
    reply->RqstRecordCnt = rq.RqstRecordCnt;
    int n = g_.NextRequestId();
    g_.m_HeadlineReplies[n] = std::move(reply);
    g_.WriteLog(Format("DbcRequestHeadlines (%s)", e.c_str()));

    Bytes filter(432, 0);
    if (!rq.Key.empty()) PutText(filter, 0, rq.Key, 432);
    int r = api_.RequestHeadlines(handles_[News], 7, filter, 0, 0);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestHeadlines (%s) failed(%d)", e.c_str(), r));
    r = api_.RequestHeadlines(handles_[News], rq.Key.empty() ? 6 : 0, filter, rq.RqstRecordCnt, n);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestHeadlines (%s) failed(%d)", e.c_str(), r));
}

void CFeedEngine::OnStoryRequest(CBaseMsg* received) {
    CNewsStoryRqstMsg rq(received);
    if (!rq.TvlDecode(nullptr)) return;
    auto reply = std::make_unique<CNewsStoryRplyMsg>();
    reply->Compressed = false;
    reply->Instrument = rq.Instrument;
    reply->GetDestFromSource(&rq);
    reply->Service = rq.Service;
    reply->Date = rq.Date;
    reply->SeqNo = rq.SeqNo;
    int n = g_.NextRequestId();
    g_.m_StoryReplies[n] = std::move(reply);
    g_.WriteLog(Format("DbcRequestStory (%s)", rq.SeqNo.c_str()));
    std::int32_t high = tvl::Atoi(rq.SeqNo.substr(0, 5));
    std::int32_t low = rq.SeqNo.size() > 5 ? tvl::Atoi(rq.SeqNo.substr(5)) : 0;
    int r = api_.RequestStory(handles_[News], high, low, n);
    if (r != 0) g_.WriteLog(Format("ERROR: DbcRequestStory (%s) failed(%d)", rq.SeqNo.c_str(), r));
}

void CFeedEngine::OnGeneralMessage(CBaseMsg* received) {
    CGeneralMsg gm(received);
    if (!gm.TvlDecode(nullptr)) return;
    if ((gm.Action == 1 || gm.Action == 8) && PostExit) PostExit();
}

}  // namespace corvath
