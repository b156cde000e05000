// CQuote2Msg: the second quote update, compact form only: exchanges as texts, composite and market
// volumes, a code of up to four characters, behind a five-byte presence bitmap.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"

class CQuoteItem;

struct CQuote2MsgFields {
    int QuoteEntitlement0 = 127;
    char QuoteInstrument = 'E';
    std::string Sym;
    std::string LastExch;
    double LastPrice = -1.0;
    int LastSize = -1;
    char LastTradeSide = 0;
    std::string BidExch;
    double BidPrice = -1.0;
    int BidSize = -1;
    std::string AskExch;
    double AskPrice = -1.0;
    int AskSize = -1;
    std::string Exch;
    int CumVolume = -1;
    int MarketCumVolume = -1;
    double TradedValue = 0.0;
    char StateDigit = '0';
    // Up to four characters, not terminated when all four are used: read it through AuxCodeText().
    std::array<char, 4> AuxCode{};
    std::string UpdateTime;
    int PriceDisplay = 14;
    int AuxShort2 = 0;
    int AuxInt2 = 0;
    std::string AuxText3;
    int AuxInt12 = 0;
    std::string ListingExch;
    std::string ExtraText4;
    std::string ExtraText6;
    int AuxInt6 = 0;
    double AuxPrice1 = 0.0;
    // Read as a 24-bit number (first byte bits 0-7); some bits force prices to be sent.
    std::array<std::uint8_t, 3> UpdateFlags{};
    std::array<std::uint8_t, 5> FieldBits{};
};

// Roles of the numbered slots (as in CQuoteMsg):
//   SourceNo()        AuxShort2   the quote's source number
//   QuoteCondition()  AuxInt2     condition code; 13 and 53 mean the quote is withdrawn
class CQuote2Msg : public CBaseMsg, public CQuote2MsgFields {
public:
    static constexpr int kBitmapBytes = 5;

    CQuote2Msg();
    explicit CQuote2Msg(CBaseMsg* received);
    explicit CQuote2Msg(const CQuoteItem* item);
    CQuote2Msg(const CQuote2Msg&) = default;
    CQuote2Msg& operator=(const CQuote2Msg&) = default;
    ~CQuote2Msg() override = default;

    void Clear() {
        // Copied from a kept default so that texts reuse their storage: no allocation per message.
        static const CQuote2MsgFields kDefaults{};
        static_cast<CQuote2MsgFields&>(*this) = kDefaults;
    }

    // The compact class section of RawMsg; false when it runs past the frame.
    bool TvlDecode(const char*) override { return TvlDecode2(); }
    bool TvlDecode2();
    // Replaces out by the frame and returns its length; 0 (out emptied) above 258 bytes.
    int TvlEncode2(std::string& out);
    // The same into a caller's buffer of cap bytes: nothing is written unless the whole frame fits.
    int TvlEncode2(std::uint8_t* buf, std::size_t cap);

    // The characters of AuxCode before the first zero, at most four.
    std::string_view AuxCodeText() const;
    // Stores up to four characters of code (the rest zero).
    void SetAuxCode(std::string_view code);

    std::uint32_t UpdateFlagBits() const {
        return UpdateFlags[0] | (UpdateFlags[1] << 8) | (static_cast<std::uint32_t>(UpdateFlags[2]) << 16);
    }
    bool HasUpdateFlag(int bit) const { return (UpdateFlagBits() >> bit) & 1u; }

    int SourceNo() const { return AuxShort2; }
    void SetSourceNo(int n) { AuxShort2 = n; }
    int QuoteCondition() const { return AuxInt2; }
    void SetQuoteCondition(int c) { AuxInt2 = c; }
};
