// The EP messages: list request and reply, the pushed update, and the maintenance request and
// reply. Their own fields travel as a binary body behind the ordinary text base part.
#pragma once
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/ep/EpBinary.h"
#include "msg/ep/EpItem.h"

// Object "-EP-" when empty; the body is the empty section (bytes 1, 0).
class CEpListRqstMsg : public CBaseMsg {
public:
    CEpListRqstMsg() : CBaseMsg(MsgTypes::EpListRqstMsg) { Binary = true; }
    explicit CEpListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CEpListRqstMsg(const CEpListRqstMsg&) = default;
    CEpListRqstMsg& operator=(const CEpListRqstMsg&) = default;
    ~CEpListRqstMsg() override = default;

    void Clear() {}
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return true; }
};

// Compressed by default. Body: a 1-byte bitmap, the code byte (bit 0, left out at 14), the 16-bit
// item count and the items (bit 1, left out when there are none).
class CEpListRplyMsg : public CBaseMsg {
public:
    std::uint8_t EpPriceDisplay = tvl::msg::ep::kDefaultPriceDisplay;
    tvl::msg::ItemList<CEpItem> EpList;

    CEpListRplyMsg() : CBaseMsg(MsgTypes::EpListRplyMsg) { Compressed = true; }
    explicit CEpListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CEpListRplyMsg() override = default;

    void Clear() {
        EpPriceDisplay = tvl::msg::ep::kDefaultPriceDisplay;
        EpList.Clear();
    }
    void AddItem(CEpItem* item) { EpList.Add(item); }
    // False when the reply holds more items than its 16-bit count can say.
    bool TvlEncode(std::string& out) override;
    // False for a body that ends early or an item whose length field lies; items read before stay.
    bool TvlDecode(const char*) override;
};

// The fields of one changed record and its two codes, shared by the update and the maintenance
// request.
struct EpRecordFields {
    std::uint8_t EpPriceDisplay = tvl::msg::ep::kDefaultPriceDisplay;
    char EpAction = 0;
    std::string EpSym;
    double EpPrice = 0.0;
    std::string EpText1;
    std::string EpText2;
    std::string EpText3;
    std::string EpText4;
    std::int32_t EpValue = 0;

    void ClearRecord() { *this = EpRecordFields(); }
};

// Binary, compressed when Compressed is set; Object "-EP-" when empty. The code byte travels
// unless it is 0 (so the default 14 always travels); the price is packed with it.
class CEpUpdateMsg : public CBaseMsg, public EpRecordFields {
public:
    CEpUpdateMsg() : CBaseMsg(MsgTypes::EpUpdateMsg) { Binary = true; }
    explicit CEpUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CEpUpdateMsg(const CEpUpdateMsg&) = default;
    CEpUpdateMsg& operator=(const CEpUpdateMsg&) = default;
    ~CEpUpdateMsg() override = default;

    void Clear() { ClearRecord(); }
    bool TvlEncode(std::string& out) override;
    // An update without the code byte was written with code 0: its price is read with 0.
    bool TvlDecode(const char*) override;
};

// Binary, never compressed; Object "-EP-" when empty. The code byte travels unless it is 14; the
// price is always packed with 14.
class CEpMaintRqstMsg : public CBaseMsg, public EpRecordFields {
public:
    CEpMaintRqstMsg() : CBaseMsg(MsgTypes::EpMaintRqstMsg) { Binary = true; }
    explicit CEpMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CEpMaintRqstMsg(const CEpMaintRqstMsg&) = default;
    CEpMaintRqstMsg& operator=(const CEpMaintRqstMsg&) = default;
    ~CEpMaintRqstMsg() override = default;

    void Clear() { ClearRecord(); }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override;
};

// Binary; a result code (0: nothing to report) and the action it answers.
class CEpMaintRplyMsg : public CBaseMsg {
public:
    std::uint8_t EpResult = 0;
    char EpAction = 0;

    CEpMaintRplyMsg() : CBaseMsg(MsgTypes::EpMaintRplyMsg) { Binary = true; }
    explicit CEpMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CEpMaintRplyMsg(const CEpMaintRplyMsg&) = default;
    CEpMaintRplyMsg& operator=(const CEpMaintRplyMsg&) = default;
    ~CEpMaintRplyMsg() override = default;

    void Clear() {
        EpResult = 0;
        EpAction = 0;
    }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override;
};
