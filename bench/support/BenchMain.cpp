// The main of a sized benchmark program without a main of its own.
#include "bench/support/BenchSizes.h"

int main(int argc, char** argv) { return tvl::bench::RunBenchmarks(argc, argv); }
