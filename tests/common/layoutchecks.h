// SPDX-License-Identifier: GPL-3.0-or-later
// What a user sees of a window's layout, checked without a table of
// places: every control that shows lies inside its area, none covers
// another, and every caption shows whole.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "common/captions.h"

namespace testlayout {

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The problems of `area`'s visible child controls, one line each (none: the
// list is empty). Two controls may meet along an edge: their places were
// drawn on a grid that lets neighbours share up to `slack` pixels.
inline QStringList layoutProblems(const QWidget* area, int slack = 2)
{
    QStringList problems;
    QList<const QWidget*> shown;
    for (const QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(area) && !c->isWindow())
            shown << c;
    const QRect inside = area->rect();
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget* c = shown[i];
        if (c->objectName().isEmpty())
            problems << QStringLiteral("a %1 has no name").arg(nameOf(c));
        if (!inside.contains(c->geometry()))
            problems << QStringLiteral("%1 reaches outside its window").arg(nameOf(c));
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect both = c->geometry().intersected(shown[j]->geometry());
            if (both.width() > slack && both.height() > slack)
                problems << QStringLiteral("%1 and %2 cover each other").arg(nameOf(c), nameOf(shown[j]));
        }
        QString caption;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            caption = b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            caption = l->text();
        if (!caption.isEmpty() && !testcaptions::showsWholeCaption(c, caption))
            problems << QStringLiteral("%1 cuts its caption \"%2\"").arg(nameOf(c), caption);
    }
    return problems;
}

}  // namespace testlayout
