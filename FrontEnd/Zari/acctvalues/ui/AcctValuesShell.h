// What the account values window needs of the running program: the accounts, one account's
// values looked up by its name at every refresh, the day-buying-power mode and money texts.
#pragma once
#include "FrontEnd/Zari/acctvalues/AcctValuesModel.h"

#include <optional>
#include <string>
#include <vector>

class CBaseFrame;

namespace tvl::acctvalues {

class IAcctValuesShell {
public:
    virtual ~IAcctValuesShell() = default;
    virtual std::vector<std::string> AccountNames() const = 0;
    // None while the cache has no record of the account (or is rebuilding its records).
    virtual std::optional<AcctValues> ValuesOf(const std::string& acct) const = 0;
    virtual bool DayBpMode() const = 0;
    // The money formatter: thousands separators, negatives in parentheses, cents by the setting.
    virtual std::string Money(double amount) const = 0;
    virtual std::string Title() const = 0;
    // The window under position messages (35) of the accounts.
    virtual void Register(CBaseFrame& window, const std::vector<std::string>& accounts, bool on) = 0;
    virtual std::string SettingsFile() const = 0;
    virtual std::string NotApplicable() const { return "n/a"; }
};

} // namespace tvl::acctvalues
