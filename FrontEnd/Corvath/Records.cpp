// Builders of the service's byte records, used by the scripted service and by tests; the bridge
// itself only reads these layouts.
#include "FrontEnd/Corvath/Records.h"

#include "FrontEnd/Corvath/DataService.h"

namespace corvath {

Level1Builder::Level1Builder(std::uint8_t format) : b_(l1::kSize, 0), fmt_(format) { PutU8(b_, l1::Format, format); }

void Level1Builder::SetA(int bitNo) {
    RecordView v(b_);
    PutI32(b_, l1::A, static_cast<std::int32_t>(v.U32(l1::A) | l1::bit(bitNo)));
}
Level1Builder& Level1Builder::Last(double p) { PutI32(b_, l1::Last, EncodeRecordPrice(p, fmt_)); SetA(31); return *this; }
Level1Builder& Level1Builder::Bid(double p, int size) {
    PutI32(b_, l1::Bid, EncodeRecordPrice(p, fmt_));
    SetA(30);
    if (size >= 0) { PutI32(b_, l1::BidSize, size); SetA(18); }
    return *this;
}
Level1Builder& Level1Builder::Ask(double p, int size) {
    PutI32(b_, l1::Ask, EncodeRecordPrice(p, fmt_));
    SetA(29);
    if (size >= 0) { PutI32(b_, l1::AskSize, size); SetA(17); }
    return *this;
}
Level1Builder& Level1Builder::High(double p) { PutI32(b_, l1::High, EncodeRecordPrice(p, fmt_)); SetA(28); return *this; }
Level1Builder& Level1Builder::Low(double p) { PutI32(b_, l1::Low, EncodeRecordPrice(p, fmt_)); SetA(27); return *this; }
Level1Builder& Level1Builder::Open(double p) { PutI32(b_, l1::Open, EncodeRecordPrice(p, fmt_)); SetA(26); return *this; }
Level1Builder& Level1Builder::Close(double p) { PutI32(b_, l1::Close, EncodeRecordPrice(p, fmt_)); SetA(24); return *this; }
Level1Builder& Level1Builder::LastSize(int n) { PutI32(b_, l1::LastSize, n); SetA(21); return *this; }
Level1Builder& Level1Builder::Volume(int n) { PutI32(b_, l1::Volume, n); SetA(20); return *this; }
Level1Builder& Level1Builder::ExtendedLast(double p) {
    PutI32(b_, l1::ExtLast, EncodeRecordPrice(p, fmt_));
    PutI32(b_, l1::ExtWord, -1);
    return *this;
}
Level1Builder& Level1Builder::Exchanges(char bid, char ask, char last) {
    if (bid) { PutText(b_, l1::BidExch, std::string(1, bid), 4); SetA(16); }
    if (ask) { PutText(b_, l1::AskExch, std::string(1, ask), 4); SetA(15); }
    if (last) { PutText(b_, l1::LastExch, std::string(1, last), 4); SetA(14); }
    return *this;
}
Level1Builder& Level1Builder::QuoteChange(bool on) { PutU8(b_, l1::QuoteChange, on ? 1 : 0); return *this; }
Level1Builder& Level1Builder::Times(std::int32_t last, std::int32_t bid, std::int32_t ask) {
    PutI32(b_, l1::LastTime, last);
    PutI32(b_, l1::BidTime, bid);
    PutI32(b_, l1::AskTime, ask);
    return *this;
}
Level1Builder& Level1Builder::TradeTimeUtc(int year, int month, int day, int hour, int minute, int second) {
    PutU8(b_, l1::TradeTime, static_cast<std::uint8_t>(second));
    PutU8(b_, l1::TradeTime + 1, static_cast<std::uint8_t>(minute));
    PutU8(b_, l1::TradeTime + 2, static_cast<std::uint8_t>(hour));
    PutU8(b_, l1::TradeTime + 3, static_cast<std::uint8_t>(day));
    PutU8(b_, l1::TradeTime + 4, static_cast<std::uint8_t>(month));
    PutI16(b_, l1::TradeTime + 5, year);
    for (int i = 4; i <= 9; ++i) SetA(i);
    return *this;
}
Level1Builder& Level1Builder::Week52(double high, double low) {
    PutI32(b_, l1::High52, EncodeRecordPrice(high, fmt_));
    PutI32(b_, l1::Low52, EncodeRecordPrice(low, fmt_));
    RecordView v(b_);
    PutI32(b_, l1::B, static_cast<std::int32_t>(v.U32(l1::B) | l1::bit(5) | l1::bit(4)));
    return *this;
}

Bytes BuildTickMessage(std::int64_t requestId, const std::string& symbol, std::uint32_t flags, int count,
                       const Bytes& records) {
    Bytes b(tick::kHeader, 0);
    PutI32(b, tick::Flags, static_cast<std::int32_t>(flags));
    PutI64(b, tick::RequestId, requestId);
    PutText(b, tick::Symbol, symbol, 36);
    PutI32(b, tick::Count, count);
    PutI32(b, tick::Bytes, static_cast<std::int64_t>(records.size()));
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

void AppendTradeTick(Bytes& r, std::int32_t time, double price, int size, char exch) {
    std::size_t o = r.size();
    r.resize(o + 40, 0);
    PutI32(r, o, time);
    PutU8(r, o + 4, 1);
    PutF64(r, o + 8, price);
    PutI32(r, o + 16, size);
    PutU8(r, o + 24, static_cast<std::uint8_t>(exch));
}

void AppendQuoteTick(Bytes& r, std::int32_t time, double bid, double ask, int bidH, int askH, char bidExch,
                     char askExch) {
    std::size_t o = r.size();
    r.resize(o + 40, 0);
    PutI32(r, o, time);
    PutF64(r, o + 8, bid);
    PutF64(r, o + 16, ask);
    PutI32(r, o + 24, bidH);
    PutI32(r, o + 28, askH);
    PutU8(r, o + 32, static_cast<std::uint8_t>(bidExch));
    PutU8(r, o + 36, static_cast<std::uint8_t>(askExch));
}

void AppendBar(Bytes& r, std::int32_t time, double open, double high, double low, double close, int volume) {
    std::size_t o = r.size();
    r.resize(o + tick::kBarSize, 0);
    PutI32(r, o, time);
    PutF64(r, o + 16, open);
    PutF64(r, o + 24, high);
    PutF64(r, o + 32, low);
    PutF64(r, o + 40, close);
    PutI32(r, o + 48, volume);
}

Bytes BuildHistoryMessage(std::int64_t requestId, const std::string& symbol, bool last,
                          const std::vector<HistoryBar>& bars) {
    Bytes b(hist::Records, 0);
    PutI32(b, hist::Count, static_cast<std::int64_t>(bars.size()));
    PutText(b, hist::Symbol, symbol, 156);
    PutI32(b, hist::EndMarker, last ? 1 : 0);
    PutI64(b, hist::RequestId, requestId);
    for (const HistoryBar& h : bars) {
        std::size_t o = b.size();
        b.resize(o + hist::kRecord, 0);
        PutI32(b, o, h.date);
        PutF64(b, o + 8, h.open);
        PutF64(b, o + 16, h.high);
        PutF64(b, o + 24, h.low);
        PutF64(b, o + 32, h.close);
        PutF64(b, o + 40, h.volume);
    }
    return b;
}

Bytes BuildDepthHeader(const std::string& symbol, int count, int exchange, std::int64_t key) {
    Bytes b(depth::Entries, 0);
    PutText(b, depth::Symbol, symbol, 32);
    PutI32(b, depth::Count, count);
    PutI32(b, depth::Exchange, exchange);
    PutI64(b, depth::Key, key);
    return b;
}

void AppendOrderEntry(Bytes& m, const std::string& orderId, int side, double price, int size, std::int32_t time,
                      int action, const std::string& source) {
    std::size_t o = m.size();
    m.resize(o + depth::kOrder, 0);
    PutText(m, o, orderId, 32);
    PutI32(m, o + 32, side);
    PutF64(m, o + 40, price);
    PutI32(m, o + 52, size);
    PutI32(m, o + 56, time);
    PutI32(m, o + 64, action);
    PutText(m, o + 72, source, 32);
}

void AppendPriceEntry(Bytes& m, double price, int side, int size, std::int32_t time, int action) {
    std::size_t o = m.size();
    m.resize(o + depth::kPrice, 0);
    PutF64(m, o, price);
    PutI32(m, o + 8, side);
    PutI32(m, o + 16, size);
    PutI32(m, o + 20, time);
    PutI32(m, o + 36, action);
}

void AppendMakerEntry(Bytes& m, const std::string& maker, double price, int side, int size, std::int32_t time,
                      int action) {
    std::size_t o = m.size();
    m.resize(o + depth::kMaker, 0);
    PutText(m, o, maker, 32);
    PutF64(m, o + 32, price);
    PutI32(m, o + 40, side);
    PutI32(m, o + 48, size);
    PutI32(m, o + 52, time);
    PutI32(m, o + 60, action);
}

void AppendMakerQuote(Bytes& m, const std::string& maker, double bid, int bidH, double ask, int askH,
                      std::int32_t time, bool hasBid, bool hasAsk) {
    std::size_t o = m.size();
    m.resize(o + depth::kMakerQuote, 0);
    PutText(m, o, maker, 32);
    PutF64(m, o + 32, bid);
    PutI32(m, o + 40, bidH);
    PutF64(m, o + 48, ask);
    PutI32(m, o + 56, askH);
    PutI32(m, o + 60, time);
    PutI32(m, o + 68, (hasBid ? 1 : 0) | (hasAsk ? 2 : 0));
}

void AppendHeadline(Bytes& r, const std::string& text, std::int32_t time, const std::string& symbol,
                    const std::string& service, int storyHigh, std::int32_t storyLow, std::int32_t requestId) {
    std::size_t o = r.size();
    r.resize(o + news::kHeadline, 0);
    PutText(r, o + news::Text, text, 121);
    PutI32(r, o + news::Time, time);
    PutText(r, o + news::Symbol, symbol, 240);
    PutText(r, o + news::Service, service, 20);
    PutI16(r, o + news::StoryHigh, storyHigh);
    PutI32(r, o + news::StoryLow, storyLow);
    PutI32(r, o + news::RequestId, requestId);
}

Bytes BuildStoryMessage(const std::string& path, std::int32_t requestId) {
    Bytes b(160, 0);
    PutText(b, news::StoryPath, path, 140);
    PutI32(b, news::StoryRequestId, requestId);
    return b;
}

Bytes BuildDmNotice(const std::string& text1, const std::string& text2, int status, int number, bool extended) {
    Bytes b(extended ? dm::kMinExSize : dm::kMinSize + 4, 0);
    PutText(b, dm::Text1, text1, 56);
    PutText(b, dm::Text2, text2, 256);
    PutI32(b, dm::Status, status);
    PutI32(b, dm::Number, number);
    return b;
}

}  // namespace corvath
