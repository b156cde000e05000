// The book view model: order and tie-breaks, keys, grouping, odd lots, own orders, kind-4 places,
// duplicate exchange rows, the crossed-book rule, colour bands and schemes, and mixed scales.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "platform/core/Format.h"

#include <climits>
#include <cmath>

using namespace tvl::level2;

namespace {

// The expected text comes from a printf-style format, so the key must match it byte for byte:
// "ARCA-1234500", "-7" for an empty maker, "X--25" for a negative price.
TEST(L2PriceKeyText, IsTheMakerADashAndThePriceAsAFormatWouldWriteThem) {
    // The two ends of the range are here because LLONG_MIN has no positive counterpart, so a
    // conversion that negates first would overflow. The maker with a NUL gives "AB-3", as c_str()
    // ends there.
    const std::pair<std::string, L2Price> cases[] = {
        {"ARCA", 1234500},  {"NSDQ", 0},   {"", 7},         {"X", -25},
        {"EDGX", LLONG_MAX}, {"B", LLONG_MIN}, {std::string("AB\0CD", 5), 3},  // a NUL ends the maker
    };
    for (const auto& [maker, price] : cases)
        EXPECT_EQ(L2PriceKey(maker, price), Format("%s-%lld", maker.c_str(), static_cast<long long>(price)))
            << maker << " " << price;
}

// The scale of every number of decimals a price code can give, and beyond, is the power pow gives.
TEST(L2PriceScale, EveryDecimalsScalesAsPowOfTen) {
    // The comparison is exact, not within a tolerance, so a table of factors must hold the same
    // doubles as pow, for negative decimals too.
    for (int d = -3; d <= 30; ++d)
        EXPECT_EQ(ScaleFactor(d), std::pow(10.0, d)) << d;
    EXPECT_EQ(ScalePrice(187.25, 2), 18725);
    // The product of 0.000123 and 10^6 need not be exactly 123 in binary, so a plain cut to a
    // whole number could lose one.
    EXPECT_EQ(ScalePrice(0.000123, 6), 123);
    EXPECT_EQ(UnscalePrice(1234500, 4), 123.45);
}

// Answers the book's questions without a window. Unknown text ids give "R" and the number, which
// can't match a maker name used in these tests, and the counter shows how often the book asked for
// its grid rows to be rebuilt.
struct Host : IL2BookHost {
    std::vector<std::string> destinations{"ARCA", "BATS"};
    int rebuilds = 0;
    std::string LoadResString(int id) const override {
        switch (id) {
        case 3536: return "INDIC";
        case 2957: return "NSDQ";
        default: return "R" + std::to_string(id);
        }
    }
    bool IsDestinationName(const std::string& n) const override {
        return std::find(destinations.begin(), destinations.end(), n) != destinations.end();
    }
    void RebuildGridRows() override { ++rebuilds; }
};

// The book works on the settings and host given to it, so tests change them after it is built.
// Both are declared before it because members are constructed in order of declaration and it needs
// them in its constructor.
struct Book : ::testing::Test {
    CLevelTwoSettings settings;
    Host host;
    CL2BookSides book{settings, host};

    // A kind-0 or kind-1 book update at 4 decimals.
    void Update(Side s, const std::string& maker, double price, int size, char action = 'A', int kind = 0,
                const std::string& time = "100000", int position = -1) {
        CL2BookMsg e;
        e.m_strMaker = maker;
        e.m_nDecimals = 4;
        e.m_nPrice = ScalePrice(price, 4);
        // Under grouping the level is the rounded price while the price field stays exact: an ask
        // of 10.001 has price 100010 and level 100100. Kind 4 is addressed by place, so its level
        // isn't grouped.
        e.m_nLevel = book.Grouping() && kind != 4 ? book.GroupedLevel(price, s) : e.m_nPrice;
        e.m_nSize = size;
        e.m_nBookType = kind;
        e.m_nPosition = position;
        // The cast keeps a char above 127 from being sign-extended when it is widened to the
        // action field.
        e.m_chAction = static_cast<unsigned char>(action);
        e.m_strTime = time;
        e.m_strId = "id";
        e.m_szObjectMaker = maker;
        book.OnBookUpdate(s, e, false);
    }
    // Prices are already scaled to four decimals here, so 100100 is 10.01. Both sides get the same
    // values and the side argument picks one; a negative price clears both present bits, which is
    // how tests send a quote without a price.
    void Quote(Side s, const std::string& maker, long long price, int size, const std::string& time = "100000",
               int condition = 0) {
        CL2QuoteMsg q;
        q.m_nBidPrice = q.m_nAskPrice = price;
        q.m_nBidSize = q.m_nAskSize = size;
        q.m_bPresent = price >= 0 ? (CL2QuoteMsg::kBidPresent | CL2QuoteMsg::kAskPresent) : 0;
        q.m_nCondition = condition;
        q.m_strTime = time;
        book.OnQuote(s, q, maker);
    }
    // Maker names from the top line down, the form in which most tests check the order.
    std::vector<std::string> Names(Side s) const {
        std::vector<std::string> out;
        for (const CBidAskRow* r : book.Rows(s))
            out.push_back(r->m_strMaker);
        return out;
    }
};

} // namespace

