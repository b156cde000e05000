// Order fields and codes back to the panels' display texts: the reverse of what a send writes.
#include "FrontEnd/Zari/algo/panels/AlgoOrderParams.h"

#include "FrontEnd/Zari/records/AlgoFixParams.h"
#include "FrontEnd/Zari/algo/panels/AlgoPanelFields.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "msg/orders/OrderUpdateFields.h"
#include "utility/convert/DateTimeParse.h"

#include <initializer_list>
#include <utility>

namespace {
using Codes = std::initializer_list<std::pair<const char*, const char*>>;

// Rebuilds a CAlgoStrat from an order's update data, in the texts the panel lists use.
// AlgoStratFromOrder starts from SetDefaults, copies the plain fields, then lets the destination
// decide how shared members such as Text53, Text54 and Text77 are filled. ITG, LIME and WEDBUSH go
// on to the custom tags that CAlgoFixParams decodes; the others return before that. TextOf turns a
// code into its list text and gives the fallback for a code it doesn't know, an empty one
// included.
std::string TextOf(const std::string& code, Codes codes, const char* other)
{
    for (const auto& [c, text] : codes)
        if (code == c)
            return text;
    return other;
}

// Text under 14 characters, empty included, gives a default CTime instead of being parsed.
CTime TimeOf(const std::string& text) { return text.size() < 14 ? CTime() : ToDateTimeCTime(text); }
} // namespace

