// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Linkscope's start-up: an empty web view.
#include <QApplication>
#include <QWebEngineView>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWebEngineView view;
    // On X11 a view shown at its default size as a window of its own is
    // never mapped (its window is recreated for OpenGL while it is shown);
    // with a size first it shows at once.
    view.resize(1024, 768);
    view.showMaximized();
    return QApplication::exec();
}