TEST_F(Book, EqualPricesBreakTiesByTimeOrBySizeThenArrival) {
    struct Case {
        bool secondSort;
        std::vector<std::string> asks;
    } cases[] = {{false, {"EARLY", "SAME1", "SAME2", "LATE"}}, {true, {"BIG", "SAME1", "SAME2", "SMALL"}}};
    for (const auto& c : cases) {
        // The book is emptied after the rule changes, so no line placed under the old rule is left
        // among those placed under the new one.
        settings.SecondSort = c.secondSort;
        book.ClearBook();
        const std::string late = c.secondSort ? "SMALL" : "LATE", early = c.secondSort ? "BIG" : "EARLY";
        // Lines arrive in the reverse of the expected order. In the time case the sizes also run
        // the other way (500 for LATE, 100 for EARLY), so ordering by size would fail it.
        Update(Side::Ask, late, 10.00, c.secondSort ? 100 : 500, 'A', 0, "100005");
        Update(Side::Ask, "SAME1", 10.00, 300, 'A', 0, "100003");
        Update(Side::Ask, "SAME2", 10.00, 300, 'A', 0, "100003");
        Update(Side::Ask, early, 10.00, c.secondSort ? 900 : 100, 'A', 0, "100001");
        // The latest time of all, yet it must come first: price is compared before time or size.
        Update(Side::Ask, "CHEAP", 9.99, 100, 'A', 0, "235959");
        Update(Side::Bid, "LOW", 9.90, 100);
        Update(Side::Bid, "HIGH", 9.95, 100);
        auto expected = c.asks;
        expected.insert(expected.begin(), "CHEAP");
        EXPECT_EQ(Names(Side::Ask), expected) << c.secondSort;
        EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"HIGH", "LOW"}));
    }
}

TEST_F(Book, KeysReplaceTheirLineAndLinesGoToThePool) {
    Update(Side::Bid, "MM", 10.00, 100);
    Update(Side::Bid, "MM", 10.00, 300, 'C');  // same key: size replaced, not a second line
    ASSERT_EQ(book.Rows(Side::Bid).size(), 1u);
    EXPECT_EQ(book.Rows(Side::Bid).front()->m_nSize, 300);
    Update(Side::Bid, "MM", 10.00, 0, 'C');  // size below 1 removes it
    EXPECT_TRUE(book.Rows(Side::Bid).empty());
    // A removed line is kept for reuse: the pool holds one after the removal and none once "Q" has
    // taken it.
    EXPECT_EQ(book.PoolSize(), 1u);
    Update(Side::Bid, "Q", 10.01, 100, 'A', 1);
    EXPECT_EQ(book.PoolSize(), 0u);  // reused
    // A size of -1 means unchanged, so the line keeps its 100 shares while its price moves.
    Update(Side::Bid, "Q", 10.05, -1, 'C', 1);  // kind 1: keyed by maker, moved to its new price
    ASSERT_NE(book.FindKey(Side::Bid, "Q"), nullptr);
    EXPECT_EQ(book.FindKey(Side::Bid, "Q")->m_nPrice, 100500);
    EXPECT_EQ(book.FindKey(Side::Bid, "Q")->m_nSize, 100);
    // Kind 0 looks for "Q-100500", but the kind-1 line is keyed by "Q" alone, so the delete finds
    // nothing.
    Update(Side::Bid, "Q", 10.05, 100, 'D', 0);  // 'D' of kind 0 names another key: nothing
    EXPECT_EQ(book.Rows(Side::Bid).size(), 1u);
}

// What a line shows and is ordered by, as one text to compare lines of two books.
std::string LineFields(const CBidAskRow& r) {
    // Sizes held per exact price are part of the text, since a leftover in this map wouldn't show
    // in the total size.
    std::string sizes;
    for (const auto& [price, size] : r.m_mapSizes)
        sizes += std::to_string(price) + ":" + std::to_string(size) + " ";
    // A field added to the line must be added here as well, in the format and the arguments alike;
    // otherwise the pooled-line test can't see it carried over from an earlier use.
    return Format("%s|%lld|%d|%d|%s|%d|%d|%d|%s|%s|%d|%d|%d|%d|%d|%d|%d|%d|%d|%06x|%06x|%s|%s|%s|%s", r.m_strMaker.c_str(),
                  static_cast<long long>(r.m_nPrice), r.m_nSize, r.m_nAux, r.m_strTime.c_str(), r.m_nBookType,
                  r.m_nPosition, r.m_nDecimals, r.m_strDefMaker.c_str(), r.m_strBrokerName.c_str(), r.m_nOrderId,
                  r.m_bEcnMaker, r.m_bSpecificEcn, r.m_bBracketMaker, r.m_bOwnOrder, r.m_bMarketOrder, r.m_bSpecial,
                  r.m_bSelected, r.m_bZeroPrice, r.m_crBack, r.m_crText, r.m_szPrice, r.m_szSize, r.m_szTime,
                  sizes.c_str());
}

