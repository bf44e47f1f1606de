// SPDX-License-Identifier: GPL-3.0-or-later
// Barwright at home on a desktop: a set named on the command line (or by the
// desktop) opens at start-up with its folder as the working folder; File >
// "Change Folder..." and File > "Recent Sets"; Help > "User Guide"; the
// program's icon on every window. Driven by clicks and keys as a user's
// arrive.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QTextBrowser>

#include "about/aboutbox.h"
#include "ui/editscreen/editscreen.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "startedprogram.h"
#include "ui/palettes/palettes.h"
#include "ui/palettes/palettewindows.h"
#include "ui/preview/previewwindow.h"

using namespace barwright;
using namespace barwright::test;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray example(const char* name)
{
    return readFile(QStringLiteral(EXAMPLES_DIR "/") + QString::fromLatin1(name));
}

QStringList listed(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The user clicks on the main window (into its menu name box) to go back
// to it.
bool backToMain(StartedProgram& w)
{
    // A window that has just hidden may hand the activation on late.
    const bool active = QTest::qWaitFor([&] {
        if (QApplication::activeWindow() != w.get())
            w->activateWindow();
        return QApplication::activeWindow() == w.get();
    });
    if (!active)
        return false;
    clickInto(menuNameBox(w));
    return QApplication::focusWidget() == menuNameBox(w);
}

// Keys go where the user's keys go: to the focused widget.
void press(QWidget* fallback, QKeyCombination key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// Opens `menu` of the main window's menu bar with a click and clicks
// `entry` in it; `submenu` first opens a submenu of it.
void choose(MainWindow* w, QMenu* menu, QAction* entry, QMenu* submenu = nullptr)
{
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QMenu* in = menu;
    if (submenu) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
        QTRY_VERIFY(submenu->isVisible());
        in = submenu;
    }
    QVERIFY(entry->isEnabled());
    QTest::mouseClick(in, Qt::LeftButton, {}, in->actionGeometry(entry).center());
}

// File > Open (F3) from the main window; the window's list.
QListWidget* openFileList(StartedProgram& w)
{
    if (!backToMain(w))
        return nullptr;
    press(w.get(), QKeyCombination(Qt::Key_F3));
    OpenFileWindow* open = w.files()->openFileWindow();
    return open->isVisible() ? open->fileListing : nullptr;
}

// Opens `name` from the Open File window: a click on the name, then Open.
void openFromList(StartedProgram& w, const QString& name)
{
    QListWidget* list = openFileList(w);
    QVERIFY(list);
    const auto found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QTest::mouseClick(w.files()->openFileWindow()->openButton, Qt::LeftButton);
}

QStringList recentEntries(const MainWindow* w)
{
    QStringList texts;
    for (QAction* entry : menuOf(w, "RecentSetsMenu")->actions())
        texts << entry->text();
    return texts;
}

// An entry of File > "Recent Sets" as its caption reads: its number as the
// mnemonic, then the path ("&" doubled, so that it shows as itself).
QString recentText(int number, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // `barwright sets/worked.dat` from another folder: the set is open, its
    // folder is the working folder, and start-up read that folder's master
    // list and custom commands.
    void namedSetOpensWithItsFolder()
    {
        StartedProgram w;
        StartedProgram::Start start;
        start.prepare = [] {
            return writeFile(QStringLiteral("sets/worked.dat"), example("worked.dat")) &&
                   writeFile(QStringLiteral("sets/other.dat"), example("calculus.dat")) &&
                   writeFile(QStringLiteral("sets/master.txt"), "\"kept\",\"d1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") &&
                   writeFile(QStringLiteral("sets/custom.txt"), "mine(\r\n") &&
                   writeFile(QStringLiteral("elsewhere.dat"), example("calculus.dat"));
        };
        start.setFile = QStringLiteral("sets/worked.dat");
        QVERIFY(w.open(start));
        const QString sets = QDir(w.folder()).filePath(QStringLiteral("sets"));

        QCOMPARE(w.app()->startWarning(), QString());
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - worked.dat"));
        QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Alg"));
        QCOMPARE(itemBox(w, 1)->text(), QStringLiteral("x+y"));
        QCOMPARE(QDir::current(), QDir(sets));
        QCOMPARE(w.app()->masterList().masterListCount, 1);
        QCOMPARE(w.app()->masterList().masterItems[1].text, std::string("kept"));
        QCOMPARE(w.palettes()->customCommands().entries(), std::vector<std::string>{"mine("});

        // File > Open lists the set's folder.
        QListWidget* list = openFileList(w);
        QVERIFY(list);
        QCOMPARE(listed(list), (QStringList{QStringLiteral("other.dat"), QStringLiteral("worked.dat")}));
        // The set is a recent one.
        QCOMPARE(recentEntries(w), QStringList{recentText(1, QDir(sets).filePath(QStringLiteral("worked.dat")))});
    }

    // A named set that cannot be read opens as the empty set, as Open does,
    // with one line on standard error.
    void unreadableNamedSetOpensEmptyWithOneLine_data()
    {
        QTest::addColumn<QString>("setFile");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "gone.dat" << "Barwright - gone.dat" << "No such file";
        QTest::newRow("a folder") << "folder.dat" << "Barwright" << "folder";
        QTest::newRow("missing folder") << "nowhere/x.dat" << "Barwright" << "cannot be entered";
#ifdef __linux__
        QTest::newRow("a device") << "/dev/null" << "Barwright" << "device";
#endif
    }

    void unreadableNamedSetOpensEmptyWithOneLine()
    {
        QFETCH(QString, setFile);
        QFETCH(QString, caption);
        QFETCH(QString, reason);
        StartedProgram w;
        StartedProgram::Start start;
        start.prepare = [] { return QDir().mkdir(QStringLiteral("folder.dat")); };
        start.setFile = setFile;
        QVERIFY(w.open(start));

        const QString warning = w.app()->startWarning();
        QVERIFY2(warning.startsWith(QStringLiteral("barwright: cannot read ")), qPrintable(warning));
        QVERIFY2(warning.contains(reason, Qt::CaseInsensitive), qPrintable(warning));
        QCOMPARE(warning.count(QLatin1Char('\n')), 1);
        QVERIFY(warning.endsWith(QLatin1Char('\n')));
        QCOMPARE(w->windowTitle(), caption);
        // The working folder stays where Barwright started (never /dev).
        QCOMPARE(QDir::current(), QDir(w.folder()));
        QCOMPARE(w->state().set.menuCount, 0);
        QCOMPARE(menuNameBox(w)->text(), QString());
        // The window works as ever: a name typed is a menu.
        enter(menuNameBox(w), QStringLiteral("New"));
        clickInto(itemBox(w, 1));
        QCOMPARE(w->state().set.menuCount, 1);
    }

    // File > "Change Folder...": Open File and Save As list the chosen
    // folder, open and save there; the master list stays with the folder
    // it was read from.
    void changeFolderMovesTheFileWindows()
    {
        StartedProgram w;
        QVERIFY(w.openWith([] {
            return writeFile(QStringLiteral("here.dat"), example("worked.dat")) &&
                   writeFile(QStringLiteral("there/away.dat"), example("calculus.dat")) &&
                   writeFile(QStringLiteral("there/master.txt"), "\"theirs\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        }));
        const QString start = w.folder();
        const QString there = QDir(start).filePath(QStringLiteral("there"));
        QString asked;
        w.files()->setFolderChooser([&](QWidget*, const QString& from) {
            asked = from;
            return there;
        });
        QListWidget* list = openFileList(w);
        QVERIFY(list);
        QCOMPARE(listed(list), QStringList{QStringLiteral("here.dat")});

        choose(w.get(), menuOf(w, "FileMenubar"), entryOf(w, "ChangeFolderMenu"));
        QCOMPARE(QDir(asked), QDir(start));
        QCOMPARE(QDir::current(), QDir(there));
        // The Open File window already shown lists the new folder at once.
        QCOMPARE(listed(list), QStringList{QStringLiteral("away.dat")});
        openFromList(w, QStringLiteral("away.dat"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - away.dat"));
        QVERIFY(w->state().set.menuCount > 0);

        // Save As writes into the chosen folder.
        QVERIFY(backToMain(w));
        press(w.get(), QKeyCombination(Qt::Key_F4));
        SaveAsWindow* save = w.files()->saveAsWindow();
        QVERIFY(save->isVisible());
        QCOMPARE(listed(save->fileListing), QStringList{QStringLiteral("away.dat")});
        QVERIFY(QTest::qWaitForWindowActive(save));
        clickInto(save->fileNameBox);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save->fileNameBox));
        press(save, QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("copy"));
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("copy"));
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(QFile::exists(QDir(there).filePath(QStringLiteral("copy.dat"))));
        QVERIFY(!QFile::exists(QDir(start).filePath(QStringLiteral("copy.dat"))));
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - copy.dat"));

        // An entry added to the master list goes to the start folder's
        // master.txt; the other folder's is left alone.
        QVERIFY(backToMain(w));
        press(w.get(), QKeyCombination(Qt::Key_F11));
        EditScreen& screen = w.app()->editScreen();
        QVERIFY(screen.isVisible());
        // While the edit screen has the set, neither entry acts.
        QVERIFY(!entryOf(w, "ChangeFolderMenu")->isEnabled());
        QVERIFY(!menuOf(w, "RecentSetsMenu")->isEnabled());
        clickInto(screen.itemBoxes[1]);
        QTest::mouseClick(screen.toMasterButton, Qt::LeftButton);
        QVERIFY(QFile::exists(QDir(start).filePath(QStringLiteral("master.txt"))));
        QCOMPARE(readFile(QDir(there).filePath(QStringLiteral("master.txt"))),
                 QByteArray("\"theirs\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
        press(w.get(), QKeyCombination(Qt::Key_F11));
        QVERIFY(entryOf(w, "ChangeFolderMenu")->isEnabled());

        // A cancelled chooser changes nothing.
        w.files()->setFolderChooser([](QWidget*, const QString&) { return QString(); });
        choose(w.get(), menuOf(w, "FileMenubar"), entryOf(w, "ChangeFolderMenu"));
        QCOMPARE(QDir::current(), QDir(there));
    }

    // File > "Recent Sets": the sets last opened or saved, newest first,
    // kept between runs; an entry opens its set as Open does, from its own
    // folder.
    void recentSetsReopenAndAreKept()
    {
        QTemporaryDir keep;
        const QString settings = keep.filePath(QStringLiteral("settings.ini"));
        QString first;
        QString second;
        {
            StartedProgram w;
            StartedProgram::Start start;
            start.settingsFile = settings;
            start.prepare = [] {
                return writeFile(QStringLiteral("a.dat"), example("worked.dat")) &&
                       writeFile(QStringLiteral("b & c/b.dat"), example("calculus.dat"));
            };
            QVERIFY(w.open(start));
            QVERIFY(!menuOf(w, "RecentSetsMenu")->isEnabled());
            first = QDir(w.folder()).filePath(QStringLiteral("a.dat"));
            second = QDir(w.folder()).filePath(QStringLiteral("b & c/b.dat"));

            openFromList(w, QStringLiteral("a.dat"));
            QCOMPARE(recentEntries(w), QStringList{recentText(1, first)});
            QVERIFY(menuOf(w, "RecentSetsMenu")->isEnabled());

            // Saving counts too.
            const QString saved = QDir(w.folder()).filePath(QStringLiteral("saved.dat"));
            QVERIFY(backToMain(w));
            press(w.get(), QKeyCombination(Qt::Key_F4));
            SaveAsWindow* save = w.files()->saveAsWindow();
            QVERIFY(QTest::qWaitForWindowActive(save));
            clickInto(save->fileNameBox);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(save->fileNameBox));
            press(save, QKeyCombination(Qt::ControlModifier, Qt::Key_A));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("saved"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(QFile::exists(saved));
            QCOMPARE(recentEntries(w), (QStringList{recentText(1, saved), recentText(2, first)}));

            // Opening an entry: that set, its folder the working folder.
            w.files()->setWorkingFolder(QDir(w.folder()).filePath(QStringLiteral("b & c")));
            openFromList(w, QStringLiteral("b.dat"));
            QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Calc"));
            QAction* entry = menuOf(w, "RecentSetsMenu")->actions().value(2);
            QVERIFY(entry);
            QCOMPARE(entry->text(), recentText(3, first));
            choose(w.get(), menuOf(w, "FileMenubar"), entry, menuOf(w, "RecentSetsMenu"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - a.dat"));
            QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Alg"));
            QCOMPARE(QDir::current(), QDir(w.folder()));
            QCOMPARE(recentEntries(w),
                     (QStringList{recentText(1, first), recentText(2, second), recentText(3, saved)}));
        }
        // The next run offers the same list.
        StartedProgram again;
        StartedProgram::Start start;
        start.settingsFile = settings;
        QVERIFY(again.open(start));
        QCOMPARE(recentEntries(again).size(), 3);
        QCOMPARE(recentEntries(again).first(), recentText(1, first));
    }

    // Help > "User Guide": the guide that ships with the program, without a
    // network.
    void userGuideShowsTheShippedGuide()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QVERIFY(!w.app()->userGuide());
        choose(w.get(), menuOf(w, "helpmenubar"), entryOf(w, "UserGuideMenu"));
        QWidget* guide = w.app()->userGuide();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Barwright User Guide"));
        auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("UserGuideText"));
        QVERIFY(text);
        const QString shown = text->toPlainText();
        for (const char* part : {"Your first toolbar", "Keys", "Palettes", "The edit screen", "master.txt",
                                 "custom.txt", "Sending the program to the calculator", "Change Folder"})
            QVERIFY2(shown.contains(QLatin1String(part)), part);
        // The guide is the one kept in the repository.
        QVERIFY(readFile(QStringLiteral(USERGUIDE_FILE)).contains("## Your first toolbar"));
        // Choosing it again brings the same window forward.
        choose(w.get(), menuOf(w, "helpmenubar"), entryOf(w, "UserGuideMenu"));
        QCOMPARE(w.app()->userGuide(), guide);
    }

    // Every window of the program shows the program's icon.
    void everyWindowShowsTheProgramsIcon()
    {
        StartedProgram w;
        StartedProgram::Start start;
        start.screenHeightTwips = 16200;  // palette windows
        QVERIFY(w.open(start));
        const QImage icon = iconImage(QIcon(QStringLiteral(":/icons/barwright.svg")));
        QVERIFY(!icon.isNull());
        QTRY_VERIFY(w.palettes()->symbolsWindow() && w.palettes()->symbolsWindow()->isVisible());

        for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F9}) {
            QVERIFY(backToMain(w));
            press(w.get(), QKeyCombination(key));
        }
        choose(w.get(), menuOf(w, "helpmenubar"), entryOf(w, "UserGuideMenu"));
        choose(w.get(), menuOf(w, "helpmenubar"), entryOf(w, "aboutmenu"));
        QStringList seen;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->inherits("QMenu"))
                continue;
            seen << window->windowTitle();
            QVERIFY2(iconImage(window->windowIcon()) == icon, qPrintable(window->windowTitle()));
        }
        for (const char* title : {"Barwright", "Symbols", "Commands", "Custom Commands", "Open File", "Save As",
                                  "Toolbar Preview", "Barwright User Guide", "About Barwright"})
            QVERIFY2(seen.contains(QLatin1String(title)), title);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<about::AboutBox*>(window))
                window->close();
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
