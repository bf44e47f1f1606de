// SPDX-License-Identifier: GPL-3.0-or-later
// A file name as the windows hold it (a QString), as the file system takes
// it: on Windows its UTF-16 form, elsewhere the bytes of the local encoding.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace barwright {

inline std::filesystem::path localPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

}  // namespace barwright
