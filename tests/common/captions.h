// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a control shows its whole caption: the shown caption's width in
// the control's font against the room it is drawn in (a button's, as its
// style gives it; a label's width).
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include "about/captionfit.h"

namespace testcaptions {

inline bool showsWholeCaption(const QWidget* c, const QString& shown)
{
    const auto* b = qobject_cast<const QAbstractButton*>(c);
    const int room = b ? about::captionRoom(b) : c->width();
    return QFontMetrics(c->font()).horizontalAdvance(shown) <= room;
}

}  // namespace testcaptions
