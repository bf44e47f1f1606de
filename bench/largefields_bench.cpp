// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor copes with a set far past its boxes' limits: a 3 MB file
// of 4,096-byte fields (8 menus, every text 4,096 bytes). Opens it the way
// File > Open does, then times every rebuild of the program box (each kind,
// shown offscreen) and prints the figures in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen build/bench/largefields_bench
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "app/application.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/files/datfile.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"

using namespace barwright;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    MenuSet set;
    const std::string text(4096, 'x');
    for (int m = 1; m <= kMaxMenus; ++m) {
        set.menus[m].title = text;
        for (int i = 1; i <= kEditedItems; ++i) {
            set.menus[m].items[i] = text;
            for (int d = 1; d <= kDescriptions; ++d)
                set.menus[m].descriptions[i][d] = text;
        }
    }
    set.menuCount = kMaxMenus;
    const std::string bytes = writeMenuSet(set);
    std::FILE* f = std::fopen("large.dat", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    Application barwright;
    MainWindow& main = barwright.mainWindow();
    main.show();
    QApplication::processEvents();

    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QElapsedTimer timer;
    timer.start();
    main.state().currentFile = "large.dat";
    // Std first: its program cuts every item, so the program box stays
    // small and the load shows what the rest of the window costs.
    main.chooseKind(static_cast<ToolbarKind>(1));
    barwright.files().loadFile();
    QApplication::processEvents();
    std::printf("file: %.1f MB; load with repaint: %.1f ms\n", bytes.size() / 1e6, timer.nsecsElapsed() / 1e6);

    const char* names[] = {"Zentab", "Std", "EQW"};
    for (int kind : {1, 2, 0}) {
        main.chooseKind(static_cast<ToolbarKind>(kind));
        QApplication::processEvents();
        double worst = 0;
        for (int run = 0; run < 5; ++run) {
            timer.restart();
            main.rebuildProgram();
            main.repaint();
            QApplication::processEvents();
            worst = std::max(worst, timer.nsecsElapsed() / 1e6);
        }
        std::printf("rebuild with repaint, %s (program %.1f MB): worst of 5 %.1f ms\n", names[kind],
                    main.state().set.menuCount ? buildProgram(main.state().set, static_cast<ToolbarKind>(kind)).size() / 1e6 : 0.0,
                    worst);
    }
    return 0;
}
