// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw of the toolbar preview for the largest set, as the window does
// it on every change: the menus the program builds, their layout, and the
// painting of the calculator screen image (scaling up is left to the
// window system when the image is shown).
#include <benchmark/benchmark.h>

#include <string>

#include "common/testutil.h"
#include "ui/preview/previewpainter.h"

using namespace barwright;

namespace {

template <ToolbarKind Kind, CalcModel Model>
void redraw(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = paintToolbarPreview(
            layoutToolbarPreview(buildCalcMenus(test::largestSet(), Kind), Model, kMaxMenus, kEditedItems));
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(redraw<ToolbarKind::Standard, CalcModel::Ti89>)->Name("Preview/redraw/Std/TI-89");
BENCHMARK(redraw<ToolbarKind::Zentab, CalcModel::Ti92Plus>)->Name("Preview/redraw/Zentab/TI-92Plus");

BENCHMARK_MAIN();
