// SPDX-License-Identifier: GPL-3.0-or-later
// The about box as the user sees it: its texts, the keys and buttons that
// close it, the one box per program, and the System Info button.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "common/captions.h"
#include "about/aboutinfo.h"
#include "about/aboutbox.h"
#include "about/sysinfoplatform.h"
#include "fakesystem.h"
#include "messageanswerer.h"

using about::AboutInfo;
using about::AboutBox;

namespace {

// The description contains " for Windows", which the box replaces with the name of the running
// system.
const QString kBarwrightDescription = QStringLiteral(
    "Barwright for Windows was developed to enable the user to quickly create, load, save and trade menus for "
    "the TI-89 and TI-92 Calculator. ");

// AboutInfo with the fourth member left empty, used by the tests that do not check texts.
AboutInfo barwrightInfo()
{
    return {QStringLiteral("Barwright"), QStringLiteral("2.0.56"), kBarwrightDescription, {}};
}

// Looks a label up by object name. A missing label gives "<no name>" instead of a null pointer, so
// the comparison fails with a readable message.
QString labelText(QWidget* box, const char* name)
{
    auto* label = box->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Counts only visible AboutBox top-level widgets; hidden ones do not count.
int visibleAboutBoxes()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<AboutBox*>(widget) && widget->isVisible())
            ++count;
    return count;
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Each test runs with a fresh temporary directory as the current directory, so anything
    // written with relative paths (the scripts in systemStarterStartsThePathWhole) lands there.
    void init()
    {
        work_ = std::make_unique<QTemporaryDir>();
        QVERIFY(work_->isValid());
        QVERIFY(QDir::setCurrent(work_->path()));
    }

    // Deletes every AboutBox, visible or not. showAbout returns an existing box (see
    // oneBoxPerProgram), so the next test gets a new one. The current directory is moved off the
    // temporary directory before that directory is removed.
    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<AboutBox*>(widget))
                delete widget;
        QDir::setCurrent(QDir::tempPath());
        work_.reset();
    }

    // Two programs share one box. The rows differ in title, version and description, and the
    // caption and version line are derived from them.
    void showsTheProgramsTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("versionLine");
        QTest::newRow("Barwright") << "Barwright" << "2.0.56" << kBarwrightDescription << "About Barwright"
                                   << "Version 2.0.56";
        QTest::newRow("Linkscope")
            << "Linkscope" << "1.0.3"
            << "Barwright for Windows was developed to enable the user to quickly navigate to all the major TI "
               "sites. "
            << "About Linkscope" << "Version 1.0.3";
    }

    void showsTheProgramsTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QString, description);
        QFETCH(QString, caption);
        QFETCH(QString, versionLine);

        // showAbout returns the box already shown, with no parent window.
        AboutBox* box = about::showAbout({title, version, description, {}});
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(labelText(box, "lblTitle"), title);
        QCOMPARE(labelText(box, "lblVersion"), versionLine);
        // The description names the system the program runs on.
        const QString system = QString::fromStdString(about::runningSystemName());
        // Expected description: " for Windows" becomes " for " plus the system name, or is removed
        // when the name is empty. E.g. on Linux: "Barwright for Linux was developed ...".
        QString shown = description;
        shown.replace(QStringLiteral(" for Windows"), system.isEmpty() ? QString() : QStringLiteral(" for ") + system);
        QCOMPARE(labelText(box, "lblDescription"), shown);
#ifdef __linux__
        // Checks the Linux wording directly as well, not only through the same replacement the box
        // does.
        QVERIFY(labelText(box, "lblDescription").startsWith(QStringLiteral("Barwright for Linux was developed")));
