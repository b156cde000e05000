// What the account values window needs of the running program: the accounts, one account's
// values looked up by its name at every refresh, the day-buying-power mode and money texts.
#pragma once
#include "FrontEnd/Zari/acctvalues/AcctValuesModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;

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
    // The lists' font, key SkinFont in the settings store's form; none when it cannot be read.
    struct ListFont {
        std::string face;
        int points = 0;
        bool bold = false, italic = false;
    };
    virtual std::optional<ListFont> ReadListFont(const std::string& section) const = 0;
    virtual void WriteListFont(const std::string& section, const ListFont& font) = 0;
    // The window's link group told a symbol, from this window.
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) = 0;
    // A command of the main window (the mail window 32782, leaving the application 57665).
    virtual void RunMainCommand(unsigned id) = 0;
    // The station's hotkey table while hotkeys are on, and the application-wide action of one of its
    // rows, run for this window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) = 0;
};

} // namespace tvl::acctvalues
