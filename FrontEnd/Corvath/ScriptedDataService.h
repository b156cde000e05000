// CScriptedDataService: the data service played from a script, for tests and for running the
// bridge without an outside service: it answers subscriptions from its script of quotes, depth,
// bars, chains and news, records every call, and lets a test push any message.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Corvath/DataService.h"
#include "FrontEnd/Corvath/RecordBytes.h"

namespace corvath {

class CScriptedDataService : public CDataService {
public:
    struct Connection {
        int serviceBits = 0;
        unsigned windowMessage = 0;
        NotifyFn notify;
        std::deque<DataMessage> queue;
        bool open = true;
    };

    CScriptedDataService();

    int Initialise(const std::string& appName, int requiredBuild, int& installedBuild) override;
    void Shutdown() override { shutdown_ = true; }
    int OpenConnection(const std::string& hostPattern, const std::string& user, const std::string& password,
                       int serviceBits, std::int32_t& handle, NotifyFn notify, unsigned windowMessage,
                       std::uint32_t flags) override;
    int CloseConnection(std::int32_t handle) override;
    int GetMessageEx(std::int32_t handle, DataMessage& out, std::size_t capacity, std::size_t& needed,
                     bool tickForm) override;
    int AddDMSymbol(std::int32_t handle, const std::string& symbol, int mode) override;
    int DeleteDMSymbol(std::int32_t handle, const std::string& symbol) override;
    int SubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key, int exchange,
                             int bookType) override;
    int UnsubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key) override;
    int RequestTicDataMx(std::int32_t handle, const std::string& symbol, std::int64_t endTime,
                         const std::string& params, std::int64_t requestId) override;
    int RequestBarDataMx(std::int32_t handle, const std::string& symbol, std::int64_t startTime, std::int64_t endTime,
                         int barMinutes, const std::string& params, std::int64_t requestId) override;
    int RequestHistBarData(std::int32_t handle, const std::string& symbol, int barCount, int endDate,
                           int intervalCode, std::int64_t requestId) override;
    int RequestHeadlines(std::int32_t handle, int requestKind, const std::vector<std::uint8_t>& filter, int maxCount,
                         std::int64_t requestId) override;
    int RequestStory(std::int32_t handle, std::int32_t keyHigh, std::int32_t keyLow, std::int64_t requestId) override;

    // Test and demo control.
    // Queues one message on a connection and tells the bridge that messages wait.
    void Push(std::int32_t handle, int kind, int status, const std::string& symbol, Bytes data = {});
    // The handle of the connection opened with these service bits (0 when none).
    std::int32_t HandleFor(int serviceBits) const;
    // Connections report themselves connected as soon as they are opened (the default).
    bool autoConnect = true;
    // Subscriptions are answered from the script (the default); off, only pushed messages arrive.
    bool autoAnswer = true;
    // Result of the next calls by name ("AddDMSymbol" ...); absent means 0.
    std::map<std::string, int> results;
    int installedBuild = kRequiredBuild;
    int initResult = 0;
    // Level 1 records by service symbol; a symbol without one is answered with a made-up quote.
    std::map<std::string, Bytes> quotes;
    // Every call as one line: name and arguments, the password never.
    std::vector<std::string> calls;
    std::vector<std::string> passwordsSeen;  // for the test that the password reached the service
    bool shutdown_ = false;

private:
    int Result(const char* name) const;
    void Notify(std::int32_t handle);
    std::map<std::int32_t, Connection> conns_;
    std::int32_t nextHandle_ = 1;
};

}  // namespace corvath
