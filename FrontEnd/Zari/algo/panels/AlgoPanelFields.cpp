// The five panel classes' control tables and the strategy forms: which template each destination
// and strategy shows, and which of its class's controls that form enables.
#include "FrontEnd/Zari/algo/panels/AlgoPanelFields.h"

#include <map>
#include <utility>

namespace {
using K = AlgoFieldKind;
using S = CAlgoStrat;

// Describes the algo panels as data: each control's id, kind, label, limits and the CAlgoStrat
// member it edits. A destination leads through AlgoPanelClassOf to a panel class and through
// AlgoPanelFields to that class's full control table. Destination and strategy together give a
// template id, and AlgoTemplateControls lists which of the table's ids that form uses. The small
// list functions supply the choices of a control, some of them depending on the strategy. Their
// texts have to agree with those AlgoStratFromOrder writes, since both describe the same members.
std::vector<std::string> Range(int from, int to)
{
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i)
        v.push_back(std::to_string(i));
    return v;
}

// INSTINCT grades urgency by number, "1" to "5", and QMOC by when it starts; any other strategy,
// an unknown one included, gets the three words.
std::vector<std::string> BamlUrgency(const std::string& s)
{
    if (s == "INSTINCT")
        return Range(1, 5);
    if (s == "QMOC")
        return {"Start Earlier", "Standard", "Start Later"};
    return {"Low", "Medium", "High"};
}
// The strategy goes unused here and in the other lists with an unnamed parameter; it is there so
// that the function fits the Items pointer of AlgoFieldSpec. AlgoStratFromOrder supplies just the
// first letter of a scaling, so two items must not begin with the same one.
std::vector<std::string> BamlScaling(const std::string&) { return {"Neutral", "Reversion", "Momentum"}; }
// The first letters M, B, O, N and F have to stay distinct, because an order brings back one
// character for this choice too.
std::vector<std::string> BamlPegTo(const std::string&) { return {"MID", "BID", "OFFER", "NEAR", "FAR"}; }
std::vector<std::string> BamlMode(const std::string&) { return {"Standard", "Block", "Targeted"}; }
std::vector<std::string> BamlSettle(const std::string&) { return {"Regular", "Cash", "T+1", "T+2", "T+3", "T+4", "T+5"}; }
std::vector<std::string> BamlVenue(const std::string&)
{
    return {"SMART", "AMEX", "ARCA", "BATS", "BYXX", "BIDS", "CHX", "EDGA", "EDGX",
            "IEX", "INCA", "INSTINCTX", "EBXL", "INET", "NQBX", "NSX", "NYSE", "PHLX"};
}
// "Close Included" and "MOC Only" are offered for QMOC alone, and AlgoStratFromOrder writes these
// exact texts. POV, IS, INSTINCT and GETDONE have no closing auction choice; strategies not named
// here get the full list.
std::vector<std::string> BamlAuction(const std::string& s)
{
    if (s == "QMOC")
        return {"On Open", "Close Included", "MOC Only", "None"};
    if (s == "POV" || s == "IS" || s == "INSTINCT" || s == "GETDONE")
        return {"On Open", "None"};
    return {"On Open", "On Close", "Both", "None"};
}

std::vector<std::string> CtdlUrgency(const std::string&)
{
    return {"Super Passive", "Passive", "Moderate", "Aggressive", "Super Aggressive"};
}
std::vector<std::string> CtdlAuction(const std::string&) { return {"On Open", "On Close", "Both", "None"}; }

// The blank first item lets the urgency stay unset.
std::vector<std::string> CpUrgency(const std::string&) { return {"", "1", "2", "3", "4", "5"}; }
// The blank item is what AlgoStratFromOrder selects when an order's 0x4000 (MOO) or 0x8000 (MOC)
// bit is set, so it is a third state beside Y and N.
std::vector<std::string> CpYesNo(const std::string&) { return {"Y", "N", ""}; }
// The single item stands beside typed quantities. An order whose display equals its whole quantity
// is loaded as -1 to show this item instead of the number.
std::vector<std::string> CpDisplay(const std::string&) { return {"Order Qty"}; }

