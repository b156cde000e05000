// Stock watch hotkeys over a recording host and order gate: the two command ranges, the action
// codes, orders by side code and quantity rule against the cache's position, the account rules,
// swipe fan-out with its limit, and the Level 1 completion of a failed equity hotkey.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/quotelists/SwHotkeys.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "msg/orders/OrderMsg.h"

namespace {

using tvl::quotelists::CSwHotkeys;

// What the test keeps of an order (orders are not copied).
struct SwSent {
    explicit SwSent(const COrderMsg& o) : Sym(o.Sym), Dest(o.Dest), Acct(o.Acct), Side(o.Side), Source(o.Source), Qty(o.Qty) {}
    std::string Sym, Dest, Acct;
    char Side, Source;
    int Qty;
};

struct SwHkHost : tvl::hotkeyorders::IHotkeyOrderHost, tvl::hotkeyorders::IHotkeyOrderGate {
    tvl::hotkeyorders::HotkeyOrderSettings settings;
    std::map<std::string, int> positions; // "sym acct" -> signed quantity
    std::map<std::string, std::vector<std::string>> swipes;
    std::vector<std::string> warnings;
    std::vector<SwSent> sent, handedOver;

    std::string ResString(int id) const override
    {
        switch (id) {
        case 6101: return "Current";
        case 2600: return "Default";
        case 2709: return "Buy";
        case 2710: return "Sell";
        case 2714: return "Limit";
        default: return "#" + std::to_string(id);
        }
    }
    void Warn(const std::string& text, int) override { warnings.push_back(text); }
    bool AskYesNo(const std::string&, int) override { return true; }
    bool ConfirmOrder(COrderMsg&, const std::string&) override { return true; }
    const tvl::hotkeyorders::HotkeyOrderSettings& OrderSettings() const override { return settings; }
    std::string DefaultDest(char) override { return "NSDQ"; }
    std::string DestDefaultAccount(const std::string& dest, char) override { return dest == "NYSE" ? "B2" : "A1"; }
    bool IsKnownAccount(const std::string& acct) override { return acct == "A1" || acct == "B2"; }
    double PriceTextValue(const std::string& text, double offset, const CQuoteInfo*) override { return std::atof(text.c_str()) + offset; }
    void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& type, double,
                        const CQuoteInfo*) override
    {
        o.PriceType = type == "Limit" ? 5 : 1;
        o.LmtPrice = std::atof(price.c_str());
    }
    void HandOrderToLevelOne(const COrderMsg& o, int) override { handedOver.emplace_back(o); }
    std::vector<std::string> DestinationList(const std::string& dest, char) override
    {
        auto it = swipes.find(dest);
        return it == swipes.end() ? std::vector<std::string>{} : it->second;
    }
    int PositionQty(const std::string& sym, const std::string& acct, char) override
    {
        auto it = positions.find(sym + " " + acct);
        return it == positions.end() ? 0 : it->second;
    }
    bool SendOrder(COrderMsg& o, const CQuoteInfo*, bool) override
    {
        sent.emplace_back(o);
        return true;
    }
};

struct SwHotkeysTest : ::testing::Test {
    SwHkHost host;
    CSwHotkeys keys{host, host};
    CQuoteInfo quote;
    CSwRow row;
    std::map<unsigned, CHotKeyRow> table;
    CHotKeyRow pressed;
    std::vector<unsigned> commands;
    std::vector<int> orderWindows;

    void SetUp() override
    {
        quote.Sym = "IBM";
        quote.Instrument = 'E';
        row.Quote = &quote;
        row.Symbol = "IBM";
        host.settings.QtyToOpen = 100;
        keys.findHotkey = [this](unsigned id) -> CHotKeyRow* {
            auto it = table.find(id);
            if (it == table.end())
                return nullptr;
            pressed = it->second;
            return &pressed;
        };
        keys.runCommand = [this](unsigned id) { commands.push_back(id); };
        keys.openOrderWindow = [this](int side) { orderWindows.push_back(side); };
    }
    static CHotKeyRow Order(int sideCode, int qtyRule)
    {
        CHotKeyRow hk;
        hk.Kind = hk::kKindOrder;
        hk.Action = sideCode;
        hk.Quantity = qtyRule;
        hk.Symbol = "Current";
        hk.Account = "Default";
        hk.Destination = "Default";
        hk.Tif = "DAY";
        hk.LimitBase = "10.00";
        hk.OrderType = 5;
        hk.RepeatCount = 1;
        hk.Currency = "Default";
        return hk;
    }
    static CHotKeyRow Action(int code)
    {
        CHotKeyRow hk;
        hk.Kind = hk::kKindAction;
        hk.Action = code;
        return hk;
    }
};