// A new line is made in a pooled one: nothing of the line that stood there before (grouped sizes,
// an own order's id and flags, a special line, a refused line's zero price) shows in it, whichever
// way it comes.
TEST_F(Book, ANewLineInAPooledLineIsTheSameAsAFreshOne) {
    book.options.priceGrouping = true;
    settings.PriceMultiplier = 100;
    settings.ConversionFactor = 100;
    settings.IncludeOrders = true;
    // On the bid side both prices round down to 10.00, so they share the key "ARCA-100000" and the
    // line holds two entries in its size map.
    Update(Side::Bid, "ARCA", 10.001, 100);
    Update(Side::Bid, "ARCA", 10.004, 200);  // one grouped line with two sizes
    // Selecting the line gives the pooled one a selected flag, and the book a pointer, that must
    // both be gone later.
    book.SetSelected(book.Rows(Side::Bid).front());
    book.AddOwnOrder(Side::Bid, L2OwnOrder{7, "BATS", "ACC", "093000", 5, 0, 0}, false);  // a market order
    book.SetIndicativePrice(Side::Bid, 9.5, "093000");
    ASSERT_EQ(book.Rows(Side::Bid).size(), 3u);
    ASSERT_FALSE(book.FindKey(Side::Bid, "ARCA-100000")->m_mapSizes.empty());
    book.RemoveMakerRows("ARCA");  // the grouped line goes with its sizes
    book.RemoveOwnOrder(Side::Bid, 7);
    book.RemoveSpecialRows();
    // The refused line goes through the pool as well; the size check below confirms that at least
    // three used lines wait there before the comparison starts.
    Update(Side::Bid, "K4", 0.0, 50, 'A', 4, "100000", 0);  // a zero price: refused
    ASSERT_TRUE(book.Rows(Side::Bid).empty());
    ASSERT_GE(book.PoolSize(), 3u);
    book.options.priceGrouping = false;

    // The second book shares settings and host and differs only in having an empty pool, so any
    // difference between the lines must come from reuse.
    CL2BookSides fresh{settings, host};
    auto both = [&](auto&& step) {
        step(book);
        step(fresh);
    };
    both([&](CL2BookSides& b) {
        CL2BookMsg e;
        e.m_strMaker = "MM";
        e.m_nDecimals = 4;
        e.m_nPrice = e.m_nLevel = ScalePrice(10.02, 4);
        e.m_nSize = 300;
        e.m_chAction = u'A';
        e.m_strTime = "100001";
        e.m_szObjectMaker = "MM";
        b.OnBookUpdate(Side::Bid, e, false);  // kind 0
        // The message is reused with only maker and kind changed; both books get the same one, so
        // the fields left over from the first update don't disturb the comparison.
        e.m_strMaker = "Q";
        e.m_nBookType = 1;
        b.OnBookUpdate(Side::Bid, e, true);  // kind 1
        CL2QuoteMsg q;
        q.m_nBidPrice = ScalePrice(10.03, 4);
        q.m_nBidSize = 400;
        q.m_bPresent = CL2QuoteMsg::kBidPresent;
        q.m_strTime = "100002";
        b.OnQuote(Side::Bid, q, "ARCA");  // a participant's quote
    });
    ASSERT_EQ(book.Rows(Side::Bid).size(), 3u);
    ASSERT_EQ(fresh.Rows(Side::Bid).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(LineFields(*book.Rows(Side::Bid)[i]), LineFields(*fresh.Rows(Side::Bid)[i])) << i;
    // The selected line was removed and its memory may now hold another maker, so a pointer kept
    // from before would select the wrong line.
    EXPECT_EQ(book.Selected(), nullptr);
}

// A refused new line (an odd lot under the filter, no size) leaves no line and no key, and the next
// admitted line is whole.
TEST_F(Book, ARefusedNewLineLeavesNothingBehind) {
    // With the filter on, 99 shares are an odd lot and 100 are not. The refusal is tried through a
    // price-keyed update, a maker-keyed one and a quote, because each sets its key differently.
    settings.FilterOddLot = true;
    Update(Side::Ask, "ODD", 10.00, 99);
    Update(Side::Ask, "ODD", 10.00, 99, 'A', 1);
    Quote(Side::Ask, "NOSZ", 100000, 0);
    EXPECT_TRUE(book.Rows(Side::Ask).empty());
    EXPECT_EQ(book.FindKey(Side::Ask, "ODD-100000"), nullptr);
    EXPECT_EQ(book.FindKey(Side::Ask, "ODD"), nullptr);
    EXPECT_EQ(book.FindKey(Side::Ask, "NOSZ"), nullptr);
    Update(Side::Ask, "LOT", 10.00, 100);
    ASSERT_EQ(Names(Side::Ask), (std::vector<std::string>{"LOT"}));
    // The key must lead to the line now in the list, not to one left from a refused update.
    EXPECT_EQ(book.FindKey(Side::Ask, "LOT-100000"), book.Rows(Side::Ask).front());
    EXPECT_EQ(book.Rows(Side::Ask).front()->m_nSize, 100);
}

TEST_F(Book, GroupingFoldsPricesIntoLevels) {
    book.options.priceGrouping = true;
    settings.PriceDecimals = 2;  // as "LocalPrec" 2 derives them
    settings.PriceMultiplier = 100;
    settings.ConversionFactor = 100;
    // 10.001 * 100 is 1000.1: the ask goes up to 1001 cents (100100), the bid down to 1000
    // (100000), so a grouped price is never better than the real one.
    EXPECT_EQ(book.GroupedLevel(10.001, Side::Ask), 100100);  // rounded up
    EXPECT_EQ(book.GroupedLevel(10.001, Side::Bid), 100000);  // rounded down
    Update(Side::Ask, "MM", 10.001, 100);
    Update(Side::Ask, "MM", 10.004, 200);  // same level: the same line, sizes by exact price
    ASSERT_EQ(book.Rows(Side::Ask).size(), 1u);
    EXPECT_EQ(book.Rows(Side::Ask).front()->m_nSize, 300);
    EXPECT_EQ(book.Rows(Side::Ask).front()->m_nPrice, 100100);
    // The delete takes the 100 shares at 10.001 off the level's 300 and leaves the 200 at 10.004.
    // That works because sizes are kept by exact price; the line goes when its last price does.
    Update(Side::Ask, "MM", 10.001, 0, 'D');  // only its own price leaves the level
    ASSERT_EQ(book.Rows(Side::Ask).size(), 1u);
    EXPECT_EQ(book.Rows(Side::Ask).front()->m_nSize, 200);
    Update(Side::Ask, "MM", 10.004, 0, 'D');
    EXPECT_TRUE(book.Rows(Side::Ask).empty());
}

TEST_F(Book, OddLotsAndOwnOrders) {
    settings.FilterOddLot = true;
    settings.IncludeOrders = true;
    // Of the small sizes below only this one is filtered: the kind-4 line with 50 shares and the
    // own orders of 5 and 10 are let through.
    Update(Side::Bid, "ODD", 10.00, 99);
    Update(Side::Bid, "LOT", 10.00, 100);
    Update(Side::Bid, "K4", 10.00, 50, 'A', 4, "100000", 0);
    // A price of 0 makes this a market order. It is put ahead of every priced line, on the ask
    // side too, where the later 9.00 doesn't move it from the top.
    L2OwnOrder buy{7, "ARCA", "ACC", "093000", 5, 0, 0};  // market order, 5 shares
    book.AddOwnOrder(Side::Bid, buy, false);
    L2OwnOrder sell{8, "BATS", "ACC", "093000", 10, 0, 0};
    book.AddOwnOrder(Side::Ask, sell, false);
    Update(Side::Ask, "A1", 9.00, 100);
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"ARCA", "K4", "LOT"}));  // the market order on top
    EXPECT_EQ(Names(Side::Ask).front(), "BATS");
    // Own lines are keyed by order id, "TVL_7", not by maker and price, so they can't clash with a
    // quote from the same destination.
    EXPECT_TRUE(book.FindKey(Side::Bid, "TVL_7")->m_bMarketOrder);
    EXPECT_EQ(book.FindBestRow(Side::Bid)->m_strMaker, "K4");  // own lines are never the best
    book.RemoveOwnOrder(Side::Bid, 7);
    EXPECT_EQ(book.FindKey(Side::Bid, "TVL_7"), nullptr);
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"K4", "LOT"}));
}

