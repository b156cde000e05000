// Account records, account requests and replies, account lists and balance updates: write rules of
// the record, paging fields, the two list framings and compressed replies.
#include <gtest/gtest.h>

#include "msg/account/AcctListRplyMsg.h"
#include "msg/account/AcctMsgs.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;
using accttest::ItemText;

TEST(AcctItem, WriteRules) {
    CAcctItem def;
    EXPECT_EQ(ItemText(def), "");  // -1 enforcement, 'E', 'N' and "USD" are defaults

    // Each case changes one field of a fresh item, so the text shows that field's rule alone. The
    // currency default is matched by case, so "usd" is written, while an empty currency is left
    // out like "USD". Enforcement 0 is written because its default is -1, but a zero MaxLossAction
    // is not. The same amount comes out with five decimals as NetLiq and two as Equity. A single
    // blank counts as a description.
    struct Case {
        void (*set)(CAcctItem&);
        const char* text;
    } cases[] = {
        {[](CAcctItem& a) { a.ShortSaleEnforcement = 0; }, "180=0~"},
        {[](CAcctItem& a) { a.BaseCurrency = "usd"; }, "577=usd~"},
        {[](CAcctItem& a) { a.BaseCurrency.clear(); }, ""},
        {[](CAcctItem& a) { a.PassThru = true; }, "170=1~"},
        {[](CAcctItem& a) { a.HardToBorrow = true; }, "291=1~"},
        {[](CAcctItem& a) { a.MaxLossAction = 0; }, ""},
        {[](CAcctItem& a) { a.MaxLossAction = 'Y'; }, "398=Y~"},
        {[](CAcctItem& a) { a.Instrument = 'O'; }, "308=O~"},
        {[](CAcctItem& a) { a.NetLiq = 1234567.89012345; }, "321=1234567.89012~"},
        {[](CAcctItem& a) { a.Equity = 1234567.89012345; }, "363=1234567.89~"},
        {[](CAcctItem& a) { a.Rate = -2.5; }, "165=-2.5~"},
        {[](CAcctItem& a) { a.Description = " "; }, "32= ~"},
    };
    for (const auto& c : cases) {
        CAcctItem a;
        c.set(a);
        EXPECT_EQ(ItemText(a), c.text);
    }
}

// The two flags read differently. PassThru is true for the exact value "1" and false for "Y" and
// "10"; HardToBorrow is true once its tag is present, even as "291=0". The maintenance request
// treats PassThru the other way, by presence.
TEST(AcctItem, FlagReadRules) {
    struct Case {
        const char* text;
        bool passThru;
        bool hardToBorrow;
    } cases[] = {
        {"170=1~291=0~", true, true},
        {"170=Y~291=Y~", false, true},
        {"170=10~", false, false},
    };
    for (const auto& c : cases) {
        CAcctItem a;
        // A positive result is the number of characters read, so this also makes sure that the
        // text was taken before the flags are looked at.
        ASSERT_GT(a.TvlDecode(c.text), 0);
        EXPECT_EQ(a.PassThru, c.passThru) << c.text;
        EXPECT_EQ(a.HardToBorrow, c.hardToBorrow) << c.text;
    }
}

// Construction and assignment both accept a pointer to an item and copy the fields it points to;
// LiteMode and Acct stand for the rest.
TEST(AcctItem, CopiesFromPointer) {
    CAcctItem src;
    src.Acct = "A1";
    src.LiteMode = 'L';
    CAcctItem copy(&src);
    CAcctItem assigned;
    assigned = &src;
    EXPECT_EQ(copy.LiteMode, 'L');
    EXPECT_EQ(assigned.LiteMode, 'L');
    EXPECT_EQ(assigned.Acct, "A1");
}

TEST(AcctRqstMsg, GoldenFrames) {
    CAcctRqstMsg empty;
    // Tag 1 holds the length of what follows the tag 2 field. Here that is 15 + 6 for tags 267 and
    // 266, 5 for "3=-S~", 6 for "690=1~" and 5 for "12=1~", which makes 37. With no station the
    // Object is the bare suffix "-S".
    EXPECT_EQ(tvltest::Encode(empty), "1=000037~2=0048~267=0000000000~266=1~3=-S~690=1~12=1~");

    CAcctRqstMsg m;
    m.Station = "DESK01";
    m.Flags = 1;
    m.LastAcct = "A9";
    std::string frame = tvltest::Encode(m);
    // Three body fields and a longer Object raise the length to 66; adding a field to the message
    // means working out this number again.
    EXPECT_EQ(frame, "1=000066~2=0048~267=0000000000~266=1~3=DESK01-S~690=1~12=1~34=DESK01~299=1~691=A9~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    // The flag reads true although this body travelled as plain text, so it does not tell how the
    // body was packed.
    EXPECT_TRUE(got->Compressed);
    EXPECT_EQ(got->Station, "DESK01");
    EXPECT_EQ(got->LastAcct, "A9");
}

// Fills the caller's message and returns its address, so that a call can be dereferenced or
// continued with -> in one expression. Both lists get an item for "A1", which makes a mix-up of
// the two framings visible.
CAcctRplyMsg* FilledReply(CAcctRplyMsg& m) {
    m.Station = "ST";
    m.Flags = 2;
    m.RecordCnt = 500;
    auto* a = new CAcctItem;
    a->Acct = "A1";
    a->ShortSaleEnforcement = 0;
    m.AcctList.Add(a);
    auto* g = new CAcctGroupIdItem;
    g->Acct = "A1";
    g->GroupId = "G";
    m.AcctGroupIdList.Add(g);
    return &m;
}

TEST(AcctRplyMsg, GoldenBodyWithBothFramings) {
    CAcctRplyMsg m;
    std::string frame = tvltest::Encode(*FilledReply(m));
    // Accounts stand between 25=21 and 26=21, group ids between 656=40 and 657=40. RecordCnt is a
    // field of its own and not the list's size: 500 is sent with one account.
    EXPECT_EQ(Body(frame), "34=ST~299=2~128=500~25=21~54=A1~180=0~26=21~656=40~54=A1~204=G~657=40~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetAcctCount(), 1);
    // GetFirstAcct starts a walk whose position the message keeps; GetNextAcct moves it on and
    // returns null past the last account.
    EXPECT_EQ(got->GetFirstAcct()->ShortSaleEnforcement, 0);
    EXPECT_EQ(got->GetNextAcct(), nullptr);
    ASSERT_EQ(got->AcctGroupIdList.GetCount(), 1);
    EXPECT_EQ(got->AcctGroupIdList.At(0)->GroupId, "G");
    EXPECT_EQ(got->RecordCnt, 500);
}

TEST(AcctRplyMsg, CompressedRoundTripAndEmptyBody) {
    CAcctRplyMsg m;
    FilledReply(m)->Compressed = true;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetAcctCount(), 1);
    EXPECT_EQ(got->AcctGroupIdList.GetCount(), 1);
    EXPECT_EQ(got->Station, "ST");

    CAcctRplyMsg empty;
    empty.Compressed = true;
    std::string frame = tvltest::Encode(empty);
    // With nothing to compress the frame stops after "12=1~", and encoding turns the caller's
    // Compressed flag off. The length is 15 + 6 + 6 + 5 = 32.
    EXPECT_EQ(frame, "1=000032~2=0049~267=0000000000~266=1~690=1~12=1~");
    EXPECT_FALSE(empty.Compressed);
    got = tvltest::DecodeFrame<CAcctRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetAcctCount(), 0);
    EXPECT_EQ(got->GetFirstAcct(), nullptr);
}

