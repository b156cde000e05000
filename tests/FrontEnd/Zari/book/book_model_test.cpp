// The book value classes: entries from received updates (price codes, scaling, object text), the
// quote summary, a line's per-price sizes and its copies, and prices of two scales compared.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/book/L2BookModel.h"
#include "msg/marketdata/book/BookItem.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

using tvl::level2::kNoPrice;

namespace {
// The values differ from field to field, so a copy into the wrong member shows up. KeyNo 4 ends up
// as the book type and ExtraNo 2 as the position.
CBookUpdateMsg Update(double price, int code, const std::string& object = "IBM@ARCA-0") {
    CBookUpdateMsg u;
    u.Price = price;
    u.PriceDisplay = code;
    u.Size = 300;
    u.KeyNo = 4;
    u.ExtraNo = 2;
    u.Action = 'C';
    u.Time = "093001";
    u.EntryId = "ID7";
    u.MarketMakerId = "ARCA";
    u.Object = object;
    return u;
}
} // namespace

TEST(L2BookMsg, PriceCodesGiveDecimalsAndScale) {
    struct Case {
        double price;
        int code;
        int decimals;
        long long scaled;
    } cases[] = {
        {1.005, 12, 2, 100},               // 1.0050000001 x 100.0, truncated
        {1.005, 14, 4, 10050},
        {12.0, 9, 0, 12},
        {12.5, 10, 4, 125000},             // 10 is not "0 decimals"
        {1.5, 19, 9, 1500000000},
        {300000.00, 12, 2, 30000000},
        {300000.00, 14, 4, 3000000000LL},  // beyond 32 bits: kept whole
        {250000.1234, 14, 4, 2500001234LL},
        {2.0, 0, 4, 20000},
    };
    // Codes 12, 14 and 19 give 2, 4 and 9 decimals and 9 gives none, while 10 and 0 fall back to
    // 4. The scaled price is the price times that power of ten: 12.5 with code 10 becomes 125000.
    for (const auto& c : cases) {
        CL2BookMsg m(Update(c.price, c.code));
        EXPECT_EQ(m.m_nDecimals, c.decimals) << c.price << " code " << c.code;
        EXPECT_EQ(m.m_nPrice, c.scaled) << c.price << " code " << c.code;
        // kNoPrice marks a missing price, so a real one that reached it would be taken for no
        // price at all.
        EXPECT_LT(m.m_nPrice, kNoPrice);
    }
}

TEST(L2BookMsg, TakesTheItemsFieldsAndKeepsDecimalsWhenAsked) {
    CL2BookMsg m;
    m.m_nLevel = 77;
    m.SetFromItem(Update(10.25, 12), false);  // decimals 0 from the default constructor: factor 1
    EXPECT_EQ(m.m_nDecimals, 0);
    // 10.25 times 1 is cut to 10, not rounded.
    EXPECT_EQ(m.m_nPrice, 10);
    // The 77 set above is gone: filling from an item also resets the level, which the update does
    // not carry.
    EXPECT_EQ(m.m_nLevel, 0);
    EXPECT_EQ(m.m_nSize, 300);
    EXPECT_EQ(m.m_nBookType, 4);
    EXPECT_EQ(m.m_nPosition, 2);
    EXPECT_EQ(m.m_chAction, u'C');
    EXPECT_EQ(m.m_strTime, "093001");
    EXPECT_EQ(m.m_strId, "ID7");
    EXPECT_EQ(m.m_strMaker, "ARCA");
    // This maker is read from the object text "IBM@ARCA-0" and the one above from the update's own
    // field; they agree here only because both inputs name ARCA.
    EXPECT_EQ(m.m_szObjectMaker, "ARCA");
}

