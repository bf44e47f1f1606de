// SPDX-License-Identifier: GPL-3.0-or-later
// The Open File and Save As windows with the main window, in a temporary
// working directory.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ui/common/calctext.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/files/datfile.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"
#include "core/files/wholefile.h"
#include "ui/startedprogram.h"
#include "ui/messageboxes.h"

using namespace barwright;
using barwright::test::BoxAnswerer;
using barwright::test::StartedProgram;
using barwright::test::Shown;

namespace {

// A set with two named menus. Menus, items and descriptions are indexed from 1. Only menu 1 has an
// item description, and menuCount says how many menus are in use.
MenuSet twoMenus()
{
    MenuSet set;
    set.menus[1].title = "Alg";
    set.menus[1].items[1] = "x+y";
    set.menus[1].descriptions[1][1] = "a+b";
    set.menus[2].title = "Trig";
    set.menus[2].items[1] = "sin";
    set.menuCount = 2;
    return set;
}

// The listing's texts in the order shown, used to check both contents and sort order.
QStringList names(const QListWidget* list)
{
    QStringList out;
    for (int r = 0; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}

// Selects an item the way a click would, by making it current. It fails the test when the name is
// not listed exactly.
void select(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name + " is not listed"));
    list->setCurrentItem(found.first());
}

}  // namespace

class FileWindowsTest : public QObject {
    Q_OBJECT

    StartedProgram main_;
    // The main window's file-window manager, taken anew in init. The file windows themselves are
    // reached through it each time.
    MenuSetFiles* files_ = nullptr;

    // Names menu 1 in the boxes the way a user does: type, then leave.
    void nameFirstMenu(const QString& name)
    {
        // Setting the text alone does not change the set. Storing the menu copies the boxes into
        // the state, and rebuilding regenerates the program box, as leaving the box would.
        menuNameBox(main_)->setText(name);
        main_->storeCurrentMenu();
        main_->rebuildProgram();
    }

private slots:
    void init()
    {
        // A small screen: no palette window opens beside the file windows.
        StartedProgram::Start start;
        // The program starts inactive, and the screen height is given in twips so the window
        // layout does not depend on the real screen.
        start.active = false;
        start.screenHeightTwips = kLargeScreenTwips;
        QVERIFY(main_.open(start));
        files_ = main_.files();
        main_->show();
    }

    void cleanup() { main_.reset(); }

    // Only regular files ending in ".dat" are listed. "c.txt" and the folder "folder.dat" are left
    // out. The order ignores case and compares the whole name, so "a.b.dat" sorts before "A.dat"
    // because 'b' comes before 'd'. A freshly opened list has no selection.
    void listsShowDatFilesInNameOrder()
    {
        for (const char* name : {"b.dat", "A.dat", "c.txt", "a.b.dat"})
            test::writeWorkFile(QString::fromLatin1(name), "");
        QDir().mkdir(QStringLiteral("folder.dat"));
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        QVERIFY(open->isVisible());
        QCOMPARE(open->windowTitle(), QStringLiteral("Open File"));
        QCOMPARE(names(open->fileListing), (QStringList{"a.b.dat", "A.dat", "b.dat"}));
        QVERIFY(open->fileListing->selectedItems().isEmpty());
    }

    void openAndDeleteWithoutSelectionDoNothing()
    {
        test::writeWorkFile(QStringLiteral("a.dat"), writeMenuSet(twoMenus()));
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        // BoxAnswerer answers any message box shown while it lives and records what that box
        // showed.
        BoxAnswerer answerer(QMessageBox::Yes);
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QTest::mouseClick(open->deleteButton, Qt::LeftButton);
        // A message box would have run inside the click, answered there.
        QVERIFY(!answerer.shown.seen);
        QVERIFY(open->isVisible());
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(QFile::exists(QStringLiteral("a.dat")));
        // menuCount 0 shows that nothing was loaded into the still-empty starting set.
        QCOMPARE(main_->state().set.menuCount, 0);
    }

