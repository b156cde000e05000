// CBookItem: one entry of a book snapshot (side, size, price, time, participant, entry id, slot),
// travelling as a packed record behind the reply's count field.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "msg/base/PackedRecord.h"

// Roles the windows read: Side ('S' the ask side, anything else the bid side), MarketMakerId (the
// participant), EntryId (the entry's reference text) and SlotNo() = ExtraNo (the entry's fixed
// position in its side; below 0 none).
class CBookItem {
public:
    char Side = 0;
    int Size = 0;
    double Price = 0.0;
    std::string Time;
    std::string MarketMakerId;
    std::string EntryId;
    int ExtraNo = -1;

    CBookItem() = default;
    CBookItem(const CBookItem&) = default;
    explicit CBookItem(const CBookItem* other) { *this = *other; }
    CBookItem& operator=(const CBookItem&) = default;
    CBookItem& operator=(const CBookItem* other) { return *this = *other; }
    virtual ~CBookItem() = default;

    // Appends the record with prices coded by priceDisplay; returns its length, -1 (out unchanged)
    // when the record would not fit its length byte (255).
    int TvlEncode(std::string& out, int priceDisplay) const;
    // Reads one record at the start of bytes; returns its length byte, -1 when the record is short,
    // lies about its length or runs past bytes.
    int TvlDecode(std::string_view bytes, int priceDisplay);
    int TvlEncodeText(std::string&) const { return 0; }

    int SlotNo() const { return ExtraNo; }

    static std::span<const tvl::msg::packed::Field<CBookItem>> Record();
};
