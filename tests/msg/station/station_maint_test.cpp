// Station maintenance: the always-written masks, signed feature words, masks of a received request,
// the five lists in their order, and the reply's Object.
#include <gtest/gtest.h>

#include "msg/station/StationMaintMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Checks the station maintenance request and reply, above all the request's masks. A new request
// starts with wide default masks and writes them, whereas a decoded one holds just what its frame
// carried. The tests compare the text after ~12=1~, which Body cuts out, and feed hand-written
// frames to the decoder for cases the encoder would not produce. Field order matters in these
// comparisons: feature words, masks, then the lists.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

// What an untouched request writes after its header. A change to a default mask, or to the order
// of the fields, has to be repeated here.
const char* const kDefaultMasks = "296=16383~303=2147483647~565=2147483647~643=2147483647~644=2147483647~683=127~"
                                  "684=1~685=1~686=1~599=511~304=4294967295~305=536870911~";

TEST(StationMaintRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationMaintRqstMsg>(); }
TEST(StationMaintRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationMaintRplyMsg>(); }

TEST(StationMaintRqstMsg, DefaultCarriesTheMasks) {
    CStationMaintRqstMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-ALLSTATIONS-");
    EXPECT_NE(frame.find("3=-ALLSTATIONS-~492=502~"), std::string::npos);
    EXPECT_EQ(Body(frame), kDefaultMasks);
}

TEST(StationMaintRqstMsg, MasksAndWordsOnTheWire) {
    CStationMaintRqstMsg m;
    m.FeaturesMask2 = 0;
    m.QeMask0 = 0;
    m.Features = 0x80000000u;
    m.Features8 = 0xFFFFFFFFu;
    std::string body = Body(tvltest::Encode(m));
    // Zero is treated differently by mask: FeaturesMask2 is still written as 565=0, but a QeMask0
    // of 0 is left out.
    EXPECT_NE(body.find("565=0~"), std::string::npos);
    EXPECT_EQ(body.find("304="), std::string::npos);
    // rfind with position 0 tests for a prefix, so the feature words must come before the masks.
    // They travel signed here: 0x80000000 as -2147483648 and 0xFFFFFFFF as -1.
    EXPECT_EQ(body.rfind("265=-2147483648~682=-1~", 0), 0u) << body;

    bool ok = false;
    // The reader takes both spellings of the top bit: 265=-2147483648 and 564=2147483648 each give
    // 0x80000000.
    auto got = tvltest::DecodeFrame<CStationMaintRqstMsg>(
        tvltest::TextFrame(40, "12=1~265=-2147483648~564=2147483648~682=-1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Features, 0x80000000u);
    EXPECT_EQ(got->Features2, 0x80000000u);
    EXPECT_EQ(got->Features8, 0xFFFFFFFFu);
}

// Decoding must not leave the constructor's default masks in place. A sender omits a QeMask0 of 0,
// so an absent 304 has to read as 0 and not as the default 4294967295.
TEST(StationMaintRqstMsg, ReceivedRequestHoldsOnlyTheMasksItCarries) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<CStationMaintRqstMsg>(tvltest::TextFrame(42, "12=1~192=1~214=2~686=5~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->FeaturesMask, 1u);
    EXPECT_EQ(m->FeaturesMask8, 5u);
    EXPECT_EQ(m->FieldMask, 0);
    EXPECT_EQ(m->FeaturesMask2, 0u);
    EXPECT_EQ(m->RegionFlagsMask, 0u);
    EXPECT_EQ(m->QeMask0, 0u);
    EXPECT_EQ(m->QeMask1, 0u);
    EXPECT_TRUE(m->NoAcct);
    EXPECT_FALSE(m->NoStation);
}

// The lists come after the last plain field, 322=3: accounts, entitled stations, routing entries,
// commission names, login servers. A list of names repeats its tag once per name, as 54= does
// three times, while entries with several fields are bracketed.
TEST(StationMaintRqstMsg, ListsFollowAllFieldsInTheirOrder) {
    CStationMaintRqstMsg m;
    m.Station = "TR01";
    m.UpdateFields = 3;
    m.AcctList = {"A1", "A2", "A3"};
    m.EntitledStationList = {"TR02"};
    m.RoutingList.Add(new CRoutingItem("NYSE"));
    m.CommNameList = {"C1"};
    auto* server = new CLoginServerItem;
    server->Port = 9000;
    m.LoginServerList.Add(server);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), std::string("34=TR01~") + kDefaultMasks +
                               "322=3~54=A1~54=A2~54=A3~213=TR02~25=23~68=NYSE~26=23~339=C1~25=39~613=9000~26=39~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->AcctList, (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(got->EntitledStationList, std::vector<std::string>{"TR02"});
    EXPECT_EQ(got->CommNameList, std::vector<std::string>{"C1"});
    ASSERT_EQ(got->RoutingList.GetCount(), 1);
    ASSERT_EQ(got->LoginServerList.GetCount(), 1);
    EXPECT_EQ(got->LoginServerList.At(0)->Port, 9000);
    EXPECT_EQ(got->FeaturesMask, CStationMaintRqstMsg::kDefaultFeaturesMask);

    // Clear empties the lists but puts the default masks back, unlike decoding, which starts them
    // at zero.
    got->Clear();
    EXPECT_TRUE(got->AcctList.empty());
    EXPECT_EQ(got->RoutingList.GetCount(), 0);
    EXPECT_EQ(got->QeMask0, CStationMaintRqstMsg::kDefaultQeMask0);
}

TEST(StationMaintRqstMsg, BrokenRoutingEntryFailsTheDecode) {
    bool ok = true;
    // An empty give-up is an error when present; the encoder leaves the field out instead.
    tvltest::DecodeFrame<CStationMaintRqstMsg>(tvltest::TextFrame(40, "12=1~25=23~68=X~69=~26=23~"), &ok);
    EXPECT_FALSE(ok);
}

// The reply names its own station as Object, TR01 plus "-S", where an untouched request uses
// "-ALLSTATIONS-".
TEST(StationMaintRplyMsg, ObjectDefaultsToStation) {
    CStationMaintRplyMsg m;
    m.Station = "TR01";
    m.Action = 'A';
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(41, "3=TR01-S~690=1~12=1~146=A~34=TR01~"));
}

} // namespace
