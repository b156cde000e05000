// The options book: where rows go on each side, keys at every precision, slots, exchange quotes
// with withdrawn conditions, book updates by slot, own orders, consolidation and recycling.
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tvl::optoe;

namespace {

// Builds a row with its price turned into an integer key, the form in which the book compares
// prices. The default slot of -1 leaves the place to the sort order, while a slot from 0 up fixes
// it by position. The tests feed the book with such rows, with quotes, slot updates or own orders,
// and then mostly read a side back as a list of maker names.
Row BookRow(const std::string& maker, double price, int size, int slot = -1)
{
    Row r;
    r.Maker = maker;
    r.Price = PriceToKey(price);
    r.Size = size;
    r.Slot = slot;
    return r;
}

// One comparison of this list checks the order and the number of rows together.
std::vector<std::string> Makers(const COptionsOeBook::RowList& rows)
{
    std::vector<std::string> out;
    for (const Row* r : rows)
        out.push_back(r->Maker);
    return out;
}

// Both sides are flagged as present even when a price is 0, so a zero reaches the book as a quoted
// value and not as a side left out.
COptionsOeQuoteMsg Quote(double bid, int bidSize, double ask, int askSize, int condition = 0)
{
    COptionsOeQuoteMsg q;
    q.BidPrice = PriceToKey(bid);
    q.AskPrice = PriceToKey(ask);
    q.BidSize = bidSize;
    q.AskSize = askSize;
    q.Volume = -1;
    q.Condition = condition;
    q.Flags = COptionsOeQuoteMsg::kBidPresent | COptionsOeQuoteMsg::kAskPresent;
    q.Time = "093015";
    return q;
}

} // namespace

TEST(OptionsOeBook, SidesOrderByPriceThenLargerSizeFirstAndEqualRowsKeepArrivalOrder)
{
    COptionsOeBook book;
    // Price decides before size, so LOW leads with a size of 1. Among the three rows at 1.10 the
    // two tens go before the five, and A10 stays ahead of B10 because it came first.
    book.AddAskRow(BookRow("A5", 1.10, 5), "");
    book.AddAskRow(BookRow("A10", 1.10, 10), "");
    book.AddAskRow(BookRow("B10", 1.10, 10), "");
    book.AddAskRow(BookRow("LOW", 1.05, 1), "");
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"LOW", "A10", "B10", "A5"}));
    book.AddBidRow(BookRow("B1", 1.00, 1), "");
    book.AddBidRow(BookRow("B2", 1.02, 1), "");
    book.AddOwnOrder(true, 7, 3, 0, 0, "DEST", 'C', "100000");  // a buy without a price leads the bids
    EXPECT_EQ(Makers(book.Bids()), (std::vector<std::string>{"DEST", "B2", "B1"}));
    EXPECT_TRUE(book.Bids().front()->Market);
}

TEST(OptionsOeBook, PricesKeyAtEveryPrecisionSoOwnOrdersMeetTheirLevels)
{
    // Two, four, five and six decimals: no price falls to key 0, and a book entry and an own order
    // at one price share the key.
    for (double price : {1.25, 0.0525, 0.00125, 0.000001, 12.345678}) {
        SCOPED_TRACE(price);
        EXPECT_GT(PriceToKey(price), 0);
        EXPECT_DOUBLE_EQ(KeyToPrice(PriceToKey(price)), price);
        COptionsOeBook book;
        BookEntry e;
        e.Participant = "CBOE";
        e.Price = price;
        e.Size = 5;
        e.Side = 'S';
        book.AddBookEntry(e, "");
        book.AddOwnOrder(false, 3, 1, price, 0, "MINE", 'C', "");
        ASSERT_EQ(book.Asks().size(), 2u);
        // The comparison is between integer keys, so it must hold exactly. If the entry and the
        // order were rounded in different ways, they would stand on two levels.
        EXPECT_EQ(book.Asks().front()->Price, book.Asks().back()->Price);
    }
}

