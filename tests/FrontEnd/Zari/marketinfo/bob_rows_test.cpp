// The book of brokers' rows: the reply's items as rows, a trade whose buyer is its seller, broker
// mode adding only to listed symbols, averages over no shares, 64-bit sums, broker code 9 before
// 10, and the selection text and export bytes.
#include "FrontEnd/Zari/marketinfo/core/BobRows.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using tvl::marketinfo::BobReplyItem;
using tvl::marketinfo::BobTrade;
using tvl::marketinfo::CBobRows;

// Exercises the rows of the book of brokers without a window or a server. Reply items and trades
// go into a CBobRows, and its list, sums and order are read back; the last test covers the text
// and byte functions for copy and export. BobItem makes an item that mixes usable figures with a
// value that is no number and a negative average, and BobSymbolRows makes rows in symbol mode with
// small lookups.
BobReplyItem BobItem(const std::string& sym, const std::string& code, std::uint8_t flags = 2)
{
    BobReplyItem i;
    i.Symbol = sym;
    i.Code = code;
    i.BuyCount = 3, i.SellCount = 2;
    i.BuyValueText = "1500.50", i.SellValueText = "x";
    i.BuyAverage = 15.005, i.SellAverage = -1.0;
    i.BuyVolume = 100, i.SellVolume = 40;
    i.Flags = flags;
    return i;
}

// The name lookup knows code 10 only and gives an empty name for others, so a test can tell that a
// name came from it.
CBobRows BobSymbolRows()
{
    CBobRows rows;
    rows.Symbol = "PETR4.BR";
    rows.ClassOf = [](const std::string&) { return std::string("B"); };
    rows.BrokerName = [](const std::string&, const std::string& code) { return code == "10" ? "Ten" : ""; };
    return rows;
}

} // namespace

TEST(BobRows, ReplyItemsBecomeRowsWithTheirFigures)
{
    CBobRows rows = BobSymbolRows();
    EXPECT_FALSE(rows.ApplyReply({})) << "an empty reply changes nothing";
    // The default flags of 2 have bit 1 set and pass; 0x01 sets bit 0 only, so the item for broker
    // 9 is left out.
    ASSERT_TRUE(rows.ApplyReply({BobItem("PETR4.BR", "10"), BobItem("PETR4.BR", "9", 0x01)}));
    ASSERT_EQ(rows.List().size(), 1u) << "an item without bits 1 and 2 is not shown";
    const auto& r = *rows.List()[0];
    EXPECT_EQ(r.BrokerName, "Ten");
    EXPECT_EQ(r.BrokerCode, "10");
    EXPECT_DOUBLE_EQ(r.BuyValue, 1500.50);
    EXPECT_DOUBLE_EQ(r.SellValue, 0.0) << "a value that is no number reads 0";
    EXPECT_DOUBLE_EQ(r.SellAverage, 0.0) << "a price below 0 reads 0";
    // 100 bought less 40 sold gives 60, and both together give 140.
    EXPECT_EQ(r.NetVolume(), 60);
    EXPECT_EQ(r.TotalVolume(), 140);
}

