// Routing entries and routing messages: golden texts, copying, the reply's lenient list markers
// and entries that run to the end of the text.
#include <gtest/gtest.h>

#include <cstring>

#include "msg/routing/RoutingMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Pins the wire text of routing entries and of the request and reply that carry them. Encoding is
// compared with literal text, and decoding is fed hand-written frames through DecodeFrame, which
// reports success in a bool. An entry in a reply is bracketed by 25=23 and 26=23, and the later
// tests show how far the reader tolerates other brackets.
TEST(RoutingItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CRoutingItem>(); }
TEST(RoutingRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CRoutingRqstMsg>(); }
TEST(RoutingRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CRoutingRplyMsg>(); }

// Starting from "x" proves that encoding appends, and that the result counts only the added
// characters: 8 for "68=NYSE~". Empty texts and the instrument 'E' are left out, so the last entry
// writes nothing and returns 0.
TEST(RoutingItem, GoldenTexts) {
    struct Case {
        CRoutingItem item;
        const char* text;
    } cases[] = {
        {CRoutingItem("NYSE"), "68=NYSE~"},
        {CRoutingItem("ARCA", "GS", 'O'), "68=ARCA~69=GS~308=O~"},
        {CRoutingItem(nullptr, nullptr, 'E'), ""},
    };
    for (auto& c : cases) {
        std::string out = "x";
        EXPECT_EQ(c.item.TvlEncode(out), static_cast<int>(std::strlen(c.text)));
        EXPECT_EQ(out, std::string("x") + c.text);
    }
}

TEST(RoutingItem, DecodeRestoresInstrumentAndStopsAtEndListItemOnly) {
    CRoutingItem item;
    const char* text = "68=ARCA~657=23~308=O~26=23~69=LATE~";
    // 8 + 7 + 6 + 6 = 27: the count includes the end marker. 657=23 has the marker's value but
    // another tag, so reading goes on past it, while 69=LATE lies beyond the end and is not read.
    EXPECT_EQ(item.TvlDecode(text), 27);
    EXPECT_EQ(item.Dest, "ARCA");
    EXPECT_EQ(item.Instrument, 'O');
    EXPECT_TRUE(item.Giveup.empty());
}

TEST(RoutingItem, CopiesFromPointer) {
    CRoutingItem src("CBOE", "MS", 'F');
    CRoutingItem copy(&src);
    CRoutingItem assigned;
    assigned = &src;
    for (const CRoutingItem* r : {&copy, &assigned}) {
        EXPECT_EQ(r->Dest, "CBOE");
        EXPECT_EQ(r->Giveup, "MS");
        EXPECT_EQ(r->Instrument, 'F');
    }
}

TEST(RoutingRqstMsg, ObjectDefaultsToAccount) {
    CRoutingRqstMsg m;
    m.Acct = "A100";
    // Encoding fills tag 3 from Acct when Object is unset. The length 26 covers what follows the
    // 2= field: 7 + 6 + 5 + 8.
    EXPECT_EQ(tvltest::Encode(m), "1=000026~2=0050~3=A100~690=1~12=1~54=A100~");
}

TEST(RoutingRplyMsg, GoldenFrameAndAccessors) {
    CRoutingRplyMsg m;
    m.Acct = "A1";
    m.RoutingList.Add(new CRoutingItem("NYSE"));
    m.RoutingList.Add(new CRoutingItem("ARCA", "GS", 'O'));
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame, tvltest::TextFrame(51, "690=1~12=1~54=A1~25=23~68=NYSE~26=23~25=23~68=ARCA~69=GS~308=O~26=23~"));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRoutingRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetRoutingCount(), 2);
    EXPECT_EQ(got->GetFirstRouting()->Dest, "NYSE");
    EXPECT_EQ(got->GetNextRouting()->Instrument, 'O');
    EXPECT_EQ(got->GetNextRouting(), nullptr);
    // Asking again past the end still gives null; the walk does not wrap round to the first entry.
    EXPECT_EQ(got->GetNextRouting(), nullptr);
}

TEST(RoutingRplyMsg, ReadsEntriesUnderAnyMarkerAndWithoutEnd) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRoutingRplyMsg>(
        tvltest::TextFrame(51, "12=1~25=21~68=NYSE~26=21~25=23~68=BATS~54=A9~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetRoutingCount(), 2);
    EXPECT_EQ(got->GetFirstRouting()->Dest, "NYSE");
    EXPECT_EQ(got->GetNextRouting()->Dest, "BATS");
    // With no 26= to close it, the BATS entry runs to the end of the text and swallows 54=A9.
    EXPECT_TRUE(got->Acct.empty());  // it belonged to the unterminated entry
}

TEST(RoutingRplyMsg, MalformedEntryFailsAndKeepsEarlierOnes) {
    bool ok = true;
    auto got = tvltest::DecodeFrame<CRoutingRplyMsg>(
        tvltest::TextFrame(51, "12=1~25=23~68=NYSE~26=23~25=23~68=~26=23~"), &ok);
    // An empty 68= is an error, yet the NYSE entry read before it stays in the list.
    EXPECT_FALSE(ok);
    EXPECT_EQ(got->GetRoutingCount(), 1);
}

} // namespace
