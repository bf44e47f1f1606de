// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Program... (Ctrl+I) and Calculator > Import from Clipboard,
// driven as a user does: keys into the focused window, clicks on the menu
// bar, the open window answered with keys.
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>

#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "common/testutil.h"
#include "startedprogram.h"
#include "modalscript.h"
#include "messageboxes.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// The worked example: menu "Alg" (x+y with a+b and sum, sq) and "Trig"
// (sin, cos with cos(x)).
MenuSet worked()
{
    return test::workedExample();
}

// In the open window: types the name and presses Enter.
void openFile(ModalScript& script, const QString& name)
{
    script.then<QFileDialog>([name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        typeInto(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// A refusal's message box: its text and informative text, then OK.
std::function<void(QMessageBox*)> readRefusal(QString* text)
{
    return [text](QMessageBox* box) {
        *text = box->text() + QStringLiteral(" | ") + box->informativeText();
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// The user's own set before an import: one menu "Old" typed, Std selected.
void typeOldSet(StartedProgram& w)
{
    enter(menuNameBox(w), QStringLiteral("Old"));
    enter(itemBox(w, 1), QStringLiteral("keep"));
    clickInto(itemBox(w, 2));
    QTest::mouseClick(kindButton(w, 1), Qt::LeftButton);
    clickInto(itemBox(w, 2));
}

// Clicks Calculator on the menu bar, then the entry.
void clickMenuEntry(MainWindow* w, QMenu* menu, QAction* entry)
{
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

}  // namespace

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    // Each kind's program file comes back: the set replaces the one typed,
    // menu 1 shows, the caption names the file, the kind's button is
    // selected and the program box holds the program imported.
    void programFileReplacesTheSetAndSelectsItsKind()
    {
        for (ToolbarKind kind : {ToolbarKind::Eqw, ToolbarKind::Zentab, ToolbarKind::Standard}) {
            StartedProgram w;
            QVERIFY(w.open());
            const QString name = QStringLiteral("tb.89p");
            QVERIFY(writeProgramFile((w.folder() + "/" + name).toStdString(), "tb", programLines(worked(), kind))
                        .status == ExportStatus::Written);
            typeOldSet(w);
            QVERIFY(itemBox(w, 2)->hasFocus());

            ModalScript script;
            openFile(script, name);
            // The set typed is changed: the import asks before it goes.
            QString asked;
            script.then<QMessageBox>([&asked](QMessageBox* box) {
                asked = box->text();
                box->button(QMessageBox::Discard)->click();
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
            QTRY_VERIFY(script.done());
            QCOMPARE(asked, QStringLiteral("Save changes to the menu set?"));
            QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(", ")));

            const MenuSet& set = w->state().set;
            QCOMPARE(set.menuCount, 2);
            QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - tb.89p"));
            QVERIFY(kindButton(w, static_cast<int>(kind))->isChecked());
            QCOMPARE(w->state().kind, kind);
            QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Alg"));
            QCOMPARE(itemBox(w, 1)->text(), QStringLiteral("x+y"));
            QCOMPARE(itemBox(w, 2)->text(), QStringLiteral("sq"));
            QCOMPARE(program(*w), toGlyphs(buildProgram(worked(), kind)));
            // What the kind carries: Zentab every description, EQW the first.
            const std::string second = set.menus[1].descriptions[1][2];
            const std::string first = set.menus[1].descriptions[1][1];
            QCOMPARE(second, std::string(kind == ToolbarKind::Zentab ? "sum" : ""));
            QCOMPARE(first, std::string(kind == ToolbarKind::Standard ? "" : "a+b"));
            // Save As proposes the file's name.
            w.files()->showSaveAs();
            QCOMPARE(w.files()->saveAsWindow()->fileNameBox->text(), QStringLiteral("tb"));
        }
    }

    // A program Barwright does not read: the user is told why, and the set,
    // the caption and the kind stay as they were.
    void refusedProgramLeavesTheSetAndSaysWhy()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QFile other(w.folder() + "/other.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(":():Prgm:Disp \"hello\":EndPrgm");
        other.close();
        typeOldSet(w);
        const MenuSet before = w->state().set;
        const QString programBefore = program(*w);

        ModalScript script;
        openFile(script, QStringLiteral("other.txt"));
        QString told;
        script.then<QMessageBox>(readRefusal(&told));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(", ")));

        QVERIFY2(told.contains(QStringLiteral("Could not import the program from \"other.txt\"")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("not a toolbar program")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("unchanged")), qPrintable(told));
        QCOMPARE(w->state().set.menuCount, before.menuCount);
        QCOMPARE(w->state().set.menus[1], before.menus[1]);
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright"));
        QVERIFY(kindButton(w, 1)->isChecked());
        QCOMPARE(program(*w), programBefore);
        QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Old"));
    }

    // The clipboard: Barwright's own bytes, and the Windows-1252 text a
    // link program or a web page gives; each replaces the set. Text that
    // holds no toolbar program is refused with the reason.
    void clipboardProgramReplacesTheSet()
    {
        StartedProgram w;
        QVERIFY(w.open());
        MenuSet high = worked();
        high.menus[2].items[3] = "\x80\xA8\xBB\xB4";  // calculator symbols, the separator among them
        high.menus[2].descriptions[3][5] = "\x8F\xFF";

        struct Case {
            const char* what;
            std::function<void()> put;
            ToolbarKind kind;
        };
        const std::string zentab = generateZentabMatrix(high);
        const std::string eqw = generateEqwToolbar(high);
        const Case cases[] = {
            {"our bytes", [&] { copyCalcBytes(zentab); }, ToolbarKind::Zentab},
            {"Windows-1252 text", [&] { QApplication::clipboard()->setText(toClipboardText(eqw)); },
             ToolbarKind::Eqw},
        };
        for (const Case& c : cases) {
            typeOldSet(w);
            c.put();
            BoxAnswerer discard(QMessageBox::Discard);  // the set typed goes
            clickMenuEntry(w.get(), menuOf(w, "CalculatorMenubar"), entryOf(w, "importClipboardMenu"));
            QTRY_COMPARE(discard.all.size(), std::size_t{1});
            QCOMPARE(discard.shown.text, QStringLiteral("Save changes to the menu set?"));
            QCOMPARE(w->state().kind, c.kind);
            QVERIFY2(kindButton(w, static_cast<int>(c.kind))->isChecked(), c.what);
            QCOMPARE(program(*w), toGlyphs(buildProgram(high, c.kind)));
            QCOMPARE(w->windowTitle(), QStringLiteral("Barwright"));
            QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Alg"));
            clickMenuEntry(w.get(), menuOf(w, "FileMenubar"), entryOf(w, "NewMenubar"));  // File > New for the next case
            QTRY_COMPARE(discard.all.size(), std::size_t{2});
            QCOMPARE(w->state().set.menuCount, 0);
            // The question closed: the main window is active again, as a
            // window manager makes it.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        }

        typeOldSet(w);
        QApplication::clipboard()->setText(QStringLiteral("Custom:Title\"a\":EndCustm"));
        ModalScript script;
        QString told;
        script.then<QMessageBox>(readRefusal(&told));
        clickMenuEntry(w.get(), menuOf(w, "CalculatorMenubar"), entryOf(w, "importClipboardMenu"));
        QTRY_VERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(", ")));
        QVERIFY2(told.contains(QStringLiteral("from the clipboard")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("does not begin with \"()\" and \"Prgm\"")), qPrintable(told));
        QCOMPARE(menuNameBox(w)->text(), QStringLiteral("Old"));
        QCOMPARE(QString::fromStdString(w->state().set.menus[1].title), QStringLiteral("Old"));
    }

    // The entries are on the menus with their shortcut; while the edit
    // screen has the set in hand they are off.
    void entriesAndTheirShortcut()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QCOMPARE(entryOf(w, "importProgramMenu")->text(), QStringLiteral("Import Program..."));
        QVERIFY(menuOf(w, "FileMenubar")->actions().contains(entryOf(w, "importProgramMenu")));
        QCOMPARE(entryOf(w, "importProgramMenu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(entryOf(w, "importClipboardMenu")->text(), QStringLiteral("Import from Clipboard"));
        QVERIFY(menuOf(w, "CalculatorMenubar")->actions().contains(entryOf(w, "importClipboardMenu")));
        // No other entry of the window answers Ctrl+I.
        for (const QAction* a : w->findChildren<QAction*>())
            if (a != entryOf(w, "importProgramMenu"))
                QVERIFY2(a->shortcut() != entryOf(w, "importProgramMenu")->shortcut(), qPrintable(a->text()));

        QTest::keyClick(w.get(), Qt::Key_F11);
        QVERIFY(!entryOf(w, "importProgramMenu")->isEnabled());
        QVERIFY(!entryOf(w, "importClipboardMenu")->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_F11);
        QVERIFY(entryOf(w, "importProgramMenu")->isEnabled());
        QVERIFY(entryOf(w, "importClipboardMenu")->isEnabled());
    }
};

QTEST_MAIN(ImportTest)
#include "import_test.moc"
