// CBaseMsg's base part: golden frames, routing decoding, reason lists, copying and hand-over of the
// raw frame, and the encoder's refusals.
#include <gtest/gtest.h>

#include <random>

#include "msg/base/BaseMsg.h"
#include "msg/base/FieldWriter.h"
#include "msg/base/MessageCodec.h"
#include "msg/base/MsgReason.h"
#include "tests/msg/base/SampleMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Checks the base message's text form in both directions, comparing encoded frames with literal
// strings or with the field table's own output, and decoding frames back into members. Encoding
// takes two steps in order: TvlEncode writes a placeholder header and the fields, then
// TvlFinalEncode puts the body length and type into that header. Further tests cover reason lists,
// appended fields, reply addressing, and how copying and transferring treat the raw frame. Each
// test builds its own messages, so their order does not matter.
TEST(BaseMsg, PingIsTheBareHeader) {
    CBaseMsg ping(MsgTypes::PingMsg);
    std::string out;
    ASSERT_TRUE(ping.TvlEncode(out));
    ASSERT_TRUE(ping.TvlFinalEncode(out));
    EXPECT_EQ(out, "1=000000~2=0001~");
    EXPECT_EQ(ping.BaseFlags, 0);
}

TEST(BaseMsg, LogoutGoldenFrame) {
    CSampleLogoutMsg m;
    m.Object = "T1";
    m.LogoutReason = 2;
    std::string out = tvltest::Encode(m);
    // The body is 5 + 6 + 5 + 6 = 22 bytes, which the header states; with the 16 header bytes the
    // frame is 38. Field 690 carries BaseFlags, whose lowest bit the encoder sets, and 12=1 closes
    // the routing section.
    EXPECT_EQ(out, "1=000022~2=0004~3=T1~690=1~12=1~616=2~");
    EXPECT_EQ(out.size(), 38u);
    EXPECT_EQ(m.MsgBodyLen, 22);

    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleLogoutMsg>(out, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->LogoutReason, 2);
    EXPECT_EQ(got->Object, "T1");
    EXPECT_EQ(got->BaseFlags, 1);
    EXPECT_EQ(got->MsgType, 4);
}

// Sets every routing member away from its default, so each field must appear and the literal fixes
// their order. Reasons follow the closing 12=1 and belong to the body after the routing section.
TEST(BaseMsg, RoutingSectionOrderAndRoundTrip) {
    CBaseMsg m(MsgTypes::OrderMsg);
    m.Compressed = true;
    m.Binary = true;
    m.Object = "OBJ";
    m.SourceHostName = "sh";
    m.SourceIp = "1.2.3.4";
    m.SourcePort = 7;
    m.SourceThreadId = 8;
    m.DestHostName = "dh";
    m.DestIp = "5.6.7.8";
    m.DestPort = 9;
    m.DestThreadId = 10;
    m.Instrument = 'O';
    m.Encoding = '2';
    m.MsgVersion = 502;
    m.DbsNo = 3;
    m.AddReason(MsgReasons::Create);
    m.AddRejectReason(MsgRejectReasons::InvalidAcct);
    std::string out;
    ASSERT_TRUE(m.TvlEncode(out));
    const std::string routing = "267=0000000000~266=1~273=1~3=OBJ~4=sh~5=1.2.3.4~6=7~7=8~8=dh~9=5.6.7.8~10=9~11=10~"
                                "308=O~487=2~492=502~690=1~239=3~12=1~";
    EXPECT_EQ(out, HeaderPlaceholder + routing + "27=3~28=12~");
    // BodyOffset points just past 12=1: 16 header bytes plus 119 of routing gives 135, where 27=3
    // begins.
    EXPECT_EQ(m.BodyOffset, static_cast<int>(16 + routing.size()));
    // With OrigBodyLen at 0 the ten digits of field 267 remain zeros after the final step. The
    // length 130 is 119 of routing plus 11 for the two reasons.
    m.OrigBodyLen = 0;
    ASSERT_TRUE(m.TvlFinalEncode(out));
    EXPECT_EQ(out.substr(0, 31), "1=000130~2=0006~267=0000000000~");

    CBaseMsg r;
    ASSERT_TRUE(BaseMsgFromFrame(out, r));
    EXPECT_TRUE(r.Compressed);
    EXPECT_TRUE(r.Binary);
    EXPECT_EQ(r.Object, "OBJ");
    EXPECT_EQ(r.SourceIp, "1.2.3.4");
    EXPECT_EQ(r.SourcePort, 7);
    EXPECT_EQ(r.DestThreadId, 10);
    EXPECT_EQ(r.Instrument, 'O');
    EXPECT_EQ(r.Encoding, '2');
    EXPECT_EQ(r.MsgVersion, 502);
    EXPECT_EQ(r.DbsNo, 3);
    EXPECT_EQ(r.BodyOffset, m.BodyOffset);
}

