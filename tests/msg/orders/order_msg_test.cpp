// Order message and leg item: golden frames, the write and read rules of the odd fields, legs,
// the request kind in the reasons, Clear and repeated decoding.
#include <gtest/gtest.h>

#include "msg/orders/OrderMsg.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOfEncoded;
using ordertest::Frame;

namespace {

// Pins the text form of an order and its legs from both directions: filled orders are encoded and
// compared with literal bytes, and hand-written tag lists are framed and decoded into fields. Legs
// from MakeLeg go into the order's LegList, and each travels between its own pair of list markers
// behind the order's flat fields. Encoding fills an empty Object from Acct, so Object is checked
// afterwards. No test depends on another's state.
constexpr int kOrder = static_cast<int>(MsgTypes::OrderMsg);

// Returns a leg on the heap that the caller has to hand on; the tests pass it straight to
// LegList.Add and do not delete it. Symbol, side and ratio are parameters so that two legs differ
// and a swapped order would show.
COrderLegItem* MakeLeg(const char* sym, char side, int ratio) {
    auto* leg = new COrderLegItem;
    leg->LegInstrument = 'O';
    leg->LegSym = sym;
    leg->LegMaturity = "20240119";
    leg->LegStrikePrice = 150.5;
    leg->LegOpenClose = 'O';
    leg->LegPutCall = 'C';
    leg->LegSide = side;
    leg->LegRatioQty = ratio;
    leg->LastPrice = 1.25;
    leg->BidPrice = 1.2;
    leg->AskPrice = 1.3;
    leg->SeqNo = 4;
    leg->OrderRecordId = 99;
    leg->ClOrdId = "L1";
    leg->LegTempId = "T1";
    return leg;
}

} // namespace

TEST(OrderMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderMsg>(); }
TEST(OrderLegItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<COrderLegItem>(); }

TEST(OrderMsg, DefaultOrderWritesNothingOfItsOwn) {
    COrderMsg m;
    EXPECT_EQ(BodyOfEncoded(m), "");
    EXPECT_EQ(m.Object, "");
}

TEST(OrderMsg, ObjectDefaultsToAcct) {
    COrderMsg m;
    m.Acct = "A1";
    // Tag 3 already holds A1, so Object is filled in before the routing part is written. The 22 in
    // tag 1 counts the characters after the second field: 5 + 6 + 5 + 6.
    EXPECT_EQ(tvltest::Encode(m), "1=000022~2=0006~3=A1~690=1~12=1~54=A1~");
    COrderMsg kept;
    kept.Acct = "A1";
    kept.Object = "OTHER";
    // Called only for its effect on Object; an Object that is already set wins over Acct.
    tvltest::Encode(kept);
    EXPECT_EQ(kept.Object, "OTHER");
}

TEST(OrderMsg, FieldsWithOddWriteRules) {
    struct Case {
        const char* name;
        void (*set)(COrderMsg&);
        const char* body;
    };
    // Zero is a real value for fields whose default is -1, such as Display and TargetPctVolume, so
    // it must be sent. A negative TargetPctVolume counts as unset even when it is not -1, whereas
    // a negative Tilt is an ordinary value.
    const Case cases[] = {
        {"Display 0 is sent", [](COrderMsg& m) { m.Display = 0; }, "145=0~"},
        {"MarketStructure 0", [](COrderMsg& m) { m.MarketStructure = 0; }, "454=0~"},
        {"OrderCompletion 0", [](COrderMsg& m) { m.OrderCompletion = 0; }, "455=0~"},
        {"TargetPctVolume 0", [](COrderMsg& m) { m.TargetPctVolume = 0.0; }, "457=0~"},
        {"TargetPctVolume 0.25", [](COrderMsg& m) { m.TargetPctVolume = 0.25; }, "457=0.25~"},
        {"TargetPctVolume -0.5 left out", [](COrderMsg& m) { m.TargetPctVolume = -0.5; }, ""},
        {"LmtPrice 10.1", [](COrderMsg& m) { m.LmtPrice = 10.1; }, "62=10.1~"},
        {"Tilt 0.5", [](COrderMsg& m) { m.Tilt = 0.5; }, "452=0.5~"},
        {"Tilt -0.25 exact", [](COrderMsg& m) { m.Tilt = -0.25; }, "452=-0.25~"},
        {"PossDupe", [](COrderMsg& m) { m.PossDupe = true; }, "97=1~"},
        {"CoverPos", [](COrderMsg& m) { m.CoverPos = true; }, "289=1~"},
        {"Moo", [](COrderMsg& m) { m.Moo = true; }, "467=1~"},
    };
    for (const auto& c : cases) {
        // A fresh order for each case keeps the expected body down to the one field that was set.
        COrderMsg m;
        c.set(m);
        EXPECT_EQ(BodyOfEncoded(m), c.body) << c.name;
    }
}

