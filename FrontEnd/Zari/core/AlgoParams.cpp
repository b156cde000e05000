// Saved broker algorithm defaults into an order: times, numbers, flags, destination codes of the
// display texts, the auction fields each destination reads, and the custom tag texts Fix1 and Fix2.
#include "FrontEnd/Zari/core/AlgoParams.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "FrontEnd/Zari/records/AlgoFixParams.h"
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "msg/orders/OrderMsg.h"

namespace {

struct TextCode {
    const char* text;
    const char* code;
};

// The code of a saved text; `other` for a text that matches none.
template <std::size_t N>
std::string CodeOf(const TextCode (&table)[N], const std::string& text, const char* other) {
    // The match is exact, so case and spacing count: "T + 1" gives "2" from k6021, while "T+1"
    // falls through to `other`.
    for (const auto& p : table)
        if (text == p.text)
            return p.code;
    // `other` must point to a text, since a std::string cannot be built from a null pointer;
    // callers wanting an empty tag pass "".
    return other;
}

// Each custom tag text: its table and the code of any other text (null: left empty).
constexpr TextCode k6033[] = {{"BPS", "1"}, {"SD", "3"}};
constexpr TextCode k6022[] = {{"Country", "-10"}, {"Sector", "-11"}};
constexpr TextCode k6027[] = {{"Open", "-2"}, {"Previous Close", "-3"}};
constexpr TextCode k6029[] = {{"SD", "2"}};
// The codes run one ahead of the day count, "Today" being 1: "T + 3" is 4 and "T + 10" is 11.
constexpr TextCode k6021[] = {{"Today", "1"},  {"T + 1", "2"}, {"T + 2", "3"}, {"T + 3", "4"},
                              {"T + 4", "5"},  {"T + 5", "6"}, {"T + 6", "7"}, {"T + 7", "8"},
                              {"T + 8", "9"},  {"T + 9", "10"}, {"T + 10", "11"}};
constexpr TextCode k6137[] = {{"Min total risk", "1"}, {"Min cash risk", "5"}, {"Min beta risk", "6"}};
constexpr TextCode k6037[] = {{"Ratio Neutral", "1"}, {"Cash Neutral", "2"}};
constexpr TextCode k9312[] = {{"MKT", "1"}, {"CONTRA", "2"}, {"AVGPX", "3"}};
constexpr TextCode k9145[] = {
    {"AP-Revert-Low", "1"},      {"AP-Revert-Med", "2"},      {"AP-Revert-High", "3"},
    {"AP-Trend-Low", "4"},       {"AP-Trend-Med", "5"},       {"AP-Trend-High", "6"},
    {"S&P-Revert-Low", "7"},     {"S&P-Revert-Med", "8"},     {"S&P-Revert-High", "9"},
    {"S&P-Trend-Low", "10"},     {"S&P-Trend-Med", "11"},     {"S&P-Trend-High", "12"},
    {"Sector-Revert-Low", "13"}, {"Sector-Revert-Med", "14"}, {"Sector-Revert-High", "15"},
    {"Sector-Trend-Low", "16"},  {"Sector-Trend-Med", "17"},  {"Sector-Trend-High", "18"},
    {"RefPx-Revert-Low", "19"},  {"RefPx-Revert-Med", "20"},  {"RefPx-Revert-High", "21"},
    {"RefPx-Trend-Low", "22"},   {"RefPx-Trend-Med", "23"},   {"RefPx-Trend-High", "24"}};

template <std::size_t N>
void SetTag(std::string& tag, const TextCode (&table)[N], const std::string& text, const char* other) {
    // An empty text leaves the tag as it was, while a text the table lacks gets `other`: for tag
    // 6033, "SD" gives "3", "XYZ" gives "4" and "" changes nothing.
    if (!text.empty())
        tag = CodeOf(table, text, other);
}

// The saved flags and the order bits they set.
struct FlagBit {
    bool CAlgoStrat::*flag;
    int bit;
};
// Member pointers let one loop in ApplyAlgoStrat test every row. Bits 0x400, 0x4000 and 0x8000 are
// missing here because ApplyAuctions sets them from texts.
constexpr FlagBit kFlagBits[] = {{&CAlgoStrat::Flag78, 0x80},   {&CAlgoStrat::Flag79, 0x100},
                                 {&CAlgoStrat::Flag80, 0x200},  {&CAlgoStrat::Flag84, 0x800},
                                 {&CAlgoStrat::Flag83, 0x1000}, {&CAlgoStrat::Flag85, 0x2000},
                                 {&CAlgoStrat::Flag92, 0x200000}};

// "YYYYMMDDHHMMSS" in local time: the record's time of day on the day the order is built (the
// record's own date is the day it was read, stale after midnight); empty for the zero time or a
// time of day of midnight.
std::string OrderTimeText(const CTime& t) {
    if (t.IsZero())
        return {};
    const std::tm tod = LocalFields(t.GetTime());
    if (tod.tm_hour == 0 && tod.tm_min == 0 && tod.tm_sec == 0)
        return {};
    // The date comes from now and the clock time from the record: a record holding 09:30:00, used
    // on 2 March 2024, gives "20240302093000".
    const std::tm day = LocalFields(std::time(nullptr));
    char buffer[32] = {};
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday,
                  tod.tm_hour, tod.tm_min, tod.tm_sec);
    return buffer;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A text of spaces alone must leave here, because substr throws when it starts at npos. Only
    // spaces are trimmed; tabs stay.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An ITG auction size word: "Optimal" -1, "No" 0, else the number its leading digits make.
int AuctionSize(const std::string& text) {
    if (text == "Optimal")
        return -1;
    if (text == "No")
        return 0;
    // Text without leading digits, the empty text included, makes 0, the same size as "No"; "300
    // max" makes 300.
    return std::atoi(text.c_str());
}

// Must run after ApplyAlgoStrat has copied the record's sizes, since one destination replaces them
// here. Which record texts are read depends on the order's Dest, so that has to be set beforehand.
void ApplyAuctions(const CAlgoStrat& s, COrderMsg& o) {
    const std::string& dest = o.Dest;
    if (dest == "CLEARPOOL") {
        // Text other than "Y" or "N", also the empty one, keeps the order's field as it stands and
        // raises that auction's own bit instead.
        auto yesNo = [&o](const std::string& text, bool& field, int otherBit) {
            if (text == "Y")
                field = true;
            else if (text == "N")
                field = false;
            else
                o.OrderFlags2 |= otherBit;
        };
        yesNo(s.Text53, o.Moo, 0x4000);
        yesNo(s.Text54, o.Moc, 0x8000);
    } else if (dest == "ITG") {
        // With this strategy SizeLow keeps the number ApplyAlgoStrat copied from the record;
        // SizeMax is replaced either way.
        if (o.Strategy != "VOL PARTICIPATION")
            o.SizeLow = AuctionSize(s.Text53);
        o.SizeMax = AuctionSize(s.Text54);
    } else if (dest == "LIME" || dest == "WEDBUSH") {
        // Plain assignment, so anything but "Y" clears the field, whereas the last branch only
        // ever sets Moo or Moc and leaves an earlier true standing.
        o.Moo = s.Text53 == "Y";
        o.Moc = s.Text54 == "Y";
    } else {
        const std::string& choice = s.Text77;
        if (choice == "On Open") {
            o.Moo = true;
        } else if (choice == "On Close" || choice == "Close Included") {
            o.Moc = true;
        } else if (choice == "Both") {
            o.Moo = true;
            o.Moc = true;
        } else if (choice == "MOC Only") {
            o.OrderFlags2 |= 0x400;
        }
    }
}

// The first eleven tags carry the saved text unchanged; the rest go through the code tables.
// Encode then gets the filled record together with the order's Fix1 and Fix2.
void WriteCustomTags(const CAlgoStrat& s, COrderMsg& o) {
    CAlgoFixParams p;
    p.Tag6019 = s.Fix6019;
    p.Tag9310 = s.Fix9310;
    p.Tag9311 = s.Fix9311;
    p.Tag9313 = s.Fix9313;
    p.Tag9144 = s.Fix9144;
    p.Tag9116 = s.Fix9116;
    p.Tag9117 = s.Fix9117;
    p.Tag6035 = s.Fix6035;
    p.Tag6040 = s.Fix6040;
    p.Tag6039 = s.Fix6039;
    p.Tag9146 = s.Fix9146;
    SetTag(p.Tag6033, k6033, s.Fix6033, "4");
    SetTag(p.Tag6022, k6022, s.Fix6022, "0");
    SetTag(p.Tag6027, k6027, s.Fix6027, "-1");
    SetTag(p.Tag6029, k6029, s.Fix6029, "1");
    SetTag(p.Tag6021, k6021, s.Fix6021, "0");
    SetTag(p.Tag6137, k6137, s.Fix6137, "0");
    SetTag(p.Tag6037, k6037, s.Fix6037, "0");
    // Here and for tag 9145 an unknown text empties the tag, instead of sending a default code as
    // the tags above do.
    SetTag(p.Tag9312, k9312, s.Fix9312, "");
    SetTag(p.Tag9145, k9145, s.Fix9145, "");
    p.Encode(o.Fix1, o.Fix2);
}

} // namespace

