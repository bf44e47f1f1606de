// SPDX-License-Identifier: GPL-3.0-or-later
// Looks the main window's two source files share: colours, the caption,
// the program box's places, text colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace barwright::mainform {

inline const QColor kBackground(255, 255, 192);
inline const QColor kRed(255, 0, 0);

inline const QString kCaption = QStringLiteral("Barwright");

// The program box: its normal place, and the enlarged one over the edit boxes.
inline constexpr int kProgramLeft = 120;
inline constexpr int kProgramWidth = 8895;
inline constexpr int kProgramTop = 4560;
inline constexpr int kProgramHeight = 1125;
inline constexpr int kProgramTopEnlarged = 100;
inline constexpr int kProgramHeightEnlarged = 5585;

inline void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace barwright::mainform
