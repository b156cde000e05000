// Station records and station lists: the request's always-written flags, the two routing forms of
// a record by message version, nested items and malformed records.
#include <gtest/gtest.h>

#include "msg/station/StationListMsgs.h"
#include "msg/station/WordFields.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Covers station records and the list request and reply around them. Most reply tests start from
// ReplyWithOneRecord, which builds one station with two routing entries and a login server; the
// message version set there decides how the routing entries are written. Records sit between 25=2
// and 26=2, with the nested lists inside them. Body drops the header up to and including ~12=1~,
// which the frame must contain.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

TEST(StationItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CStationItem>(); }
TEST(StationListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationListRqstMsg>(); }
TEST(StationListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationListRplyMsg>(); }

// A request with nothing set still writes its five flags, the false one as 582=0, so the receiver
// need not know the defaults. It also carries the 267 and 266 fields without the test setting
// Compressed.
TEST(StationListRqstMsg, DefaultCarriesTheFlagsAndTheCompressionFields) {
    CStationListRqstMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-ALLSTATIONS-");
    EXPECT_NE(frame.find("~267=0000000000~266=1~3=-ALLSTATIONS-~492=502~690=1~12=1~"), std::string::npos) << frame;
    EXPECT_EQ(Body(frame), "350=1~351=1~352=1~353=1~582=0~");
}

TEST(StationListRqstMsg, FlagsReadTrueOnlyForOne) {
    // "11" is here to show that a leading 1 is not enough; the value has to be exactly 1.
    for (const char* v : {"0", "Y", "11"}) {
        bool ok = false;
        auto m = tvltest::DecodeFrame<CStationListRqstMsg>(
            tvltest::TextFrame(30, std::string("12=1~350=") + v + "~582=1~"), &ok);
        ASSERT_TRUE(ok);
        EXPECT_FALSE(m->Trader) << v;
        EXPECT_TRUE(m->Manager) << "absent flags keep their defaults";
        EXPECT_TRUE(m->Csd);
    }
}

// The two entries differ on purpose: one has a give-up and the default instrument, the other an
// instrument of 'O' and no give-up. Whatever a wire form loses therefore shows up in one of them.
std::unique_ptr<CStationListRplyMsg> ReplyWithOneRecord(int version) {
    auto m = std::make_unique<CStationListRplyMsg>();
    m->MsgVersion = version;
    auto* s = new CStationItem;
    s->Station = "TR01";
    s->Password = "pw";
    s->RoutingList.Add(new CRoutingItem("NYSE", "GS"));
    s->RoutingList.Add(new CRoutingItem("ARCA", nullptr, 'O'));
    auto* server = new CLoginServerItem;
    server->Ip = "10.0.0.1";
    s->LoginServerList.Add(server);
    m->AddStationItem(s);
    return m;
}

