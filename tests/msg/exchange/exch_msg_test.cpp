// Exchange message: defaults that are not written, the -1 defaults, the double formats, the read
// rules of its flags, its own DbsNo and the reasons that Clear drops.
#include <gtest/gtest.h>

#include "msg/exchange/ExchMsg.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

// Compares the exchange message with literal tag text in both directions. Encoding leaves out
// fields at their default, and where that default is not zero or false, the zero or false has to
// be written. Decoding uses hand-written frames to show which values each flag accepts and what
// survives a malformed field.
TEST(ExchMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CExchMsg>(); }

TEST(ExchMsg, DefaultsAndTheirExceptions) {
    CExchMsg m;
    m.Object = "X";
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "");
    // The flag is true by default, so false is the value that must travel; a frame without tag 206
    // reads as true.
    m.ClearFlag = false;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "206=0~");

    CExchMsg a;
    // With no Object set, the account takes its place and is written as tag 3.
    a.Acct = "A1";
    EXPECT_NE(tvltest::Encode(a).find("~3=A1~"), std::string::npos);

    struct Case {
        const char* name;
        void (*set)(CExchMsg&);
        const char* body;
    };
    // For MarketStructure and TargetPctVolume zero is a real value and is written, while a
    // negative value counts as not set and is dropped.
    const Case cases[] = {
        {"MarketStructure 0", [](CExchMsg& x) { x.MarketStructure = 0; }, "454=0~"},
        {"OrderCompletion -1", [](CExchMsg& x) { x.OrderCompletion = -1; }, ""},
        {"TargetPctVolume 0", [](CExchMsg& x) { x.TargetPctVolume = 0.0; }, "457=0~"},
        {"TargetPctVolume negative", [](CExchMsg& x) { x.TargetPctVolume = -0.5; }, ""},
        {"Tilt without offset", [](CExchMsg& x) { x.Tilt = 0.1; }, "452=0.1~"},
        {"LmtPrice", [](CExchMsg& x) { x.LmtPrice = 0.1; }, "62=0.1~"},
        {"AvgExecPrice 15 digits", [](CExchMsg& x) { x.AvgExecPrice = 10.123456789012; }, "103=10.123456789012~"},
        {"flags", [](CExchMsg& x) { x.PossDupe = x.ValidLvsQty = x.Moo = true; }, "97=1~365=1~467=1~"},
        {"own DbsNo", [](CExchMsg& x) { x.DbsNo = 3; }, "239=3~"},
    };
    for (const auto& c : cases) {
        CExchMsg x;
        x.Object = "X";
        c.set(x);
        EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(x)), c.body) << c.name;
    }
}

TEST(ExchMsg, ReadRulesOfItsFlags) {
    bool ok = false;
    // Three read rules meet here: 97=Y is false because the first character is not 1, 365=1x is
    // true because it is, and 467=0 is true because the tag is present at all.
    auto m = tvltest::DecodeFrame<CExchMsg>(
        tvltest::TextFrame(11, "3=A1~12=1~27=9~97=Y~467=0~206=0~365=1x~120=G~121=E~239=4~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(m->PossDupe);
    EXPECT_TRUE(m->Moo);
    EXPECT_FALSE(m->ClearFlag);
    EXPECT_TRUE(m->ValidLvsQty);
    EXPECT_EQ(m->ExecInst, "G");
    EXPECT_EQ(m->OldExecInst, "E");
    EXPECT_EQ(m->DbsNo, 4);
    // A 239 after 12=1 goes to the message's own DbsNo, so the base one stays 0.
    EXPECT_EQ(m->CBaseMsg::DbsNo, 0);
    EXPECT_EQ(m->ReasonList, (std::vector<MsgReasons>{MsgReasons::Trade}));

    auto plain = tvltest::DecodeFrame<CExchMsg>(tvltest::TextFrame(11, "3=A1~12=1~60=5~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(plain->ClearFlag);

    // The empty tag 58 ends the read: quantity 5 before it is kept, and the 61=4 behind it is
    // never applied.
    auto bad = tvltest::DecodeFrame<CExchMsg>(tvltest::TextFrame(11, "3=A1~12=1~60=5~58=~61=4~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->Qty, 5);
    EXPECT_EQ(bad->LvsQty, 0);
}

TEST(ExchMsg, ClearDropsTheReasons) {
    CExchMsg m;
    m.AddReason(MsgReasons::Trade);
    m.AddRejectReason(static_cast<MsgRejectReasons>(1));
    m.Qty = 5;
    m.Clear();
    EXPECT_TRUE(m.ReasonList.empty());
    EXPECT_TRUE(m.RejectReasonList.empty());
    EXPECT_EQ(m.Qty, 0);
    // Clear restores the default -1, not 0, since 0 would be written as a real value.
    EXPECT_EQ(m.MarketStructure, -1);
}
