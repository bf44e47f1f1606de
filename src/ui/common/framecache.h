// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a text box, drawn once for each size, colours and state and
// copied from then on. The main window shows nineteen boxes of three sizes;
// the style draws each frame as antialiased curves, which made a large part
// of the window's first frame.
#pragma once

class QLineEdit;

namespace barwright {

// Lets `box` draw its frame through the shared cache. The box looks as it
// did. Only under the Fusion style (Qt's own, where no desktop style is
// set): under any other the box keeps drawing its frame itself.
void useFrameCache(QLineEdit* box);

}  // namespace barwright