TEST(StationListRplyMsg, Version502WritesBracketedRoutingEntries) {
    auto m = ReplyWithOneRecord(502);
    std::string frame = tvltest::Encode(*m);
    // Three bracket kinds nest here: 2 for the record, 23 for a routing entry and 39 for a login
    // server. An end marker has to match its own kind, or the record would close early. The NYSE
    // entry omits its instrument because 'E' is the default.
    EXPECT_EQ(Body(frame), "350=1~351=1~352=1~353=1~25=2~34=TR01~14=pw~25=23~68=NYSE~69=GS~26=23~"
                           "25=23~68=ARCA~308=O~26=23~25=39~612=10.0.0.1~26=39~26=2~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    CStationItem* s = got->GetFirstStationItem();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->RoutingList.GetCount(), 2);
    EXPECT_EQ(s->RoutingList.At(0)->Giveup, "GS");
    EXPECT_EQ(s->RoutingList.At(1)->Instrument, 'O');
    EXPECT_EQ(s->LoginServerList.GetCount(), 1);
    EXPECT_EQ(got->GetNextStationItem(), nullptr);
}

// The old form carries only the destination names; they come back as routing entries.
TEST(StationListRplyMsg, Version500WritesDestFieldsAndKeepsTheEntries) {
    auto m = ReplyWithOneRecord(500);
    std::string frame = tvltest::Encode(*m);
    // Before bracketed entries, each destination is a bare 68= field, so the give-up GS and the
    // instrument 'O' are not sent at all.
    EXPECT_EQ(Body(frame), "350=1~351=1~352=1~353=1~25=2~34=TR01~14=pw~68=NYSE~68=ARCA~25=39~612=10.0.0.1~26=39~26=2~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    CStationItem* s = got->GetFirstStationItem();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->RoutingList.GetCount(), 2);
    EXPECT_EQ(s->RoutingList.At(0)->Dest, "NYSE");
    EXPECT_EQ(s->RoutingList.At(1)->Dest, "ARCA");
    // Sent as 'O', read back as 'E', since the old form has no place for the instrument.
    EXPECT_EQ(s->RoutingList.At(1)->Instrument, 'E');
}

// The compressed text itself is not compared, only what decoding gives back: a field of the
// message, the record count and the entries nested in the record.
TEST(StationListRplyMsg, CompressedReplyRoundTrips) {
    auto m = ReplyWithOneRecord(502);
    m->Compressed = true;
    m->LastStation = "TR01";
    std::string frame = tvltest::Encode(*m);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->LastStation, "TR01");
    ASSERT_EQ(got->GetStationItemCount(), 1);
    EXPECT_EQ(got->GetFirstStationItem()->RoutingList.GetCount(), 2);
}

TEST(StationListRplyMsg, SkipsOtherMarkersAndFailsOnABrokenNestedEntry) {
    bool ok = false;
    // 25=21 does not open a station record, so the fields after it are read as the reply's own.
    // The routing reply differs here: it takes an entry under any marker.
    auto m = tvltest::DecodeFrame<CStationListRplyMsg>(tvltest::TextFrame(31, "12=1~25=21~54=ACC~692=L~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->Acct, "ACC");
    EXPECT_EQ(m->LastStation, "L");
    EXPECT_EQ(m->GetStationItemCount(), 0);

    // Station A is complete. Station B holds a routing entry with an empty 68=, and that nested
    // error fails the whole decode without adding B.
    auto bad = tvltest::DecodeFrame<CStationListRplyMsg>(
        tvltest::TextFrame(31, "12=1~25=2~34=A~26=2~25=2~34=B~25=23~68=~26=23~26=2~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->GetStationItemCount(), 1) << "records before the broken one stay";
}

TEST(StationItem, FlagsWordsAndLimits) {
    CStationItem s;
    // 6 + 6 + 6 + 5 = 23 characters, end marker included. Flags are not read alike: 0 still gives
    // true for Chart and LoggedIn, while 211 needs a 1, so 2 gives false.
    EXPECT_EQ(s.TvlDecode("240=0~295=0~211=2~26=2~"), 23);
    EXPECT_TRUE(s.Chart);
    EXPECT_TRUE(s.LoggedIn);
    EXPECT_FALSE(s.AllowAcctMaint);

    CStationItem w;
    w.AllowAcctMaint = true;
    w.DollarLimit = 0.0;
    tvl::msg::station::SetFeature(w, 255);
    tvl::msg::station::SetQuoteEntitlement(w, 33);
    std::string out;
    w.TvlEncode(out);
    // Feature 255 is bit 31 of word 8, written as 2147483648. Entitlement 33 is 32 + 1, so bit 1
    // of the second word, written as 262=2. The limit of 0.0 writes nothing.
    EXPECT_EQ(out, "211=1~262=2~682=2147483648~");
    CStationItem r;
    r.TvlDecode(out.c_str());
    EXPECT_TRUE(tvl::msg::station::HasFeature(r, 255));
    // 254 is the neighbouring bit of the same word, so a test of the word alone would wrongly
    // pass.
    EXPECT_FALSE(tvl::msg::station::HasFeature(r, 254));
    EXPECT_TRUE(tvl::msg::station::HasQuoteEntitlement(r, 33));
    EXPECT_FALSE(tvl::msg::station::HasQuoteEntitlement(r, 128));
}

} // namespace
