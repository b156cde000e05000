// The slicing window's entry panel without a widget: the fields' texts, lists and enabled states,
// and what keys, the symbol's loss of focus, a desk-order drop and the slice count do to them.
#pragma once
#include "addons/Spandler/core/DeskDrop.h"
#include "addons/Spandler/core/EntryKeys.h"
#include "addons/Spandler/core/SpandlerSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl::spandler {

struct ComboField {
    std::string text;
    std::vector<std::string> items;
    bool enabled = true;
    bool captionEnabled = true;
};

// The desk order the panel slices, from the last drop until the next Send.
struct DeskState {
    bool active = false;
    std::int32_t totalQty = 0;
    std::int32_t recordId = 0;
    bool noForward = false;
};

class EntryPanel {
public:
    // Asked of the window: the enabled destinations of the database, an error box, and an
    // OK/Cancel question (its answer changes nothing here).
    std::function<std::vector<std::string>()> loadDestinations;
    std::function<void(const std::string&)> showMessage;

    ComboField side, price, dest, acct, expAct;
    ComboField strike, exp, pc, covered, oc;
    std::string qty, sym, mod = "0.00", inter, slices, totalQty;
    // The slice count was written by CalcSlices (shown in blue) rather than typed.
    bool slicesComputed = false;
    bool optionOrder = false;
    // Start and end as local seconds (date included).
    std::int64_t startTime = 0, endTime = 0;
    DeskState desk;
    std::string deskCaption;
    bool deskCaptionShown = false;
    SpandlerDefaults defaults;

    // The fixed lists and the option fields switched off, as at the window's start.
    void FillFixedLists();

    // Text changes: the interval's and the quantity's recount the slices, the count's the total.
    void SetInterval(std::string text);
    void SetQuantity(std::string text);
    void SetSlices(std::string text, bool typed);
    void SetTimes(std::int64_t start, std::int64_t end);

    // The slice count from start, end and interval, and the total from it.
    void CalcSlices();

    // Key-downs of the stepping fields; a key other than the arrows passes other = true.
    void IntervalKey(StepKey key);
    void QuantityKey(StepKey key);
    void SlicesKey(std::optional<StepKey> key);
    void ModifierKey(std::optional<StepKey> key);
    // Letter key-ups; true when the focus moves on (side to quantity, price to modifier).
    bool SideLetter(char key);
    bool PriceLetter(char key);
    void ExpirationActionLetter(char key);

    // The symbol field lost the focus: stock or option set-up, decoding, price default.
    void SymbolLeft(int todayYear, int todayMonth);

    // A dropped text; false (nothing changed) when it is no desk order.
    bool Drop(std::string_view text);

private:
    void SwitchOptionFields(bool on);
};

} // namespace tvl::spandler