    void deleteAskedAndAnsweredNoThenYes()
    {
        test::writeWorkFile(QStringLiteral("a.dat"), writeMenuSet(twoMenus()));
        test::writeWorkFile(QStringLiteral("b.dat"), "");
        // Save As is opened first so its list exists, and the test can then check that a delete
        // refreshes that list too.
        entryOf(main_, "SaveAsMenu")->trigger();
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("a.dat"));
        // Selecting a name in Open is enough to make it the state's current file.
        QCOMPARE(main_->state().currentFile, std::string("a.dat"));

        {
            BoxAnswerer no(QMessageBox::No);
            QTest::mouseClick(open->deleteButton, Qt::LeftButton);
            QVERIFY(no.shown.seen);
            QCOMPARE(no.shown.title, QStringLiteral("Verify Delete"));
            QVERIFY(no.shown.text.startsWith(QStringLiteral("Are you sure you sure you want to delete the file ?")));
            QCOMPARE(no.shown.icon, QMessageBox::Critical);
            QCOMPARE(no.shown.defaultButton, QMessageBox::No);
        }
        QVERIFY(QFile::exists(QStringLiteral("a.dat")));
        // Answering No keeps both the file and its selection.
        QCOMPARE(selectedFileName(open->fileListing), QStringLiteral("a.dat"));

        {
            BoxAnswerer yes(QMessageBox::Yes);
            QTest::mouseClick(open->deleteButton, Qt::LeftButton);
            QCOMPARE(yes.shown.title, QStringLiteral("Verify Delete"));
        }
        QVERIFY(!QFile::exists(QStringLiteral("a.dat")));
        QCOMPARE(names(open->fileListing), QStringList{"b.dat"});
        QCOMPARE(names(files_->saveAsWindow()->fileListing), QStringList{"b.dat"});
        // After a confirmed delete the file leaves both listings and the current file is cleared,
        // yet the Open window stays up.
        QVERIFY(main_->state().currentFile.empty());
        QVERIFY(open->isVisible());

