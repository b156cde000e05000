// Property test over every registered class: random values within each field's kind, encoded,
// received and decoded, compared field by field; a failure names its class, seed and frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/msg/roundtrip/RoundTripRegistry.h"

namespace {

constexpr int kRunsPerClass = 300;

// Stable per class, so adding a class does not move the seeds of the others.
std::uint32_t ClassSeed(const char* name) {
    std::uint32_t h = 2166136261u;
    for (const char* p = name; *p != '\0'; ++p)
        h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    if (const char* base = std::getenv("TVL_RT_SEED"))
        h ^= static_cast<std::uint32_t>(std::strtoul(base, nullptr, 10));
    return h;
}

TEST(RoundTripProperty, EveryClassReadsBackWhatItWrote) {
    ASSERT_FALSE(tvlrt::Registry().empty());
    for (const auto& c : tvlrt::Registry()) {
        const std::uint32_t seed = ClassSeed(c.name);
        int failures = 0;
        for (int i = 0; i < kRunsPerClass && failures < 3; ++i) {
            std::string why = c.roundTrip(seed + static_cast<std::uint32_t>(i));
            if (!why.empty()) {
                ++failures;
                ADD_FAILURE() << c.name << " seed " << seed + static_cast<std::uint32_t>(i) << ": " << why;
            }
        }
    }
    std::printf("round trips: %zu classes x %d runs\n", tvlrt::Registry().size(), kRunsPerClass);
}

} // namespace
