// EP messages: their binary bodies byte for byte, the price codes of each class, texts cut to 255
// characters, and bodies whose lengths or counts lie.
#include <gtest/gtest.h>

#include "msg/ep/EpMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Compares the binary bodies of EP messages byte for byte. Bytes spells out an expected body, Body
// takes what follows the first ~12=1~ of an encoded frame, and BinaryFrame wraps a handmade body
// for the decoder. A section starts with the number of its mask bytes, then the mask, then the
// values whose bits are set. Numbers wider than a byte are stored low byte first, and the price
// code decides the scale of a price.
std::string Bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v)
        s += static_cast<char>(b);
    return s;
}

std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

// A received frame of the type with this binary body (and the Binary flag in its base part).
std::string BinaryFrame(int type, const std::string& body) { return tvltest::TextFrame(type, "273=1~12=1~" + body); }

// The item's length, 13, counts its own two bytes. Two mask bytes follow, and their value 3 marks
// symbol and price as present. The symbol has a length byte of its own, and the price is 0x278D =
// 10125, or 101.25 times 100. The sum is 2 + 1 + 2 + 1 + 3 + 4 = 13.
const std::string kIbmItem12 = Bytes({13, 0, 2, 3, 0, 3, 'I', 'B', 'M', 0x8D, 0x27, 0, 0});

TEST(EpListRqstMsg, BodyIsTheEmptySection) {
    CEpListRqstMsg m;
    // One mask byte with no bit set is the whole body: 1, 0.
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(85, "273=1~3=-EP-~690=1~12=1~" + Bytes({1, 0})));
}

TEST(EpListRplyMsg, ItemWithAndWithoutTheCodeByte) {
    struct Case {
        int code;
        std::string body;
    } cases[] = {
        {12, Bytes({1, 3, 12, 1, 0}) + kIbmItem12},
        {14, Bytes({1, 2, 1, 0, 13, 0, 2, 3, 0, 3, 'I', 'B', 'M', 0x14, 0x73, 0x0F, 0})},
    };
    // Code 14 is the default and is left out, so the section mask drops from 3 to 2 and only the
    // item count follows. The code also changes the scale: under 14 the price is 0x0F7314 =
    // 1012500, or 101.25 times 10000, where 12 uses 100.
    for (const auto& c : cases) {
        CEpListRplyMsg m;
        // Compression is on by default and would hide the plain bytes this test compares.
        m.Compressed = false;
        m.EpPriceDisplay = static_cast<std::uint8_t>(c.code);
        auto* item = new CEpItem;
        item->EpSym = "IBM";
        item->EpPrice = 101.25;
        m.AddItem(item);
        std::string frame = tvltest::Encode(m);
        EXPECT_EQ(Body(frame), c.body) << c.code;
        bool ok = false;
        auto got = tvltest::DecodeFrame<CEpListRplyMsg>(frame, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(got->EpPriceDisplay, c.code);
        ASSERT_EQ(got->EpList.GetCount(), 1);
        EXPECT_EQ(got->EpList.At(0)->EpSym, "IBM");
        EXPECT_DOUBLE_EQ(got->EpList.At(0)->EpPrice, 101.25);
    }
}

TEST(EpListRplyMsg, DefaultCompressesItsTwoBodyBytes) {
    CEpListRplyMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_TRUE(m.Compressed);
    EXPECT_EQ(m.OrigBodyLen, 2);
    // Tag 267 holds the body length before compression, padded to ten digits, and is the first
    // field after the 16-character head.
    EXPECT_EQ(frame.find("267=0000000002~"), 16u) << frame;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEpListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->EpList.GetCount(), 0);
    EXPECT_EQ(got->EpPriceDisplay, 14);
}

TEST(EpListRplyMsg, CompressedItemsRoundTrip) {
    CEpListRplyMsg m;
    for (int i = 0; i < 3; ++i) {
        auto* item = new CEpItem;
        item->EpSym = "S" + std::to_string(i);
        item->EpPrice = 1.5 + i;
        // Texts 1 and 4 are set and 2 and 3 left empty, so the reader must use the mask to put
        // each text in its right place.
        item->EpText1 = "one";
        item->EpText4 = "four";
        item->EpValue = -7 - i;
        m.AddItem(item);
    }
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEpListRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->EpList.GetCount(), 3);
    const CEpItem* last = got->EpList.At(2);
    EXPECT_EQ(last->EpSym, "S2");
    EXPECT_DOUBLE_EQ(last->EpPrice, 3.5);
    EXPECT_EQ(last->EpText1, "one");
    EXPECT_EQ(last->EpText2, "");
    EXPECT_EQ(last->EpText4, "four");
    EXPECT_EQ(last->EpValue, -9);
}