TEST(OptionsOeBook, SlotsPadWithBlankRowsAndBookUpdatesAddressRowsByPlace)
{
    COptionsOeBook book;
    // Slot 3 in an empty book needs places 0 to 2 filled first, so three blank rows come before it
    // and the side has four rows.
    book.AddAskRow(BookRow("S3", 2.0, 1, 3), "");
    ASSERT_EQ(book.Asks().size(), 4u);
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"", "", "", "S3"}));
    book.AddAskRow(BookRow("S4", 2.1, 1, 4), "");

    BookEntry change;
    // Slots count from 0, so slot 2 is the third row, one of the blanks. The first argument of
    // ApplyBookUpdate picks the ask side.
    change.Participant = "NEW";
    change.Slot = 2;
    change.Price = 9.0;
    change.Size = 7;
    change.Action = 'C';
    EXPECT_FALSE(book.ApplyBookUpdate(true, change, "broker"));
    const Row* third = *std::next(book.Asks().begin(), 2);
    EXPECT_EQ(third->Maker, "NEW");  // changed in place, whatever its price
    EXPECT_EQ(third->BrokerName, "broker");
    EXPECT_EQ(book.Asks().size(), 5u);

    BookEntry del = change;
    del.Action = 'D';
    del.Slot = 7;  // no such row: nothing changes
    book.ApplyBookUpdate(true, del, "");
    EXPECT_EQ(book.Asks().size(), 5u);
    // A slot is a place and not a lasting name: with row 0 gone, each later row is addressed by
    // one less. The removed row goes to the free list for reuse.
    del.Slot = 0;
    book.ApplyBookUpdate(true, del, "");
    EXPECT_EQ(book.Asks().size(), 4u);
    EXPECT_EQ(book.FreeCount(), 1u);

    BookEntry far = change;
    // Four rows are left, so slot 9 needs five blanks at places 4 to 8 and then its own row, ten
    // in all.
    far.Slot = 9;  // a change where no row stands adds one there
    book.ApplyBookUpdate(true, far, "");
    EXPECT_EQ(book.Asks().size(), 10u);
    BookEntry clear;
    clear.Action = 'X';
    clear.Slot = 0;
    EXPECT_TRUE(book.ApplyBookUpdate(true, clear, ""));
}

TEST(OptionsOeBook, ExchangeQuotesKeepOneRowPerExchangeAndWithdrawnQuotesMoveAside)
{
    COptionsOeBook book;
    book.UpdateAskFromQuote(Quote(1.00, 10, 1.10, 10), "CBOE");
    book.UpdateAskFromQuote(Quote(1.00, 10, 1.20, 5), "ISE");
    book.UpdateAskFromQuote(Quote(1.00, 10, 1.05, 5), "CBOE");  // the same exchange again: one row, moved up
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"CBOE", "ISE"}));
    // Condition 13 withdraws CBOE's ask: it goes last without a price.
    book.UpdateAskFromQuote(Quote(0, 0, 0, 0, 13), "CBOE");
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"ISE", "CBOE"}));
    // The ask side runs from low to high, so a key of 0 would put the withdrawn quote at the top.
    // The special key sorts it behind the real prices instead.
    EXPECT_EQ(book.Asks().back()->Price, kNoPriceKey);
    EXPECT_EQ(book.Asks().back()->Size, 0);

    book.UpdateBidFromQuote(Quote(1.00, 10, 0, 0), "CBOE");
    // Set before the quote arrives, because this option decides whether a bid that fell to zero
    // keeps its row.
    book.Options.ShowZeroBid = false;
    book.UpdateBidFromQuote(Quote(0, 0, 0, 0, 53), "CBOE");  // withdrawn bid: key 0, and gone
    EXPECT_TRUE(book.Bids().empty());
    // The lookup by name must forget the row as well, or it would lead to a row that may since
    // have been reused.
    EXPECT_EQ(book.BidByKey("CBOE"), nullptr);
}

