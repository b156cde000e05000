// A hotkey's default account, one row a window: each takes the symbol's own account, the account
// that holds the symbol (account choice 0 or 1) and the destination's in its own order; the quote
// lists then the station's account of the instrument.
#include "FrontEnd/Zari/hotkeyorders/HotkeyOrders.h"

#include <gtest/gtest.h>

namespace {

using tvl::hotkeyorders::AccountOrder;

// Every source of a default account answers its own name, or nothing when it is switched off.
struct AccountHost : tvl::hotkeyorders::IHotkeyOrderHost, tvl::hotkeyorders::IHotkeyOrderGate {
    tvl::hotkeyorders::HotkeyOrderSettings settings;
    AccountOrder order = AccountOrder::SymbolFirst;
    bool symbolAccount = true, position = true, destAccount = true;
    std::vector<std::string> asked;

    std::string ResString(int id) const override { return "#" + std::to_string(id); }
    void Warn(const std::string&, int) override {}
    bool AskYesNo(const std::string&, int) override { return true; }
    bool ConfirmOrder(COrderMsg&, const std::string&) override { return true; }
    const tvl::hotkeyorders::HotkeyOrderSettings& OrderSettings() const override { return settings; }
    AccountOrder DefaultAccountOrder() const override { return order; }
    std::string SymbolAccount(const std::string& sym) override
    {
        asked.push_back("symbol " + sym);
        return symbolAccount ? "SYM" : "";
    }
    std::string PositionAccount(const std::string& sym) override
    {
        asked.push_back("position " + sym);
        return position ? "POS" : "";
    }
    std::string DestDefaultAccount(const std::string& dest, char) override
    {
        asked.push_back("destination " + dest);
        return destAccount ? "DST" : "";
    }
    std::string InstrumentAccount(const std::string&, char instrument) override
    {
        return instrument == 'E' ? "INS" : "";
    }
    bool IsKnownAccount(const std::string&) override { return true; }
    double PriceTextValue(const std::string&, double, const CQuoteInfo*) override { return 0; }
    void ApplyPriceType(COrderMsg&, const std::string&, const std::string&, double, const CQuoteInfo*) override {}
    bool SendOrder(COrderMsg&, const CQuoteInfo*, bool) override { return true; }
};

} // namespace

TEST(HotkeyDefaultAccount, EachWindowTakesItsSourcesInItsOwnOrder)
{
    struct Case {
        const char* window;
        AccountOrder order;
        // By the account choice -1, 0 and 1 with every source answering; then with the first
        // source silent (choice 0), and with only the last one answering (choice 0).
        const char* byChoice[3];
        const char* firstSilent;
        const char* lastOnly;
        // Every source of the symbol and destination silent: the station's account of the
        // instrument, which only the quote lists fall back on.
        const char* noneNamed;
    };
    // The top ten's hotkeys are actions only: it has no row.
    const Case cases[] = {
        {"stock watch", AccountOrder::DestinationFirst, {"DST", "DST", "DST"}, "POS", "SYM", "INS"},
        {"position summary", AccountOrder::SymbolFirst, {"SYM", "SYM", "SYM"}, "POS", "DST", ""},
        {"options risk", AccountOrder::SymbolFirst, {"SYM", "SYM", "SYM"}, "POS", "DST", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        for (int choice : {-1, 0, 1}) {
            AccountHost host;
            host.order = c.order;
            host.settings.AcctByPos = choice;
            tvl::hotkeyorders::CHotkeyOrders rules(host, host);
            EXPECT_EQ(rules.DefaultAccount("IBM", "NYSE", 'E'), c.byChoice[choice + 1]) << "choice " << choice;
        }
        AccountHost host;
        host.order = c.order;
        host.settings.AcctByPos = 0;
        tvl::hotkeyorders::CHotkeyOrders rules(host, host);
        (c.order == AccountOrder::DestinationFirst ? host.destAccount : host.symbolAccount) = false;
        EXPECT_EQ(rules.DefaultAccount("IBM", "NYSE", 'E'), c.firstSilent);
        host.position = false;
        EXPECT_EQ(rules.DefaultAccount("IBM", "NYSE", 'E'), c.lastOnly);
        // Another account choice skips the position: the last source answers.
        host.settings.AcctByPos = 2;
        host.position = true;
        host.asked.clear();
        EXPECT_EQ(rules.DefaultAccount("IBM", "NYSE", 'E'), c.lastOnly);
        EXPECT_EQ(host.asked.size(), 2u) << "the position is not asked for under choice 2";
        host.symbolAccount = host.destAccount = false;
        EXPECT_EQ(rules.DefaultAccount("IBM", "NYSE", 'E'), c.noneNamed);
    }
}
