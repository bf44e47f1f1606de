// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/previewwindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/preview/previewpainter.h"

namespace barwright {

namespace {
// Scale used only for the size hint: the view first asks for three screen pixels per calculator
// pixel.
constexpr int kStartScale = 3;
const QColor kBezelColor{0x3A, 0x3D, 0x42};
}  // namespace

CalcScreenView::CalcScreenView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// updateGeometry() is called only when the image size changes, because both size hints depend on
// that size, e.g. when switching between models with different screens.
void CalcScreenView::setImage(QImage image)
{
    const bool resized = image.size() != image_.size();
    image_ = std::move(image);
    if (resized)
        updateGeometry();
    update();
}

// Returns the largest whole factor that fits both dimensions, and never less than 1. E.g. a
// 500x300 widget with a 160x100 image gives min(3, 3) = 3, and a 100x100 widget gives 1 even
// though the image does not fit.
int CalcScreenView::scale() const
{
    if (image_.isNull())
        return 1;
    return std::max(1, std::min(width() / image_.width(), height() / image_.height()));
}

QRect CalcScreenView::screenRect() const
{
    const QSize size = image_.size() * scale();
    // Centres the scaled image. With scale 1 in a widget that is too small, the offsets go
    // negative and the image is cut equally on both sides.
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize CalcScreenView::sizeHint() const
{
    // With no image this is 480x300 (160x100 times 3). Otherwise it is the image times 3 plus 16
    // pixels of bezel in each direction.
    return image_.isNull() ? QSize(160, 100) * kStartScale : image_.size() * kStartScale + QSize(16, 16);
}

QSize CalcScreenView::minimumSizeHint() const
{
    return image_.isNull() ? QSize(160, 100) : image_.size();
}

void CalcScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBezelColor);
    if (image_.isNull())
        return;
    // Smoothing is turned off so that each calculator pixel becomes a sharp square block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(screenRect(), image_);
}

ToolbarPreviewWindow::ToolbarPreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), view_(new CalcScreenView(this)),
      ti89_(new QRadioButton(tr("TI-89"), this)),
      ti92_(new QRadioButton(tr("TI-92 Plus / Voyage 200"), this))
{
    setWindowTitle(tr("Toolbar Preview"));
    view_->setObjectName("calcScreen");
    ti89_->setObjectName("ti89");
    ti92_->setObjectName("ti92Plus");
    ti89_->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(ti89_);
    group->addButton(ti92_);
    // Only ti89_ is connected. In the exclusive group, checking ti92_ unchecks ti89_, so this one
    // signal covers both choices.
    connect(ti89_, &QRadioButton::toggled, this, [this](bool on) {
        setModel(on ? CalcModel::Ti89 : CalcModel::Ti92Plus);
    });

    auto* models = new QHBoxLayout;
    models->addWidget(ti89_);
    models->addWidget(ti92_);
    models->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(models);
    layout->addWidget(view_, 1);

    // Until a set arrives, the view shows the empty screen of the current model with no menus.
    view_->setImage(paintToolbarPreview(layoutToolbarPreview({}, model_, 0, 0)));
}

void ToolbarPreviewWindow::setModel(CalcModel model)
{
    if (model == model_)
        return;
    model_ = model;
    (model == CalcModel::Ti89 ? ti89_ : ti92_)->setChecked(true);
    // When visible, the kept menus_ are laid out again for the new model. When hidden, only the
    // empty screen of the new model is drawn, and preview_ is left as it was.
    if (isVisible())
        redraw();
    else
        view_->setImage(paintToolbarPreview(layoutToolbarPreview({}, model_, 0, 0)));
}

void ToolbarPreviewWindow::showSet(const MenuSet& set, ToolbarKind kind, int currentMenu,
                                   int currentItem)
{
    // While hidden, the arguments are ignored. The menus are dropped once, and stale_ makes the
    // next showEvent ask for the set again.
    if (!isVisible()) {
        if (!stale_) {
            stale_ = true;
            menus_.clear();
        }
        return;
    }
    // The built menus and both positions are kept so that a later setModel can redraw without the
    // set.
    menus_ = buildCalcMenus(set, kind);
    currentMenu_ = currentMenu;
    currentItem_ = currentItem;
    stale_ = false;
    redraw();
}

void ToolbarPreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The receiver of setRequested is expected to call showSet. Since the window is now visible,
    // that call redraws and clears stale_.
    if (stale_)
        emit setRequested();
}

void ToolbarPreviewWindow::redraw()
{
    // preview_ is stored as well as drawn so that preview() reports exactly what is on the screen.
    preview_ = layoutToolbarPreview(menus_, model_, currentMenu_, currentItem_);
    view_->setImage(paintToolbarPreview(preview_));
}

}  // namespace barwright