        // Open without a new selection does nothing.
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(open->isVisible());
    }

    void openingLoadsTheSetAndProposesItsName()
    {
        test::writeWorkFile(QStringLiteral("a.b.dat"), writeMenuSet(twoMenus()));
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("a.b.dat"));
        QTest::mouseClick(open->openButton, Qt::LeftButton);

        // The caption takes the opened name. The window hides, its selection and the current file
        // are cleared, and menu 1 becomes current and fills the boxes.
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - a.b.dat"));
        QVERIFY(!open->isVisible());
        QVERIFY(open->fileListing->selectedItems().isEmpty());
        QVERIFY(main_->state().currentFile.empty());
        QCOMPARE(main_->state().set.menuCount, 2);
        QCOMPARE(main_->state().set.currentMenu, 1);
        QCOMPARE(menuNameBox(main_)->text(), QStringLiteral("Alg"));
        QCOMPARE(itemBox(main_, 1)->text(), QStringLiteral("x+y"));
        QCOMPARE(descriptionBox(main_, 1)->text(), QStringLiteral("a+b"));
        // The program box is regenerated from the loaded set: its glyphs, turned back into bytes,
        // equal the Zentab matrix.
        QCOMPARE(glyphsToBytes(programBox(main_)->toPlainText()), generateZentabMatrix(twoMenus()));

        SaveAsWindow* save = files_->saveAsWindow();
        // The proposed Save As name is the opened name cut at its first ".", so "a.b.dat" gives
        // "a", and saving writes "a.dat".
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("a"));
        // Save As then writes a.dat, the same set.
        entryOf(main_, "SaveAsMenu")->trigger();
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QCOMPARE(test::readWorkFile(QStringLiteral("a.dat")), QByteArray::fromStdString(writeMenuSet(twoMenus())));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - a.dat"));
    }

    // The title holds 253 bytes: all 256 values except the quote, CR and LF, which the file format
    // cannot hold in a text. The 60-byte item and 70-byte description exceed what the boxes
    // accept.
    void textsLongerThanTheBoxesSurviveALoadAndASave()
    {
        // Written by another tool: longer than the boxes take, every byte
        // but the quote, CR and LF.
        MenuSet set;
        set.menuCount = 1;
        for (int b = 0; b < 256; ++b)
            if (b != '"' && b != '\r' && b != '\n')
                set.menus[1].title += static_cast<char>(b);
        set.menus[1].items[1] = std::string(60, 'i');
        set.menus[1].descriptions[1][1] = std::string(70, 'd');
        test::writeWorkFile(QStringLiteral("long.dat"), writeMenuSet(set));

        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("long.dat"));
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        entryOf(main_, "SaveAsMenu")->trigger();
        QTest::mouseClick(files_->saveAsWindow()->saveButton, Qt::LeftButton);
        // Load followed by save gives back exactly the bytes first written, so over-long texts are
        // neither cut nor re-encoded on the way through.
        QCOMPARE(test::readWorkFile(QStringLiteral("long.dat")), QByteArray::fromStdString(writeMenuSet(set)));

        // Such a text takes no more typing, from the first key on.
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
        QTest::mouseClick(itemBox(main_, 1), Qt::LeftButton);
        // end(false) puts the cursor after the last character without selecting, so the typed keys
        // would append.
        itemBox(main_, 1)->end(false);
        QTest::keyClicks(itemBox(main_, 1), QStringLiteral("more"));
        // The over-long item refuses every added key but still allows deleting: Backspace takes 60
        // characters down to 59.
        QCOMPARE(itemBox(main_, 1)->text(), QString(60, QLatin1Char('i')));
        QTest::keyClick(itemBox(main_, 1), Qt::Key_Backspace);
        QCOMPARE(itemBox(main_, 1)->text(), QString(59, QLatin1Char('i')));
    }

    // The keyboard way and the double click open a name as the button does.
    void enterOrADoubleClickOnANameOpensIt_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("Down, then Enter") << true;
        QTest::newRow("double click") << false;
    }

    void enterOrADoubleClickOnANameOpensIt()
    {
        QFETCH(bool, byKeys);
        test::writeWorkFile(QStringLiteral("a.dat"), writeMenuSet(twoMenus()));
        test::writeWorkFile(QStringLiteral("b.dat"), "");
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        QListWidget* list = open->fileListing;
        if (byKeys) {
            list->setFocus();
            // With nothing selected, Down selects the first name, "a.dat".
            QTest::keyClick(list, Qt::Key_Down);  // the first name
            QCOMPARE(selectedFileName(list), QStringLiteral("a.dat"));
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            // The click at the first row's centre comes before the double click, in the order a
            // real double click produces events.
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - a.dat"));
        QVERIFY(!open->isVisible());
        QCOMPARE(main_->state().set.menuCount, 2);
        QCOMPARE(menuNameBox(main_)->text(), QStringLiteral("Alg"));
    }

    // The file is removed after it was selected. Opening then shows no message: the caption takes
    // the name and the set becomes empty, with its matching empty program.
    void loadingAMissingOrDamagedFileGivesAnEmptySetQuietly()
    {
        test::writeWorkFile(QStringLiteral("gone.dat"), writeMenuSet(twoMenus()));
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("gone.dat"));
        QFile::remove(QStringLiteral("gone.dat"));
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QVERIFY(!answerer.shown.seen);
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - gone.dat"));
        QCOMPARE(main_->state().set.menuCount, 0);
        QCOMPARE(glyphsToBytes(programBox(main_)->toPlainText()), generateZentabMatrix(MenuSet{}));
    }

    void savingCutsTheNameAndWritesTheSet()
    {
        nameFirstMenu(QStringLiteral("Calc"));
        // The text is set without leaving the box, so only the store done by Save As can put it in
        // the file.
        itemBox(main_, 1)->setText(QString::fromUtf8("∫("));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        QCOMPARE(save->windowTitle(), QStringLiteral("Save As"));
        QVERIFY(QTest::qWaitForWindowActive(save));
        // The name box has focus as soon as Save As is active, so typing goes straight into it.
        QCOMPARE(QApplication::focusWidget(), save->fileNameBox);
        QTest::keyClicks(save->fileNameBox, QStringLiteral("abc.txt"));
        QTest::keyClick(save->fileNameBox, Qt::Key_Return);  // Enter saves

        // "abc.txt" is cut at its first ".", to "abc", and ".dat" is added. The box shows the cut
        // name, and no "abc.txt" is written.
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("abc"));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - abc.dat"));
        QVERIFY(!save->isVisible());
        QVERIFY(!QFile::exists(QStringLiteral("abc.txt")));
        // The boxes were stored first: the item typed but not yet left is saved.
        MenuSet expected;
        expected.menuCount = 1;
        expected.menus[1].title = "Calc";
        // The expected bytes are the calculator bytes for the typed item, not its UTF-8 form.
        expected.menus[1].items[1] = "\xBD(";
        QCOMPARE(test::readWorkFile(QStringLiteral("abc.dat")), QByteArray::fromStdString(writeMenuSet(expected)));
        // The Save As list is refreshed by the save and shows the new file.
        QCOMPARE(names(save->fileListing), QStringList{"abc.dat"});

        // Saving again replaces the file without a question.
        nameFirstMenu(QStringLiteral("Calculus"));
        entryOf(main_, "SaveAsMenu")->trigger();
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(!answerer.shown.seen);
        // The file begins with menu 1's quoted title and a CRLF, so the second save's new title
        // shows that the file was replaced.
        QVERIFY(test::readWorkFile(QStringLiteral("abc.dat")).startsWith("\"Calculus\"\r\n"));
    }

    // All three boxes are typed into with real clicks and keys, and the description box keeps
    // focus when F4 opens Save As.
    void aDescriptionStillBeingTypedIsSaved()
    {
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
        QTest::mouseClick(menuNameBox(main_), Qt::LeftButton);
        QTest::keyClicks(menuNameBox(main_), QStringLiteral("M"));
        QTest::mouseClick(itemBox(main_, 1), Qt::LeftButton);
        QTest::keyClicks(itemBox(main_, 1), QStringLiteral("sin"));
        QTest::mouseClick(descriptionBox(main_, 1), Qt::LeftButton);
        QTest::keyClicks(descriptionBox(main_, 1), QStringLiteral("sin(x)"));
        QCOMPARE(QApplication::focusWidget(), descriptionBox(main_, 1));

        QTest::keyClick(descriptionBox(main_, 1), Qt::Key_F4);  // File > Save As from the box
        SaveAsWindow* save = files_->saveAsWindow();
        QVERIFY(save->isVisible());
        save->fileNameBox->setText(QStringLiteral("typed"));
        QTest::mouseClick(save->saveButton, Qt::LeftButton);

        MenuSet back;
        QVERIFY(readMenuSetFile("typed.dat", back));
        QCOMPARE(back.menus[1].items[1], std::string("sin"));
        // The saved file holds the description that was still in its box and never left.
        QCOMPARE(back.menus[1].descriptions[1][1], std::string("sin(x)"));
    }

    // Writing nothing is told: the caption keeps its name and the window
    // stays open.
    void savingWithFirstMenuUnnamedSaysSoAndWritesNothing()
    {
        // The caption is set by hand so the test can show that a refused save leaves it unchanged.
        main_->setWindowTitle(QStringLiteral("Barwright - before.dat"));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        save->fileNameBox->setText(QStringLiteral("empty"));
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(answerer.shown.seen);
        // The message names menu 1's missing name as the reason. No file is written and the window
        // stays open for another try.
        QCOMPARE(answerer.shown.text, QStringLiteral("Nothing was saved: menu 1 has no name."));
        QVERIFY(!QFile::exists(QStringLiteral("empty.dat")));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - before.dat"));
        QVERIFY(save->isVisible());
    }

    // A name typed into menu 1's box and not yet left names the set.
    void aNameStillBeingTypedCountsForTheSave()
    {
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
        QTest::mouseClick(menuNameBox(main_), Qt::LeftButton);
        QTest::keyClicks(menuNameBox(main_), QStringLiteral("Fresh"));
        // F4 is pressed in the name box itself, so "Fresh" has not been stored by leaving the box.
        QTest::keyClick(menuNameBox(main_), Qt::Key_F4);
        SaveAsWindow* save = files_->saveAsWindow();
        QVERIFY(save->isVisible());
        save->fileNameBox->setText(QStringLiteral("fresh"));
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        // No message is shown, because the pending name counts: the set has one menu titled
        // "Fresh".
        QVERIFY(!answerer.shown.seen);
        MenuSet back;
        QVERIFY(readMenuSetFile("fresh.dat", back));
        QCOMPARE(back.menuCount, 1);
        QCOMPARE(back.menus[1].title, std::string("Fresh"));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - fresh.dat"));
        QVERIFY(!save->isVisible());
    }

    // Menu 1 has a name, so only the empty name box stops the save. No file of any kind appears
    // and the window stays open.
    void saveWithAnEmptyBoxDoesNothing()
    {
        nameFirstMenu(QStringLiteral("M"));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(save->isVisible());
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(QDir::current().entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aFileMadeElsewhereShowsInOpenAtOnceAndInSaveAsAfterTheNextSave()
    {
        // Both windows exist before "other.dat" is created elsewhere.
        entryOf(main_, "SaveAsMenu")->trigger();
        entryOf(main_, "OpenFileMenu")->trigger();
        test::writeWorkFile(QStringLiteral("other.dat"), "");
        SaveAsWindow* save = files_->saveAsWindow();
        QVERIFY(names(save->fileListing).isEmpty());
        entryOf(main_, "OpenFileMenu")->trigger();
        // Triggering Open again relists the folder, but the Save As list keeps its old contents.
        QCOMPARE(names(files_->openFileWindow()->fileListing), QStringList{"other.dat"});
        QVERIFY(names(save->fileListing).isEmpty());

        nameFirstMenu(QStringLiteral("M"));
        save->fileNameBox->setText(QStringLiteral("mine"));
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        // A save relists the folder in the Save As window, which then shows both names in order.
        QCOMPARE(names(save->fileListing), (QStringList{"mine.dat", "other.dat"}));

        // Both windows at once: selecting in the Save As list changes neither
        // the name box nor what Open acts on.
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("other.dat"));
        entryOf(main_, "SaveAsMenu")->trigger();
        select(save->fileListing, QStringLiteral("mine.dat"));
        // The state's current file still follows the Open selection, and the Save As name box
        // keeps the text typed earlier.
        QCOMPARE(main_->state().currentFile, std::string("other.dat"));
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("mine"));
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - other.dat"));
    }

    // Each typed name would put the file outside the working folder once ".dat" is added.
    void aNameThatLeavesTheFolderIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("into a folder") << QStringLiteral("sub/x");
        QTest::newRow("up a level") << QStringLiteral("../x");  // cut at its first "." leaves nothing: ".dat"
        QTest::newRow("absolute") << QStringLiteral("/tmp/barwright-refused");
    }

    void aNameThatLeavesTheFolderIsRefused()
    {
        QFETCH(QString, typed);
        QDir().mkdir(QStringLiteral("sub"));
        nameFirstMenu(QStringLiteral("M"));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        save->fileNameBox->setText(typed);
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);

        // Only the "../x" row is cut before its first "." to nothing. It is refused as a nameless
        // file, and the name box keeps the typed text unchanged.
        if (typed.startsWith(QLatin1String(".."))) {
            // "../x" is cut before its first "." to nothing: refused as any
            // name starting with a dot, and no nameless ".dat" is written.
            QVERIFY(answerer.shown.seen);
            QVERIFY2(answerer.shown.text.contains(QStringLiteral("no name before its first")),
                     qPrintable(answerer.shown.text));
            QVERIFY(!QFile::exists(QStringLiteral(".dat")));
            QCOMPARE(save->fileNameBox->text(), typed);
            return;
        }
        QVERIFY(answerer.shown.seen);
        QVERIFY2(answerer.shown.text.contains(QStringLiteral("path separator")), qPrintable(answerer.shown.text));
        // Every other row is refused with a message about the path separator that quotes the whole
        // name with ".dat" added. Nothing is written into "sub" or under "/tmp", and the caption
        // is unchanged.
        QVERIFY(answerer.shown.text.contains(typed + QStringLiteral(".dat")));
        QVERIFY(save->isVisible());
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(QDir(QStringLiteral("sub")).isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/barwright-refused.dat")));
    }

    void aFailedSaveIsToldAndChangesNothing()
    {
        // A folder stands where the file must go: no write can succeed, even
        // for root.
        QVERIFY(QDir().mkdir(QStringLiteral("blocked.dat")));
        nameFirstMenu(QStringLiteral("Keep"));
        itemBox(main_, 1)->setText(QStringLiteral("me"));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        save->fileNameBox->setText(QStringLiteral("blocked"));
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);

        QVERIFY(answerer.shown.seen);
        QCOMPARE(answerer.shown.icon, QMessageBox::Warning);
        QVERIFY(answerer.shown.text.contains(QStringLiteral("\"blocked.dat\"")));
        // The reason is given after the name, not just "failed".
        const QString reason = answerer.shown.text.section(QStringLiteral("\"blocked.dat\": "), 1);
        QVERIFY2(reason.size() > 2, qPrintable(answerer.shown.text));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(save->isVisible());
        QCOMPARE(main_->state().set.menus[1].title, std::string("Keep"));
        QCOMPARE(main_->state().set.menus[1].items[1], std::string("me"));
        QVERIFY(QFileInfo(QStringLiteral("blocked.dat")).isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList());
    }