TEST(AcctRplyMsg, SkipsOtherMarkersAndFailsOnBadItem) {
    bool ok = false;
    // Marker 99 opens no item, so "54=X" falls to the reply. "656=21" pairs the group-id marker
    // with the account kind and opens nothing either; the account after it is still read.
    auto got = tvltest::DecodeFrame<CAcctRplyMsg>(
        tvltest::TextFrame(49, "12=1~25=99~54=X~26=99~656=21~25=21~54=A1~26=21~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Acct, "X");  // the unknown item's fields are the reply's own
    EXPECT_EQ(got->GetAcctCount(), 1);
    EXPECT_EQ(got->AcctGroupIdList.GetCount(), 0);

    // The second account holds a tag with an empty value, "32=~", which fails the decoding. The
    // first account, complete by then, stays in the list, so a failed decode can leave a partly
    // filled message.
    got = tvltest::DecodeFrame<CAcctRplyMsg>(
        tvltest::TextFrame(49, "12=1~25=21~54=A1~26=21~25=21~54=A2~32=~26=21~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got->GetAcctCount(), 1);
}

TEST(AcctBalanceUpdateMsg, GoldenFrame) {
    CAcctBalanceUpdateMsg m;
    m.Acct = "A1";
    m.MaintExcess = 10.5;
    m.MktValue = -3;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame, tvltest::TextFrame(195, "690=1~12=1~54=A1~687=10.5~716=-3~"));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctBalanceUpdateMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->MktValue, -3.0);
    // Clear takes the message back to empty text and zero amounts, so nothing of the decoded
    // update is left if the object is used again.
    got->Clear();
    EXPECT_TRUE(got->Acct.empty());
    EXPECT_EQ(got->MaintExcess, 0.0);
}

TEST(AcctListMsgs, ObjectsAndUnbracketedList) {
    CAcctListRqstMsg rq;
    rq.Station = "DESK01";
    std::string frame = tvltest::Encode(rq);
    // The request's Object is the station with "-S" added; the reply further down uses the station
    // alone.
    EXPECT_NE(frame.find("~3=DESK01-S~"), std::string::npos);
    EXPECT_EQ(Body(frame), "34=DESK01~");

    CAcctListRplyMsg m;
    m.Station = "DESK01";
    // An account can be added from its id and group or as a ready item; both forms append to the
    // same list.
    m.AddAcct("A1", "G1");
    auto* item = new CAcctGroupIdItem;
    item->Acct = "A2";
    item->NetLiq = 100.25;
    EXPECT_TRUE(m.AddAcct(item));
    frame = tvltest::Encode(m);
    EXPECT_NE(frame.find("~3=DESK01~"), std::string::npos);
    // No markers surround the items: each 54= begins the next one, so Acct has to come first in an
    // item.
    EXPECT_EQ(Body(frame), "34=DESK01~54=A1~204=G1~54=A2~321=100.25~");

    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetAcctCount(), 2);
    EXPECT_EQ(got->GetFirstAcct()->GroupId, "G1");
    EXPECT_EQ(got->GetNextAcct()->NetLiq, 100.25);
}

// Until the first 54= there is no item to hold a description, so "lost" is dropped without an
// error. Station belongs to the reply and is taken at any point, and "27=1" ends up in ReasonList.
TEST(AcctListRplyMsg, DropsItemFieldsBeforeTheFirstAccount) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctListRplyMsg>(
        tvltest::TextFrame(18, "12=1~32=lost~34=S~27=1~54=A1~32=kept~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetAcctCount(), 1);
    EXPECT_EQ(got->GetFirstAcct()->Description, "kept");
    EXPECT_EQ(got->Station, "S");
    EXPECT_EQ(got->ReasonList.size(), 1u);
}

} // namespace
