// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows build as a user meets it, on the real Windows calls: run under
// Wine by scripts/windows/test.sh, which sets the registry values the About
// box reads before each About case (see there).
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "ui/startedprogram.h"
#include "ui/messageboxes.h"
#include "about/aboutbox.h"
#include "about/sysinfo.h"
#include "about/sysinfoplatform.h"
#include "ui/common/calctext.h"
#include "core/files/datfile.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"

using namespace barwright;
using namespace barwright::test;

namespace {

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString env(const char* name)
{
    return qEnvironmentVariable(name);
}

}  // namespace

// Receives the addresses QDesktopServices would hand to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

class WindowsTest : public QObject {
    Q_OBJECT

    StartedProgram main_;

    // Types `name` into Save As and presses Save; the message that came.
    QString saveAs(const QString& name)
    {
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = main_.files()->saveAsWindow();
        save->fileNameBox->clear();
        QTest::keyClicks(save->fileNameBox, name);
        return messageFrom([&] { QTest::mouseClick(save->saveButton, Qt::LeftButton); });
    }

    // The About box from Help > About, its System Info button pressed; the
    // message it showed, if any.
    QString pressSystemInfo()
    {
        entryOf(main_, "aboutmenu")->trigger();
        about::AboutBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<about::AboutBox*>(w); about && about->isVisible())
                box = about;
        if (!box)
            return QStringLiteral("<no about box>");
        auto* button = box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        if (!button)
            return QStringLiteral("<no cmdSysInfo>");
        const QString message = messageFrom([&] { QTest::mouseClick(button, Qt::LeftButton); });
        box->close();
        return message;
    }

private slots:
    void init() { QVERIFY(main_.open()); }
    void cleanup() { main_.reset(); }

    void anOpenedSetShowsItsProgram()
    {
        // The build's path names a Linux folder; the script gives its
        // Windows name.
        const QString examples = qEnvironmentVariable("BARWRIGHT_TEST_EXAMPLES", QStringLiteral(EXAMPLES_DIR));
        const QByteArray set = readFile(examples + QStringLiteral("/calculus.dat"));
        QVERIFY(!set.isEmpty());
        QFile copy(QStringLiteral("calculus.dat"));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(set) == set.size());
        copy.close();

        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = main_.files()->openFileWindow();
        QVERIFY(QTest::qWaitForWindowExposed(open));
        const auto found = open->fileListing->findItems(QStringLiteral("calculus.dat"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(open->fileListing->viewport(), Qt::LeftButton, Qt::NoModifier,
                          open->fileListing->visualItemRect(found.first()).center());
        QTest::mouseClick(open->openButton, Qt::LeftButton);

        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - calculus.dat"));
        MenuSet expected;
        readMenuSet(std::string_view(set.constData(), static_cast<std::size_t>(set.size())), expected);
        QVERIFY(expected.menuCount > 0);
        QCOMPARE(glyphsToBytes(programBox(main_)->toPlainText()), generateZentabMatrix(expected));
    }

    void saveAsRefusesNamesWindowsReserves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");
        const QString device = QStringLiteral("Windows reserves that name for a device");
        QTest::newRow("CON") << "CON" << "CON.dat" << device;
        QTest::newRow("NUL") << "NUL" << "NUL.dat" << device;
        QTest::newRow("aux.dat") << "aux.dat" << "aux.dat" << device;
        QTest::newRow("COM1") << "COM1" << "COM1.dat" << device;
        QTest::newRow("lpt9") << "lpt9" << "lpt9.dat" << device;
        QTest::newRow("backslash") << "a\\b" << "a\\b.dat" << "it holds a path separator (\\)";
        QTest::newRow("colon") << "c:set" << "c:set.dat" << "it holds a drive or stream separator (:)";
    }

    void saveAsRefusesNamesWindowsReserves()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        menuNameBox(main_)->setText(QStringLiteral("Calc"));
        main_->storeCurrentMenu();
        const QString message = saveAs(typed);
        QVERIFY2(message.contains(shown), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        const QStringList files = QDir().entryList(QDir::Files | QDir::NoDotAndDotDot);
        QVERIFY2(files.filter(QStringLiteral(".dat")).isEmpty(), qPrintable(files.join(u' ')));
    }

    void saveAsWritesTheWholeSetAndReplacesItWhole()
    {
        menuNameBox(main_)->setText(QStringLiteral("Calc"));
        main_->storeCurrentMenu();
        QCOMPARE(saveAs(QStringLiteral("Sets")), QString());
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - Sets.dat"));
        MenuSet first;
        first.menuCount = 1;
        first.menus[1].title = "Calc";
        QCOMPARE(readFile(QStringLiteral("Sets.dat")), QByteArray::fromStdString(writeMenuSet(first)));

        // Saved again over the old file: the new set, whole, and no file
        // left beside it.
        menuNameBox(main_)->setText(QStringLiteral("Calculus"));
        main_->storeCurrentMenu();
        QCOMPARE(saveAs(QStringLiteral("Sets")), QString());
        first.menus[1].title = "Calculus";
        QCOMPARE(readFile(QStringLiteral("Sets.dat")), QByteArray::fromStdString(writeMenuSet(first)));
        // The temporaries' names begin with a dot, which Wine shows as
        // hidden; settings.ini is the test's own (the recent sets).
        QStringList files = QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        files.removeAll(QStringLiteral("settings.ini"));
        QVERIFY2(files == QStringList{QStringLiteral("Sets.dat")}, qPrintable(files.join(u' ')));
    }

    void onlineHelpOpensTheStartPageInTheBrowser()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        const QString message = messageFrom([&] { entryOf(main_, "OnlineHelp")->trigger(); });
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(message, QString());
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY2(catcher.urls.first().path() == QStringLiteral("/ti/"), qPrintable(catcher.urls.first().toString()));
    }

    // The registry as scripts/windows/test.sh left it: BARWRIGHT_TEST_MSINFO
    // names the value it put under "PATH" (empty: none), read through the
    // real registry calls.
    void registryValueReadsAsItWasStored()
    {
        if (qEnvironmentVariableIsEmpty("BARWRIGHT_TEST_REGISTRY"))
            QSKIP("run by scripts/windows/test.sh, which sets the registry");
        auto registry = about::systemRegistry();
        std::string value = "unchanged";
        const bool found = about::getKeyValue(*registry, about::kLocalMachine,
                                              "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value);
        const QString expected = env("BARWRIGHT_TEST_MSINFO");
        QCOMPARE(found, !expected.isEmpty());
        QCOMPARE(QString::fromLocal8Bit(value), expected);
    }

    // System Info starts the program the registry names, or says it cannot:
    // BARWRIGHT_TEST_STARTS names the program expected to start (its
    // marker file appears beside it), empty for the message.
    void systemInfoStartsWhatTheRegistryNames()
    {
        if (qEnvironmentVariableIsEmpty("BARWRIGHT_TEST_REGISTRY"))
            QSKIP("run by scripts/windows/test.sh, which sets the registry");
        const QString starts = env("BARWRIGHT_TEST_STARTS");
        const QString message = pressSystemInfo();
        if (starts.isEmpty()) {
            QCOMPARE(message, QStringLiteral("System Information Is Unavailable At This Time"));
            return;
        }
        QCOMPARE(message, QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(starts + QStringLiteral(".started")), 30000);
        QCOMPARE(QString::fromLocal8Bit(readFile(starts + QStringLiteral(".started"))).toLower(), starts.toLower());
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_gui_test.moc"
