// Depth books: best-first order and its ties, withdrawn quotes, per-order keys, order actions and
// price levels, spare entries, book replies and the names of book sources.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/LevelTwoInfo.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Turns each entry into name@pricexsize text in list order, so one comparison checks order, prices
// and sizes together. Prices are the book's whole numbers, not currency amounts: 10.03 appears as
// 100300.
std::vector<std::string> Names(const std::list<CLevelTwoItem*>& side) {
    std::vector<std::string> out;
    for (auto* e : side)
        out.push_back(e->Name + "@" + std::to_string(e->Price) + "x" + std::to_string(e->Size));
    return out;
}

// A negative price leaves that side's present bit unset, while a price of 0 still counts as
// present. The raw values are copied in either case, so a side must be judged by m_bPresent and
// not by its price.
CL2QuoteMsg Quote(int bid, int bidSize, int ask, int askSize, int state = 0) {
    CL2QuoteMsg q;
    q.m_nBidPrice = bid;
    q.m_nBidSize = bidSize;
    q.m_nAskPrice = ask;
    q.m_nAskSize = askSize;
    q.m_bPresent = static_cast<std::uint8_t>((bid >= 0 ? CL2QuoteMsg::kBidPresent : 0) |
                                             (ask >= 0 ? CL2QuoteMsg::kAskPresent : 0));
    q.m_nCondition = state;
    return q;
}

CL2BookMsg Entry(const std::string& maker, long long price, int size, char action) {
    CL2BookMsg m;
    m.m_strMaker = maker;
    m.m_nPrice = price;
    m.m_nSize = size;
    m.m_chAction = static_cast<unsigned char>(action);
    return m;
}

} // namespace

TEST(CacheBooks, WithdrawnQuotesGoToTheFarEndOfTheirSide) {
    CLevelTwoInfo book;
    // MMA starts ahead on both sides, with the higher bid (100000 over 99000) and the lower ask
    // (101000 under 102000), so the later order can only come from its withdrawal.
    for (auto [mm, bid, ask] : {std::tuple{"MMA", 100000, 101000}, std::tuple{"MMB", 99000, 102000}}) {
        book.UpdateBidFromQuote(Quote(bid, 100, ask, 100), mm);
        book.UpdateAskFromQuote(Quote(bid, 100, ask, 100), mm);
    }
    // Set by hand so that the check below shows the withdrawal clearing the mark, not a mark that
    // was never set.
    book.FindAsk("MMA")->Used = true;
    // Neither side is present, yet condition 53 makes this a withdrawal: the entry stays, with
    // size 0 and a price that sorts last, 0 among the bids and kNoPrice among the asks.
    auto withdrawn = Quote(-1, -1, -1, -1, 53);
    book.UpdateBidFromQuote(withdrawn, "MMA");
    book.UpdateAskFromQuote(withdrawn, "MMA");
    EXPECT_EQ(Names(book.Bids()), (std::vector<std::string>{"MMB@99000x100", "MMA@0x0"}));
    EXPECT_EQ(Names(book.Asks()), (std::vector<std::string>{"MMB@102000x100", "MMA@" + std::to_string(tvl::level2::kNoPrice) + "x0"}));
    EXPECT_FALSE(book.FindAsk("MMA")->Used);
    // The withdrawn MMA no longer counts, so the best bid is MMB's 99000, given back in currency
    // as 99000 / 10000 = 9.9.
    EXPECT_DOUBLE_EQ(book.GetBestBid(), 9.9);
    book.UpdateBidFromQuote(Quote(-1, -1, -1, -1), "NEW");  // nothing present: nothing added
    EXPECT_EQ(book.Bids().size(), 2u);
    // Condition 13 withdraws just as 53 does. The condition is what separates this call from the
    // one for NEW, which had the same absent sides but added nothing.
    book.UpdateBidFromQuote(Quote(-1, -1, -1, -1, 13), "GONE");  // withdrawn on arrival: kept at the end
    EXPECT_EQ(Names(book.Bids()).back(), "GONE@0x0");
}