// The base part's encoder writes the usual routing section (Object, BaseFlags, DbsNo) without the
// table's walk: over seeded base parts, each routing member at its default or not, it must write
// what the walk writes, refuse what the walk refuses, and end the section at the same place.
TEST(BaseMsg, UsualRoutingSectionWritesWhatTheTableWrites) {
    // The fixed seed makes each run draw the same messages, so the round number printed on failure
    // is enough to find the case again.
    std::mt19937 rng(63);
    auto often = [&rng] { return rng() % 8 != 0; };  // mostly defaults, as in real frames
    // Lengths of 16 and 17 sit on both sides of a sixteen-byte block; "a~b" and the tab are values
    // the encoder must refuse, and the accented one must pass.
    const char* texts[] = {"ACCT0001", "x", "sixteen-chars-16", "seventeen-chars-1", "a~b", "tab\there",
                           "caf\xC3\xA9", "a-value-longer-than-any-block-of-sixteen"};
    auto text = [&] { return often() ? std::string() : std::string(texts[rng() % std::size(texts)]); };
    // Gives 0 in seven of eight draws; of the rest, a third run from 0 down to -98 and the others
    // are raw generator values turned into int.
    auto number = [&] { return often() ? 0 : static_cast<int>(rng() % 3 == 0 ? -static_cast<int>(rng() % 99) : rng()); };
    int usual = 0;
    for (int round = 0; round < 20000; ++round) {
        CBaseMsg m(MsgTypes::OrderMsg);
        m.Object = rng() % 3 == 0 ? std::string() : std::string(texts[rng() % std::size(texts)]);
        m.SourceHostName = text();
        m.SourceIp = text();
        m.DestHostName = text();
        m.DestIp = text();
        m.SourcePort = number();
        m.SourceThreadId = number();
        m.DestPort = number();
        m.DestThreadId = number();
        m.MsgVersion = number();
        m.DbsNo = rng() % 2 == 0 ? 0 : number();
        m.BaseFlags = rng() % 2 == 0 ? 0 : static_cast<int>(rng());
        m.Binary = !often();
        m.Compressed = rng() % 8 == 0;
        const char instruments[] = {'E', 'O', '\0'};
        const char encodings[] = {'1', '2', '\0'};
        m.Instrument = often() ? 'E' : instruments[rng() % 3];
        m.Encoding = often() ? '1' : encodings[rng() % 3];
        // Adds none, one or two reasons from 0 to 39; duplicates and numbers without a name can
        // occur.
        for (unsigned k = rng() % 3; k > 0; --k)
            m.AddReason(static_cast<MsgReasons>(rng() % 40));
        if (rng() % 4 == 0)
            m.AddRejectReason(static_cast<MsgRejectReasons>(rng() % 40));
        // Counts the rounds where everything but Object, BaseFlags and DbsNo is at its default.
        // Or-ing the numbers gives 0 exactly when each of them is 0.
        usual += m.SourceHostName.empty() && m.SourceIp.empty() && m.DestHostName.empty() && m.DestIp.empty() &&
                 !m.Binary && !m.Compressed && m.Instrument == 'E' && m.Encoding == '1' &&
                 (m.SourcePort | m.SourceThreadId | m.DestPort | m.DestThreadId | m.MsgVersion) == 0;

        // The copy is taken before m is encoded, so nothing the encoder changes in m can reach the
        // expected value. The lowest flag bit is set by hand because the encoder sets it in m too,
        // as the last comparison of the round checks.
        CBaseMsg byTable = m;
        byTable.BaseFlags |= 1;
        std::string want = HeaderPlaceholder;
        tvl::msg::FieldWriter w(want);
        const bool wantOk = tvl::msg::detail::EncodeRoutingByTable(byTable, w);
        // The writer works on want itself, so its stage is ended before text is added to the
        // string directly.
        w.EndStage();
        want += "12=1~";
        // Measured after the closing 12=1 and before the reasons, which is where BodyOffset has to
        // point.
        const auto offset = static_cast<int>(want.size());
        for (MsgReasons r : m.ReasonList)
            want += "27=" + std::to_string(static_cast<int>(r)) + "~";
        for (MsgRejectReasons r : m.RejectReasonList)
            want += "28=" + std::to_string(static_cast<int>(r)) + "~";

        std::string got;
        // The two ways must agree on refusal as well. After a shared refusal there is no output to
        // compare, so the round ends there.
        ASSERT_EQ(m.TvlEncodeBaseInto(got), wantOk) << round;
        if (!wantOk)
            continue;
        ASSERT_EQ(got, want) << round;
        ASSERT_EQ(m.BodyOffset, offset) << round;
        ASSERT_EQ(m.BaseFlags, byTable.BaseFlags);
    }
    // About 19 percent of the rounds, some 3,900 of 20,000, have the usual form, so 1000 leaves
    // wide room while still failing if the draws stop producing it.
    EXPECT_GT(usual, 1000);  // the short way was taken often
}

