// Speed of the full calculation (four load cases and the settling tank).
#include <benchmark/benchmark.h>

#include "plant/calc.h"
#include "plant/defaults.h"
#include "tests/support/calc_test_support.h"

namespace {

using sedrano::CalcAll;
using sedrano::TPlantData;

void Run(benchmark::State& state, const TPlantData& input) {
    TPlantData p = input;
    for (auto _ : state) {
        CalcAll(p);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
}

void BM_CalcAllDefaults(benchmark::State& state) {
    Run(state, sedrano::BuiltInDefaults());
}

// Every option on, all four load cases active.
void BM_CalcAllFullPlant(benchmark::State& state) {
    Run(state, sedrano::test::FullPlant());
}

// A plant whose design case faults (Mueamax 0): the cost of the fault path.
void BM_CalcAllFaultingPlant(benchmark::State& state) {
    TPlantData p = sedrano::test::FullPlant();
    p.P.Mueamax = 0;
    Run(state, p);
}

BENCHMARK(BM_CalcAllDefaults);
BENCHMARK(BM_CalcAllFullPlant);
BENCHMARK(BM_CalcAllFaultingPlant);

}  // namespace
