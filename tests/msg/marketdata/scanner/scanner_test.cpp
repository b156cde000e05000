// Tests of the scanner hit record, the compact live hit and its defaults, the hit list reply, and
// the registration and symbol list messages.
#include <gtest/gtest.h>

#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

TEST(ScannerItem, RecordBytes) {
    CScannerItem def;
    std::string out;
    // The return value is the record's full length and equals its first byte: 12 here, then 15 and
    // 11 below.
    ASSERT_EQ(def.TvlEncode(out), 12);
    EXPECT_EQ(Hex(out), Hex(Bytes({12, 4, 0x08, 0x02, 0, 0, 1, 0, 0, 0, 0, 0})));

    CScannerItem ab;
    ab.Sym = "AB";
    out.clear();
    // Setting a two-letter Sym adds three bytes to the default record, one for the length and two
    // for the letters: 12 + 3 = 15.
    ASSERT_EQ(ab.TvlEncode(out), 15);
    EXPECT_EQ(Hex(out), Hex(Bytes({15, 4, 0x09, 0x02, 0, 0, 2, 'A', 'B', 1, 0, 0, 0, 0, 0})));
    // A LastSize of -1 is left out of the record, which shrinks by four bytes from 15 to 11. The
    // reader then holds 0, so -1 does not survive the trip.
    ab.LastSize = -1;
    out.clear();
    ASSERT_EQ(ab.TvlEncode(out), 11);
    EXPECT_EQ(Hex(out), Hex(Bytes({11, 4, 0x09, 0, 0, 0, 2, 'A', 'B', 1, 0})));
    CScannerItem back;
    ASSERT_EQ(back.TvlDecode(out), 11);
    EXPECT_EQ(back.Sym, "AB");
    EXPECT_EQ(back.LastSize, 0);  // not sent: the default
}

TEST(ScannerItem, FlagsChooseThePrices) {
    CScannerItem i;
    // The flags decide which prices are written. HighPrice and High52Week are flagged and come
    // back; LowPrice is set to 11 but not flagged, so the reader keeps 0.
    i.HighLowFlags = kNewHigh | kNew52WeekHigh;
    i.HighPrice = 12.5;
    i.LowPrice = 11;  // not flagged
    i.High52Week = 99.75;
    i.QuoteEntitlement0 = 3;
    i.Instrument = 'O';
    i.Time = "103000";
    std::string out;
    int n = i.TvlEncode(out);
    CScannerItem back;
    ASSERT_EQ(back.TvlDecode(out), n);
    EXPECT_DOUBLE_EQ(back.HighPrice, 12.5);
    EXPECT_EQ(back.LowPrice, 0);
    EXPECT_DOUBLE_EQ(back.High52Week, 99.75);
    EXPECT_EQ(back.Low52Week, 0);
    EXPECT_EQ(back.QuoteEntitlement0, 3);
    EXPECT_EQ(back.Instrument, 'O');
    EXPECT_EQ(back.Time, "103000");
    // Tries every shorter length from 0 to n - 1. Each must give -1, so a record cut at any byte
    // is refused instead of being read in part.
    for (int k = 0; k < n; ++k) {
        CScannerItem cut;
        EXPECT_EQ(cut.TvlDecode(std::string_view(out).substr(0, static_cast<std::size_t>(k))), -1) << k;
    }
}

