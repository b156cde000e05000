// Order attributes: enabling, OK checks, peg offset, placement and presets.
#include "FrontEnd/Zari/dialogs/OrderAttribModel.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "gui/format/CodeText.h"
#include "gui/format/Separators.h"

#include <cstdlib>

namespace tvl::dialogs {

// Decides how the order attributes dialog starts, which inputs are open and whether OK may go
// through, using plain field values and no widgets. PresetAttribs fills OrderAttribFields from the
// order form and the destination's record. The flags it sets there (MarketPrice, Pegged,
// TrailingAllowed) drive AttribEnabling, and CheckAttribs needs both the fields and that enabling,
// so stale enabling would apply the wrong checks. The other functions translate single texts or
// coordinates and keep no state.
OrderAttribEnabling AttribEnabling(const OrderAttribFields& f, bool locateFeature, bool trailChecked,
                                   bool rcvdChecked)
{
    OrderAttribEnabling e;
    e.Discretion = !f.MarketPrice;
    e.Peg = f.Pegged;
    e.Locate = locateFeature;
    e.TrailSwitch = f.TrailingAllowed;
    e.TrailFields = f.TrailingAllowed && trailChecked;
    e.RcvdTime = rcvdChecked;
    return e;
}

std::optional<AttribCheckFailure> CheckAttribs(const OrderAttribFields& f, const OrderAttribEnabling& e,
                                               const std::string& exemptDest)
{
    // Both names skip the lot rule. Elsewhere 300 and 0 pass, while 250 fails because 250 % 100 is
    // 50.
    if (f.Destination != "BRUT" && f.Destination != exemptDest && f.DisplayQty % 100 != 0)
        return AttribCheckFailure{kIdsDisplayLots, 1307};
    // The peg, discretion and trailing checks hang on the enabling flags, so a leftover value in a
    // disabled input cannot block OK.
    if (e.Peg && f.PegTypeText.empty())
        return AttribCheckFailure{kIdsNoPegType, 1457};
    if (e.Discretion && f.Discretion < 0.0)
        return AttribCheckFailure{kIdsBadDiscretion, 1355};
    if (e.Peg && f.PegPrice < 0.0)
        return AttribCheckFailure{kIdsBadPegPrice, 1357};
    // The amount must be above zero, whereas the increment checked next may be exactly zero.
    if (e.TrailFields && f.TrailAmt <= 0.0)
        return AttribCheckFailure{kIdsBadTrailAmt, 1359};
    if (e.TrailFields && f.TrailInc < 0.0)
        return AttribCheckFailure{kIdsBadTrailInc, 1360};
    return std::nullopt;
}

int MinQtyFromText(const std::string& text, const std::string& allOrNone)
{
    // The word must match exactly. It has to be tested before atoi, which would turn it into 0.
    if (text == allOrNone)
        return -1;
    return std::atoi(text.c_str());
}

std::optional<std::string> PegOffsetForChoice(bool pegged, const std::string& realDest, const std::string& choice,
                                              const std::string& secondTypeText)
{
    if (!pegged || realDest != "NASDAQ")
        return std::nullopt;
    return choice == secondTypeText ? std::string("0.01") : std::string("0");
}

std::optional<std::pair<int, int>> AttribDialogPlace(int x, int y)
{
    if (x >= 0 && y >= 0)
        return std::make_pair(x, y);
    return std::nullopt;
}

namespace {
// A quantity as the order forms show it, thousands separators and all ("1,000" is 1000).
int QtyOfText(const std::string& text)
{
    const std::string& sep = tvlgui::GetUserSeparators().Thousands;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The separator may be longer than one byte, so it is compared as a whole and the loop's
        // own ++i steps over its last byte.
        if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
            i += sep.size() - 1;
            continue;
        }
        digits += text[i];
    }
    return std::atoi(digits.c_str());
}
} // namespace

void PresetAttribs(OrderAttribFields& f, const AttribPresetInput& in, const CPropDestItemEx* record,
                   const TextFn& text, const std::function<double(const std::string&, double)>& pegPrice)
{
    f.Destination = in.Destination;
    // Searching for an empty word succeeds at position 0, so without the second test a blank
    // resource text would make every order a market order.
    f.MarketPrice = in.PriceText.find(text(kIdsMarketWord)) != std::string::npos && !text(kIdsMarketWord).empty();
    f.Pegged = in.PriceText == text(kIdsPegWord);
    // The stop type counts only when CheckStopType is set; otherwise the feature alone decides.
    f.TrailingAllowed = in.TrailingFeature && !(in.CheckStopType && in.StopTypeText == text(kIdsStopTypeNone));
    f.AutoTrailingStop = f.TrailingAllowed && in.AutoTstp;
    f.TrailAmt = f.TrailingAllowed ? in.TrailAmt : 0.0;
    f.TrailInc = f.TrailingAllowed ? in.TrailInc : 0.0;
    // Without a record, the flags and trailing values above are set, but the fields below keep
    // what the caller had in them.
    if (!record)
        return;
    // MinQtyFromText turns this word back into -1 when given the same text.
    f.MinQtyText = (record->DefMinQty == -1 || in.AllOrNoneBox) ? text(kIdsAllOrNone)
                                                                 : std::to_string(record->DefMinQty);
    // A negative default display falls back to the form's quantity, so "1,000" gives 1000 with a
    // comma separator; a default of 0 is kept as 0.
    f.DisplayQty = record->DefDisplay >= 0 ? record->DefDisplay : QtyOfText(in.QtyText);
    f.Discretion = record->DefDiscretion;
    f.PegOffset = f.Pegged ? record->DefPegDiff : 0.0;
    f.PegTypeText = f.Pegged ? PegTypeToString(record->PegType) : std::string();
    // An empty pegPrice function gives 0.0, which still passes the peg price check in
    // CheckAttribs.
    f.PegPrice = f.Pegged && pegPrice ? pegPrice(record->PegPriceText, record->PegPriceOffset) : 0.0;
}

} // namespace tvl::dialogs
