// Level 2 of the synthetic market: market makers (or, for options, exchanges) quoting near the
// inside of a symbol's walk, each a few cents off it, the same for the same seed and step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "testserver/QuoteFeed.h"

namespace tvl::testserver {

struct MakerQuote {
    std::string Maker;
    double BidPrice = 0.0;
    int BidSize = 0;
    double AskPrice = 0.0;
    int AskSize = 0;
};

// Never more makers than this on a side (a book holds at most 50 levels).
inline constexpr std::size_t kMaxDepthMakers = 12;

// The makers of one symbol at its current step; the first one quotes the inside itself.
std::vector<MakerQuote> MakersNearInside(const SyntheticQuote& q, std::uint32_t seed, bool options);

}  // namespace tvl::testserver