TEST(OptionsOeBook, ResortedRowsStaySortedUnderAStreamOfUpdates)
{
    COptionsOeBook book;
    // A fixed seed makes a failing sequence repeat on the next run.
    std::mt19937 rng(7);
    const std::vector<std::string> names{"CBOE", "ISE", "BOX", "PHLX", "PCX", "DOT"};
    // Six names and 2000 steps mean that nearly all updates hit an existing row and have to move
    // it. With only twenty prices and five sizes, ties on price come up often and test the order
    // by size.
    for (int step = 0; step < 2000; ++step) {
        const std::string& name = names[rng() % names.size()];
        const double bid = 1.0 + (rng() % 20) * 0.01;
        const int size = 100 * static_cast<int>(1 + rng() % 5);
        book.UpdateBidFromQuote(Quote(bid, size, bid + 0.1, size), name);
        book.UpdateAskFromQuote(Quote(bid, size, bid + 0.1, size), name);
    }
    for (bool ask : {false, true}) {
        const auto& rows = ask ? book.Asks() : book.Bids();
        // Stops the test if rows are missing or doubled. The loop also relies on it, since
        // stepping past the first row of an empty list is not allowed.
        ASSERT_EQ(rows.size(), names.size());
        for (auto it = rows.begin(); std::next(it) != rows.end(); ++it) {
            const Row* a = *it;
            const Row* b = *std::next(it);
            if (a->Price != b->Price)
                EXPECT_TRUE(ask ? a->Price < b->Price : a->Price > b->Price) << a->Maker << " before " << b->Maker;
            else
                EXPECT_GE(a->Size, b->Size) << a->Maker << " before " << b->Maker;
        }
    }
}

TEST(OptionsOeBook, ASecondAddUnderOneKeyReplacesTheRow)
{
    COptionsOeBook book;
    book.AddBidRow(BookRow("CBOE", 1.0, 1), "");
    // The maker's name is the key for a row without a slot, so the second add may not leave two
    // rows behind; the lookup has to lead to the one in the list.
    book.AddBidRow(BookRow("CBOE", 1.1, 2), "");
    ASSERT_EQ(book.Bids().size(), 1u);
    EXPECT_EQ(book.Bids().front()->Size, 2);
    EXPECT_EQ(book.BidByKey("CBOE"), book.Bids().front());
}

TEST(OptionsOeBook, ExchangeRowsTakeBothSidesAndDropASideThatFellToNothing)
{
    COptionsOeBook book;
    book.Options.ShowZeroBid = false;
    Row* bid = book.UpdateExchangeFromQuote(Quote(1.0, 10, 1.2, 20), "ISE", true);
    Row* ask = book.UpdateExchangeFromQuote(Quote(1.0, 10, 1.2, 20), "ISE", false);
    // The last argument picks the side to update, and both calls return the same row because an
    // exchange has a single row for its bid and ask.
    ASSERT_EQ(bid, ask);
    EXPECT_EQ(bid->Price, PriceToKey(1.0));
    EXPECT_EQ(bid->AskSize, 20);
    book.UpdateExchangeFromQuote(Quote(1.0, 10, 1.1, 5), "CBOE", true);
    EXPECT_EQ(Makers(book.Exchanges()), (std::vector<std::string>{"CBOE", "ISE"}));
    // ISE's bid is withdrawn: without ShowZeroBid the row goes.
    Row* gone = book.UpdateExchangeFromQuote(Quote(0, 0, 0, 0, 13), "ISE", true);
    // Dropping is a step of its own: the update returns the row it touched, and this call takes it
    // out. Null stands for having no second row to check.
    book.DropEmptyExchangeRows(gone, nullptr);
    EXPECT_EQ(Makers(book.Exchanges()), (std::vector<std::string>{"CBOE"}));
    EXPECT_EQ(book.ExchangeByName("ISE"), nullptr);
}

