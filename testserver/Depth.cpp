// Maker quotes derived from the walk's inside with a small seeded generator per symbol and step.
#include "testserver/Depth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tvl::testserver {
namespace {

// Builds a list of maker quotes around one symbol's bid and ask. Mix folds symbol, seed and update
// count into the generator's starting value, so the same three give the same offsets and sizes.
// The first name repeats the quote's own sizes and its prices to the cent; the others stand 0 to 4
// cents outside it.
const std::vector<std::string> kEquityMakers = {"NSDQ", "ARCA", "BATS", "EDGX", "NYSE", "GSCO", "MSCO", "CSFB", "UBSS", "JPMS"};
const std::vector<std::string> kOptionExchanges = {"CBOE", "ISE", "AMEX", "PHLX", "BOX", "PCX"};

std::uint32_t Mix(const std::string& sym, std::uint32_t seed, std::uint64_t step) {
    std::uint32_t h = 2166136261u ^ seed;
    for (unsigned char ch : sym)
        h = (h ^ ch) * 16777619u;
    h ^= static_cast<std::uint32_t>(step * 2654435761u);
    return h;
}

double Cents(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

std::vector<MakerQuote> MakersNearInside(const SyntheticQuote& q, std::uint32_t seed, bool options) {
    const auto& names = options ? kOptionExchanges : kEquityMakers;
    std::mt19937 rng(Mix(q.Sym, seed, q.Updates));
    std::uniform_int_distribution<int> off(0, 4);
    std::uniform_int_distribution<int> lots(1, 20);
    std::vector<MakerQuote> out;
    for (std::size_t i = 0; i < names.size() && i < kMaxDepthMakers; ++i) {
        MakerQuote m;
        m.Maker = names[i];
        // Draw order matters: reordering these lines changes the quotes a seed gives.
        const int bidOff = i == 0 ? 0 : off(rng);
        const int askOff = i == 0 ? 0 : off(rng);
        // With a bid of 10.00 and bidOff 3 this gives 9.97; the floor keeps cheap symbols from a
        // bid of zero or less.
        m.BidPrice = std::max(0.01, Cents(q.BidPrice - 0.01 * bidOff));
        m.AskPrice = Cents(q.AskPrice + 0.01 * askOff);
        m.BidSize = i == 0 ? q.BidSize : lots(rng) * 100;
        m.AskSize = i == 0 ? q.AskSize : lots(rng) * 100;
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace tvl::testserver
