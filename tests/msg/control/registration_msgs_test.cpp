// The register and registration table messages: golden bodies, the read rules, the table walk
// with its '@' and filter rules, and the table decoder's replacing and dropping of lists.
#include <gtest/gtest.h>

#include "msg/control/RegisterMsg.h"
#include "msg/control/regtable/RegistrationTableMsg.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using tvltest::BodyOf;

TEST(RegisterMsg, FlagObjectsThenTypes) {
    CRegisterMsg m;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "19=1~");
    m.Registering = false;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "19=0~");
    m.AddMsgType(MsgTypes::OrderUpdateMsg);
    m.AddObject("T01", true);
    m.AddObject("ACCT1", false);
    m.AddMsgType(MsgTypes::TradeUpdateMsg);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(BodyOf(frame), "19=0~20=T01-S~20=ACCT1~21=19~21=20~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRegisterMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(got->Registering);
    EXPECT_EQ(got->RegisterObjects, m.RegisterObjects);
    EXPECT_EQ(got->RegisterMsgTypes, m.RegisterMsgTypes);
    got->Clear();
    EXPECT_EQ(got->GetObjectCount() + got->GetMsgTypeCount(), 0);
    EXPECT_FALSE(got->Registering);
    got = tvltest::DecodeFrame<CRegisterMsg>(tvltest::TextFrame(3, "12=1~19=Y~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(got->Registering);
    // An empty key would make the frame unreadable: refused.
    m.AddObject("", false);
    std::string out;
    EXPECT_FALSE(m.TvlEncode(out));
}

constexpr const char* kT01Table =
    "23=5~25=6~3=T01-S~26=6~23=3~25=4~2=19~26=4~25=4~2=20~26=4~24=3~24=5~";

TEST(RegistrationTableMsg, QuoteKeysAndFilteredKeysAreLeftOut) {
    CRegistration reg;
    reg.Register("XYZ@Q", MsgTypes::QuoteMsg, nullptr);
    reg.Register("T01-S", MsgTypes::OrderUpdateMsg, nullptr);
    reg.Register("T01-S", MsgTypes::TradeUpdateMsg, nullptr);
    reg.Register("ACCT1", MsgTypes::OrderUpdateMsg, nullptr);
    CRegistrationTableMsg m;
    std::string out;
    std::vector<std::string> filter{"T01-S", "XYZ@Q"};
    ASSERT_TRUE(m.TvlEncode(out, &reg, &filter));
    EXPECT_EQ(BodyOf(out), kT01Table);
    ASSERT_TRUE(m.TvlEncode(out, &reg));
    EXPECT_EQ(BodyOf(out), std::string(kT01Table).substr(0, std::string(kT01Table).size() - 5) +
                             "25=6~3=ACCT1~26=6~23=3~25=4~2=19~26=4~24=3~24=5~");
    CRegistration none;
    ASSERT_TRUE(m.TvlEncode(out, &none));
    EXPECT_EQ(BodyOf(out), "23=5~24=5~");
    ASSERT_TRUE(m.TvlEncode(out));
    EXPECT_EQ(BodyOf(out), "");
}

TEST(RegistrationTableMsg, DecodeRebuildsTheRegistry) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRegistrationTableMsg>(tvltest::TextFrame(8, std::string("12=1~") + kT01Table), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->Registry.GetCount(), 1);
    const CMsgTypeList* list = got->Registry.Lookup("T01-S");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->MsgType, MsgTypes::OrderUpdateMsg);
    EXPECT_EQ((*list)[1]->MsgType, MsgTypes::TradeUpdateMsg);
    EXPECT_EQ((*list)[1]->Object, "T01-S");
}

TEST(RegistrationTableMsg, ReplacedAndUnfinishedListsAreFreed) {
    // A key sent twice keeps its place and its second list; an unfinished entry, list and key at
    // the end are dropped (the leak checker of the sanitizer build watches all of them).
    const char* body =
        "12=1~23=5~3=A~23=3~25=4~2=19~26=4~24=3~3=B~23=3~24=3~"
        "3=A~23=3~25=4~25=4~2=20~26=4~24=3~"
        "2=7~26=4~24=3~3=C~23=3~23=3~25=4~2=1~";
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRegistrationTableMsg>(tvltest::TextFrame(8, body), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->Registry.GetCount(), 2);
    EXPECT_EQ(got->Registry.begin()->Object, "A");
    const CMsgTypeList* a = got->Registry.Lookup("A");
    ASSERT_EQ(a->size(), 1u);
    EXPECT_EQ((*a)[0]->MsgType, MsgTypes::TradeUpdateMsg);
    EXPECT_TRUE(got->Registry.Lookup("B")->empty());
    EXPECT_EQ(got->Registry.Lookup("C"), nullptr);
    // A malformed field: false, the keys completed before it stay.
    got = tvltest::DecodeFrame<CRegistrationTableMsg>(
        tvltest::TextFrame(8, "12=1~23=5~3=A~23=3~24=3~3=B~23=3~2=~24=3~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got->Registry.GetCount(), 1);
}

} // namespace
