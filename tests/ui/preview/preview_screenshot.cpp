// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the README's picture of the toolbar preview:
//   QT_QPA_PLATFORM=offscreen build/tests/preview_screenshot docs/preview.png
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "ui/preview/previewwindow.h"

using namespace barwright;

// Builds a four-menu sample set and shows it in the toolbar preview window, with the third menu
// open and its second item current. It then sizes the window to its hint, runs pending events and
// saves a grab of the window to the one file named on the command line. Exit code 2 means a wrong
// argument count, and 1 means the image could not be written.
int main(int argc, char** argv)
{
    // QApplication is made before the argument check because it strips the Qt options it
    // recognises (such as -platform) from argc and argv.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_screenshot FILE.png\n");
        return 2;
    }
    MenuSet set;
    const char* titles[] = {"Alg", "Trig", "Calc", "Stat"};
    // Menus and items are numbered from 1, and the items left empty in menu 3 are skipped rather
    // than shown as blank rows.
    set.menus[1].title = titles[0];
    set.menus[1].items[1] = "factor(";
    set.menus[1].items[2] = "expand(";
    set.menus[2].title = titles[1];
    set.menus[2].items[1] = "tExpand(";
    set.menus[2].items[2] = "tCollect(";
    set.menus[3].title = titles[2];
    set.menus[3].items[1] = "d( differentiate";
    set.menus[3].items[2] = "\xBD( integrate";           // integral sign
    set.menus[3].items[3] = "\x8E( sum";                 // capital sigma
    set.menus[3].items[5] = "\xA8(2)\x9D\x8C";           // root, not equal, pi
    set.menus[3].items[6] = "limit( x\x16\xBE";          // arrow, infinity
    set.menus[4].title = titles[3];
    set.menuCount = 4;

    ToolbarPreviewWindow window;
    window.show();
    // Opens menu 3 ("Calc") and lights item 2, the integrate row.
    window.showSet(set, ToolbarKind::Standard, 3, 2);
    window.resize(window.sizeHint());
    // Lets the resize and repaint land before grab() reads the pixels.
    app.processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