TEST(OptionsOeBook, ConsolidationAddsSizesKeepsTheLaterTimeAndNamesTheMarket)
{
    COptionsOeBook book;
    Row a = BookRow("X1", 2.0, 5);
    a.Time = "100000";
    Row b = BookRow("X2", 2.0, 7);
    b.Time = "101500";
    book.AddAskRow(a, "");
    book.AddAskRow(b, "");
    book.AddAskRow(BookRow("X3", 2.5, 1), "");
    // The two rows at 2.00 merge into one level of 5 + 7 = 12 with the later of their times, and
    // 2.50 stays a level of its own. The consolidated list is brought up to date by this call,
    // which is why it is repeated after the removal below.
    book.ConsolidateAsks();
    ASSERT_EQ(book.ConsolidatedAsks().size(), 2u);
    const Row* level = book.ConsolidatedAsks().front();
    EXPECT_EQ(level->Size, 12);
    EXPECT_EQ(level->Time, "101500");
    EXPECT_EQ(level->Maker, "BVMF");
    // A rebuild after a level went reuses the rows and drops the one left over.
    book.RemoveAskRow(book.Asks().back());
    book.ConsolidateAsks();
    EXPECT_EQ(book.ConsolidatedAsks().size(), 1u);
}

TEST(OptionsOeBook, RemovedRowsAreReusedAndClearedRowsAreNoLongerFound)
{
    COptionsOeBook book;
    Row* r = book.AddBidRow(BookRow("A", 1.0, 1), "");
    // The id is copied while the row is still in use, because the row object itself is handed out
    // again below.
    const std::uint32_t id = r->Id;
    book.RemoveBidRow(r);
    EXPECT_EQ(book.FreeCount(), 1u);
    Row* again = book.AddBidRow(BookRow("B", 1.0, 1), "");
    // The same object now holds another maker's data, so a kept pointer can quietly come to mean a
    // different row. Code that remembers a row across changes should keep its id and ask Find.
    EXPECT_EQ(again, r);  // the free row serves the next add
    EXPECT_EQ(book.FreeCount(), 0u);
    book.RemoveBidRow(again);
    // If a second removal put the row on the free list again, two later adds could be given the
    // same object.
    book.RemoveBidRow(again);  // not in the list any more: nothing happens
    EXPECT_EQ(book.FreeCount(), 1u);
    book.ClearBook();
    // A display row that named a cleared row finds nothing to draw.
    EXPECT_EQ(book.Find(id), nullptr);
}

TEST(OptionsOeBook, LevelColoursRunOneToSixThenRepeatOnceThenStayAtSix)
{
    COptionsOeBook book;
    // Numbering the six colours 1 to 6 lets each row's background be read as its level.
    for (int i = 0; i < 6; ++i)
        book.LevelBack[i] = static_cast<std::uint32_t>(i + 1);
    for (int i = 0; i < 14; ++i)
        book.AddAskRow(BookRow("M" + std::to_string(i), 1.0 + i * 0.01, 1), "");
    book.ColourSide(true, book.Asks());
    std::vector<std::uint32_t> levels;
    for (const Row* r : book.Asks())
        levels.push_back(r->Back);
    // Fourteen prices a cent apart make fourteen levels: rows 0 to 5 take colours 1 to 6, rows 6
    // to 11 take them again, and rows 12 and 13 keep the sixth.
    EXPECT_EQ(levels, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 6, 6}));
}

TEST(OptionsOeBook, OwnOrdersAreUpdatedAndRemovedByRecordId)
{
    COptionsOeBook book;
    book.AddAskRow(BookRow("CBOE", 1.10, 5), "");
    book.AddOwnOrder(false, 42, 3, 1.20, 0, "MINE", 'C', "100000");
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"CBOE", "MINE"}));
    // The order is found by its record id, not by its maker name, and is sorted again: at 1.00 it
    // passes the exchange's 1.10 and leads the asks.
    book.UpdateOwnOrder(false, 42, 4, 1.00, 0, "100100");
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"MINE", "CBOE"}));
    EXPECT_EQ(book.Asks().front()->Size, 4);
    book.RemoveOwnOrderRows();
    EXPECT_EQ(Makers(book.Asks()), (std::vector<std::string>{"CBOE"}));
    // Own orders are keyed by the record id as text, so this lookup shows that the key went
    // together with the row.
    EXPECT_EQ(book.AskByKey("42"), nullptr);
}
