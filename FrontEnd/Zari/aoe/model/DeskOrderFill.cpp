// The field-by-field fill of a staged parent order from a staged desk order.
#include "FrontEnd/Zari/aoe/model/DeskOrderFill.h"

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "gui/format/CodeText.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/enums/MsgTags.h"

namespace {

using O = CStagedOrder;
// Fills a staged record from a desk order by walking tables that pair a wire tag with a member
// pointer, one table for each way a value is read. SetFromDeskOrder runs the tables first and then
// sets the members that need more than a plain copy, some of which replace or read what a table
// has just written. A plain field therefore needs a table row, while a derived one needs its own
// step placed after the tables it depends on.
constexpr int T(MsgTags t) { return static_cast<int>(t); }

struct IntField {
    MsgTags tag;
    int O::*member;
};
// Each text found goes through tvl::Atoi into the member beside its tag. A tag the order lacks is
// skipped, so the member keeps its earlier value.
const IntField kInts[] = {
    {MsgTags::Qty, &O::Qty}, {MsgTags::RefreshInterval, &O::RefreshInterval}, {MsgTags::PingInterval, &O::PingInterval},
    {MsgTags::MinPctVolume, &O::MinPctVolume}, {MsgTags::MaxPctVolume, &O::MaxPctVolume}, {MsgTags::Display, &O::Display},
    {MsgTags::Duration, &O::Duration}, {MsgTags::PriceTolerance, &O::PriceTolerance},
    {MsgTags::IgnorePrintsSize, &O::IgnorePrintsSize}, {MsgTags::IgnorePrintsPct, &O::IgnorePrintsPct},
    {MsgTags::QtyToleranceSize, &O::QtyToleranceSize}, {MsgTags::MarketStructure, &O::MarketStructure},
    {MsgTags::OrderCompletion, &O::OrderCompletion}, {MsgTags::Auction, &O::Auction},
    {MsgTags::QtyTolerancePct, &O::QtyTolerancePct}, {MsgTags::SizeLow, &O::SizeLow}, {MsgTags::SizeMax, &O::SizeMax},
    {MsgTags::LocateQty, &O::LocateQty}, {MsgTags::MinQty, &O::MinQty},
};
struct DoubleField {
    MsgTags tag;
    double O::*member;
};
const DoubleField kDoubles[] = {
    {MsgTags::Premium, &O::Premium}, {MsgTags::Ratio, &O::Ratio}, {MsgTags::CashComponent, &O::CashComponent},
    {MsgTags::Tilt, &O::Tilt}, {MsgTags::TargetPctVolume, &O::TargetPctVolume}, {MsgTags::TargetPrice, &O::TargetPrice},
    {MsgTags::ReactPrice, &O::ReactPrice}, {MsgTags::MaxHighPctDeviation, &O::MaxHighPctDeviation},
    {MsgTags::MaxLowPctDeviation, &O::MaxLowPctDeviation}, {MsgTags::ExecPriceLmt, &O::ExecPriceLmt},
    {MsgTags::AvgPriceLmt, &O::AvgPriceLmt}, {MsgTags::PegDiff, &O::PegDiff}, {MsgTags::Discretion, &O::Discretion},
};
struct TextField {
    MsgTags tag;
    std::string O::*member;
};
// Copied as they stand. Sym is not listed because it comes from the desk order's own member, and
// Side because it is turned into a display text first.
const TextField kTexts[] = {
    {MsgTags::Acct, &O::Acct}, {MsgTags::PairId, &O::PairId}, {MsgTags::Dest, &O::Dest},
    {MsgTags::Strategy, &O::Strategy}, {MsgTags::User, &O::User}, {MsgTags::TempId, &O::TempId},
    {MsgTags::EspAoePriceType, &O::EspAoePriceType}, {MsgTags::SorPreference, &O::SorPreference},
    {MsgTags::LocateBroker, &O::LocateBroker}, {MsgTags::BatchId, &O::BatchId},
};
// Same row type as kTexts but read by another loop: here the field's presence counts, not its
// text, so a row moved between the two tables changes meaning.
const TextField kFlags[] = {
    {MsgTags::Moo, &O::Moo}, {MsgTags::Moc, &O::Moc}, {MsgTags::OpportunisticTrade, &O::OpportunisticTrade},
    {MsgTags::TakeLiquidity, &O::TakeLiquidity},
};
struct TimeField {
    MsgTags tag;
    CTime O::*member;
};
const TimeField kTimes[] = {
    {MsgTags::StartTime, &O::StartTime}, {MsgTags::EndTime, &O::EndTime},
    {MsgTags::OrderRcvdTime, &O::OrderRcvdTime}, {MsgTags::LocateTime, &O::LocateTime},
};

// Treats a missing field and an empty one alike. Where a missing field must leave the member
// alone, Field is called directly and its pointer tested.
std::string Text(const CDeskStageOrder& d, MsgTags tag)
{
    const std::string* v = d.Field(T(tag));
    return v ? *v : std::string();
}

} // namespace

