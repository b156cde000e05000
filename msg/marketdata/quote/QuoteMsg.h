// CQuoteMsg: one symbol's quote update, the high-rate message of the quote links, in its text form
// (a binary quote body behind the routing section) and its compact form (a presence bitmap).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"

class CQuoteItem;

// The quote's own members, apart from the base part: the plain values in one block that Clear
// copies from a kept default, the texts apart so that Clear empties them in place (no allocation).
struct CQuoteMsgValues {
    int QuoteEntitlement0 = 127;
    char QuoteType = 0;
    char Market = 0;
    char LastExch = 0;
    double LastPrice = -1.0;
    int LastSize = -1;
    char LastTick = '?';
    char LastTradeSide = 0;
    char BidExch = 0;
    double BidPrice = -1.0;
    int BidSize = -1;
    char BidTick = '?';
    char AskExch = 0;
    double AskPrice = -1.0;
    int AskSize = -1;
    char AskTick = '?';
    double HighPrice = -1.0;
    double LowPrice = -1.0;
    double OpenPrice = -1.0;
    int CumVolume = -1;
    char StateDigit = '0';
    int AuxShort1 = 0;
    int PriceDisplay = 14;
    int Level = 0;
    int AuxShort2 = 0;
    double AuxDouble1 = 0.0;
    double AuxDouble2 = 0.0;
    double AuxDouble3 = 0.0;
    std::uint16_t PriceFlags = 0;
    int AuxInt10 = -1;
    double TradedValue = 0.0;
    int AuxInt2 = 0;
    int AuxInt11 = 0;
    int AuxInt6 = 0;
    double AuxPrice1 = 0.0;
    char AuxChar5 = 0;
    std::uint16_t TickFlags = 0;
    std::array<std::uint8_t, 6> FieldBits{};
    // Flags (299) of a print: bit 0 marks a trade that counts for the brokers' books.
    std::uint16_t TradeFlags = 0;
};

struct CQuoteMsgTexts {
    std::string Sym;
    std::string Exch;
    std::string UpdateTime;
    std::string CountryCode = "US";
    std::string AuxText3;
    std::string ListingExch;
    std::string ExtraText4;
    std::string ExtraText5;
    std::string ExtraText6;
    std::string ExtraText7;
    // The buying and selling brokers of a print (617 BidBrokerCode, 619 AskBrokerCode).
    std::string BidBrokerCode;
    std::string AskBrokerCode;

    // Every text to its default, keeping its storage.
    void ClearTexts() {
        Sym.clear();
        Exch.clear();
        UpdateTime.clear();
        if (CountryCode.size() != 2 || CountryCode[0] != 'U' || CountryCode[1] != 'S')
            CountryCode.assign("US", 2);
        AuxText3.clear();
        ListingExch.clear();
        ExtraText4.clear();
        ExtraText5.clear();
        ExtraText6.clear();
        ExtraText7.clear();
        BidBrokerCode.clear();
        AskBrokerCode.clear();
    }
};

struct CQuoteMsgFields : CQuoteMsgValues, CQuoteMsgTexts {};

// PriceFlags of this message (its own layout, not the item's):
//   bit 0 LastPrice is the last trade     bit 6 LastPrice holds the close (not the last trade)
//   bit 1 BidPrice  bit 2 AskPrice  bit 3 OpenPrice  bit 4 HighPrice  bit 5 LowPrice
//   bit 7 TradedValue  bits 8-10 AuxDouble1-3  bit 11 AuxChar5  bit 12 AuxPrice1
// Bit 6 means "close" and nothing else; readers that want the last trade test bit 0.
//
// Roles of the numbered slots, as the windows read them (one accessor per role):
//   SourceNo()        AuxShort2   the quote's source number (0 to 127; 127 = always accepted)
//   SecondSize()      AuxInt10    a second size beside LastSize (negative when not carried)
//   QuoteCondition()  AuxInt2     condition code; 13 and 53 mean the participant's quote is withdrawn
//   QuoteCode()       AuxShort1   the quote's 16-bit code (the level 2 book keeps it per line)
// Every other Aux*/Extra* slot is carried unchanged.
class CQuoteMsg : public CBaseMsg, public CQuoteMsgFields {
public:
    // Price flag bits.
    static constexpr std::uint16_t kLast = 0x0001, kBid = 0x0002, kAsk = 0x0004, kOpen = 0x0008, kHigh = 0x0010,
                                   kLow = 0x0020, kClose = 0x0040, kTradedValue = 0x0080, kAuxDouble1 = 0x0100,
                                   kAuxDouble2 = 0x0200, kAuxDouble3 = 0x0400, kAuxChar5 = 0x0800,
                                   kAuxPrice1 = 0x1000;
    // Number of compact fields and of bitmap bytes that can announce them.
    static constexpr int kCompactFields = 42;
    static constexpr int kBitmapBytes = 6;

