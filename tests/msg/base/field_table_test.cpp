// The declarative field tables: every kind's text, the write and read rules, hooks, lists, the
// generic round trip, malformed and unknown fields, and numbers under a comma-decimal locale.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "tests/msg/base/SampleMsgs.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/support/TestOutput.h"

namespace {

using tvltest::BodyOf;

TEST(FieldTable, DefaultObjectWritesNothingOfItsOwn) {
    CSampleMsg m;
    // The always-written flag is the only own field of a default object.
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "70=0~");
}

TEST(FieldTable, EveryKindAndRule) {
    struct Case {
        void (*set)(CSampleMsg&);
        const char* body;
    };
    const Case cases[] = {
        {[](CSampleMsg& m) { m.Display = 0; }, "145=0~70=0~"},
        {[](CSampleMsg& m) { m.TargetPctVolume = 0.0; }, "457=0~70=0~"},
        {[](CSampleMsg& m) { m.TargetPctVolume = 0.25; }, "457=0.25~70=0~"},
        {[](CSampleMsg& m) { m.TargetPctVolume = -0.5; }, "70=0~"},
        {[](CSampleMsg& m) { m.LmtPrice = 10.1; }, "62=10.1~70=0~"},
        {[](CSampleMsg& m) { m.LmtPrice = -2.5; }, "62=-2.5~70=0~"},
        {[](CSampleMsg& m) { m.LmtPrice = 1.0 / 3; }, "62=0.3333333333~70=0~"},
        {[](CSampleMsg& m) { m.UrStpdPrice = 1.0 / 3; }, "65=0.333333333333~70=0~"},
        {[](CSampleMsg& m) { m.ApproxPrice = 2.5; }, "163=2.5000~70=0~"},
        {[](CSampleMsg& m) { m.Tilt = 0.5; }, "452=0.5~70=0~"},
        {[](CSampleMsg& m) { m.Tilt = 1e-15; }, "452=1e-15~70=0~"},
        {[](CSampleMsg& m) { m.Side = 'B'; }, "58=B~70=0~"},
        {[](CSampleMsg& m) { m.ListingExch = 0; }, "70=0~"},
        {[](CSampleMsg& m) { m.ListingExch = 'Q'; }, "179=Q~70=0~"},
        {[](CSampleMsg& m) { m.Qty = 5000000000LL; }, "60=5000000000~70=0~"},
        {[](CSampleMsg& m) { m.OrderFlags = 4294967295u; }, "323=4294967295~70=0~"},
        {[](CSampleMsg& m) { m.PossDupe = true; }, "97=1~70=0~"},
        {[](CSampleMsg& m) { m.Compressed2 = true; }, "70=1~"},
        {[](CSampleMsg& m) { m.Acct = " "; }, "54= ~70=0~"},
        {[](CSampleMsg& m) { m.Station = "nyc"; }, "70=0~34=NYC~"},
    };
    for (const auto& c : cases) {
        CSampleMsg m;
        m.Object = "O";
        c.set(m);
        EXPECT_EQ(BodyOf(tvltest::Encode(m)), c.body);
    }
}

TEST(FieldTable, SignRules) {
    struct Case {
        int issues;
        std::int64_t qty;
        double commAmt;
        const char* body;
    };
    const Case cases[] = {
        {0, 0, -1.0, "198=-1~"},                      // the defaults: only the "not set" amount
        {0, 0, 0.0, ""},                              // 0 is what NonZero leaves out
        {1, 1, 0.5, "514=1~60=1~198=0.5~"},           // the smallest positive values
        {-3, -5000000000LL, -2.5, "198=-2.5~"},       // negative counts are left out
        {7, 5000000000LL, 12.0, "514=7~60=5000000000~198=12~"},
    };
    for (const auto& c : cases) {
        CSampleSignRulesMsg m;
        m.Object = "O";
        m.Issues = c.issues;
        m.Qty = c.qty;
        m.CommAmt = c.commAmt;
        std::string frame = tvltest::Encode(m);
        EXPECT_EQ(BodyOf(frame), c.body) << c.issues << " " << c.qty << " " << c.commAmt;
        bool ok = false;
        auto got = tvltest::DecodeFrame<CSampleSignRulesMsg>(frame, &ok);
        ASSERT_TRUE(ok);
        // What was left out reads back as the member's start value.
        EXPECT_EQ(got->Issues, c.issues > 0 ? c.issues : 0);
        EXPECT_EQ(got->Qty, c.qty > 0 ? c.qty : 0);
        EXPECT_EQ(got->CommAmt, c.commAmt != 0.0 ? c.commAmt : -1.0);
    }
    tvltest::ExpectMessageRoundTrip<CSampleSignRulesMsg>();
}

