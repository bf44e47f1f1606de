// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the README's picture of the toolbar preview:
//   QT_QPA_PLATFORM=offscreen build/tests/preview_screenshot docs/preview.png
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "ui/preview/previewwindow.h"

using namespace barwright;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_screenshot FILE.png\n");
        return 2;
    }
    MenuSet set;
    const char* titles[] = {"Alg", "Trig", "Calc", "Stat"};
    set.Menus[1].Title = titles[0];
    set.Menus[1].Items[1] = "factor(";
    set.Menus[1].Items[2] = "expand(";
    set.Menus[2].Title = titles[1];
    set.Menus[2].Items[1] = "tExpand(";
    set.Menus[2].Items[2] = "tCollect(";
    set.Menus[3].Title = titles[2];
    set.Menus[3].Items[1] = "d( differentiate";
    set.Menus[3].Items[2] = "\xBD( integrate";           // integral sign
    set.Menus[3].Items[3] = "\x8E( sum";                 // capital sigma
    set.Menus[3].Items[5] = "\xA8(2)\x9D\x8C";           // root, not equal, pi
    set.Menus[3].Items[6] = "limit( x\x16\xBE";          // arrow, infinity
    set.Menus[4].Title = titles[3];
    set.MenuCount = 4;

    ToolbarPreviewWindow window;
    window.show();
    window.showSet(set, ToolbarKind::Standard, 3, 2);
    window.resize(window.sizeHint());
    app.processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
