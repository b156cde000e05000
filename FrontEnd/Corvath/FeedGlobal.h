// CFeedGlobal: the bridge's one global state: request counter, log, command line, the pending
// requests and replies waiting for the service's data, the order book and the symbol tables.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Corvath/RecordBytes.h"
#include "FrontEnd/Corvath/Records.h"
#include "FrontEnd/Corvath/SymbolConvert.h"
#include "FrontEnd/Corvath/TvCmdLineInfo.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "FrontEnd/Satellite/DayLog.h"

namespace corvath {

// One entry of the bridge's order book.
struct BOOKRECORD {
    std::string OrderId;
    std::string MarketMaker;
    double Price = 0.0;
    std::int32_t Side = 0;
    std::int32_t EntryChar = 0;
    std::int32_t Size = 0;
    std::int32_t Time = 0;
    std::int32_t Value1 = 0;
    std::int32_t Action = 0;   // the second of the three kind-specific values
    std::int32_t Value3 = 0;
    std::string BookSource;
    std::int32_t Extra[4] = {0, 0, 0, 0};
};
using BookRecordPtr = std::shared_ptr<BOOKRECORD>;

template <class T> using OwnedList = std::vector<std::unique_ptr<T>>;

}  // namespace corvath

class CFeedGlobal {
public:
    CFeedGlobal();
    ~CFeedGlobal();
    CFeedGlobal(const CFeedGlobal&) = delete;
    CFeedGlobal& operator=(const CFeedGlobal&) = delete;

    // The next request id: 1 to 999999, then 1 again.
    int NextRequestId();

    // Cache first, else the service symbol in the workstation's spelling; true when cached.
    bool ToBaseSymbol(const std::string& esignal, std::string& out) const;

    // The log "Corvath.log" (a path may be given for tests): a log from another day is removed first.
    bool OpenLog(const std::string& path = "Corvath.log");
    // Where the start-up opens the log (tests point it elsewhere).
    std::string m_LogPath = "Corvath.log";
    void CloseLog();
    bool LogOpen() const { return m_Log.IsOpen(); }
    void WriteLog(const std::string& text);
    void LogDmMessage(corvath::RecordView record);
    void LogDmMessageEx(corvath::RecordView record);
    // Inserts a line at the top of the window's list when Admin was given.
    void AddLogLine(const std::string& text);
    // Where AddLogLine puts its lines (the main view); unset means nowhere.
    std::function<void(const std::string&)> m_LogListSink;

    int m_RequestCounter = 0;
    int m_ChainNumber = 0;
    CTvCmdLineInfo m_CmdLine;

    std::unordered_map<std::string, corvath::OwnedList<CQuoteRqstMsg>> m_L1Requests;
    std::unordered_map<std::string, corvath::OwnedList<CQuoteRqstMsg>> m_L2Requests;
    std::unordered_map<std::string, corvath::OwnedList<CBookRqstMsg>> m_BookRequests;
    std::unordered_map<std::string, std::unique_ptr<CQuoteRplyMsg>> m_ChainReplies;
    std::unordered_map<std::int64_t, std::unique_ptr<CQuoteRplyMsg>> m_TickReplies;
    std::unordered_map<std::int64_t, std::unique_ptr<CChartRplyMsg>> m_ChartReplies;
    std::unordered_map<std::string, std::vector<std::int64_t>> m_TodayBarWaits;
    std::unordered_map<std::int64_t, std::unique_ptr<CNewsHeadlineRplyMsg>> m_HeadlineReplies;
    std::unordered_map<std::int64_t, std::unique_ptr<CNewsStoryRplyMsg>> m_StoryReplies;
    std::unordered_map<std::string, corvath::BookRecordPtr> m_BookRecords;
    std::unordered_map<std::string, std::vector<corvath::BookRecordPtr>> m_PriceLevels;

    std::unordered_map<std::string, std::string> m_SymbolCache;
    corvath::SuffixTable m_SuffixTable;

private:
    // A line is at most 511 characters, as the fixed log buffer of the format allows.
    tvl::satellite::CDayLog m_Log{511};
};
