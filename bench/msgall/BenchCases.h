// The rows of the message benchmark: per family, encode and decode of one typical message, the bare
// split of the same frame at its separators (the floor), and the FIX engine on the same fields.
#pragma once
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/msgall/FixPeer.h"
#include "msg/base/MessageCodec.h"

namespace tvlbench {

// The floor of a text decoder: every "tag=value~" cut into two views in one pass over the bytes,
// nothing converted or stored.
inline std::size_t SplitText(std::string_view f, std::array<std::string_view, 1024>& out) {
    std::size_t n = 0, start = 0;
    for (std::size_t i = 0; i < f.size() && n < out.size(); ++i) {
        const char c = f[i];
        if (c == '=' || c == '~') {
            out[n++] = f.substr(start, i - start);
            start = i + 1;
        }
    }
    return n;
}

// The floor of a compact decoder: the bytes cut after each stop bit (bit 7), as views.
inline std::size_t SplitStopBits(std::string_view f, std::array<std::string_view, 1024>& out) {
    std::size_t n = 0, start = 0;
    for (std::size_t i = 0; i < f.size() && n < out.size(); ++i) {
        if ((static_cast<unsigned char>(f[i]) & 0x80) != 0) {
            out[n++] = f.substr(start, i + 1 - start);
            start = i + 1;
        }
    }
    return n;
}

// The frame's fields after its header (tags 1 and 2), for the FIX message of the same fields.
inline FieldList FieldsOf(std::string_view frame) {
    FieldList fields;
    std::string_view rest = frame;
    for (;;) {
        int tag = 0;
        std::string_view v;
        int n = CBaseMsg::TvlFieldParse(rest, tag, v, 1 << 20);
        if (n <= 0)
            break;
        if (tag != 1 && tag != 2)
            fields.emplace_back(tag, std::string(v));
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return fields;
}

// Short, plausible values in the first maxFields plain fields of a class's table, in table order:
// what a typical message of a family carries when no hand-made one is given.
template <class T>
void TypicalFill(T& obj, int maxFields = 20) {
    using tvl::msg::Kind;
    int filled = 0;
    for (const auto& d : T::Fields().fields()) {
        if (filled >= maxFields)
            break;
        switch (d.kind) {
        case Kind::Text: obj.*d.text = "AB" + std::to_string(d.tag * 37 % 10000); break;
        case Kind::Time: obj.*d.text = "093015"; break;
        case Kind::Date: obj.*d.text = "20240131"; break;
        case Kind::Int: obj.*d.i32 = 100 + d.tag; break;
        case Kind::UInt: obj.*d.u32 = 70000u + static_cast<std::uint32_t>(d.tag); break;
        case Kind::Int64: obj.*d.i64 = 123456789LL + d.tag; break;
        case Kind::Char: obj.*d.ch = 'B'; break;
        case Kind::Flag: obj.*d.flag = d.defInt == 0; break;
        case Kind::Double: obj.*d.dbl = 101.25 + d.tag / 100.0; break;
        case Kind::Hook:
        case Kind::List: continue;
        }
        ++filled;
    }
}

// The frame of a filled message, made inside a benchmark: registration runs during static
// initialisation, before the coders' own static objects may be ready.
template <class T>
std::string FrameOf(void (*fill)(T&)) {
    T m;
    fill(m);
    std::string frame;
    m.TvlEncode(frame);
    return frame;
}

template <class T>
void RegisterTextCase(const std::string& family, void (*fill)(T&)) {
    benchmark::RegisterBenchmark((family + "/encode").c_str(), [fill](benchmark::State& state) {
        T m;
        fill(m);
        std::string out;
        for (auto _ : state) {
            m.TvlEncode(out);
            benchmark::DoNotOptimize(out.data());
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
        state.counters["bytes"] = static_cast<double>(out.size());
    });
    // As the order connection receives it: the frame copied and kept in a new object of its class,
    // header and routing read, the class decoder run.
    benchmark::RegisterBenchmark((family + "/decode").c_str(), [fill](benchmark::State& state) {
        const std::string frame = FrameOf(fill);
        {
            T got(nullptr);
            if (!BaseMsgFromFrame(frame, got) || !got.TvlDecode(nullptr)) {
                state.SkipWithError("the frame does not decode");
                return;
            }
        }
        for (auto _ : state) {
            T got(nullptr);
            BaseMsgFromFrame(frame, got);
            benchmark::DoNotOptimize(got.TvlDecode(nullptr));
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
    });
    // The decode's steps apart. receive: the same without TvlDecode (the class built, the frame
    // copied and kept, header and routing read); construct: a new message of the class destroyed
    // again (its life alone); from_bare: the decode as a connection that hands a bare message on
    // has it made (the bare message built and read, then taken over by the class).
    benchmark::RegisterBenchmark((family + "/receive").c_str(), [fill](benchmark::State& state) {
        const std::string frame = FrameOf(fill);
        for (auto _ : state) {
            T got(nullptr);
            BaseMsgFromFrame(frame, got);
            benchmark::DoNotOptimize(&got);
        }
    });
    benchmark::RegisterBenchmark((family + "/construct").c_str(), [](benchmark::State& state) {
        for (auto _ : state) {
            T got(nullptr);
            benchmark::DoNotOptimize(&got);
        }
    });
    benchmark::RegisterBenchmark((family + "/from_bare").c_str(), [fill](benchmark::State& state) {
        const std::string frame = FrameOf(fill);
        for (auto _ : state) {
            CBaseMsg base;
            BaseMsgFromFrame(frame, base);
            T got(&base);
            benchmark::DoNotOptimize(got.TvlDecode(nullptr));
        }
    });
    benchmark::RegisterBenchmark((family + "/split").c_str(), [fill](benchmark::State& state) {
        const std::string frame = FrameOf(fill);
        std::array<std::string_view, 1024> views;
        for (auto _ : state) {
            benchmark::DoNotOptimize(frame.data());
            benchmark::DoNotOptimize(SplitText(frame, views));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
    });
    RegisterFixBenchmarks(family, [fill] { return FieldsOf(FrameOf(fill)); });
}

} // namespace tvlbench
