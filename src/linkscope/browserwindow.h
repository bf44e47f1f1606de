// SPDX-License-Identifier: GPL-3.0-or-later
// Linkscope's window: toolbar, address box, the page view and the menus of
// fixed links.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "linkscope/browserengine.h"
#include "linkscope/endpoints.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace linkscope {

class BrowserWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts up: the address box holds the starting address and the busy
    // watch runs; the start page is asked for once the window shows.
    BrowserWindow(std::unique_ptr<BrowserEngine> engine, const Endpoints& endpoints, QWidget* parent = nullptr);
    ~BrowserWindow() override;

    QString startingAddress;
    int boardCycle = 1;
    int faqCycle = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    void buildAddressLine();
    void buildMenus();
    void layOutWindow();
    void toolBarButtonClicked(const QString& key);
    void addressChosen();
    void busyWatchTicked();
    void pageLoaded();
    void openLink(Link link);
    void openAbout();

    std::unique_ptr<BrowserEngine> engine_;
    Endpoints endpoints_;

    QWidget* client_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QWidget* addressPanel_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QComboBox* addressBox_ = nullptr;
    QWidget* view_ = nullptr;
    QTimer* busyWatch_ = nullptr;
    bool started_ = false;  // the start page has been asked for
};

}  // namespace linkscope
