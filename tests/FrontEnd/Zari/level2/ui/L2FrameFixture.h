// The Level 2 window's test bench: a scripted feed, trader accounts and destinations, a fake gate,
// and a frame opened on IBM with a first quote and a small book, shared by the window's UI tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace l2uitest {

using namespace tvl::level2;
using l2test::T;

struct Feed : ILevelTwoFeed {
    void SubscribeLevelOne(CBaseFrame*, const std::string&, const std::string&, bool) override {}
    void SubscribeLevelTwo(CBaseFrame*, const std::string&, bool, int) override {}
    int books = 0;  // book subscriptions asked for
    void SubscribeBook(CBaseFrame*, const std::string&, const std::string&, const std::string&, int, bool on) override {
        books += on ? 1 : 0;
    }
};

struct Texts : IL2BookHost {
    std::string LoadResString(int id) const override { return T(id); }
    bool IsDestinationName(const std::string& n) const override { return n == "ARCA" || n == "NSDQ"; }
};

// Accounts and destinations of the trader; boxes as the application's message boxes.
struct Host : CL2BoxOrderHost {
    Host() : CL2BoxOrderHost([](int id) { return T(id); }) {}
    std::vector<std::string> cancels;
    void CancelOrders(const std::string& sym, const std::string& acct, int category) override {
        cancels.push_back(sym + " " + acct + " " + std::to_string(category));
    }
    std::vector<std::string> Accounts() const override { return {"ACC1", "ACC2"}; }
    // The application's list; a test may replace it as a new list from the server would.
    std::vector<L2Destination> dests = [] {
        L2Destination nsdq{"NSDQ"};
        nsdq.display = 100;
        return std::vector<L2Destination>{L2Destination{"ARCA"}, nsdq};
    }();
    std::vector<L2Destination> Destinations() const override { return dests; }
    std::string MakerDestination(const std::string& maker) const override {
        return maker == "ARCA" || maker == "NSDQ" ? maker : std::string();
    }
};

struct FrameFixture : ::testing::Test {
    tvltest::SettingsDir dir;
    tvltest::FakeSettingsHost settingsHost;
    CGlobalSettings global{settingsHost};
    Feed feed;
    Texts texts;
    Host host;
    l2test::FakeGate gate;
    CHotKeyTable hotkeys;
    CLevelTwoEnv env;
    MessageBoxAnswerer boxes{IDYES};
    FrameFixture() {
        settingsHost.texts[2694] = "<Default>";
        global.Precision = 2;
        global.QtyToOpen = 100;
        env.feed = &feed;
        env.book = &texts;
        env.global = &global;
        env.settingsHost = &settingsHost;
        env.gate = &gate;
        env.orders = &host;
        env.hotkeys = [this] { return &hotkeys; };
        env.oe.defaultDest = "ARCA";
        env.oe.defaultAccount = "ACC1";
        env.oe.features4 = 0x40000000;
        env.oe.exemptBtn = true;
    }
    std::unique_ptr<CLevelTwoFrame> Open() {
        auto f = std::make_unique<CLevelTwoFrame>(env, "IBM", 3);
        f->View()->Settings().ButtonHilite = 3;
        f->View()->Settings().DialogBars[3] = true;
        f->View()->Settings().IncludeOrders = true;  // own orders show in the book
        f->StartUp();
        f->OpenOrders()->show();
        f->resize(620, 460);
        f->show();
        // The first quote of the symbol resets the ticket for it.
        CQuoteMsg l1;
        l1.Sym = "IBM";
        l1.QuoteType = '1';
        l1.BidPrice = 10.05;
        l1.BidSize = 300;
        l1.AskPrice = 10.07;
        l1.AskSize = 200;
        l1.LastPrice = 10.06;
        l1.OpenPrice = 10.0;
        l1.SetSourceNo(127);
        f->OnSubscribedData(&l1, nullptr);
        for (auto [side, maker, price, size] :
             {std::tuple{'B', "ARCA", 10.05, 300}, std::tuple{'B', "NSDQ", 10.04, 500}, std::tuple{'B', "EDGX", 10.03, 100},
              std::tuple{'S', "ARCA", 10.07, 200}, std::tuple{'S', "NSDQ", 10.08, 400}}) {
            CBookUpdateMsg m;
            m.Sym = "IBM";
            m.Side = side;
            m.MarketMakerId = maker;
            m.Price = price;
            m.Size = size;
            m.Action = 'A';
            m.Time = "093000";
            m.EntryId = "1";
            f->OnSubscribedData(&m, nullptr);
        }
        f->OnFastTick();
        return f;
    }

    // A hotkey that buys 200 of the window's symbol at 10.01 on NSDQ for ACC2 and sends at once.
    static CHotKeyRow SendRow(int command, int key, const std::string& name = std::string()) {
        CHotKeyRow send;
        send.Kind = hk::kKindOrder;
        send.CommandId = static_cast<std::uint16_t>(command);
        send.VirtualKey = static_cast<std::uint16_t>(key);
        send.Route = 1;
        send.Name = name;
        send.Symbol = T(6101);
        send.Action = 1;
        send.Quantity = 200;
        send.RepeatCount = 1;
        send.Destination = "NSDQ";
        send.Account = "ACC2";
        send.Tif = "DAY";
        send.Currency = T(6101);
        send.LimitBase = "10.01";
        send.SecondQty = -2;
        return send;
    }
};

} // namespace l2uitest
