// The encoders that walk their tables as compiled code (order, order update, trade update, exchange,
// position, basket order, station configuration): each frame must be the one the table's walk writes,
// for every entry alone, cleared again, and mixed at random.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "msg/account/Position.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/exchange/ExchMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace {

using tvl::msg::FieldDef;
using tvl::msg::Kind;

// A value of each kind from a small set of edges (choice picks one; 0 is the default's neighbour,
// not the default), or the entry's default when clear is set.
template <class T>
void SetEntry(T& m, const FieldDef<T>& d, unsigned choice, bool clear) {
    static const std::string texts[] = {"A", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ", std::string(600, 'w'),
                                        "bad~value", "093015", "caf\xc3\xa9"};
    static const int ints[] = {0, -1, 1, INT_MAX, INT_MIN, 100000};
    static const std::uint32_t words[] = {0, 1, 4294967295u, 70000};
    static const std::int64_t longs[] = {0, -1, 5000000000LL, std::numeric_limits<std::int64_t>::min()};
    static const char chars[] = {'B', 'N', 'C', '~', '\x01', 0};
    static const double doubles[] = {0.0, -0.0, -1.0, 101.25, 0.1, 1.0 / 3, 1e-7, 1e20, 123.456789012345,
                                     std::numeric_limits<double>::quiet_NaN()};
    auto pick = [choice](const auto& choices) { return choices[choice % std::size(choices)]; };
    switch (d.kind) {
    case Kind::Text:
    case Kind::Time:
    case Kind::Date: m.*d.text = clear ? d.defText : pick(texts); break;
    case Kind::Int: m.*d.i32 = clear ? static_cast<int>(d.defInt) : pick(ints); break;
    case Kind::UInt: m.*d.u32 = clear ? static_cast<std::uint32_t>(d.defInt) : pick(words); break;
    case Kind::Int64: m.*d.i64 = clear ? d.defInt : pick(longs); break;
    case Kind::Char: m.*d.ch = clear ? static_cast<char>(d.defInt) : pick(chars); break;
    case Kind::Flag: m.*d.flag = clear ? d.defInt != 0 : (choice % 2 == 0) != (d.defInt != 0); break;
    case Kind::Double: m.*d.dbl = clear ? d.defDouble : pick(doubles); break;
    case Kind::Hook:
    case Kind::List: break;
    }
}

// The class's frame both ways, on two objects given the same changes: the class's own encoder
// (compiled) and the table's walk over T::Fields().
template <class T>
class Twins {
public:
    void Apply(const std::function<void(T&)>& change) {
        change(compiled_);
        change(walked_);
    }
    void ExpectSameFrame(const std::string& what) {
        std::string a, b;
        const bool okA = compiled_.TvlEncode(a);
        const bool okB = tvl::msg::EncodeMessage(walked_, b);
        ASSERT_EQ(okA, okB) << what;
        if (okA)
            ASSERT_EQ(a, b) << what;
    }

private:
    T compiled_, walked_;
};

// large: a table of more than one presence word (64 entries), walked first to last entry.
template <class T>
void ExpectCompiledFramesAsWalked(const char* name, bool large = true) {
    const auto fields = T::Fields().fields();
    if (large)
        ASSERT_GT(fields.size(), 64u) << name;
    // Each entry alone at every value of its kind, then cleared on the same object.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (unsigned choice = 0; choice < 10; ++choice) {
            Twins<T> t;
            t.Apply([&](T& m) { SetEntry(m, fields[i], choice, false); });
            t.ExpectSameFrame(std::string(name) + " entry " + std::to_string(i) + " value " + std::to_string(choice));
            t.Apply([&](T& m) { SetEntry(m, fields[i], choice, true); });
            t.ExpectSameFrame(std::string(name) + " entry " + std::to_string(i) + " cleared");
        }
    }
    // Every entry set, then each cleared in turn on the same object.
    Twins<T> all;
    all.Apply([&](T& m) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            SetEntry(m, fields[i], static_cast<unsigned>(i) * 3 % 4 == 3 ? 0 : 1 + static_cast<unsigned>(i) % 3, false);
    });
    all.ExpectSameFrame(std::string(name) + " every entry");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        all.Apply([&](T& m) { SetEntry(m, fields[i], 0, true); });
        all.ExpectSameFrame(std::string(name) + " cleared up to " + std::to_string(i));
    }
    // A tenth of the entries at random values, as frames carry them.
    std::mt19937 rng(155);
    for (int n = 0; n < 1500; ++n) {
        Twins<T> t;
        const unsigned seed = rng();
        t.Apply([&](T& m) {
            std::mt19937 r(seed);
            for (const auto& d : fields)
                if (r() % 10 == 0)
                    SetEntry(m, d, r(), false);
        });
        t.ExpectSameFrame(std::string(name) + " random " + std::to_string(n));
    }
}

TEST(CompiledWalk, OrderFramesAreTheTableWalks) {
    ExpectCompiledFramesAsWalked<COrderMsg>("order");
    // With legs: the list after the flat fields, and a bad leg value failing the whole frame.
    for (const char* legSym : {"IBM", "bad~leg"}) {
        Twins<COrderMsg> t;
        t.Apply([&](COrderMsg& m) {
            m.Acct = "ACCT0001";
            m.Fix2 = "last";
            auto leg = std::make_unique<COrderLegItem>();
            leg->LegSym = legSym;
            m.LegList.Add(std::move(leg));
            m.LegList.Add(std::make_unique<COrderLegItem>());
        });
        t.ExpectSameFrame(std::string("order with legs ") + legSym);
    }
}

TEST(CompiledWalk, OrderUpdateFramesAreTheTableWalks) { ExpectCompiledFramesAsWalked<COrderUpdateMsg>("order update"); }

TEST(CompiledWalk, TradeUpdateFramesAreTheTableWalks) { ExpectCompiledFramesAsWalked<CTradeUpdateMsg>("trade update"); }

TEST(CompiledWalk, ExchangePositionAndBasketFramesAreTheTableWalks) {
    ExpectCompiledFramesAsWalked<CExchMsg>("exchange");
    ExpectCompiledFramesAsWalked<CPositionMsg>("position", false);
    ExpectCompiledFramesAsWalked<CBasketOrderMsg>("basket order", false);
}

TEST(CompiledWalk, StationConfigurationFramesAreTheTableWalks) {
    ExpectCompiledFramesAsWalked<CStationConfigMsg>("station configuration", false);
    // Its key and value items after the flat fields (written by a hook), a bad value failing the
    // whole frame; and the compressed body the station's own configuration travels in.
    for (const char* value : {"on", "bad~value"}) {
        for (bool compressed : {false, true}) {
            Twins<CStationConfigMsg> t;
            t.Apply([&](CStationConfigMsg& m) {
                m.Station = "ST01";
                m.Features = 0x80000001u;
                m.EqpPort = 7001;
                m.Compressed = compressed;
                for (const char* key : {"Skin", "Sound"}) {
                    auto item = std::make_unique<CStationConfigItem>();
                    item->Key = key;
                    item->Value = value;
                    m.StationConfigList.Add(std::move(item));
                }
            });
            t.ExpectSameFrame(std::string("station configuration with items ") + value +
                              (compressed ? " compressed" : ""));
        }
    }
}

} // namespace
