// What the order-entry settings pages need of the station and the cache besides the settings store:
// the cache's destination and listing-exchange tables, the accounts, and the station switches that
// decide which pages the sheet adds and what they offer.
#pragma once
#include "FrontEnd/Zari/oesettings/core/DestGridModel.h"
#include "FrontEnd/Zari/oesettings/core/ListExchModel.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGlobalSettings;
class QDialog;
class QWidget;

struct OePageEnv {
    CGlobalSettings* settings = nullptr;
    DestRecords* dests = nullptr;        // the cache's destination list (edited by the destinations page)
    ListExchRecords* listExch = nullptr; // the cache's listing-exchange table
    std::vector<CDestGridModel::Account> accounts;
    int marketCode = 0;
    char stationType = 0;      // 'L': a station of the limited type
    bool secondStop = false;   // the shell's second stop switch
    bool priceFlag08 = false;  // bit 0x08 of the station configuration's flag byte
    bool stopFlag100 = false;  // bit 0x100 of the first station flag word
    bool futures = false;      // the trader may trade futures
    bool options = false;      // the trader may trade options
    bool managerMode = false;  // the global manager flag; also drops the basket page
    bool listOe = false;       // the "ListOE" command-line switch
    std::string decimalSeparator = ".";
    // Asks the cache to refresh (after the position delta tolerance changed).
    std::function<void()> refreshCache;
    // Makes the options order-entry choices dialog over the five after-order values (AfterAction,
    // AfterFocus, ClearAction, SymAcctChg, PosChg), which it writes back when it is accepted; the
    // dialog belongs to the global sheet. Without it the options page's button does nothing.
    std::function<std::unique_ptr<QDialog>(QWidget* parent, int (&values)[5])> makeOoeChoices;
};
