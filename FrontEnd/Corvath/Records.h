// The byte layouts of the service's records that the bridge reads (level 1, ticks, bars, history,
// depth, headlines, stories, data-manager notices) and small builders that write them.
#pragma once
#include <cstdint>
#include <string>

#include "FrontEnd/Corvath/RecordBytes.h"

namespace corvath {

// Level 1 record: 202 bytes; A and B are the presence words at 0 and 4.
namespace l1 {
constexpr std::size_t kSize = 202;
constexpr std::size_t A = 0, B = 4, Last = 8, Bid = 12, Ask = 16, High = 20, Low = 24, Open = 28, Close = 36;
constexpr std::size_t ExtLast = 44, LastSize = 48, Volume = 52, BidSize = 60, AskSize = 64;
constexpr std::size_t BidExch = 68, AskExch = 72, LastExch = 76, Exch = 80, Format = 84, TradeTime = 87;
constexpr std::size_t QuoteChange = 100, LastTime = 106, High52 = 158, Low52 = 162, BidTime = 190, AskTime = 194;
constexpr std::size_t ExtWord = 198;
constexpr std::uint32_t bit(int n) { return 1u << n; }
constexpr std::uint32_t kTradeTimeBits = 0x3F0;  // A bits 4 to 9
}  // namespace l1

// Fundamentals record: 216 bytes.
namespace fund {
constexpr std::size_t kSize = 216;
constexpr std::size_t High52 = 4, T86 = 8, Low52 = 16, T87 = 24, Eps = 32, Real53 = 40, ExDiv = 48, DivAmt = 56;
constexpr std::size_t DivFreq = 64, F57 = 68, Shares = 72, Company = 76, AvgVolume = 208;
}  // namespace fund

// Tick and intraday-bar messages (kinds 82 and 83): a 348-byte header, then the records.
namespace tick {
constexpr std::size_t kHeader = 348;
constexpr std::size_t Flags = 8, RequestId = 24, Symbol = 32, Count = 68, Bytes = 72, Pointer = 84;
constexpr std::uint32_t kLastPart = 1u << 28, kMoreParts = 1u << 29;
constexpr std::size_t kBarSize = 56;
}  // namespace tick

// History message (kind 77 of the history connection): records from byte 176, 116 bytes each.
namespace hist {
constexpr std::size_t Count = 4, Symbol = 8, EndMarker = 164, RequestId = 172, Records = 176, kRecord = 116;
}

// Depth message (kinds 201 to 205): entries from byte 56.
namespace depth {
constexpr std::size_t Symbol = 0, Count = 32, Exchange = 36, Key = 40, Entries = 56;
constexpr std::size_t kOrder = 112, kPrice = 40, kMaker = 72, kMakerQuote = 80;
}  // namespace depth

// Headline record (kind 31), story message (kind 10), data-manager notices (kinds 29, 78).
namespace news {
constexpr std::size_t kHeadline = 428;
constexpr std::size_t Text = 27, Time = 148, Symbol = 152, Service = 392, StoryHigh = 412, StoryLow = 416;
constexpr std::size_t RequestId = 424;
constexpr std::size_t StoryPath = 12, StoryRequestId = 152;
}  // namespace news
namespace dm {
constexpr std::size_t Text1 = 0, Text2 = 56, Status = 312, Number = 316, Last = 320;
constexpr std::size_t kMinSize = 316, kMinExSize = 336;
}  // namespace dm

// Builder of a level 1 record: each setter also sets the field's presence bit.
class Level1Builder {
public:
    explicit Level1Builder(std::uint8_t format = 2);
    Level1Builder& Last(double p);
    Level1Builder& Bid(double p, int sizeHundreds = -1);
    Level1Builder& Ask(double p, int sizeHundreds = -1);
    Level1Builder& High(double p);
    Level1Builder& Low(double p);
    Level1Builder& Open(double p);
    Level1Builder& Close(double p);
    Level1Builder& LastSize(int n);
    Level1Builder& Volume(int n);
    Level1Builder& ExtendedLast(double p);
    Level1Builder& Exchanges(char bid, char ask, char last);
    Level1Builder& QuoteChange(bool on);
    Level1Builder& Times(std::int32_t last, std::int32_t bid, std::int32_t ask);
    Level1Builder& TradeTimeUtc(int year, int month, int day, int hour, int minute, int second);
    Level1Builder& Week52(double high, double low);
    Bytes Build() const { return b_; }

private:
    void SetA(int bitNo);
    Bytes b_;
    std::uint8_t fmt_;
};

// A tick (82) or bar (83) message around ready records.
Bytes BuildTickMessage(std::int64_t requestId, const std::string& symbol, std::uint32_t flags, int count,
                       const Bytes& records);
// One 40-byte tick record: a trade (price, size, exchange) or a quote (bid, ask, sizes in hundreds).
void AppendTradeTick(Bytes& records, std::int32_t time, double price, int size, char exch);
void AppendQuoteTick(Bytes& records, std::int32_t time, double bid, double ask, int bidHundreds, int askHundreds,
                     char bidExch, char askExch);
void AppendBar(Bytes& records, std::int32_t time, double open, double high, double low, double close, int volume);
// History message with its records (date yyyymmdd, open, high, low, close, volume).
struct HistoryBar {
    int date;
    double open, high, low, close, volume;
};
Bytes BuildHistoryMessage(std::int64_t requestId, const std::string& symbol, bool last,
                          const std::vector<HistoryBar>& bars);
// Depth message header; entries are appended by the caller.
Bytes BuildDepthHeader(const std::string& symbol, int count, int exchange, std::int64_t key);
void AppendOrderEntry(Bytes& msg, const std::string& orderId, int side, double price, int size, std::int32_t time,
                      int action, const std::string& source);
void AppendPriceEntry(Bytes& msg, double price, int side, int size, std::int32_t time, int action);
void AppendMakerEntry(Bytes& msg, const std::string& maker, double price, int side, int size, std::int32_t time,
                      int action);
void AppendMakerQuote(Bytes& msg, const std::string& maker, double bid, int bidHundreds, double ask,
                      int askHundreds, std::int32_t time, bool hasBid, bool hasAsk);
void AppendHeadline(Bytes& records, const std::string& text, std::int32_t time, const std::string& symbol,
                    const std::string& service, int storyHigh, std::int32_t storyLow, std::int32_t requestId);
Bytes BuildStoryMessage(const std::string& path, std::int32_t requestId);
Bytes BuildDmNotice(const std::string& text1, const std::string& text2, int status, int number, bool extended);

}  // namespace corvath