TEST(L2BookMsg, ObjectTextScanIsBounded) {
    struct Case {
        const char* object;
        const char* expected;
    } cases[] = {
        {"IBM@NSDQ-1", "NSDQ"},
        {"IBM@NSDQ", "NSDQ"},        // no kind: the maker is still read
        {"IBM-NSDQ-1", "OLD"},       // no '@': unchanged
        {"@NSDQ-1", "OLD"},          // nothing before '@': the scan stops there
        {"IBM@-1", "OLD"},           // empty maker
        {"", "OLD"},
    };
    for (const auto& c : cases) {
        CL2BookMsg m;
        // Starting from "OLD" separates a scan that found nothing and left the member alone from
        // one that cleared it.
        m.m_szObjectMaker = "OLD";
        m.ScanObjectMaker(c.object);
        EXPECT_EQ(m.m_szObjectMaker, c.expected) << c.object;
    }
    CL2BookMsg m;
    // 500 characters are cut to kObjectMakerMax, so a long object text cannot grow the member
    // without limit.
    m.ScanObjectMaker("S@" + std::string(500, 'M') + "-0");
    EXPECT_EQ(m.m_szObjectMaker, std::string(CL2BookMsg::kObjectMakerMax, 'M'));
}

TEST(L2QuoteMsg, TakesTheQuoteAndOnlyTheLowSixPresenceBits) {
    CQuoteMsg q;
    q.BidPrice = 10.0;
    q.BidSize = 200;
    q.AskSize = -1;
    q.BidTick = 'U';
    q.AskTick = '-';
    q.UpdateTime = "101500";
    q.Exch = "MMAA";
    q.SetQuoteCondition(53);
    q.SetQuoteCode(0x1234);
    q.PriceFlags = CQuoteMsg::kBid | 0xFFC0;
    CL2QuoteMsg m;
    // Old contents are set first to show what the call overwrites: the bid price goes to 0,
    // although the quote has 10.0, and the flags are only partly replaced.
    m.m_nBidPrice = 5;
    m.m_bPresent = 0xC4;
    m.SetFromQuote(q);
    EXPECT_EQ(m.m_nBidPrice, 0);
    EXPECT_EQ(m.m_nBidSize, 200);
    EXPECT_EQ(m.m_nAskSize, -1);
    EXPECT_EQ(m.m_chBidTick, u'U');
    EXPECT_EQ(m.m_chAskTick, u'-');
    EXPECT_EQ(m.m_strTime, "101500");
    EXPECT_EQ(m.m_strMaker, "MMAA");
    EXPECT_EQ(m.m_nExtra, 0x1234);
    // 0xC4 has bits 7, 6 and 2 set. Bit 2 is dropped because the quote lacks it, and the quote's
    // bid flag sets bit 1, which gives 0xC2.
    EXPECT_EQ(m.m_bPresent, 0xC2);  // bits 6 and 7 kept, bits 0-5 copied
    EXPECT_TRUE(m.HasBid());
    EXPECT_FALSE(m.HasAsk());
    EXPECT_TRUE(m.Withdrawn());
}

TEST(BidAskRow, SizesFollowTheActions) {
    CBidAskRow row;
    row.m_nSize = 40;  // a line without map entries keeps its own size
    CL2BookMsg e;
    e.m_strTime = "100000";
    e.m_chAction = u'D';
    e.m_nPrice = 1000;
    row.ApplyUpdate(e);  // 'D' of a missing key: time replaced, total recomputed
    EXPECT_EQ(row.m_strTime, "100000");
    // The line's size is the sum of its map, and the map is empty, so the 40 set by hand is lost
    // on the first update.
    EXPECT_EQ(row.m_nSize, 0);
    struct Step {
        char16_t action;
        long long price;
        int size;
        int total;
    } steps[] = {{u'A', 1000, 100, 100}, {u'C', 1001, 50, 150}, {u'C', 1000, 300, 350},
                 {u'U', 1000, 999, 350}, {u'D', 1001, 0, 300},  {u'Z', 1000, 1, 300}};
    int n = 0;
    // 'A' and 'C' both set the size at a price, whether or not it is there: 100, then 100 + 50,
    // then 300 + 50. 'D' removes 1001 and leaves 300. 'U' and 'Z' change no size.
    for (const auto& s : steps) {
        e.m_chAction = s.action;
        e.m_nPrice = s.price;
        e.m_nSize = s.size;
        e.m_strTime = "10000" + std::to_string(n++);
        row.ApplyUpdate(e);
        EXPECT_EQ(row.m_nSize, s.total) << "step " << n;
        // The time is taken from each update, even from one whose action changes no size.
        EXPECT_EQ(row.m_strTime, e.m_strTime);
    }
    CBookItem item;
    item.Size = 25;
    item.Time = "110000";
    // Sets the size at price 2000 next to the existing 300 at price 1000, so the total becomes
    // 325.
    row.SetOrderQty(item, 2000);
    EXPECT_EQ(row.m_nSize, 325);
    EXPECT_EQ(row.m_strTime, "110000");
}

