// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sysinfoplatform.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#ifdef _WIN32
#include <windows.h>
#endif

namespace about {

namespace {

#ifdef _WIN32
class WindowsRegistry : public Registry {
public:
    // The root is cast through LONG so that it is sign-extended the way windows.h defines the
    // predefined keys; kLocalMachine thus becomes the 64-bit HKEY_LOCAL_MACHINE handle.
    long openKey(RegistryRoot root, const std::string& keyName, RegistryKey& key) override
    {
        // Reading is all the about box does, and read access is what a
        // standard user is granted on HKEY_LOCAL_MACHINE.
        HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(rootKey, keyName.c_str(), 0, KEY_READ, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(opened) : 0;
        return result;
    }

    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* buffer, std::uint32_t& size) override
    {
        DWORD valueType = 0;
        // The size goes in as the buffer's room and comes back as the bytes stored, which
        // getKeyValue then checks against the buffer.
        DWORD valueSize = size;
        const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr,
                                             &valueType, buffer, &valueSize);
        type = valueType;
        size = valueSize;
        return result;
    }

    void closeKey(RegistryKey key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};
#endif

class QtProgramStarter : public ProgramStarter {
public:
    bool isPlainFile(const std::string& path) override
    {
        // The path is read as local 8-bit text, the same encoding the registry's A calls hand it
        // out in.
        const QString name = QString::fromLocal8Bit(path);
        const QFileInfo info(name);
        if (!info.isFile() || info.isHidden())
            return false;
#ifdef _WIN32
        // The system attribute is read from Windows itself; QFileInfo reports hidden files but has
        // no test for that attribute.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_SYSTEM))
            return false;
#endif
        return true;
    }

    bool start(const std::string& path) override
    {
        // A zero byte inside the path would cut it short on its way to the system, so such a path
        // is refused.
        if (path.empty() || path.find('\0') != std::string::npos)
            return false;
        // The path is the program, whole: blanks in it never split it into a
        // program and arguments.
        return QProcess::startDetached(QString::fromLocal8Bit(path), {});
    }
};

}  // namespace

std::unique_ptr<Registry> systemRegistry()
{
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    // findExecutable searches the PATH folders and gives an empty text for a program that is not
    // there, which is the empty answer DesktopRegistry takes as "not installed".
    return std::make_unique<DesktopRegistry>(desktopSysInfoPrograms(), [](const std::string& program) {
        return QStandardPaths::findExecutable(QString::fromStdString(program)).toLocal8Bit().toStdString();
    });
#endif
}

std::unique_ptr<ProgramStarter> systemProgramStarter()
{
    return std::make_unique<QtProgramStarter>();
}

}  // namespace about