// An order hotkey sends only from the second range; action hotkeys act from either.
TEST_F(SwHotkeysTest, SecondRangeSendsOrdersBothRangesRunActions)
{
    table[11001] = Order(1, 200);
    table[11002] = Action(13);
    table[11003] = Action(19);
    EXPECT_TRUE(keys.OnHotkeyCommand(11001, false, &row));
    EXPECT_TRUE(host.sent.empty()) << "the first range never sends";
    EXPECT_TRUE(keys.OnHotkeyCommand(13001, true, &row));
    ASSERT_EQ(host.sent.size(), 1u);
    const SwSent& o = host.sent[0];
    EXPECT_EQ(o.Sym, "IBM");
    EXPECT_EQ(o.Side, 'B');
    EXPECT_EQ(o.Qty, 200);
    EXPECT_EQ(o.Dest, "NSDQ");
    EXPECT_EQ(o.Acct, "A1");
    EXPECT_EQ(o.Source, 'C');
    EXPECT_EQ(keys.LastCommand(), 11001u);

    EXPECT_TRUE(keys.OnHotkeyCommand(11002, false, &row));
    EXPECT_TRUE(keys.OnHotkeyCommand(13003, true, &row));
    EXPECT_EQ(orderWindows, std::vector<int>{2709});
    EXPECT_EQ(commands, std::vector<unsigned>{33129});
    EXPECT_FALSE(keys.OnHotkeyCommand(11009, false, &row)) << "no hotkey has the command";
}

// Sides and quantities by the side code and quantity rule against the account's position.
TEST_F(SwHotkeysTest, SideAndQuantityFollowThePositionOfTheHotkeysAccount)
{
    struct Case {
        int sideCode, rule, position;
        char side;
        int qty;
    } cases[] = {
        {7, 0, 300, 'S', 300},  {7, 0, -200, 'B', 200}, {8, 0, 300, 'S', 150}, {64, 0, 400, 'S', 100},
        {1, -1, -300, 'B', 300}, {2, -4, 300, 'S', 150}, {2, -5, 400, 'S', 100}, {3, -7, 0, 'T', 0},
    };
    for (const Case& c : cases) {
        host.sent.clear();
        host.warnings.clear();
        host.positions["IBM A1"] = c.position;
        CHotKeyRow hk = Order(c.sideCode, c.rule);
        keys.ExecuteHotKey(&hk, &row, "");
        if (c.qty == 0) {
            EXPECT_TRUE(host.sent.empty());
            EXPECT_EQ(host.warnings, std::vector<std::string>{"#2881"}) << "a quantity of 0 is refused";
            continue;
        }
        ASSERT_EQ(host.sent.size(), 1u) << "side code " << c.sideCode << " rule " << c.rule;
        EXPECT_EQ(host.sent[0].Side, c.side) << "side code " << c.sideCode << " position " << c.position;
        EXPECT_EQ(host.sent[0].Qty, c.qty) << "side code " << c.sideCode << " rule " << c.rule;
    }
    // A flat position: side code 7 is a short sale of nothing, refused by the check.
    host.positions.clear();
    host.warnings.clear();
    host.sent.clear();
    CHotKeyRow flat = Order(7, 0);
    EXPECT_FALSE(keys.ExecuteHotKey(&flat, &row, ""));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.warnings, std::vector<std::string>{"#2881"});
}

