// The every-type round trip of one message class, and the table of classes by type that the parts
// (AllTypes*.cpp, one per group of families, compiled side by side) fill for all_types_test.cpp.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "tests/msg/support/MsgTestSupport.h"
#include "utility/enums/MsgTypes.h"

namespace alltypes {

inline std::string BodyOf(const std::string& frame) {
    std::size_t p = frame.find("~12=1~");
    return p == std::string::npos ? frame : frame.substr(p + 6);
}

// A class without a field table is filled by a Populate(T&) beside it (found by argument-dependent
// lookup where its part defines one).
template <class T>
void ExpectTypeRoundTrips(MsgTypes type) {
    T sent;
    if constexpr (requires { T::Fields(); })
        tvltest::FillNonDefault(sent);
    else if constexpr (requires { Populate(sent); })
        Populate(sent);
    sent.MsgType = static_cast<int>(type);
    std::string frame;
    ASSERT_TRUE(sent.TvlEncode(frame)) << "encode refused";
    if (frame.empty())
        GTEST_SKIP() << "the class travels only in the compact form";
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(frame, base)) << frame;
    EXPECT_EQ(base.MsgType, static_cast<int>(type));
    T got(&base);
    ASSERT_TRUE(got.TvlDecode(nullptr)) << frame;
    if constexpr (requires { T::Fields(); }) {
        EXPECT_TRUE(tvltest::FieldsEqual(sent, got)) << frame;
    }
    // A received message starts with its own members at their defaults, as Clear() leaves them: the
    // receiving constructors rely on that instead of resetting every member again.
    if constexpr (requires(T& t) { t.Clear(); } && requires { T::Fields(); }) {
        CBaseMsg empty1(type), empty2(type);
        T fresh(&empty1);
        T cleared(&empty2);
        cleared.Clear();
        EXPECT_TRUE(tvltest::FieldsEqual(cleared, fresh)) << "a received message does not start at its defaults";
    }
    // The body must encode again as it came (a receiver may mark its base part, e.g. Binary).
    std::string again;
    ASSERT_TRUE(got.TvlEncode(again));
    EXPECT_EQ(BodyOf(again), BodyOf(frame)) << "the decoded message encodes differently";
}

using RoundTrip = std::function<void(MsgTypes)>;
using ClassMap = std::map<int, std::pair<const char*, RoundTrip>>;

template <class T>
constexpr bool kReceivable = std::is_default_constructible_v<T> && std::is_constructible_v<T, CBaseMsg*>;

// The parts: each adds the classes of its families that this build has.
void AddAccountsClasses(ClassMap& classes);
void AddAccountTermsClasses(ClassMap& classes);
void AddOrdersClasses(ClassMap& classes);
void AddTradesClasses(ClassMap& classes);
void AddControlClasses(ClassMap& classes);
void AddMarketDataClasses(ClassMap& classes);

} // namespace alltypes

#define TVL_CLASS(Class, Type)                                                                                 \
    if constexpr (::alltypes::kReceivable<Class>)                                                              \
        classes.emplace(static_cast<int>(MsgTypes::Type),                                                      \
                        std::pair{#Class, ::alltypes::RoundTrip(&::alltypes::ExpectTypeRoundTrips<Class>)});
