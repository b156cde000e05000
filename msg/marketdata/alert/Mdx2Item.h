// CMdx2Item: one market-status entry of a status list reply, a packed record with a two-byte
// length; the same kinds of numbered members as the market alert.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "msg/base/PackedRecord.h"
#include "msg/marketdata/alert/AlertRecordData.h"

// Roles of the numbered members, as the windows read them (one accessor per role):
//   AlertFlags()     AlertTypes   (the flags: bits 0-1 regulatory imbalance side, bits 2-4 halt
//                                  state, bit 5 indication, bit 6 designation; bits 12-15 as in the
//                                  alert's second byte)
//   Side()           Code20       (the imbalance direction: 'B', 'S', 'N', 'O')
//   ImbalanceType()  Code21       (the cross type: 'O' opening, 'C' closing, 'H' halt)
// The exchange of an entry is the reply's Source. Every other numbered member is carried unchanged.
class CMdx2Item : public tvl::msg::alert::AlertRecordData {
public:
    std::uint16_t AlertTypes = 0;
    std::string Text19;
    char Code20 = 0;
    char Code21 = 0;
    double Price22 = 0.0;
    double Price23 = 0.0;
    int Value24 = 0;

    CMdx2Item() = default;
    CMdx2Item(const CMdx2Item&) = default;
    CMdx2Item& operator=(const CMdx2Item&) = default;
    virtual ~CMdx2Item() = default;

    void Clear() { *this = CMdx2Item(); }
    // Appends the record; its length, -1 (out unchanged) when it would exceed 65,535 bytes.
    int TvlEncode(std::string& out) const;
    // Reads one record at the start of bytes; its 16-bit length, -1 when short or broken.
    int TvlDecode(std::string_view bytes);

    std::uint16_t AlertFlags() const { return AlertTypes; }
    char Side() const { return Code20; }
    char ImbalanceType() const { return Code21; }

    static std::span<const tvl::msg::packed::Field<CMdx2Item>> Record();
};
