// Field tables of station maintenance, in wire order: the record's fields with the always-written
// masks, then the account, entitled-station, routing, commission-name and login-server lists.
#include "msg/station/StationMaintMsgs.h"

#include "msg/base/TextListField.h"
#include "msg/base/ListRules.h"
#include "msg/base/WordFields.h"

void CStationMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-ALLSTATIONS-"); }

bool CStationMaintRqstMsg::TvlDecode(const char*) {
    FieldMask = 0;
    FeaturesMask = FeaturesMask2 = FeaturesMask3 = FeaturesMask4 = 0;
    FeaturesMask5 = FeaturesMask6 = FeaturesMask7 = FeaturesMask8 = 0;
    RegionFlagsMask = 0;
    QeMask0 = QeMask1 = QeMask2 = QeMask3 = 0;
    if (!tvl::msg::DecodeMessage(*this))
        return false;
    if (FeaturesMask == 0)
        FeaturesMask = 1;
    return true;
}

const tvl::msg::FieldTable<CStationMaintRqstMsg>& CStationMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationMaintRqstMsg>;
    using C = CStationMaintRqstMsg;
    using tvl::msg::TextListField;
    using tvl::msg::SignedWordField;
    static const tvl::msg::FieldTable<CStationMaintRqstMsg> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Char(MsgTags::Action, &C::Action),
            },
            tvl::msg::station::StationLimitsFields<C>(),
            tvl::msg::station::QuoteEntitlementFields<C>(),
            std::array{
                SignedWordField<C, MsgTags::Features, &C::Features>(),
                SignedWordField<C, MsgTags::Features2, &C::Features2>(),
                SignedWordField<C, MsgTags::Features3, &C::Features3>(),
                SignedWordField<C, MsgTags::Features4, &C::Features4>(),
                SignedWordField<C, MsgTags::Features5, &C::Features5>(),
                SignedWordField<C, MsgTags::Features6, &C::Features6>(),
                SignedWordField<C, MsgTags::Features7, &C::Features7>(),
                SignedWordField<C, MsgTags::Features8, &C::Features8>(),
                SignedWordField<C, MsgTags::RegionFlags, &C::RegionFlags>(),
                F::Flag(MsgTags::Chart, &C::Chart),
                F::Flag(MsgTags::NoAcct, &C::NoAcct).ReadValueOne(),
                F::Flag(MsgTags::NoStation, &C::NoStation).ReadValueOne(),
                F::Flag(MsgTags::NoDest, &C::NoDest).ReadValueOne(),
                F::Flag(MsgTags::NoComm, &C::NoComm).ReadValueOne(),
                F::Flag(MsgTags::NoLoginServer, &C::NoLoginServer).ReadValueOne(),
                F::Int(MsgTags::FieldMask, &C::FieldMask, kDefaultFieldMask).Always(),
                SignedWordField<C, MsgTags::FeaturesMask, &C::FeaturesMask, kDefaultFeaturesMask, true>(),
                SignedWordField<C, MsgTags::FeaturesMask2, &C::FeaturesMask2, kDefaultFeaturesMask, true>(),
                SignedWordField<C, MsgTags::FeaturesMask3, &C::FeaturesMask3, kDefaultFeaturesMask, true>(),
                SignedWordField<C, MsgTags::FeaturesMask4, &C::FeaturesMask4, kDefaultFeaturesMask, true>(),
                SignedWordField<C, MsgTags::FeaturesMask5, &C::FeaturesMask5, kDefaultFeaturesMask5, true>(),
                SignedWordField<C, MsgTags::FeaturesMask6, &C::FeaturesMask6, kDefaultFeaturesMask6, true>(),
                SignedWordField<C, MsgTags::FeaturesMask7, &C::FeaturesMask7, kDefaultFeaturesMask6, true>(),
                SignedWordField<C, MsgTags::FeaturesMask8, &C::FeaturesMask8, kDefaultFeaturesMask6, true>(),
                SignedWordField<C, MsgTags::RegionFlagsMask, &C::RegionFlagsMask, kDefaultRegionFlagsMask, true>(),
                F::UInt(MsgTags::QeMask0, &C::QeMask0, kDefaultQeMask0).NonZero(),  // only 0 is left out
                F::UInt(MsgTags::QeMask1, &C::QeMask1, kDefaultQeMask1).NonZero(),  // only 0 is left out
                F::UInt(MsgTags::QeMask2, &C::QeMask2),
                F::UInt(MsgTags::QeMask3, &C::QeMask3),
                F::Text(MsgTags::Notes, &C::Notes),
                F::Int(MsgTags::SymbolLimit, &C::SymbolLimit),
                F::Int(MsgTags::SymbolLimitLite, &C::SymbolLimitLite),
                F::Text(MsgTags::Firm, &C::Firm),
                F::Text(MsgTags::Firm2, &C::Firm2),
                F::Text(MsgTags::Firm3, &C::Firm3),
                F::Text(MsgTags::Firm4, &C::Firm4),
                F::Text(MsgTags::Firm5, &C::Firm5),
                F::Text(MsgTags::LargeTraderId, &C::LargeTraderId),
                F::Text(MsgTags::User1, &C::User1),
                F::Text(MsgTags::User2, &C::User2),
                F::Text(MsgTags::User3, &C::User3),
                F::Text(MsgTags::User4, &C::User4),
                F::Text(MsgTags::User5, &C::User5),
                F::Char(MsgTags::LiteMode, &C::LiteMode),
                F::Text(MsgTags::OriginPid, &C::OriginPid),
                F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                F::Text(MsgTags::OriginIp, &C::OriginIp),
                F::Text(MsgTags::ExpireDate, &C::ExpireDate),
                F::Text(MsgTags::ExpireDateLite, &C::ExpireDateLite),
                F::Text(MsgTags::ExpireDateScanner, &C::ExpireDateScanner),
                F::Int(MsgTags::MaxWndPerType, &C::MaxWndPerType),
            },
            tvl::msg::station::StationContactFields<C>(),
            std::array{
                F::Int(MsgTags::UpdateFields, &C::UpdateFields),
                TextListField<C, MsgTags::Acct, &C::AcctList>(),
                TextListField<C, MsgTags::EntitledStation, &C::EntitledStationList>(),
                F::List<&C::RoutingList>(ListTypes::RoutingItem).MatchMarker(),
                TextListField<C, MsgTags::CommName, &C::CommNameList>(),
                F::List<&C::LoginServerList>(ListTypes::LoginServerItem).MatchMarker(),
            }));
    return table;
}

void CStationMaintRplyMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CStationMaintRplyMsg>& CStationMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationMaintRplyMsg>;
    static const tvl::msg::FieldTable<CStationMaintRplyMsg> table{{
        F::Char(MsgTags::Action, &CStationMaintRplyMsg::Action),
        F::Text(MsgTags::Station, &CStationMaintRplyMsg::Station),
    }};
    return table;
}
