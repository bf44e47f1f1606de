// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tools beyond editing: the live toolbar preview (View >
// Preview, F9) and the program-file export (Calculator > Export Program
// File..., F8), driven by keys as a user would.
#include <QFile>
#include <QListWidget>
#include <QPointer>

#include "about/aboutbox.h"
#include "core/screen/screenrule.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "startedprogram.h"
#include "modalscript.h"
#include "ui/palettes/palettes.h"
#include "ui/palettes/palettewindows.h"
#include "ui/preview/previewwindow.h"

using namespace barwright;
using namespace barwright::test;

namespace {

std::vector<std::string> tabNames(const ToolbarPreviewWindow* preview)
{
    std::vector<std::string> names;
    for (const PreviewTab& tab : preview->preview().tabs)
        names.push_back(tab.name.text);
    return names;
}

std::vector<std::string> rowTexts(const ToolbarPreviewWindow* preview)
{
    std::vector<std::string> texts;
    for (const PreviewRow& row : preview->preview().rows)
        texts.push_back(row.text.text);
    return texts;
}

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void previewFollowsEditsAndExistsOnlyWhileOpen()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QVERIFY(!w.app()->preview());

        QTest::keyClick(w.get(), Qt::Key_F9);
        ToolbarPreviewWindow* preview = w.app()->preview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(entryOf(w, "previewMenu")->isChecked());
        QVERIFY(tabNames(preview).empty());

        // Leaving the item stores the menu: the preview shows it at once.
        enter(menuNameBox(w), QStringLiteral("Alg"));
        enter(itemBox(w, 1), QStringLiteral("x+y"));
        enter(itemBox(w, 2), QStringLiteral("sq"));
        clickInto(itemBox(w, 1));
        QCOMPARE(tabNames(preview), (std::vector<std::string>{"Alg"}));
        QCOMPARE(rowTexts(preview), (std::vector<std::string>{"x+y", "sq"}));
        QVERIFY(preview->preview().rows[0].highlighted);

        // Entering another item moves the highlight.
        clickInto(itemBox(w, 2));
        QVERIFY(preview->preview().rows[1].highlighted);

        // A page turn adds the next menu once it has a name.
        QTest::keyClick(w.get(), Qt::Key_F6);
        enter(menuNameBox(w), QStringLiteral("Trig"));
        QTest::keyClick(w.get(), Qt::Key_F5);
        QCOMPARE(tabNames(preview), (std::vector<std::string>{"Alg", "Trig"}));

        // Closed, it is gone, and the entry says so; opened again it shows
        // the set as it stands.
        preview->close();
        QTRY_VERIFY(!w.app()->preview());
        QVERIFY(!entryOf(w, "previewMenu")->isChecked());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        enter(itemBox(w, 3), QStringLiteral("cube"));
        clickInto(itemBox(w, 1));
        QTest::keyClick(w.get(), Qt::Key_F9);
        QVERIFY(w.app()->preview());
        QCOMPARE(rowTexts(w.app()->preview()), (std::vector<std::string>{"x+y", "sq", "cube"}));

        // F9 again closes it.
        QTest::keyClick(w.get(), Qt::Key_F9);
        QTRY_VERIFY(!w.app()->preview());
    }

    // The program ends cleanly with the preview open (File > Exit ends the
    // event loop, then the program is taken down as here): the preview goes
    // with the main window.
    void endingWithThePreviewOpenIsClean()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QTest::keyClick(w.get(), Qt::Key_F9);
        QPointer<ToolbarPreviewWindow> preview = w.app()->preview();
        QVERIFY(preview && preview->isVisible());
        w.reset();
        QVERIFY(!preview);
    }

    // On a screen with room for it (the run under a 1920 x 1080 screen), the
    // preview opens clear of the main window and of the palette windows.
    void previewOpensClearOfTheOtherWindows()
    {
        StartedProgram w;
        StartedProgram::Start start;
        start.screenHeightTwips = kLargeScreenTwips + 1;  // the palettes open as windows
        QVERIFY(w.open(start));
        const QRect area = w->screen()->availableGeometry();
        if (area.width() < 1600)
            QSKIP("needs a screen 1600 pixels wide or more (the tools_test_large_screen run)");
        Palettes* palettes = w.palettes();
        QTRY_VERIFY(palettes->symbolsWindow() && palettes->symbolsWindow()->isVisible());
        QTRY_VERIFY(palettes->customWindow() && palettes->customWindow()->isVisible());
        QTRY_VERIFY(palettes->commandsWindow() && palettes->commandsWindow()->isVisible());

        QTest::keyClick(w.get(), Qt::Key_F9);
        ToolbarPreviewWindow* preview = w.app()->preview();
        QVERIFY(preview && preview->isVisible());
        const QRect frame = preview->frameGeometry();
        QVERIFY(area.contains(frame));
        const std::pair<const QWidget*, const char*> others[] = {{w.get(), "the main window"},
                                                                 {palettes->symbolsWindow(), "Symbols"},
                                                                 {palettes->customWindow(), "Custom Commands"},
                                                                 {palettes->commandsWindow(), "Commands"}};
        for (const auto& [other, name] : others)
            QVERIFY2(!frame.intersects(other->frameGeometry()), name);
    }

    void exportStoresTheFocusedBoxAndOffersTheSetsName()
    {
        StartedProgram w;
        QVERIFY(w.open());
        QVERIFY(QFile::copy(QStringLiteral(EXAMPLES_DIR "/worked.dat"), w.folder() + "/worked.dat"));
        QTest::keyClick(w.get(), Qt::Key_F3);
        OpenFileWindow* open = w.files()->openFileWindow();
        QTRY_VERIFY(open->isVisible());
        const auto found = open->fileListing->findItems(QStringLiteral("worked.dat"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        open->fileListing->setCurrentItem(found.first());
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright - worked.dat"));

        // An item typed and not yet left belongs to the exported program.
        clickInto(itemBox(w, 3));
        QTest::keyClicks(itemBox(w, 3), QStringLiteral("zq9"));
        QVERIFY(itemBox(w, 3)->hasFocus());

        ModalScript script;
        saveAs(script, QStringLiteral("out.89p"));
        QString offered;
        script.then<QInputDialog>(answerName(&offered, {}));
        QTest::keyClick(itemBox(w, 3), Qt::Key_F8);
        QTRY_VERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(", ")));

        QCOMPARE(offered, QStringLiteral("worked"));
        QFile out(w.folder() + "/out.89p");
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        QVERIFY(bytes.startsWith("**TI89**"));
        QVERIFY(bytes.contains("zq9"));
        QVERIFY(bytes.contains("Trig"));
        QCOMPARE(w->state().set.menus[1].items[3], std::string("zq9"));
    }

    void aboutShowsBarwrightsVersionAndOutlivesTheMainWindow()
    {
        StartedProgram w;
        QVERIFY(w.open());
        entryOf(w, "aboutmenu")->trigger();
        about::AboutBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<about::AboutBox*>(top); found && found->isVisible())
                box = found;
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("About Barwright"));
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("Version 2.0.56")), qPrintable(texts.join(" | ")));
        QVERIFY(!box->isModal());
        QVERIFY(w->isEnabled());

        // The main window closes; the about box stays on its own.
        QPointer<about::AboutBox> alive(box);
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(alive && alive->isVisible());
        alive->close();
        QTRY_VERIFY(!alive);
    }
};

QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
