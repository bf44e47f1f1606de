// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the message boxes a test brings up, and notes what they said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace abouttest {

struct SeenMessage {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Every 10 ms it looks for an active modal QMessageBox, notes its caption, text and icon, then
// presses OK or rejects the box. The timer also fires inside the box's own modal loop, so a test's
// click that opens a message box returns.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Nothing is noted while no message box is up or while it is not yet shown.
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok)
                ok->click();
            else
                box->reject();
        });
        timer_.start();
    }

    QList<SeenMessage> seen;

private:
    QTimer timer_;
};

}  // namespace abouttest
