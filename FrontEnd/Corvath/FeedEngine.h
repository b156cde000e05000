// CFeedEngine: the bridge's logic without windows: the six service connections and their message
// pumps, the requests from Zari turned into service requests, and the service's data turned into
// the workstation's quote, book, chart and news messages.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "FrontEnd/Corvath/DataService.h"
#include "FrontEnd/Corvath/FeedGlobal.h"
#include "FrontEnd/Corvath/FieldList.h"

class CBaseMsg;
class CQuoteRqstMsg;
class CBookRqstMsg;
class CChartRplyMsg;

namespace corvath {

enum Conn { L1 = 0, L2, Tick, InterTick, History, News, kConnCount };
enum class Light { Red, Yellow, Green };

// Window messages of the six connections, in Conn order.
constexpr unsigned kConnMessage[kConnCount] = {1025, 1026, 1027, 1028, 1029, 1030};

class CFeedEngine {
public:
    CFeedEngine(CFeedGlobal& global, CDataService& api);

    // What the engine needs of its window and link; all optional.
    std::function<bool(CBaseMsg&)> SendToZari;           // false or unset: no link
    std::function<void()> ConnectToZari;                  // on every L1 connection report
    std::function<void(Conn, Light)> SetStatusLight;
    std::function<void()> PostExit;
    std::function<void(const std::string& text, unsigned style)> ShowMessage;
    NotifyFn Notify;                                      // handed to the service for every connection

    // Start-up and shutdown of the service.
    void InitialiseApi();
    void OpenEsignalConnections();
    void OpenL1Connection();
    void CloseConnections();
    void ShutdownApi() { api_.Shutdown(); }
    std::int32_t Handle(Conn c) const { return handles_[c]; }
    int ConnectionCounter() const { return counter_; }

    // Requests from Zari (the dispatcher keeps and deletes the received message).
    void OnQuoteRequest(CBaseMsg* received);
    void OnBookRequest(CBaseMsg* received);
    void OnChartRequest(CBaseMsg* received);
    void OnStoryRequest(CBaseMsg* received);
    void OnHeadlineRequest(CBaseMsg* received);
    void OnGeneralMessage(CBaseMsg* received);

    // The drain of one connection's queue (the handler of its window message).
    void OnConnectionMessage(unsigned windowMessage);
    void Drain(Conn c);

    const std::string& CurrentSymbol() const { return current_; }

    // Level 1 translation.
    void ReadLevel1FieldList(RecordView data);
    void OnLevel1Record(int chainNumber, const std::vector<std::string>* chainList, const std::string& esignal,
                        RecordView record, const Bytes* fundamentals);

    // Helpers of the replies.
    static std::string TimeText(std::int32_t time, bool withSeconds);
    static std::string TradeTimeText(RecordView record);
    static std::string DateText(std::int32_t time);

private:
    bool Send(CBaseMsg& m);
    void SetLight(Conn c, Light l);
    void OpenConnection(Conn c);
    void HandleMessage(Conn c, DataMessage& m);
    void SetCurrentSymbol(const std::string& esignal);

    // Requests.
    void RequestLevel1(const std::string& e, const std::string& q, bool subscribe, std::int64_t requestId,
                       const CQuoteRqstMsg* keep);
    void RequestLevel2(const std::string& e, const std::string& q, bool subscribe, const CQuoteRqstMsg& rq);
    void RequestChain(const std::string& e, const std::string& q, const CQuoteRqstMsg& rq);
    void RequestTimeAndSales(const std::string& e, const std::string& q, bool subscribe, const CQuoteRqstMsg& rq);
    void RequestIntradayBars(const std::string& e, const std::string& q, const CChartRqstMsg& rq);
    void RequestHistoryBars(const std::string& e, const std::string& q, const CChartRqstMsg& rq);

    // Level 1.
    void AnswerLevel1Request(RecordView record, const Bytes* fundamentals, const CQuoteRqstMsg& copy);
    void SendQuoteUpdate(RecordView record, char suffix, bool quoteChange);

    // Charts, chains, news.
    void OnTickData(RecordView data);
    void OnBarData(RecordView data);
    void OnHistoryBars(RecordView data);
    void CompleteTodayBar(RecordView record, std::int64_t requestId);
    void AddChainEntries(const std::string& symbol, int chainNumber, const std::vector<std::string>* list);
    void SendChainReply(RecordView notice);
    void OnHeadlines(RecordView data, std::size_t count);
    void SendHeadlineReply(std::int64_t requestId);
    void OnStoryReady(RecordView data);

    // Depth.
    void OnDepth(int kind, RecordView data);
    void AnswerLevel2Requests(RecordView data);
    void SendLevel2Update(RecordView entry);
    void AnswerBookRequests(RecordView data, const std::vector<BookRecordPtr>& records, bool aggregated);
    void ApplyOrderUpdate(BOOKRECORD record);
    void SendBookUpdate(const BOOKRECORD& record);
    void ClearBookEntries(const std::string& symbol, const std::string& source);

    CFeedGlobal& g_;
    CDataService& api_;
    std::array<std::int32_t, kConnCount> handles_{};
    int counter_ = 0;
    std::string current_;
};

// A copy of a request for keeping: routing and the request's own fields, not its symbols.
std::unique_ptr<CBookRqstMsg> CopyBookRequest(const CBookRqstMsg& rq);

}  // namespace corvath