TEST_F(Book, KindFourAddressesPlacesAndPaddingIsBounded) {
    // Kind 4 names a place in the list and the line goes there whatever its price; the last
    // argument is that place.
    Update(Side::Ask, "P0", 10.00, 100, 'A', 4, "1", 0);
    Update(Side::Ask, "P1", 10.01, 100, 'A', 4, "1", 1);
    Update(Side::Ask, "NEW0", 9.99, 100, 'A', 4, "1", 0);  // before the line now at 0
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"NEW0", "P0", "P1"}));
    // The change replaces the line at place 1 and doesn't insert one: P0 becomes CHG and the count
    // stays 3.
    Update(Side::Ask, "CHG", 10.50, -1, 'C', 4, "1", 1);
    EXPECT_EQ(Names(Side::Ask)[1], "CHG");
    EXPECT_EQ(book.Rows(Side::Ask).size(), 3u);
    // The delete needs only the place, with maker, price and size left empty, and the lines after
    // it move up by one.
    Update(Side::Ask, "", 0, 0, 'D', 4, "1", 0);
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"CHG", "P1"}));
    // A place far past the end is reached by padding with lines up to the limit and no further, so
    // a huge place can't make the list grow to its size. The new line then comes last.
    Update(Side::Ask, "FAR", 10.00, 100, 'A', 4, "1", 2000000000);
    EXPECT_EQ(book.Rows(Side::Ask).size(), CL2BookSides::kMaxPadding + 1);
    EXPECT_EQ(book.Rows(Side::Ask).back()->m_strMaker, "FAR");
    // The action 'X' empties the side and is the one step in this test that asks the host to
    // rebuild its grid rows.
    Update(Side::Ask, "", 0, 0, 'X', 4, "1", 0);
    EXPECT_TRUE(book.Rows(Side::Ask).empty());
    EXPECT_EQ(host.rebuilds, 1);
}