// Sign rules on unsigned words: a mask that starts as the full set is still left out at 0
// (NonZero), and NonNegative writes a word always, 0 included.
class CSampleWordRulesMsg : public CBaseMsg {
public:
    std::uint32_t QeMask0 = 4294967295u;
    std::uint32_t RegionFlags = 0;

    CSampleWordRulesMsg() : CBaseMsg(MsgTypes::BasketOrderMsg) {}
    explicit CSampleWordRulesMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleWordRulesMsg>& Fields() {
        using F = tvl::msg::FieldDef<CSampleWordRulesMsg>;
        static const tvl::msg::FieldTable<CSampleWordRulesMsg> table{{
            F::UInt(MsgTags::QeMask0, &CSampleWordRulesMsg::QeMask0, 4294967295u).NonZero(),
            F::UInt(MsgTags::RegionFlags, &CSampleWordRulesMsg::RegionFlags).NonNegative(),
        }};
        return table;
    }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

TEST(FieldTable, SignRulesOnWords) {
    struct Case {
        std::uint32_t mask;
        std::uint32_t region;
        const char* body;
    };
    const Case cases[] = {
        {4294967295u, 0, "304=4294967295~598=0~"},  // the defaults: both written
        {0, 7, "598=7~"},                           // 0 is what NonZero leaves out
        {1, 4294967295u, "304=1~598=4294967295~"},
    };
    for (const auto& c : cases) {
        CSampleWordRulesMsg m;
        m.Object = "O";
        m.QeMask0 = c.mask;
        m.RegionFlags = c.region;
        std::string frame = tvltest::Encode(m);
        EXPECT_EQ(BodyOf(frame), c.body) << c.mask << " " << c.region;
        bool ok = false;
        auto got = tvltest::DecodeFrame<CSampleWordRulesMsg>(frame, &ok);
        ASSERT_TRUE(ok);
        // Left out, the mask reads back as its start value.
        EXPECT_EQ(got->QeMask0, c.mask != 0 ? c.mask : 4294967295u);
        EXPECT_EQ(got->RegionFlags, c.region);
    }
}

TEST(FieldTable, BeforeEncodeSetsTheDefaultObject) {
    CSampleMsg m;
    m.Acct = "ACC1";
    EXPECT_EQ(tvltest::Encode(m), "1=000031~2=0006~3=ACC1~690=1~12=1~54=ACC1~70=0~");
    CSampleMsg n;
    n.Object = "KEEP";
    n.Acct = "ACC1";
    tvltest::Encode(n);
    EXPECT_EQ(n.Object, "KEEP");
}

TEST(FieldTable, ReadRules) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~97=Y~289=0~70=1x~58=BUY~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(m->PossDupe);     // only exactly "1"
    EXPECT_TRUE(m->CoverPos);      // presence
    EXPECT_TRUE(m->Compressed2);   // first character '1'
    EXPECT_EQ(m->Side, 'B');       // first character
    m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~55= 12abc~62=1.5e2x~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->SeqNo, 12);
    EXPECT_EQ(m->LmtPrice, 150.0);
}

TEST(FieldTable, GenericRoundTrips) {
    tvltest::ExpectMessageRoundTrip<CSampleMsg>();
    tvltest::ExpectMessageRoundTrip<CSampleLogoutMsg>();
    tvltest::ExpectItemRoundTrip<CSampleLegItem>();
}

