// The panel's rules: slice count and total, field steps, option set-up and the desk-order drop.
#include "addons/Spandler/core/EntryPanel.h"

#include "addons/Spandler/core/OptionSymbol.h"
#include "addons/shared/VbText.h"

#include <cmath>

namespace tvl::spandler {

// Only the five option fields are switched off, captions included. They stay so until SymbolLeft
// reads an option symbol. The destination list is not fixed and is left out here, because
// SymbolLeft picks it by the kind of symbol.
void EntryPanel::FillFixedLists() {
    side.items = {"BUY", "SELL", "SHORT"};
    price.items = {"(Bid)", "(Ask)", "(Last)", "MKT"};
    expAct.items = {"N - Do Nothing", "X - Cancel", "M - Change to MKT", "U - Update to Current Price"};
    pc.items = {"Call", "Put"};
    covered.items = {"Covered", "Uncovered"};
    oc.items = {"Open", "Close"};
    for (ComboField* f : {&strike, &exp, &pc, &covered, &oc})
        f->enabled = f->captionEnabled = false;
}

void EntryPanel::SetInterval(std::string text) {
    inter = std::move(text);
    CalcSlices();
}

// The quantity plays no part in the slice count. The recount is made because it ends in SetSlices,
// which works out the total from the new quantity.
void EntryPanel::SetQuantity(std::string text) {
    qty = std::move(text);
    CalcSlices();
}

// Typed and computed counts both pass through here, so the total follows either. Only a typed one
// clears slicesComputed; CalcSlices passes false to keep the flag it has just set.
void EntryPanel::SetSlices(std::string text, bool typed) {
    slices = std::move(text);
    if (typed)
        slicesComputed = false;
    totalQty = TotalQuantity(qty, slices);
}

void EntryPanel::SetTimes(std::int64_t start, std::int64_t end) {
    startTime = start;
    endTime = end;
    CalcSlices();
}

// Divides the whole minutes between start and end by the interval: 8:30 to 15:00 is 390 minutes,
// so an interval of 5 gives 78 slices. Each early return leaves the slice text as it was.
void EntryPanel::CalcSlices() {
    const auto interval = addons::StrictNumber(inter);
    if (!interval) { // a conversion failure empties the total
        totalQty.clear();
        return;
    }
    // A zero interval keeps the present count and total, unlike an unreadable one, which empties
    // the total.
    if (*interval == 0)
        return;
    // Rounds down to the minute on both sides of zero: 61 seconds give 1, -61 give -2. Each end
    // loses its seconds before the subtraction, so 8:30:59 to 8:31:00 counts as one minute.
    auto minuteOf = [](std::int64_t secs) { return secs >= 0 ? secs / 60 : -((-secs + 59) / 60); };
    const std::int64_t span = minuteOf(endTime) - minuteOf(startTime);
    // Two times within the same minute give a span of 0, which passes and yields a count of zero.
    if (span < 0) {
        if (showMessage)
            showMessage("Start time is after end time.");
        return;
    }
    const double per = addons::Val(inter);
    if (per == 0) { // division by zero
        totalQty.clear();
        return;
    }
    const auto count = addons::ToInt(double(span) / per);
    if (!count) {
        if (showMessage)
            showMessage("There was an error calculating the number of slices.\n6 Overflow");
        return;
    }
    slicesComputed = true;
    SetSlices(std::to_string(*count), false);
}

void EntryPanel::IntervalKey(StepKey key) {
    if (auto t = StepInterval(inter, key))
        SetInterval(*t);
}

void EntryPanel::QuantityKey(StepKey key) {
    if (auto t = StepQuantity(qty, key))
        SetQuantity(*t);
}

// Any key-down drops the computed mark, even one that leaves the text alone. An arrow's new text
// counts as typed.
void EntryPanel::SlicesKey(std::optional<StepKey> key) {
    if (key)
        if (auto t = StepSlices(slices, *key))
            SetSlices(*t, true);
    slicesComputed = false;
}

void EntryPanel::ModifierKey(std::optional<StepKey> key) {
    if (auto t = StepModifier(mod, key))
        mod = *t;
}

bool EntryPanel::SideLetter(char key) {
    if (auto t = SideForLetter(key)) {
        side.text = *t;
        return true;
    }
    return false;
}

bool EntryPanel::PriceLetter(char key) {
    if (auto t = PriceForLetter(key)) {
        price.text = *t;
        return true;
    }
    return false;
}

void EntryPanel::ExpirationActionLetter(char key) {
    if (auto t = ExpirationActionForLetter(key))
        expAct.text = *t;
}

// Switching off also empties the five texts, so nothing of an earlier option remains with a stock
// symbol. Switching on leaves the texts for the caller to fill, and the item lists are not touched
// either way.
void EntryPanel::SwitchOptionFields(bool on) {
    for (ComboField* f : {&strike, &exp, &pc, &covered, &oc}) {
        f->enabled = f->captionEnabled = on;
        if (!on)
            f->text.clear();
    }
}

void EntryPanel::SymbolLeft(int todayYear, int todayMonth) {
    const OptionSymbolParts parts = DecodeOptionSymbol(sym, todayYear, todayMonth);
    const std::string trimmed = TrimBlanks(sym);
    if (parts.Form == OptionSymbolParts::Kind::Stock) {
        optionOrder = false;
        dest.items = loadDestinations ? loadDestinations() : std::vector<std::string>{};
        // The length of the trimmed symbol decides: three letters or fewer take the listed
        // default, four or more the OTC one. Drop uses the same rule.
        dest.text = trimmed.size() < 4 ? defaults.ListedDest : defaults.OtcDest;
        SwitchOptionFields(false);
    } else {
        optionOrder = true;
        dest.items = OptionExchanges();
        dest.text.clear();
        SwitchOptionFields(true);
        covered.text = "Covered";
        oc.text = "Open";
        strike.items.clear();
        strike.text.clear();
        // Must come after SwitchOptionFields(true), which would enable the three fields again.
        // Their captions stay enabled.
        if (parts.Locked)
            strike.enabled = exp.enabled = pc.enabled = false;
        if (parts.Form == OptionSymbolParts::Kind::Undecodable) {
            if (showMessage)
                showMessage("Error decoding option symbol.");
        } else {
            // An expiration or put/call that was not decoded leaves the field's earlier text in
            // place, whereas the strike was cleared above.
            if (parts.Expiration)
                exp.text = *parts.Expiration;
            if (parts.PutCall)
                pc.text = *parts.PutCall;
            strike.items = parts.StrikeChoices;
            if (parts.Strike)
                strike.text = *parts.Strike;
        }
    }
    // The default price is set again each time the symbol is left, for stocks and options alike,
    // and replaces a price picked before. With any other side text the price stays.
    const std::string s = TrimBlanks(side.text);
    if (s == "BUY")
        price.text = defaults.BuyPrice;
    else if (s == "SELL" || s == "SHORT")
        price.text = defaults.SellPrice;
}

bool EntryPanel::Drop(std::string_view text) {
    const auto d = ParseDeskDrop(text);
    if (!d)
        return false;
    side.text = d->Side;
    sym = d->Symbol;
    price.text = d->Price;
    acct.text = d->Account;
    desk = DeskState{true, d->TotalQty, d->RecordId, d->NoForward};
    // Comes before the split at the end, which divides by the slice count that this recount can
    // change.
    SetInterval(std::to_string(defaults.Interval));
    dest.text = TrimBlanks(d->Symbol).size() < 4 ? defaults.ListedDest : defaults.OtcDest;
    SetQuantity("");
    // Must follow SetQuantity(""), whose recount empties the total because the quantity is empty.
    totalQty = std::to_string(d->TotalQty);
    deskCaption = "Desk: " + std::to_string(d->TotalQty);
    deskCaptionShown = true;
    // Rounding the share down keeps the slices from exceeding the desk order: 1000 over 3 slices
    // gives 333 each. When the interval allows a recount, SetQuantity then replaces the total with
    // 999, while the caption still shows 1000. With fewer than one slice the quantity stays empty
    // and the total stays at the full order.
    if (addons::Val(slices) >= 1) {
        const double n = addons::RoundHalfEven(addons::Val(slices));
        SetQuantity(std::to_string(static_cast<std::int64_t>(std::floor(d->TotalQty / n))));
    }
    return true;
}

} // namespace tvl::spandler
