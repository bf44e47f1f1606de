// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/framecache.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace barwright {
namespace {

// What a box's frame looks like: all that the style reads to draw it.
struct FrameLook {
    QSize size;
    qreal ratio = 1;
    int state = 0;
    int direction = 0;
    int lineWidth = 0;
    int midLineWidth = 0;
    int features = 0;
    int shape = 0;
    QList<QRgb> colours;  // every role of the palette's current group

    bool operator==(const FrameLook& other) const = default;
};

size_t qHash(const FrameLook& look, size_t seed = 0)
{
    seed = qHashMulti(seed, look.size.width(), look.size.height(), look.ratio, look.state, look.direction,
                      look.lineWidth, look.midLineWidth, look.features, look.shape);
    return qHashRange(look.colours.begin(), look.colours.end(), seed);
}

class FrameCacheStyle : public QProxyStyle {
public:
    explicit FrameCacheStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || !frame || !painter || option->rect.isEmpty() ||
            painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        FrameLook look;
        look.size = option->rect.size();
        look.ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        look.state = int(option->state);
        look.direction = int(option->direction);
        look.lineWidth = frame->lineWidth;
        look.midLineWidth = frame->midLineWidth;
        look.features = int(frame->features);
        look.shape = int(frame->frameShape);
        look.colours.reserve(QPalette::NColorRoles);
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            look.colours.append(option->palette.color(QPalette::ColorRole(role)).rgba());

        auto found = frames_.constFind(look);
        if (found == frames_.constEnd()) {
            // A few looks at a time: sizes and states of a window's boxes.
            if (frames_.size() >= 32)
                frames_.clear();
            QImage image((QSizeF(look.size) * look.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(look.ratio);
            image.fill(Qt::transparent);
            QStyleOptionFrame at(*frame);
            at.rect = QRect(QPoint(0, 0), look.size);
            QPainter onImage(&image);
            QProxyStyle::drawPrimitive(element, &at, &onImage, widget);
            onImage.end();
            found = frames_.insert(look, image);
        }
        painter->drawImage(option->rect.topLeft(), *found);
    }

private:
    mutable QHash<FrameLook, QImage> frames_;
};

}  // namespace

void useFrameCache(QLineEdit* box)
{
    static QPointer<QStyle> shared;
    if (!shared) {
        // Only the Fusion style draws a box's frame from its size, colours
        // and state alone; others animate it (hover and focus fading in)
        // or are a desktop's own changes to a style (a proxy): their boxes
        // draw as before. The proxy owns a Fusion style of its own.
        const QStyle* app = QApplication::style();
        if (qobject_cast<const QProxyStyle*>(app) || app->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return;
        QStyle* base = QStyleFactory::create(app->name());
        if (!base)
            return;
        shared = new FrameCacheStyle(base);
        shared->setParent(qApp);
    }
    box->setStyle(shared);
}

}  // namespace barwright
