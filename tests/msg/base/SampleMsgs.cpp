// Field tables of the sample classes: the shape every real message class's table takes.
#include "tests/msg/base/SampleMsgs.h"

// Gives each sample class the table that ties message tags to members, with their defaults and
// rules. A table is a local static, built on the first call and returned by reference, so the
// objects of a class share one. The leg item's table serves the lists held by CSampleMsg and
// CSampleListRplyMsg. Station is handled by three functions instead of a member pointer.
const tvl::msg::FieldTable<CSampleLegItem>& CSampleLegItem::Fields() {
    using F = tvl::msg::FieldDef<CSampleLegItem>;
    static const tvl::msg::FieldTable<CSampleLegItem> table{{
        F::Char(MsgTags::LegSide, &CSampleLegItem::LegSide),
        F::Text(MsgTags::LegSym, &CSampleLegItem::LegSym),
        F::Double(MsgTags::LegStrikePrice, &CSampleLegItem::LegStrikePrice),
    }};
    return table;
}

namespace {

// Station travels upper-cased and reads back as sent: a field with a rule of its own.
bool EncodeStation(const CSampleMsg& m, tvl::msg::FieldWriter& w) {
    // An empty Station writes no field yet counts as success; returning false here would report a
    // refusal.
    if (m.Station.empty())
        return true;
    // Upper-casing works on a copy, so the message keeps the case its owner gave it.
    std::string up = m.Station;
    // Moves a to z down by 32, so 'b' (98) becomes 'B' (66); digits and bytes outside ASCII pass
    // through, whatever the locale.
    for (char& c : up)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    w.Text(static_cast<int>(MsgTags::Station), up);
    return true;
}
// The value is stored before it is judged: "BAD" returns false but stays in Station. The match is
// exact, so "BADX" is accepted.
bool DecodeStation(CSampleMsg& m, std::string_view v) {
    m.Station.assign(v);
    return v != "BAD";
}
// The hook gives the table no member pointer, so clearing Station needs its own function.
void ResetStation(CSampleMsg& m) { m.Station.clear(); }

} // namespace

const tvl::msg::FieldTable<CSampleMsg>& CSampleMsg::Fields() {
    using F = tvl::msg::FieldDef<CSampleMsg>;
    // The defaults given here, 'N' for ListingExch and -1 for Display and TargetPctVolume, repeat
    // the member initialisers in the class; change both together.
    static const tvl::msg::FieldTable<CSampleMsg> table{{
        F::Text(MsgTags::Acct, &CSampleMsg::Acct),
        F::Int(MsgTags::SeqNo, &CSampleMsg::SeqNo),
        F::Char(MsgTags::Side, &CSampleMsg::Side),
        F::Char(MsgTags::ListingExch, &CSampleMsg::ListingExch, 'N'),
        F::Int(MsgTags::Display, &CSampleMsg::Display, -1),
        F::Int64(MsgTags::Qty, &CSampleMsg::Qty),
        F::UInt(MsgTags::OrderFlags, &CSampleMsg::OrderFlags),
        F::Double(MsgTags::LmtPrice, &CSampleMsg::LmtPrice),
        F::Double(MsgTags::UrStpdPrice, &CSampleMsg::UrStpdPrice).G12(),
        F::Double(MsgTags::ApproxPrice, &CSampleMsg::ApproxPrice).F4(),
        F::Double(MsgTags::Tilt, &CSampleMsg::Tilt).NoOffset(),
        F::Double(MsgTags::TargetPctVolume, &CSampleMsg::TargetPctVolume, -1.0).NonNegative(),
        F::Flag(MsgTags::PossDupe, &CSampleMsg::PossDupe).ReadValueOne(),
        F::Flag(MsgTags::CoverPos, &CSampleMsg::CoverPos),
        F::Flag(MsgTags::RecordId, &CSampleMsg::Compressed2).Always().ReadFirstCharOne(),
        F::Time(MsgTags::StartTime, &CSampleMsg::StartTime),
        F::Date(MsgTags::SettlementDate, &CSampleMsg::SettlementDate),
        F::Hook(MsgTags::Station, EncodeStation, DecodeStation, ResetStation),
        F::List<&CSampleMsg::LegList>(ListTypes::OrderLegItem).Reserve(64),
    }};
    return table;
}

const tvl::msg::FieldTable<CSampleLogoutMsg>& CSampleLogoutMsg::Fields() {
    using F = tvl::msg::FieldDef<CSampleLogoutMsg>;
    static const tvl::msg::FieldTable<CSampleLogoutMsg> table{{
        F::Int(MsgTags::LogoutReason, &CSampleLogoutMsg::LogoutReason),
    }};
    return table;
}

const tvl::msg::FieldTable<CSampleSignRulesMsg>& CSampleSignRulesMsg::Fields() {
    using F = tvl::msg::FieldDef<CSampleSignRulesMsg>;
    // CommAmt starts at -1.0, which is not zero, so a fresh message writes it, while Issues and
    // Qty start at 0 and stay out.
    static const tvl::msg::FieldTable<CSampleSignRulesMsg> table{{
        F::Int(MsgTags::Issues, &CSampleSignRulesMsg::Issues).Positive(),
        F::Int64(MsgTags::Qty, &CSampleSignRulesMsg::Qty).Positive(),
        F::Double(MsgTags::CommAmt, &CSampleSignRulesMsg::CommAmt, -1.0).NonZero(),
    }};
    return table;
}

const tvl::msg::FieldTable<CSampleListRplyMsg>& CSampleListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CSampleListRplyMsg>;
    // The second argument holds table-wide options; compress goes with the Compressed flag that
    // the default constructor sets.
    static const tvl::msg::FieldTable<CSampleListRplyMsg> table{
        {
            F::Text(MsgTags::Text, &CSampleListRplyMsg::Text),
            F::List<&CSampleListRplyMsg::LegList>(ListTypes::OrderLegItem).MatchMarker(),
        },
        {.compress = true}};
    return table;
}
