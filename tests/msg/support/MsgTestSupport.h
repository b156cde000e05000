// Test helpers for message and item classes: the generic round trip over a class's FieldTable, a
// field-by-field comparison that names the differing tag, and frame receiving as the dispatcher does.
//
// A class's test is its golden frames plus one call:
//   TEST(OrderMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderMsg>(); }
//   TEST(OrderLegItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<COrderLegItem>(); }
//   TEST(OrderMsg, Golden) { COrderMsg m; m.Acct = "A1"; EXPECT_EQ(tvltest::Encode(m), "1=0000..."); }
// Hook and list entries are not filled by the generic round trip: test them with golden frames.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

namespace tvltest {

// The frame as the connection layer receives it: a bare CBaseMsg with its header and routing read.
bool ReceiveFrame(std::string frame, CBaseMsg& base);

// A text frame with its header computed: "1=<len>~2=<type>~" + rest (rest starts with the routing
// section, e.g. "3=OBJ~12=1~55=4~"). Lets tests write frames by hand without counting.
std::string TextFrame(int type, std::string_view rest);

// Encodes or fails the test; returns the frame.
template <class T>
std::string Encode(T& msg) {
    std::string out;
    EXPECT_TRUE(msg.TvlEncode(out)) << "encode refused";
    return out;
}

// Receive + typed construction + TvlDecode; ok tells whether every step succeeded.
template <class T>
std::unique_ptr<T> DecodeFrame(std::string frame, bool* ok = nullptr) {
    CBaseMsg base;
    bool good = ReceiveFrame(std::move(frame), base);
    auto msg = std::make_unique<T>(&base);
    good = good && msg->TvlDecode(nullptr);
    if (ok != nullptr)
        *ok = good;
    return msg;
}

// A non-default value of its kind in every plain field of the table (hooks and lists untouched).
template <class T>
void FillNonDefault(T& obj) {
    using tvl::msg::Kind;
    for (const auto& d : T::Fields().fields()) {
        switch (d.kind) {
        case Kind::Text: {
            std::string v = "T" + std::to_string(d.tag);
            if (v == d.defText)
                v += "x";
            obj.*d.text = v;
            break;
        }
        case Kind::Time: obj.*d.text = std::string(d.defText) == "093015" ? "101112" : "093015"; break;
        case Kind::Date: obj.*d.text = std::string(d.defText) == "20240131" ? "20231130" : "20240131"; break;
        case Kind::Int: obj.*d.i32 = static_cast<int>(1000 + d.tag + (1000 + d.tag == d.defInt ? 1 : 0)); break;
        case Kind::UInt: obj.*d.u32 = 3000000000u + static_cast<std::uint32_t>(d.tag); break;
        case Kind::Int64: obj.*d.i64 = 5000000000LL + d.tag; break;
        case Kind::Char: {
            char c = static_cast<char>('A' + d.tag % 26);
            obj.*d.ch = c == static_cast<char>(d.defInt) ? static_cast<char>('A' + (d.tag + 1) % 26) : c;
            break;
        }
        case Kind::Flag: obj.*d.flag = d.defInt == 0; break;
        case Kind::Double: obj.*d.dbl = d.tag + 0.25; break;
        case Kind::Hook:
        case Kind::List: break;
        }
    }
}

// Compares every plain field; the failure message names each differing tag.
template <class T>
::testing::AssertionResult FieldsEqual(const T& a, const T& b) {
    using tvl::msg::Kind;
    std::string diff;
    for (const auto& d : T::Fields().fields()) {
        bool same = true;
        switch (d.kind) {
        case Kind::Text:
        case Kind::Time:
        case Kind::Date: same = a.*d.text == b.*d.text; break;
        case Kind::Int: same = a.*d.i32 == b.*d.i32; break;
        case Kind::UInt: same = a.*d.u32 == b.*d.u32; break;
        case Kind::Int64: same = a.*d.i64 == b.*d.i64; break;
        case Kind::Char: same = a.*d.ch == b.*d.ch; break;
        case Kind::Flag: same = a.*d.flag == b.*d.flag; break;
        case Kind::Double: same = a.*d.dbl == b.*d.dbl; break;
        case Kind::Hook:
        case Kind::List: break;
        }
        if (!same)
            diff += std::string(" ") + std::to_string(d.tag) + " " + ToString(static_cast<MsgTags>(d.tag));
    }
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fields differ:" << diff;
}

// The values a sign rule leaves out (NonNegative: -1; Positive: 0 and -1; NonZero: 0), one field at a
// time: the field must stay out of the frame and read back as the member's starting value.
template <class T>
void ExpectSignRuleEdgesRoundTrip() {
    using tvl::msg::Kind;
    using tvl::msg::WriteRule;
    const T start;
    for (const auto& d : T::Fields().fields()) {
        if (d.kind != Kind::Int && d.kind != Kind::Int64 && d.kind != Kind::Double)
            continue;
        std::vector<int> edges;
        switch (d.write) {
        case WriteRule::NonNegative: edges = {-1}; break;
        case WriteRule::Positive: edges = {0, -1}; break;
        case WriteRule::NonZero: edges = {0}; break;
        default: break;
        }
        for (int e : edges) {
            T sent;
            switch (d.kind) {
            case Kind::Int: sent.*d.i32 = e; break;
            case Kind::Int64: sent.*d.i64 = e; break;
            default: sent.*d.dbl = e; break;
            }
            std::string frame = Encode(sent);
            bool ok = false;
            auto got = DecodeFrame<T>(frame, &ok);
            ASSERT_TRUE(ok) << frame;
            EXPECT_TRUE(FieldsEqual(start, *got)) << "tag " << d.tag << " at " << e << ": " << frame;
        }
    }
}

// Fills every plain field, encodes, receives the frame into a fresh object and compares; then the
// values the sign rules leave out. The filled values are positive, so every write rule writes them.
template <class T>
void ExpectMessageRoundTrip() {
    T sent;
    FillNonDefault(sent);
    std::string frame = Encode(sent);
    bool ok = false;
    auto got = DecodeFrame<T>(frame, &ok);
    ASSERT_TRUE(ok) << frame;
    EXPECT_TRUE(FieldsEqual(sent, *got)) << frame;
    EXPECT_EQ(got->MsgType, sent.MsgType);
    EXPECT_EQ(got->Object, sent.Object);
    // Defaults must read back as defaults too: an empty object encodes to nothing of its own.
    T empty;
    auto gotEmpty = DecodeFrame<T>(Encode(empty), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(FieldsEqual(empty, *gotEmpty));
    ExpectSignRuleEdgesRoundTrip<T>();
}

template <class T>
void ExpectItemRoundTrip() {
    T sent;
    FillNonDefault(sent);
    std::string text;
    int n = sent.TvlEncode(text);
    ASSERT_EQ(n, static_cast<int>(text.size()));
    T got;
    ASSERT_EQ(got.TvlDecode(text.c_str()), n) << text;
    EXPECT_TRUE(FieldsEqual(sent, got)) << text;
}

} // namespace tvltest