TEST(CacheBooks, EqualPricesOrderByLargerSizeThenArrival) {
    CLevelTwoInfo book;
    // All four share one price, so only size and arrival can order them: B and D with 300 come
    // before A and C with 100, and within each pair the earlier arrival leads. The size rule is
    // the same for bids and asks.
    for (auto [name, size] : {std::pair{"A", 100}, std::pair{"B", 300}, std::pair{"C", 100}, std::pair{"D", 300}}) {
        CLevelTwoItem v;
        v.Name = name;
        v.Price = 50000;
        v.Size = size;
        book.AddBid(v, "");
        book.AddAsk(v, "");
    }
    const std::vector<std::string> expected{"B@50000x300", "D@50000x300", "A@50000x100", "C@50000x100"};
    EXPECT_EQ(Names(book.Bids()), expected);
    EXPECT_EQ(Names(book.Asks()), expected);
    // Growing from 100 to 400 at an unchanged price lifts C over the two entries of 300, so an
    // update has to place the entry anew even when its price stays the same.
    CL2BookMsg level = Entry("C", 50000, 400, 0);
    book.UpdateBidLevel(level);  // repositioned ahead of the others
    EXPECT_EQ(Names(book.Bids()).front(), "C@50000x400");
}

TEST(CacheBooks, OrderActionsAndSpareEntries) {
    CLevelTwoInfo book;
    // Order actions key an entry by name and book price, here ORD-100000, so one maker can hold
    // several entries on a side.
    book.ApplyBidOrder(Entry("ORD", 100000, 10, 'C'));  // a change of a missing key adds it
    ASSERT_NE(book.FindBid("ORD-100000"), nullptr);
    // The size in an update replaces the old one: 10 becomes 25, not 35.
    book.ApplyBidOrder(Entry("ORD", 100000, 25, 'U'));
    EXPECT_EQ(book.FindBid("ORD-100000")->Size, 25);
    book.ApplyBidOrder(Entry("ORD", 90000, 5, 'D'));  // another key: nothing
    EXPECT_EQ(book.Bids().size(), 1u);
    // An empty maker name gives no entry, even with the add action, and the unknown action X
    // leaves the existing ORD-100000 in place, so the count stays at 1.
    book.ApplyBidOrder(Entry("", 1, 1, 'A'));
    book.ApplyBidOrder(Entry("ORD", 100000, 0, 'X'));
    EXPECT_EQ(book.Bids().size(), 1u);
    // The deletion finds its entry by key alone, as the message's size of 0 differs from the
    // stored 25. The removed entry is kept as a spare.
    book.ApplyBidOrder(Entry("ORD", 100000, 0, 'D'));
    EXPECT_TRUE(book.Bids().empty());
    EXPECT_EQ(book.SpareCount(), 1u);
    book.ApplyAskOrder(Entry("ORD2", 100, 1, 'A'));  // the spare entry is reused
    EXPECT_EQ(book.SpareCount(), 0u);
    // The spare came from the bid side and now serves the ask side, so both sides draw on one
    // stock. Its name must be overwritten on reuse, or ORD would still show here.
    EXPECT_EQ(book.FindAsk("ORD2-100")->Name, "ORD2");
}

TEST(CacheBooks, PerOrderReplyKeysByNameAndPriceAndReplacesTheSameOrder) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    // Builds a reply from name, currency price, size and side. Each item is created with new and
    // handed to the reply's list; the test keeps no pointer to it and does not delete it.
    auto reply = [](std::vector<std::tuple<std::string, double, int, char>> items) {
        auto r = std::make_unique<CBookRplyMsg>();
        r->Sym = "IBM";
        r->Origin = "ARB";
        for (auto& [name, price, size, side] : items) {
            auto* i = new CBookItem();
            i->MarketMakerId = name;
            i->Price = price;
            i->Size = size;
            i->Side = side;
            r->BookItemList.Add(i);
        }
        return r;
    };
    // With true, entries are kept per order, so the two bids of X stay apart as X-100100 and
    // X-100200. With the name alone as key, the second would replace the first.
    cache.ApplyBookReply(*reply({{"X", 10.01, 100, 'B'}, {"X", 10.02, 200, 'B'}, {"", 10.5, 1, 'S'}}), true);
    CLevelTwoInfo* book = cache.FindBook("IBM");
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->Sources.Contains("ARB"));
    EXPECT_NE(book->FindBid("X-100100"), nullptr);
    EXPECT_NE(book->FindBid("X-100200"), nullptr);
    EXPECT_NE(book->FindAsk("ARB-105000"), nullptr);  // an empty name is the origin
    // A second reply adds to the book without clearing it. X at 10.01 meets its old key and only
    // changes size, X at 10.02 stays, and BookA is new, which makes three bids.
    cache.ApplyBookReply(*reply({{"X", 10.01, 300, 'B'}, {"BookA", 10.0, 1, 'B'}}), true);
    EXPECT_EQ(book->Bids().size(), 3u);
    EXPECT_EQ(book->FindBid("X-100100")->Size, 300);
    EXPECT_NE(book->FindBid("BookA2-100000"), nullptr);  // the wire name shown under its alias
    // With false the key is the name alone, so both MM items land on one entry, which ends at
    // 10.1, or 101000.
    cache.ApplyBookReply(*reply({{"MM", 10.0, 5, 'B'}, {"MM", 10.1, 6, 'B'}}), false);
    EXPECT_EQ(book->FindBid("MM")->Price, 101000);  // kept by name: the later replaces
}

