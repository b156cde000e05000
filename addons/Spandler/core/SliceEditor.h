// The slice editor without a widget: one slice row's ten editable texts, loaded by position, saved
// or removed by the row's key (the list may change while it is open), and its arrow-key steps.
#pragma once
#include "addons/Spandler/core/EntryKeys.h"
#include "addons/Spandler/core/SliceBook.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::spandler {

class SliceEditor {
public:
    std::string side, qty, sym, price, mod, acct, dest, expTime, expAct;
    // The picker's time of day in seconds.
    int sendTime = 0;
    std::vector<std::string> sides{"BUY", "SELL", "SHORT"}, prices{"(Bid)", "(Ask)", "(Last)", "MKT"},
        expActs{"N - Do Nothing", "X - Cancel", "M - Change to MKT", "U - Update to Current Price"};

    const std::string& Key() const { return key_; }

    // Row intRowNum (1-based) of the slices; false when there is none.
    bool LoadOrder(const SliceBook& book, int intRowNum);
    // Writes the ten texts into the remembered row; false (nothing written) when it is gone.
    // now is the local time (seconds since the epoch) a time that was "ASAP" or "N/A" is dated by.
    bool Save(SliceBook& book, std::int64_t now) const;
    // Removes the remembered row whatever its status, cancelling nothing; false when it is gone.
    bool CancelSlice(SliceBook& book) const;

    // Key-ups of the modifier (any key; Up and Down step by 0.01).
    void ModifierKeyUp(std::optional<StepKey> key);
    // Key-downs of the expiration time (any key, arrows step) and of the picker (arrows step).
    void ExpTimeKeyDown(std::optional<StepKey> key, int nowSecondsOfDay);
    void SendTimeKeyDown(StepKey key);

private:
    std::string key_;
    // The picker's time as loaded: an "ASAP" slice saved with it unchanged stays "ASAP".
    int loadedSendTime_ = 0;
};

} // namespace tvl::spandler
