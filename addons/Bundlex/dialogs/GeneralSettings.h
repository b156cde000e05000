// The rules of "Basket Info Columns" (general settings) without its window: the check lists that
// mirror the main window's flag texts, colours, rounding, confirmations, reserve and decimals, and
// OK's writes to basket.ini in their order.
#pragma once
#include "addons/Bundlex/core/BasketSettings.h"
#include "addons/Bundlex/core/BasketWindowParts.h"
#include "addons/shared/clsIniFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

inline constexpr std::int32_t kButtonFace = -2147483633; // the system's button-face colour

extern const char* const kItemsColsNames[20];
extern const char* const kInfoColsNames[13];
extern const char* const kButtonsNames[21];

enum class FlagList { Items, Info, Buttons };

class GeneralSettingsModel {
public:
    explicit GeneralSettingsModel(BasketSettings& settings) : s_(settings) {}

    // The three check lists' ticks (item n at [n - 1]).
    std::vector<bool> itemTicks, infoTicks, buttonTicks;
    std::array<std::int32_t, 3> colours{kButtonFace, kButtonFace, kButtonFace}; // buy, sell, short
    int round = -1;                  // 0 "Ones", 1 "Tens", 2 "Hundreds", -1 none
    std::array<int, 3> confirm{};    // send, cancel, change: 0, 1 or 2 (greyed)
    int display = 0, showAll = 0, basketButtons = 0, reserve = 0;
    std::string reserveText;
    int decimals = -1;               // 0 "2", 1 "3", 2 "4", -1 none

    // Loads every control from the flag texts, basket.ini and the main window's column widths.
    void Load(const BasketWindowParts& window);
    // The user ticks or unticks item n (from 1): its flag character flips.
    void Toggle(FlagList list, int n);
    void SelectAll(FlagList list);
    void ClearAll(FlagList list);
    // Whether Select All / Clear All of the list do anything now.
    bool ListEnabled(FlagList list) const { return list != FlagList::Info || display == 1; }
    void SetRound(int option);
    // The chooser's colour for button i (0 buy, 1 sell, 2 short); 0 puts back the stored one.
    void ChooseColour(int i, std::int32_t chosen);
    void RestoreDefaults() { colours = {kButtonFace, kButtonFace, kButtonFace}; }
    // The refusal of a reserve quantity that is not a whole number of 0 or more; empty when it is one.
    std::string ReserveRefusal() const;
    // "OK": the refusal above, or basket.ini written in order and an empty text.
    std::string Ok();

    const std::string& Flags(FlagList list) const;

private:
    std::string& FlagText(FlagList list);
    std::vector<bool>& Ticks(FlagList list);
    std::string Read(const char* section, const char* key, const char* def);
    void Write(const char* section, const char* key, const std::string& value);

    BasketSettings& s_;
    addons::clsIniFile ini_;
    bool selectingAll_ = false, loading_ = false;
};

} // namespace tvl::bundlex
