// SPDX-License-Identifier: GPL-3.0-or-later
// The export window as a user drives it: the save window (Qt's own, so that
// it runs offscreen), the name question and the messages, with real keys.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "common/testutil.h"
#include "ui/modalscript.h"
#include "ui/export/exportprogramdialog.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"

#include "core/program/tifilesapi.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// What readVariable recovers from a written file: the calculator model from the file header, the
// variable's name and its raw data bytes.
struct Variable {
    CalcModel model = CALC_NONE;
    QString name;
    std::string data;
};

// Reads a single-variable calculator file with the tifiles library. It returns a default Variable
// (CALC_NONE, empty name and data) when the read fails, when the file holds other than exactly one
// entry, or when the stored checksum does not match the computed one. Any of these makes the
// test's comparisons fail.
Variable readVariable(const QString& file)
{
    // The library is initialised on each call, so readVariable can be used without further setup.
    tifiles_library_init();
    Variable v;
    FileContent* content = tifiles_content_create_regular(CALC_NONE);
    if (tifiles_file_read_regular(QFile::encodeName(file).constData(), content) != 0)
        return v;
    if (content->num_entries == 1 && content->checksum == content->stored_checksum) {
        const VarEntry* e = content->entries[0];
        // Latin-1 keeps each name byte as one character. The data is copied with its exact size,
        // so embedded zero bytes survive the comparison.
        v = Variable{content->model, QString::fromLatin1(e->name),
                     std::string(reinterpret_cast<const char*>(e->data), e->size)};
    }
    tifiles_content_delete_regular(content);
    return v;
}

// Lists every entry of the folder, hidden ones included and sorted by name, leaving out only "."
// and "..". A stray temporary or half-written file therefore shows up in the tests' comparisons.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

class ExportProgramDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each test runs in a fresh temporary folder made the working directory, with a shown
    // top-level widget as the parent of the dialog.
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        previous_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_->path()));
        window_ = std::make_unique<QWidget>();
        window_->show();
    }

    void cleanup()
    {
        // The parent goes first. The previous directory is restored before the temporary folder is
        // removed, so the process is never left standing in a deleted directory.
        window_.reset();
        QDir::setCurrent(previous_);
        folder_.reset();
    }

    // Columns: kind is the ToolbarKind index; downs is handed to saveAs together with the typed
    // file name; written is the file name expected in the folder; model is the calculator model
    // expected in the written header.
    void writesTheKindForTheCalculatorChosen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("model");
        QTest::newRow("zentab, TI-89") << 0 << 0 << "prog" << "prog.89p" << int(CALC_TI89);
        QTest::newRow("std, TI-92 Plus") << 1 << 1 << "prog" << "prog.9xp" << int(CALC_TI92P);
        // A Voyage 200 file carries the TI-92 Plus signature.
        QTest::newRow("eqw, Voyage 200") << 2 << 2 << "prog" << "prog.v2p" << int(CALC_TI92P);
        // A typed extension of the three wins over the filter.
        QTest::newRow("typed extension") << 1 << 0 << "Menus.9XP" << "Menus.9XP" << int(CALC_TI92P);
    }

    // Drives a complete export: the save window gets the typed name, and the name question is
    // answered with an empty answer while the name it offered is recorded. The written file must
    // be the only one in the folder and must hold the generated program under the offered name.
    void writesTheKindForTheCalculatorChosen()
    {
        QFETCH(int, kind);
        QFETCH(int, downs);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(int, model);
        const MenuSet set = test::workedExample();
        QString offered;
        // The script's steps are queued before run() is called, because run() opens the save
        // window and the name question modally and only returns after them.
        ModalScript script;
        saveAs(script, typed, downs);
        script.then<QInputDialog>(answerName(&offered, QString()));

        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        const QString result = dialog.run(set, static_cast<ToolbarKind>(kind), QStringLiteral("worked.dat"));

        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QVERIFY2(script.done(), qPrintable(result));
        // The offer "worked" comes from the set file "worked.dat" with its extension dropped.
        QCOMPARE(offered, QStringLiteral("worked"));
        QCOMPARE(QFileInfo(result).absoluteFilePath(), QDir(folder_->path()).absoluteFilePath(written));
        QCOMPARE(filesIn(folder_->path()), QStringList{written});
        const Variable v = readVariable(result);
        QCOMPARE(int(v.model), model);
        QCOMPARE(v.name, QStringLiteral("worked"));
        // The payload must match, byte for byte, what the generators produce for the same set and
        // kind.
        QVERIFY(v.data == textProgramVariable(programLines(set, static_cast<ToolbarKind>(kind))));
    }

    // Worked offers: "My Set 2.dat" loses blanks and capitals to give "myset2".
    // "calculus_more.dat" is cut to its first eight characters, "calculus", with the path ignored.
    // An empty file name, or one that yields nothing valid such as "2024.dat", falls back to
    // "toolbar".
    void offersTheSetsNameMadeValid_data()
    {
        QTest::addColumn<QString>("setFile");
        QTest::addColumn<QString>("offered");
        QTest::newRow("no file yet") << "" << "toolbar";
        QTest::newRow("blanks and capitals") << "My Set 2.dat" << "myset2";
        QTest::newRow("path, long name") << "/home/u/calculus_more.dat" << "calculus";
        QTest::newRow("nothing usable") << "2024.dat" << "toolbar";
    }

    void offersTheSetsNameMadeValid()
    {
        QFETCH(QString, setFile);
        QFETCH(QString, offered);
        QString shown;
        ModalScript script;
        saveAs(script, QStringLiteral("p"));
        // The offered name is read straight from the question's line edit, before Escape cancels
        // the question.
        script.then<QInputDialog>([&shown](QInputDialog* dialog) {
            shown = dialog->findChild<QLineEdit*>()->text();
            QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Escape);
        });
        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        // Cancelling the name question writes nothing.
        QCOMPARE(dialog.run(test::workedExample(), ToolbarKind::Standard, setFile), QString());
        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QCOMPARE(shown, offered);
        QCOMPARE(filesIn(folder_->path()), QStringList());
    }

    // The first answer "9lives" is refused. The message must quote the program-name rule and the
    // refused name, and the question must come back holding "9lives" so it can be corrected. The
    // accepted "Good_1" is stored in lower case as "good_1".
    void aRefusedNameIsToldAndAskedAgain()
    {
        QString firstOffer, secondOffer, message;
        ModalScript script;
        saveAs(script, QStringLiteral("p.89p"));
        script.then<QInputDialog>(answerName(&firstOffer, QStringLiteral("9lives")));
        script.then<QMessageBox>(readMessage(&message));
        script.then<QInputDialog>(answerName(&secondOffer, QStringLiteral("Good_1")));
        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        const QString result = dialog.run(test::workedExample(), ToolbarKind::Eqw, QStringLiteral("worked.dat"));

        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QVERIFY2(message.contains(QLatin1String(kProgramNameRule)), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("9lives")));
        QCOMPARE(secondOffer, QStringLiteral("9lives"));  // the typed name, to mend
        QCOMPARE(readVariable(result).name, QStringLiteral("good_1"));
        QCOMPARE(filesIn(folder_->path()), QStringList{QStringLiteral("p.89p")});
    }

    void cancellingTheSaveWindowAsksNothingMore()
    {
        ModalScript script;
        // Escape on the save window ends the export at once: no name question is queued, and run()
        // returns an empty string.
        script.then<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        QCOMPARE(dialog.run(test::workedExample(), ToolbarKind::Zentab, QStringLiteral("worked.dat")), QString());
        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QCOMPARE(filesIn(folder_->path()), QStringList());
    }

    // Removing "out" from inside the name-question step makes the write fail after the file has
    // already been chosen.
    void aFailedWriteIsToldAndLeavesNothing()
    {
        // The save window opens in the working folder "out", which
        // disappears while the name is asked.
        const QString out = folder_->path() + QStringLiteral("/out");
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("out")));
        QVERIFY(QDir::setCurrent(out));
        QString offered, message;
        ModalScript script;
        saveAs(script, QStringLiteral("p.89p"));
        script.then<QInputDialog>([out, &offered](QInputDialog* dialog) {
            QVERIFY(QDir(out).removeRecursively());
            answerName(&offered, QString())(dialog);
        });
        script.then<QMessageBox>(readMessage(&message));
        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        QCOMPARE(dialog.run(test::workedExample(), ToolbarKind::Standard, QStringLiteral("worked.dat")), QString());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QVERIFY(script.done());
        // The message names the full chosen path and then the system's reason.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + out + QStringLiteral("/p.89p")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("No such file or directory")), qPrintable(message));
        // The folder is empty: "out" is not recreated, and no partial file remains anywhere.
        QCOMPARE(filesIn(folder_->path()), QStringList());
    }

    // The filter strings and their order are fixed, one filter per calculator.
    void theFiltersNameTheThreeCalculators()
    {
        QCOMPARE(ExportProgramDialog::nameFilters(),
                 (QStringList{QStringLiteral(".89p (TI-89) (*.89p)"), QStringLiteral(".9xp (TI-92 Plus) (*.9xp)"),
                              QStringLiteral(".v2p (Voyage 200) (*.v2p)")}));
    }

private:
    // Owns the temporary working folder. It is reset after the previous directory is restored.
    std::unique_ptr<QTemporaryDir> folder_;
    // The visible parent of each ExportProgramDialog. It is destroyed first in cleanup.
    std::unique_ptr<QWidget> window_;
    // The working directory from before init, restored in cleanup.
    QString previous_;
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test, with
// init before each one and cleanup after it.
QTEST_MAIN(ExportProgramDialogTest)
#include "exportprogramdialog_test.moc"
