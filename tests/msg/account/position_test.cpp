// Position item, message, request and reply: digits of money fields, defaults that are not
// written, default Objects, and items without their end marker.
#include <gtest/gtest.h>

#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;
using accttest::ItemText;

TEST(Position, MoneyFieldsKeepTwelveDigitsInItemAndMessage) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1234.56789012345, "1234.56789012"},
        {0.1, "0.1"},
        {123456789.12, "123456789.12"},  // ten digits would drop the cents
        {-250.5, "-250.5"},
    };
    for (const auto& c : cases) {
        CPositionItem item;
        item.DollarsBot = c.value;
        EXPECT_EQ(ItemText(item), std::string("158=") + c.text + "~");
        CPositionMsg m;
        m.DollarsBot = c.value;
        EXPECT_EQ(Body(tvltest::Encode(m)), std::string("158=") + c.text + "~");
    }
    CPositionMsg price;
    price.ClosePrice = 1234.56789012345;
    EXPECT_EQ(Body(tvltest::Encode(price)), "46=1234.56789~");
}

TEST(PositionItem, WireOrderAndInstrument) {
    CPositionItem item;
    EXPECT_EQ(ItemText(item), "");
    item.Acct = "A1";
    item.Sym = "IBM";
    item.DayOpeningPos = 5;
    item.Real = 2;
    item.Instrument = 'O';
    item.LocateBroker = "GS";
    item.Flags = 4;
    EXPECT_EQ(ItemText(item), "54=A1~29=IBM~156=2~450=5~444=GS~308=O~299=4~");
    CPositionItem got;
    EXPECT_EQ(got.TvlDecode("308=O~657=17~54=A1~"), 19);
    EXPECT_EQ(got.Instrument, 'O');
    EXPECT_EQ(got.Acct, "A1");
}

TEST(PositionMsg, ObjectIsTheAccount) {
    CPositionMsg empty;
    EXPECT_EQ(tvltest::Encode(empty), tvltest::TextFrame(35, "690=1~12=1~"));
    CPositionMsg m;
    m.Acct = "A1";
    m.SharesBot = -100;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame, tvltest::TextFrame(35, "3=A1~690=1~12=1~54=A1~152=-100~"));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CPositionMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SharesBot, -100);
    EXPECT_EQ(got->SharesSld, 0);
}

TEST(PositionRqstMsg, DefaultsAreNotWrittenAndReadBack) {
    CPositionRqstMsg m;
    m.Station = "DESK01";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame, "1=000053~2=0036~267=0000000000~266=1~3=DESK01-S~690=1~12=1~34=DESK01~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CPositionRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->RqstType, '>');
    EXPECT_EQ(got->RecordCnt, 2147483647);
    EXPECT_TRUE(got->Compressed);

    m.RqstType = 'B';
    m.RecordCnt = 1000;
    m.RecordId = 7;
    EXPECT_EQ(Body(tvltest::Encode(m)), "34=DESK01~127=B~70=7~128=1000~");
}

TEST(PositionRplyMsg, GoldenBodyCompressionAndUnterminatedItem) {
    CPositionRplyMsg m;
    m.Station = "S";
    m.RqstRecordCnt = 1000;
    auto* item = new CPositionItem;
    item->Sym = "IBM";
    m.AddPositionItem(item);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "34=S~130=1000~25=17~29=IBM~26=17~");

    m.Compressed = true;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CPositionRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetPositionItemCount(), 1);
    EXPECT_EQ(got->GetFirstPositionItem()->Sym, "IBM");
    EXPECT_EQ(got->RqstRecordCnt, 1000);

    got = tvltest::DecodeFrame<CPositionRplyMsg>(tvltest::TextFrame(37, "12=1~25=3~29=IBM~34=S~233=f~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetPositionItemCount(), 1);
    EXPECT_TRUE(got->Station.empty());  // the item took every remaining field
    EXPECT_TRUE(got->FileName.empty());
}

TEST(OpeningPositionMaintRqstMsg, GoldenFrameAndZeroPosition) {
    COpeningPositionMaintRqstMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.ClosePrice = 12.5;
    m.MarkToMkt = 13;
    m.OriginPid = "DESK01";
    EXPECT_EQ(tvltest::Encode(m),
              tvltest::TextFrame(65, "3=A1~690=1~12=1~54=A1~29=IBM~46=12.5~85=DESK01~533=13~"));
    COpeningPositionMaintRplyMsg r;
    r.Acct = "A1";
    EXPECT_EQ(tvltest::Encode(r), tvltest::TextFrame(66, "3=A1~690=1~12=1~54=A1~"));
}

} // namespace