// SLIMIT has a plain switch, the other strategies a choice of which residuals. AlgoStratFromOrder
// can give any of the four texts, depending on the order's bits.
std::vector<std::string> ItgResiduals(const std::string& s)
{
    if (s == "SLIMIT")
        return {"Off", "On"};
    return {"Off", "In Line", "All Residuals"};
}
// These words replace two numbers when an order is read back: 0 becomes "No" and -1 becomes
// "Optimal". Other values appear as typed numbers.
std::vector<std::string> ItgNoOptimal(const std::string&) { return {"No", "Optimal"}; }
std::vector<std::string> ItgOptimal(const std::string&) { return {"Optimal"}; }
std::vector<std::string> ItgUrgency(const std::string&) { return {"Zero", "Low", "Medium", "High", "Extreme"}; }
std::vector<std::string> ItgPeg(const std::string&) { return {"Peg Market", "Peg Mid"}; }
// "$" comes first and is also the text AlgoStratFromOrder falls back to for an unknown unit. The
// group, reference price, percent unit, day, risk aim and neutrality lists follow the same
// pattern.
std::vector<std::string> ItgUnit(const std::string&) { return {"$", "BPS", "SD"}; }
std::vector<std::string> ItgGroup(const std::string&) { return {"Disabled", "Country", "Sector"}; }
std::vector<std::string> ItgRefPrice(const std::string&) { return {"Arrival", "Open", "Previous Close"}; }
std::vector<std::string> ItgPctUnit(const std::string&) { return {"%", "SD"}; }
// Gives twelve items, ending with "T + 10". AlgoStratFromOrder loops over the same 1 to 10, so the
// two loops must change together or a day would be read back as "Disabled".
std::vector<std::string> ItgDay(const std::string&)
{
    std::vector<std::string> v{"Disabled", "Today"};
    for (int i = 1; i <= 10; ++i)
        v.push_back("T + " + std::to_string(i));
    return v;
}
std::vector<std::string> ItgRiskAim(const std::string&)
{
    return {"Disabled", "Min total risk", "Min cash risk", "Min beta risk"};
}
std::vector<std::string> ItgNeutrality(const std::string&) { return {"Disabled", "Ratio Neutral", "Cash Neutral"}; }

// JUICE starts at 1 and so has ten levels; the other strategies start at 0 and have eleven.
std::vector<std::string> LimeUrgency(const std::string& s) { return Range(s == "JUICE" ? 1 : 0, 10); }
std::vector<std::string> LimeYesNo(const std::string&) { return {"Y", "N"}; }
std::vector<std::string> LimeCross(const std::string&) { return {"MKT", "CONTRA", "AVGPX"}; }
// Wraps the public list in the Items signature, so that the panel's choices and the numbering used
// for tag 9145 come from one place.
std::vector<std::string> LimeStyles(const std::string&) { return AlgoLimeStyles(); }

