// SPDX-License-Identifier: GPL-3.0-or-later
// A box whose frame comes from the cache looks, pixel for pixel, as the
// application's style draws it, in every state, at every size, the first
// time and from the cache.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QtTest>

#include "ui/common/framecache.h"

using namespace barwright;

namespace {

// The box's panel and frame as `style` draws them, at (3, 3) on the main
// window's pale yellow.
QImage drawn(QStyle* style, const QStyleOptionFrame& option, const QWidget* box)
{
    QImage image(option.rect.size() + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 255, 192));
    QPainter painter(&image);
    QStyleOptionFrame at(option);
    at.rect.translate(3, 3);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &at, &painter, box);
    return image;
}

}  // namespace

class FrameCacheTest : public QObject {
    Q_OBJECT

private slots:
    void framesLookAsTheStyleDrawsThem()
    {
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QSKIP("the cache serves the Fusion style only");
        QLineEdit box;
        useFrameCache(&box);
        QVERIFY(box.style() != QApplication::style());

        struct Case {
            const char* name;
            QSize size;
            QStyle::State state;
            QColor base;  // the box's background
        };
        const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Sunken;
        const Case cases[] = {
            {"an item box", {209, 19}, plain, Qt::white},
            {"the title box, focused", {201, 19}, plain | QStyle::State_HasFocus, Qt::white},
            {"a description box", {337, 19}, plain, Qt::white},
            {"under the mouse", {209, 19}, plain | QStyle::State_MouseOver, Qt::white},
            {"disabled", {209, 19}, QStyle::State_Sunken, Qt::white},
            {"the first description's grey", {337, 19}, plain, QColor(240, 240, 240)},
            {"the title box, no longer focused", {201, 19}, plain, Qt::white},
            {"focused again", {201, 19}, plain | QStyle::State_HasFocus, Qt::white},
        };
        for (const Case& c : cases) {
            QStyleOptionFrame option;
            option.initFrom(&box);
            option.rect = QRect(QPoint(0, 0), c.size);
            option.state = c.state;
            option.palette.setColor(QPalette::Base, c.base);
            option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
            option.midLineWidth = 0;
            option.features = QStyleOptionFrame::None;
            const QImage expected = drawn(QApplication::style(), option, &box);
            QCOMPARE(drawn(box.style(), option, &box), expected);  // drawn, then kept
            QVERIFY2(drawn(box.style(), option, &box) == expected, c.name);  // from the cache
        }
    }
};

QTEST_MAIN(FrameCacheTest)
#include "framecache_test.moc"