// Reads Dest, Strategy and Qty from the order while filling it, so those three must be set before
// the call.
void ApplyAlgoStrat(const CAlgoStrat& s, COrderMsg& o) {
    o.StartTime = OrderTimeText(s.StartTime);
    o.EndTime = OrderTimeText(s.EndTime);

    o.MinPctVolume = s.MinPctVolume;
    o.MaxPctVolume = s.MaxPctVolume;
    o.MinCrossQty = s.MinCrossQty;
    o.MinQty = s.MinQty;
    o.OrderCompletion = s.OrderCompletion;
    o.TargetPctVolume = s.TargetPctVolume;
    o.PctPerSlice = s.PctPerSlice;
    o.PegDiff = s.PegDiff;
    o.Discretion = s.Discretion;
    o.SpeedPrice = s.SpeedPrice;
    o.SpeedTarget = s.SpeedTarget;
    o.GetDonePrice = s.GetDonePrice;
    o.MaxLowPctDeviation = s.MaxLowPctDeviation;
    o.MaxHighPctDeviation = s.MaxHighPctDeviation;
    o.SizeLow = static_cast<int>(s.SizeLow);
    o.SizeMax = static_cast<int>(s.SizeMax);
    // Bits are only added: a false flag does not clear a bit OrderFlags2 already has.
    for (const auto& f : kFlagBits)
        if (s.*f.flag)
            o.OrderFlags2 |= f.bit;
    if (s.Text91 == "In Line")
        o.OrderFlags2 |= 0x40000;
    else if (s.Text91 == "All Residuals")
        o.OrderFlags2 |= 0x80000;
    else if (s.Text91 == "On")
        o.OrderFlags2 |= 0x100000;

    // From here to RiskFactor, an empty saved text means no default, and the order keeps its own
    // value.
    if (!s.Scaling.empty())
        o.Scaling = s.Scaling[0];
    // A known block name gives its code, "Standard" becoming 'P'; any other text gives its first
    // character.
    if (!s.Mode.empty())
        o.Mode = CGlobalTexts::BlockStringToCode(s.Mode);
    if (!s.CrossLmtPrice.empty()) {
        // Elsewhere the first letter is the code. Both texts tested below start with 'P', so here
        // the whole text decides; taking the letter would turn "Peg Mid" into 'P' instead of 'M'.
        // Another text leaves the field alone.
        if (o.Dest != "ITG")
            o.CrossLmtPrice = s.CrossLmtPrice[0];
        else if (s.CrossLmtPrice == "Peg Market")
            o.CrossLmtPrice = 'P';
        else if (s.CrossLmtPrice == "Peg Mid")
            o.CrossLmtPrice = 'M';
    }
    if (!s.ExecBroker.empty())
        o.ExecBroker = s.ExecBroker;
    if (!s.Settlement.empty())
        o.SettlementDate = std::string(1, CGlobalTexts::SettlementTextToCode(s.Settlement));
    if (!s.Urgency.empty())
        o.RiskFactor = CGlobalTexts::AlgoParamValueCode(s.Urgency, o.Strategy, o.Dest);
    // A negative saved display shows the whole order: -1 with Qty 500 gives 500. Zero is kept as
    // zero.
    o.Display = s.Display < 0 ? o.Qty : s.Display;
    if (o.Strategy == "ACTIVE")
        o.Duration = s.Flag93 ? 1 : 0;
    o.User = Trim(s.User);

    if (o.Dest == "CITADEL") {
        if (o.Strategy == "SMART")
            for (char& c : o.User)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The cut applies to every strategy of this destination, the upper-casing above only to
        // one. Trim has already run, so leading spaces do not use up the eight characters.
        if (o.User.size() > 8)
            o.User.resize(8);
    }

    // Has to follow the SizeLow and SizeMax copies above; run earlier, its auction sizes would be
    // overwritten.
    ApplyAuctions(s, o);
    WriteCustomTags(s, o);
}

bool FormatAlgoParams(CBaseCache* cache, COrderMsg& order) {
    const CAlgoStrat* strat = cache ? cache->GetAlgoStrat(order.Dest, order.Strategy) : nullptr;
    if (!strat)
        return false;
    ApplyAlgoStrat(*strat, order);
    return true;
}
