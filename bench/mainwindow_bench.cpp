// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in the main window with the largest set (8 menus,
// every text at its box's limit): leaving an item box that was changed,
// switching the kind of program, and loading the set with File > Open, each
// including the repaint that follows. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/mainwindow_bench
// Only the step itself is timed (manual time); the preparation of each
// step (typing the next text, switching away from the kind) is not.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>

#include "common/testutil.h"
#include "app/application.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/files/datfile.h"
#include "ui/files/menusetfiles.h"

using namespace barwright;

namespace {

// The program's windows in a folder of their own, the largest set loaded
// and the main window shown.
struct OpenProgram {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;

    OpenProgram()
    {
        QDir::setCurrent(dir.path());
        QFile file(QStringLiteral("full.dat"));
        file.open(QIODevice::WriteOnly);
        const std::string bytes = writeMenuSet(test::largestSet());
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        app = std::make_unique<Application>();
        main().show();
        load();
        settle();
    }
    MainWindow& main() { return app->mainWindow(); }
    QLineEdit* itemBox(int i) { return main().findChild<QLineEdit*>(QStringLiteral("Item%1").arg(i)); }
    CalcProgramBox* programBox() { return main().findChild<CalcProgramBox*>(QStringLiteral("tiprogram")); }
    void chooseKind(int k) { main().chooseKind(static_cast<ToolbarKind>(k)); }
    void load()
    {
        main().state().currentFile = "full.dat";
        app->files().loadFile();
    }
    // Paints what the step changed, as the event loop would next.
    void settle()
    {
        programBox()->repaint();
        QCoreApplication::processEvents();
    }
};

template <class Step>
double timed(OpenProgram& s, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    s.settle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Leaving item 10 after its text was changed: the menu is stored and the
// program rebuilt and shown.
void leaveChangedItem(benchmark::State& state)
{
    OpenProgram s;
    s.chooseKind(state.range(0));
    QLineEdit* item = s.itemBox(kEditedItems);
    item->setFocus();
    const std::string original = s.main().state().set.current().items[kEditedItems];
    const QString texts[2] = {toGlyphs(original), toGlyphs(std::string(original.size(), 'x'))};
    int k = 0;
    for (auto _ : state) {
        setCalcText(item, texts[k ^= 1]);
        state.SetIterationTime(timed(s, [&] { s.main().commitFocusedBox(); }));
    }
    state.counters["program_bytes"] = static_cast<double>(s.programBox()->bytes().size());
}

// Leaving a box whose text did not change: the program box is not touched.
void leaveUnchangedItem(benchmark::State& state)
{
    OpenProgram s;
    s.chooseKind(state.range(0));
    s.itemBox(kEditedItems)->setFocus();
    for (auto _ : state)
        state.SetIterationTime(timed(s, [&] { s.main().commitFocusedBox(); }));
}

// Choosing the kind range(0), coming from the next kind.
void switchKind(benchmark::State& state)
{
    OpenProgram s;
    const auto kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.chooseKind((kind + 1) % 3);
        s.settle();
        state.SetIterationTime(timed(s, [&] { s.chooseKind(kind); }));
    }
}

// File > Open of the largest set: the set cleared, the file read, menu 1
// shown in the boxes and the program rebuilt.
void loadLargestSet(benchmark::State& state)
{
    OpenProgram s;
    s.chooseKind(state.range(0));
    for (auto _ : state)
        state.SetIterationTime(timed(s, [&] { s.load(); }));
}

void kinds(benchmark::internal::Benchmark* b)
{
    b->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(leaveChangedItem)->Name("MainWindow/leaveChangedItem")->Apply(kinds);
BENCHMARK(leaveUnchangedItem)->Name("MainWindow/leaveUnchangedItem")->Apply(kinds);
BENCHMARK(switchKind)->Name("MainWindow/switchKind")->Apply(kinds);
BENCHMARK(loadLargestSet)->Name("MainWindow/loadLargestSet")->Apply(kinds);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