TEST(FieldTable, EncoderRefusesBadValuesAnywhere) {
    CSampleMsg a;
    a.Acct = "x~y";
    std::string out;
    EXPECT_FALSE(a.TvlEncode(out));
    CSampleMsg b;
    b.Side = '\x01';
    EXPECT_FALSE(b.TvlEncode(out));
    CSampleMsg c;
    auto* leg = new CSampleLegItem;
    leg->LegSym = "bad\x7f";
    c.LegList.Add(leg);
    EXPECT_FALSE(c.TvlEncode(out));
    std::string itemText = "keep";
    EXPECT_EQ(leg->TvlEncode(itemText), -1);
    EXPECT_EQ(itemText, "keep");
}

// Frames are encoded into a buffer the thread kept from a frame it replaced: one string reused frame
// after frame gets the same bytes each time, and a refused frame leaves it as it was.
TEST(FieldTable, ReusedOutputKeepsItsFrameWhenAnEncodeFails) {
    CSampleMsg good;
    good.Acct = "A1";
    good.Object = "O";
    std::string fresh;
    ASSERT_TRUE(good.TvlEncode(fresh));
    std::string out;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(good.TvlEncode(out));
        EXPECT_EQ(out, fresh);
        CSampleMsg bad;
        bad.Acct = "x~y";
        EXPECT_FALSE(bad.TvlEncode(out));
        EXPECT_EQ(out, fresh);
    }
    CSampleMsg other;
    other.Acct = "B22";
    std::string again;
    ASSERT_TRUE(other.TvlEncode(again));
    EXPECT_NE(again, fresh);
    ASSERT_TRUE(good.TvlEncode(again));
    EXPECT_EQ(again, fresh);
}

TEST(FieldTable, ListsFrameEachItem) {
    CSampleMsg m;
    m.Object = "O";
    for (const char* sym : {"AA", "BB"}) {
        auto* leg = new CSampleLegItem;
        leg->LegSym = sym;
        leg->LegSide = 'S';
        m.LegList.Add(leg);
    }
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(BodyOf(frame), "70=0~25=37~551=S~546=AA~26=37~25=37~551=S~546=BB~26=37~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->LegList.GetCount(), 2);
    EXPECT_EQ(got->LegList.GetFirst()->LegSym, "AA");
    EXPECT_EQ(got->LegList.GetNext()->LegSym, "BB");
    EXPECT_EQ(got->LegList.GetNext(), nullptr);
    EXPECT_EQ(got->LegList.GetNext(), nullptr);
    // Decoding again appends the items and reasons once more.
    ASSERT_TRUE(got->TvlDecode(nullptr));
    EXPECT_EQ(got->LegList.GetCount(), 4);
    got->Clear();
    EXPECT_EQ(got->LegList.GetCount(), 0);
    EXPECT_EQ(got->LegList.GetFirst(), nullptr);
}

TEST(FieldTable, ListEdgeCases) {
    bool ok = false;
    // Any marker value starts an item here; an item without its end marker takes the rest.
    auto m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~25=12~546=A~25=3~546=B~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(m->LegList.GetCount(), 1);
    EXPECT_EQ(m->LegList.GetFirst()->LegSym, "B");  // the second 25 is a field the item ignores
    // A malformed field in the third item: false, the first two stay.
    m = tvltest::DecodeFrame<CSampleMsg>(
        tvltest::TextFrame(6, "12=1~25=37~546=A~26=37~25=37~546=B~26=37~25=37~546=~26=37~55=9~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->LegList.GetCount(), 2);
    EXPECT_EQ(m->SeqNo, 0);
    // Unknown tags are skipped, reasons in the body reach the reason list.
    m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~27=3~999=zz~55=9~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(m->IsReason(MsgReasons::Create));
    EXPECT_EQ(m->SeqNo, 9);
    // A hook that finds its value malformed fails the decode, the fields before it kept.
    m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~55=4~34=BAD~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->SeqNo, 4);
}

TEST(FieldTable, AFrameThatEndsOrBreaksInsideAFieldFailsThere) {
    using namespace std::string_literals;
    // The body's last field cut anywhere, or broken by a NUL: false, the field before it kept.
    for (const std::string& cut : {"54=AB"s, "54="s, "54"s, "5"s, "54=A\0B~"s, "5\0=A~"s, "54=ABCDEFGHIJKLMNOPQRSTUVWXYZ"s}) {
        bool ok = true;
        auto m = tvltest::DecodeFrame<CSampleMsg>(tvltest::TextFrame(6, "12=1~55=4~" + cut), &ok);
        EXPECT_FALSE(ok) << cut;
        EXPECT_EQ(m->SeqNo, 4) << cut;
        EXPECT_EQ(m->Acct, "") << cut;
    }
    // The same in the routing section, before "12=1~": the frame is not received.
    for (const std::string& routing : {"3=AB"s, "3="s, "3"s, "3=A\0~12=1~"s}) {
        CBaseMsg base;
        EXPECT_FALSE(BaseMsgFromFrame(tvltest::TextFrame(6, routing), base)) << routing;
    }
}

TEST(FieldTable, MatchMarkerSkipsOtherItemKinds) {
    bool ok = false;
    // With MatchMarker a 25 of another kind is skipped, its fields then read as the message's.
    auto m = tvltest::DecodeFrame<CSampleListRplyMsg>(tvltest::TextFrame(22, "12=1~25=12~94=t~26=12~25=37~546=Z~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->Text, "t");
    ASSERT_EQ(m->LegList.GetCount(), 1);
    EXPECT_EQ(m->LegList.GetFirst()->LegSym, "Z");
}

// A comma-decimal C locale: the installed one, or one compiled into the test's output folder.
bool SetCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            return true;
    std::string dir = (tvltest::TestOutputDir() / "locales").string();
    std::string target = dir + "/de_DE.UTF-8";
    std::filesystem::create_directories(dir);
    if (!std::filesystem::exists(target)) {
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            return false;
        int status = 0;
        waitpid(pid, &status, 0);
    }
    setenv("LOCPATH", dir.c_str(), 1);
    bool ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return ok;
}

// A numeric facet with a comma decimal point, for the C++ side of the locale.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FieldTable, NumbersIgnoreTheUserLocale) {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!SetCommaLocale())
        GTEST_SKIP() << "no comma-decimal locale can be made here";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    CSampleMsg m;
    m.Object = "O";
    m.LmtPrice = 1.5;
    m.ApproxPrice = 2.25;
    std::string frame = tvltest::Encode(m);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleMsg>(frame, &ok);
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_STREQ(probe, "1,5");  // the locale really is a comma one
    EXPECT_EQ(BodyOf(frame), "62=1.5~163=2.2500~70=0~");
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->LmtPrice, 1.5);
    EXPECT_EQ(got->ApproxPrice, 2.25);
}

} // namespace

