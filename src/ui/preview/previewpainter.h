// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a laid-out toolbar preview as the calculator's screen: one image
// pixel per calculator pixel, dark pixels on the grey-green screen.
#pragma once

#include <QColor>
#include <QImage>

#include "core/preview/toolbarlayout.h"

namespace barwright {

inline const QColor kCalcScreenColor{0xB6, 0xC2, 0xA8};
inline const QColor kCalcPixelColor{0x1C, 0x22, 0x24};

QImage paintToolbarPreview(const ToolbarPreview& preview);

}  // namespace barwright