TEST_F(Book, ParticipantQuotesAddMoveAndWithdraw) {
    Quote(Side::Ask, "MMA", 100100, 200, "100000");
    Quote(Side::Ask, "MMB", 100200, 100, "100000");
    // A participant has one line per side, keyed by its name alone, so the new price moves it:
    // 10.01 stood above MMB's 10.02, 10.03 goes below.
    Quote(Side::Ask, "MMA", 100300, 200, "100001");
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"MMB", "MMA"}));
    EXPECT_EQ(book.FindKey(Side::Ask, "MMA")->m_strTime, "100001");
    // A quote without price and size withdraws the participant's line instead of leaving it at its
    // old price.
    Quote(Side::Ask, "MMA", -1, -1, "100002", 53);
    EXPECT_EQ(book.FindKey(Side::Ask, "MMA"), nullptr);
    // "INDIC" is the host's text 3536, and the match with that text makes the line special. An
    // ordinary maker with these values would be refused, as the odd-lot test's neighbour shows for
    // a quote without size.
    Quote(Side::Ask, "INDIC", -1, 0);  // a special line passes without price and size
    ASSERT_NE(book.FindKey(Side::Ask, "INDIC"), nullptr);
    EXPECT_TRUE(book.FindKey(Side::Ask, "INDIC")->m_bSpecial);
    EXPECT_TRUE(book.FindKey(Side::Ask, "MMB")->m_bEcnMaker == false);
}

TEST_F(Book, SnapshotEntriesTakeTheirScaleAndNegativeAskPricesSinkToTheBottom) {
    CBookRplyMsg snap;
    snap.Origin = "ARB";
    snap.PriceDisplay = 12;  // two decimals
    auto add = [&](char side, double price, int size, const char* maker) {
        auto* item = new CBookItem;
        item->Side = side;
        item->Price = price;
        item->Size = size;
        item->MarketMakerId = maker;
        item->Time = "100000";
        snap.AddBookItem(item);
    };
    // A negative ask price is stored as kNoPrice so that the line sorts below every real ask;
    // taken as -1.00 it would stand at the top as the best price.
    add('S', -1.0, 100, "NOPRICE");
    // The snapshot's maker "ATB" is listed as "EAB". The key uses the snapshot's own scale, so
    // 10.01 at two decimals gives "EAB-1001" and not "EAB-100100".
    add('S', 10.01, 100, "ATB");
    add('B', 10.00, 100, "ARCA");
    book.OnBookSnapUpdate(snap);
    Quote(Side::Ask, "Q4", 100050, 100);  // 10.005 at four decimals sorts before 10.01 at two
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"Q4", "EAB", "NOPRICE"}));
    const CBidAskRow* eab = book.FindKey(Side::Ask, "EAB-1001");
    ASSERT_NE(eab, nullptr);
    EXPECT_DOUBLE_EQ(eab->PriceValue(), 10.01);
    EXPECT_EQ(book.Rows(Side::Ask).back()->m_nPrice, kNoPrice);
    EXPECT_TRUE(book.FindKey(Side::Bid, "ARCA-1000")->m_bEcnMaker);
    book.options.bookPrices = true;
    EXPECT_DOUBLE_EQ(book.GetBestPrice(Side::Bid), 10.00);
    book.RemoveMakerRows("Q4");  // a quote status taking the participant down
    EXPECT_EQ(book.FindKey(Side::Ask, "Q4"), nullptr);
    Quote(Side::Ask, "Q4", 100050, 100);
    // This removes by the snapshot's origin, not by maker: all three of its lines go, on both
    // sides, while the participant's quote stays.
    book.RemoveBookRows("ARB");
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"Q4"}));
    EXPECT_EQ(book.FindKey(Side::Bid, "ARCA-1000"), nullptr);
}

