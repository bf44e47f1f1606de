// SPDX-License-Identifier: GPL-3.0-or-later
// No work lost and nothing broken, as a user meets it: the question before a
// changed set goes, File > Save, the question before another set's file is
// replaced, F7 copying what was just typed, and the boxes refusing what
// would break the file or the program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "ui/common/calctext.h"
#include "core/editor/editorstate.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/files/datfile.h"
#include "core/files/filerules.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"
#include "startedprogram.h"
#include "messageboxes.h"
#include "modalscript.h"

using namespace barwright;
using barwright::test::BoxAnswerer;
using barwright::test::clickInto;
using barwright::test::ModalScript;
using barwright::test::StartedProgram;

namespace {

MenuSet oneMenu(const std::string& title)
{
    MenuSet set;
    set.menus[1].title = title;
    set.menus[1].items[1] = "x";
    set.menuCount = 1;
    return set;
}

const QString kQuestion = QString::fromUtf8(kSaveChangesQuestion.data());

// Keys that give `text`, as a keyboard layout sends them (one character a
// key, 中 included), to the widget that holds the focus.
void sendKeys(const QString& text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        const qsizetype n = text[k].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(k, n));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(k, n));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        k += n - 1;
    }
}

// Types into a box the way a user does: click into it (its window first
// made the active one), then keys to the widget that holds the focus.
void typeKeys(QLineEdit* box, const QString& keys)
{
    if (!box->window()->isActiveWindow()) {
        box->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box->window()));
    }
    clickInto(box);
    QCOMPARE(QApplication::focusWidget(), box);
    sendKeys(keys);
}

void pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The ways a set can be about to go.
enum class Road { NewByKey, OpenAnotherFile, CloseBox, SessionEnd };

}  // namespace

Q_DECLARE_METATYPE(Road)

class UnsavedWorkTest : public QObject {
    Q_OBJECT

    StartedProgram w_;

    void openFile(const QString& name)
    {
        entryOf(w_, "OpenFileMenu")->trigger();
        OpenFileWindow* open = w_.files()->openFileWindow();
        const auto found = open->fileListing->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        open->fileListing->setCurrentItem(found.first());
        QTest::mouseClick(open->openButton, Qt::LeftButton);
    }

    // Takes the road; returns whether the set went (or the program would end).
    bool take(Road road)
    {
        switch (road) {
        case Road::NewByKey:
            pressInFocus(Qt::Key_F2);
            return w_->state().set.menuCount == 0 && w_->windowTitle() == QStringLiteral("Barwright");
        case Road::OpenAnotherFile:
            openFile(QStringLiteral("other.dat"));
            return w_->windowTitle() == QStringLiteral("Barwright - other.dat");
        case Road::CloseBox:
            return w_->close();
        case Road::SessionEnd:
            return w_->endOfSession(true);
        }
        return false;
    }

private slots:
    void init()
    {
        StartedProgram::Start start;
        start.screenHeightTwips = kLargeScreenTwips;  // no palette windows
        start.files = {{QStringLiteral("other.dat"), QByteArray::fromStdString(writeMenuSet(oneMenu("Other")))},
                       {QStringLiteral("mine.dat"), QByteArray::fromStdString(writeMenuSet(oneMenu("Mine")))}};
        QVERIFY(w_.open(start));
    }

    void cleanup() { w_.reset(); }

