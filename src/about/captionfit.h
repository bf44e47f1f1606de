// SPDX-License-Identifier: GPL-3.0-or-later
// Captions in places drawn for narrower fonts, in both programs' windows: a
// caption wider than the room its control draws it in takes a narrower cut
// of its font rather than lose letters.
#pragma once

#include <QString>
#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace about {

// A caption as it shows: its mnemonic marks ("&Address" shows "Address",
// "&&" one "&") left out.
QString shownCaption(const QString& caption);

// The width the button's style draws its caption in: beside a radio
// button's indicator, inside a push button's frame and margin.
int captionRoom(const QAbstractButton* button);

// Narrows the control's font to its condensed cut (75% of its width),
// or to 70% where that is not enough, when `caption` takes more than
// `room` pixels. A caption that fits keeps the font as it is.
void fitCaption(QWidget* control, const QString& caption, int room);

// The button's own caption, as it shows, in its own room.
void fitCaption(QAbstractButton* button);

// Buttons of one row: each its own caption in its own room, all in the one
// cut the widest need takes, so that the row reads alike.
void fitCaptions(std::initializer_list<QAbstractButton*> row);

}  // namespace about
