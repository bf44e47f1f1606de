// SPDX-License-Identifier: GPL-3.0-or-later
// Shared steps of the window tests: the program as start-up leaves it, in a
// temporary working folder of its own, and the user's ways of moving
// around in it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/captions.h"
#include "app/application.h"
#include "core/screen/screenrule.h"
#include "core/screen/twips.h"
#include "ui/common/calctext.h"
#include "ui/common/textcolour.h"
#include "ui/common/calcprogrambox.h"
#include "ui/mainwindow/mainwindow.h"

namespace barwright::test {

// One test's program: made and started in a fresh temporary working folder
// (start-up reads the working folder's data files), which is removed with
// it. Used like a pointer to the main window.
// A file of the working folder (or any path), read whole; empty when it
// cannot be read.
inline QByteArray readWorkFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the file `name`, as a test's fixture.
inline void writeWorkFile(const QString& name, const std::string& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class StartedProgram {
public:
    StartedProgram() = default;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram() { reset(); }

    // How a test starts the program: files put into the working folder
    // first (name, bytes), the screen's height, the shipped data folder.
    struct Start {
        bool active = true;
        std::optional<int> screenHeightTwips;
        std::vector<std::pair<QString, QByteArray>> files;
        QString shippedData;
        std::function<bool()> prepare;  // run in the working folder before start-up
        QString setFile;                // the set named on the command line
        QString settingsFile;           // the kept settings; empty: one of the test's own
    };

    // Makes the program; with `active`, shows the main window and waits
    // until it is active, so that focus events arrive.
    bool open(bool active = true) { return openWith({}, active); }

    // As open(), with `prepare` run in the fresh working folder before the
    // program starts (to put data files there for start-up to read).
    bool openWith(const std::function<bool()>& prepare, bool active = true)
    {
        Start start;
        start.active = active;
        start.prepare = prepare;
        return open(start);
    }

    bool open(const Start& start)
    {
        reset();
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid())
            return false;
        startDir_ = QDir::currentPath();
        if (!QDir::setCurrent(dir_->path()))
            return false;
        for (const auto& [name, bytes] : start.files) {
            QFile file(dir_->filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        if (start.prepare && !start.prepare())
            return false;
        StartOptions options;
        options.screenHeightTwips = start.screenHeightTwips;
        // Without a shipped folder of its own, a test reads only its working
        // folder's files.
        options.shippedData = start.shippedData.isEmpty() ? dir_->filePath(QStringLiteral("no-shipped-data"))
                                                          : start.shippedData;
        options.setFile = start.setFile;
        // A test never reads or writes the user's own settings.
        options.settingsFile = start.settingsFile.isEmpty() ? dir_->filePath(QStringLiteral("settings.ini"))
                                                            : start.settingsFile;
        app_ = std::make_unique<Application>(options);
        if (!start.active)
            return true;
        MainWindow& w = app_->mainWindow();
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        // The steps that follow the first frame (the lists, the palette
        // windows) have run, as they have by the time a user acts.
        app_->finishStartUp();
        return QTest::qWaitForWindowActive(&w);
    }

    void reset()
    {
        app_.reset();
        if (dir_) {
            QDir::setCurrent(startDir_);
            dir_.reset();
        }
    }

    MainWindow* get() const { return app_ ? &app_->mainWindow() : nullptr; }
    MainWindow* operator->() const { return get(); }
    MainWindow& operator*() const { return *get(); }
    operator MainWindow*() const { return get(); }
    MenuSetFiles* files() const { return app_ ? &app_->files() : nullptr; }
    Application* app() const { return app_.get(); }
    Palettes* palettes() const { return app_ ? &app_->palettes() : nullptr; }
    QString folder() const { return dir_ ? dir_->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString startDir_;
    std::unique_ptr<Application> app_;
};

// The View entries start-up leaves enabled on the screen the window shows on.
inline StartupEntries startupEntriesHere(const QWidget* w)
{
    return startupEntriesFor(pixelsToTwips(w->screen()->geometry().height(), w->logicalDpiY()));
}

// The entry "View Descriptions" as a small screen leaves it (the test
// screen may be a large one, where start-up disables it).
inline void enableViewDescriptions(MainWindow* w)
{
    w->setCommandEnabled(MenuCommand::ViewDescriptions, true);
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

// The main window's controls, found as a user's tools find them: by their
// names. A test fails at once when one is missing.
template <typename T = QWidget>
T* control(const QObject* w, const QString& name)
{
    T* found = w->findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}
inline QLineEdit* menuNameBox(const MainWindow* w) { return control<QLineEdit>(w, QStringLiteral("Title")); }
inline QLineEdit* itemBox(const MainWindow* w, int item) { return control<QLineEdit>(w, QStringLiteral("Item%1").arg(item)); }
// Item boxes 1..10 (slot 0 unused), as the window numbers them.
inline std::array<QLineEdit*, kEditedItems + 1> itemBoxes(const MainWindow* w)
{
    std::array<QLineEdit*, kEditedItems + 1> boxes{};
    for (int i = 1; i <= kEditedItems; ++i)
        boxes[i] = itemBox(w, i);
    return boxes;
}
inline QLineEdit* descriptionBox(const MainWindow* w, int d)
{
    return control<QLineEdit>(w, QStringLiteral("Description%1").arg(d));
}
inline CalcProgramBox* programBox(const MainWindow* w) { return control<CalcProgramBox>(w, QStringLiteral("tiprogram")); }
inline QRadioButton* kindButton(const MainWindow* w, int k)
{
    return control<QRadioButton>(w, QStringLiteral("ProgramOption%1").arg(k));
}
inline QLineEdit* promptLine(const MainWindow* w) { return control<QLineEdit>(w, QStringLiteral("comments")); }
inline QLabel* menuNumberLabel(const MainWindow* w) { return control<QLabel>(w, QStringLiteral("CurrentLable")); }
inline QLineEdit* itemNumberBox(const MainWindow* w) { return control<QLineEdit>(w, QStringLiteral("Text5")); }
inline QFrame* descriptionsPanel(const MainWindow* w) { return control<QFrame>(w, QStringLiteral("FrameDescriptions")); }
inline QPushButton* previousMenuButton(const MainWindow* w) { return control<QPushButton>(w, QStringLiteral("Command4")); }
inline QPushButton* nextMenuButton(const MainWindow* w) { return control<QPushButton>(w, QStringLiteral("Command3")); }
inline QPushButton* copyButton(const MainWindow* w) { return control<QPushButton>(w, QStringLiteral("CopyClipboardCmd")); }
// A menu of the menu bar (or a submenu), and a menu entry, by name.
inline QMenu* menuOf(const MainWindow* w, const char* name) { return control<QMenu>(w, QString::fromLatin1(name)); }
inline QAction* entryOf(const MainWindow* w, const char* name)
{
    return control<QAction>(w, QString::fromLatin1(name));
}

inline QString program(const MainWindow* w)
{
    return programBox(w)->toPlainText();
}
inline QString program(const MainWindow& w)
{
    return program(&w);
}

inline QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

using testcaptions::showsWholeCaption;

// The bytes of a box as the menu set would store them.
inline std::string bytesOf(const QLineEdit* box)
{
    return glyphsToBytes(box->text());
}

}  // namespace barwright::test
