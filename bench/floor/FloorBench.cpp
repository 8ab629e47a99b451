// The floor kernel alone (see FloorKernel.h): its frame in thread CPU time and in wall time.
#include "FloorKernel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Floor(benchmark::State& state) {
    vh::kernel::KernelResult r;
    for (auto _ : state)
        r = vh::kernel::run(600);
    state.counters["frame_us"] = r.frameUs;
    state.counters["wall_us"] = r.wallUs;
    state.counters["contacts"] = static_cast<double>(r.contacts);
}

} // namespace

BENCHMARK(BM_Floor)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
