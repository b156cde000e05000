// Field table of the station record, with its routing entries in the form of the record's message
// version and its bracketed login servers.
#include "msg/station/StationItem.h"

#include <memory>

namespace {

constexpr int kBracketedRoutingVersion = 502;

bool EncodeRouting(const CStationItem& s, tvl::msg::FieldWriter& w) {
    const int begin = static_cast<int>(MsgTags::BeginListItem);
    const int end = static_cast<int>(MsgTags::EndListItem);
    const int kind = static_cast<int>(ListTypes::RoutingItem);
    for (const auto& r : s.RoutingList) {
        if (s.MsgVersion >= kBracketedRoutingVersion) {
            w.Int(begin, kind);
            if (!tvl::msg::EncodeItemFields(*r, w))
                return false;
            w.Int(end, kind);
        } else {
            w.Text(static_cast<int>(MsgTags::Dest), r->Dest);
        }
    }
    return w.ok();
}

// A record written for version 501 or below carries one Dest field per routing entry: each
// becomes an entry with that destination, so old-form records keep their routing.
bool DecodeBareDest(CStationItem& s, std::string_view value) {
    s.RoutingList.Add(std::make_unique<CRoutingItem>(std::string(value).c_str()));
    return true;
}

} // namespace

tvl::msg::HookResult CStationItem::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::BeginListItem) || tvl::Atoi(value) != static_cast<int>(ListTypes::RoutingItem))
        return tvl::msg::HookResult::NotMine;
    auto item = std::make_unique<CRoutingItem>();
    int n = tvl::msg::DecodeItem(*item, rd.Rest(), rd.maxLen());
    if (n < 0)
        return tvl::msg::HookResult::Fail;
    rd.Advance(static_cast<std::size_t>(n));
    RoutingList.Add(std::move(item));
    return tvl::msg::HookResult::Done;
}

const tvl::msg::FieldTable<CStationItem>& CStationItem::Fields() {
    using F = tvl::msg::FieldDef<CStationItem>;
    using C = CStationItem;
    static const tvl::msg::FieldTable<CStationItem> table(
        tvl::msg::ConcatFields(
            tvl::msg::station::StationLimitsFields<C>(),
            tvl::msg::station::QuoteEntitlementFields<C>(),
            tvl::msg::station::FeatureWordFields<C>(),
            std::array{
                F::UInt(MsgTags::RegionFlags, &C::RegionFlags),
                F::Flag(MsgTags::Chart, &C::Chart),
                F::Flag(MsgTags::LoggedIn, &C::LoggedIn),
            },
            tvl::msg::control::ServerConnectionFields<C>(),
            std::array{
                F::Text(MsgTags::ExpireDate, &C::ExpireDate),
                F::Text(MsgTags::ExpireDateLite, &C::ExpireDateLite),
                F::Text(MsgTags::ExpireDateScanner, &C::ExpireDateScanner),
                F::Text(MsgTags::Notes, &C::Notes),
                F::Text(MsgTags::LoginTime, &C::LoginTime),
                F::Int(MsgTags::SymbolLimit, &C::SymbolLimit),
                F::Int(MsgTags::SymbolLimitLite, &C::SymbolLimitLite),
                F::Text(MsgTags::Firm, &C::Firm),
                F::Text(MsgTags::Firm2, &C::Firm2),
                F::Text(MsgTags::Firm3, &C::Firm3),
                F::Text(MsgTags::Firm4, &C::Firm4),
                F::Text(MsgTags::Firm5, &C::Firm5),
                F::Text(MsgTags::Brand, &C::Brand),
                F::Text(MsgTags::LargeTraderId, &C::LargeTraderId),
                F::Text(MsgTags::User1, &C::User1),
                F::Text(MsgTags::User2, &C::User2),
                F::Text(MsgTags::User3, &C::User3),
                F::Text(MsgTags::User4, &C::User4),
                F::Text(MsgTags::User5, &C::User5),
                F::Char(MsgTags::LiteMode, &C::LiteMode),
                F::Int(MsgTags::MaxWndPerType, &C::MaxWndPerType),
            },
            tvl::msg::station::StationContactFields<C>(),
            std::array{
                F::Hook(MsgTags::Dest, EncodeRouting, DecodeBareDest, [](C& s) { s.RoutingList.Clear(); }),
                F::List<&C::LoginServerList>(ListTypes::LoginServerItem).MatchMarker(),
            }));
    return table;
}
