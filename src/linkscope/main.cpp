// SPDX-License-Identifier: GPL-3.0-or-later
// Linkscope: a small browser of calculator sites.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "linkscope/commandline.h"
#include "linkscope/endpoints.h"
#include "linkscope/browserwindow.h"
#include "linkscope/webengine.h"

#ifndef _WIN32
#include <unistd.h>
#endif

int main(int argc, char** argv)
{
    const auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (const auto code = linkscope::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr, env))
        return *code;
#ifndef _WIN32
    // The engine will not run as root inside its sandbox. The sandbox is
    // never turned off here: whoever starts Linkscope as root decides that.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        std::fputs("linkscope: running as root; web pages will not load unless the engine's sandbox is "
                   "turned off (QTWEBENGINE_DISABLE_SANDBOX=1)\n",
                   stderr);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkscope"));
    QApplication::setApplicationVersion(QStringLiteral(LINKSCOPE_VERSION));

    linkscope::BrowserWindow window(std::make_unique<linkscope::WebEngineBrowser>(), linkscope::defaultEndpoints());
    window.showMaximized();
    return QApplication::exec();
}
