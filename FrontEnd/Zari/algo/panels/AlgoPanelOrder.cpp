// Each broker's road from panel values to order fields, with the display texts turned into the
// codes the broker's gateway expects.
#include "FrontEnd/Zari/algo/panels/AlgoPanelOrder.h"

#include "FrontEnd/Zari/records/AlgoFixParams.h"
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/CTime.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace {
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Bundles the panel, the order and the day by reference, so all three must outlive it. Its helpers
// write only for enabled controls, and a disabled control leaves the order's field as the caller
// set it.
struct Copier {
    const CAlgoPanelModel& p;
    COrderMsg& o;
    const std::string& today;
    bool on(int id) const { return p.Enabled(id); }
    // An enabled time that is empty or "000000" clears the order's field, because AlgoOrderTime
    // returns empty text for it.
    void Times()
    {
        if (on(1166))
            o.StartTime = AlgoOrderTime(p.Text(1166), today);
        if (on(1167))
            o.EndTime = AlgoOrderTime(p.Text(1167), today);
    }
    // Only adds the bit. An unchecked box leaves the flag as it already stood in the order.
    void Bit(int id, int bit)
    {
        if (on(id) && p.Checked(id))
            o.OrderFlags2 |= bit;
    }
    // An empty choice keeps the order's RiskFactor. The same text can map to different codes,
    // since the lookup also takes the strategy and the destination.
    void Urgency()
    {
        if (on(1168) && !p.Text(1168).empty())
            o.RiskFactor = CGlobalTexts::AlgoParamValueCode(p.Text(1168), p.Strategy(), p.Dest());
    }
    // A template because the target fields need not share one integer type.
    template <class T>
    void Whole(int id, T& field)
    {
        if (on(id))
            field = p.Whole(id);
    }
    void Real(int id, double& field)
    {
        if (on(id))
            field = p.Real(id);
    }
};

// Turns the words into numbers: "Optimal" gives -1, "No" gives 0 and "25" gives 25. Unreadable
// text also gives 0, so Validate should have passed first.
int QtyChoice(const CAlgoPanelModel& p, int id)
{
    const std::string t = p.Text(id);
    if (t == "Optimal")
        return -1;
    if (t == "No")
        return 0;
    return p.Whole(id);
}

void Baml(Copier& c)
{
    const CAlgoPanelModel& p = c.p;
    COrderMsg& o = c.o;
    c.Times();
    c.Bit(1026, 0x80);
    c.Bit(1027, 0x100);
    c.Bit(1029, 0x200);
    c.Whole(1174, o.MinPctVolume);
    c.Whole(1176, o.MaxPctVolume);
    c.Whole(1208, o.Display);
    c.Whole(1178, o.MinCrossQty);
    c.Real(1209, o.TargetPctVolume);
    c.Real(1355, o.Discretion);
    c.Real(1366, o.PegDiff);
    c.Real(1210, o.SpeedPrice);
    c.Real(1211, o.SpeedTarget);
    c.Real(1213, o.GetDonePrice);
    // Only the first character of the item is sent. The empty test matters because [0] on an empty
    // string yields a null character, which would overwrite the order's value.
    if (c.on(1025) && !p.Text(1025).empty())
        o.Scaling = p.Text(1025)[0];
    if (c.on(1418) && !p.Text(1418).empty())
        o.Mode = CGlobalTexts::BlockStringToCode(p.Text(1418));
    // "Both" sets the two flags together. "MOC Only" sets neither of them and is carried by its
    // own bit in OrderFlags2.
    if (c.on(1460)) {
        const std::string t = p.Text(1460);
        if (t == "On Open" || t == "Both")
            o.Moo = true;
        if (t == "On Close" || t == "Close Included" || t == "Both")
            o.Moc = true;
        if (t == "MOC Only")
            o.OrderFlags2 |= 0x400;
    }
    c.Urgency();
    if (c.on(1023))
        o.User = Trim(p.Text(1023));
    if (c.on(1459) && !p.Text(1459).empty())
        o.CrossLmtPrice = p.Text(1459)[0];
    if (c.on(1030) && !p.Text(1030).empty())
        o.ExecBroker = p.Text(1030);
    if (c.on(1461) && !p.Text(1461).empty()) {
        const char code = CGlobalTexts::SettlementTextToCode(p.Text(1461));
        // A zero code must become empty text; otherwise the field would hold a string of one null
        // character.
        o.SettlementDate = code ? std::string(1, code) : std::string();
    }
}

void Citadel(Copier& c)
{
    const CAlgoPanelModel& p = c.p;
    COrderMsg& o = c.o;
    c.Times();
    c.Bit(1033, 0x1000);
    c.Bit(1034, 0x800);
    c.Bit(1035, 0x2000);
    c.Whole(1176, o.MaxPctVolume);
    c.Real(1209, o.TargetPctVolume);
    c.Real(1213, o.GetDonePrice);
    if (c.on(1460)) {
        const std::string t = p.Text(1460);
        // Or-ing keeps a flag that the order already had, so this choice can set Moo and Moc but
        // not clear them.
        o.Moo = o.Moo || t == "On Open" || t == "Both";
        o.Moc = o.Moc || t == "On Close" || t == "Both";
    }
    c.Urgency();
    // Repeats the treatment in CAlgoPanelModel::Saved; change both together, or the saved default
    // and the sent text will differ.
    if (c.on(1023)) {
        std::string u = Trim(p.Text(1023));
        if (p.Strategy() == "SMART")
            std::transform(u.begin(), u.end(), u.begin(), [](unsigned char ch) { return std::toupper(ch); });
        else
            u = u.substr(0, 8);
        o.User = u;
    }
}

void Clearpool(Copier& c)
{
    const CAlgoPanelModel& p = c.p;
    COrderMsg& o = c.o;
    c.Times();
    c.Bit(1033, 0x1000);
    // "Y" and "N" set the flag both ways, so "N" clears it. Any other text, including an empty
    // one, leaves the flag alone and sets the extra bit.
    auto yesNo = [&](int id, bool& flag, int otherBit) {
        if (!c.on(id))
            return;
        const std::string t = p.Text(id);
        if (t == "Y" || t == "N")
            flag = t == "Y";
        else
            o.OrderFlags2 |= otherBit;
    };
    yesNo(1703, o.Moo, 0x4000);
    yesNo(1165, o.Moc, 0x8000);
    c.Whole(1174, o.MinPctVolume);
    c.Whole(1176, o.MaxPctVolume);
    c.Whole(1002, o.MinQty);
    // "Order Qty" copies the quantity at this moment, so the caller must fill in Qty before
    // applying the panel. With Qty 500, Display becomes 500.
    if (c.on(1530))
        o.Display = p.Text(1530) == "Order Qty" ? o.Qty : p.Whole(1530);
    c.Real(1213, o.GetDonePrice);
    c.Real(1215, o.MaxLowPctDeviation);
    c.Real(1214, o.MaxHighPctDeviation);
    c.Real(1209, o.TargetPctVolume);
    c.Real(1185, o.PctPerSlice);
    // The cast drops the fraction, so 12.7 is sent as 12.
    if (c.on(1183))
        o.SizeLow = static_cast<int>(p.Real(1183));
    if (c.on(1181))
        o.SizeMax = static_cast<int>(p.Real(1181));
    c.Urgency();
    if (c.on(1023))
        o.User = Trim(p.Text(1023));
}

// Values without an order field of their own are gathered in a local CAlgoFixParams and written to
// Fix1 and Fix2 in one go at the end.
void Itg(Copier& c)
{
    const CAlgoPanelModel& p = c.p;
    COrderMsg& o = c.o;
    CAlgoFixParams fix;
    c.Times();
    c.Bit(1041, 0x200000);
    if (c.on(1042))
        o.Duration = p.Checked(1042) ? 1 : 0;
    if (c.on(1703))
        o.SizeLow = p.Text(1703) == "Optimal" ? -1 : 0;
    // Must follow the 1703 step, as both write SizeLow: when both controls are enabled the typed
    // participation wins, as it does in Saved.
    if (c.on(1729))
        o.SizeLow = QtyChoice(p, 1729);
    if (c.on(1746))
        o.SizeMax = QtyChoice(p, 1746);
    if (c.on(1730))
        o.PctPerSlice = p.Text(1730) == "Optimal" ? 0.0 : static_cast<double>(p.Whole(1730));
    if (c.on(1462)) {
        const std::string t = p.Text(1462);
        o.OrderFlags2 |= t == "In Line" ? 0x40000 : t == "All Residuals" ? 0x80000 : t == "On" ? 0x100000 : 0;
    }
    c.Whole(1002, o.MinQty);
    c.Whole(1003, o.OrderCompletion);
    c.Real(1209, o.TargetPctVolume);
    c.Real(1213, o.GetDonePrice);
    c.Urgency();
    if (c.on(1459)) {
        if (p.Text(1459) == "Peg Market")
            o.CrossLmtPrice = 'P';
        else if (p.Text(1459) == "Peg Mid")
            o.CrossLmtPrice = 'M';
    }
    c.Real(1210, fix.Tag6035);
    // An offset of 0 is a valid entry, so a separate flag records that the field was given.
    if (c.on(1211)) {
        fix.Tag6028 = p.Real(1211);
        fix.HasTag6028 = true;
    }
    c.Real(1214, fix.Tag6040);
    c.Real(1212, fix.Tag6039);
    c.Whole(1004, fix.Tag6019);
    // Sends the code of the exactly matching text, or the fallback when none matches: for 1704
    // "BPS" gives "1" and an unlisted text "4". It does not test whether the control is enabled;
    // the callers do that.
    auto pick = [&](int id, std::string& tag, std::initializer_list<std::pair<const char*, const char*>> codes,
                    const char* other) {
        tag = other;
        for (const auto& [text, code] : codes)
            if (p.Text(id) == text)
                tag = code;
    };
    if (c.on(1704))
        pick(1704, fix.Tag6033, {{"BPS", "1"}, {"SD", "3"}}, "4");
    // The neutrality group goes with its reference price, even while the group itself is locked.
    if (c.on(1706))
        pick(1705, fix.Tag6022, {{"Country", "-10"}, {"Sector", "-11"}}, "0");
    if (c.on(1706))
        pick(1706, fix.Tag6027, {{"Open", "-2"}, {"Previous Close", "-3"}}, "-1");
    if (c.on(1707))
        pick(1707, fix.Tag6029, {{"SD", "2"}}, "1");
    // "Today" gives "1" and each later day one more, so "T + 3" gives "4" and "T + 10" gives "11".
    // Other texts give "0".
    if (c.on(1169)) {
        const std::string t = p.Text(1169);
        fix.Tag6021 = "0";
        if (t == "Today")
            fix.Tag6021 = "1";
        for (int i = 1; i <= 10; ++i)
            if (t == "T + " + std::to_string(i))
                fix.Tag6021 = std::to_string(i + 1);
    }
    // Sets the tag even while 1170 is disabled, as it is with urgency "Zero". The pick below must
    // come later so that an enabled choice can replace it.
    if (p.Strategy() == "DYNAMIC IS")
        fix.Tag6137 = "0";
    if (c.on(1170))
        pick(1170, fix.Tag6137, {{"Min total risk", "1"}, {"Min cash risk", "5"}, {"Min beta risk", "6"}}, "0");
    if (c.on(1171))
        pick(1171, fix.Tag6037, {{"Ratio Neutral", "1"}, {"Cash Neutral", "2"}}, "0");
    // Has to come last, because tags set after encoding would not reach the order.
    fix.Encode(o.Fix1, o.Fix2);
}

void Lime(Copier& c)
{
    const CAlgoPanelModel& p = c.p;
    COrderMsg& o = c.o;
    CAlgoFixParams fix;
    c.Times();
    c.Whole(1176, o.MaxPctVolume);
    c.Whole(1174, o.MinPctVolume);
    c.Real(1213, o.GetDonePrice);
    // Plain assignment, so anything but "Y" clears the flag, even one the order already had.
    if (c.on(1703))
        o.Moo = p.Text(1703) == "Y";
    if (c.on(1165))
        o.Moc = p.Text(1165) == "Y";
    c.Urgency();
    // Fields 1049 and 1050 are enabled only while 1703 and 1165 read "Y", so otherwise these two
    // tags keep their initial values.
    c.Whole(1049, fix.Tag9310);
    c.Whole(1050, fix.Tag9311);
    c.Whole(1056, fix.Tag9313);
    c.Whole(1058, fix.Tag9144);
    c.Whole(1062, fix.Tag9116);
    c.Whole(1060, fix.Tag9117);
    c.Real(1214, fix.Tag9146);
    if (c.on(1055)) {
        const std::string t = p.Text(1055);
        fix.Tag9312 = t == "MKT" ? "1" : t == "CONTRA" ? "2" : t == "AVGPX" ? "3" : "";
    }
    if (c.on(1169)) {
        const auto& styles = AlgoLimeStyles();
        const auto it = std::find(styles.begin(), styles.end(), p.Text(1169));
        // The position counts from 1, so the second style is sent as "2". A text not in the list
        // leaves the tag untouched. Reordering the list changes what is sent.
        if (it != styles.end())
            fix.Tag9145 = std::to_string(it - styles.begin() + 1);
    }
    fix.Encode(o.Fix1, o.Fix2);
}
} // namespace