TEST(EpListRplyMsg, RefusesLyingLengthsAndCounts) {
    const std::string head = Bytes({1, 3, 12, 1, 0});
    const char* names[] = {"count beyond the items", "item length past the data", "length below its header",
                           "values past the item length", "truncated section"};
    const std::string bodies[] = {
        Bytes({1, 3, 12, 2, 0}) + kIbmItem12,
        head + kIbmItem12.substr(0, 12),
        head + Bytes({2, 0}),
        head + Bytes({7, 0, 2, 3, 0, 3, 'I'}) + Bytes({'B', 'M', 0, 0, 0, 0}),
        Bytes({4, 3}),
    };
    for (std::size_t i = 0; i < std::size(bodies); ++i) {
        // Starting from true makes the check fail if the decoder does not set the flag.
        bool ok = true;
        tvltest::DecodeFrame<CEpListRplyMsg>(BinaryFrame(86, bodies[i]), &ok);
        EXPECT_FALSE(ok) << names[i];
    }
}

TEST(EpItem, LongTextIsCutTo255Characters) {
    CEpItem item;
    item.EpText2 = std::string(300, 'x');
    std::string out;
    int n = item.TvlEncode(out, 14);
    // Five bytes of item length and mask, one byte of text length, then the text. A single length
    // byte can hold at most 255, hence the cut.
    EXPECT_EQ(n, 5 + 1 + 255);
    CEpItem got;
    // Decoding returns the number of bytes it used, which must equal what encoding reported.
    EXPECT_EQ(got.TvlDecode(out, 14), n);
    EXPECT_EQ(got.EpText2, std::string(255, 'x'));
}

TEST(EpUpdateAndMaint, CodeByteAndPriceCode) {
    CEpUpdateMsg update;
    // Unlike the list reply, a fresh update writes its code 14, and a fresh maintenance request
    // below writes no value at all.
    EXPECT_EQ(Body(tvltest::Encode(update)), Bytes({2, 1, 0, 14}));
    CEpMaintRqstMsg maint;
    EXPECT_EQ(Body(tvltest::Encode(maint)), Bytes({2, 0, 0}));

    maint.EpPriceDisplay = 12;
    maint.EpPrice = 1.5;
    maint.EpAction = 'A';
    std::string frame = tvltest::Encode(maint);
    EXPECT_EQ(maint.Object, "-EP-");
    // Mask 0x0B has bits 0, 1 and 3 set, for the code, the action and the price. The price is
    // 0x3A98 = 15000, so this class scales code 12 by 10000, where the list reply scales it by
    // 100. The scale has to be looked up per class.
    EXPECT_EQ(Body(frame), Bytes({2, 0x0B, 0, 12, 'A', 0x98, 0x3A, 0, 0}));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEpMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->EpPriceDisplay, 12);
    EXPECT_EQ(got->EpAction, 'A');
    EXPECT_DOUBLE_EQ(got->EpPrice, 1.5);
}

TEST(EpUpdateMsg, EveryFieldRoundTripsAndCodeZeroReadsBackAsZero) {
    // Code 0 must come back as 0, not as the 14 of a fresh update, and the price must still be
    // exact under it.
    for (int code : {12, 0}) {
        CEpUpdateMsg m;
        m.EpPriceDisplay = static_cast<std::uint8_t>(code);
        m.EpAction = 'C';
        m.EpSym = "MSFT";
        m.EpPrice = 12.5;
        m.EpText1 = "a";
        m.EpText2 = "b";
        m.EpText3 = "c";
        m.EpText4 = "d";
        m.EpValue = 42;
        m.AddReason(MsgReasons::LoginOk);
        bool ok = false;
        auto got = tvltest::DecodeFrame<CEpUpdateMsg>(tvltest::Encode(m), &ok);
        ASSERT_TRUE(ok) << code;
        EXPECT_EQ(got->EpPriceDisplay, code);
        EXPECT_DOUBLE_EQ(got->EpPrice, 12.5) << code;
        EXPECT_EQ(got->EpSym, "MSFT");
        EXPECT_EQ(got->EpText3, "c");
        EXPECT_EQ(got->EpValue, 42);
        EXPECT_TRUE(got->IsReason(MsgReasons::LoginOk));
    }
}

TEST(EpMaintRplyMsg, Codes) {
    CEpMaintRplyMsg m;
    EXPECT_EQ(Body(tvltest::Encode(m)), Bytes({1, 0}));
    m.EpResult = 3;
    m.EpAction = 'D';
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), Bytes({1, 3, 3, 'D'}));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEpMaintRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->EpResult, 3);
    EXPECT_EQ(got->EpAction, 'D');
    // Mask 3 promises both a result and an action, but only the result byte is there, so the read
    // must fail.
    tvltest::DecodeFrame<CEpMaintRplyMsg>(BinaryFrame(89, Bytes({1, 3, 3})), &ok);
    EXPECT_FALSE(ok);
}

} // namespace
