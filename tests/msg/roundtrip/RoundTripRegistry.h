// The registry the round-trip tests walk: each message and item class listed once (in one of the
// RoundTrip*.cpp parts) with its seeded random round trip and, for messages, its re-encoder.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/msg/roundtrip/RandomFields.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace tvlrt {

struct ClassEntry {
    const char* name;
    bool isMessage;
    int msgType; // messages only
    // One round trip of random values from seed: empty when it held, else what differed.
    std::string (*roundTrip)(std::uint32_t seed);
    // Messages: the frame received and decoded as this class, then encoded again; false when a
    // step failed.
    bool (*reencode)(const std::string& frame, std::string& out);
};

std::vector<ClassEntry>& Registry();

// Bytes outside printable ASCII (and the backslash) as \xHH, so a frame fits on one line.
std::string Escape(const std::string& bytes);

template <class T>
std::unique_ptr<T> Receive(const std::string& frame, bool& ok) {
    CBaseMsg base;
    ok = BaseMsgFromFrame(frame, base);
    std::unique_ptr<T> msg;
    if constexpr (std::is_constructible_v<T, CBaseMsg*>) {
        msg = std::make_unique<T>(&base);
    } else {
        msg = std::make_unique<T>();
        msg->TransferData(&base);
    }
    ok = ok && msg->TvlDecode(nullptr);
    return msg;
}

// A class's known limit on the random values (a value the wire cannot carry), applied after filling.
template <class T>
using Adjust = void (*)(T&);

template <class T, Adjust<T> Fix = nullptr>
std::string MessageRoundTrip(std::uint32_t seed) {
    Rng rng(seed);
    T sent;
    FillRandom(sent, rng);
    if constexpr (Fix != nullptr)
        Fix(sent);
    // A class without a routing section (a ping) carries no object and no reasons.
    static const bool routed = [] {
        T empty;
        std::string f;
        return empty.TvlEncode(f) && f.find("~12=1~") != std::string::npos;
    }();
    if (routed && Pick(rng, 2) == 1)
        sent.Object = RandomText(rng);
    for (std::uint32_t n = routed ? Pick(rng, 3) : 0; n > 0; --n)
        sent.AddReason(static_cast<MsgReasons>(1 + Pick(rng, 20)));
    if (T::Fields().options().compress)
        sent.Compressed = Pick(rng, 2) == 1;
    std::string frame;
    if (!sent.TvlEncode(frame))
        return "encode refused";
    bool ok = false;
    auto got = Receive<T>(frame, ok);
    if (!ok)
        return "decode failed: " + Escape(frame);
    auto same = tvltest::FieldsEqual(sent, *got);
    if (!same)
        return std::string(same.message()) + " in " + Escape(frame);
    if (got->Object != sent.Object || got->MsgType != sent.MsgType || got->ReasonList != sent.ReasonList)
        return "object, type or reasons differ in " + Escape(frame);
    std::string again;
    if (!got->TvlEncode(again) || again != frame)
        return "encodes again as " + Escape(again) + " not " + Escape(frame);
    return {};
}

template <class T, Adjust<T> Fix = nullptr>
std::string ItemRoundTrip(std::uint32_t seed) {
    Rng rng(seed);
    T sent;
    FillRandom(sent, rng);
    if constexpr (Fix != nullptr)
        Fix(sent);
    std::string text;
    int n = tvl::msg::EncodeItem(sent, text);
    if (n < 0)
        return "encode refused";
    T got;
    int m = tvl::msg::DecodeItem(got, std::string_view(text));
    if (m != n)
        return "decode read " + std::to_string(m) + " of " + std::to_string(n) + " characters: " + Escape(text);
    auto same = tvltest::FieldsEqual(sent, got);
    if (!same)
        return std::string(same.message()) + " in " + Escape(text);
    return {};
}

template <class T>
bool Reencode(const std::string& frame, std::string& out) {
    bool ok = false;
    auto msg = Receive<T>(frame, ok);
    out.clear();
    return ok && msg->TvlEncode(out);
}

template <class T, Adjust<T> Fix = nullptr>
struct Registrar {
    explicit Registrar(const char* name) {
        if constexpr (std::is_base_of_v<CBaseMsg, T>) {
            T probe;
            Registry().push_back({name, true, probe.MsgType, &MessageRoundTrip<T, Fix>, &Reencode<T>});
        } else {
            Registry().push_back({name, false, 0, &ItemRoundTrip<T, Fix>, nullptr});
        }
    }
};

} // namespace tvlrt

#define TVL_RT_CLASS(C) static const ::tvlrt::Registrar<C> tvl_rt_registrar_##C(#C);
// A class with a known limit: Fix (a function of C&) keeps the random values within it.
#define TVL_RT_CLASS_LIMITED(C, Fix) static const ::tvlrt::Registrar<C, Fix> tvl_rt_registrar_##C(#C);
