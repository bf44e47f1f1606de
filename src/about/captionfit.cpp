#include "about/captionfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace about {

QString ShownCaption(const QString& caption)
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

int CaptionRoom(const QAbstractButton* button)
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

constexpr int kNarrowest = 70;  // percent of the font's width

// The widest cut of `font` in which `caption` takes no more than `room`.
int stretchFor(QFont font, const QString& caption, int room)
{
    for (int stretch = 100; stretch > kNarrowest; stretch -= 5) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            return stretch;
    }
    return kNarrowest;
}

void setStretch(QWidget* control, int stretch)
{
    QFont font = control->font();
    // A caption that fits keeps the font as it is.
    font.setStretch(stretch == 100 ? int(QFont::AnyStretch) : stretch);
    control->setFont(font);
}

}  // namespace

void FitCaption(QWidget* control, const QString& caption, int room)
{
    setStretch(control, stretchFor(control->font(), caption, room));
}

void FitCaption(QAbstractButton* button)
{
    FitCaption(button, ShownCaption(button->text()), CaptionRoom(button));
}

void FitCaptions(std::initializer_list<QAbstractButton*> row)
{
    int stretch = 100;
    for (QAbstractButton* button : row)
        stretch = std::min(stretch, stretchFor(button->font(), ShownCaption(button->text()), CaptionRoom(button)));
    for (QAbstractButton* button : row)
        setStretch(button, stretch);
}

}  // namespace about
