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

    void navigate(const QString& address) override
    {
        calls << QStringLiteral("Navigate ") + address;
        if (refused.contains(address))
            throw std::invalid_argument("refused");
        loading = true;
    }
    void goBack() override
    {
        calls << QStringLiteral("GoBack");
        if (noHistory)
            throw std::runtime_error("no history");
    }
    void goForward() override
    {
        calls << QStringLiteral("GoForward");
        if (noHistory)
            throw std::runtime_error("no history");
    }
    void refresh() override
    {
        calls << QStringLiteral("Refresh");
        loading = true;
    }
    void stop() override
    {
        calls << QStringLiteral("Stop");
        if (loading) {
            loading = false;
            downloadComplete();
        }
    }
    bool busy() const override { return loading; }
    QString locationName() const override { return title; }
    QString locationUrl() const override { return url; }

    // The load in progress ends with this page.
    void finish(const QString& pageTitle, const QString& pageUrl)
    {
        loading = false;
        title = pageTitle;
        url = pageUrl;
        downloadComplete();
    }

    QStringList calls;
    QSet<QString> refused;  // addresses refused at once
    bool noHistory = false;
    bool loading = false;  // a load is in progress
    QString title;
    QString url;

private:
    QWidget view_;
};

}  // namespace browsertest
