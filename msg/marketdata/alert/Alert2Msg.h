// CAlert2Msg: one market alert for a symbol (imbalances, halts, indications and the like), a packed
// record behind the text routing section; message types 90, 167, 181, 190 and 193 all decode into it.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "msg/base/BaseMsg.h"
#include "msg/base/PackedRecord.h"
#include "msg/marketdata/alert/AlertRecordData.h"

// Roles of the numbered members, as the windows read them (one accessor per role):
//   Exchange()       Source          (the market code: "N", "A", "Q", "P", "BR", "TO")
//   AlertFlags()     AlertTypes[0]   (the alert flags word: bits 0-1 regulatory imbalance side 1 buy,
//                                     2 sell, 3 none; bits 2-4 halt state; bit 5 indication prices;
//                                     bit 6 designation; bit 7 news; bit 12 a second price pair;
//                                     bit 13 security information; bits 14-15 intraday imbalance side)
//   Side()           Code24          (the imbalance direction: 'B', 'S', 'N', 'O')
//   ImbalanceType()  Code25          (the cross type: 'O' opening, 'C' closing, 'H' halt)
// and, as the price-alert engine reads a scanner's alert:
//   HighPrice()      Price8          (the high the alert reports; given when PriceFlags bit 0 is set)
//   LowPrice()       Price10         (the low it reports; PriceFlags bit 1)
//   NetChange()      Price20         (the symbol's net change; PriceFlags bit 2)
//   ReportsHigh()    PriceFlags bit 0 (the presence byte: set for a high, clear for a low)
//   ForAlertEngine() AlertTypes[0] bit 0 (the flag byte: the message is for the price-alert engine)
//   Is52Week()       AlertTypes[0] bit 1 (the high or low is a 52-week one)
// QuoteEntitlement0 is the source's entitlement number (127: none needed). Every other numbered
// member is carried unchanged.
class CAlert2Msg : public CBaseMsg, public tvl::msg::alert::AlertRecordData {
public:
    static constexpr const char* kDefaultObject = "-ALERT-";

    // A 64-bit set of alert kinds, low word first.
    std::array<std::uint32_t, 2> AlertTypes{};
    int QuoteEntitlement0 = 127;
    double Price20 = 0.0;
    // Bits 0-4: Price8, Price10, Price20, Price26, Price27 are given.
    std::uint8_t PriceFlags = 0;
    std::string Source;
    std::string Text23;
    char Code24 = 0;
    char Code25 = 0;
    double Price26 = 0.0;
    double Price27 = 0.0;
    int Value28 = 0;

    CAlert2Msg() : CBaseMsg(MsgTypes::Alert2Msg) { Binary = true; }
    explicit CAlert2Msg(CBaseMsg* received) : CBaseMsg(MsgTypes::Alert2Msg) { TransferData(received); }
    CAlert2Msg(const CAlert2Msg&) = default;
    CAlert2Msg& operator=(const CAlert2Msg&) = default;
    ~CAlert2Msg() override = default;

    // The defaults above (Object and routing untouched).
    void Clear();
    bool TvlEncode(std::string& out) override;
    // False when the record is short or runs past the frame.
    bool TvlDecode(const char* text) override;

    const std::string& Exchange() const { return Source; }
    std::uint32_t AlertFlags() const { return AlertTypes[0]; }
    char Side() const { return Code24; }
    char ImbalanceType() const { return Code25; }
    double HighPrice() const { return Price8; }
    double LowPrice() const { return Price10; }
    double NetChange() const { return Price20; }
    bool ReportsHigh() const { return (PriceFlags & 0x1) != 0; }
    bool ForAlertEngine() const { return (AlertTypes[0] & 0x1) != 0; }
    bool Is52Week() const { return (AlertTypes[0] & 0x2) != 0; }

    static std::span<const tvl::msg::packed::Field<CAlert2Msg>> Record();
};
