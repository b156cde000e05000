// The station configuration (CStationConfigMsg) sent after login: entitlement and feature words,
// limits, the trader's address, an outside quote service login and key/value settings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "msg/station/StationFields.h"

// One further setting of a station: a key and its value.
class CStationConfigItem {
public:
    std::string Key;
    std::string Value;

    CStationConfigItem() = default;
    CStationConfigItem(const CStationConfigItem&) = default;
    CStationConfigItem& operator=(const CStationConfigItem&) = default;
    virtual ~CStationConfigItem() = default;

    static const tvl::msg::FieldTable<CStationConfigItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Compresses its body when Compressed is set; Object "<Station>-S" when empty. The items travel
// unbracketed: a Key starts an item, the next Value completes it (later Values are dropped).
// EqpPassword travels as an ordinary field because the server sends it; it is never logged.
class CStationConfigMsg : public CBaseMsg, public tvl::msg::station::StationWordsData {
public:
    std::string Station;
    bool Chart = false;
    int EqQtyLmt = 0;
    double EqDollarLmt = 0.0;
    int SymbolLimit = 0;
    char LiteMode = 0;
    int SymbolLimitLite = 0;
    int MaxWndPerType = 0;
    std::string ExpireDateScanner;
    char TaxCode = 0;
    std::string Name;
    std::string Email;
    std::string Street;
    std::string City;
    std::string State;
    std::string ZipCode;
    std::string Country;
    std::string EqpUserName;
    std::string EqpPassword;
    std::string EqpUserGroup;
    std::string EqpIp;
    int EqpPort = 0;
    tvl::msg::ItemList<CStationConfigItem> StationConfigList;

    CStationConfigMsg() : CBaseMsg(MsgTypes::StationConfigMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit CStationConfigMsg(CBaseMsg* received);
    CStationConfigMsg(const CStationConfigMsg&) = delete;
    CStationConfigMsg& operator=(const CStationConfigMsg&) = delete;
    ~CStationConfigMsg() override = default;

    void AddStationConfigItem(CStationConfigItem* item) { StationConfigList.Add(item); }
    int GetStationConfigItemCount() const { return StationConfigList.GetCount(); }
    CStationConfigItem* GetFirstStationConfigItem() { return StationConfigList.GetFirst(); }
    CStationConfigItem* GetNextStationConfigItem() { return StationConfigList.GetNext(); }

    static const tvl::msg::FieldTable<CStationConfigMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override {
        pendingKey_ = nullptr;
        bool ok = tvl::msg::DecodeMessage(*this);
        pendingKey_ = nullptr;
        return ok;
    }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);

private:
    // The item whose Key arrived last and that has no Value yet.
    CStationConfigItem* pendingKey_ = nullptr;
};
