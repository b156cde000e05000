// Field tables of the station configuration and its key/value items, and the pairing of received
// Key and Value fields.
#include "msg/station/StationConfigMsg.h"

#include <memory>

#include "msg/base/CompiledFields.h"
#include "msg/base/ListRules.h"
#include "platform/core/Numbers.h"

const tvl::msg::FieldTable<CStationConfigItem>& CStationConfigItem::Fields() {
    using F = tvl::msg::FieldDef<CStationConfigItem>;
    static const tvl::msg::FieldTable<CStationConfigItem> table{{
        F::Text(MsgTags::Key, &CStationConfigItem::Key),
        F::Text(MsgTags::Value, &CStationConfigItem::Value),
    }};
    return table;
}

CStationConfigMsg::CStationConfigMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

void CStationConfigMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

tvl::msg::HookResult CStationConfigMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader&) {
    if (tag == static_cast<int>(MsgTags::Key)) {
        auto item = std::make_unique<CStationConfigItem>();
        item->Key.assign(value);
        pendingKey_ = item.get();
        StationConfigList.Add(std::move(item));
        return tvl::msg::HookResult::Done;
    }
    if (tag == static_cast<int>(MsgTags::Value)) {
        if (pendingKey_ != nullptr)
            pendingKey_->Value.assign(value);
        pendingKey_ = nullptr;
        return tvl::msg::HookResult::Done;
    }
    return tvl::msg::HookResult::NotMine;
}

namespace {

bool EncodeItems(const CStationConfigMsg& m, tvl::msg::FieldWriter& w) {
    return tvl::msg::EncodeUnframed(m.StationConfigList, w, 0);
}

// The region word goes in signed form ("%d", bit 31 alone reads -2147483648), unlike the
// entitlement and feature words; either form reads back.
bool EncodeRegionFlags(const CStationConfigMsg& m, tvl::msg::FieldWriter& w) {
    if (m.RegionFlags != 0)
        w.Int(static_cast<int>(MsgTags::RegionFlags), static_cast<std::int32_t>(m.RegionFlags));
    return true;
}
bool DecodeRegionFlags(CStationConfigMsg& m, std::string_view v) {
    m.RegionFlags = tvl::AtoU32(v);
    return true;
}
void ResetRegionFlags(CStationConfigMsg& m) { m.RegionFlags = 0; }

// The configuration's fields in write order, once: its FieldTable (and so its decoder) is made
// from them, and its encoder walks them as compiled code.
constexpr auto kStationConfigFields = [] {
    using F = tvl::msg::FieldDef<CStationConfigMsg>;
    using C = CStationConfigMsg;
    return tvl::msg::ConcatFields(
            std::array{
                F::Text(MsgTags::Station, &C::Station),
            },
            tvl::msg::station::QuoteEntitlementFields<C>(),
            tvl::msg::station::FeatureWordFields<C>(),
            std::array{
                F::Flag(MsgTags::Chart, &C::Chart),
                F::Int(MsgTags::EqQtyLmt, &C::EqQtyLmt),
                F::Double(MsgTags::EqDollarLmt, &C::EqDollarLmt).NoOffset(),
                F::Int(MsgTags::SymbolLimit, &C::SymbolLimit),
                F::Hook(MsgTags::RegionFlags, EncodeRegionFlags, DecodeRegionFlags, ResetRegionFlags),
                F::Char(MsgTags::LiteMode, &C::LiteMode),
                F::Int(MsgTags::SymbolLimitLite, &C::SymbolLimitLite),
                F::Int(MsgTags::MaxWndPerType, &C::MaxWndPerType),
                F::Text(MsgTags::ExpireDateScanner, &C::ExpireDateScanner),
                F::Char(MsgTags::TaxCode, &C::TaxCode),
                F::Text(MsgTags::Name, &C::Name),
                F::Text(MsgTags::Email, &C::Email),
                F::Text(MsgTags::Street, &C::Street),
                F::Text(MsgTags::City, &C::City),
                F::Text(MsgTags::State, &C::State),
                F::Text(MsgTags::ZipCode, &C::ZipCode),
                F::Text(MsgTags::Country, &C::Country),
                F::Text(MsgTags::EqpUserName, &C::EqpUserName),
                F::Text(MsgTags::EqpPassword, &C::EqpPassword),
                F::Text(MsgTags::EqpUserGroup, &C::EqpUserGroup),
                F::Text(MsgTags::EqpIp, &C::EqpIp),
                F::Int(MsgTags::EqpPort, &C::EqpPort),
                // Encode only: received Key and Value fields are paired in DecodeOther.
                F::Hook(MsgTags::Key, EncodeItems, nullptr),
            });
}();

} // namespace

const tvl::msg::FieldTable<CStationConfigMsg>& CStationConfigMsg::Fields() {
    static const tvl::msg::FieldTable<CStationConfigMsg> table(kStationConfigFields, {.compress = true});
    return table;
}

bool CStationConfigMsg::TvlEncode(std::string& out) {
    return tvl::msg::EncodeMessageCompiled<kStationConfigFields>(*this, out);
}
