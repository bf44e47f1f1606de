// Shared steps of the main window tests: a shown and active window, and the
// user's ways of moving around in it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "editor/calctext.h"
#include "editor/mainform.h"

namespace barwright::test {

// The window as the user gets it, active so that focus events arrive.
inline std::unique_ptr<MainForm> openMainForm()
{
    auto w = std::make_unique<MainForm>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// A click with the mouse: the focus moves as it does for the user.
inline void clickInto(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, w->height() / 2));
}

// Clicks into a box and replaces its text as a paste would (the box's
// validator has its say).
inline void enter(QLineEdit* box, const QString& text)
{
    clickInto(box);
    box->selectAll();
    if (text.isEmpty())
        box->del();
    else
        box->insert(text);
}

inline QString program(const MainForm& w)
{
    return w.tiprogram->toPlainText();
}

inline QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

inline const QColor kRed(255, 0, 0);

// The bytes of a box as the menu set would store them.
inline std::string bytesOf(const QLineEdit* box)
{
    return glyphsToBytes(box->text());
}

}  // namespace barwright::test
