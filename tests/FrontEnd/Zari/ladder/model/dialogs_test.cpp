// The change dialog's checks and price comparison, and the confirmation's colours and sides.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"

using namespace tvl::ladder;

TEST(DomeDialogRules, PricesCompareAsTypedNumbers) {
    struct Case { const char* a; const char* b; bool equal; };
    const Case cases[] = {
        {"100.5", "100.50", true}, {"100.5", "100.25", false}, {"MKT", "MKT", true},
        {"MKT", "BID", false},     {"0", "", true},            {"0.0", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PricesEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(DomeDialogRules, ChangeChecksInOrder) {
    auto stopLimit = [](const std::string& t) { return t == "STP LMT"; };
    auto valid = [](const std::string& t, bool) { return !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t == "MKT"); };
    const ChangeValues initial{"100.5", "", 0, 10};
    struct Case { ChangeValues now; int open; std::optional<int> message; };
    const Case cases[] = {
        {{"100.5", "", 0, 4}, 6, 3976},         // 10 with 4 filled: 4 is refused
        {{"100.5", "", 0, 5}, 6, std::nullopt},  // 5 is taken
        {{"100.5", "", 0, 0}, 6, 2893},
        {{"abc", "", 0, 10}, 6, 2903},
        {{"101", "STP LMT", 0, 10}, 6, 3978},
        {{"100.50", "", 0, 10}, 6, 3979},        // nothing changed
    };
    for (const Case& c : cases) {
        const auto f = ValidateChange(c.now, initial, c.open, stopLimit, valid);
        ASSERT_EQ(f.has_value(), c.message.has_value()) << c.now.priceText << " " << c.now.quantity;
        if (f)
            EXPECT_EQ(f->messageId, *c.message);
    }
    // Several orders at once: no quantity, so its checks are skipped.
    EXPECT_FALSE(ValidateChange({"101", "", 0, 0}, {"100", "", 0, 0}, 0, stopLimit, valid).has_value());
    EXPECT_TRUE(IsOnlyQtyIncrease({"100.50", "(none)", 0, 12}, {"100.5", "", 0, 10}, "(none)"));
    EXPECT_FALSE(IsOnlyQtyIncrease({"101", "", 0, 12}, {"100.5", "", 0, 10}, "(none)"));
}

TEST(DomeDialogRules, ConfirmationColoursAndTheOppositeSide) {
    EXPECT_EQ(ConfirmColour('T', 1), 0xFF50FFu);
    EXPECT_EQ(ConfirmColour('B', 1), 0xFEB858u);
    EXPECT_EQ(ConfirmColour('X', 1), 1u);
    EXPECT_EQ(OppositeSide('B'), 'S');
    EXPECT_EQ(OppositeSide('T'), 'T');
}