// The lines of one exchange are compared with its participant's quote: ARCA bids 10.00, so the ARB
// lines at 10.01 and 10.00 are hidden and the one at 9.99 stays.
TEST_F(Book, DuplicateExchangeRowsAreHiddenForOneFill) {
    book.options.stationFlags4 = 0x40000;
    Quote(Side::Bid, "ARCA", 100000, 100);
    Update(Side::Bid, "ARB", 10.01, 100);
    Update(Side::Bid, "ARB", 10.00, 100, 'A', 0, "100001");
    Update(Side::Bid, "ARB", 9.99, 100);
    Update(Side::Bid, "NYB", 9.98, 100);
    Update(Side::Bid, "BAB", 9.97, 100);  // no "BATS" line: hidden (forced pair)
    book.HideDuplicateExchangeRows();
    std::vector<CL2Row> grid(CL2BookSides::kGridRows);
    // Fill returns how many rows it used and leaves a null line pointer in those after them, so
    // readers of the grid must check the pointer or stop at the count.
    const int shown = book.Fill(Side::Bid, grid);
    std::vector<std::string> names;
    for (int i = 0; i < shown; ++i)
        names.push_back(grid[static_cast<std::size_t>(i)].m_pRow->m_strMaker + "@" +
                        std::to_string(grid[static_cast<std::size_t>(i)].m_pRow->m_nPrice));
    EXPECT_EQ(names, (std::vector<std::string>{"ARCA@100000", "ARB@99900", "NYB@99800"}));  // no "NYSE": kept
    EXPECT_EQ(grid[3].m_pRow, nullptr);
    // The hidden marks last for a single fill, so the caller has to mark the duplicates again
    // before each one. All six lines return here: one ARCA, three ARB, one NYB and one BAB.
    EXPECT_EQ(book.Fill(Side::Bid, grid), 6);  // hidden once only
}

// A bid of 10.02 over an ask of 10.01 is crossed. One second apart both stay; from two seconds on
// the older line goes, so the ask is lost in the second case and the bid in the third.
TEST_F(Book, CrossedBookRemovesTheOlderOfPairsTwoSecondsApart) {
    struct Case {
        const char* bidTime;
        const char* askTime;
        std::size_t bids, asks;
    } cases[] = {{"100001", "100000", 1, 1}, {"100002", "100000", 1, 0}, {"100000", "100003", 0, 1}};
    for (const auto& c : cases) {
        book.ClearBook();
        Update(Side::Bid, "B", 10.02, 100, 'A', 0, c.bidTime);
        Update(Side::Ask, "A", 10.01, 100, 'A', 0, c.askTime);
        book.UncrossBook();
        EXPECT_EQ(book.Rows(Side::Bid).size(), c.bids) << c.bidTime << " " << c.askTime;
        EXPECT_EQ(book.Rows(Side::Ask).size(), c.asks) << c.bidTime << " " << c.askTime;
    }
    book.ClearBook();  // repeated until uncrossed
    // The bid is 10 seconds newer than A1 and 9 newer than A2, so both go in turn. A3 at 10.09
    // isn't crossed by 10.05 and stays, although it is old as well.
    Update(Side::Bid, "B", 10.05, 100, 'A', 0, "100010");
    Update(Side::Ask, "A1", 10.01, 100, 'A', 0, "100000");
    Update(Side::Ask, "A2", 10.02, 100, 'A', 0, "100001");
    Update(Side::Ask, "A3", 10.09, 100, 'A', 0, "100002");
    EXPECT_TRUE(book.UncrossBook());
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"A3"}));
    // Removing lines also leaves a mark that the book needs drawing again.
    EXPECT_TRUE(book.TakeRedrawMark());
}

TEST_F(Book, BandsCycleTwiceThenStayOnTheSixth) {
    // Theme 0 takes the custom colours. Numbering them 1 to 6 lets the expected list below read as
    // band numbers.
    settings.Theme = 0;
    for (std::size_t i = 0; i < 6; ++i)
        settings.CustomColors[i] = static_cast<std::uint32_t>(i + 1);
    book.ApplyTheme();
    for (int level = 0; level < 15; ++level)
        Update(Side::Ask, "M" + std::to_string(level), 10.00 + level * 0.01, 100);
    Update(Side::Ask, "SAME", 10.00, 100, 'A', 0, "110000");  // shares the first level's band
    std::vector<CL2Row> grid(CL2BookSides::kGridRows);
    book.Fill(Side::Ask, grid);
    std::vector<std::uint32_t> backs;
    for (const auto& g : grid)
        if (g.m_pRow != nullptr)
            backs.push_back(g.m_pRow->m_crBack);
    // Bands follow distinct prices, not lines: the two lines at 10.00 share band 1. Levels 0 to 11
    // run through the six bands twice, and levels 12 to 14 stay on the sixth.
    EXPECT_EQ(backs, (std::vector<std::uint32_t>{1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 6, 6, 6}));
}

TEST_F(Book, ThemesAndFlip) {
    settings.Theme = 11;
    // Changed settings take effect only through ApplyTheme, so each case calls it before reading
    // the bands.
    book.ApplyTheme();
    const auto eleven = book.Bands();
    // Themes 4 and 11 share one set of bands.
    settings.Theme = 4;
    book.ApplyTheme();
    EXPECT_EQ(book.Bands(), eleven);
    EXPECT_EQ(book.Bands()[0].back, kSchemeDefaults[kSoft][0]);
    EXPECT_EQ(book.EcnPair(), (ColorPair{0x000000, 0xFFFFFF}));
    // Flipping swaps the two roles: the scheme's first colour, the background of a band when not
    // flipped, becomes its text.
    settings.FlipColors = true;
    settings.Theme = 2;
    book.ApplyTheme();
    EXPECT_EQ(book.Bands()[0].text, kSchemeDefaults[kDark][0]);
    EXPECT_EQ(book.Bands()[0].back, kSchemeDefaults[kDark][6]);
    EXPECT_EQ(book.EcnPair(), (ColorPair{0xB4B4B4, 0x000000}));
}