#endif
        QVERIFY(!labelText(box, "lblDisclaimer").isEmpty());
        // The icon label must hold a pixmap.
        QVERIFY(!box->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // OK is the default button, which is why Enter closes the box in closesAndComesBackFresh.
        QVERIFY(ok->isDefault());
        QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
                 QStringLiteral("&System Info..."));
        // The fonts here are wider than the ones the places were drawn for:
        // a caption is narrowed rather than cut.
        QVERIFY(testcaptions::showsWholeCaption(ok, QStringLiteral("OK")));
        QVERIFY(testcaptions::showsWholeCaption(box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                                                QStringLiteral("System Info...")));
        // The box is modeless and has no parent, which outlivesTheWindowThatOpenedIt relies on.
        QVERIFY(!box->isModal());
        QVERIFY(box->parentWidget() == nullptr);
    }

    // OK, Enter, Esc and the close box each close the box; the next showing
    // makes a fresh one.
    void closesAndComesBackFresh_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK clicked") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }

    // The QPointer becomes null only once the box is deleted, so QTRY_VERIFY waits for deletion,
    // not just hiding. The next showAbout must then make a new box.
    void closesAndComesBackFresh()
    {
        QFETCH(QString, how);
        QPointer<AboutBox> box = about::showAbout(barwrightInfo());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Making the box the active window sends the simulated keys to it.
        QApplication::setActiveWindow(box);
        if (how == QLatin1String("ok"))
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        QTRY_VERIFY(box.isNull());
        QCOMPARE(visibleAboutBoxes(), 0);

        AboutBox* again = about::showAbout(barwrightInfo());
        QVERIFY(again->isVisible());
        QCOMPARE(labelText(again, "lblVersion"), QStringLiteral("Version 2.0.56"));
    }

    // A second showAbout while a box exists returns the same box and opens no second window.
    void oneBoxPerProgram()
    {
        AboutBox* first = about::showAbout(barwrightInfo());
        AboutBox* second = about::showAbout(barwrightInfo());
        QCOMPARE(second, first);
        QCOMPARE(visibleAboutBoxes(), 1);
    }

    // The box belongs to no window: it stays when the window that opened it
    // closes, and the program runs until the box is closed too.
    void outlivesTheWindowThatOpenedIt()
    {
        // WA_DeleteOnClose makes closing the opener delete it, which openerAlive then shows.
        auto* opener = new QMainWindow;
        opener->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMainWindow> openerAlive = opener;
        QPointer<AboutBox> box;
        bool boxOpenAfterOpenerClosed = false;
        bool quitWhileBoxOpen = false;
        // Records at quit time whether the box was still visible, i.e. whether the program ended
        // too early.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitWhileBoxOpen = box && box->isVisible(); });

        QTimer::singleShot(0, this, [&] {
            opener->show();
            box = about::showAbout(barwrightInfo());
            opener->close();
            QTimer::singleShot(0, this, [&] {
                boxOpenAfterOpenerClosed = openerAlive.isNull() && box && box->isVisible();
                if (box)
                    box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
        });
        // Should the program not end by itself, the test fails instead of hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Exit code 2 makes the QCOMPARE(code, 0) below fail.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
        watchdog.start(60000);

        // The global quit setting is restored so that later tests keep their own behaviour.
        const bool quitOnLast = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(true);
        const int code = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(quitOnLast);
        // The lambda captures locals by reference that go out of scope after this test, so it is
        // disconnected.
        disconnect(qApp, &QCoreApplication::aboutToQuit, this, nullptr);

        QCOMPARE(code, 0);
        QVERIFY(boxOpenAfterOpenerClosed);
        QVERIFY(!quitWhileBoxOpen);
    }

    // Both rows leave the starter knowing no files. The first gives the registry no values at all.
    // The second gives a PATH that names a program the starter cannot find.
    void sysInfoUnavailable_data()
    {
        QTest::addColumn<bool>("pathPresent");
        QTest::newRow("no registry values") << false;
        QTest::newRow("PATH names a missing program") << true;
    }

    // Every failure ends in the one message, captioned with the program's
    // title; the box stays open and the button works again.
    void sysInfoUnavailable()
    {
        QFETCH(bool, pathPresent);
        abouttest::Keys keys;
        if (pathPresent)
            keys[about::kMsinfoKey]["PATH"] = {about::kRegSz, abouttest::withZero("C:\\gone\\msinfo32.exe")};
        AboutBox* box = about::showAbout(barwrightInfo());
        // A raw pointer is kept before ownership moves into the box, so the attempts can be read
        // afterwards.
        auto starter = std::make_unique<abouttest::FakeStarter>(std::set<std::string>{});
        auto* starterSeen = starter.get();
        box->setSystem(std::make_unique<abouttest::FakeRegistry>(keys), std::move(starter));

        // The answerer is created before the click because the message box runs its own modal loop
        // inside mouseClick, and the answerer's timer closes it from within that loop.
        abouttest::MessageAnswerer answerer;
        auto* sysInfo = box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].caption, QStringLiteral("Barwright"));
        QCOMPARE(answerer.seen[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(answerer.seen[0].icon, QMessageBox::NoIcon);
        QVERIFY(box->isVisible());

        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(answerer.seen.size(), 2);
        QVERIFY(box->isVisible());
        // With PATH present, each of the two clicks tries to start the named program once. With no
        // registry values, the starter is never asked.
        QCOMPARE(starterSeen->attempts.size(), pathPresent ? std::size_t(2) : std::size_t(0));
    }

    void sysInfoStartsTheProgramQuietly()
    {
        // The program named by PATH is also the one file the fake starter knows, so starting it
        // succeeds.
        const std::string program = "C:\\Program Files\\MSInfo\\msinfo32.exe";
        abouttest::Keys keys;
        keys[about::kMsinfoKey]["PATH"] = {about::kRegSz, abouttest::withZero(program)};
        AboutBox* box = about::showAbout(barwrightInfo());
        auto starter = std::make_unique<abouttest::FakeStarter>(std::set<std::string>{program});
        auto* starterSeen = starter.get();
        box->setSystem(std::make_unique<abouttest::FakeRegistry>(keys), std::move(starter));

        abouttest::MessageAnswerer answerer;
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        // Exactly one start, with the PATH text unchanged, and no message shown.
        QCOMPARE(starterSeen->attempts, std::vector<std::string>{program});
        QVERIFY(answerer.seen.isEmpty());
        QVERIFY(box->isVisible());
    }

#ifndef _WIN32
    // The system's starter runs a program whose path has blanks as that one
    // program, and its file test refuses folders and hidden files.
    void systemStarterStartsThePathWhole()
    {
        // A folder whose name contains a blank, to check that the path is not split at the blank.
        QVERIFY(QDir().mkpath(QStringLiteral("sys info")));
        const QDir here = QDir::current();
        // Writes a shell script that creates its marker file when run, and makes it executable by
        // its owner.
        auto writeScript = [](const QString& path, const QString& marker) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(QStringLiteral("#!/bin/sh\necho ran > '%1'\n").arg(marker).toUtf8());
            file.close();
            return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        const QString wanted = here.filePath(QStringLiteral("wanted-ran"));
        const QString decoy = here.filePath(QStringLiteral("decoy-ran"));
        // The program, and what a command line split at the blank would run.
        QVERIFY(writeScript(here.filePath(QStringLiteral("sys info/run me")), wanted));
        // "sys" is what would run if the path were split at the blank. Its marker must never
        // appear.
        QVERIFY(writeScript(here.filePath(QStringLiteral("sys")), decoy));
        // A hidden plain file, which isPlainFile must refuse.
        QVERIFY(QFile(QStringLiteral(".hidden")).open(QIODevice::WriteOnly));

        auto starter = about::systemProgramStarter();
        const std::string path = here.filePath(QStringLiteral("sys info/run me")).toLocal8Bit().toStdString();
        QVERIFY(starter->isPlainFile(path));
        QVERIFY(!starter->isPlainFile(here.filePath(QStringLiteral("sys info")).toStdString()));
        QVERIFY(!starter->isPlainFile(here.filePath(QStringLiteral(".hidden")).toStdString()));
        QVERIFY(!starter->isPlainFile(here.filePath(QStringLiteral("absent")).toStdString()));
        // An empty path and a path to a missing file both fail to start.
        QVERIFY(!starter->start(""));
        QVERIFY(!starter->start(here.filePath(QStringLiteral("absent")).toStdString()));
        QVERIFY(starter->start(path));
        // The program runs on its own, so the check waits for the marker instead of testing at
        // once.
        QTRY_VERIFY(QFile::exists(wanted));
        QVERIFY(!QFile::exists(decoy));
    }
#endif

private:
    std::unique_ptr<QTemporaryDir> work_;
};

QTEST_MAIN(AboutBoxTest)
#include "aboutbox_test.moc"