#ifdef Q_OS_UNIX
    void onlyRegularFilesAreListedAndOpened()
    {
        test::writeWorkFile(QStringLiteral("real.dat"), writeMenuSet(twoMenus()));
        QVERIFY(QFile::link(QStringLiteral("real.dat"), QStringLiteral("linked.dat")));
        // A link to a terminal device and a named pipe both end in ".dat". Only the link to a
        // regular file and the regular file itself are listed.
        QVERIFY(QFile::link(QStringLiteral("/dev/tty"), QStringLiteral("terminal.dat")));
        QCOMPARE(::mkfifo("pipe.dat", 0600), 0);
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        QCOMPARE(names(open->fileListing), (QStringList{"linked.dat", "real.dat"}));

        // The link to a regular file opens as the file.
        select(open->fileListing, QStringLiteral("linked.dat"));
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QCOMPARE(main_->state().set.menuCount, 2);
        // Opening through the link loads the real file's two menus, and the caption shows the
        // link's name.
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright - linked.dat"));
    }

    void aListedNameThatBecameAPipeIsRefusedAndTheSetKept()
    {
        test::writeWorkFile(QStringLiteral("a.dat"), writeMenuSet(twoMenus()));
        nameFirstMenu(QStringLiteral("Unsaved"));
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("a.dat"));
        // Another program puts a pipe in its place; opening must not wait.
        QVERIFY(QFile::remove(QStringLiteral("a.dat")));
        // The listed name now belongs to a named pipe. Opening it for reading could block until a
        // writer appears, so the test checks that the open is refused without waiting.
        QCOMPARE(::mkfifo("a.dat", 0600), 0);
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(open->openButton, Qt::LeftButton);

        QVERIFY(answerer.shown.seen);
        QCOMPARE(answerer.shown.text, QStringLiteral("Could not open \"a.dat\": it is a pipe, not a file."));
        QCOMPARE(main_->state().set.menus[1].title, std::string("Unsaved"));
        QCOMPARE(menuNameBox(main_)->text(), QStringLiteral("Unsaved"));
        QCOMPARE(main_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(open->isVisible());
        // The refusal keeps the unsaved set, its boxes and the caption, and relists the folder,
        // which now holds no regular ".dat" file.
        QCOMPARE(names(open->fileListing), QStringList());
    }