AlgoFieldSpec Time(int id, const char* label, CTime S::*m) { return {id, K::Time, label, m}; }
// Covers integer fields that may be left blank; the limits are 0 to 100 unless a row gives its
// own.
AlgoFieldSpec Whole(int id, const char* label, std::int32_t S::*m, double lo = 0, double hi = 100)
{
    AlgoFieldSpec f{id, K::Whole, label, m, lo, hi};
    f.Blank = true;
    return f;
}
// The arguments come as precision, negatives, step and limits, while AlgoFieldSpec is filled as
// limits, step, precision and negatives, so take care when adding a row. Fields may be blank
// unless the last argument says otherwise: the Discretion and Peg offsets of kBaml pass false.
AlgoFieldSpec Real(int id, const char* label, double S::*m, int precision, bool negatives, double step,
                   double lo = 0, double hi = 100, bool blank = true)
{
    AlgoFieldSpec f{id, K::Real, label, m, lo, hi, step, precision, negatives, blank};
    return f;
}
// Share counts run from 100 to 99999999 in steps of 100. The caller has to say whether blank is
// allowed: kBaml forbids it for Display and allows it for Min Cross Qty.
AlgoFieldSpec Qty(int id, const char* label, std::int32_t S::*m, bool blank)
{
    AlgoFieldSpec f{id, K::Whole, label, m, 100, 99999999, 100};
    f.Blank = blank;
    return f;
}
// A template because the members bound this way differ in type: Display is an integer, PctPerSlice
// a double, and Text53 and Text54 are strings. The default limits 1 to 100 suit percentages;
// kClearpool widens them for its share count.
template <class M>
AlgoFieldSpec QtyChoice(int id, const char* label, M S::*m, std::vector<std::string> (*items)(const std::string&),
                        double lo = 1, double hi = 100)
{
    AlgoFieldSpec f{id, K::QtyChoice, label, m, lo, hi};
    f.Items = items;
    return f;
}
// The items function is stored, not called, so the list can be made later for the strategy then
// chosen.
AlgoFieldSpec Choice(int id, const char* label, std::string S::*m, std::vector<std::string> (*items)(const std::string&))
{
    AlgoFieldSpec f{id, K::Choice, label, m};
    f.Items = items;
    return f;
}
AlgoFieldSpec Check(int id, const char* label, bool S::*m) { return {id, K::Check, label, m}; }
AlgoFieldSpec Text(int id, const char* label, std::string S::*m) { return {id, K::Text, label, m}; }

// The arrow step of the decimal fields the classes leave to the shared setting.
constexpr double kSharedStep = 0.01;

// Ids are unique within one class's table but not between classes: 1211 is "Speed Target" here and
// "IAL Offset" in kItg. Look an id up only in the table of its own class. These tables are built
// at program start, unlike the template and form maps, which are built on first use.
const std::vector<AlgoFieldSpec> kBaml = {
    Time(1166, "Start Time", &S::StartTime),
    Time(1167, "End Time", &S::EndTime),
    Whole(1174, "Min % Volume", &S::MinPctVolume),
    Whole(1176, "Max % Volume", &S::MaxPctVolume),
    Real(1209, "Target % Volume", &S::TargetPctVolume, 4, false, 0, 1, 100),
    Real(1210, "Speed Price", &S::SpeedPrice, 6, false, kSharedStep),
    Real(1211, "Speed Target", &S::SpeedTarget, 4, false, 0, 0, 100),
    Real(1213, "Get Done Price", &S::GetDonePrice, 6, false, kSharedStep),
    Qty(1208, "Display", &S::Display, false),
    Qty(1178, "Min Cross Qty", &S::MinCrossQty, true),
    Real(1355, "Discretion Offset", &S::Discretion, 6, true, kSharedStep, 0, 100, false),
    Real(1366, "Peg Offset", &S::PegDiff, 6, true, kSharedStep, 0, 100, false),
    Choice(1168, "Urgency", &S::Urgency, BamlUrgency),
    Choice(1025, "Scaling", &S::Scaling, BamlScaling),
    Choice(1459, "Peg To", &S::CrossLmtPrice, BamlPegTo),
    Choice(1418, "Mode", &S::Mode, BamlMode),
    Choice(1460, "Auction", &S::Text77, BamlAuction),
    Choice(1030, "Venue", &S::ExecBroker, BamlVenue),
    Choice(1461, "Settlement", &S::Settlement, BamlSettle),
    Text(1023, "User", &S::User),
    Check(1026, "Opportunistic", &S::Flag78),
    Check(1027, "Take Liquidity", &S::Flag79),
    Check(1029, "Peg", &S::Flag80),
};

