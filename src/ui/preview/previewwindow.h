// SPDX-License-Identifier: GPL-3.0-or-later
// The floating "Toolbar Preview" window: the calculator's screen as the
// program of the selected kind leaves it, scaled up by a whole number so
// its pixels stay sharp, with a choice of calculator model.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "core/menuset/menuset.h"
#include "core/program/generators.h"
#include "core/preview/toolbarlayout.h"

class QRadioButton;

namespace barwright {

// Shows a calculator screen image at the largest whole scale that fits,
// centred on a dark bezel.
class CalcScreenView : public QWidget {
    Q_OBJECT
public:
    explicit CalcScreenView(QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }

    int scale() const;           // screen pixels per calculator pixel
    QRect screenRect() const;    // where the calculator screen is drawn

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class ToolbarPreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarPreviewWindow(QWidget* parent = nullptr);

    CalcModel model() const { return model_; }
    void setModel(CalcModel model);

    // What is drawn now, for those who look at the screen.
    const ToolbarPreview& preview() const { return preview_; }
    CalcScreenView* screenView() const { return view_; }

public slots:
    // Redraws the screen from the set: the menus the program of `kind`
    // builds, the tab of `currentMenu` opened, the row of `currentItem`
    // highlighted. While the window is hidden this returns at once and
    // keeps nothing; the window asks again (setRequested) when shown.
    void showSet(const barwright::MenuSet& set, barwright::ToolbarKind kind, int currentMenu,
                 int currentItem = 1);

signals:
    // The window has become visible after sets were offered while it was
    // hidden (or before any set): send the current set to showSet.
    void setRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    CalcModel model_ = CalcModel::Ti89;
    bool stale_ = true;
    // Derived from the last set shown, so that a change of model redraws
    // without asking for the set again.
    std::vector<CalcMenu> menus_;
    int currentMenu_ = 1;
    int currentItem_ = 1;
    ToolbarPreview preview_;
    CalcScreenView* view_;
    QRadioButton* ti89_;
    QRadioButton* ti92_;
};

}  // namespace barwright
