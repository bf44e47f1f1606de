// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/captionfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>

namespace about {

QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == QLatin1Char('&') && k + 1 < caption.size())
            ++k;  // the mark goes; the letter after it (or a second "&") stays
        shown += caption[k];
    }
    return shown;
}

int captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle* style = button->style();
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    // A push button's caption keeps the style's margin clear of its frame.
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
           - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

namespace {

// The cuts a caption may take, widest first. Each cut costs a font lookup
// of its own the first time, which a window's start waits for: the
// captions share one cut as far as they can.
constexpr int kCuts[] = {QFont::Condensed, 70};

// The widest cut of `font` in which `caption` takes no more than `room`
// (100: the font as it is; else the narrowest cut). The caption is measured
// first in the font it has, which costs no lookup.
int stretchFor(QFont font, const QString& caption, int room)
{
    // A control fitted before is measured in its full font again, so that
    // fitting twice (a row after its buttons) gives the same cut.
    font.setStretch(QFont::AnyStretch);
    if (QFontMetrics(font).horizontalAdvance(caption) <= room)
        return 100;
    for (int stretch : kCuts) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            return stretch;
    }
    return std::end(kCuts)[-1];
}

void setStretch(QWidget* control, int stretch)
{
    QFont font = control->font();
    // A caption that fits keeps the font as it is.
    font.setStretch(stretch == 100 ? int(QFont::AnyStretch) : stretch);
    control->setFont(font);
}

}  // namespace

void fitCaption(QWidget* control, const QString& caption, int room)
{
    setStretch(control, stretchFor(control->font(), caption, room));
}

void fitCaption(QAbstractButton* button)
{
    fitCaption(button, shownCaption(button->text()), captionRoom(button));
}

void fitCaptions(std::initializer_list<QAbstractButton*> row)
{
    int stretch = 100;
    for (QAbstractButton* button : row)
        stretch = std::min(stretch, stretchFor(button->font(), shownCaption(button->text()), captionRoom(button)));
    for (QAbstractButton* button : row)
        setStretch(button, stretch);
}

}  // namespace about