// The auction choice edits Text77, the same member as in kBaml, so the list texts of both classes
// have to match what AlgoStratFromOrder writes there.
const std::vector<AlgoFieldSpec> kCitadel = {
    Time(1166, "Start Time", &S::StartTime),
    Time(1167, "End Time", &S::EndTime),
    Whole(1176, "Max % Volume", &S::MaxPctVolume),
    Real(1209, "Target % Volume", &S::TargetPctVolume, 4, false, 0, 1, 100),
    Real(1213, "Get Done Price", &S::GetDonePrice, 6, false, kSharedStep),
    Choice(1168, "Urgency", &S::Urgency, CtdlUrgency),
    Choice(1460, "Auction", &S::Text77, CtdlAuction),
    Text(1023, "User", &S::User),
    Check(1033, "Dark Only", &S::Flag83),
    Check(1034, "No Dark", &S::Flag84),
    Check(1035, "Would", &S::Flag85),
};

// The percentages are doubles edited with precision 0. "Target % Auction" is the one that may go
// above 100, up to 1000. MOO and MOC keep Y, N or blank in Text53 and Text54, members that kItg
// fills with participation values instead.
const std::vector<AlgoFieldSpec> kClearpool = {
    Time(1166, "Start Time", &S::StartTime),
    Time(1167, "End Time", &S::EndTime),
    Whole(1174, "Min % Volume", &S::MinPctVolume),
    Whole(1176, "Max % Volume", &S::MaxPctVolume),
    Whole(1002, "Min Qty", &S::MinQty),
    QtyChoice(1530, "Display", &S::Display, CpDisplay, 0, 99999999),
    Real(1209, "Target % Volume", &S::TargetPctVolume, 0, false, 0, 1, 100),
    Real(1185, "Target % Auction", &S::PctPerSlice, 0, false, 0, 1, 1000),
    Real(1183, "Lower Target %", &S::SizeLow, 0, false, 0, 1, 100),
    Real(1181, "Upper Target %", &S::SizeMax, 0, false, 0, 1, 100),
    Real(1213, "Get Done Price", &S::GetDonePrice, 4, false, kSharedStep),
    Real(1215, "Max Low % Dev", &S::MaxLowPctDeviation, 4, false, kSharedStep),
    Real(1214, "Max High % Dev", &S::MaxHighPctDeviation, 4, false, kSharedStep),
    Choice(1168, "Urgency", &S::Urgency, CpUrgency),
    Choice(1703, "MOO", &S::Text53, CpYesNo),
    Choice(1165, "MOC", &S::Text54, CpYesNo),
    Text(1023, "User", &S::User),
    Check(1033, "Dark Only", &S::Flag83),
};

// Text53 and Text54 hold "No", "Optimal" or a number here, not the Y and N of the CLEARPOOL and
// LIME panels. The members beginning with Fix are loaded from the order's custom tags, with the
// list texts already put in place of the codes.
const std::vector<AlgoFieldSpec> kItg = {
    Time(1166, "Start Time", &S::StartTime),
    Time(1167, "End Time", &S::EndTime),
    Whole(1002, "Min Qty All", &S::MinQty),
    Whole(1004, "Min Qty First", &S::Fix6019),
    Whole(1003, "Completion", &S::OrderCompletion),
    Real(1209, "Target % Volume", &S::TargetPctVolume, 1, false, 0.1),
    Real(1213, "Secondary Limit", &S::GetDonePrice, 6, false, kSharedStep),
    Real(1210, "I Would %", &S::Fix6035, 0, false, 1),
    Real(1211, "IAL Offset", &S::Fix6028, 2, true, 0.01),
    Real(1214, "Buy Imb %", &S::Fix6040, 2, false, 0.01),
    Real(1212, "Sell Imb %", &S::Fix6039, 2, false, 0.01),
    QtyChoice(1729, "MOO Participation", &S::Text53, ItgNoOptimal),
    QtyChoice(1746, "MOC Participation", &S::Text54, ItgNoOptimal),
    QtyChoice(1730, "Auction Vol %", &S::PctPerSlice, ItgOptimal),
    Choice(1703, "Open Auction", &S::Text53, ItgNoOptimal),
    Choice(1462, "Residuals", &S::Text91, ItgResiduals),
    Choice(1168, "Urgency", &S::Urgency, ItgUrgency),
    Choice(1459, "Peg", &S::CrossLmtPrice, ItgPeg),
    Choice(1704, "Offset Unit", &S::Fix6033, ItgUnit),
    Choice(1705, "Neutrality Group", &S::Fix6022, ItgGroup),
    Choice(1706, "Reference Price", &S::Fix6027, ItgRefPrice),
    Choice(1707, "Limit Unit", &S::Fix6029, ItgPctUnit),
    Choice(1169, "Day", &S::Fix6021, ItgDay),
    Choice(1170, "Risk Aim", &S::Fix6137, ItgRiskAim),
    Choice(1171, "Neutrality", &S::Fix6037, ItgNeutrality),
    Check(1041, "Dark Only", &S::Flag92),
    Check(1042, "Duration", &S::Flag93),
};

