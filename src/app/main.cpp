#include <QApplication>
#include <iostream>

#include "app/application.h"
#include "app/commandline.h"
#include "editor/mainform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // program bytes go out unchanged
#endif
    if (const auto code = barwright::RunCommandLine(args, std::cout, std::cerr))
        return *code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Barwright"));
    QApplication::setApplicationVersion(QStringLiteral(BARWRIGHT_VERSION));
    barwright::Application barwright;
    barwright.mainForm().show();
    return QApplication::exec();
}
