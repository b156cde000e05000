// CDataService: what the bridge asks of the outside data service (logins, subscriptions, history,
// news and the message queue of each connection), so the bridge never depends on a vendor library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvath {

// Results of the service's calls: 0 is success, these two have a meaning of their own.
constexpr int kQueueEmpty = -109;
constexpr int kBufferTooSmall = -4;

// Modes of AddDMSymbol.
constexpr int eREQUEST = 0;
constexpr int eADVISE = 1;
constexpr int eREQUESTSNAPSHOT = 3;

// The build of the service interface the bridge needs.
constexpr int kRequiredBuild = 221;

// Message kinds the connections deliver.
namespace kind {
constexpr int Connect = 0, Lost = 1, Entitlements = 5, Tick6 = 6, Tick7 = 7, StoryReady = 10;
constexpr int Level1 = 23, FieldList = 28, DmMessage = 29, Headlines = 31, Headline32 = 32, Headline33 = 33;
constexpr int HeadlinesDone = 34, Hist38 = 38, Hist69 = 69, Tick76 = 76, HistoryBars = 77, DmMessageEx = 78;
constexpr int TickData = 82, BarData = 83, Yellow = 86;
constexpr int Depth200 = 200, Orders = 201, PriceLevels = 202, MakerQuotes = 203, Depth204 = 204;
constexpr int Makers = 205, Depth206 = 206;
}  // namespace kind

// One message taken from a connection's queue.
struct DataMessage {
    int kind = 0;
    int status = 0;
    std::string symbol;           // at most 254 characters
    std::vector<std::uint8_t> data;
};

// Called by the service, on the bridge's thread, when messages wait on a connection: the argument is
// the window message the connection was opened with.
using NotifyFn = std::function<void(unsigned windowMessage)>;

class CDataService {
public:
    virtual ~CDataService() = default;

    // Initialisation with the application's name and the build it needs; the installed build comes
    // back. 0 is success.
    virtual int Initialise(const std::string& appName, int requiredBuild, int& installedBuild) = 0;
    virtual void Shutdown() = 0;

    // Opens one connection; from then on the service calls notify with windowMessage whenever
    // messages wait. The handle is filled on success.
    virtual int OpenConnection(const std::string& hostPattern, const std::string& user, const std::string& password,
                               int serviceBits, std::int32_t& handle, NotifyFn notify, unsigned windowMessage,
                               std::uint32_t flags) = 0;
    virtual int CloseConnection(std::int32_t handle) = 0;

    // Takes the next waiting message when its data fits capacity bytes (0). kQueueEmpty when none
    // waits; kBufferTooSmall leaves the message queued and sets needed to its data length. The tick
    // form is the one of the two tick connections.
    virtual int GetMessageEx(std::int32_t handle, DataMessage& out, std::size_t capacity, std::size_t& needed,
                             bool tickForm) = 0;

    virtual int AddDMSymbol(std::int32_t handle, const std::string& symbol, int mode) = 0;
    virtual int DeleteDMSymbol(std::int32_t handle, const std::string& symbol) = 0;
    virtual int SubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key, int exchange,
                                     int bookType) = 0;
    virtual int UnsubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key) = 0;
    virtual int RequestTicDataMx(std::int32_t handle, const std::string& symbol, std::int64_t endTime,
                                 const std::string& params, std::int64_t requestId) = 0;
    virtual int RequestBarDataMx(std::int32_t handle, const std::string& symbol, std::int64_t startTime,
                                 std::int64_t endTime, int barMinutes, const std::string& params,
                                 std::int64_t requestId) = 0;
    virtual int RequestHistBarData(std::int32_t handle, const std::string& symbol, int barCount, int endDate,
                                   int intervalCode, std::int64_t requestId) = 0;
    // filter: the 432-byte filter record (symbol text first); maxCount: the option record's fifth word.
    virtual int RequestHeadlines(std::int32_t handle, int requestKind, const std::vector<std::uint8_t>& filter,
                                 int maxCount, std::int64_t requestId) = 0;
    virtual int RequestStory(std::int32_t handle, std::int32_t keyHigh, std::int32_t keyLow,
                             std::int64_t requestId) = 0;
};

// An integer price of a record with the record's price-format byte: the low four bits give the
// number of decimals (0 to 9; larger values read as 9).
double ConvertPrice(std::int32_t price, std::uint8_t format);
// The other way, for whoever builds records (the scripted service, tests).
std::int32_t EncodeRecordPrice(double price, std::uint8_t format);

}  // namespace corvath