// Serves WEDBUSH as well as LIME, so a change here reaches both destinations. The Juice limits are
// two separate members, loaded from tags 9116 and 9117.
const std::vector<AlgoFieldSpec> kLime = {
    Time(1166, "Start Time", &S::StartTime),
    Time(1167, "End Time", &S::EndTime),
    Whole(1174, "Min % Volume", &S::MinPctVolume),
    Whole(1176, "Max % Volume", &S::MaxPctVolume),
    Whole(1049, "Open Auction %", &S::Fix9310),
    Whole(1050, "Close Auction %", &S::Fix9311),
    Whole(1056, "Min Fill %", &S::Fix9313),
    Whole(1058, "Float %", &S::Fix9144),
    Whole(1062, "Juice Min %", &S::Fix9116),
    Whole(1060, "Juice Max %", &S::Fix9117),
    Real(1213, "Get Done Price", &S::GetDonePrice, 4, false, kSharedStep),
    Real(1214, "Ref Price", &S::Fix9146, 4, false, kSharedStep),
    Choice(1168, "Urgency", &S::Urgency, LimeUrgency),
    Choice(1703, "On Open", &S::Text53, LimeYesNo),
    Choice(1165, "On Close", &S::Text54, LimeYesNo),
    Choice(1055, "Cross Price", &S::Fix9312, LimeCross),
    Choice(1169, "Style", &S::Fix9145, LimeStyles),
};

using Key = std::pair<std::string, std::string>;
// Both parts of the key matter: VWAP is form 647 for BAML but 707 for CITADEL. Strategies that
// offer the same parameters share an id, as CUSTOM1 to CUSTOM4 do with 628. The map is filled
// once, on the first call.
const std::map<Key, int>& TemplateTable()
{
    static const std::map<Key, int> t = [] {
        std::map<Key, int> m;
        // Rows are stored by assignment, so a strategy listed twice for one destination would
        // silently keep the later id.
        auto add = [&m](const char* dest, std::initializer_list<std::pair<const char*, int>> rows) {
            for (const auto& [strategy, id] : rows)
                m[{dest, strategy}] = id;
        };
        add("BAML", {{"VWAP", 647}, {"TWAP", 647}, {"QMOC", 653}, {"INSTINCT", 664}, {"GETDONE", 597},
                     {"CUSTOM1", 628}, {"CUSTOM2", 628}, {"CUSTOM3", 628}, {"CUSTOM4", 628}, {"POV", 627},
                     {"BLOCKSEEKER", 654}, {"IS", 655}, {"SMA", 629}});
        add("CITADEL", {{"VWAP", 707}, {"TWAP", 707}, {"POV", 708}, {"ARRIVAL", 710}, {"SMART", 711}});
        add("CLEARPOOL", {{"VWAP", 603}, {"TWAP", 603}, {"POV", 600}, {"SOR", 604}, {"DARKAGG", 599},
                          {"AP", 601}, {"AUCTION", 602}});
        add("ITG", {{"VWAP", 699}, {"TWAP", 699}, {"VOL PARTICIPATION", 688}, {"SLIMIT", 605}, {"CUSTOM", 606},
                    {"RAIDER", 607}, {"POSIT MKTPLACE", 608}, {"ACTIVE", 712}, {"ALLOCATOR", 714},
                    {"CLOSE", 713}, {"DYNAMIC IS", 351}, {"OPEN", 715}});
        // Both names get identical rows, which keeps their forms in step.
        for (const char* lime : {"LIME", "WEDBUSH"})
            add(lime, {{"VWAP", 343}, {"TWAP", 343}, {"CLOSE", 333}, {"DARKSWEEP", 334}, {"FLOAT", 720},
                       {"IS", 308}, {"JUICE", 716}, {"POV", 717}, {"SCALEPOV", 718}, {"SORT", 719}});
        return m;
    }();
    return t;
}