// Joins the day and the time into 14 characters. Midnight counts as no time, and a part of the
// wrong length gives empty text instead of a malformed stamp.
std::string AlgoOrderTime(const std::string& hhmmss, const std::string& yyyymmdd)
{
    if (hhmmss.size() != 6 || hhmmss == "000000" || yyyymmdd.size() != 8)
        return {};
    return yyyymmdd + hhmmss;
}

std::string AlgoToday()
{
    const std::tm day = LocalFields(std::time(nullptr));
    char buffer[40];  // room for any int in each field, so no date is cut
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return buffer;
}

// Writes the panel's values over an order the caller has already filled. It runs no checks itself,
// so Validate belongs before it. Each of the five classes has its own case, and a new class needs
// one too, or its order would go through unchanged.
void ApplyAlgoPanel(const CAlgoPanelModel& panel, COrderMsg& order, const std::string& yyyymmdd)
{
    Copier c{panel, order, yyyymmdd};
    switch (panel.Class()) {
    case AlgoPanelClass::Baml: Baml(c); break;
    case AlgoPanelClass::Citadel: Citadel(c); break;
    case AlgoPanelClass::Clearpool: Clearpool(c); break;
    case AlgoPanelClass::Itg: Itg(c); break;
    case AlgoPanelClass::Lime: Lime(c); break;
    }
}