TEST(BidAskRow, ClearCopyAndBuffers) {
    // The defaults are static and are read when a row is built, so they must be set before the row
    // below.
    CBidAskRow::SetDefaultColors(0x010203, 0x040506);
    CBidAskRow row;
    EXPECT_EQ(row.m_nPosition, -1);
    EXPECT_EQ(row.m_nBookType, -1);
    EXPECT_EQ(row.m_nDecimals, 4);
    EXPECT_TRUE(row.m_bShowInFill);
    EXPECT_EQ(row.m_crBack, 0x010203u);
    EXPECT_EQ(row.m_crText, 0x040506u);
    row.m_strMaker = "ARCA";
    row.m_mapSizes[5] = 7;
    // 80 digits go in and only kTextMax stay, with room for the terminator.
    CBidAskRow::SetBuffer(row.m_szPrice, std::string(80, '9'));
    EXPECT_EQ(std::string(row.m_szPrice).size(), CBidAskRow::kTextMax);
    CBidAskRow other;
    other.m_mapSizes[9] = 1;
    other = row;  // deep copy: the map is replaced, not merged
    EXPECT_EQ(other.m_mapSizes.size(), 1u);
    EXPECT_EQ(other.m_mapSizes.at(5), 7);
    EXPECT_EQ(std::string(other.m_szPrice), std::string(row.m_szPrice));
    row.m_mapSizes[5] = 8;
    EXPECT_EQ(other.m_mapSizes.at(5), 7);
    row.Clear();
    EXPECT_TRUE(row.m_strMaker.empty());
    EXPECT_TRUE(row.m_mapSizes.empty());
    EXPECT_EQ(row.m_szPrice[0], 0);
    CL2Row link;
    EXPECT_EQ(link.m_pRow, nullptr);
    // The static colors outlive this test, so they are set again to keep the odd values above from
    // reaching rows built later.
    CBidAskRow::SetDefaultColors(0x181818, 0xE6E6E6);
}

TEST(BidAskRow, PricesOfTwoScalesCompareOnOneScaleAndReadBackByTheirOwnDecimals) {
    CBidAskRow twoDec, fourDec;
    twoDec.m_nDecimals = 2;
    twoDec.m_nPrice = 1001;      // 10.01
    fourDec.m_nPrice = 100050;   // 10.005
    EXPECT_DOUBLE_EQ(twoDec.PriceValue(), 10.01);  // not 0.1001
    EXPECT_DOUBLE_EQ(fourDec.PriceValue(), 10.005);
    // The raw numbers would order these the wrong way, 1001 against 100050; only on the common
    // scale is 10.01 above 10.005.
    EXPECT_GT(twoDec.CommonPrice(), fourDec.CommonPrice());
    fourDec.m_nPrice = 100100;
    EXPECT_EQ(twoDec.CommonPrice(), fourDec.CommonPrice());
    // The marker must pass through unscaled, or a line without a price would compare as if it had
    // one.
    fourDec.m_nPrice = kNoPrice;
    EXPECT_EQ(fourDec.CommonPrice(), kNoPrice);
    EXPECT_DOUBLE_EQ(fourDec.PriceValue(), 0.0);
    twoDec.m_nPrice = 30000000;  // 300,000.00 stays below the marker on the common scale
    EXPECT_LT(twoDec.CommonPrice(), kNoPrice);
}
