// Test hosts of the message factory (a neutral one and one of a Canadian installation that marks the
// times it moves) and the round trip encode -> BaseMsgFromFrame -> factory -> typed class.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "FrontEnd/Zari/factory/MsgFactory.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace factorytest {

// No country code and no server-time offset: symbols and times stay as they are. Counts the decode
// errors reported.
class NeutralHost : public tvl::zari::CMsgConversionHost {
public:
    std::string ToLocalSymbol(const std::string& s) const override { return s; }
    std::string NormalizeSymbol(const std::string& s) const override { return s; }
    std::string ToLocalTime(const std::string& t) const override { return t; }
    std::string ToServerTime(const std::string& t) const override { return t; }
    bool IsCurrencyPair(const std::string& s) const override {
        std::string root = s.substr(0, s.find('@'));
        return root.size() == 7 && root[3] == '/' && currencies.count(root.substr(0, 3)) != 0 &&
               currencies.count(root.substr(4)) != 0;
    }
    bool SplitSymbol(const std::string& s, std::string& root, std::string& code) const override {
        root = s;
        code = "*";
        std::size_t dot = s.rfind('.');
        if (dot == std::string::npos || dot + 2 != s.size())
            return false;
        root = s.substr(0, dot);
        code = s.substr(dot + 1);
        return true;
    }
    void ReportDecodeError(void* connection, CBaseMsg* received) override {
        ++decodeErrors;
        lastErrorType = received != nullptr ? received->MsgType : -1;
        lastErrorConnection = connection;
    }

    std::set<std::string> currencies{"EUR", "USD", "CAD"};
    int decodeErrors = 0;
    int lastErrorType = 0;
    void* lastErrorConnection = nullptr;
};

// Country code CA; times are marked "L:" in and "S:" out so a test sees which fields moved.
class CanadaHost : public NeutralHost {
public:
    std::string ToLocalSymbol(const std::string& s) const override {
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, ".CA") == 0)
            return s.substr(0, s.size() - 3);
        if (s.empty() || HasMarketSuffix(s))
            return s;
        return s + ".US";
    }
    std::string NormalizeSymbol(const std::string& s) const override {
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, ".US") == 0)
            return s.substr(0, s.find('.'));
        if (s.empty() || HasMarketSuffix(s))
            return s;
        return s + ".CA";
    }
    std::string ToLocalTime(const std::string& t) const override { return t.empty() ? t : "L:" + t; }
    std::string ToServerTime(const std::string& t) const override { return t.empty() ? t : "S:" + t; }

private:
    static bool HasMarketSuffix(const std::string& s) {
        std::size_t n = s.size();
        return n >= 3 && s[n - 3] == '.' && std::isupper(static_cast<unsigned char>(s[n - 2])) &&
               std::isupper(static_cast<unsigned char>(s[n - 1]));
    }
};

// Owns what the factory returns unless it is the received message.
struct Made {
    CBaseMsg received;
    CBaseMsg* typed = nullptr;
    bool decoded = true;
    ~Made() {
        if (typed != &received)
            delete typed;
    }
};

// Receives a frame as the connection layer does and hands it to the factory.
inline std::unique_ptr<Made> Receive(const std::string& frame, tvl::zari::CMsgConversionHost& host,
                                     void* connection = nullptr) {
    auto m = std::make_unique<Made>();
    EXPECT_TRUE(BaseMsgFromFrame(frame, m->received)) << frame;
    const tvl::zari::TypedMsg made = tvl::zari::CreateTypedMsg(&m->received, connection, host);
    m->typed = made.msg;
    m->decoded = made.decoded;
    return m;
}

template <class T>
constexpr bool kHasTable = requires { T::Fields(); };

// Every plain field non-default, sent as `type`, made back by the factory as T with the same fields.
template <class T>
void ExpectRoundTrip(MsgTypes type) {
    SCOPED_TRACE(std::string("type ") + std::to_string(static_cast<int>(type)) + " " + ToString(type));
    T sent;
    if constexpr (kHasTable<T>)
        tvltest::FillNonDefault(sent);
    sent.MsgType = static_cast<int>(type);
    std::string frame;
    ASSERT_TRUE(sent.TvlEncode(frame));
    NeutralHost host;
    auto made = Receive(frame, host);
    ASSERT_NE(made->typed, &made->received) << "no class made";
    const CBaseMsg& typed = *made->typed;
    ASSERT_EQ(typeid(typed), typeid(T));
    EXPECT_EQ(host.decodeErrors, 0);
    EXPECT_TRUE(made->decoded);
    EXPECT_EQ(made->typed->MsgType, static_cast<int>(type));
    EXPECT_FALSE(made->received.RawMsg.has_value()) << "the raw frame stays with the received message";
    if constexpr (kHasTable<T>) {
        EXPECT_TRUE(tvltest::FieldsEqual(sent, static_cast<T&>(*made->typed)));
    }
}

} // namespace factorytest