// Which parameters each strategy's form offers.
const std::map<int, std::vector<int>>& FormTable()
{
    // Each number in a row has to be an id from the control table of the class that uses the
    // template. Form 711, for instance, is CITADEL's SMART and offers 1213, 1023 and 1033:
    // get-done price, user and dark only. An id added to TemplateTable needs a row here too, or
    // its form comes out with no controls.
    static const std::map<int, std::vector<int>> t = {
        // BAML
        {647, {1166, 1167, 1174, 1176, 1168, 1025, 1460, 1030, 1461, 1023, 1026, 1027}},
        {653, {1166, 1167, 1168, 1460, 1023}},
        {664, {1166, 1167, 1176, 1168, 1460, 1023, 1026}},
        {597, {1166, 1167, 1213, 1168, 1460, 1023}},
        {628, {1166, 1167, 1174, 1176, 1209, 1023}},
        {627, {1166, 1167, 1209, 1210, 1211, 1168, 1460, 1030, 1023}},
        {654, {1166, 1167, 1178, 1208, 1418, 1030, 1023}},
        {655, {1166, 1167, 1176, 1168, 1025, 1460, 1023}},
        {629, {1166, 1167, 1208, 1459, 1366, 1355, 1029, 1023}},
        // CITADEL
        {707, {1166, 1167, 1176, 1168, 1460, 1023, 1033, 1034, 1035}},
        {708, {1166, 1167, 1209, 1213, 1168, 1460, 1023}},
        {710, {1166, 1167, 1176, 1213, 1168, 1023}},
        {711, {1213, 1023, 1033}},
        // CLEARPOOL
        {603, {1166, 1167, 1174, 1176, 1002, 1530, 1213, 1168, 1703, 1165, 1023}},
        {600, {1166, 1167, 1209, 1002, 1530, 1213, 1168, 1703, 1165, 1023}},
        {604, {1002, 1530, 1213, 1033}},
        {599, {1002, 1213, 1033}},
        {601, {1166, 1167, 1183, 1181, 1215, 1214, 1213, 1168}},
        {602, {1185, 1703, 1165, 1213}},
        // ITG
        {699, {1166, 1167, 1168, 1209, 1002, 1004, 1211, 1704, 1705, 1706, 1462, 1729, 1746, 1041, 1042}},
        {688, {1166, 1167, 1209, 1002, 1004, 1729, 1746, 1462, 1041, 1042}},
        {605, {1166, 1167, 1209, 1213, 1002, 1462, 1041}},
        {606, {1166, 1167, 1168, 1209, 1002, 1004, 1003, 1041, 1042}},
        {607, {1002, 1004, 1459, 1041}},
        {608, {1166, 1167, 1002, 1004, 1459, 1210}},
        {712, {1166, 1167, 1168, 1209, 1002, 1004, 1210, 1211, 1704}},
        {714, {1166, 1167, 1168, 1002, 1210}},
        {713, {1746, 1730, 1214, 1212, 1002, 1168}},
        {351, {1166, 1167, 1168, 1209, 1170, 1171, 1705, 1706, 1707, 1211, 1704, 1169, 1002}},
        {715, {1703, 1729, 1730, 1002, 1168}},
        // LIME and WEDBUSH
        {343, {1166, 1167, 1174, 1176, 1168, 1703, 1049, 1165, 1050, 1213}},
        {333, {1165, 1050, 1213, 1168, 1176}},
        {334, {1168, 1213, 1056}},
        {720, {1166, 1167, 1174, 1176, 1058, 1168}},
        {308, {1166, 1167, 1176, 1168, 1169, 1214, 1213}},
        {716, {1166, 1167, 1168, 1062, 1060, 1213}},
        {717, {1166, 1167, 1174, 1176, 1703, 1049, 1165, 1050, 1213, 1168}},
        {718, {1166, 1167, 1174, 1176, 1062, 1060, 1214, 1213}},
        {719, {1055, 1056, 1213}},
    };
    return t;
}
} // namespace