    CQuoteMsg();
    explicit CQuoteMsg(CBaseMsg* received);
    explicit CQuoteMsg(const CQuoteItem* item);
    CQuoteMsg(const CQuoteMsg&) = default;
    CQuoteMsg& operator=(const CQuoteMsg&) = default;
    ~CQuoteMsg() override = default;

    // Every quote member, the encoder's working state included, to what a new quote has; the base
    // part is kept (the connection reads a frame's base into an object it used before).
    void ResetQuoteMembers();

    // Every quote member to its default (the base part is kept).
    void Clear() {
        static constexpr CQuoteMsgValues kDefaults{};
        static_cast<CQuoteMsgValues&>(*this) = kDefaults;
        ClearTexts();
    }

    // Text form: base part, the tagged broker fields when set (617, 619, 299; readers that do not
    // know them skip them as reasons), and the binary quote body.
    bool TvlEncode(std::string& out) override;
    // The compact form when the frame starts with '2', else the text form's quote body.
    bool TvlDecode(const char* text) override;
    // Compact form: replaces out by the frame and returns its length; 0 (out emptied) when the
    // frame would exceed 258 bytes or the key cannot travel.
    int TvlEncode2(std::string& out);
    // The same into a caller's buffer of cap bytes: nothing is written unless the whole frame fits.
    int TvlEncode2(std::uint8_t* buf, std::size_t cap);
    // The compact class section of RawMsg from BodyOffset; false when it runs past the frame.
    bool TvlDecode2();
    bool TvlEncodeText(std::string&) { return true; }

    // Fills an empty Object: Sym "@2" for level-2 kinds ('2', 'B'), else Sym '@' Market (just Sym '@'
    // while Market is 0).
    void FillKey();

    bool IsLastTrade() const { return (PriceFlags & kLast) != 0; }
    bool LastIsClose() const { return (PriceFlags & kClose) != 0 && (PriceFlags & kLast) == 0; }

    int SourceNo() const { return AuxShort2; }
    void SetSourceNo(int n) { AuxShort2 = n; }
    int SecondSize() const { return AuxInt10; }
    void SetSecondSize(int n) { AuxInt10 = n; }
    int QuoteCondition() const { return AuxInt2; }
    void SetQuoteCondition(int c) { AuxInt2 = c; }
    int QuoteCode() const { return AuxShort1; }
    void SetQuoteCode(int c) { AuxShort1 = c; }

    // A level 1 state that a later state of its key may supersede: not a print of a
    // time-and-sales key ('&', 't') and not a level 2 line.
    bool IsMergeableLevel1() const;
    // Takes a later state of the same key in: every value the later one carries wins, the price
    // flags, tick bits and presence bits of both are combined. The frame still says what the first
    // state said until RewriteFrame (FrameBehind until then): whoever passes a quote on encodes it
    // from its values (the satellite registry does), so the frame is not written on every fold.
    void MergeNewer(const CQuoteMsg& newer);
    // Writes the frame anew from the values, so that a reader of the frame gets the combined state.
    void RewriteFrame();
    bool FrameBehind() const { return frameBehind_; }

private:
    friend struct QuoteMsgTables;
    bool DecodeTextBody();
    bool AppendBrokerFields(std::string& text) const;
    bool TakeBrokerField(int tag, std::string_view value);
    void UpdateTickFlags();
    void TakeTickFlags(std::uint16_t flags);

    // Working state of the compact encoder: the key's parts and the last exchange to send.
    std::string keySym_;
    char keySource_ = 0;
    char sendLastExch_ = 0;
    // Values were folded in since the frame was written (MergeNewer); TvlDecode writes it first.
    bool frameBehind_ = false;
};