TEST(ScannerMsg, CompactDefaultAndRoundTrip) {
    CScannerMsg m;
    std::string frame;
    // TvlEncode2 returns a positive value on success and 0 on refusal. It also fills in Object,
    // which this test never sets.
    ASSERT_GT(m.TvlEncode2(frame), 0);
    EXPECT_EQ(m.Object, "-SCANNER-");
    // The Object text is sent with the high bit set on its last character, which is why the
    // closing '-' is appended separately from the rest.
    std::string base = Bytes({'2', 0, 186, 11, 0xC0}) + "-SCANNER" + Bytes({'-' | 0x80});
    std::string body = Bytes({0x28, 0x90, 127, 1, 0, 0x80});
    // The second byte counts what follows the first three bytes. Here base has 14 bytes and body
    // 6, so it holds 20 - 3 = 17.
    base[1] = static_cast<char>(base.size() + body.size() - 3);
    EXPECT_EQ(Hex(frame), Hex(base + body));

    m.Sym = "IBM";
    m.HighLowFlags = kNewLow | kNew52WeekLow;
    m.LowPrice = 101.25;
    m.Low52Week = 99.5;
    m.Time = "093512";
    m.LastSize = 300;
    // 200 does not fit a signed byte, where it would turn into -56, so this value shows whether
    // the sign is handled properly.
    m.QuoteEntitlement0 = 200;  // read back unsigned
    m.Instrument = 'O';
    ASSERT_GT(m.TvlEncode2(frame), 0);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CScannerMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Sym, "IBM");
    EXPECT_DOUBLE_EQ(got->LowPrice, 101.25);
    EXPECT_DOUBLE_EQ(got->Low52Week, 99.5);
    EXPECT_EQ(got->HighPrice, 0);
    EXPECT_EQ(got->Time, "093512");
    EXPECT_EQ(got->LastSize, 300);
    EXPECT_EQ(got->QuoteEntitlement0, 200);
    EXPECT_EQ(got->Instrument, 'O');
    // Cuts the frame at each point after the fixed head. The length byte is rewritten as n - 3 to
    // agree with the cut, so the failure has to come from reading the body and not from a length
    // mismatch.
    for (std::size_t n = base.size(); n < frame.size(); ++n) {
        std::string cut = frame.substr(0, n);
        cut[1] = static_cast<char>(n - 3);
        tvltest::DecodeFrame<CScannerMsg>(cut, &ok);
        EXPECT_FALSE(ok) << n;
    }
}

TEST(ScannerMsg, OversizedFrameIsRefused) {
    CScannerMsg m;
    // The length is a single byte and holds at most 255. The 250 letters and the 11 counted bytes
    // of the head already make 261.
    m.Sym = std::string(250, 'S');
    std::string out = "kept";
    // Refusal is reported as 0, and the text already in the buffer stays.
    EXPECT_EQ(m.TvlEncode2(out), 0);
    EXPECT_EQ(out, "kept");
}

TEST(ScannerRplyMsg, HitsFollowTheCount) {
    CScannerRplyMsg empty;
    empty.Compressed = false;
    // An empty reply still writes its count, and the reader accepts it as a list of no hits.
    EXPECT_EQ(mdtest::Body(tvltest::Encode(empty)), "25=0~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CScannerRplyMsg>(tvltest::Encode(empty), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->ScannerItemList.GetCount(), 0);

    CScannerRplyMsg m;
    for (const char* s : {"AB", "CD"}) {
        auto* i = new CScannerItem;
        i->Sym = s;
        i->HighLowFlags = kNewHigh;
        i->HighPrice = 5.5;
        m.ScannerItemList.Add(i);
    }
    got = tvltest::DecodeFrame<CScannerRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->ScannerItemList.GetCount(), 2);
    EXPECT_EQ(got->ScannerItemList.At(1)->Sym, "CD");
    EXPECT_DOUBLE_EQ(got->ScannerItemList.At(1)->HighPrice, 5.5);

    // The count promises two hits but one complete record follows, so the decode must fail and not
    // settle for the hit it found.
    tvltest::DecodeFrame<CScannerRplyMsg>(
        tvltest::TextFrame(104, "12=1~25=2~" + Bytes({12, 4, 0x08, 0x02, 0, 0, 1, 0, 0, 0, 0, 0})), &ok);
    EXPECT_FALSE(ok);
}

TEST(ScannerRqstMsg, RegisteringTwoIsNotSent) {
    tvltest::ExpectMessageRoundTrip<CScannerRqstMsg>();
    CScannerRqstMsg m;
    // A fresh request writes no field of its own. Registering 0 is a real value and is sent as
    // 19=0~, so zero must not be treated as unset.
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "");
    m.Registering = 0;
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "19=0~");
    EXPECT_EQ(m.Object, "-SCANNER-");
}

TEST(ScannerListMsgs, RequestTakesCommonFieldsAndEmptyEntriesAreNotSent) {
    bool ok = false;
    // The single 27=3~ gives one ReasonList entry, and 55=x~ does not make the decode fail.
    auto rq = tvltest::DecodeFrame<CScannerListRqstMsg>(tvltest::TextFrame(105, "3=-SCANNER-~12=1~27=3~55=x~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rq->ReasonList.size(), 1u);

    CScannerListRplyMsg m;
    // The empty entry is dropped when writing, so positions shift: HPQ is at index 2 before
    // encoding and at index 1 after decoding.
    m.Sym = {"IBM", "", "HPQ"};
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(mdtest::Body(frame), "29=IBM~29=HPQ~");
    auto got = tvltest::DecodeFrame<CScannerListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Sym, (std::vector<std::string>{"IBM", "HPQ"}));
}
