// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the generators and the .dat reader and writer on the largest
// set the editor can hold, each beside a plain memcpy of the same number of
// bytes: the ratio of the two shows how close each comes to that limit.
#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/testutil.h"
#include "core/files/datfile.h"
#include "core/program/generators.h"
#include "core/text/textbuilder.h"
#include "core/files/fieldreader.h"
#include "core/preview/toolbarlayout.h"

using namespace barwright;

namespace {

void memcpyOf(benchmark::State& state, std::size_t bytes)
{
    std::vector<char> from(bytes, 'x'), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Builds a text from the set: a generator or the .dat writer.
template <std::string (*Generate)(const MenuSet&)>
void generate(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Generate(test::largestSet());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["out_bytes"] = static_cast<double>(bytes);
}

template <std::string (*Generate)(const MenuSet&)>
void memcpyLike(benchmark::State& state)
{
    memcpyOf(state, Generate(test::largestSet()).size());
}

// A load as the editor does it: the set emptied, then the file's bytes
// read into it. The set's texts keep their room from load to load.
void readDat(benchmark::State& state)
{
    const std::string data = writeMenuSet(test::largestSet());
    MenuSet set;
    for (auto _ : state) {
        set.clear();
        readMenuSet(std::string_view(data), set);
        benchmark::DoNotOptimize(set.menuCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// The same into a new set each time: every text is allocated.
void readDatFresh(benchmark::State& state)
{
    const std::string data = writeMenuSet(test::largestSet());
    for (auto _ : state) {
        MenuSet set;
        readMenuSet(std::string_view(data), set);
        benchmark::DoNotOptimize(set.menuCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// The preview's layout of the largest set: the menus the program builds,
// then their tabs and rows, with the last menu and its last item current so
// that both the bar and the pull-down scroll.
template <ToolbarKind Kind, CalcModel Model>
void layoutPreview(benchmark::State& state)
{
    for (auto _ : state) {
        ToolbarPreview preview = layoutToolbarPreview(buildCalcMenus(test::largestSet(), Kind), Model, kMaxMenus, kEditedItems);
        benchmark::DoNotOptimize(preview.rows.data());
    }
}

}  // namespace

BENCHMARK(generate<generateZentabMatrix>)->Name("Zentab/generate");
BENCHMARK(memcpyLike<generateZentabMatrix>)->Name("Zentab/memcpy");
BENCHMARK(generate<generateStandardMenu>)->Name("Standard/generate");
BENCHMARK(memcpyLike<generateStandardMenu>)->Name("Standard/memcpy");
BENCHMARK(generate<generateEqwToolbar>)->Name("Eqw/generate");
BENCHMARK(memcpyLike<generateEqwToolbar>)->Name("Eqw/memcpy");
BENCHMARK(generate<writeMenuSet>)->Name("Dat/write");
BENCHMARK(readDat)->Name("Dat/read");
BENCHMARK(readDatFresh)->Name("Dat/read/newSet");
BENCHMARK(memcpyLike<writeMenuSet>)->Name("Dat/memcpy");

BENCHMARK(layoutPreview<ToolbarKind::Standard, CalcModel::Ti89>)->Name("Preview/layout/Std/TI-89");
BENCHMARK(layoutPreview<ToolbarKind::Zentab, CalcModel::Ti92Plus>)->Name("Preview/layout/Zentab/TI-92Plus");

BENCHMARK_MAIN();
