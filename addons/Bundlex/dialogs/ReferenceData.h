// The rules of " Account Setup" and "Reset Basket/Trade Sequence Number" without their windows: the
// two account lists and their one-transaction save, and the checked sequence numbers.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/BasketSettings.h"
#include "addons/shared/clsIniFile.h"

#include <string>
#include <vector>

namespace tvl::bundlex {

struct AccountSetup {
    std::vector<std::string> lvAccounts;  // "Available Accounts"
    std::vector<std::string> cboDefault;  // the default box's own copy of the names
    std::string defaultText;              // the default box's text

    // tblAccount in strAcct order, each name trimmed; the last default row names the default. False
    // with the database's words when the read fails (the lists keep what was read).
    bool Load(const BasketDb& db, std::string* error);
    // "Add Account": the name upper-cased, not trimmed, into both lists; an empty name adds nothing.
    void AddAccount(const std::string& typed);
    // "Delete Selected Account": the entry leaves the account list only.
    void DeleteAt(int index);
    // "OK": tblAccount rewritten from the account list, the row equal to the default text marked, all
    // in one transaction. False with the database's words when anything fails; nothing changes then.
    bool Save(BasketDb& db, std::string* error) const;
};

struct SeqResult {
    bool ok = false;
    std::string text;  // the message shown
    std::string title; // its title
};

class SequenceReset {
public:
    SequenceReset();
    // What basket.ini holds ("1" when absent).
    std::string txtNextBasketNo, txtNextTradeNo;

    // "Set Basket No" / "Set Trade No": a number (the file's decimal point) that rounds, half to even,
    // to 1-99999 or 1-9999 is written as typed, set in the settings and shown; any other text is
    // refused and nothing changes.
    SeqResult SetBasketNo(const std::string& typed, BasketSettings& settings);
    SeqResult SetTradeNo(const std::string& typed, BasketSettings& settings);

private:
    addons::clsIniFile ini_;
};

} // namespace tvl::bundlex
