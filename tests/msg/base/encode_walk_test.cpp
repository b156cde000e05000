// The table encoder skips fields at their defaults on a compare of the member's bytes and gathers
// the others in its writer's buffer: its text must be the field-by-field walk's, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "msg/base/CompiledFields.h"
#include "msg/base/MessageCodec.h"

namespace {

// Every kind under every rule it takes, defaults that are not zero, and a hook that appends to the
// text itself between plain fields.
struct CWalkProbe {
    std::string TextEmpty;
    std::string TextDefault = "DEF";
    std::string TextAlways;
    int IntDefault = 0;
    int IntMinusOne = -1;
    int IntNonNegative = -1;
    int IntPositive = 0;
    int IntNonZero = -1;
    int IntAlways = 0;
    std::uint32_t WordDefault = 0;
    std::uint32_t WordHigh = 4294967295u;
    std::uint32_t WordNonZero = 7;
    std::int64_t LongDefault = 0;
    std::int64_t LongNonZero = -1;
    std::int64_t LongPositive = 0;
    char CharDefault = 0;
    char CharN = 'N';
    char CharAlways = 'N';
    bool FlagDefault = false;
    bool FlagTrue = true;
    bool FlagAlways = false;
    double DblDefault = 0.0;
    double DblMinusOne = -1.0;
    double DblNonNegative = -1.0;
    double DblNonZero = -1.0;
    double DblG12 = 0.0;
    double DblF4 = 0.0;
    double DblNoOffset = 0.0;
    std::string HookText;
    std::string TextAfterHook;
    char LastChar = 0;  // the last member: an 8-byte compare would read past the object

