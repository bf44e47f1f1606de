// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/webengine.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <functional>
#include <stdexcept>

#include "linkscope/browserrules.h"

namespace linkscope {

namespace {

// A page that follows web links only, opens no pop-ups and accepts no
// certificate that fails its checks.
class SafePage : public QWebEnginePage {
public:
    SafePage(QWebEngineProfile* profile, QObject* parent, std::function<void(const QUrl&)> refusedMainFrame)
        : QWebEnginePage(profile, parent), refusedMainFrame_(std::move(refusedMainFrame))
    {
        connect(this, &QWebEnginePage::certificateError, this,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (followsScheme(url.scheme().toStdString()))
            return true;
        if (isMainFrame)
            refusedMainFrame_(url);
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<void(const QUrl&)> refusedMainFrame_;
};

}  // namespace

WebEngineBrowser::WebEngineBrowser()
{
    // The program's default profile is off the record: Linkscope keeps no
    // files.
    profile_ = QWebEngineProfile::defaultProfile();
    connect(profile_, &QWebEngineProfile::downloadRequested, this, &WebEngineBrowser::downloadRequested);

    page_ = new SafePage(profile_, nullptr, [this](const QUrl& refused) {
        // The address asked for was refused: it never starts loading. (A
        // link the page follows on its own may be refused meanwhile; that
        // changes nothing here.)
        if (awaitingStart_ && refused == requested_)
            busy_ = awaitingStart_ = false;
    });
    QWebEngineSettings* settings = page_->settings();
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    // PDF documents (the tip list) open in the engine's own viewer.
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    connect(page_, &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::loadingChanged);

    view_ = new QWebEngineView();
    view_->setPage(page_);
}

WebEngineBrowser::~WebEngineBrowser()
{
    delete view_.data();
    delete page_;
}

QWidget* WebEngineBrowser::view()
{
    return view_;
}

void WebEngineBrowser::navigate(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || url.isEmpty())
        throw std::invalid_argument("not an address");
    if (!followsScheme(url.scheme().toStdString()))
        throw std::invalid_argument("not a web address");
    // busy from the request on, as the busy watch expects; the engine
    // reports the start of the load a little later.
    busy_ = awaitingStart_ = true;
    requested_ = url;
    page_->load(url);
}

void WebEngineBrowser::goBack()
{
    if (!page_->history()->canGoBack())
        return;
    busy_ = awaitingStart_ = true;
    requested_.clear();
    page_->triggerAction(QWebEnginePage::Back);
}

void WebEngineBrowser::goForward()
{
    if (!page_->history()->canGoForward())
        return;
    busy_ = awaitingStart_ = true;
    requested_.clear();
    page_->triggerAction(QWebEnginePage::Forward);
}

void WebEngineBrowser::refresh()
{
    if (page_->url().isEmpty())
        return;
    busy_ = awaitingStart_ = true;
    requested_.clear();
    page_->triggerAction(QWebEnginePage::Reload);
}

void WebEngineBrowser::stop()
{
    const bool halting = busy_;
    page_->triggerAction(QWebEnginePage::Stop);
    if (halting) {
        busy_ = false;
        dropStoppedReport_ = !awaitingStart_;
        awaitingStart_ = false;
        downloadComplete();
    }
}

bool WebEngineBrowser::busy() const
{
    return busy_;
}

QString WebEngineBrowser::locationName() const
{
    return page_->title();
}

QString WebEngineBrowser::locationUrl() const
{
    return page_->url().toString();
}

void WebEngineBrowser::loadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        // The engine reports a halted load before it starts the next one.
        dropStoppedReport_ = false;
        awaitingStart_ = false;
        busy_ = true;
        return;
    }
    if (dropStoppedReport_) {
        dropStoppedReport_ = false;  // the halted load, already reported by stop
        return;
    }
    busy_ = false;
    downloadComplete();
}

void WebEngineBrowser::downloadRequested(QWebEngineDownloadRequest* download)
{
    // Anything the engine cannot show is offered for saving; nothing is
    // saved unless the user names a file.
    const QString suggested = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    const QString target = QFileDialog::getSaveFileName(view_, tr("Save File"), suggested);
    if (target.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo info(target);
    download->setDownloadDirectory(info.absolutePath());
    download->setDownloadFileName(info.fileName());
    download->accept();
}

}  // namespace linkscope
