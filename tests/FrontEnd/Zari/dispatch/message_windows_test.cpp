// The windows a local program opens with a general message: each request reaches the opener as
// that kind with the message's values, and a refused kind opens nothing.
#include "FrontEnd/Zari/shell/MessageWindows.h"
#include "tests/FrontEnd/Zari/shell/windows/FakeWindowHost.h"

#include <gtest/gtest.h>

namespace {

using tvl::dispatch::CallArgs;
using tvl::dispatch::OpenOp;

TEST(MessageWindows, EachRequestOpensItsKindWithTheMessagesValues)
{
    tvltest::FakeWindowHost host;
    host.Creatable = {101, 102, 105, 106, 111, 120, 122, 124, 132, 136, 141, 150, 162};
    tvl::windows::CWindowOpener opener{host};
    struct Case { OpenOp op; const char* text; int number; char code; int kind; };
    for (const Case& c : {Case{OpenOp::LevelOne, "IBM", 0, 0, 101}, Case{OpenOp::LevelTwo, "MSFT", 0, 0, 102},
                          Case{OpenOp::Tas, "IBM", 0, 0, 105}, Case{OpenOp::News, "AAPL", 0, 0, 120},
                          Case{OpenOp::Mdx, "AAPL", 0, 0, 122}, Case{OpenOp::OptionsOe, "IBM", 0, 0, 141}}) {
        CallArgs a;
        a.Text1 = c.text;
        a.Number1 = c.number;
        a.Char1 = c.code;
        void* w = tvl::shell::OpenFromMessage(opener, c.op, a);
        ASSERT_NE(w, nullptr) << c.kind;
        const auto& args = tvltest::FakeWindowHost::W(w)->Args;
        EXPECT_EQ(args.Kind, c.kind);
        EXPECT_EQ(args.Symbol, c.text) << c.kind;
    }
    // The maintenance windows take the record number and the instrument code.
    CallArgs trade;
    trade.Number1 = 77;
    trade.Text1 = "A1";
    trade.Char1 = 'E';
    void* w = tvl::shell::OpenFromMessage(opener, OpenOp::TradeMaint, trade);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(tvltest::FakeWindowHost::W(w)->Args.Kind, 111);
    EXPECT_EQ(tvltest::FakeWindowHost::W(w)->Args.Numbers.at(0), 77.0);
    // A kind the host cannot create opens nothing and nothing breaks.
    host.Creatable.clear();
    EXPECT_EQ(tvl::shell::OpenFromMessage(opener, OpenOp::Mail, CallArgs{}), nullptr);
}

TEST(MessageWindows, PreparedOrdersWindowTakesItsPlaceAndComesForward)
{
    tvltest::FakeWindowHost host;
    tvl::windows::CWindowOpener opener{host};
    CallArgs a;
    a.Text1 = "Basket1";
    a.Number1 = 40;
    a.Number2 = 60;
    a.List = {"IBM", "MSFT"};
    void* w = tvl::shell::OpenFromMessage(opener, OpenOp::Loe, a);
    ASSERT_NE(w, nullptr);
    const auto& args = tvltest::FakeWindowHost::W(w)->Args;
    EXPECT_EQ(args.Kind, 136);
    EXPECT_EQ(args.X, 40);
    EXPECT_EQ(args.Y, 60);
    EXPECT_EQ(args.Symbols, (std::vector<std::string>{"IBM", "MSFT"}));
    ASSERT_FALSE(host.Log.empty());
    EXPECT_EQ(host.Log.back(), "front 136");
}

} // namespace
