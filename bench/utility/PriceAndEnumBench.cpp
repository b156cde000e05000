// Hot-path cost of the integer price coding and of the enumeration text lookups that the message
// coders and log lines call for every field.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "utility/convert/PriceCoding.h"
#include "utility/convert/PriceText.h"
#include "utility/enums/MsgTags.h"
#include "utility/enums/MsgTypes.h"
#include "utility/enums/OrderStatus.h"

namespace {

// Each benchmark times one or two calls per iteration and hands the results to DoNotOptimize, so
// the compiler cannot drop the calls. The price benchmarks walk a table of 1,024 values, 17.25 to
// 27.48 in steps of 0.01, prepared before the timed loop. That length is a power of two, so
// masking the running index with 1023 wraps it cheaply; a change of the length needs a matching
// mask.
std::vector<double> Prices() {
  std::vector<double> prices;
  for (int i = 0; i < 1024; ++i) prices.push_back(0.01 * i + 17.25);
  return prices;
}

void BM_EncodePrice(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  const std::vector<double> prices = Prices();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodePrice(prices[i++ & 1023], code));
  }
}
BENCHMARK(BM_EncodePrice)->Arg(0)->Arg(1)->Arg(10)->Arg(14);

void BM_DecodePrice(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  std::vector<std::int32_t> packed;
  // Packed with the same code that the loop decodes with, so each input is one the encoder really
  // produces.
  for (double p : Prices()) packed.push_back(EncodePrice(p, code));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodePrice(packed[i++ & 1023], code));
  }
}
BENCHMARK(BM_DecodePrice)->Arg(0)->Arg(1)->Arg(10)->Arg(14);

void BM_AdjustPriceDisplay(benchmark::State& state) {
  const std::vector<double> prices = Prices();
  std::size_t i = 0;
  for (auto _ : state) {
    // Set again in each pass, so every call starts from the same code.
    int code = 19;
    AdjustPriceDisplay(prices[i++ & 1023] * 1000.0, code);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_AdjustPriceDisplay);

void BM_MsgTagText(benchmark::State& state) {
  int tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToString(static_cast<MsgTags>(tag)));
    tag = tag == MsgTagsCount ? 0 : tag + 1;  // includes the one-past-the-end "Unknown"
  }
}
BENCHMARK(BM_MsgTagText);

void BM_MsgTypeText(benchmark::State& state) {
  int type = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToString(static_cast<MsgTypes>(type)));
    // The mask keeps the status value within 0 to 31 while the type runs on through its own,
    // separate range.
    benchmark::DoNotOptimize(ToString(static_cast<OrderStatus>(type & 31)));
    // Starts over only after MsgTypesCount itself has been looked up.
    type = type == MsgTypesCount ? 0 : type + 1;
  }
}
BENCHMARK(BM_MsgTypeText);

void BM_OrderPriceText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToString(PriceTypes::LmtStpLmt, 10.25, 10.0, false, 0.05, 0.0, "G"));
  }
}
BENCHMARK(BM_OrderPriceText);

}  // namespace