void SetFromDeskOrder(CStagedOrder& s, const CDeskStageOrder& d, const CDeskOrderTexts& texts)
{
    s.Selected = d.Selected;
    for (const IntField& f : kInts)
        if (const std::string* v = d.Field(T(f.tag)))
            s.*f.member = tvl::Atoi(*v);
    // Must follow the integer loop: kInts also has a Qty row, and the order's own quantity member
    // is the one that has to stay.
    s.Qty = d.Qty;
    // The desk's own tag 10001 carries the parent's record id; the order part's copy is not read.
    s.ParentRecordId = tvl::Atoi(d.Reference);
    // Kept out of kInts because the text is read as a decimal and then cut toward zero: "12.7"
    // gives 12.
    if (const std::string* v = d.Field(T(MsgTags::PctPerSlice)))
        s.PctPerSlice = static_cast<int>(tvl::Atof(*v)); // a fraction of a percent is dropped
    for (const DoubleField& f : kDoubles)
        if (const std::string* v = d.Field(T(f.tag)))
            s.*f.member = tvl::Atof(*v);
    for (const TextField& f : kTexts)
        if (const std::string* v = d.Field(T(f.tag)))
            s.*f.member = *v;
    s.Sym = d.Sym;
    // A field that is there gives "Y" whatever it holds, and a missing one gives "N", so an
    // earlier "Y" in the record does not survive.
    for (const TextField& f : kFlags)
        (s.*f.member).assign(1, d.Field(T(f.tag)) ? 'Y' : 'N');
    const std::string side = Text(d, MsgTags::Side);
    // Only the first character is the side code. An empty side gives an empty text without calling
    // the converter.
    s.SideText = side.empty() ? std::string() : TvlGuiOrderSideCodeToString(side[0]);
    // The default texts argument holds empty functions, and calling an empty std::function throws.
    // Without the function the text stays as it was.
    if (texts.ExecAggression)
        s.ExecAggressionText = texts.ExecAggression(tvl::Atoi(Text(d, MsgTags::ExecAggression)));
    // Needs the kTexts loop done first, since it passes the Strategy and Dest now in the record.
    if (texts.AlgoParamValue)
        s.RiskFactorText = texts.AlgoParamValue(Text(d, MsgTags::RiskFactor), s.Strategy, s.Dest);
    // Start, end and locate times travel as date and time; the time of day is their last six digits.
    for (const TimeField& f : kTimes) {
        std::string v = Text(d, f.tag);
        // "YYYYMMDD093000" becomes "093000"; six characters or fewer pass unchanged. The size test
        // also keeps the unsigned size() - 6 from wrapping round on a short text.
        if (v.size() > 6)
            v = v.substr(v.size() - 6);
        s.*f.member = ToTimeCTime(v);
    }
    // The desk's own price description and no-forward flag, where the record carries them; a line
    // read alone has them only in its order flags.
    if (d.DeskFieldsSet) {
        s.PriceText = d.PriceText;
        s.PriceTypeText = d.PriceTypeText;
        s.SecondPrice = d.SecondPrice;
        s.ParentFlag100 = d.NoForward;
    } else {
        // Tests one bit of the decimal flags: "260" is 0x104 and sets it, "255" is 0xFF and does
        // not. The price texts are left as they were on this branch.
        s.ParentFlag100 = (tvl::Atoi(Text(d, MsgTags::OrderFlags)) & 0x100) != 0;
    }
    s.ParentFlag1000000 = true;
}