TEST(CacheBooks, BookPricesAndSubscriptionObjects) {
    // 10.0299999999 times 10000 is just under 100300, so the conversion must round; cutting off
    // the fraction would give 100299 and a different key for the same price.
    EXPECT_EQ(CLevelTwoInfo::ToBookPrice(10.0299999999), 100300);
    EXPECT_EQ(CLevelTwoInfo::ToBookPrice(0.0001), 1);
    EXPECT_EQ(CBaseCache::GetBookName("ATB"), "-BOOKATTN-");
    EXPECT_EQ(CBaseCache::GetBookName("NSDQ"), "-TOTALVIEW-");
    EXPECT_EQ(CBaseCache::GetBookName("BMFBO"), "-BOOKBMFB.OPT-");
    // A name that is not in the table comes back unchanged.
    EXPECT_EQ(CBaseCache::GetBookName("isb"), "isb");
}

TEST(CacheBooks, UpdatesNeedARecordAndFollowTheirBookKind) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    CBookUpdateMsg u;
    u.Sym = "IBM";
    u.MarketMakerId = "BookB";
    u.Price = 10.25;
    u.Size = 100;
    u.Action = 'A';
    u.Side = 'S';
    cache.ApplyBookUpdate(u);  // no record yet: dropped
    EXPECT_EQ(cache.FindBook("IBM"), nullptr);
    CBookRplyMsg empty;
    empty.Sym = "IBM";
    empty.Origin = "ARB";
    // Even a snapshot without items creates the symbol's record, and that is what lets the same
    // update take effect on its second try.
    cache.ApplyBookSnapshot(empty);
    CLevelTwoInfo* book = cache.FindBook("IBM");
    ASSERT_NE(book, nullptr);
    cache.ApplyBookUpdate(u);  // kind 0: an order action keyed by name and price
    EXPECT_NE(book->FindAsk("BookB2-102500"), nullptr);
    u.KeyNo = 1;
    u.Side = 'B';
    cache.ApplyBookUpdate(u);  // kind 1: a price level keyed by name
    EXPECT_NE(book->FindBid("BookB2"), nullptr);
    // A new maker name is used so that the entries left by the earlier kinds cannot hide the
    // result: an update of kind 4 adds nothing to the bids.
    u.KeyNo = 4;
    u.MarketMakerId = "OTHER";
    cache.ApplyBookUpdate(u);
    EXPECT_EQ(book->FindBid("OTHER"), nullptr);
}