// The first frame has a correct length of 6 but no 12= field, so decoding fails after Object has
// been filled. The later frames fail in the header: one states 6 bytes where 5 follow, one has a
// letter in its length, one has the wrong second tag, and two end too early.
TEST(BaseMsg, RoutingDecodeNeedsItsEnd) {
    CBaseMsg m;
    EXPECT_FALSE(BaseMsgFromFrame("1=000006~2=0006~3=XYZ~", m));
    EXPECT_EQ(m.Object, "XYZ");  // what was read before stays
    ASSERT_TRUE(BaseMsgFromFrame("1=000011~2=0006~266=0~12=1~", m));
    // The value sent was 0, so it is the presence of field 266 that marks a message as compressed.
    EXPECT_TRUE(m.Compressed);
    // Broken headers and lengths that do not match the frame.
    for (const char* bad : {"1=000006~2=0006~12=1~", "1=00000a~2=0006~", "1=000000~3=0006~", "1=000", "3"})
        EXPECT_FALSE(BaseMsgFromFrame(bad, m)) << bad;
}

TEST(BaseMsg, EncoderRefusesValuesThatCannotTravel) {
    for (const char* bad : {"A~B", "tab\there", "nl\n"}) {
        CSampleLogoutMsg m;
        m.Object = bad;
        // Text placed here beforehand shows that a refusal leaves the caller's string as it was,
        // with no partial frame.
        std::string out = "untouched";
        EXPECT_FALSE(m.TvlEncode(out)) << bad;
        EXPECT_EQ(out, "untouched");
    }
    CSampleLogoutMsg m;
    // The length 3 is passed because a plain literal would end at the zero byte and the string
    // would be just "a".
    m.Object = std::string("a\0b", 3);
    std::string out;
    EXPECT_FALSE(m.TvlEncode(out));
    m.Object = "caf\xC3\xA9";  // UTF-8 travels as it is
    EXPECT_TRUE(m.TvlEncode(out));
}

// The header has six digits for the length, so 999999 is the largest body. One byte more is
// refused and the placeholder stays unpatched.
TEST(BaseMsg, FinalEncodeRefusesOversizedBody) {
    CBaseMsg m(MsgTypes::GeneralMsg);
    std::string text = HeaderPlaceholder + std::string(999999, 'x');
    EXPECT_TRUE(m.TvlFinalEncode(text));
    EXPECT_EQ(text.substr(0, 16), "1=999999~2=0032~");
    text = HeaderPlaceholder + std::string(1000000, 'x');
    EXPECT_FALSE(m.TvlFinalEncode(text));
    EXPECT_EQ(text.substr(0, 16), HeaderPlaceholder);
}

