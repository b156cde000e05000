// Station configuration: unsigned words and the signed region word, the unshifted dollar limit,
// key/value pairing of the unbracketed items, and an empty configuration.
#include <gtest/gtest.h>

#include "msg/station/StationConfigMsg.h"
#include "msg/station/WordFields.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Checks the station configuration message by encoding it to literal text and by decoding literal
// frames. Body cuts a frame just after the six characters ~12=1~, so a test can compare the
// message's own fields without the header; the frame must contain that text. Encoding also changes
// the message, which is why tests look at Object and Compressed afterwards.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

TEST(StationConfigMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CStationConfigMsg>(); }
TEST(StationConfigItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CStationConfigItem>(); }

// An unset Object becomes the station plus "-S", hence "-S" alone for an empty station, while a
// preset "X" is kept. With no fields after 12=1 the text stays plain, and Encode resets Compressed
// although 267 and 266 are still written.
TEST(StationConfigMsg, EmptyConfigurationIsTheBasePartAlone) {
    CStationConfigMsg m;
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(60, "3=-S~690=1~12=1~"));
    CStationConfigMsg c;
    c.Compressed = true;
    c.Object = "X";
    EXPECT_EQ(tvltest::Encode(c), tvltest::TextFrame(60, "267=0000000000~266=1~3=X~690=1~12=1~"));
    EXPECT_FALSE(c.Compressed);
}

TEST(StationConfigMsg, UnsignedWordsAndUnshiftedDollarLimit) {
    CStationConfigMsg m;
    m.Station = "TR01";
    // Feature 255 is 7 * 32 + 31, so it lands in bit 31 of the eighth word, Features8, and travels
    // unsigned as 2147483648.
    tvl::msg::station::SetFeature(m, 255);
    m.EqDollarLmt = 250000.5;
    // The region word alone travels signed.
    m.RegionFlags = 0x80000001u;
    auto* item = new CStationConfigItem;
    item->Key = "K";
    item->Value = "V";
    m.AddStationConfigItem(item);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "TR01-S");
    EXPECT_EQ(Body(frame), "34=TR01~682=2147483648~484=250000.5~598=-2147483647~181=K~147=V~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationConfigMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Features8, 2147483648u);
    EXPECT_EQ(got->RegionFlags, 0x80000001u);
    EXPECT_EQ(got->EqDollarLmt, 250000.5);
}

// A value belongs to the key waiting before it. In the second case 0 has no key and is dropped, C
// meets another key first and keeps an empty value, D takes 4, and 5 finds no key left.
TEST(StationConfigMsg, PairsKeysWithTheNextValue) {
    struct Case {
        const char* body;
        std::vector<std::pair<std::string, std::string>> items;
    } cases[] = {
        {"181=A~147=1~181=B~147=2~", {{"A", "1"}, {"B", "2"}}},
        {"147=0~181=C~181=D~147=4~147=5~", {{"C", ""}, {"D", "4"}}},
        {"147=only~", {}},
    };
    for (const auto& c : cases) {
        bool ok = false;
        auto m = tvltest::DecodeFrame<CStationConfigMsg>(tvltest::TextFrame(60, std::string("12=1~240=0~") + c.body), &ok);
        ASSERT_TRUE(ok) << c.body;
        // The 240=0 put before each body still reads as true.
        EXPECT_TRUE(m->Chart);
        ASSERT_EQ(m->GetStationConfigItemCount(), static_cast<int>(c.items.size())) << c.body;
        CStationConfigItem* it = m->GetFirstStationConfigItem();
        for (const auto& [key, value] : c.items) {
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->Key, key);
            EXPECT_EQ(it->Value, value);
            it = m->GetNextStationConfigItem();
        }
        EXPECT_EQ(it, nullptr);
    }
}

TEST(StationConfigMsg, ItemWithoutKeyWritesOnlyItsValue) {
    CStationConfigMsg m;
    auto* item = new CStationConfigItem;
    item->Value = "v";
    m.AddStationConfigItem(item);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "147=v~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CStationConfigMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    // The item does not survive the trip: its value arrives without a key, so the reader drops it.
    EXPECT_EQ(got->GetStationConfigItemCount(), 0);
}

} // namespace