    void everyRoadAsksOnlyWhenTheSetChanged_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("goes");
        const std::pair<const char*, Road> roads[] = {{"New", Road::NewByKey},
                                                      {"Open", Road::OpenAnotherFile},
                                                      {"close box", Road::CloseBox},
                                                      {"logout", Road::SessionEnd}};
        for (const auto& [name, road] : roads) {
            QTest::addRow("%s, unchanged", name) << road << false << QMessageBox::NoButton << true;
            QTest::addRow("%s, Cancel", name) << road << true << QMessageBox::Cancel << false;
            QTest::addRow("%s, Escape", name) << road << true << QMessageBox::Escape << false;
            QTest::addRow("%s, Discard", name) << road << true << QMessageBox::Discard << true;
            QTest::addRow("%s, Save", name) << road << true << QMessageBox::Save << true;
        }
    }

    // The set came from mine.dat; an item typed into it and not yet left
    // counts as a change.
    void everyRoadAsksOnlyWhenTheSetChanged()
    {
        QFETCH(Road, road);
        QFETCH(bool, change);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, goes);
        openFile(QStringLiteral("mine.dat"));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Mine"));
        typeKeys(itemBox(w_, 2), change ? QStringLiteral("typed") : QString());
        const QByteArray mineBefore = test::readWorkFile(QStringLiteral("mine.dat"));

        std::vector<test::Shown> asked;
        bool went = false;
        if (answer == QMessageBox::Escape) {
            // The key, not the button: Escape is Cancel.
            ModalScript script;
            script.then<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
            went = take(road);
            QVERIFY(script.done());
            QVERIFY(script.unexpected.isEmpty());
        } else {
            BoxAnswerer answerer(answer);
            went = take(road);
            asked = answerer.all;
        }
        QCOMPARE(went, goes);
        if (!change) {
            QVERIFY(asked.empty());
            return;
        }
        if (answer != QMessageBox::Escape) {
            QCOMPARE(asked.size(), std::size_t(1));
            QCOMPARE(asked[0].text, kQuestion);
            QCOMPARE(asked[0].title, QStringLiteral("Barwright"));
            QCOMPARE(asked[0].defaultButton, QMessageBox::Save);
        }
        const QByteArray mineAfter = test::readWorkFile(QStringLiteral("mine.dat"));
        if (answer == QMessageBox::Save) {
            MenuSet expected = oneMenu("Mine");
            expected.menus[1].items[2] = "typed";
            QCOMPARE(mineAfter, QByteArray::fromStdString(writeMenuSet(expected)));
        } else {
            QCOMPARE(mineAfter, mineBefore);
        }
        if (!goes) {
            // Cancel changes nothing: the window, the set and the box stay.
            QVERIFY(w_->isVisible());
            QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright - mine.dat"));
            QCOMPARE(itemBox(w_, 2)->text(), QStringLiteral("typed"));
            QVERIFY(w_->state().setChanged());
        }
    }

    // A set that never had a file: Save brings up Save As and waits for it;
    // once the set is written the road goes on.
    void saveWithoutAFileAsksForTheName()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        ModalScript script;
        script.then<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
        script.then<SaveAsWindow>([](SaveAsWindow* save) {
            test::typeInto(save->fileNameBox, QStringLiteral("fresh"));
            QTest::mouseClick(save->saveButton, Qt::LeftButton);
        });
        QVERIFY(w_->close());
        QVERIFY(script.done());
        QVERIFY(script.unexpected.isEmpty());
        QCOMPARE(test::readWorkFile(QStringLiteral("fresh.dat")), QByteArray::fromStdString(writeMenuSet([] {
                     MenuSet s;
                     s.menus[1].title = "Fresh";
                     s.menuCount = 1;
                     return s;
                 }())));
    }

    // Save As cancelled, or a save refused (menu 1 without a name): the
    // program stays open with the set as it was.
    void aSaveNotMadeKeepsTheProgramOpen()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        {
            ModalScript script;
            script.then<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
            script.then<SaveAsWindow>([](SaveAsWindow* save) { QTest::mouseClick(save->cancelButton, Qt::LeftButton); });
            QVERIFY(!w_->close());
            QVERIFY(script.done());
        }
        QVERIFY(w_->isVisible());
        QCOMPARE(w_->state().set.menus[1].title, std::string("Fresh"));

        // A file whose menu 1 has no name, with menu 2 edited: Save is refused.
        MenuSet unnamed = oneMenu("");
        unnamed.menus[2].title = "Two";
        unnamed.menuCount = 2;
        test::writeWorkFile(QStringLiteral("unnamed.dat"), writeMenuSet(unnamed));
        {
            BoxAnswerer discard(QMessageBox::Discard);
            openFile(QStringLiteral("unnamed.dat"));
        }
        typeKeys(menuNameBox(w_), QString());
        pressInFocus(Qt::Key_F6);
        QCOMPARE(w_->state().set.currentMenu, 2);
        typeKeys(itemBox(w_, 1), QStringLiteral("i"));
        BoxAnswerer answerer(QMessageBox::Save);
        QVERIFY(!w_->close());
        QCOMPARE(answerer.all.size(), std::size_t(2));
        QCOMPARE(answerer.all[0].text, kQuestion);
        QCOMPARE(answerer.all[1].text, QString::fromUtf8(kNothingSavedNoName));
        QVERIFY(w_->isVisible());
        QCOMPARE(test::readWorkFile(QStringLiteral("unnamed.dat")), QByteArray::fromStdString(writeMenuSet(unnamed)));
    }

    // Once the logout's question let the set go, closing asks no more.
    void afterTheLogoutsAnswerTheWindowClosesUnasked()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        {
            BoxAnswerer discard(QMessageBox::Discard);
            QVERIFY(w_->endOfSession(true));
            QCOMPARE(discard.all.size(), std::size_t(1));
        }
        BoxAnswerer none(QMessageBox::Cancel);
        QVERIFY(w_->close());
        QVERIFY(none.all.empty());
    }

    // File > Save writes the set's own file, without a window; the key works
    // in a box being typed in and the entry shows it.
    void saveWritesTheSetsOwnFile()
    {
        const QKeySequence key = entryOf(w_, "SaveMenu")->shortcut();
        QVERIFY(!key.isEmpty());
        QCOMPARE(entryOf(w_, "SaveMenu")->text(), QStringLiteral("Save"));
        QVERIFY(menuOf(w_, "FileMenubar")->actions().contains(entryOf(w_, "SaveMenu")));
        for (const QAction* other : w_->findChildren<QAction*>())
            QVERIFY2(other == entryOf(w_, "SaveMenu") || other->shortcut() != key, qPrintable(other->objectName()));
        QCOMPARE(entryOf(w_, "ViewSymbolsMenu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

        openFile(QStringLiteral("mine.dat"));
        typeKeys(itemBox(w_, 2), QStringLiteral("typed"));
        {
            BoxAnswerer none(QMessageBox::Ok);
            QTest::keySequence(QApplication::focusWidget(), key);
            QVERIFY(none.all.empty());
        }
        MenuSet expected = oneMenu("Mine");
        expected.menus[1].items[2] = "typed";
        QCOMPARE(test::readWorkFile(QStringLiteral("mine.dat")), QByteArray::fromStdString(writeMenuSet(expected)));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright - mine.dat"));
        QVERIFY(!w_->state().setChanged());
        QVERIFY(!w_.files()->saveAsWindow()->isVisible());

        // After New there is no file: Save opens Save As.
        pressInFocus(Qt::Key_F2);
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        QTest::keySequence(QApplication::focusWidget(), key);
        QVERIFY(w_.files()->saveAsWindow()->isVisible());
    }

    // Save As onto another set's file asks first (No by default); onto the
    // set's own file it does not.
    void saveAsAsksBeforeReplacingAnotherSetsFile()
    {
        const QByteArray otherBefore = test::readWorkFile(QStringLiteral("other.dat"));
        openFile(QStringLiteral("mine.dat"));
        typeKeys(itemBox(w_, 2), QStringLiteral("typed"));
        entryOf(w_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = w_.files()->saveAsWindow();
        test::typeInto(save->fileNameBox, QStringLiteral("other"));
        {
            BoxAnswerer no(QMessageBox::No);
            QTest::mouseClick(save->saveButton, Qt::LeftButton);
            QCOMPARE(no.all.size(), std::size_t(1));
            QCOMPARE(no.all[0].text, QStringLiteral("other.dat already exists. Replace it?"));
            QCOMPARE(no.all[0].defaultButton, QMessageBox::No);
        }
        QCOMPARE(test::readWorkFile(QStringLiteral("other.dat")), otherBefore);
        QVERIFY(save->isVisible());
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright - mine.dat"));
        {
            BoxAnswerer yes(QMessageBox::Yes);
            QTest::mouseClick(save->saveButton, Qt::LeftButton);
            QCOMPARE(yes.all.size(), std::size_t(1));
        }
        QVERIFY(test::readWorkFile(QStringLiteral("other.dat")) != otherBefore);
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright - other.dat"));

        // Now other.dat is the set's own file: replaced without a question.
        typeKeys(itemBox(w_, 3), QStringLiteral("more"));
        entryOf(w_, "SaveAsMenu")->trigger();
        test::typeInto(save->fileNameBox, QStringLiteral("other"));
        BoxAnswerer none(QMessageBox::No);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(none.all.empty());
        QVERIFY(test::readWorkFile(QStringLiteral("other.dat")).contains("more"));
    }

#ifdef Q_OS_UNIX
    // What a save killed half-way leaves behind is never listed, and the
    // next save into the folder removes it; a running program's stays.
    void leftoversOfKilledSavesGoAtTheNextSave()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);  // a program that has ended
        const QString ended = QStringLiteral(".barwright-%1-0000abcd.tmp").arg(child);
        const QString running = QStringLiteral(".barwright-%1-0000abce.tmp").arg(::getpid());
        test::writeWorkFile(ended, "\"half");
        test::writeWorkFile(running, "\"half");
        openFile(QStringLiteral("mine.dat"));
        entryOf(w_, "OpenFileMenu")->trigger();
        entryOf(w_, "SaveAsMenu")->trigger();
        for (QListWidget* list : {w_.files()->openFileWindow()->fileListing, w_.files()->saveAsWindow()->fileListing}) {
            QStringList listed;
            for (int r = 0; r < list->count(); ++r)
                listed << list->item(r)->text();
            QCOMPARE(listed, (QStringList{QStringLiteral("mine.dat"), QStringLiteral("other.dat")}));
        }
        typeKeys(itemBox(w_, 2), QStringLiteral("typed"));
        QTest::keySequence(QApplication::focusWidget(), entryOf(w_, "SaveMenu")->shortcut());
        QVERIFY(test::readWorkFile(QStringLiteral("mine.dat")).contains("typed"));
        QVERIFY(!QFile::exists(ended));
        QVERIFY(QFile::exists(running));
    }
#endif

    // ".hidden" would save as the nameless hidden file ".dat".
    void saveAsRefusesANameWithNothingBeforeItsDot()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        entryOf(w_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = w_.files()->saveAsWindow();
        test::typeInto(save->fileNameBox, QStringLiteral(".hidden"));
        BoxAnswerer ok(QMessageBox::Ok);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QCOMPARE(ok.all.size(), std::size_t(1));
        QVERIFY2(ok.all[0].text.contains(QStringLiteral("no name before its first")), qPrintable(ok.all[0].text));
        QVERIFY(!QFile::exists(QStringLiteral(".dat")));
        QCOMPARE(save->fileNameBox->text(), QStringLiteral(".hidden"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(save->isVisible());
    }

    // F7 and the menu entry copy what the button would: the item just typed.
    void copyingTakesWhatWasJustTyped_data()
    {
        QTest::addColumn<int>("how");  // 0 F7, 1 the menu entry, 2 the button
        QTest::newRow("F7") << 0;
        QTest::newRow("Calculator > Copy to Clipboard") << 1;
        QTest::newRow("the button") << 2;
    }

    void copyingTakesWhatWasJustTyped()
    {
        QFETCH(int, how);
        QTest::mouseClick(kindButton(w_, 1), Qt::LeftButton);
        typeKeys(menuNameBox(w_), QStringLiteral("Calc"));
        typeKeys(itemBox(w_, 1), QStringLiteral("sin("));
        typeKeys(itemBox(w_, 2), QStringLiteral("cos("));  // still in the box
        if (how == 0)
            pressInFocus(Qt::Key_F7);
        else if (how == 1)
            entryOf(w_, "clipboardmenubar")->trigger();
        else
            QTest::mouseClick(copyButton(w_), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral(":():Prgm:Custom:Title\"Calc\":Item\"sin(\":Item\"cos(\":EndCustm:CustmOn:EndPrgm"));
    }

    // With the focus in the program box, its hand edits go as they stand.
    void handEditsInTheProgramBoxAreCopiedAsTheyStand()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Calc"));
        clickInto(programBox(w_)->viewport());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!!"));
        const QString edited = programBox(w_)->toPlainText();
        QVERIFY(edited.endsWith(QStringLiteral("!!")));
        pressInFocus(Qt::Key_F7);
        QCOMPARE(QApplication::clipboard()->text(), edited);
    }

    // A double quote, or a character the calculator does not have, cannot
    // come into a name, item or description box by key, paste or input
    // method; the box keeps its text and the prompt line says why.
    void theBoxesRefuseWhatWouldBreakTheFile_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        const QString quote = QString::fromUtf8(kNoDoubleQuotes.data());
        const QString noByte = QString::fromUtf8(kNoCalculatorCharacter.data());
        for (const char* box : {"Title", "Item2", "Description3"}) {
            QTest::addRow("%s, quote typed", box) << box << "keys" << "\"" << quote;
            QTest::addRow("%s, quote pasted", box) << box << "paste" << "a\"b" << quote;
            QTest::addRow("%s, Chinese typed", box) << box << "keys" << QStringLiteral("中") << noByte + QStringLiteral("中");
            QTest::addRow("%s, emoji pasted", box) << box << "paste" << QStringLiteral("x😀") << noByte + QStringLiteral("😀");
            QTest::addRow("%s, emoji by input method", box)
                << box << "input method" << QStringLiteral("😀") << noByte + QStringLiteral("😀");
        }
    }

    void theBoxesRefuseWhatWouldBreakTheFile()
    {
        QFETCH(QString, box);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        typeKeys(menuNameBox(w_), QStringLiteral("Calc"));
        typeKeys(itemBox(w_, 2), QStringLiteral("item"));
        auto* target = w_->findChild<QLineEdit*>(box);
        QVERIFY(target);
        typeKeys(target, QStringLiteral("ok"));
        const QString before = target->text();
        const int cursor = target->cursorPosition();
        QVERIFY(!before.isEmpty());
        if (way == QStringLiteral("keys")) {
            sendKeys(text);
        } else if (way == QStringLiteral("paste")) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(QApplication::focusWidget(), &commit);
        }
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->text(), before);
        QCOMPARE(promptLine(w_)->text(), prompt);
        // What the calculator has still comes in.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
        QCOMPARE(target->text(), QString(before).insert(cursor, QLatin1Char('z')));
    }

    // A file written with a double quote in a text loads as before (the
    // field ends at the quote); a text the program puts into a box with a
    // quote in it can still be edited, only a new quote is refused.
    void quotesAlreadyThereStayEditable()
    {
        test::writeWorkFile(QStringLiteral("quoted.dat"), writeMenuSet(oneMenu("say \"hi")));
        MenuSet read;
        QVERIFY(readMenuSetFile("quoted.dat", read));
        openFile(QStringLiteral("quoted.dat"));
        QCOMPARE(bytesOf(menuNameBox(w_)), read.menus[1].title);

        setCalcText(menuNameBox(w_), QStringLiteral("say \"hi"));
        typeKeys(menuNameBox(w_), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        sendKeys(QStringLiteral("!\""));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("say \"hi!"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("ay \"hi"));
    }

    // Last: a program that ended its event loop asks no more questions
    // until the loop runs again.
    // File > Exit asks too; Cancel keeps the program running.
    void exitAsksAndCancelKeepsTheProgram()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        BoxAnswerer cancel(QMessageBox::Cancel);
        QTimer::singleShot(0, entryOf(w_, "ExitMenubar"), &QAction::trigger);
        QTimer::singleShot(500, w_.get(), [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(cancel.all.size(), std::size_t(1));
        QCOMPARE(cancel.all[0].text, kQuestion);
        QVERIFY(w_->isVisible());
    }

    void exitAfterDiscardEnds()
    {
        typeKeys(menuNameBox(w_), QStringLiteral("Fresh"));
        BoxAnswerer discard(QMessageBox::Discard);
        QTimer::singleShot(0, entryOf(w_, "ExitMenubar"), &QAction::trigger);
        QTimer::singleShot(5000, w_.get(), [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(discard.all.size(), std::size_t(1));
        QVERIFY(!w_->isVisible());
    }

private:
    static std::string bytesOf(const QLineEdit* box) { return glyphsToBytes(box->text()); }
};

QTEST_MAIN(UnsavedWorkTest)
#include "unsavedwork_test.moc"