// Appending writes to the raw frame and updates its length at once. The body grows from 5 by 6 + 5
// + 5 + 7 + 6 to 34; the two refused values add nothing. A value of 0.0 is written, and a repeated
// tag is appended again, not replaced.
TEST(BaseMsg, AppendTagValue) {
    CBaseMsg m(MsgTypes::OrderMsg);
    EXPECT_FALSE(m.AppendTagValue(MsgTags::Text, "x"));  // no raw frame
    ASSERT_TRUE(BaseMsgFromFrame("1=000005~2=0006~12=1~", m));
    EXPECT_TRUE(m.AppendTagValue(MsgTags::Text, "hi"));
    EXPECT_TRUE(m.AppendTagValue(MsgTags::Qty, 5));
    EXPECT_TRUE(m.AppendTagValue(MsgTags::LmtPrice, 0.0));
    EXPECT_TRUE(m.AppendTagValue(MsgTags::LmtPrice, 1.5));
    EXPECT_TRUE(m.AppendTagValue(MsgTags::MsgRejectReason, MsgRejectReasons::Error));
    EXPECT_FALSE(m.AppendTagValue(MsgTags::Text, "a~b"));
    EXPECT_FALSE(m.AppendField("garbage"));
    EXPECT_EQ(*m.RawMsg, "1=000034~2=0006~12=1~94=hi~60=5~62=0~62=1.5~28=14~");
    EXPECT_EQ(m.MsgBodyLen, 34);
}

// Reasons keep their order and duplicates; removing one takes out the first match, so the second
// Create survives. Setting a reason replaces the whole list, and a number without a name prints as
// Unknown.
TEST(BaseMsg, ReasonLists) {
    CBaseMsg m;
    EXPECT_EQ(m.GetReasonString(), "");
    m.AddReason(MsgReasons::Create);
    m.AddReason(MsgReasons::Cancel);
    m.AddReason(MsgReasons::Create);
    EXPECT_EQ(m.GetReasonString(), "*Create*Cancel*Create*");
    m.RemoveReason(MsgReasons::Create);
    EXPECT_EQ(m.GetReasonString(), "*Cancel*Create*");
    EXPECT_TRUE(m.IsReason(MsgReasons::Create));
    m.SetReason(MsgReasons::Status);
    EXPECT_EQ(m.ReasonList.size(), 1u);
    m.AddReason(static_cast<MsgReasons>(99));
    EXPECT_EQ(m.GetReasonString(), "*Status*Unknown*");
    m.SetRejectReason(MsgRejectReasons::BuyingPower);
    EXPECT_TRUE(m.IsReject());
    EXPECT_EQ(m.GetRejectReasonString(), "*BuyingPower*");
    m.ClearRejectReason();
    EXPECT_FALSE(m.IsReject());

    CMsgReason r;
    // An empty CMsgReason prints "*", whereas the message's own reason string is empty when its
    // list is.
    EXPECT_EQ(r.ToString(), "*");
    r.AddReason(MsgReasons::Create);
    r.AddReason(MsgReasons::Cancel);
    CMsgReason copy = r;
    copy.RemoveReason(MsgReasons::Create);
    EXPECT_EQ(r.ToString(), "*Create*Cancel*");
    EXPECT_EQ(copy.ToString(), "*Cancel*");
    EXPECT_TRUE(r.IsSet(MsgReasons::Cancel));
}

TEST(BaseMsg, CopyKeepsTheWholeFrameAndTransferMovesIt) {
    CBaseMsg src(MsgTypes::OrderMsg);
    // The explicit 25 keeps the zero byte and what follows it: 21 bytes up to the end of routing
    // plus 4 of body.
    src.RawMsg = std::string("1=000009~2=0006~12=1~\0\x01zz", 25);
    src.MsgBodyLen = 9;
    src.BodyOffset = 21;
    src.Object = "K";
    src.AddReason(MsgReasons::Replace);
    CBaseMsg copy(src);
    ASSERT_TRUE(copy.RawMsg);
    EXPECT_EQ(*copy.RawMsg, *src.RawMsg);
    EXPECT_EQ(copy.RawMsg->size(), 25u);
    // A copy starts again at 16, just past the header, although the source stood at 21; the
    // transfer below keeps 21.
    EXPECT_EQ(copy.BodyOffset, 16);
    EXPECT_EQ(copy.Object, "K");
    EXPECT_TRUE(copy.IsReason(MsgReasons::Replace));

    CBaseMsg taker;
    taker.TransferData(&src);
    EXPECT_FALSE(src.RawMsg);
    ASSERT_TRUE(taker.RawMsg);
    EXPECT_EQ(taker.RawMsg->size(), 25u);
    EXPECT_EQ(taker.BodyOffset, 21);
    EXPECT_EQ(taker.Object, "K");

    // Clear(false) resets the fields but keeps the raw frame; Clear(true) drops the frame too.
    taker.Clear(false);
    EXPECT_TRUE(taker.RawMsg);
    EXPECT_EQ(taker.Object, "");
    EXPECT_EQ(taker.Instrument, 'E');
    taker.Clear(true);
    EXPECT_FALSE(taker.RawMsg);
}

