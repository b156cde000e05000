// The "General Settings" dialog without a widget: section "Defaults" of spandle.ini read at opening
// (empty times get their defaults written) and written back on OK, and the account and destination
// lists it edits.
#pragma once
#include "addons/shared/clsIniFile.h"

#include <string>
#include <vector>

namespace tvl::spandler {

struct GeneralSettings {
    std::string Acct, ListedDest, OtcDest, Interval, BuyPrice, SellPrice;
    int StartTime = 0, EndTime = 0; // seconds from midnight
    bool IgnoreTotalQty = false;
    std::vector<std::string> accounts, destinations;
    // What the drop-downs offer: the default account's accounts, the two destination fields'
    // destinations. They start as the lists and then only grow until the dialog closes.
    std::vector<std::string> accountChoices, destinationChoices;
    std::vector<std::string> priceChoices{"(Bid)", "(Ask)", "(Last)", "MKT"};

    // The lists as read at opening, offered by the drop-downs too.
    void SetLists(std::vector<std::string> accountList, std::vector<std::string> destinationList);
    // A name added goes to its list and to the drop-downs that offer it; a name deleted from the
    // list (RemoveAt) can still be picked in them.
    void AddAccount(const std::string& name);
    void AddDestination(const std::string& name);

    // Opening's first step: the nine keys.
    void Load(addons::clsIniFile& ini);
    // OK's first step: the nine keys in their order.
    void Save(addons::clsIniFile& ini) const;

    // The selected entry of a list goes; an index outside the list does nothing.
    static void RemoveAt(std::vector<std::string>& list, int index);
};

// "8:30:00 AM" of a time of day, as the settings file holds it.
std::string TimeOfDayAmPm(int secondsOfDay);

} // namespace tvl::spandler
