// SPDX-License-Identifier: GPL-3.0-or-later
// Linkscope's window: toolbar, address box, the page view and the menus of
// fixed links.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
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

class frmBrowser : public QMainWindow {
    Q_OBJECT
public:
    // Starts up: the address box holds the starting address and the busy
    // watch runs; the start page is asked for once the window shows.
    frmBrowser(std::unique_ptr<BrowserEngine> engine, const Endpoints& endpoints, QWidget* parent = nullptr);
    ~frmBrowser() override;

    QString StartingAddress;
    std::int16_t BoardToggle = 1;
    std::int16_t FaqToggle = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    void buildAddressLine();
    void buildMenus();
    void Form_Resize();
    void tbToolBar_ButtonClick(const QString& key);
    void cboAddress_Click();
    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void openLink(Link link);
    void openAbout();

    std::unique_ptr<BrowserEngine> engine_;
    Endpoints endpoints_;

    QWidget* client_ = nullptr;
    QToolBar* tbToolBar = nullptr;
    QWidget* picAddress = nullptr;
    QLabel* lblAddress = nullptr;
    QComboBox* cboAddress = nullptr;
    QWidget* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;
    bool started_ = false;  // the start page has been asked for
};

}  // namespace linkscope
