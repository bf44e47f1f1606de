// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/application.h"
#include "app/commandline.h"
#include "ui/mainwindow/mainwindow.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // program bytes go out unchanged
#endif
#ifdef SIGPIPE
    // A closed pipe is a failed write that the command line reports, not a
    // silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (const auto code = barwright::runCommandLine(args, std::cout, std::cerr))
        return *code;
    // Qt would abort without a display; say what works instead.
    if (const auto missing = barwright::missingDisplay([](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        })) {
        std::cerr << *missing;
        return 1;
    }

#ifdef _WIN32
    // Started from Explorer, the program has a console of its own, made for
    // the command line's output: the editor lets it go. A command prompt it
    // was started from keeps its console.
    DWORD consoleProcesses[2];
    if (GetConsoleProcessList(consoleProcesses, 2) == 1)
        FreeConsole();
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Barwright"));
    QApplication::setApplicationVersion(QStringLiteral(BARWRIGHT_VERSION));
    // `barwright FILE.dat` (also from the desktop): the arguments Qt has
    // left name the set to open.
    barwright::StartOptions options;
    std::vector<std::string> left;
    for (const QString& arg : QApplication::arguments().mid(1))
        left.push_back(QFile::encodeName(arg).toStdString());
    if (const auto file = barwright::setFileToOpen(left))
        options.setFile = QFile::decodeName(QByteArray::fromStdString(*file));
    barwright::Application barwright(options);
    if (!barwright.startWarning().isEmpty())
        std::cerr << barwright.startWarning().toLocal8Bit().constData() << std::flush;
    barwright.mainWindow().show();
    return QApplication::exec();
}
