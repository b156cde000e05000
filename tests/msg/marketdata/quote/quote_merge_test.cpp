// Folding a later quote state into an earlier one: every field the later state's compact encoding
// would carry wins and every other one is kept, checked against the encoder's own field table.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "msg/marketdata/quote/QuoteMsgTables.h"

namespace {

// Every field of the compact table set to a value of its own, marked by base (0 or 1).
CQuoteMsg Filled(int base) {
    CQuoteMsg m;
    int n = base * 1000 + 1;
    for (const QuoteMsgTables::F& f : QuoteMsgTables::Compact()) {
        ++n;
        if (f.ch != nullptr)
            m.*f.ch = static_cast<char>('A' + n % 26);
        else if (f.i32 != nullptr)
            m.*f.i32 = n;
        else if (f.dbl != nullptr)
            m.*f.dbl = n + 0.25;
        else if (f.text != nullptr)
            m.*f.text = "T" + std::to_string(n);
    }
    m.PriceFlags = 0x1fff;
    return m;
}

// A later state that carries a random part of the fields, each rule's edge values among them.
CQuoteMsg Later(std::mt19937& rng) {
    CQuoteMsg m = Filled(1);
    auto coin = [&] { return (rng() & 1u) != 0; };
    const int edges[] = {-1, 0, 1, 14};
    for (const QuoteMsgTables::F& f : QuoteMsgTables::Compact()) {
        if (coin())
            continue;
        if (f.ch != nullptr)
            m.*f.ch = coin() ? 0 : 'S';
        else if (f.i32 != nullptr)
            m.*f.i32 = edges[rng() % 4];
        else if (f.text != nullptr)
            m.*f.text = coin() ? "" : "US";
    }
    m.PriceFlags = static_cast<std::uint16_t>(rng() & 0x1fff);
    m.Object = coin() ? "T1021@S" : "X@2";
    if (coin()) {
        // The key-dependent rules read the encoder's working state: give it one.
        std::string frame;
        m.TvlEncode2(frame);
    }
    return m;
}

}  // namespace

TEST(QuoteMerge, EveryFieldTheLaterStateWouldSendWinsAndTheRestIsKept) {
    std::mt19937 rng(20261230);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        const CQuoteMsg newer = Later(rng);
        CQuoteMsg merged = Filled(0);
        const CQuoteMsg older = merged;
        merged.MergeNewer(newer);
        for (const QuoteMsgTables::F& f : QuoteMsgTables::Compact()) {
            SCOPED_TRACE(f.index);
            if (f.wire == tvl::msg::quote::Wire::Hook)
                continue;
            const CQuoteMsg& from = f.when(newer) ? newer : older;
            if (f.ch != nullptr)
                EXPECT_EQ(merged.*f.ch, from.*f.ch);
            else if (f.i32 != nullptr)
                EXPECT_EQ(merged.*f.i32, from.*f.i32);
            else if (f.dbl != nullptr)
                EXPECT_EQ(merged.*f.dbl, from.*f.dbl);
            else if (f.text != nullptr)
                EXPECT_EQ(merged.*f.text, from.*f.text);
        }
        EXPECT_EQ(merged.PriceFlags, older.PriceFlags | newer.PriceFlags);
    }
}
