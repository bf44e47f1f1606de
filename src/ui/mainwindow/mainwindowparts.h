// SPDX-License-Identifier: GPL-3.0-or-later
// Looks the main window's two source files share: colours, the caption,
// the program box's places.
#pragma once

#include <QColor>
#include <QString>

namespace barwright::mainwindow {

inline const QColor kBackground(255, 255, 192);

inline const QString kCaption = QStringLiteral("Barwright");

// The program box: its normal place, and the enlarged one over the edit boxes.
inline constexpr int kProgramLeft = 120;
inline constexpr int kProgramWidth = 8895;
inline constexpr int kProgramTop = 4560;
inline constexpr int kProgramHeight = 1125;
inline constexpr int kProgramTopEnlarged = 100;
inline constexpr int kProgramHeightEnlarged = 5585;

}  // namespace barwright::mainwindow
