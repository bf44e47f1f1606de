// SPDX-License-Identifier: GPL-3.0-or-later
// The red that marks the current menu and item and the prompt line, and
// the text colour of a text box.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace barwright {

inline const QColor kRed(255, 0, 0);

// Sets the colour of the text `w` shows in its text area.
inline void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace barwright