TEST_F(Book, SizeAtLevelCountsDistinctPrices) {
    Update(Side::Bid, "A", 10.00, 100);
    Update(Side::Bid, "B", 10.00, 200, 'A', 0, "100001");
    Update(Side::Bid, "C", 9.99, 50);
    std::vector<CL2Row> grid(CL2BookSides::kGridRows);
    book.Fill(Side::Bid, grid);
    // The level counts distinct prices within the filled grid, so level 0 adds both lines at 10.00
    // (100 + 200) and level 1 is 9.99. A level past the last price gives 0.
    EXPECT_EQ(book.SizeAtLevel(grid, 0, Side::Bid), 300);
    EXPECT_EQ(book.SizeAtLevel(grid, 1, Side::Bid), 50);
    EXPECT_EQ(book.SizeAtLevel(grid, 2, Side::Bid), 0);
}

// Folding needs both the Brazilian symbol and the mode. X1 and X2 become one line of 300 shares
// named "BVMF", and the own order at the same price is neither added to it nor hidden.
TEST_F(Book, PriceLevelsFoldOneLinePerPriceForBrazilianSymbols) {
    settings.IncludeOrders = true;
    book.symbol.brazil = true;
    book.priceLevelMode = true;
    Update(Side::Bid, "X1", 10.00, 100, 'A', 0, "100000");
    Update(Side::Bid, "X2", 10.00, 200, 'A', 0, "100005");
    Update(Side::Bid, "X3", 9.99, 300);
    book.AddOwnOrder(Side::Bid, L2OwnOrder{5, "DEST", "", "100001", 10, 10.00, 0}, true);
    std::vector<CL2Row> grid(CL2BookSides::kGridRows);
    ASSERT_EQ(book.Fill(Side::Bid, grid), 3);
    EXPECT_EQ(grid[0].m_pRow->m_strMaker, "BVMF");
    EXPECT_EQ(grid[0].m_pRow->m_nSize, 300);
    EXPECT_EQ(grid[0].m_pRow->m_strTime, "100005");  // the latest time
    EXPECT_TRUE(grid[1].m_pRow->m_bOwnOrder);        // own lines as they are
    EXPECT_EQ(grid[2].m_pRow->m_nSize, 300);
    EXPECT_EQ(book.Rows(Side::Bid).size(), 4u);      // the side itself is untouched
    // The folded lines exist only in the filled grid, so switching the mode off brings back all
    // four lines with no new updates.
    book.priceLevelMode = false;
    EXPECT_EQ(book.Fill(Side::Bid, grid), 4);
}

// Indicative prices stand as special lines (maker text 3536) without a size, odd-lot filter or
// not; a second price moves the line, a quote in a special state keeps them off when suppressed,
// and the remove command takes the first special line of each side.
TEST_F(Book, IndicativeLinesStandWithoutSizeMoveAndLeaveByCommand) {
    // The filter is on to show that a special line is exempt: it has size 0, which would keep an
    // ordinary line out.
    settings.FilterOddLot = true;
    Update(Side::Bid, "MM", 10.00, 200);
    Update(Side::Ask, "MM", 10.10, 200);
    book.SetIndicativePrice(Side::Bid, 10.05, "093000");
    book.SetIndicativePrice(Side::Ask, 10.07, "093000");
    book.SetIndicativePrice(Side::Ask, 0, "093000");  // no price: the side is left alone
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"INDIC", "MM"}));
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"INDIC", "MM"}));
    const CBidAskRow* bid = book.Rows(Side::Bid).front();
    EXPECT_TRUE(bid->m_bSpecial);
    EXPECT_EQ(bid->m_nPrice, 100500);
    EXPECT_EQ(bid->m_nSize, 0);

    // The line is keyed by its name and not its price, so the second price finds it again: 9.95
    // puts it under the maker's 10.00 and the count stays 2.
    book.SetIndicativePrice(Side::Bid, 9.95, "093005");  // the same line, moved under the maker
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"MM", "INDIC"}));
    EXPECT_EQ(book.Rows(Side::Bid).size(), 2u);

    book.RemoveSpecialRows();
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"MM"}));
    EXPECT_EQ(Names(Side::Ask), (std::vector<std::string>{"MM"}));
    EXPECT_EQ(book.FindKey(Side::Bid, "INDIC"), nullptr);

    // Suppression takes both the symbol's special state and the option. The state stays set to the
    // end of the test, so clearing the option alone lets the line in again.
    book.symbol.specialState = 1;
    book.options.suppressIndicative = true;
    book.SetIndicativePrice(Side::Bid, 10.05, "093010");
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"MM"}));
    book.options.suppressIndicative = false;
    book.SetIndicativePrice(Side::Bid, 10.05, "093010");
    EXPECT_EQ(Names(Side::Bid), (std::vector<std::string>{"INDIC", "MM"}));
}

