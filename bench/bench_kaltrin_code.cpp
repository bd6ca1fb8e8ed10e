// kaltrin-code's commands in-process: a reading, a code, and combine's
// search over E192 with three resistors, its slowest case.
#include "code_commands.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void Run(benchmark::State &state, const std::vector<std::string> &args)
{
    for (auto _ : state) {
        CommandResult result = RunKaltrinCode(args);
        benchmark::DoNotOptimize(result);
    }
}

void BM_Decode(benchmark::State &state)
{
    Run(state, {"decode", "жёлтый", "фиолетовый", "красный", "золотистый"});
}
void BM_Encode(benchmark::State &state)
{
    Run(state, {"encode", "4.75k", "--tc", "50", "--json"});
}
void BM_CombinePairsE24(benchmark::State &state)
{
    Run(state, {"combine", "4k8"});
}
void BM_CombineTriplesE192(benchmark::State &state)
{
    Run(state, {"combine", "12345.6789", "--series", "E192", "--count", "3"});
}

} // namespace

BENCHMARK(BM_Decode);
BENCHMARK(BM_Encode);
BENCHMARK(BM_CombinePairsE24);
BENCHMARK(BM_CombineTriplesE192)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
