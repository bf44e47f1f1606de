// SPDX-License-Identifier: GPL-3.0-or-later
// Answering the modal windows a flow brings up (save windows, questions,
// messages) with real keys, in the order a test expects them.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>

namespace barwright::test {

// Answers the modal windows that come up, in the order expected. A window
// that is not the next one expected is closed and noted, so a wrong turn
// fails the test instead of hanging it.
class ModalScript {
public:
    ModalScript()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

    // `ready`: the window is up but not yet ready for the user (a save
    // window still reading its folder has its Save button disabled); the
    // script waits for it.
    template <class Window>
    void then(std::function<void(Window*)> act, std::function<bool(Window*)> ready = {})
    {
        steps_.push_back({[](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                          [ready](QWidget* w) { return !ready || ready(static_cast<Window*>(w)); },
                          [act](QWidget* w) { act(static_cast<Window*>(w)); }});
    }

    // A save window is ready once its folder is read and Save can be pressed.
    static bool saveEnabled(QFileDialog* dialog)
    {
        auto* box = dialog->findChild<QDialogButtonBox*>();
        return box && box->button(QDialogButtonBox::Save) && box->button(QDialogButtonBox::Save)->isEnabled();
    }

    void thenSaveAs(std::function<void(QFileDialog*)> act) { then<QFileDialog>(std::move(act), &saveEnabled); }

    bool done() const { return steps_.empty(); }
    QStringList unexpected;

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<bool(QWidget*)> ready;
        std::function<void(QWidget*)> act;
    };

    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (steps_.empty() || !steps_.front().matches(w)) {
            QString what = QString::fromLatin1(w->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(w))
                what += QStringLiteral(": ") + box->text();
            unexpected << what;
            steps_.clear();  // the road has left the script
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            return;
        }
        if (!steps_.front().ready(w))
            return;
        const Step step = steps_.front();
        steps_.pop_front();
        step.act(w);
    }

    std::deque<Step> steps_;
    QTimer timer_;
};

inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // typing replaces it all
    QTest::keyClicks(edit, text);
}

// In the save window: picks the filter `downs` places below the first with
// the keyboard and types the file name; then, once Save can be pressed
// (the window checks the name against the folder it reads), presses Enter.
inline void saveAs(ModalScript& script, const QString& typed, int downs = 0)
{
    script.thenSaveAs([typed, downs](QFileDialog* dialog) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        for (int k = 0; k < downs; ++k)
            QTest::keyClick(combo, Qt::Key_Down);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        typeInto(edit, typed);
    });
    script.thenSaveAs([](QFileDialog* dialog) {
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
}

// In the name question: notes the name offered, types `typed` over it
// (unless empty) and presses Enter.
inline std::function<void(QInputDialog*)> answerName(QString* offered, const QString& typed)
{
    return [offered, typed](QInputDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        *offered = edit->text();
        if (!typed.isEmpty())
            typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

inline std::function<void(QMessageBox*)> readMessage(QString* text)
{
    return [text](QMessageBox* box) {
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

}  // namespace barwright::test
