// Kept option-list replies: a later reply replaces the kept items, and a request for the list is
// answered from them whatever source its symbol names.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

void Reply(CQuoteRplyMsg& r, const std::vector<double>& bids) {
    r.Underlying = "IBM";
    r.SpecialInst = 2;
    for (double b : bids) {
        auto* item = new CQuoteItem;
        item->Sym = "IBM C";
        item->BidPrice = b;
        r.AddQuoteItem(item);
    }
}

} // namespace

TEST(CacheOptionLists, ALaterReplyReplacesTheKeptItems) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    {
        CQuoteRplyMsg morning, later;
        Reply(morning, {1.0, 2.0});
        Reply(later, {1.5});
        cache.StoreOptionList(morning);
        cache.StoreOptionList(later);
    }  // the replies are gone; the cache holds its own copies
    CQuoteRqstMsg rqst;
    rqst.SymList = {"IBM@O", "MSFT@O"};
    CQuoteRplyMsg answer;
    ASSERT_TRUE(cache.AnswerFromOptionList(answer, rqst));
    EXPECT_TRUE(rqst.SymList.empty());
    EXPECT_EQ(answer.Underlying, "IBM");
    ASSERT_EQ(answer.GetQuoteItemCount(), 1);
    EXPECT_EQ(answer.QuoteItemList.At(0)->BidPrice, 1.5);

    CQuoteRqstMsg other;
    other.SymList = {"MSFT@O"};
    CQuoteRplyMsg none;
    EXPECT_FALSE(cache.AnswerFromOptionList(none, other));
    EXPECT_EQ(other.SymList.size(), 1u);
}
