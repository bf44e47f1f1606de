// One start of a program, ended as soon as its first window has been
// painted: `startup_probe barwright` starts Barwright as its main() does,
// `startup_probe bare` the yardstick, a bare main window with a menu bar and
// a line of text. bench/startup.sh times whole runs of both.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "editor/mainform.h"

namespace {

// Ends the program once the window's first paint is done.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    if (argc < 2 || (!bare && std::strcmp(argv[1], "barwright") != 0)) {
        std::fprintf(stderr, "usage: startup_probe barwright|bare\n");
        return 2;
    }
    QApplication app(argc, argv);
    FirstPaint painted;
    if (bare) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Exit"));
        window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
        window.installEventFilter(&painted);
        window.show();
        return QApplication::exec();
    }
    QApplication::setApplicationName(QStringLiteral("Barwright"));
    QApplication::setApplicationVersion(QStringLiteral(BARWRIGHT_VERSION));
    barwright::Application barwright;
    barwright.mainForm().installEventFilter(&painted);
    barwright.mainForm().show();
    return QApplication::exec();
}
