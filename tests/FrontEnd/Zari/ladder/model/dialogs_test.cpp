// The change dialog's checks, price comparison and opening values for a row, the row commands'
// target, and the confirmation's colours and sides.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"
#include "FrontEnd/Zari/ladder/model/DomeRowChange.h"

using namespace tvl::ladder;

TEST(DomeDialogRules, PricesCompareAsTypedNumbers) {
    struct Case { const char* a; const char* b; bool equal; };
    // Numbers compare by value, words by their text. Zero is the exception: "0" equals an empty
    // entry, yet "0.0" and "0" differ.
    const Case cases[] = {
        {"100.5", "100.50", true}, {"100.5", "100.25", false}, {"MKT", "MKT", true},
        {"MKT", "BID", false},     {"0", "", true},            {"0.0", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PricesEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(DomeDialogRules, ChangeChecksInOrder) {
    auto stopLimit = [](const std::string& t) { return t == "STP LMT"; };
    // The cast is needed because isdigit is undefined for negative char values.
    auto valid = [](const std::string& t, bool) { return !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t == "MKT"); };
    const ChangeValues initial{"100.5", "", 0, 10};
    // The open quantity tells how much is already filled: 10 ordered with 6 open means 4 filled,
    // and the new quantity has to be above that.
    struct Case { ChangeValues now; int open; std::optional<int> message; };
    // The order of the checks decides the message. Quantity 0 is also below the 4 filled, but
    // reports 2893 because the zero check comes first. A stop limit without a second price gives
    // 3978, and 100.50 against 100.5 counts as unchanged.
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
        // Once both sides agree on having a message, testing f alone is enough to read c.message
        // as well.
        ASSERT_EQ(f.has_value(), c.message.has_value()) << c.now.priceText << " " << c.now.quantity;
        if (f)
            EXPECT_EQ(f->messageId, *c.message);
    }
    // Several orders at once: no quantity, so its checks are skipped.
    EXPECT_FALSE(ValidateChange({"101", "", 0, 0}, {"100", "", 0, 0}, 0, stopLimit, valid).has_value());
    // The "(none)" label counts as an empty price type and 100.50 as 100.5, which leaves 10 to 12
    // as the single difference.
    EXPECT_TRUE(IsOnlyQtyIncrease({"100.50", "(none)", 0, 12}, {"100.5", "", 0, 10}, "(none)"));
    EXPECT_FALSE(IsOnlyQtyIncrease({"101", "", 0, 12}, {"100.5", "", 0, 10}, "(none)"));
}

TEST(DomeDialogRules, ConfirmationColoursAndTheOppositeSide) {
    EXPECT_EQ(ConfirmColour('T', 1), 0xFF50FFu);
    EXPECT_EQ(ConfirmColour('B', 1), 0xFEB858u);
    // An unknown side returns the fallback passed in as the second argument.
    EXPECT_EQ(ConfirmColour('X', 1), 1u);
    EXPECT_EQ(OppositeSide('B'), 'S');
    EXPECT_EQ(OppositeSide('T'), 'T');
}

TEST(DomeRowChange, RowCommandsNeedAPriceRowsOwnOrdersWithAnOrder) {
    struct Case { int row; bool ownColumn; int count; bool target; };
    // 40 is the row count, so price rows run from 1 to 39: row 0 is the heading and row 40 is past
    // the end.
    const Case cases[] = {{5, true, 1, true}, {0, true, 1, false}, {5, false, 2, false}, {5, true, 0, false}, {40, true, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsRowCommandTarget(c.row, 40, c.ownColumn, c.count), c.target) << c.row << " " << c.ownColumn << " " << c.count;
}

TEST(DomeRowChange, OneOrderOpensWithItsValuesSeveralWithTheRowPrice) {
    const PriceTypeLabels labels{"MKT", "STP", "STP LMT"};
    // In order: id, side, open quantity, limit, stop, price type, symbol, account and full
    // quantity. This one has 6 of 10 still open.
    DomeOrder limit{1, 'B', 6, 4124.5, 0, 5, "ESZ5", "ACC1", 10};
    DomeOrder stop{2, 'S', 3, 0, 4126.25, 7, "ESZ5", "ACC1", 3};
    DomeOrder stopLimit{3, 'S', 3, 4126.0, 4126.25, 8, "ESZ5", "ACC1", 3};
    DomeOrder market{4, 'B', 1, 0, 0, 1, "ESZ5", "ACC1", 1};
    struct Case { DomeOrder o; const char* price; const char* type; double second; };
    // A stop limit opens with its stop, 4126.25, as the main price and its limit, 4126.0, as the
    // second. A market order shows its label in the price box and leaves the type empty.
    const Case cases[] = {
        {limit, "4124.50", "", 0}, {stop, "4126.25", "STP", 0}, {stopLimit, "4126.25", "STP LMT", 4126.0}, {market, "MKT", "", 0}};
    for (const Case& c : cases) {
        // The row price 4000 matches none of the orders, so a value wrongly taken from the row
        // would show.
        const RowChange r = RowChangeValues({c.o}, 4000, 2, labels);
        EXPECT_EQ(r.values.priceText, c.price) << c.o.id;
        EXPECT_EQ(r.values.priceTypeText, c.type) << c.o.id;
        EXPECT_DOUBLE_EQ(r.values.secondPrice, c.second) << c.o.id;
        // The full quantity fills the box and the open one is kept beside it, because
        // ValidateChange works out the filled part from the two.
        EXPECT_EQ(r.values.quantity, c.o.qty) << c.o.id;
        EXPECT_EQ(r.openQuantity, c.o.lvsQty) << c.o.id;
    }
    // Several: only the row's price, so each is replaced as a limit there with its own quantity.
    const RowChange several = RowChangeValues({limit, stop}, 4124.75, 2, labels);
    EXPECT_EQ(several.values.priceText, "4124.75");
    EXPECT_EQ(several.values.priceTypeText, "");
    // Quantity 0 is how ValidateChange is told to skip its quantity checks; the two orders have 10
    // and 3, so no single number would fit.
    EXPECT_EQ(several.values.quantity, 0);
}