// The order is part of the data: AlgoStratFromOrder matches tag 9145 to position plus one.
// Inserting or moving an entry would make existing orders show another style, so the positions of
// the 24 entries have to stay fixed.
const std::vector<std::string>& AlgoLimeStyles()
{
    static const std::vector<std::string> v = {
        "AP-Revert-Low",      "AP-Revert-Med",      "AP-Revert-High",     "AP-Trend-Low",     "AP-Trend-Med",
        "AP-Trend-High",      "S&P-Revert-Low",     "S&P-Revert-Med",     "S&P-Revert-High",  "S&P-Trend-Low",
        "S&P-Trend-Med",      "S&P-Trend-High",     "Sector-Revert-Low",  "Sector-Revert-Med", "Sector-Revert-High",
        "Sector-Trend-Low",   "Sector-Trend-Med",   "Sector-Trend-High",  "RefPx-Revert-Low", "RefPx-Revert-Med",
        "RefPx-Revert-High",  "RefPx-Trend-Low",    "RefPx-Trend-Med",    "RefPx-Trend-High"};
    return v;
}

// Names must match exactly, case included. An unknown destination returns false and leaves out as
// it was, so test the result before using the class.
bool AlgoPanelClassOf(const std::string& dest, AlgoPanelClass& out)
{
    static const std::map<std::string, AlgoPanelClass> m = {{"BAML", AlgoPanelClass::Baml},
                                                            {"CITADEL", AlgoPanelClass::Citadel},
                                                            {"CLEARPOOL", AlgoPanelClass::Clearpool},
                                                            {"ITG", AlgoPanelClass::Itg},
                                                            {"LIME", AlgoPanelClass::Lime},
                                                            {"WEDBUSH", AlgoPanelClass::Lime}};
    const auto it = m.find(dest);
    if (it == m.end())
        return false;
    out = it->second;
    return true;
}

// Looks up with find rather than operator[], so an unknown pair adds nothing to the table. It
// returns 0, which has no row in FormTable, and AlgoTemplateControls then gives an empty list.
int AlgoPanelTemplateId(const std::string& dest, const std::string& strategy)
{
    const auto it = TemplateTable().find({dest, strategy});
    return it == TemplateTable().end() ? 0 : it->second;
}

// Lime leaves the switch by break and shares the final return, so a value outside the enumerators
// also gets kLime. The reference stays valid for the program's run.
const std::vector<AlgoFieldSpec>& AlgoPanelFields(AlgoPanelClass c)
{
    switch (c) {
    case AlgoPanelClass::Baml: return kBaml;
    case AlgoPanelClass::Citadel: return kCitadel;
    case AlgoPanelClass::Clearpool: return kClearpool;
    case AlgoPanelClass::Itg: return kItg;
    case AlgoPanelClass::Lime: break;
    }
    return kLime;
}

// The static empty vector gives an unknown id something lasting to refer to; returning a temporary
// would leave the caller with a dangling reference.
const std::vector<int>& AlgoTemplateControls(int templateId)
{
    static const std::vector<int> none;
    const auto it = FormTable().find(templateId);
    return it == FormTable().end() ? none : it->second;
}
