// Kernel pairs: our code beside the same work done by pixman. A bench file registers its pairs at
// start-up; after the runs the program prints one line per kernel: our time, pixman's, the ratio.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

using Body = std::function<void(benchmark::State&)>;

// Registers the benchmarks "<kernel>/ours" and "<kernel>/pixman". Returns true, so that a file
// can register from the initialiser of a static:
//   static const bool registered = bench::RegisterPair("CTransBitmap::Compose 106x196", ours, pixman);
bool RegisterPair(const std::string& kernel, Body ours, Body pixman);

// The kernels in the order they were registered.
const std::vector<std::string>& RegisteredKernels();

inline constexpr const char* kOurs = "ours";
inline constexpr const char* kPixman = "pixman";

}  // namespace bench
