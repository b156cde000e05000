// CQuoteItem: one symbol's quote record (level-1 values, reference and option data, carried slots),
// travelling only as a binary block with a one-byte or a two-byte length.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Roles of the numbered slots, as the windows read them (one accessor per role):
//   NewsFlag()        AuxByte1 != 0   (a news item exists for the symbol; the quote lists mark it)
//   Underlying()      AuxText2        (an option's underlying symbol, beside Maturity and StrikePrice)
//   QuoteCondition()  AuxInt2         (condition code; 13 and 53 mean the quote is withdrawn)
//   SourceNo()        AuxShort2       (the quote's source number, 0 to 127)
//   SharesPerContract() AuxInt5       (an option's or future's shares per contract; 0 unknown)
//   Multiplier()      AuxInt7         (the contract multiplier; 0 unknown)
//   BoardLot()        AuxInt8         (the market's trading unit; 0 none)
// Every other Aux*/Extra* slot is carried unchanged and means nothing to the workstation.
class CQuoteItem {
public:
    // Lengths a block of each form can announce.
    static constexpr int kMaxShortBlock = 255;
    static constexpr int kMaxLongBlock = 65535;

    char Instrument = 'E';
    int QuoteEntitlement0 = 127;
    int PriceDisplay = 14;
    char QuoteType = 0;
    std::string Sym;
    char AuxChar1 = 0;
    char Market = 0;
    char LastExch = 0;
    double LastPrice = -1.0;
    int LastSize = -1;
    char LastTick = '?';
    std::string UpdateTime;
    char LastTradeSide = 0;
    char BidExch = 0;
    double BidPrice = -1.0;
    int BidSize = -1;
    char BidTick = '?';
    std::string BidTime;
    char AskExch = 0;
    double AskPrice = -1.0;
    int AskSize = -1;
    char AskTick = '?';
    std::string AskTime;
    std::string Exch;
    double HighPrice = -1.0;
    double LowPrice = -1.0;
    double OpenPrice = -1.0;
    double ClosePrice = -1.0;
    int CumVolume = -1;
    char StateDigit = '0';
    int AuxShort1 = -1;
    std::string CompanyName;
    double _52WeekHigh = 0.0;
    double _52WeekLow = 0.0;
    double Eps = 0.0;
    int SharesOutstanding = 0;
    int SpCode = 0;
    double Beta = 0.0;
    std::string ExDivDate;
    int DivFreq = 0;
    double DivAmt = 0.0;
    int AvgVolume = 0;
    std::string AuxText1;
    std::string CountryCode = "US";
    int AuxShort2 = 0;
    int AuxInt1 = 0;
    double TradedValue = 0.0;
    char AuxChar2 = 0;
    double AuxDouble1 = 0.0;
    double AuxDouble2 = 0.0;
    double AuxDouble3 = 0.0;
    std::string AuxText2;
    std::string Maturity;
    double StrikePrice = 0.0;
    int AuxInt2 = 0;
    std::string AuxText3;
    int AuxInt3 = 0;
    double AuxDouble4 = 0.0;
    double AuxDouble5 = 0.0;
    double AuxDouble6 = 0.0;
    double AuxDouble7 = 0.0;
    std::array<std::string, 4> ExtraDate;
    double AuxDouble8 = 0.0;
    char AuxChar3 = 0;
    double AltLastPrice = 0.0;
    int AuxInt4 = 0;
    char AuxChar4 = 0;
    int AuxByte1 = 0;
    std::string ListingExch;
    char PutCall = 0;
    int AuxInt5 = 0;
    std::array<std::string, 8> ExtraText;
    int AuxInt6 = 0;
    int AuxInt7 = 0;
    int AuxInt8 = 0;
    double AuxPrice1 = 0.0;
    std::string AuxText4;
    int AuxInt9 = 0;
    std::array<std::uint8_t, 3> QuoteFlags{};
    // Presence of the prices, read as a 24-bit number (first byte bits 0-7).
    std::array<std::uint8_t, 3> PriceFlags{};
    std::uint16_t BetaPriceDisplay = 13;
    std::uint16_t TickFlags = 0;
    // The brokers' fields (617 BidBrokerCode, 618 BidBrokerName, 619 AskBrokerCode, 154
    // TicketsBot, 155 TicketsSld, 299 Flags) and the symbol's CUSIP (30). They travel as a tagged text behind the block's
    // binary fields, only when one is set; a reader that does not know them stops at the fields it
    // knows and the block's length still leads it to the next one. In a book-of-brokers reply the
    // bid/ask code fields carry the money bought and sold as decimal texts, BidBrokerName the row's
    // broker code, and bits 1 and 2 of Flags mark an item to show.
    std::string BidBrokerCode;
    std::string BidBrokerName;
    std::string AskBrokerCode;
    int TicketsBot = 0;
    int TicketsSld = 0;
    int Flags = 0;
    std::string Cusip;

    CQuoteItem() = default;
    CQuoteItem(const CQuoteItem&) = default;
    explicit CQuoteItem(const CQuoteItem* other) {
        if (other != nullptr)
            *this = *other;
    }
    CQuoteItem& operator=(const CQuoteItem&) = default;
    virtual ~CQuoteItem() = default;

    void Clear() { *this = CQuoteItem(); }

    // Appends the one-byte-length block and returns its length; 0 (out unchanged) when the block
    // would be longer than its length byte can say.
    int TvlEncode(std::string& out);
    // Appends the two-byte-length block and returns its length; 0 (out unchanged) above 65535 bytes.
    int TvlEncode2(std::string& out);
    // Fill the item from a block at the start of bytes; return the block's length, -1 when the block
    // is malformed or runs past bytes (fields read before the fault are kept).
    int TvlDecode(std::string_view bytes);
    int TvlDecode2(std::string_view bytes);

    // Price presence bits (bit n of the 24-bit flags).
    bool HasPriceFlag(int bit) const { return (PriceFlags[bit / 8] >> (bit % 8)) & 1; }
    void SetPriceFlag(int bit, bool on = true) {
        auto m = static_cast<std::uint8_t>(1u << (bit % 8));
        PriceFlags[bit / 8] = static_cast<std::uint8_t>(on ? PriceFlags[bit / 8] | m : PriceFlags[bit / 8] & ~m);
    }

    // Roles of the carried slots (see the class comment).
    bool NewsFlag() const { return AuxByte1 != 0; }
    void SetNewsFlag(bool on) { AuxByte1 = on ? 1 : 0; }
    const std::string& Underlying() const { return AuxText2; }
    void SetUnderlying(std::string s) { AuxText2 = std::move(s); }
    int QuoteCondition() const { return AuxInt2; }
    void SetQuoteCondition(int c) { AuxInt2 = c; }
    int SourceNo() const { return AuxShort2; }
    void SetSourceNo(int n) { AuxShort2 = n; }
    int SharesPerContract() const { return AuxInt5; }
    void SetSharesPerContract(int n) { AuxInt5 = n; }
    int Multiplier() const { return AuxInt7; }
    void SetMultiplier(int n) { AuxInt7 = n; }
    int BoardLot() const { return AuxInt8; }
    void SetBoardLot(int n) { AuxInt8 = n; }

private:
    bool HasBrokerPart() const;
    void EncodeBrokerPart(std::string& out) const;
    void DecodeBrokerPart(std::string_view text);
    int Encode(std::string& out, bool wide);
    int Decode(std::string_view bytes, bool wide);
};