TEST(OrderMsg, FlagReadRules) {
    bool ok = false;
    // Two kinds of flag are mixed here. Tags 97, 201 and 202 are true only for the value 1, so Y
    // and 0 give false; tags 289 and 468 are true by presence, so 0 and N give true.
    auto m = tvltest::DecodeFrame<COrderMsg>(Frame(kOrder, "97=Y~201=1~202=0~289=0~468=N~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(m->PossDupe);
    EXPECT_TRUE(m->PriceQtyOverride);
    EXPECT_FALSE(m->PriceCheck);
    EXPECT_TRUE(m->CoverPos);
    EXPECT_TRUE(m->Moc);
}

TEST(OrderMsg, TwoLegsRoundTripFieldByField) {
    COrderMsg m;
    tvltest::FillNonDefault(m);
    m.LegList.Add(MakeLeg("XYZ1", 'B', 1));
    m.LegList.Add(MakeLeg("XYZ2", 'S', 2));
    std::string frame = tvltest::Encode(m);
    std::string leg1;
    m.LegList.At(0)->TvlEncode(leg1);
    std::string leg2;
    m.LegList.At(1)->TvlEncode(leg2);
    // Each leg is encoded alone above and wrapped here in 25=37 and 26=37. The legs must form the
    // very end of the frame, in list order.
    std::string tail = "25=37~" + leg1 + "26=37~25=37~" + leg2 + "26=37~";
    // Guards the subtraction below: with a shorter frame the unsigned difference would wrap and
    // substr would throw.
    ASSERT_GE(frame.size(), tail.size());
    EXPECT_EQ(frame.substr(frame.size() - tail.size()), tail);

    bool ok = false;
    auto got = tvltest::DecodeFrame<COrderMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(tvltest::FieldsEqual(m, *got));
    ASSERT_EQ(got->LegList.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(tvltest::FieldsEqual(*m.LegList.At(i), *got->LegList.At(i))) << "leg " << i;
}

TEST(OrderMsg, AnyListItemMarkerStartsALegAndTheLastMayBeOpen) {
    bool ok = false;
    // The first leg uses marker value 12 instead of 37 and carries the unknown tag 999, which is
    // skipped. The second has no 26 marker and is closed by the end of the frame.
    auto m = tvltest::DecodeFrame<COrderMsg>(Frame(kOrder, "29=XYZ~25=12~546=L1~999=x~26=12~25=37~546=L2~551=S~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(m->LegList.GetCount(), 2);
    EXPECT_EQ(m->LegList.At(0)->LegSym, "L1");
    EXPECT_EQ(m->LegList.At(1)->LegSym, "L2");
    EXPECT_EQ(m->LegList.At(1)->LegSide, 'S');
}

TEST(OrderMsg, MalformedLegFailsAndKeepsWhatWasRead) {
    // Starts as true, so the false checked below must come from the decode.
    bool ok = true;
    // The empty value in the second 546= is what fails. Sym and the finished first leg stay, and
    // the broken leg is not added.
    auto m = tvltest::DecodeFrame<COrderMsg>(Frame(kOrder, "29=XYZ~25=37~546=L1~26=37~25=37~546=~26=37~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->Sym, "XYZ");
    ASSERT_EQ(m->LegList.GetCount(), 1);
    EXPECT_EQ(m->LegList.At(0)->LegSym, "L1");
}

TEST(OrderMsg, DbsNoOfTheRoutingSectionReachesTheOrder) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<COrderMsg>(tvltest::TextFrame(kOrder, "3=A1~239=5~12=1~29=XYZ~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->DbsNo, 5);
    // Tag 239 stands in both the routing section and the body; the body is read later, so 7
    // replaces 5.
    auto body = tvltest::DecodeFrame<COrderMsg>(tvltest::TextFrame(kOrder, "3=A1~239=5~12=1~239=7~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(body->DbsNo, 7);
}

TEST(OrderMsg, DecodeWithoutFrameFails) {
    COrderMsg m;
    EXPECT_FALSE(m.TvlDecode(nullptr));
}

TEST(OrderMsg, ClearDestroysLegsAndDecodingTwiceDoesNotRepeatThem) {
    std::string frame = Frame(kOrder, "54=A1~25=37~546=L1~26=37~");
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(frame, base));
    COrderMsg m(&base);
    ASSERT_TRUE(m.TvlDecode(nullptr));
    // The second pass reads the same frame again; if the list were not emptied first, the count
    // would be 2.
    ASSERT_TRUE(m.TvlDecode(nullptr));
    EXPECT_EQ(m.LegList.GetCount(), 1);
    m.Clear();
    EXPECT_EQ(m.LegList.GetCount(), 0);
    EXPECT_EQ(m.Acct, "");
    EXPECT_EQ(m.Display, -1);
    EXPECT_EQ(m.TargetPctVolume, -1.0);
}

TEST(OrderMsg, RequestKindTravelsInTheReasons) {
    COrderMsg m;
    EXPECT_EQ(m.GetRequestKind(), MsgReasons::Unknown);
    m.SetRequestKind(MsgReasons::Create);
    m.SetWashTrades(true);
    // Only the earlier request kind is taken out. WashTrades is no kind and stays, and Replace is
    // appended behind it, which gives the order in the string below.
    m.SetRequestKind(MsgReasons::Replace);
    EXPECT_EQ(m.GetRequestKind(), MsgReasons::Replace);
    EXPECT_FALSE(m.IsReason(MsgReasons::Create));
    EXPECT_TRUE(m.IsWashTrades());
    EXPECT_EQ(m.GetReasonString(), "*WashTrades*Replace*");

    bool ok = false;
    auto got = tvltest::DecodeFrame<COrderMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetRequestKind(), MsgReasons::Replace);
    EXPECT_TRUE(got->IsWashTrades());
    got->SetWashTrades(false);
    EXPECT_FALSE(got->IsWashTrades());

    COrderMsg both;
    both.AddReason(MsgReasons::Cancel);
    both.AddReason(MsgReasons::Create);
    // Create is reported although Cancel was added first, so the order of adding does not decide
    // between these two.
    EXPECT_EQ(both.GetRequestKind(), MsgReasons::Create);
    EXPECT_FALSE(COrderMsg::IsRequestKind(MsgReasons::WashTrades));
}

TEST(OrderMsg, RefusesAValueThatCannotTravel) {
    COrderMsg m;
    // The tilde ends a field in the frame, so a value containing one would be cut in two when
    // read.
    m.Sym = "X~Y";
    std::string out = "kept";
    EXPECT_FALSE(m.TvlEncode(out));
    // A refused encode leaves the caller's string as it was.
    EXPECT_EQ(out, "kept");
}
