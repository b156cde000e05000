// CBookUpdateMsg: adds, changes or deletes one book entry; a packed record behind the text routing
// section, or the compact form. Its Object is the entry key "%s@%s-%d" (Sym, MarketMakerId, KeyNo).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "msg/base/BaseMsg.h"
#include "msg/base/PackedRecord.h"

// Roles the windows read: SourceNo() = QuoteEntitlement0 (source number, 127 when unset, compared
// with the trader's quote entitlements), DisplayType() = KeyNo (the book kind that completes the
// key: 0, 1 or 4), SlotNo() = ExtraNo (the entry's position in its side, -1 when unset), Side
// ('B' bid, 'S' ask), Action ('A', 'C', 'U', 'D'), PriceDisplay (the price's code).
//
// KeyNo travels as one byte only from 1 to 127; any other number travels in the Object alone,
// and the decoders take it back from there, so keys of 128 and more survive.
class CBookUpdateMsg : public CBaseMsg {
public:
    int QuoteEntitlement0 = 127;
    char Action = 0;
    std::string Sym;
    char Side = 0;
    int Size = 0;
    double Price = 0.0;
    std::string Time;
    std::string MarketMakerId;
    int PriceDisplay = 14;
    int KeyNo = 0;
    std::string EntryId;
    int ExtraNo = -1;
    bool KeyInObject = true;
    // The compact presence bytes of the last compact encode or decode.
    std::array<std::uint8_t, 2> PresenceBytes{};

    CBookUpdateMsg() : CBaseMsg(MsgTypes::BookUpdateMsg) { Binary = true; }
    explicit CBookUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::BookUpdateMsg) { TransferData(received); }
    CBookUpdateMsg(const CBookUpdateMsg&) = default;
    CBookUpdateMsg& operator=(const CBookUpdateMsg&) = default;
    ~CBookUpdateMsg() override = default;

    // The defaults above (Object and routing untouched).
    void Clear();
    bool TvlEncode(std::string& out) override;
    // The compact form when the frame starts with '2', else the packed record. False when the
    // record is short or runs past the frame.
    bool TvlDecode(const char* text) override;
    bool TvlEncodeText(std::string&) { return true; }
    // The compact frame; returns its length, 0 when it would exceed 258 bytes or the Object cannot
    // travel (out unchanged then).
    int TvlEncode2(std::string& out);
    bool TvlDecode2();

    int SourceNo() const { return QuoteEntitlement0; }
    int DisplayType() const { return KeyNo; }
    int SlotNo() const { return ExtraNo; }

    // "%s@%s-%d" of Sym, MarketMakerId and KeyNo.
    std::string EntryKey() const;

    static std::span<const tvl::msg::packed::Field<CBookUpdateMsg>> TextRecord();
    static std::span<const tvl::msg::packed::Field<CBookUpdateMsg>> CompactRecord();

private:
    void DefaultObject();
    // KeyNo (and, with restoreAll, Sym and MarketMakerId when empty) from an Object of the key form.
    void RestoreFromObject(bool restoreAll);
};