TEST(BobRows, TradesAddToBothSidesAndBrokerModeOnlyToListedSymbols)
{
    CBobRows rows = BobSymbolRows();
    // Buyer and seller are the same broker, so one row takes the 200 shares on both sides.
    rows.AddTrade({"PETR4.BR", "10", "10", 200, 15.0});
    ASSERT_EQ(rows.List().size(), 1u);
    const auto& r = *rows.List()[0];
    EXPECT_EQ(r.BuyCount, 1);
    EXPECT_EQ(r.SellCount, 1);
    EXPECT_EQ(r.NetVolume(), 0) << "a broker that bought from itself nets nothing";
    EXPECT_DOUBLE_EQ(r.BuyAverage, 15.0);
    EXPECT_FALSE(rows.AddTrade({"VALE3.BR", "10", "11", 100, 1.0})) << "another symbol";
    // A print of no shares leaves no average to divide by.
    rows.AddTrade({"PETR4.BR", "20", "21", 0, 9.0});
    for (const auto* row : rows.List())
        if (row->BrokerCode == "20")
            EXPECT_DOUBLE_EQ(row->BuyAverage, 0.0);

    // Set up by hand in broker mode, with no lookup for class or name.
    CBobRows broker;
    broker.SymbolMode = false;
    broker.BrokerCode = "10";
    broker.ApplyReply({BobItem("PETR4.BR", ""), BobItem("VALE3.BR", "")});
    EXPECT_FALSE(broker.AddTrade({"ITUB4.BR", "10", "11", 100, 1.0})) << "no row is made for an unlisted symbol";
    EXPECT_TRUE(broker.AddTrade({"VALE3.BR", "10", "10", 100, 2.0}));
    EXPECT_EQ(broker.List().size(), 2u);
    // The item came with 3 buys and 2 sells, and the trade has broker 10 on both sides, so each
    // count goes up by one.
    EXPECT_EQ(broker.List()[1]->BuyCount, 4);
    EXPECT_EQ(broker.List()[1]->SellCount, 3);
    EXPECT_EQ(broker.Symbols(), (std::vector<std::string>{"PETR4.BR", "VALE3.BR"}));
}

TEST(BobRows, SumsDoNotWrapAndCodesSortAsNumbers)
{
    // Twice INT_MAX is 4294967294, which does not fit a 32-bit int.
    CBobRows rows = BobSymbolRows();
    rows.AddTrade({"PETR4.BR", "9", "10", INT_MAX, 1.0});
    rows.AddTrade({"PETR4.BR", "9", "10", INT_MAX, 1.0});
    rows.Sort(2, true);
    ASSERT_EQ(rows.List().size(), 2u);
    EXPECT_EQ(rows.List()[0]->BrokerCode, "9") << "code 9 before code 10";
    EXPECT_EQ(rows.List()[0]->BuyVolume, 2LL * INT_MAX);
    EXPECT_GT(rows.List()[0]->BuyAverage, 0.0);
    EXPECT_EQ(CBobRows::Compare(*rows.List()[0], *rows.List()[0], 2), 0);
    rows.Sort(11, false);
    // Broker 9 bought and broker 10 sold the same shares, so both totals are equal and either row
    // may come first.
    EXPECT_EQ(rows.List()[0]->TotalVolume(), 2LL * INT_MAX);
}

TEST(BobRows, SelectionTextAndExportBytes)
{
    using tvl::marketinfo::BobSelectionText;
    // The first row has both cells selected, the second only its empty one and the third none. The
    // column numbers 1 and 3 do not appear in the text.
    const std::string text = BobSelectionText({{1, "Broker"}, {3, "Buys"}}, {{"Ten", "3"}, {"", "1"}, {"X", "2"}},
                                              {{true, true}, {true, false}, {false, false}});
    EXPECT_EQ(text, "Broker\tBuys\r\nTen\t3\r\n \r\n") << "an empty cell is one blank; an unselected row no line";
    const std::string bytes = tvl::marketinfo::BobExportBytes("A\xC3\xA9");
    // The two UTF-8 bytes C3 A9 become the one unit E9 00. The literal is split after FE so that
    // the A is not read as another hex digit, and its length is given because it holds zeros.
    EXPECT_EQ(bytes, std::string("\xFF\xFE" "A\0\xE9\0", 6)) << "a byte-order mark and no closing zero";

    tvl::marketinfo::CBobRows::Formats f{[](double v) { return std::to_string(static_cast<long long>(v)); },
                                        [](std::int64_t v) { return std::to_string(v); },
                                        [](std::int64_t v) { return std::to_string(v); }};
    tvl::marketinfo::BobRow r;
    r.SellVolume = 50;
    // A sold volume is shown with a minus sign, so 50 reads -50.
    EXPECT_EQ(CBobRows::CellText(r, 9, f), "-50");
    r.SellVolume = 0;
    EXPECT_EQ(CBobRows::CellText(r, 11, f), "") << "the grid leaves a total of 0 empty";
    EXPECT_EQ(CBobRows::CellText(r, 11, f, true), "0") << "copy writes it";
}
