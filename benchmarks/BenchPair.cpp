/*
 * Registers each kernel's two Google Benchmark entries, "<kernel>/ours" and "<kernel>/pixman",
 * both timed in microseconds, and keeps the kernel names in registration order.
 */
#include "BenchPair.h"

namespace bench {

namespace {

// A function-local static is built on first call, so registrations made from other files' static
// initialisers always find the list ready.
std::vector<std::string>& Kernels() {
    static std::vector<std::string> kernels;
    return kernels;
}

}  // namespace

bool RegisterPair(const std::string& kernel, Body ours, Body pixman) {
    Kernels().push_back(kernel);
    benchmark::RegisterBenchmark((kernel + "/" + kOurs).c_str(), std::move(ours))->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((kernel + "/" + kPixman).c_str(), std::move(pixman))->Unit(benchmark::kMicrosecond);
    return true;
}

const std::vector<std::string>& RegisteredKernels() { return Kernels(); }

}  // namespace bench