    static bool EncodeHook(const CWalkProbe& p, tvl::msg::FieldWriter& w) {
        if (!p.HookText.empty())
            w.out() += "9001=" + p.HookText + "~";
        return true;
    }
    static bool DecodeNothing(CWalkProbe&, std::string_view) { return true; }
    static const tvl::msg::FieldTable<CWalkProbe>& Fields();
};

// The probe's entries as a constexpr array, so that the compiled walk (CompiledFields.h) can take
// the same table as the table's walk.
constexpr auto kWalkProbeFields = [] {
    using F = tvl::msg::FieldDef<CWalkProbe>;
    using C = CWalkProbe;
    return std::array{
            F::Text(MsgTags::Acct, &C::TextEmpty),
            F::Text(MsgTags::Sym, &C::TextDefault, "DEF"),
            F::Text(MsgTags::Text, &C::TextAlways).Always(),
            F::Int(MsgTags::SeqNo, &C::IntDefault),
            F::Int(MsgTags::Display, &C::IntMinusOne, -1),
            F::Int(MsgTags::Version, &C::IntNonNegative, -1).NonNegative(),
            F::Int(MsgTags::Flags, &C::IntPositive).Positive(),
            F::Int(MsgTags::Features, &C::IntNonZero, -1).NonZero(),
            F::Int(MsgTags::Features2, &C::IntAlways).Always(),
            F::UInt(MsgTags::OrderFlags, &C::WordDefault),
            F::UInt(MsgTags::QuoteEntitlement0, &C::WordHigh, 4294967295u),
            F::UInt(MsgTags::QuoteEntitlement1, &C::WordNonZero, 7).NonZero(),
            F::Int64(MsgTags::Qty, &C::LongDefault),
            F::Int64(MsgTags::DbsNo, &C::LongNonZero, -1).NonZero(),
            F::Int64(MsgTags::OrigBodyLen, &C::LongPositive).Positive(),
            F::Char(MsgTags::Side, &C::CharDefault),
            F::Char(MsgTags::ListingExch, &C::CharN, 'N'),
            F::Char(MsgTags::StationType, &C::CharAlways, 'N').Always(),
            F::Flag(MsgTags::PossDupe, &C::FlagDefault),
            F::Flag(MsgTags::CoverPos, &C::FlagTrue, true),
            F::Flag(MsgTags::RecordId, &C::FlagAlways).Always(),
            F::Double(MsgTags::LmtPrice, &C::DblDefault),
            F::Double(MsgTags::StpPrice, &C::DblMinusOne, -1.0),
            F::Double(MsgTags::TargetPctVolume, &C::DblNonNegative, -1.0).NonNegative(),
            F::Double(MsgTags::CommAmt, &C::DblNonZero, -1.0).NonZero(),
            F::Double(MsgTags::UrStpdPrice, &C::DblG12).G12(),
            F::Double(MsgTags::ApproxPrice, &C::DblF4).F4(),
            F::Double(MsgTags::Tilt, &C::DblNoOffset).NoOffset(),
            F::Hook(MsgTags::Station, &C::EncodeHook, nullptr),
            F::Hook(MsgTags::ExpireDate, nullptr, &C::DecodeNothing),  // one that only reads
            F::Text(MsgTags::Text1, &C::TextAfterHook),
            F::Char(MsgTags::QuoteProvider, &C::LastChar),
    };
}();

const tvl::msg::FieldTable<CWalkProbe>& CWalkProbe::Fields() {
    static const tvl::msg::FieldTable<CWalkProbe> table(kWalkProbeFields);
    return table;
}

// The text of every entry in table order, each judged by its full rule, written straight to the text.
std::string FieldByField(const CWalkProbe& p, bool& ok) {
    std::string out;
    tvl::msg::FieldWriter w(out);
    const auto& table = CWalkProbe::Fields();
    ok = true;
    for (std::size_t i = 0; i < table.fields().size() && ok; ++i)
        ok = tvl::msg::detail::EncodeEntry(p, table.fields()[i], table.tagText(i), w);
    ok = ok && w.ok();
    return out;
}

std::string TableWalk(const CWalkProbe& p, bool& ok) {
    std::string out = "HEAD~";  // a walk appends to what the text holds
    tvl::msg::FieldWriter w(out);
    ok = tvl::msg::detail::EncodeFields(p, CWalkProbe::Fields(), w);
    return out.substr(5);
}

// The same table compiled entry by entry.
std::string CompiledWalk(const CWalkProbe& p, bool& ok) {
    std::string out = "HEAD~";
    tvl::msg::FieldWriter w(out);
    ok = tvl::msg::EncodeFieldsCompiled<kWalkProbeFields>(p, w);
    return out.substr(5);
}

template <class V, std::size_t N>
V Pick(std::mt19937& rng, const V (&choices)[N]) {
    return choices[rng() % N];
}

TEST(EncodeWalk, SkipsAndStagingGiveTheFieldByFieldText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string longText(700, 'x');  // longer than the writer's buffer
    const std::string texts[] = {"", "", "DEF", "A", "ABCDEFGHIJKLMNOP", "12345678", longText, "bad~value",
                                 "ABCDEFGHIJKLMNO~", "ABCDEFGHIJKLMNOPQ", "a\x7f", "caf\xc3\xa9", "x\x1f"};
    // With the edges of the short integers' one and two digit pairs (under 10,000 either sign).
    const int ints[] = {0,   0,     -1,    1,    -2,    2147483647, -2147483647 - 1, 9,    10,    99,    100,
                        999, 1000,  9999,  10000, -9,   -10,        -99,             -100, -9999, -10000, 4321};
    const std::uint32_t words[] = {0, 7, 4294967295u, 4294967294u, 1, 9, 10, 99, 100, 1000, 9999, 10000};
    const std::int64_t longs[] = {0, -1, 1, 5000000000LL, std::numeric_limits<std::int64_t>::min()};
    const char chars[] = {0, 0, 'N', 'B', '~', '\x01'};
    const double doubles[] = {0.0, -0.0, -1.0, 1.0, 0.25, 1.0 / 3, 1e-15, 1e300, -1e-300, nan, -nan,
                              std::numeric_limits<double>::infinity(), 4.9406564584124654e-324};
    std::mt19937 rng(51);
    for (int n = 0; n < 20000; ++n) {
        CWalkProbe p;
        // About half the members keep their defaults, as in a typical frame.
        auto maybe = [&](auto& member, const auto& choices) {
            if (rng() % 2 == 0)
                member = Pick(rng, choices);
        };
        maybe(p.TextEmpty, texts);
        maybe(p.TextDefault, texts);
        maybe(p.TextAlways, texts);
        for (int* m : {&p.IntDefault, &p.IntMinusOne, &p.IntNonNegative, &p.IntPositive, &p.IntNonZero, &p.IntAlways})
            maybe(*m, ints);
        for (std::uint32_t* m : {&p.WordDefault, &p.WordHigh, &p.WordNonZero})
            maybe(*m, words);
        for (std::int64_t* m : {&p.LongDefault, &p.LongNonZero, &p.LongPositive})
            maybe(*m, longs);
        for (char* m : {&p.CharDefault, &p.CharN, &p.CharAlways, &p.LastChar})
            maybe(*m, chars);
        for (bool* m : {&p.FlagDefault, &p.FlagTrue, &p.FlagAlways})
            if (rng() % 2 == 0)
                *m = !*m;
        for (double* m : {&p.DblDefault, &p.DblMinusOne, &p.DblNonNegative, &p.DblNonZero, &p.DblG12, &p.DblF4,
                          &p.DblNoOffset})
            maybe(*m, doubles);
        maybe(p.HookText, texts);
        maybe(p.TextAfterHook, texts);

        bool wantOk = false, gotOk = false;
        const std::string want = FieldByField(p, wantOk);
        const std::string got = TableWalk(p, gotOk);
        ASSERT_EQ(gotOk, wantOk) << "case " << n << ": " << want;
        if (wantOk)
            ASSERT_EQ(got, want) << "case " << n;
        bool compiledOk = false;
        const std::string compiled = CompiledWalk(p, compiledOk);
        ASSERT_EQ(compiledOk, wantOk) << "compiled, case " << n << ": " << want;
        if (wantOk)
            ASSERT_EQ(compiled, want) << "compiled, case " << n;
    }
}

// The compiled walk writes a run of numbers and chars at a cursor after making the run's room once:
// whatever the stage holds when a run starts (a base part, texts before it), and with values the
// inline steps hand to the general writer inside a run, the text is the field-by-field one.
TEST(EncodeWalk, CompiledRunsAtEveryFillOfTheStage) {
    CWalkProbe p;
    p.IntDefault = 4321;
    p.IntMinusOne = 2147483647;
    p.IntNonNegative = 5;
    p.IntPositive = 99;
    p.IntNonZero = -10000;
    p.IntAlways = 7;
    p.WordDefault = 9999;
    p.WordHigh = 10000;
    p.WordNonZero = 1;
    p.CharDefault = 'B';
    p.CharAlways = 'Y';
    p.FlagDefault = true;
    p.FlagTrue = false;
    p.DblDefault = 101.25;
    p.DblMinusOne = 1.0 / 3;
    p.DblNonNegative = 1e300;
    p.DblNonZero = -0.5;
    p.DblG12 = 123456.789;
    p.DblF4 = 2.5;
    p.DblNoOffset = 0.1;
    p.TextAfterHook = "Z";
    bool ok = false;
    const std::string want = FieldByField(p, ok);
    ASSERT_TRUE(ok);
    for (std::size_t fill = 0; fill < 512; ++fill) {
        const std::string head(fill, 'h');
        std::string out;
        tvl::msg::FieldWriter w(out);
        w.BeginStage();
        w.StageRaw(head);
        ASSERT_TRUE(tvl::msg::EncodeFieldsCompiled<kWalkProbeFields>(p, w)) << fill;
        ASSERT_EQ(out, head + want) << fill;
    }
}

TEST(EncodeWalk, HookSeesEveryFieldBeforeIt) {
    CWalkProbe p;
    p.TextEmpty = "A1";
    p.IntDefault = 5;
    p.HookText = "H";
    p.TextAfterHook = "Z";
    for (bool compiled : {false, true}) {
        bool ok = false;
        const std::string got = compiled ? CompiledWalk(p, ok) : TableWalk(p, ok);
        ASSERT_TRUE(ok) << compiled;
        const auto hook = got.find("9001=H~");
        ASSERT_NE(hook, std::string::npos) << got;
        EXPECT_LT(got.find("=A1~"), hook) << got;
        EXPECT_LT(got.find("=5~"), hook) << got;
        EXPECT_GT(got.find("=Z~"), hook) << got;
    }
}

// More entries than one 64-entry word, listed in an order that is not the members' order, and one
// member read by two entries that leave it out at different values.
#define TVL_WIDE_10(M, p) M(p##0) M(p##1) M(p##2) M(p##3) M(p##4) M(p##5) M(p##6) M(p##7) M(p##8) M(p##9)
#define TVL_WIDE_TEXT(n) std::string n;
#define TVL_WIDE_INT(n) int n = 0;
#define TVL_WIDE_CHAR(n) char n = 0;
#define TVL_WIDE_DBL(n) double n = 0.0;
struct CWideProbe {
    TVL_WIDE_10(TVL_WIDE_TEXT, T1) TVL_WIDE_10(TVL_WIDE_TEXT, T2) TVL_WIDE_10(TVL_WIDE_TEXT, T3)
    TVL_WIDE_10(TVL_WIDE_INT, I1) TVL_WIDE_10(TVL_WIDE_INT, I2)
    TVL_WIDE_10(TVL_WIDE_CHAR, C1)
    TVL_WIDE_10(TVL_WIDE_DBL, D1)

