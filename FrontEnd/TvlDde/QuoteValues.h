// The roles of Zari's quote, quote-change and alert data that the DDE engine reads, independent of
// how the message classes carry them on the wire (Adapters.cpp fills them from the messages).
#pragma once
#include <cstdint>
#include <string>

namespace tvldde {

// One item of a quote reply.
struct QuoteItemIn {
    int entitlement = 127;
    std::string sym;
    char source = 0;
    double lastPrice = 0.0;
    int lastSize = 0;
    double bid = 0.0;
    int bidSize = 0;
    double ask = 0.0;
    int askSize = 0;
    double high = 0.0, low = 0.0, open = 0.0, close = 0.0;
    int volume = 0;
    double tradedValue = 0.0;
    std::string lastTradeTime;  // HHMMSS
    int avgVolume = 0;
    double high52 = 0.0, low52 = 0.0, eps = 0.0;
    int sharesOutstanding = 0, spCode = 0;
    double beta = 0.0;
    std::string exDivDate;  // YYYYMMDD
    int divFrequency = 0;
    double divAmount = 0.0;
    std::string cusip;
    double extLast = 0.0;
    std::uint8_t extFlags = 0;  // bit 7: extended-hours last valid
    double officialClose = 0.0;
    std::uint8_t closingFlags = 0;  // bit 0: official closing price valid
    std::uint8_t presence = 0;      // 0x01 last ... 0x40 close
};

// One quote message (a change).
struct QuoteChangeIn {
    enum : std::uint8_t { kLast = 0x01, kBid = 0x02, kAsk = 0x04, kOpen = 0x08, kHigh = 0x10, kLow = 0x20,
                          kPrePost = 0x40, kTradedValue = 0x80 };
    int entitlement = 127;
    std::string sym;
    char source = 0;
    double lastPrice = 0.0;
    int lastSize = 0;
    double bid = 0.0;
    int bidSize = 0;
    double ask = 0.0;
    int askSize = 0;
    double high = 0.0, low = 0.0, open = 0.0;
    int volume = 0;
    std::string time;
    int extLastSize = 0;
    double tradedValue = 0.0;
    double officialClose = 0.0;
    bool hasOfficialClose = false;
    std::uint8_t bits = 0;
};

// A market alert (or one entry of an MDX list reply).
struct AlertIn {
    std::string sym;
    std::uint16_t kind = 0;  // bits 0-1 and 14-15: side code 1 buy, 2 sell, 3 none; bit 5: indicative prices
    int buyQty = 0, sellQty = 0;
    double indLow = 0.0, indHigh = 0.0;
    std::uint8_t validity = 0;  // 0x01 low, 0x02 high
};

}  // namespace tvldde
