// Station symbol lists: the default request and reply, items keyed by station, and the refusal of
// items without a station or a symbol.
#include <gtest/gtest.h>

#include "msg/station/StationSymMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

TEST(StationSymListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationSymListRqstMsg>(); }

TEST(StationSymListMsgs, Defaults) {
    CStationSymListRqstMsg rq;
    EXPECT_EQ(tvltest::Encode(rq), tvltest::TextFrame(136, "3=-STATIONSYMLIST-~690=1~12=1~"));
    CStationSymListRplyMsg rp;
    rp.Object = "O";
    EXPECT_EQ(tvltest::Encode(rp), tvltest::TextFrame(137, "267=0000000000~266=1~3=O~690=1~12=1~"));
    EXPECT_FALSE(rp.Compressed);
}

TEST(StationSymListRplyMsg, ItemsStartAtStation) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<CStationSymListRplyMsg>(
        tvltest::TextFrame(137, "12=1~29=LOST~34=TR01~29=IBM~355=PB1~34=TR01~29=MSFT~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(m->StationSymList.GetCount(), 2);
    EXPECT_EQ(m->StationSymList.At(0)->Sym, "IBM");
    EXPECT_EQ(m->StationSymList.At(0)->PrimeBkr, "PB1");
    EXPECT_EQ(m->StationSymList.At(1)->Sym, "MSFT");
    EXPECT_EQ(m->StationSymList.At(1)->PrimeBkr, "");
}

TEST(StationSymListRplyMsg, CompressedRoundTripLeavesZeroFlagsOut) {
    CStationSymListRplyMsg m;
    auto* a = new CStationSymItem;
    a->Station = "TR01";
    a->Sym = "IBM";
    a->Flags = 0;
    auto* b = new CStationSymItem(*a);
    b->Sym = "MSFT";
    b->Flags = 4;
    m.StationSymList.Add(a);
    m.StationSymList.Add(b);
    m.Compressed = false;
    std::string plain = tvltest::Encode(m);
    EXPECT_NE(plain.find("12=1~34=TR01~29=IBM~34=TR01~29=MSFT~299=4~"), std::string::npos) << plain;
    m.Compressed = true;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationSymListRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->StationSymList.GetCount(), 2);
    EXPECT_EQ(got->StationSymList.At(0)->Flags, 0);
    EXPECT_EQ(got->StationSymList.At(1)->Flags, 4);
}

TEST(StationSymListRplyMsg, RefusesItemsWithoutStationOrSymbol) {
    for (auto [station, sym] : {std::pair{"", "IBM"}, std::pair{"TR01", ""}}) {
        CStationSymListRplyMsg m;
        auto* item = new CStationSymItem;
        item->Station = station;
        item->Sym = sym;
        m.StationSymList.Add(item);
        std::string out = "untouched";
        EXPECT_FALSE(m.TvlEncode(out));
        EXPECT_EQ(out, "untouched");
    }
}

} // namespace