    static const tvl::msg::FieldTable<CWideProbe>& Fields() {
        using F = tvl::msg::FieldDef<CWideProbe>;
        using C = CWideProbe;
        static const tvl::msg::FieldTable<C> table = [] {
            std::vector<F> defs;
            int tag = 5000;
            auto next = [&] { return static_cast<MsgTags>(tag++); };
#define TVL_WIDE_DEF_DBL(n) defs.push_back(F::Double(next(), &C::n));
#define TVL_WIDE_DEF_CHAR(n) defs.push_back(F::Char(next(), &C::n, 'N'));
#define TVL_WIDE_DEF_INT(n) defs.push_back(F::Int(next(), &C::n));
#define TVL_WIDE_DEF_TEXT(n) defs.push_back(F::Text(next(), &C::n));
            TVL_WIDE_10(TVL_WIDE_DEF_DBL, D1)
            TVL_WIDE_10(TVL_WIDE_DEF_TEXT, T3)
            TVL_WIDE_10(TVL_WIDE_DEF_CHAR, C1)
            TVL_WIDE_10(TVL_WIDE_DEF_INT, I2)
            TVL_WIDE_10(TVL_WIDE_DEF_TEXT, T1)
            TVL_WIDE_10(TVL_WIDE_DEF_INT, I1)
            TVL_WIDE_10(TVL_WIDE_DEF_TEXT, T2)
            defs.push_back(F::Int(next(), &C::I10, -1));  // I10 again, left out at -1 this time
            return tvl::msg::FieldTable<C>(std::span<const F>(defs));
        }();
        return table;
    }
};

TEST(EncodeWalk, WideTablesInAnotherOrderThanTheMembers) {
    const std::string texts[] = {"", "Q", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRS", "no~"};
    const int ints[] = {0, -1, 7, 2147483647};
    const char chars[] = {0, 'N', 'B'};
    const double doubles[] = {0.0, -0.0, 2.5, 1e-300};
    std::mt19937 rng(64);
    const auto& table = CWideProbe::Fields();
    ASSERT_GT(table.fields().size(), 64u);
    for (int n = 0; n < 3000; ++n) {
        CWideProbe p;
        auto maybe = [&](auto& member, const auto& choices) {
            if (rng() % 5 == 0)
                member = Pick(rng, choices);
        };
#define TVL_WIDE_SET_TEXT(m) maybe(p.m, texts);
#define TVL_WIDE_SET_INT(m) maybe(p.m, ints);
#define TVL_WIDE_SET_CHAR(m) maybe(p.m, chars);
#define TVL_WIDE_SET_DBL(m) maybe(p.m, doubles);
        TVL_WIDE_10(TVL_WIDE_SET_TEXT, T1) TVL_WIDE_10(TVL_WIDE_SET_TEXT, T2) TVL_WIDE_10(TVL_WIDE_SET_TEXT, T3)
        TVL_WIDE_10(TVL_WIDE_SET_INT, I1) TVL_WIDE_10(TVL_WIDE_SET_INT, I2)
        TVL_WIDE_10(TVL_WIDE_SET_CHAR, C1) TVL_WIDE_10(TVL_WIDE_SET_DBL, D1)

        std::string want;
        bool wantOk = true;
        {
            tvl::msg::FieldWriter w(want);
            for (std::size_t i = 0; i < table.fields().size(); ++i)
                tvl::msg::detail::EncodeEntry(p, table.fields()[i], table.tagText(i), w);
            wantOk = w.ok();
        }
        std::string got;
        tvl::msg::FieldWriter w(got);
        const bool gotOk = tvl::msg::detail::EncodeFields(p, table, w);
        ASSERT_EQ(gotOk, wantOk) << "case " << n << ": " << want;
        if (wantOk)
            ASSERT_EQ(got, want) << "case " << n;
    }
}

// An object too small for a 16-byte block: every entry takes its own 8-byte test (or, near the end
// of the object, its full rule), and the walk's plan must agree with each entry's rule there too.
struct CTinyProbe {
    int Count = -1;
    char Side = 'N';
    bool Done = false;
    static const tvl::msg::FieldTable<CTinyProbe>& Fields() {
        using F = tvl::msg::FieldDef<CTinyProbe>;
        using C = CTinyProbe;
        static const tvl::msg::FieldTable<C> table{{
            F::Int(MsgTags::Qty, &C::Count, -1),
            F::Int(MsgTags::Display, &C::Count).NonNegative(),
            F::Char(MsgTags::Side, &C::Side, 'N'),
            F::Flag(MsgTags::PossDupe, &C::Done),
            F::Flag(MsgTags::CoverPos, &C::Done).Always(),
        }};
        return table;
    }
};

TEST(EncodeWalk, ObjectsSmallerThanABlockTestEachEntry) {
    static_assert(sizeof(CTinyProbe) < 16);
    const auto& table = CTinyProbe::Fields();
    for (int count : {-1, 0, 7, -2})
        for (char side : {'N', 'B', '\0', '~'})
            for (bool done : {false, true}) {
                CTinyProbe p;
                p.Count = count;
                p.Side = side;
                p.Done = done;
                std::string want;
                tvl::msg::FieldWriter ww(want);
                for (std::size_t i = 0; i < table.fields().size(); ++i)
                    tvl::msg::detail::EncodeEntry(p, table.fields()[i], table.tagText(i), ww);
                std::string got;
                tvl::msg::FieldWriter w(got);
                const bool gotOk = tvl::msg::detail::EncodeFields(p, table, w);
                ASSERT_EQ(gotOk, ww.ok()) << count << " " << static_cast<int>(side) << " " << done;
                if (gotOk)
                    EXPECT_EQ(got, want) << count << " " << static_cast<int>(side) << " " << done;
            }
}

} // namespace