// Rule -2: closing takes the close percentage, adding up rounds to the next multiple of the
// default quantity.
TEST_F(SwHotkeysTest, DefaultQuantityClosesByPercentAndAddsUpToTheNextLot)
{
    host.settings.QtyToClose = 40;
    host.settings.QtyToInc = -1;
    EXPECT_EQ(keys.DefaultHotkeyQuantity("Sell", "IBM", 250, 'E'), 100);
    EXPECT_EQ(keys.DefaultHotkeyQuantity("Buy", "IBM", 200, 'E'), 100);
    EXPECT_EQ(keys.DefaultHotkeyQuantity("Buy", "IBM", 250, 'E'), 50);
    EXPECT_EQ(keys.DefaultHotkeyQuantity("Buy", "IBM", 0, 'E'), 100);
}

// The account is the hotkey's: another text as it stands, default the destination's, and keep
// refused; the position looked up is that account's.
TEST_F(SwHotkeysTest, AccountRulesAndRefusals)
{
    host.positions["IBM B2"] = 500;
    CHotKeyRow toNyse = Order(7, 0);
    toNyse.Destination = "NYSE";
    ASSERT_TRUE(keys.ExecuteHotKey(&toNyse, &row, ""));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].Acct, "B2");
    EXPECT_EQ(host.sent[0].Qty, 500) << "the position of the hotkey's account";

    struct Refusal {
        std::string symbol, account;
        const CSwRow* row;
        std::string text;
    } refusals[] = {
        {"Current", "Current", &row, "#6002"},
        {"MSFT", "Default", &row, "#6333"},
        {"Current", "Default", nullptr, "#6331"},
    };
    for (const Refusal& r : refusals) {
        host.sent.clear();
        host.warnings.clear();
        CHotKeyRow hk = Order(1, 100);
        hk.Symbol = r.symbol;
        hk.Account = r.account;
        EXPECT_FALSE(keys.ExecuteHotKey(&hk, r.row, ""));
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(host.warnings, std::vector<std::string>{r.text});
    }
}

// A swipe list sends one order per destination, at most four with the limit; the swipe
// destination itself passes the check without a limit price.
TEST_F(SwHotkeysTest, SwipeListsFanOutWithinTheirLimit)
{
    host.settings.MultiDestPermitted = true;
    host.swipes["FAST"] = {"D1", "D2", "D3", "D4", "D5", "D6"};
    table[11001] = Order(1, 100);
    table[11001].Destination = "FAST";
    for (auto [limit, expected] : {std::pair{true, 4u}, std::pair{false, 6u}}) {
        host.sent.clear();
        host.settings.FourDestLimit = limit;
        keys.OnHotkeyCommand(13001, true, &row);
        ASSERT_EQ(host.sent.size(), expected);
        EXPECT_EQ(host.sent[3].Dest, "D4");
    }
    host.sent.clear();
    COrderMsg swipe;
    swipe.Sym = "IBM";
    swipe.Qty = 100;
    swipe.Dest = "SWIPE";
    swipe.Acct = "A1";
    swipe.Tif = '0';
    swipe.Side = 'B';
    swipe.PriceType = 5;
    EXPECT_TRUE(keys.CheckHotkeyOrder(swipe));
    swipe.Dest = "NSDQ";
    EXPECT_FALSE(keys.CheckHotkeyOrder(swipe)) << "a limit order needs its price";
}

// With the Level 1 completion on, the forgiving refusals let the equity order through to the
// check, whose failure hands it to a Level 1 window instead of a warning.
TEST_F(SwHotkeysTest, FailedEquityHotkeyGoesToLevelOne)
{
    host.settings.LevelOne = true;
    CHotKeyRow hk = Order(1, 100);
    hk.Account = "Current";
    EXPECT_FALSE(keys.ExecuteHotKey(&hk, &row, ""));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.warnings.empty());
    ASSERT_EQ(host.handedOver.size(), 1u);
    EXPECT_EQ(host.handedOver[0].Sym, "IBM");
    EXPECT_EQ(host.handedOver[0].Qty, 100);

    quote.Instrument = 'F';
    host.handedOver.clear();
    EXPECT_FALSE(keys.ExecuteHotKey(&hk, &row, ""));
    EXPECT_TRUE(host.handedOver.empty()) << "only equities are completed in Level 1";
    EXPECT_EQ(host.warnings, std::vector<std::string>{"#2884"});
}

} // namespace
