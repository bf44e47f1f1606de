// SPDX-License-Identifier: GPL-3.0-or-later
// The browser component on Qt WebEngine, following only web addresses.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include "linkscope/browserengine.h"

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class QWebEngineLoadingInfo;
class QWebEngineDownloadRequest;

namespace linkscope {

class WebEngineBrowser : public QObject, public BrowserEngine {
    Q_OBJECT
public:
    WebEngineBrowser();
    ~WebEngineBrowser() override;

    QWidget* view() override;
    // Text without a scheme is read as the user meant it ("ticalc.org" is a
    // web address); only http and https addresses are loaded.
    void navigate(const QString& address) override;
    void goBack() override;
    void goForward() override;
    void refresh() override;
    void stop() override;
    bool busy() const override;
    QString locationName() const override;
    QString locationUrl() const override;

    QWebEnginePage* page() const { return page_; }

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void downloadRequested(QWebEngineDownloadRequest* download);

    QWebEngineProfile* profile_ = nullptr;  // not ours
    QWebEnginePage* page_ = nullptr;
    QPointer<QWebEngineView> view_;
    bool busy_ = false;
    // stop reports the halted load at once; the engine's own report of it,
    // which comes later, is dropped.
    bool dropStoppedReport_ = false;
    // Asked to load, and the engine has not yet said it started.
    bool awaitingStart_ = false;
    QUrl requested_;  // the address navigate last asked for
};

}  // namespace linkscope