// A maker named by one of the ECN texts is an ECN line when the ECN name is a destination; the texts
// are read once, and again by the mark refresh, which then follows new texts.
TEST_F(Book, EcnTextsMarkTheirMakersAndTheRefreshReadsThemAgain) {
    // Counts the reads of the texts; the counter is mutable because the host's method is const.
    // Ids 3391 and 2947 are answered here, the others by the plain host.
    struct TextHost : Host {
        std::string alias = "ALIAS";
        mutable int reads = 0;
        std::string LoadResString(int id) const override {
            ++reads;
            return id == 3391 ? alias : id == 2947 ? "ECN" : Host::LoadResString(id);
        }
    } texts;
    // "ECN" being a destination is what lets the alias mark its maker, while BYX is marked through
    // the destination "BYXX".
    texts.destinations = {"ECN", "BYXX"};
    CL2BookSides b{settings, texts};
    auto add = [&](const std::string& maker, double price) {
        CL2BookMsg e;
        e.m_strMaker = maker;
        e.m_nDecimals = 4;
        e.m_nPrice = e.m_nLevel = ScalePrice(price, 4);
        e.m_nSize = 100;
        e.m_chAction = 'A';
        e.m_strTime = "100000";
        e.m_strId = "id";
        b.OnBookUpdate(Side::Bid, e, false);
        return b.FindKey(Side::Bid, L2PriceKey(maker, e.m_nLevel));
    };
    const CBidAskRow* alias = add("ALIAS", 10.0);
    const CBidAskRow* other = add("MM", 10.01);
    const CBidAskRow* byx = add("BYX", 10.02);
    ASSERT_TRUE(alias && other && byx);
    EXPECT_TRUE(alias->m_bEcnMaker);
    EXPECT_FALSE(other->m_bEcnMaker);
    EXPECT_TRUE(byx->m_bEcnMaker);
    // The count is taken after three lines are in, when the texts have been read. A fourth line
    // must add no read, since lines are made far more often than texts change.
    const int reads = texts.reads;
    add("MM2", 10.03);
    EXPECT_EQ(texts.reads, reads) << "the texts were read again for a new line";

    // The new text takes effect at the refresh, in both directions: ALIAS loses its mark and MM
    // gains it. Lines added later follow the new text too.
    texts.alias = "MM";
    b.RefreshEcnMarks();
    EXPECT_FALSE(alias->m_bEcnMaker);
    EXPECT_TRUE(other->m_bEcnMaker);
    EXPECT_TRUE(add("MM", 10.04)->m_bEcnMaker);
}

// The mark refreshes: a destination list that gains a maker marks its lines as ECN lines, new
// broker codes rename the lines that changed (and say so), own lines keep their destination.
TEST_F(Book, MarkRefreshesFollowTheDestinationsAndTheBrokerNames) {
    // Gives a broker name to "MM" alone and lets the test change it, as a new list of broker codes
    // would.
    struct NamedHost : Host {
        std::string name = "Old";
        std::string BrokerName(const std::string& maker, const std::string&) const override {
            return maker == "MM" ? name : std::string();
        }
    } named;
    CL2BookSides b{settings, named};
    CL2BookMsg e;
    e.m_strMaker = "MM";
    e.m_nDecimals = 4;
    e.m_nPrice = e.m_nLevel = ScalePrice(10.0, 4);
    e.m_nSize = 100;
    e.m_chAction = 'A';
    e.m_strTime = "100000";
    e.m_strId = "id";
    b.OnBookUpdate(Side::Bid, e, false);
    settings.IncludeOrders = true;
    // The own order uses the same maker name as the quote, so a refresh that looked at names alone
    // would give it the broker name too.
    b.AddOwnOrder(Side::Bid, L2OwnOrder{7, "MM", "ACC1", "100001", 100, 10.01, 0}, false);
    ASSERT_EQ(b.Rows(Side::Bid).size(), 2u);
    const CBidAskRow* quote = b.FindKey(Side::Bid, "MM-100000");
    ASSERT_NE(quote, nullptr);
    EXPECT_FALSE(quote->m_bEcnMaker);
    EXPECT_EQ(quote->m_strBrokerName, "Old");

    named.destinations.push_back("MM");
    b.RefreshEcnMarks();
    EXPECT_TRUE(quote->m_bEcnMaker);
    // The result tells whether any line's name changed, so a caller can skip the redraw when it is
    // false.
    EXPECT_FALSE(b.RefreshMakerNames()) << "nothing changed";
    named.name = "New";
    EXPECT_TRUE(b.RefreshMakerNames());
    EXPECT_EQ(quote->m_strBrokerName, "New");
    for (const CBidAskRow* r : b.Rows(Side::Bid))
        if (r->m_bOwnOrder)
            EXPECT_EQ(r->m_strBrokerName, "");
}
