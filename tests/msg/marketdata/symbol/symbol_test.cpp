// Tests of the symbol item (names equal to Sym, doubles with and without the offset) and of the
// symbol requests and replies.
#include <gtest/gtest.h>

#include "msg/marketdata/symbol/SymMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

TEST(SymMsgs, RoundTripEveryField) {
    // CSymItem is a block inside messages and has no frame of its own, so it goes through the item
    // check and not the message check.
    tvltest::ExpectItemRoundTrip<CSymItem>();
    tvltest::ExpectMessageRoundTrip<CSymInfoRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CSymInfoRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CSymLookupRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CSymLookupRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CFuturesSymListRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CFuturesSymListRplyMsg>();
}

TEST(SymItem, NamesEqualToSymAreLeftOutAndComeBack) {
    CSymItem i;
    i.Sym = "ES";
    // HyperSym equals Sym and gets no field, while ActivSym differs by its slash and is sent as
    // 384=/ES~. The MarginMulti of 0 is left out too, and the 1.5 beside it is written as 705.
    i.HyperSym = "ES";
    i.ActivSym = "/ES";
    i.TickInc = 0.25;
    i.MarginMulti = 0;
    i.MarginMultiPm = 1.5;
    std::string out;
    i.TvlEncode(out);
    EXPECT_EQ(out, "29=ES~384=/ES~380=0.25~705=1.5~");
    CSymItem back;
    // 26=29~ closes the item. The return value covers the item's text and those six characters, so
    // the 29=XX~ behind it is left for the caller and does not overwrite Sym.
    ASSERT_EQ(back.TvlDecode((out + "26=29~29=XX~").c_str()), static_cast<int>(out.size()) + 6);
    // No field was sent for HyperSym; the decoder fills it from Sym.
    EXPECT_EQ(back.HyperSym, "ES");
    EXPECT_EQ(back.ActivSym, "/ES");
    EXPECT_DOUBLE_EQ(back.TickInc, 0.25);
}

TEST(SymInfoRqstMsg, ObjectIsAlwaysTheService) {
    CSymInfoRqstMsg m;
    m.Object = "OTHER";
    // Encoding overwrites whatever Object the caller had set. The two requests below already hold
    // their service name after construction, without an encode.
    tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-SYMINFO-");
    CSymLookupRqstMsg l;
    EXPECT_EQ(l.Object, "-QUOTES-");
    CFuturesSymListRqstMsg f;
    EXPECT_EQ(f.Object, "-CMEFQUOTE-");
}

TEST(FuturesSymListRplyMsg, SymbolsBeforeItemsInListOrder) {
    CFuturesSymListRplyMsg m;
    m.Compressed = false;
    m.SymList = {"ESH4", "ESM4"};
    // The symbols are written one after another with no count before them.
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "29=ESH4~29=ESM4~");
    auto* item = new CSymItem;
    // An item writes its own symbol under tag 29 as well. SymList must still hold two entries
    // after decoding, which shows that the item's symbol is not taken for a third.
    item->Sym = "ESH4";
    m.AddSymItem(item);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CFuturesSymListRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SymList, (std::vector<std::string>{"ESH4", "ESM4"}));
    ASSERT_EQ(got->GetSymItemCount(), 1);
    EXPECT_EQ(got->GetFirstSymItem()->Sym, "ESH4");
}

TEST(SymLookupRplyMsg, ItemsRoundTripCompressedAndBadItemsFail) {
    CSymLookupRplyMsg m;
    m.Text = "IB";
    m.Type = 'S';
    for (const char* s : {"IBM", "IBKR"}) {
        auto* item = new CSymItem;
        item->Sym = s;
        item->CompanyName = std::string(s) + " Corp";
        m.AddSymItem(item);
    }
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSymLookupRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Text, "IB");
    EXPECT_EQ(got->Type, 'S');
    ASSERT_EQ(got->GetSymItemCount(), 2);
    EXPECT_EQ(got->GetFirstSymItem()->CompanyName, "IBM Corp");
    // The cursor set by GetFirstSymItem moves on here, so items come back in the order they were
    // added.
    EXPECT_EQ(got->GetNextSymItem()->Sym, "IBKR");

    // The first item is complete and closed by 26=29~. The second contains 29B~, which has no '=',
    // so the decode fails while the finished first item stays in the list.
    auto bad = tvltest::DecodeFrame<CSymInfoRplyMsg>(tvltest::TextFrame(10, "12=1~25=29~29=A~26=29~25=29~29B~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->GetSymItemCount(), 1);
}
