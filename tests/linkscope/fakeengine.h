// SPDX-License-Identifier: GPL-3.0-or-later
// A browser component that loads nothing: it notes what it was asked and
// finishes loads when the test says so.
#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

#include "linkscope/browserengine.h"

namespace browsertest {

class FakeEngine : public linkscope::BrowserEngine {
public:
    QWidget* view() override { return &view_; }

    void Navigate(const QString& address) override
    {
        calls << QStringLiteral("Navigate ") + address;
        if (refused.contains(address))
            throw std::invalid_argument("refused");
        busy = true;
    }
    void GoBack() override
    {
        calls << QStringLiteral("GoBack");
        if (noHistory)
            throw std::runtime_error("no history");
    }
    void GoForward() override
    {
        calls << QStringLiteral("GoForward");
        if (noHistory)
            throw std::runtime_error("no history");
    }
    void Refresh() override
    {
        calls << QStringLiteral("Refresh");
        busy = true;
    }
    void Stop() override
    {
        calls << QStringLiteral("Stop");
        if (busy) {
            busy = false;
            DownloadComplete();
        }
    }
    bool Busy() const override { return busy; }
    QString LocationName() const override { return title; }
    QString LocationURL() const override { return url; }

    // The load in progress ends with this page.
    void finish(const QString& pageTitle, const QString& pageUrl)
    {
        busy = false;
        title = pageTitle;
        url = pageUrl;
        DownloadComplete();
    }

    QStringList calls;
    QSet<QString> refused;  // addresses refused at once
    bool noHistory = false;
    bool busy = false;
    QString title;
    QString url;

private:
    QWidget view_;
};

}  // namespace browsertest