#endif

    void aFullDiskIsToldAsSuchAndTheOldFileKept()
    {
        test::writeWorkFile(QStringLiteral("full.dat"), "old");
        nameFirstMenu(QStringLiteral("Keep"));
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        save->fileNameBox->setText(QStringLiteral("full"));
        // The disk fills up while the bytes go out.
        const FileWriteStep previous = replaceFileWriteStep([](std::FILE*, std::string_view) { return ENOSPC; });
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        // The original step is put back right after the click, before any check that could end the
        // test early and leave it replaced for the tests after it.
        replaceFileWriteStep(previous);

        QVERIFY(answerer.shown.seen);
        QCOMPARE(answerer.shown.text,
                 QStringLiteral("Could not save the menu set to \"full.dat\": No space left on device."));
        // The old contents of "full.dat" survive, and it is the only file in the folder, so the
        // failed write left no temporary file.
        QCOMPARE(test::readWorkFile(QStringLiteral("full.dat")), QByteArray("old"));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("full.dat")});
        QCOMPARE(main_->state().set.menus[1].title, std::string("Keep"));
        QVERIFY(save->isVisible());
    }

    void aFailedDeleteIsTold()
    {
        test::writeWorkFile(QStringLiteral("a.dat"), "");
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("a.dat"));
        QFile::remove(QStringLiteral("a.dat"));  // gone meanwhile
        // The same answerer takes both boxes: Yes to the delete question, then the failure
        // message.
        BoxAnswerer answerer(QMessageBox::Yes);  // Yes to the question, then OK
        QTest::mouseClick(open->deleteButton, Qt::LeftButton);
        // The failure is a second box whose text names the file and says it is gone. The current
        // file and the listing are cleared afterwards.
        QCOMPARE(answerer.all.size(), std::size_t(2));
        QCOMPARE(answerer.all[0].title, QStringLiteral("Verify Delete"));
        const Shown& failure = answerer.all[1];
        QVERIFY(failure.text.contains(QStringLiteral("\"a.dat\"")));
        QVERIFY(failure.text.contains(QStringLiteral("gone")));
        QVERIFY(main_->state().currentFile.empty());
        QVERIFY(names(open->fileListing).isEmpty());
    }

    void windowsKeepTheirStateWhenHiddenAndStartFreshWhenClosed()
    {
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        save->fileNameBox->setText(QStringLiteral("kept"));
        QTest::mouseClick(save->cancelButton, Qt::LeftButton);
        QVERIFY(!save->isVisible());
        entryOf(main_, "SaveAsMenu")->trigger();
        // Cancel only hides Save As: the same window object comes back with its typed name.
        QCOMPARE(files_->saveAsWindow(), save);
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("kept"));

        // File > New empties the name box.
        entryOf(main_, "NewMenubar")->trigger();
        QCOMPARE(save->fileNameBox->text(), QString());

        // The close box discards the window; the next one starts empty.
        save->fileNameBox->setText(QStringLiteral("dropped"));
        QPointer<SaveAsWindow> old = save;
        save->close();
        // Closing with the close box destroys the window, but only once events have been
        // processed, so the pointer is polled with QTRY_VERIFY.
        QTRY_VERIFY(old.isNull());
        entryOf(main_, "SaveAsMenu")->trigger();
        // The manager builds a new Save As window with an empty name box.
        QCOMPARE(files_->saveAsWindow()->fileNameBox->text(), QString());

        // Closing the main window closes both file windows.
        entryOf(main_, "OpenFileMenu")->trigger();
        QPointer<OpenFileWindow> open = files_->openFileWindow();
        QPointer<SaveAsWindow> saveNow = files_->saveAsWindow();
        main_->close();
        // Closing the main window takes both file windows with it.
        QTRY_VERIFY(open.isNull() && saveNow.isNull());
    }

    void escapeHidesSaveAsAndKeepsItsName()
    {
        entryOf(main_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = files_->saveAsWindow();
        QVERIFY(save->isVisible());
        QTest::keyClicks(save->fileNameBox, QStringLiteral("kept"));
        // Escape hides Save As without saving anything, like Cancel, and the same window keeps its
        // name.
        QTest::keyClick(save->fileNameBox, Qt::Key_Escape);
        QVERIFY(!save->isVisible());
        QVERIFY(QDir::current().entryList(QDir::Files | QDir::Hidden).isEmpty());
        entryOf(main_, "SaveAsMenu")->trigger();
        QCOMPARE(files_->saveAsWindow(), save);
        QCOMPARE(save->fileNameBox->text(), QStringLiteral("kept"));
    }

    void cancelKeepsTheOpenSelection()
    {
        test::writeWorkFile(QStringLiteral("a.dat"), "");
        entryOf(main_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = files_->openFileWindow();
        select(open->fileListing, QStringLiteral("a.dat"));
        QTest::mouseClick(open->cancelButton, Qt::LeftButton);
        QVERIFY(!open->isVisible());
        // Cancel hides Open but keeps its selection.
        QCOMPARE(selectedFileName(open->fileListing), QStringLiteral("a.dat"));
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot as a test, with init before each
// one and cleanup after it.
QTEST_MAIN(FileWindowsTest)
#include "filewindows_test.moc"
