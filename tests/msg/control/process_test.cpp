// The process identity, load, status and control messages: round trips, their particular write and
// read rules, the UDP admin lists and the value limits.
#include <gtest/gtest.h>

#include "msg/control/CompressionMsg.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/CryptKeyMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoadInfoMsg.h"
#include "msg/control/StatusMsg.h"
#include "msg/control/UdpAdminMsg.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using tvltest::BodyOf;

// Encodes control messages and compares their tag=value bodies as text, then decodes frames,
// either just encoded or written by hand with TextFrame, to pin down what the reader accepts. A
// failed read shows in the ok flag, while the decoded object is still returned for inspection. The
// tests share no state, so they can run in any order.
TEST(ProcessMsgs, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CIdentifyMsg>();
    tvltest::ExpectMessageRoundTrip<CLoadInfoMsg>();
    tvltest::ExpectMessageRoundTrip<CStatusMsg>();
    tvltest::ExpectMessageRoundTrip<CConnectInfoMsg>();
    tvltest::ExpectMessageRoundTrip<CCompressionMsg>();
    tvltest::ExpectMessageRoundTrip<CCryptKeyMsg>();
    tvltest::ExpectMessageRoundTrip<CGeneralMsg>();
}

TEST(IdentifyMsg, BodyDbsNoIsApartFromTheRoutingOne) {
    CIdentifyMsg m;
    m.DbsNo = 4;
    // The derived class has its own DbsNo that hides the base one, so the base member needs the
    // qualified name. Both travel under tag 239: the base value 9 ahead of 12=1 and the body value
    // 4 after it, so their position tells them apart.
    m.CBaseMsg::DbsNo = 9;
    m.Multicast = true;
    m.CompressMsgs = true;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame.substr(16), "690=1~239=9~12=1~239=4~543=1~569=1~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CIdentifyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->DbsNo, 4);
    EXPECT_EQ(got->CBaseMsg::DbsNo, 9);
    // Multicast is true by presence; CompressMsgs by a first character '1'.
    got = tvltest::DecodeFrame<CIdentifyMsg>(tvltest::TextFrame(5, "12=1~569=0~543=0~636=N~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Multicast);
    // Tag 636 follows the presence rule as well, so even the value N sets the flag.
    EXPECT_TRUE(got->OneQuoteOneMsg);
    EXPECT_FALSE(got->CompressMsgs);
}

TEST(LoadInfoMsg, StatusOkIsTheDefault) {
    CLoadInfoMsg m;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "");
    bool ok = false;
    // The empty body must read back as 3, because a Status equal to the default is not written.
    EXPECT_EQ(tvltest::DecodeFrame<CLoadInfoMsg>(tvltest::Encode(m), &ok)->Status, 3);
    m.Status = 4;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "101=4~");
    // Zero is a real status here, not the default. If it were left out, the reader would take it
    // for 3.
    m.Status = 0;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "101=0~");
}

TEST(CompressionMsg, SwitchAlwaysTravels) {
    CCompressionMsg m;
    // A false switch is written as 543=0 rather than omitted.
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "543=0~");
    m.CompressMsgs = true;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "543=1~");
}

TEST(UdpAdminMsg, CommandAndLists) {
    CUdpAdminMsg m;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "22=0~");
    m.UdpAdminCmd = 2;
    m.ProcessTypeList = {ProcessTypes::QuoteServer, ProcessTypes::QuoteConnectServer};
    m.PidList = {"Q1"};
    std::string frame = tvltest::Encode(m);
    // Each list entry repeats its own tag, process types under 15 before process ids under 13, and
    // the order within a list is kept.
    EXPECT_EQ(BodyOf(frame), "22=2~15=11~15=17~13=Q1~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CUdpAdminMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->UdpAdminCmd, 2);
    EXPECT_EQ(got->ProcessTypeList, m.ProcessTypeList);
    EXPECT_EQ(got->PidList, m.PidList);
    // An empty process id cannot be read back: the encoder refuses it.
    m.PidList.push_back("");
    std::string out;
    EXPECT_FALSE(m.TvlEncode(out));
}

TEST(ProcessMsgs, ValueLimits) {
    bool ok = false;
    std::string big(5000, 'v');
    auto g = tvltest::DecodeFrame<CGeneralMsg>(tvltest::TextFrame(32, "12=1~146=7~147=" + big + "~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(g->Value.size(), 5000u);
    EXPECT_EQ(g->Action, 7);
    // One character over kMaxValueLen is the shortest value that has to fail.
    std::string tooBig(CGeneralMsg::kMaxValueLen + 1, 'v');
    tvltest::DecodeFrame<CGeneralMsg>(tvltest::TextFrame(32, "12=1~147=" + tooBig + "~"), &ok);
    EXPECT_FALSE(ok);
    auto s = tvltest::DecodeFrame<CStatusMsg>(tvltest::TextFrame(34, "12=1~149=3~94=" + std::string(2000, 't') + "~"), &ok);
    EXPECT_FALSE(ok);
    // Fields are stored as they are read, so the state 3 that came before the overlong text stays
    // set although the decode fails.
    EXPECT_EQ(s->ProcessState, 3);
}

} // namespace
