// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser window needs of a web browser component.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace linkscope {

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;

    // The widget that shows the pages; the window places and sizes it.
    virtual QWidget* view() = 0;

    // Starts loading `address`, the text as the user or the link table gave
    // it. Throws std::exception for a request refused at once.
    virtual void navigate(const QString& address) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh() = 0;
    // Cancels loading. A load it halts is reported finished before it
    // returns, and only then.
    virtual void stop() = 0;

    virtual bool busy() const = 0;            // loading
    virtual QString locationName() const = 0; // the current page's title
    virtual QString locationUrl() const = 0;  // the current page's address

    // Called each time a load has finished, halted or failed.
    void setDownloadComplete(std::function<void()> handler) { downloadComplete_ = std::move(handler); }

protected:
    void downloadComplete()
    {
        if (downloadComplete_)
            downloadComplete_();
    }

private:
    std::function<void()> downloadComplete_;
};

}  // namespace linkscope