namespace {

// A class that reads the routing section's Object into a member of its own: its decoder must go on
// reading from the frame's first byte.
class CSampleOwnObjectMsg : public CBaseMsg {
public:
    std::string OwnObject;
    int Qty = 0;
    CSampleOwnObjectMsg() : CBaseMsg(MsgTypes::OrderMsg) {}
    explicit CSampleOwnObjectMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleOwnObjectMsg>& Fields() {
        using F = tvl::msg::FieldDef<CSampleOwnObjectMsg>;
        static const tvl::msg::FieldTable<CSampleOwnObjectMsg> table(
            {F::Text(MsgTags::Object, &CSampleOwnObjectMsg::OwnObject), F::Int(MsgTags::Qty, &CSampleOwnObjectMsg::Qty)},
            {.from = tvl::msg::DecodeFrom::FrameStart});
        return table;
    }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

TEST(FieldTable, FrameStartDecodersTakeTheRoutingSectionsValues) {
    // Its own member for the routing section's Object is filled from the base part, not by a second read.
    EXPECT_TRUE(tvl::msg::detail::RoutingPlan<CSampleOwnObjectMsg>().usable);
    bool ok = false;
    auto m = tvltest::DecodeFrame<CSampleOwnObjectMsg>(tvltest::TextFrame(1, "3=A1~12=1~60=100~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->OwnObject, "A1");
    EXPECT_EQ(m->Qty, 100);
    // Without an Object in the routing section the member keeps its value.
    auto none = tvltest::DecodeFrame<CSampleOwnObjectMsg>(tvltest::TextFrame(1, "12=1~60=7~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(none->OwnObject, "");
    EXPECT_EQ(none->Qty, 7);
}

} // namespace
