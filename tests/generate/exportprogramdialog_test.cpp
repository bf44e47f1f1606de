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

#include "../core/testutil.h"
#include "generate/exportprogramdialog.h"
#include "generate/generators.h"
#include "generate/programfile.h"

#define restrict __restrict
extern "C" {
#include <tifiles.h>
}
#undef restrict

using namespace barwright;

namespace {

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

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // typing replaces it all
    QTest::keyClicks(edit, text);
}

// In the save window: picks the filter `downs` places below the first with
// the keyboard and types the file name; then, once Save can be pressed
// (the window checks the name against the folder it reads), presses Enter.
void saveAs(ModalScript& script, const QString& typed, int downs = 0)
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
std::function<void(QInputDialog*)> answerName(QString* offered, const QString& typed)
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

std::function<void(QMessageBox*)> readMessage(QString* text)
{
    return [text](QMessageBox* box) {
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

struct Variable {
    CalcModel model = CALC_NONE;
    QString name;
    std::string data;
};

Variable readVariable(const QString& file)
{
    tifiles_library_init();
    Variable v;
    FileContent* content = tifiles_content_create_regular(CALC_NONE);
    if (tifiles_file_read_regular(QFile::encodeName(file).constData(), content) != 0)
        return v;
    if (content->num_entries == 1 && content->checksum == content->stored_checksum) {
        const VarEntry* e = content->entries[0];
        v = Variable{content->model, QString::fromLatin1(e->name),
                     std::string(reinterpret_cast<const char*>(e->data), e->size)};
    }
    tifiles_content_delete_regular(content);
    return v;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

class ExportProgramDialogTest : public QObject {
    Q_OBJECT

private slots:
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
        window_.reset();
        QDir::setCurrent(previous_);
        folder_.reset();
    }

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

    void writesTheKindForTheCalculatorChosen()
    {
        QFETCH(int, kind);
        QFETCH(int, downs);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(int, model);
        const MenuSet set = test::workedExample();
        QString offered;
        ModalScript script;
        saveAs(script, typed, downs);
        script.then<QInputDialog>(answerName(&offered, QString()));

        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        const QString result = dialog.run(set, static_cast<ToolbarKind>(kind), QStringLiteral("worked.dat"));

        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QVERIFY2(script.done(), qPrintable(result));
        QCOMPARE(offered, QStringLiteral("worked"));
        QCOMPARE(QFileInfo(result).absoluteFilePath(), QDir(folder_->path()).absoluteFilePath(written));
        QCOMPARE(filesIn(folder_->path()), QStringList{written});
        const Variable v = readVariable(result);
        QCOMPARE(int(v.model), model);
        QCOMPARE(v.name, QStringLiteral("worked"));
        QVERIFY(v.data == TextProgramVariable(ProgramLines(set, static_cast<ToolbarKind>(kind))));
    }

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
        script.then<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        ExportProgramDialog dialog(window_.get());
        dialog.setNativeFileDialog(false);
        QCOMPARE(dialog.run(test::workedExample(), ToolbarKind::Zentab, QStringLiteral("worked.dat")), QString());
        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('|'))));
        QCOMPARE(filesIn(folder_->path()), QStringList());
    }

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
        QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + out + QStringLiteral("/p.89p")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("No such file or directory")), qPrintable(message));
        QCOMPARE(filesIn(folder_->path()), QStringList());
    }

    void theFiltersNameTheThreeCalculators()
    {
        QCOMPARE(ExportProgramDialog::nameFilters(),
                 (QStringList{QStringLiteral(".89p (TI-89) (*.89p)"), QStringLiteral(".9xp (TI-92 Plus) (*.9xp)"),
                              QStringLiteral(".v2p (Voyage 200) (*.v2p)")}));
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QWidget> window_;
    QString previous_;
};

QTEST_MAIN(ExportProgramDialogTest)
#include "exportprogramdialog_test.moc"
