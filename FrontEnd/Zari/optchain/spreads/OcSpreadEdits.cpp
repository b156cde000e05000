// The spread pane's cell edits: numbers must be whole and above 0, text fields may not hold the
// list separator or '~' (no saved list or wire field could carry them).
#include "FrontEnd/Zari/optchain/spreads/OcSpreadEdits.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tvl::optchain::spreads {

namespace {
// The whole text apart from outer blanks must be the number: " 12 " gives 12, while "12x", "1.5",
// "+5", "0" and "-3" are refused. The caller's value is written only on success, so a field can be
// passed in directly.
bool PositiveInt(const std::string& text, int& value)
{
    std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    if (a == std::string::npos)
        return false;
    const char* first = text.data() + a;
    const char* last = text.data() + b + 1;
    int v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // The error code catches text without a number and numbers too large for an int, such as
    // 99999999999. Comparing end with last catches trailing characters, as in "12x".
    if (ec != std::errc() || end != last || v <= 0)
        return false; // the field keeps its value
    value = v;
    return true;
}

// Cuts blanks only; tabs and other white space stay. A text of nothing but blanks becomes empty.
std::string Trim(const std::string& t)
{
    const auto a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

bool Storable(const std::string& t, char separator)
{
    return t.find(separator) == std::string::npos && t.find('~') == std::string::npos;
}
} // namespace

// The qualifier and stop cells follow flags on the spread, so whether they can be edited changes
// with its state; columns not listed are read-only.
bool SpreadColumnEditable(const COcSpread& s, int column)
{
    switch (column) {
    case kColName: case kColQty: case kColPrice: case kColDest: case kColAccount: case kColTif:
        return true;
    case kColQualifier:
        return s.QualifierEnabled;
    case kColStop:
        return s.StopEnabled;
    default:
        return false;
    }
}

// A lock closes every cell here but open/close, which depends on OpenCloseEditable instead. A
// stock leg can only have its side and ratio changed, and only while unlocked.
bool LegColumnEditable(const COcLeg& l, int column)
{
    switch (column) {
    case kLegColSide:
    case kLegColRatio:
        return !l.Locked;
    case kLegColOpenClose:
        return !l.Stock && l.OpenCloseEditable;
    case kLegColExpiry:
    case kLegColStrike:
    case kLegColCallPut:
        return !l.Stock && !l.Locked;
    default:
        return false;
    }
}

bool ApplyQualifierEdit(COcSpreadModel& model, int spread, const std::string& text, int id)
{
    if (spread < 0 || spread >= model.Count() || !model.Spread(spread).QualifierEnabled)
        return false;
    // Id 0 stands for "None": its caption is replaced by an empty text, so the word itself is
    // never stored as a qualifier.
    model.SetQualifier(spread, id ? text : std::string(), id);
    return true;
}

bool ApplySpreadEdit(COcSpreadModel& model, int spread, int column, const std::string& given, char separator)
{
    if (spread < 0 || spread >= model.Count())
        return false;
    COcSpread& s = model.Spread(spread);
    // Trimming comes before the checks, so a name of blanks counts as empty and is refused below.
    // The other text fields may be emptied.
    const std::string text = Trim(given);
    if (!SpreadColumnEditable(s, column) || !Storable(text, separator))
        return false;
    switch (column) {
    case kColName:
        if (text.empty())
            return false;
        s.Name = text;
        return true;
    case kColQty:
        return PositiveInt(text, s.Qty);
    case kColPrice:
        model.SetPrice(spread, text);
        return true;
    case kColStop:
        s.StopPrice = text;
        return true;
    case kColDest:
        s.Dest = text;
        return true;
    case kColAccount:
        // Another account may or may not let the trader choose open or close.
        s.Account = text;
        // The account is stored first, so the legs are updated with the new one in place.
        model.UpdateAllOpenClose(spread);
        return true;
    case kColTif:
        s.Tif = text;
        return true;
    // The qualifier column ends here although it can be editable: it needs an id, which only
    // ApplyQualifierEdit takes.
    default:
        return false;
    }
}

// Side, open/close and call/put are chosen by id and ignore the text; expiry, strike and ratio use
// the text and ignore the id. A refused edit changes nothing in the leg.
bool ApplyLegEdit(COcSpreadModel& model, int spread, int leg, int column, const std::string& text, int id)
{
    if (spread < 0 || spread >= model.Count())
        return false;
    COcSpread& s = model.Spread(spread);
    if (leg < 0 || leg >= static_cast<int>(s.Legs.size()))
        return false;
    COcLeg& l = s.Legs[static_cast<std::size_t>(leg)];
    if (!LegColumnEditable(l, column))
        return false;
    if (column == kLegColSide) {
        // Short is a side for stock legs only; an option leg takes buy or sell.
        if (id != kBuyText && id != kSellText && !(l.Stock && id == kShortText))
            return false;
        l.Side = id;
        model.ColorLegSide(l);
        // The colour and the open/close state depend on the side, so both are brought up to date
        // after it changes.
        model.UpdateOpenClose(spread, leg, false, false);
        return true;
    }
    if (column == kLegColOpenClose) {
        if (id != kOpenText && id != kCloseText)
            return false;
        l.OpenClose = id;
        return true;
    }
    // Expiry and strike come from the leg's choices (any text while it has none yet).
    auto offered = [&text](const std::vector<std::string>& choices) {
        // The text must equal a choice exactly, since it is not trimmed here.
        return choices.empty() || std::find(choices.begin(), choices.end(), text) != choices.end();
    };
    if (column == kLegColExpiry) {
        if (!offered(l.ExpiryChoices))
            return false;
        l.Expiry = text;
        return true;
    }
    if (column == kLegColStrike) {
        if (!offered(l.StrikeChoices))
            return false;
        l.Strike = text;
        return true;
    }
    if (column == kLegColCallPut) {
        if (id != kCallText && id != kPutText)
            return false;
        l.CallPut = id;
        return true;
    }
    // Only the ratio is left at this point, because LegColumnEditable refused the columns that
    // have no branch. A new editable column needs its own branch above, or its text would be
    // stored as the ratio.
    int ratio = 0;
    if (!PositiveInt(text, ratio))
        return false;
    l.Ratio = ratio;
    return true;
}

} // namespace tvl::optchain::spreads
