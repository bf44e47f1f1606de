// SPDX-License-Identifier: GPL-3.0-or-later
// Answering the message boxes a test brings up, and reading what they said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace barwright::test {

// What a message box showed.
struct Shown {
    bool seen = false;
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers every message box that comes up while it lives with `answer` (or
// with the box's first button when it has no such button), remembering each.
// An unexpected box therefore never hangs a test: it is answered and shows
// up in `all`.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown.seen = true;
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.informative = box->informativeText();
            shown.icon = box->icon();
            shown.defaultButton = box->standardButton(box->defaultButton());
            all.push_back(shown);
            QAbstractButton* button = box->button(answer);
            if (!button)
                button = box->buttons().value(0);
            button->click();
        });
        timer_.start(10);
    }

    Shown shown;             // the last box
    std::vector<Shown> all;  // every box, in order

private:
    QTimer timer_;
};

// Runs `action`; a message box it opens is read and closed. Returns the
// message's text, or nothing when no message came.
template <class Action>
QString messageFrom(Action action)
{
    BoxAnswerer answerer(QMessageBox::Ok);
    action();
    QCoreApplication::processEvents();
    return answerer.shown.seen ? answerer.shown.text : QString();
}

}  // namespace barwright::test
