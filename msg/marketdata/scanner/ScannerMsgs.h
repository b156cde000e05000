// The scanner messages: registration for live hits, the hit list reply, the compact-only live hit,
// and the scanner's symbol list request and reply.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/scanner/ScannerItem.h"

inline constexpr const char* kScannerObject = "-SCANNER-";

class CScannerRqstMsg : public CBaseMsg {
public:
    // 1 registers for live hits, 0 deregisters; 2 is not sent.
    int Registering = 2;

    CScannerRqstMsg() : CBaseMsg(MsgTypes::ScannerRqstMsg) { Object = kScannerObject; }
    explicit CScannerRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ScannerRqstMsg) { TransferData(received); }
    CScannerRqstMsg(const CScannerRqstMsg&) = default;
    CScannerRqstMsg& operator=(const CScannerRqstMsg&) = default;
    static const tvl::msg::FieldTable<CScannerRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = kScannerObject;
    }
};

class CScannerRplyMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CScannerItem> ScannerItemList;

    CScannerRplyMsg() : CBaseMsg(MsgTypes::ScannerRplyMsg) { Compressed = true; }
    explicit CScannerRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ScannerRplyMsg) { TransferData(received); }
    CScannerRplyMsg(const CScannerRplyMsg&) = delete;
    CScannerRplyMsg& operator=(const CScannerRplyMsg&) = delete;
    static const tvl::msg::FieldTable<CScannerRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // False when a hit's record exceeds 255 bytes.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // False for a malformed field, a count the records do not fill or a broken record.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
};

// One live hit, in the compact form only. Its instrument is the base's Instrument (also carried in
// the base section when it is not 'E').
class CScannerMsg : public CBaseMsg {
public:
    static constexpr int kPresenceBytes = 2;

    std::string Sym;
    int QuoteEntitlement0 = 127;
    std::uint8_t HighLowFlags = 0;
    double HighPrice = 0.0;
    double LowPrice = 0.0;
    double High52Week = 0.0;
    double Low52Week = 0.0;
    std::string Time;
    int LastSize = 0;

    CScannerMsg() : CBaseMsg(MsgTypes::ScannerMsg) { Binary = true; }
    explicit CScannerMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ScannerMsg) { TransferData(received); }
    CScannerMsg(const CScannerMsg&) = default;
    CScannerMsg& operator=(const CScannerMsg&) = default;

    // The hit's defaults (Object, routing and Instrument untouched).
    void Clear();
    // The class has no text form: nothing is written.
    bool TvlEncode(std::string&) override { return true; }
    // A compact frame is decoded; a text frame carries nothing of the class.
    bool TvlDecode(const char*) override;
    // The compact frame; its length, 0 when it would exceed 258 bytes (out unchanged then).
    int TvlEncode2(std::string& out);
    // False when the class section is short or runs past the frame.
    bool TvlDecode2();

    static std::span<const tvl::msg::packed::Field<CScannerMsg>> CompactRecord();
};

class CScannerListRqstMsg : public CBaseMsg {
public:
    CScannerListRqstMsg() : CBaseMsg(MsgTypes::ScannerListRqstMsg) { Object = kScannerObject; }
    explicit CScannerListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ScannerListRqstMsg) {
        TransferData(received);
    }
    CScannerListRqstMsg(const CScannerListRqstMsg&) = default;
    CScannerListRqstMsg& operator=(const CScannerListRqstMsg&) = default;
    static const tvl::msg::FieldTable<CScannerListRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = kScannerObject;
    }
};

class CScannerListRplyMsg : public CBaseMsg {
public:
    // One tag 29 field per entry; empty entries are not sent (they would make the frame malformed).
    std::vector<std::string> Sym;

    CScannerListRplyMsg() : CBaseMsg(MsgTypes::ScannerListRplyMsg) {}
    explicit CScannerListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ScannerListRplyMsg) {
        TransferData(received);
    }
    static const tvl::msg::FieldTable<CScannerListRplyMsg>& Fields();
    void Clear() { Sym.clear(); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
