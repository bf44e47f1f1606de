// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <streambuf>

#include "app/application.h"
#include "app/commandline.h"
#include "ui/mainwindow/mainwindow.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// Standard output or error as a C++ stream, writing straight through the C
// library's stream as std::cout does. The program does not use std::cout:
// including <iostream> sets up the C++ library's standard streams and
// locales at every start, half a megabyte that the editor never needs.
class StdioBuf : public std::streambuf {
public:
    explicit StdioBuf(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
};

std::optional<int> runCommandLineOnStdio(const std::vector<std::string>& args)
{
    StdioBuf outBuf(stdout);
    StdioBuf errBuf(stderr);
    std::ostream out(&outBuf);
    std::ostream err(&errBuf);
    const std::optional<int> code = barwright::runCommandLine(args, out, err);
    out.flush();
    err.flush();
    return code;
}

}  // namespace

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
    // A command-line option; plain arguments name the set to open.
    if (!args.empty() && args[0].rfind("--", 0) == 0)
        if (const auto code = runCommandLineOnStdio(args))
            return *code;
    // Qt would abort without a display; say what works instead.
    if (const auto missing = barwright::missingDisplay([](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        })) {
        std::fputs(missing->c_str(), stderr);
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
    {
        std::fputs(barwright.startWarning().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    barwright.mainWindow().show();
    return QApplication::exec();
}