CAlgoStrat AlgoStratFromOrder(const tvl::msg::orders::OrderUpdateData& o)
{
    CAlgoStrat d;
    d.SetDefaults();
    d.StartTime = TimeOf(o.StartTime);
    d.EndTime = TimeOf(o.EndTime);
    d.MinPctVolume = o.MinPctVolume;
    d.MaxPctVolume = o.MaxPctVolume;
    d.MinQty = o.MinQty;
    d.MinCrossQty = o.MinCrossQty;
    // Zero and negative values both end as 0 here, whereas the fields around these two are copied
    // as they are.
    d.OrderCompletion = o.OrderCompletion > 0 ? o.OrderCompletion : 0;
    d.TargetPctVolume = o.TargetPctVolume > 0 ? o.TargetPctVolume : 0;
    d.PctPerSlice = o.PctPerSlice;
    d.GetDonePrice = o.GetDonePrice;
    d.SpeedPrice = o.SpeedPrice;
    d.SpeedTarget = o.SpeedTarget;
    d.Discretion = o.Discretion;
    d.PegDiff = o.PegDiff;
    d.MaxLowPctDeviation = o.MaxLowPctDeviation;
    d.MaxHighPctDeviation = o.MaxHighPctDeviation;
    d.User = o.User;
    d.Urgency = CGlobalTexts::AlgoParamValueText(o.RiskFactor, o.Strategy, o.Dest);
    d.Display = o.Display;
    const bool itg = o.Dest == "ITG", lime = o.Dest == "LIME" || o.Dest == "WEDBUSH";
    const bool cp = o.Dest == "CLEARPOOL", baml = o.Dest == "BAML";
    if (cp) {
        // A floor of the whole order shows as the list's own item.
        if (o.Display == o.Qty)
            d.Display = -1;
        d.SizeLow = o.SizeLow;
        d.SizeMax = o.SizeMax;
    }
    // The Scaling and Peg To lists have items with distinct first letters, so 'R' is enough to
    // find "Reversion"; a zero code leaves the default in place.
    if (baml) {
        // One-character codes: the list then selects the first item that begins with them.
        if (o.Scaling)
            d.Scaling = std::string(1, o.Scaling);
        if (o.CrossLmtPrice)
            d.CrossLmtPrice = std::string(1, o.CrossLmtPrice);
        if (o.Mode)
            d.Mode = CGlobalTexts::BlockCodeToString(o.Mode);
        d.ExecBroker = o.ExecBroker;
        if (!o.SettlementDate.empty())
            d.Settlement = CGlobalTexts::SettlementCodeToText(o.SettlementDate[0]);
    }
    if (lime || cp) {
        // For CLEARPOOL a set bit gives the blank list item and wins over Moo or Moc; LIME and
        // WEDBUSH get just Y or N.
        d.Text53 = cp && (o.OrderFlags2 & 0x4000) ? "" : o.Moo ? "Y" : "N";
        d.Text54 = cp && (o.OrderFlags2 & 0x8000) ? "" : o.Moc ? "Y" : "N";
    } else if (baml) {
        // Neither auction: "MOC Only" when the order says so, else the field stays unchosen.
        const bool qmoc = o.Strategy == "QMOC";
        // QMOC's list offers "Close Included" but no "On Close", hence the strategy test.
        d.Text77 = o.Moo && o.Moc ? "Both"
                   : o.Moo        ? "On Open"
                   : o.Moc        ? (qmoc ? "Close Included" : "On Close")
                   : (o.OrderFlags2 & 0x400) ? "MOC Only"
                                             : "";
    } else if (!itg)
        d.Text77 = o.Moo && o.Moc ? "Both" : o.Moo ? "On Open" : o.Moc ? "On Close" : "None";
    d.Flag83 = (o.OrderFlags2 & 0x1000) != 0;
    d.Flag84 = (o.OrderFlags2 & 0x800) != 0;
    d.Flag85 = (o.OrderFlags2 & 0x2000) != 0;
    d.Flag78 = (o.OrderFlags2 & 0x80) != 0;
    d.Flag79 = (o.OrderFlags2 & 0x100) != 0;
    d.Flag80 = (o.OrderFlags2 & 0x200) != 0;
    if (!itg && !lime)
        return d;
    CAlgoFixParams fix;
    // The two parts are joined with nothing between them, so Decode sees one text.
    fix.Decode(o.Fix1 + o.Fix2);
    if (itg) {
        d.Flag92 = (o.OrderFlags2 & 0x200000) != 0;
        d.Flag93 = o.Duration != 0;
        // The first set bit wins, in this order; with none set the text is "Off".
        d.Text91 = (o.OrderFlags2 & 0x40000)    ? "In Line"
                   : (o.OrderFlags2 & 0x80000)  ? "All Residuals"
                   : (o.OrderFlags2 & 0x100000) ? "On"
                                                : "Off";
        // -1 shows as "Optimal", 0 as "No", and 15 as "15".
        d.Text53 = o.SizeLow == -1 ? "Optimal" : o.SizeLow == 0 ? "No" : std::to_string(o.SizeLow);
        d.Text54 = o.SizeMax == -1 ? "Optimal" : o.SizeMax == 0 ? "No" : std::to_string(o.SizeMax);
        if (o.CrossLmtPrice == 'P')
            d.CrossLmtPrice = "Peg Market";
        else if (o.CrossLmtPrice == 'M')
            d.CrossLmtPrice = "Peg Mid";
        d.Fix6019 = fix.Tag6019;
        d.Fix6035 = fix.Tag6035;
        d.Fix6028 = fix.Tag6028;
        d.Fix6040 = fix.Tag6040;
        d.Fix6039 = fix.Tag6039;
        // In this ITG block the fallbacks are the first items of the matching panel lists, so an
        // unknown or empty tag shows the list's opening choice.
        d.Fix6033 = TextOf(fix.Tag6033, {{"1", "BPS"}, {"3", "SD"}}, "$");
        d.Fix6022 = TextOf(fix.Tag6022, {{"-10", "Country"}, {"-11", "Sector"}}, "Disabled");
        d.Fix6027 = TextOf(fix.Tag6027, {{"-2", "Open"}, {"-3", "Previous Close"}}, "Arrival");
        d.Fix6029 = TextOf(fix.Tag6029, {{"2", "SD"}}, "%");
        // Tag "1" is "Today" and tag n + 1 is "T + n": "2" gives "T + 1" and "11" gives "T + 10".
        d.Fix6021 = "Disabled";
        if (fix.Tag6021 == "1")
            d.Fix6021 = "Today";
        for (int i = 1; i <= 10; ++i)
            if (fix.Tag6021 == std::to_string(i + 1))
                d.Fix6021 = "T + " + std::to_string(i);
        d.Fix6137 = TextOf(fix.Tag6137, {{"1", "Min total risk"}, {"5", "Min cash risk"}, {"6", "Min beta risk"}}, "Disabled");
        d.Fix6037 = TextOf(fix.Tag6037, {{"1", "Ratio Neutral"}, {"2", "Cash Neutral"}}, "Disabled");
        return d;
    }
    d.Fix9310 = fix.Tag9310;
    d.Fix9311 = fix.Tag9311;
    d.Fix9313 = fix.Tag9313;
    d.Fix9144 = fix.Tag9144;
    d.Fix9116 = fix.Tag9116;
    d.Fix9117 = fix.Tag9117;
    d.Fix9146 = fix.Tag9146;
    d.Fix9312 = TextOf(fix.Tag9312, {{"1", "MKT"}, {"2", "CONTRA"}, {"3", "AVGPX"}}, "");
    const auto& styles = AlgoLimeStyles();
    // Tag 9145 is the style's position counted from 1: "1" is "AP-Revert-Low", "24" is
    // "RefPx-Trend-High". Another value leaves the default.
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (fix.Tag9145 == std::to_string(i + 1))
            d.Fix9145 = styles[i];
    return d;
}
