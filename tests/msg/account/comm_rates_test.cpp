// Commission schedules, interest rates, hard-to-borrow and conversion maintenance: always-written
// masks, the PassThru read rules of item and message, four-decimal rates and empty compressed bodies.
#include <gtest/gtest.h>

#include "msg/account/Comm.h"
#include "msg/account/Conversion.h"
#include "msg/account/Htb.h"
#include "msg/account/InterestRate.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;
using accttest::ItemText;

TEST(CommMaintRqstMsg, DefaultRequestCarriesBothMasks) {
    CCommMaintRqstMsg m;
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(134, "3=-ALLCOMMS-~690=1~12=1~296=1~302=3~"));
    m.FieldMask = 0;
    m.PassThru = true;
    m.Rate = 0.0025;
    EXPECT_EQ(Body(tvltest::Encode(m)), "165=0.0025~170=1~296=0~302=3~");

    bool ok = false;
    auto got = tvltest::DecodeFrame<CCommMaintRqstMsg>(tvltest::TextFrame(134, "12=1~339=X~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->FieldMask, 0);
    EXPECT_EQ(got->FlagsMask, 0);
    got->Clear();
    EXPECT_EQ(got->FieldMask, 1);
    EXPECT_EQ(got->FlagsMask, 3);
}

TEST(Comm, PassThruReadRulesOfItemAndMessage) {
    CCommItem item;
    item.PassThru = true;
    EXPECT_EQ(ItemText(item), "170=1~");
    CCommItem zero;
    EXPECT_EQ(zero.TvlDecode("170=0~26=30~"), 12);
    EXPECT_FALSE(zero.PassThru);

    bool ok = false;
    auto rq = tvltest::DecodeFrame<CCommMaintRqstMsg>(tvltest::TextFrame(134, "12=1~170=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(rq->PassThru);
    auto rp = tvltest::DecodeFrame<CCommMaintRplyMsg>(tvltest::TextFrame(135, "12=1~170=0~243=-1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(rp->PassThru);
    EXPECT_EQ(rp->Result, -1);
}

TEST(CommListMsgs, StationObjectAndEmptyCompressedReply) {
    CCommListRqstMsg rq;
    rq.Station = "DESK01";
    EXPECT_EQ(tvltest::Encode(rq), tvltest::TextFrame(132, "3=DESK01-S~690=1~12=1~34=DESK01~"));

    CCommListRplyMsg empty;
    EXPECT_EQ(tvltest::Encode(empty), "1=000032~2=0133~267=0000000000~266=1~690=1~12=1~");
    EXPECT_FALSE(empty.Compressed);

    CCommListRplyMsg m;
    m.Station = "DESK01";
    auto* c = new CCommItem;
    c->CommName = "STD";
    c->Unit = 'S';
    m.CommList.Add(c);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CCommListRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->CommList.GetCount(), 1);
    EXPECT_EQ(got->CommList.At(0)->Unit, 'S');
    m.Compressed = false;
    EXPECT_EQ(Body(tvltest::Encode(m)), "34=DESK01~25=30~339=STD~166=S~26=30~");
}

TEST(InterestRateItem, FourDecimalsWithoutOffset) {
    struct Case {
        double rate;
        const char* text;
    } cases[] = {
        {0.0525, "106=202401~165=0.0525~"},
        {0.052549, "106=202401~165=0.0525~"},
        {0.05257, "106=202401~165=0.0526~"},
        {0.0, "106=202401~"},
    };
    for (const auto& c : cases) {
        CInterestRateItem item;
        item.Date = "202401";
        item.Rate = c.rate;
        EXPECT_EQ(ItemText(item), c.text);
    }
}

TEST(InterestRateMsgs, ObjectsAndEmptyTable) {
    CInterestRateRqstMsg rq;
    EXPECT_EQ(tvltest::Encode(rq), tvltest::TextFrame(148, "3=-INTEREST-RATE-~690=1~12=1~"));

    CInterestRateMaintRqstMsg empty;
    EXPECT_EQ(tvltest::Encode(empty), "1=000050~2=0150~267=0000000000~266=1~3=-INTEREST-RATE-~690=1~12=1~");
    EXPECT_FALSE(empty.Compressed);

    CInterestRateRplyMsg reply;
    EXPECT_EQ(tvltest::Encode(reply).find("~3="), std::string::npos);  // no Object rule

    CInterestRateMaintRqstMsg m;
    auto* item = new CInterestRateItem;
    item->Date = "202402";
    item->Rate = 0.05;
    m.InterestRateList.Add(item);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CInterestRateMaintRqstMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->InterestRateList.GetCount(), 1);
    EXPECT_EQ(got->InterestRateList.At(0)->Rate, 0.05);
    got->Clear();
    EXPECT_EQ(got->InterestRateList.GetCount(), 0);

    auto rp = tvltest::DecodeFrame<CInterestRateRplyMsg>(
        tvltest::TextFrame(149, "12=1~25=1~106=202401~165=0.0525~26=1~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(rp->InterestRateList.GetCount(), 1);
    EXPECT_EQ(rp->InterestRateList.At(0)->Date, "202401");
}

TEST(HtbMaintRplyMsg, ListNamesInOrder) {
    CHtbMaintRplyMsg m;
    m.Result = 1;
    m.Action = 'A';
    m.Sym = "IBM";
    m.ListNames = {"L1", "L2", "L3"};
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "243=1~146=A~29=IBM~529=L1~529=L2~529=L3~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CHtbMaintRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->ListNames, (std::vector<std::string>{"L1", "L2", "L3"}));

    m.ListNames.push_back("");
    std::string out;
    EXPECT_FALSE(m.TvlEncode(out));  // an empty name could not be read back
}

TEST(HtbMaintRqstMsg, GoldenBody) {
    CHtbMaintRqstMsg m;
    m.Action = 'A';
    m.Station = "S";
    m.ListName = "HTB";
    m.PosLmt = 500;
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(101, "690=1~12=1~146=A~34=S~529=HTB~392=500~"));
}

TEST(ConversionMaintMsgs, ObjectIsTheAccountAndZeroIsLeftOut) {
    CConversionMaintRqstMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(111, "3=A1~690=1~12=1~54=A1~29=IBM~"));
    m.Conversion = 300;
    EXPECT_EQ(Body(tvltest::Encode(m)), "54=A1~29=IBM~310=300~");

    CConversionMaintRplyMsg r;
    r.Text = "ok";
    EXPECT_EQ(tvltest::Encode(r), tvltest::TextFrame(112, "690=1~12=1~94=ok~"));
    r.Clear();
    EXPECT_TRUE(r.Text.empty());
}

} // namespace
