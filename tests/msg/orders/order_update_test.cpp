// Order update message and item: the new message's action, the item's instrument and order of
// fields, the odd write rules, the item's stop at its end marker, DbsNo and ExtraData copying.
#include <gtest/gtest.h>

#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOfEncoded;

// Pins the text form of the order update as a message of its own and as an item inside a list. The
// message is checked through whole frames, while the item encodes into and decodes from plain
// strings and reports lengths. The two write some shared fields in a different order, so their
// expected texts are not interchangeable.
TEST(OrderUpdateMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderUpdateMsg>(); }
TEST(OrderUpdateItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<COrderUpdateItem>(); }

TEST(OrderUpdateMsg, NewMessageWritesItsAction) {
    COrderUpdateMsg m;
    EXPECT_EQ(BodyOfEncoded(m), "146=C~");
    EXPECT_EQ(m.Object, "");
    m.Acct = "A1";
    // The same object is encoded again: Object was still empty after the first encode, so it can
    // now be taken from Acct.
    EXPECT_EQ(BodyOfEncoded(m), "146=C~54=A1~");
    EXPECT_EQ(m.Object, "A1");
}

TEST(OrderUpdateMsg, FieldsWithOddWriteRules) {
    struct Case {
        const char* name;
        void (*set)(COrderUpdateMsg&);
        const char* body;
    };
    // Every body starts with the action a new message carries. TargetPctVolume is left out at its
    // default -1 but sent at 0. The last case sets Sym and ListingExch to fix their order, 29
    // before 179; the item writes 179 first.
    const Case cases[] = {
        {"TargetPctVolume -1", [](COrderUpdateMsg& m) { m.TargetPctVolume = -1.0; }, "146=C~"},
        {"TargetPctVolume 0", [](COrderUpdateMsg& m) { m.TargetPctVolume = 0.0; }, "146=C~457=0~"},
        {"TargetPctVolume 0.25", [](COrderUpdateMsg& m) { m.TargetPctVolume = 0.25; }, "146=C~457=0.25~"},
        {"Tilt -0.5", [](COrderUpdateMsg& m) { m.Tilt = -0.5; }, "146=C~452=-0.5~"},
        {"MarketStructure 0", [](COrderUpdateMsg& m) { m.MarketStructure = 0; }, "146=C~454=0~"},
        {"LmtPrice 1.15", [](COrderUpdateMsg& m) { m.LmtPrice = 1.15; }, "146=C~62=1.15~"},
        {"AvgExecPrice 15 digits", [](COrderUpdateMsg& m) { m.AvgExecPrice = 12.3456789012345; },
         "146=C~103=12.3456789012345~"},
        {"Sym before ListingExch",
         [](COrderUpdateMsg& m) {
             m.Sym = "XYZ";
             m.ListingExch = 'N';
         },
         "146=C~29=XYZ~179=N~"},
    };
    for (const auto& c : cases) {
        COrderUpdateMsg m;
        c.set(m);
        EXPECT_EQ(BodyOfEncoded(m), c.body) << c.name;
    }
}

TEST(OrderUpdateMsg, MooIsSetByPresenceAndDbsNoComesFromTheRouting) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<COrderUpdateMsg>(tvltest::TextFrame(19, "3=A1~239=3~12=1~467=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(m->Moo);
    EXPECT_EQ(m->DbsNo, 3);
}

TEST(OrderUpdateItem, DefaultAndInstrument) {
    COrderUpdateItem item;
    std::string out;
    // The return value is the number of characters written, so an item at its defaults gives 0.
    EXPECT_EQ(item.TvlEncode(out), 0);
    EXPECT_EQ(out, "");
    item.Instrument = 'O';
    item.Sym = "XYZ";
    item.ListingExch = 'N';
    item.TriggerPrice = 2.5;
    item.TrailId = 4;
    item.LocateBroker = "LB";
    int n = item.TvlEncode(out);
    EXPECT_EQ(n, static_cast<int>(out.size()));
    EXPECT_EQ(out, "308=O~179=N~29=XYZ~428=4~431=2.5~444=LB~");
}

TEST(OrderUpdateItem, StopsAfterItsEndMarker) {
    COrderUpdateItem item;
    const char* text = "29=ABC~60=100~26=12~54=X~";
    // The 20 characters are 7 for 29=ABC~, 7 for 60=100~ and 6 for the end marker. The 54=X~
    // behind it is left to the caller, so Acct stays empty.
    EXPECT_EQ(item.TvlDecode(text), 20);
    EXPECT_EQ(item.Sym, "ABC");
    EXPECT_EQ(item.Qty, 100);
    EXPECT_EQ(item.Acct, "");
    COrderUpdateItem bad;
    // The empty value of tag 60 gives -1 instead of a length, and what was read before it is kept.
    EXPECT_EQ(bad.TvlDecode("29=ABC~60=~26=12~"), -1);
    EXPECT_EQ(bad.Sym, "ABC");
}

TEST(OrderUpdateItem, CopyKeepsExtraDataAssignmentDoesNot) {
    int holder = 0;
    COrderUpdateItem item;
    item.Sym = "XYZ";
    item.ExtraData = &holder;
    COrderUpdateItem copy(item);
    EXPECT_EQ(copy.ExtraData, &holder);
    EXPECT_EQ(copy.Sym, "XYZ");
    COrderUpdateItem assigned;
    // Set beforehand so that the null below proves assignment resets the target's pointer and does
    // not merely skip it.
    assigned.ExtraData = &holder;
    assigned = item;
    EXPECT_EQ(assigned.ExtraData, nullptr);
    EXPECT_EQ(assigned.Sym, "XYZ");
    // Construction from a pointer behaves like assignment, not like the copy constructor: fields
    // are taken, ExtraData is not.
    COrderUpdateItem fromPtr(&item);
    EXPECT_EQ(fromPtr.ExtraData, nullptr);
    EXPECT_EQ(fromPtr.Sym, "XYZ");
    item.Clear();
    EXPECT_EQ(item.ExtraData, nullptr);
    EXPECT_EQ(item.Instrument, 'E');
}
