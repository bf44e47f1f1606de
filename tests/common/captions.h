// Whether a control shows its whole caption: the shown caption's width in
// the control's font against the room the style draws it in (beside a
// radio button's indicator; inside a push button's frame and margin; a
// label's width).
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace testcaptions {

inline bool showsWholeCaption(const QWidget* c, const QString& shown)
{
    int room = c->width();
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        if (qobject_cast<const QRadioButton*>(b))
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b).width();
        else
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width() -
                   b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
    }
    return QFontMetrics(c->font()).horizontalAdvance(shown) <= room;
}

}  // namespace testcaptions