// The received form's base constructor takes over exactly what TransferData takes, and nothing
// from a null message.
TEST(BaseMsg, ReceivedFormTakesWhatTransferTakes) {
    // Values differ from the defaults, so a member left behind by either route shows up in the
    // comparisons.
    auto fill = [](CBaseMsg& m) {
        m.RawMsg = std::string("1=000009~2=0006~12=1~\0\x01zz", 25);
        m.MsgLen = 25;
        m.MsgBodyLen = 9;
        m.MsgType = 6;
        m.BodyOffset = 21;
        m.Object = "K";
        m.SourceHostName = "a-host-name-longer-than-sixteen";
        m.DestPort = 7;
        m.Instrument = 'O';
        m.DbsNo = 3;
        m.RoutingSeen = 5;
        m.AddReason(MsgReasons::Replace);
        m.AddRejectReason(MsgRejectReasons::InvalidPassword);
    };
    // Two equal sources are needed because taking over a message empties its raw frame.
    CBaseMsg a, b;
    fill(a);
    fill(b);
    CBaseMsg transferred(MsgTypes::Unknown);
    transferred.TransferData(&a);
    CBaseMsg built(&b, MsgTypes::Unknown);
    EXPECT_FALSE(b.RawMsg);
    ASSERT_TRUE(built.RawMsg);
    EXPECT_EQ(*built.RawMsg, *transferred.RawMsg);
    EXPECT_EQ(built.MsgLen, transferred.MsgLen);
    EXPECT_EQ(built.MsgBodyLen, transferred.MsgBodyLen);
    // The received type 6 wins over the Unknown passed to the constructor; with a null message,
    // below, the passed type stays.
    EXPECT_EQ(built.MsgType, 6);
    EXPECT_EQ(built.BodyOffset, 21);
    EXPECT_EQ(built.Object, "K");
    EXPECT_EQ(built.SourceHostName, transferred.SourceHostName);
    EXPECT_EQ(built.DestPort, 7);
    EXPECT_EQ(built.Instrument, 'O');
    EXPECT_EQ(built.DbsNo, 3);
    EXPECT_EQ(built.RoutingSeen, 5u);
    EXPECT_EQ(built.GetReasonString(), transferred.GetReasonString());
    EXPECT_EQ(built.GetRejectReasonString(), transferred.GetRejectReasonString());

    CBaseMsg none(nullptr, MsgTypes::OrderMsg);
    EXPECT_EQ(none.MsgType, static_cast<int>(MsgTypes::OrderMsg));
    EXPECT_FALSE(none.RawMsg);
    EXPECT_EQ(none.BodyOffset, 16);
}

// Given a request, the call fills the reply's destination and leaves the reply's own source alone.
// Without an argument it moves the message's source into its destination and clears the source.
TEST(BaseMsg, DestinationFromSource) {
    CBaseMsg req;
    req.SourceHostName = "h";
    req.SourceIp = "1.1.1.1";
    req.SourcePort = 5;
    req.SourceThreadId = 6;
    CBaseMsg reply;
    reply.SourceIp = "mine";
    reply.GetDestFromSource(&req);
    EXPECT_EQ(reply.DestIp, "1.1.1.1");
    EXPECT_EQ(reply.DestThreadId, 6);
    EXPECT_EQ(reply.SourceIp, "mine");
    req.GetDestFromSource();
    EXPECT_EQ(req.DestHostName, "h");
    EXPECT_EQ(req.DestPort, 5);
    EXPECT_EQ(req.SourceHostName, "");
    EXPECT_EQ(req.SourceThreadId, 0);
}

} // namespace
