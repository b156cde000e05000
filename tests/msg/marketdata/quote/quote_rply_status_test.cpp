// The quote reply with its item blocks in both forms, counts that lie, and the quote status message
// with its always-written fields.
#include <gtest/gtest.h>

#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using tvltest::BodyOf;

// Returns a new heap item that each caller hands to AddQuoteItem; no test deletes one itself. The
// bid of 1.25 is set together with price flag 1, and the block test below expects it back after
// decoding.
CQuoteItem* Item(const char* sym) {
    auto* q = new CQuoteItem;
    q->Sym = sym;
    q->BidPrice = 1.25;
    q->SetPriceFlag(1);
    return q;
}

} // namespace

TEST(QuoteRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CQuoteRplyMsg>(); }

TEST(QuoteRplyMsg, DefaultReply) {
    CQuoteRplyMsg m;
    m.Compressed = false;
    // The item count is written even when there are no items, so a reader finds 25=0~ rather than
    // a missing field.
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "140=1~148=N~25=0~");
}

TEST(QuoteRplyMsg, ItemsInBothBlockForms) {
    // SpecialInst picks the item form: 0 pairs with the item's TvlEncode, kLongItemBlocks with
    // TvlEncode2. Both forms run plain and compressed, four combinations in all.
    for (int special : {0, CQuoteRplyMsg::kLongItemBlocks}) {
        for (bool compressed : {false, true}) {
            CQuoteRplyMsg m;
            m.Compressed = compressed;
            m.SpecialInst = special;
            m.CompanyName = "Co";
            m.AddQuoteItem(Item("AAA"));
            m.AddQuoteItem(Item("BBB"));
            std::string f = tvltest::Encode(m);
            // Item text can be searched for only in a plain body. The item encoded by hand must
            // follow directly after 25=2~, with nothing between the count and the first block.
            if (!compressed) {
                std::string item;
                CQuoteItem* first = m.GetFirstQuoteItem();
                special ? first->TvlEncode2(item) : first->TvlEncode(item);
                EXPECT_NE(f.find("25=2~" + item), std::string::npos);
            }
            bool ok = false;
            auto got = tvltest::DecodeFrame<CQuoteRplyMsg>(f, &ok);
            ASSERT_TRUE(ok) << special << compressed;
            ASSERT_EQ(got->GetQuoteItemCount(), 2);
            EXPECT_EQ(got->GetFirstQuoteItem()->Sym, "AAA");
            // GetNextQuoteItem continues from the position that GetFirstQuoteItem set, so the
            // order of these calls matters. After the second item it returns null.
            CQuoteItem* second = got->GetNextQuoteItem();
            EXPECT_EQ(second->Sym, "BBB");
            EXPECT_DOUBLE_EQ(second->BidPrice, 1.25);
            EXPECT_EQ(got->GetNextQuoteItem(), nullptr);
            EXPECT_EQ(got->CompanyName, "Co");
        }
    }
}

TEST(QuoteRplyMsg, ItemTooLongForItsFormIsRefused) {
    CQuoteRplyMsg m;
    m.Compressed = false;
    CQuoteItem* big = Item("BIG");
    // A 250-character name is too long for the default item form but fits the long one. The same
    // message is therefore refused first and accepted once SpecialInst is changed.
    big->CompanyName.assign(250, 'c');
    m.AddQuoteItem(big);
    std::string out = "unchanged";
    // A refused encode returns false and leaves the caller's buffer as it was, with no
    // half-written frame in it.
    EXPECT_FALSE(m.TvlEncode(out));
    EXPECT_EQ(out, "unchanged");
    m.SpecialInst = CQuoteRplyMsg::kLongItemBlocks;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetFirstQuoteItem()->CompanyName.size(), 250u);
}

TEST(QuoteRplyMsg, CountsAndBlocksThatLieAreRefused) {
    CQuoteRplyMsg m;
    m.Compressed = false;
    m.AddQuoteItem(Item("AAA"));
    std::string f = tvltest::Encode(m);
    // Drops the 16-character header, a nine-character length field such as 1=000034~ and a
    // seven-character type field such as 2=0063~. TextFrame then puts a new header before the
    // edited text, so the refusal comes from the count or block.
    std::string rest = f.substr(16);
    std::size_t count = rest.find("25=1~");
    ASSERT_NE(count, std::string::npos);
    struct Case {
        const char* what;
        std::string rest;
    };
    // Announces two items while one block follows.
    std::string more = rest;
    more.replace(count, 5, "25=2~");
    std::string negative = rest;
    negative.replace(count, 5, "25=-1~");
    // Removes the last character, so the single announced block never reaches its end.
    std::string cut = rest.substr(0, rest.size() - 1);
    const Case cases[] = {{"count above the blocks", more}, {"negative count", negative}, {"block cut short", cut}};
    for (const auto& c : cases) {
        // Starts as true, so the check passes only if DecodeFrame itself reports the failure.
        bool ok = true;
        tvltest::DecodeFrame<CQuoteRplyMsg>(tvltest::TextFrame(15, c.rest), &ok);
        EXPECT_FALSE(ok) << c.what;
    }
}

TEST(QuoteStatusMsg, EmptyIdIsWrittenAndReadBack) {
    CQuoteStatusMsg m;
    m.IsQuoteUp = true;
    std::string f = tvltest::Encode(m);
    // Both fields go out whatever they hold: an empty id is 563=~, and the flag is 53=1~ or 53=0~.
    EXPECT_EQ(BodyOf(f), "563=~53=1~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteStatusMsg>(f, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->IsQuoteUp);
    EXPECT_EQ(got->QuoteId, "");

    CQuoteStatusMsg named;
    named.QuoteId = "Q1";
    EXPECT_EQ(BodyOf(tvltest::Encode(named)), "563=Q1~53=0~");
    auto back = tvltest::DecodeFrame<CQuoteStatusMsg>(tvltest::Encode(named), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->QuoteId, "Q1");
    EXPECT_FALSE(back->IsQuoteUp);

    // Only exactly "1" is up; a malformed field still fails.
    auto two = tvltest::DecodeFrame<CQuoteStatusMsg>(tvltest::TextFrame(16, "12=1~563=A~53=2~"), &ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(two->IsQuoteUp);
    tvltest::DecodeFrame<CQuoteStatusMsg>(tvltest::TextFrame(16, "12=1~53=~"), &ok);
    EXPECT_FALSE(ok);
}

TEST(QuoteStatusMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CQuoteStatusMsg>(); }