// A level 2 snapshot makes the book of its first item's symbol, each maker on both sides (a
// withdrawn one at the sentinel); the quotes that follow move a maker's entries, by exchange for
// options; a quote of a symbol without a book changes nothing.
TEST(CacheBooks, LevelTwoSnapshotsAndQuotesFillTheBook) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    CQuoteRplyMsg reply;
    reply.Level = 2;
    // Makes an IBM item with sizes 100 and 200 and price flags 1 and 2 set. It is allocated with
    // new and passed to AddQuoteItem; the test does not delete it.
    auto item = [](const char* maker, double bid, double ask, int condition) {
        auto* i = new CQuoteItem;
        i->Sym = "IBM";
        i->Exch = maker;
        i->BidPrice = bid;
        i->BidSize = 100;
        i->AskPrice = ask;
        i->AskSize = 200;
        i->SetPriceFlag(1);
        i->SetPriceFlag(2);
        i->SetQuoteCondition(condition);
        return i;
    };
    reply.AddQuoteItem(item("MMA", 10.00, 10.05, 0));
    reply.AddQuoteItem(item("MMB", 10.01, 10.04, 0));
    // MMC has the best price on both sides, so it would lead the book if condition 53 did not send
    // it to the end with price 0 and size 0.
    reply.AddQuoteItem(item("MMC", 10.02, 10.03, 53));
    cache.ApplyQuoteReplyToBook(reply);
    CLevelTwoInfo* book = cache.FindBook("IBM");
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->Sources.Contains("2"));
    EXPECT_EQ(Names(book->Bids()), (std::vector<std::string>{"MMB@100100x100", "MMA@100000x100", "MMC@0x0"}));
    EXPECT_EQ(Names(book->Asks()).front(), "MMB@100400x200");

    CQuoteMsg q;
    q.Sym = "IBM";
    q.Level = 2;
    q.Exch = "MMA";
    q.BidPrice = 10.03;
    q.BidSize = 300;
    q.AskPrice = -1;
    q.AskSize = -1;
    // Only the bid is flagged, so the ask values of -1 are mere fillers. The bid moves MMA from
    // 100000 to 100300, past MMB at 100100.
    q.PriceFlags = CQuoteMsg::kBid;
    cache.ApplyQuoteToBook(q);
    EXPECT_EQ(Names(book->Bids()).front(), "MMA@100300x300");

    q.Sym = "MSFT";  // no book: nothing made
    cache.ApplyQuoteToBook(q);
    EXPECT_EQ(cache.FindBook("MSFT"), nullptr);

    // Options key each side by its exchange.
    CQuoteRplyMsg options;
    // The maker name is empty because an option entry is named OPT- plus the exchange letter of
    // its side, giving OPT-C for the bid and OPT-X for the ask.
    auto* o = item("", 1.10, 1.20, 0);
    o->Instrument = 'O';
    o->BidExch = 'C';
    o->AskExch = 'X';
    options.AddQuoteItem(o);
    cache.ApplyQuoteReplyToBook(options);
    // The option book is filed under the joined symbol, apart from the IBM book filled above.
    CLevelTwoInfo* optBook = cache.FindBook(host.JoinSymbol("IBM", 'O'));
    ASSERT_NE(optBook, nullptr);
    EXPECT_NE(optBook->FindBid("OPT-C"), nullptr);
    EXPECT_NE(optBook->FindAsk("OPT-X"), nullptr);
}

TEST(CacheBooks, SourceNamesAndDroppingABook) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    // The long and the short source name both lead to the code ARB, but the way back gives only
    // the long one. Names that are not known pass through unchanged in both directions.
    EXPECT_EQ(cache.GetBookOrigin("Arca Book"), "ARB");
    EXPECT_EQ(cache.GetBookOrigin("Arca"), "ARB");
    EXPECT_EQ(cache.GetBookOrigin("Unknown"), "Unknown");
    EXPECT_EQ(cache.GetBookDisplayName("ARB"), "Arca Book");
    EXPECT_EQ(cache.GetBookDisplayName("BookA2"), "Book A");
    EXPECT_EQ(cache.GetBookDisplayName("Arca"), "Arca");

    // This is a reference into the map, so it must not be used once RemoveBook has dropped the
    // record.
    auto& book = cache.m_mapBooks["IBM"];
    book = std::make_unique<CLevelTwoInfo>();
    for (const char* s : {"2", "Depth", "ARB"})
        book->Sources.Set(s, "");
    // Each source is ended in its own way: "2" through a quote request, Depth and ARB through book
    // requests that carry their subscription objects, in the order the sources were set.
    cache.RemoveBook("IBM", 'E');
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"IBM@2"}));
    EXPECT_EQ(host.bookRequests, (std::vector<std::string>{"IBM Depth -DEPTH- 0 0", "IBM ARB -BOOKARCA- 1 0"}));
    EXPECT_EQ(cache.FindBook("IBM"), nullptr);
    cache.RemoveBook("IBM", 'E');  // no record: nothing sent
    EXPECT_EQ(host.bookRequests.size(), 2u);
}
