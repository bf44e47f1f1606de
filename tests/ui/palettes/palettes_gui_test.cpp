// SPDX-License-Identifier: GPL-3.0-or-later
// The palettes as the user meets them: the panels of the main window on a
// small screen, the floating windows on a large one, the View entries and
// the tools toggle, what a click or an arrow key in each list puts on the
// clipboard, and custom commands added and deleted with the file's bytes.
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

#include "ui/startedprogram.h"
#include "ui/messageboxes.h"
#include "ui/common/calcclipboard.h"
#include "ui/palettes/palettelistview.h"
#include "ui/palettes/palettepanels.h"
#include "ui/palettes/palettes.h"
#include "ui/palettes/palettewindows.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// Heights are in twips. The two values sit on either side of the boundary, so each test runs just
// inside one layout.
constexpr int kSmall = 11500;  // exactly 11500 twips is still a small screen
constexpr int kLarge = 11501;

// The third line is not '#', so copying by position and by text differ.
const QByteArray kSymbols("!\r\n\"\r\nQ\r\n");
// Comma-separated: the quotes around the middle entry are dropped when shown, but its trailing
// space is kept.
const QByteArray kCommands("ClrHome,\"DelVar \",Disp\r\n");
// Out of order, mixed case and with a trailing space, so the tests see the list sorted without
// regard to case ("A", "b", "Disp ") and blanks kept.
const QByteArray kCustom("b\r\nDisp \r\nA\r\n");

// Compared word for word in tooltipsSitOnTheNamedControls.
const QString kTooltip = QStringLiteral(
    "1. Click on symbol or command to insert 2. Position pointer to location to insert 3. Ctrl 'V' to insert");

// By default the program starts with all three sample files. Passing an empty list starts it with
// none, so a test sees what the program reads or writes on its own.
StartedProgram::Start startOn(int screenTwips, std::vector<std::pair<QString, QByteArray>> files = {
                                             {QStringLiteral("symbols.txt"), kSymbols},
                                             {QStringLiteral("commands.txt"), kCommands},
                                             {QStringLiteral("custom.txt"), kCustom}})
{
    StartedProgram::Start start;
    start.screenHeightTwips = screenTwips;
    start.files = std::move(files);
    return start;
}

// Keeps row order, so comparisons check order as well as content.
QStringList shown(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A missing file gives the marker "<missing>" rather than empty bytes, so a test that expects an
// empty file cannot pass when the file was never written.
QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Scrolls first: a row outside the viewport has a rect the click could not reach. The click lands
// at the row's centre in viewport coordinates.
void clickRow(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// The clipboard as a paste would see it: the bytes, and the plain text.
std::optional<std::string> clipboardBytes()
{
    return calcBytesFrom(QGuiApplication::clipboard()->mimeData());
}

void markClipboard()
{
    // Sets plain text only, without the calculator bytes format, so clipboardUntouched can tell
    // whether anything was copied since.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
}

bool clipboardUntouched()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // True only while the marker text is still there and no calculator-bytes format has been
    // added.
    return data->text() == QStringLiteral("untouched") && !data->hasFormat(kCalcBytesMimeType);
}

void press(QWidget* in, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Gives the widget focus first, so the key goes through its shortcut handling as a user's key
    // would.
    in->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(in, key, modifiers);
}

}  // namespace

class PalettesTest : public QObject {
    Q_OBJECT

    StartedProgram w_;

    // Not checked for null; tests call it only after a successful open.
    Palettes& palettes() { return *w_.palettes(); }

    // The list a user sees for `list`: "MainSymbols", "MainCommands" and
    // "MainCustom" are the panels their View entries show; "SymbolsWindow",
    // "CommandsWindow" and "CustomWindow" the windows start-up opens on a
    // large screen (null when they do not show up).
    QListWidget* shownList(const QString& list)
    {
        // Panels are reached the way a user does, through their View entries, which also show
        // them.
        if (list == QLatin1String("MainSymbols")) {
            entryOf(w_, "ViewSymbolsMenu")->trigger();
            return palettes().symbolsPanel()->list;
        }
        if (list == QLatin1String("MainCommands")) {
            entryOf(w_, "ViewAllCommandsMenu")->trigger();
            return palettes().commandsPanel()->list;
        }
        if (list == QLatin1String("MainCustom")) {
            entryOf(w_, "ViewCustomCommands")->trigger();
            return palettes().customPanel()->list;
        }
        // Windows can appear after open returns, so this polls until the commands and custom
        // windows are visible; if that never happens it returns null.
        if (!QTest::qWaitFor([this] {
                return palettes().commandsWindow() && palettes().commandsWindow()->isVisible() &&
                       palettes().customWindow() && palettes().customWindow()->isVisible();
            }))
            return nullptr;
        // Any name other than the two window names falls through to the custom window.
        return list == QLatin1String("SymbolsWindow")    ? palettes().symbolsWindow()->list
               : list == QLatin1String("CommandsWindow") ? palettes().commandsWindow()->list
                                                         : palettes().customWindow()->list;
    }

private slots:
    // Lets each test open a fresh program with its own screen height and files.
    void cleanup() { w_.reset(); }

    // ---- start-up ----

    void smallScreenUsesThePanels()
    {
        QVERIFY(w_.open(startOn(kSmall)));
        // On a small screen none of the floating windows is created.
        QVERIFY(!palettes().symbolsWindow() && !palettes().commandsWindow() && !palettes().customWindow());
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QVERIFY(entryOf(w_, "View_descr_menu")->isEnabled());
        // The tools toggle is disabled on a small screen.
        QVERIFY(!entryOf(w_, "ToggleAllTools")->isEnabled());
        QCOMPARE(shown(palettes().symbolsPanel()->list), (QStringList{"!", "\"", "Q"}));
        QCOMPARE(shown(palettes().commandsPanel()->list), (QStringList{"ClrHome", "DelVar ", "Disp"}));
        // Sorted, blanks kept.
        QCOMPARE(shown(palettes().customPanel()->list), (QStringList{"A", "b", "Disp "}));
        // Each palette frame sits at the descriptions panel's corner, so showing one swaps it in
        // place of the descriptions.
        for (QGroupBox* frame : {static_cast<QGroupBox*>(palettes().symbolsPanel()),
                                 static_cast<QGroupBox*>(palettes().commandsPanel()),
                                 static_cast<QGroupBox*>(palettes().customPanel())}) {
            QVERIFY(!frame->isVisible());
            QCOMPARE(frame->geometry().topLeft(), descriptionsPanel(w_)->geometry().topLeft());
        }
        QCOMPARE(palettes().symbolsPanel()->title(), QStringLiteral("Symbols"));
        QCOMPARE(palettes().commandsPanel()->title(), QStringLiteral("All Commands"));
        QCOMPARE(palettes().customPanel()->title(), QStringLiteral("Create Your Own Commands to Insert"));
    }

    void largeScreenOpensTheThreeWindowsBesideTheMainWindow()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        SymbolsWindow* symbols = palettes().symbolsWindow();
        CommandsWindow* commands = palettes().commandsWindow();
        CustomWindow* custom = palettes().customWindow();
        QVERIFY(symbols && commands && custom);
        QTRY_VERIFY(symbols->isVisible() && commands->isVisible() && custom->isVisible());
        QVERIFY(!entryOf(w_, "View_descr_menu")->isEnabled());
        QVERIFY(entryOf(w_, "ToggleAllTools")->isEnabled());
        // The user goes on typing in the main window.
        QTRY_VERIFY(w_->isActiveWindow());

        QCOMPARE(shown(symbols->list), (QStringList{"!", "\"", "Q"}));
        QCOMPARE(shown(commands->list), (QStringList{"ClrHome", "DelVar ", "Disp"}));
        QCOMPARE(shown(custom->list), (QStringList{"A", "b", "Disp "}));
        // The command panel is not read on a large screen.
        QCOMPARE(palettes().commandsPanel()->list->count(), 0);

        // QRect right() and bottom() are inclusive, hence the +1. For example, a main window at x
        // 0 that is 800 wide has right() 799, so the symbols window is wanted at x 800.
        const QRect main = w_->frameGeometry();
        const QRect area = w_->screen()->availableGeometry();
        struct Expect {
            QWidget* window;
            QString caption;
            QPoint wanted;
        } expected[] = {
            {symbols, QStringLiteral("Symbols"), {main.right() + 1, main.top()}},
            {custom, QStringLiteral("Custom Commands"), {main.right() + 1, main.top() + symbols->frameGeometry().height()}},
            {commands, QStringLiteral("Commands"), {main.left(), main.bottom() + 1}},
        };
        for (const Expect& e : expected) {
            QCOMPARE(e.window->windowTitle(), e.caption);
            QVERIFY(e.window->windowFlags() & Qt::Tool);
            QVERIFY(!(e.window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // Equal minimum and maximum sizes make the window fixed in size.
            QCOMPARE(e.window->minimumSize(), e.window->maximumSize());
            const QRect frame = e.window->frameGeometry();
            // Every window must be inside the available area. The exact spot is checked only when
            // it fits, because a small test screen can force the window elsewhere.
            QVERIFY2(area.contains(frame), qPrintable(e.caption));
            // Where the rule puts it, unless that is off the screen.
            if (area.contains(QRect(e.wanted, frame.size())))
                QCOMPARE(frame.topLeft(), e.wanted);
        }
    }

    // With no symbol or command file in the working folder, the copies
    // that come with the program are read.
    void theShippedFilesFillAFirstStart()
    {
        // An empty file list plus a shipped data folder makes the program fall back to the shipped
        // copies.
        StartedProgram::Start start = startOn(kSmall, {});
        start.shippedData = QStringLiteral(SHIPPED_DATA_DIR);
        QVERIFY(w_.open(start));
        const QStringList symbols = shown(palettes().symbolsPanel()->list);
        // 223 entries is bytes 33 through 255: 255 − 33 + 1.
        QCOMPARE(symbols.size(), 223);
        QCOMPARE(symbols.first(), QStringLiteral("!"));
        QCOMPARE(symbols.last(), toGlyphs(std::string(1, char(255))));
        QVERIFY(palettes().commandsPanel()->list->count() > 100);
        QCOMPARE(palettes().customPanel()->list->count(), 0);
        // A first start neither reads nor creates a custom file.
        QVERIFY(!QFile::exists(QStringLiteral("custom.txt")));
    }

    // ---- the View entries ----

    void viewEntriesFollowTheScreenAtEachCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("window");
        // Each row holds the shortcut letter, the object name of that palette's panel and the
        // PaletteWindow value of its window.
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "FrameSymbol" << int(PaletteWindow::Symbols);
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "FrameAllCommands" << int(PaletteWindow::Commands);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "FrameCustom" << int(PaletteWindow::Custom);
    }
    void viewEntriesFollowTheScreenAtEachCommand()
    {
        QFETCH(int, key);
        QFETCH(QString, panel);
        QFETCH(int, window);
        QVERIFY(w_.open(startOn(kSmall)));
        // Asked again at each use, because a window exists only once a View command has loaded it.
        auto loadedWindow = [&]() -> QWidget* {
            switch (PaletteWindow(window)) {
            case PaletteWindow::Symbols: return palettes().symbolsWindow();
            case PaletteWindow::Commands: return palettes().commandsWindow();
            case PaletteWindow::Custom: return palettes().customWindow();
            }
            return nullptr;
        };
        auto* frame = w_->findChild<QWidget*>(panel);
        QVERIFY(frame);

        // Small: the key, pressed in a box, shows the panel in place of the
        // descriptions; Ctrl+D brings the descriptions back.
        press(menuNameBox(w_), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(frame->isVisible());
        QVERIFY(!descriptionsPanel(w_)->isVisible());
        // On a small screen the key must not load the window as well.
        QVERIFY(!loadedWindow());
        press(menuNameBox(w_), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QVERIFY(!frame->isVisible());

        // The screen grows: the same key now opens the window.
        w_->setScreenHeightTwips(kLarge);
        press(menuNameBox(w_), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(loadedWindow());
        QVERIFY(loadedWindow()->isVisible());
        QVERIFY(descriptionsPanel(w_)->isVisible());
        // Opening a window by its View key turns the tools state on.
        QCOMPARE(w_->state().toolsOpen, true);
    }

    // The menu keys win in the palette panels' own boxes and lists too;
    // Ctrl+V still pastes there.
    void menuKeysActInThePanelsBoxes()
    {
        QVERIFY(w_.open(startOn(kSmall)));
        press(menuNameBox(w_), Qt::Key_C, Qt::ControlModifier);
        CustomPanel* custom = palettes().customPanel();
        QVERIFY(custom->isVisible());
        // Ctrl+V must still paste in the add box, shown as glyphs, while the other Ctrl keys go to
        // the menu.
        copyCalcBytes("x\x9A");
        press(custom->addBox, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(custom->addBox->text(), toGlyphs("x\x9A"));
        // The same round trip starts from the add box and then from the list: Ctrl+S shows the
        // symbols panel, and Ctrl+C in its list brings the custom panel back.
        for (QWidget* in : {static_cast<QWidget*>(custom->addBox), static_cast<QWidget*>(custom->list)}) {
            press(in, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(palettes().symbolsPanel()->isVisible());
            press(palettes().symbolsPanel()->list, Qt::Key_C, Qt::ControlModifier);
            QVERIFY(custom->isVisible());
        }
        QCOMPARE(custom->addBox->text(), toGlyphs("x\x9A"));  // Ctrl+A selected nothing away
    }

    // Inside a floating palette window the standard keys keep their meaning.
    void standardKeysWorkInsideAPaletteWindow()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().customWindow() && palettes().customWindow()->isVisible());
        QTRY_VERIFY(w_->isActiveWindow());  // start-up has handed the focus back
        // A QPointer becomes null when its window is deleted, which shows that closing unloads it.
        QPointer<QWidget> symbols = palettes().symbolsWindow();
        symbols->close();
        QTRY_VERIFY(symbols.isNull());
        w_->setScreenHeightTwips(kSmall);  // a View entry would show a panel
        CustomWindow* custom = palettes().customWindow();
        // With the custom window active, Ctrl+A and Ctrl+C must select all and copy there rather
        // than run View entries.
        custom->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(custom));
        QLineEdit* box = custom->addBox;
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("abc"));
        markClipboard();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
        // Neither key ran its View entry in the main window.
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QCOMPARE(box->text(), QStringLiteral("abc"));
        // Copy in the list copies the selected entry as a click does.
        clickRow(custom->list, 2);
        markClipboard();
        custom->list->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(custom->list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardBytes(), std::optional<std::string>("Disp "));
        QVERIFY(descriptionsPanel(w_)->isVisible());
    }

    // ---- the tools toggle ----

    void toggleHidesAndShowsTheWindows()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().symbolsWindow()->isVisible());
        // The pointers are kept so that after hiding and showing, the test can check the same
        // objects come back.
        QList<QWidget*> windows{palettes().commandsWindow(), palettes().symbolsWindow(), palettes().customWindow()};
        press(menuNameBox(w_), Qt::Key_F12);
        QCOMPARE(w_->state().toolsOpen, false);
        for (QWidget* window : windows)
            QVERIFY(!window->isVisible());
        // The second press comes from another box, showing the key works from either.
        press(itemBox(w_, 1), Qt::Key_F12);
        QCOMPARE(w_->state().toolsOpen, true);
        for (QWidget* window : windows)
            QVERIFY(window->isVisible());
        QTRY_VERIFY(w_->isActiveWindow());
        // The same windows: hiding does not unload them.
        QCOMPARE(windows, (QList<QWidget*>{palettes().commandsWindow(), palettes().symbolsWindow(),
                                          palettes().customWindow()}));
    }

    // A small screen starts with the toggle off: its key opens nothing.
    void toggleIsOffOnASmallScreen()
    {
        QVERIFY(w_.open(startOn(kSmall)));
        // Neither press creates a window, and after both the state reads open.
        press(menuNameBox(w_), Qt::Key_F12);
        press(menuNameBox(w_), Qt::Key_F12);
        QVERIFY(!palettes().symbolsWindow() && !palettes().commandsWindow() && !palettes().customWindow());
        QCOMPARE(w_->state().toolsOpen, true);
    }

    // A closed window is unloaded; showing it again reads its file again.
    void closedWindowReadsItsFileAgain()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().symbolsWindow()->isVisible());
        QPointer<QWidget> first = palettes().symbolsWindow();
        QVERIFY(first->close());
        QTRY_VERIFY(first.isNull());
        QVERIFY(!palettes().symbolsWindow());
        // Rewritten while the window is unloaded, so a changed list proves the file is read again;
        // this window shows lines as written.
        QFile file(QStringLiteral("symbols.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#\r\n$\r\n");
        file.close();
        press(menuNameBox(w_), Qt::Key_S, Qt::ControlModifier);
        SymbolsWindow* again = palettes().symbolsWindow();
        QVERIFY(again && again->isVisible());
        QCOMPARE(shown(again->list), (QStringList{"#", "$"}));
        // The reopened window also lands inside the available area.
        QVERIFY(w_->screen()->availableGeometry().contains(again->frameGeometry()));
    }

    void closingTheMainWindowClosesThePalettes()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().customWindow() && palettes().customWindow()->isVisible());
        // Watched through QPointers so each palette's deletion can be seen after the main window
        // closes.
        QPointer<QWidget> windows[] = {palettes().symbolsWindow(), palettes().commandsWindow(), palettes().customWindow()};
        QVERIFY(w_->close());
        for (const QPointer<QWidget>& window : windows)
            QTRY_VERIFY(window.isNull());
    }

    // ---- the clipboard ----

    void aClickCopiesWhatTheListsRuleSays_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("copied");
        // The main symbol list copies by position: row 2 is '#', whatever
        // the line holds; the symbols window copies the line.
        QTest::newRow("main symbols") << "MainSymbols" << 2 << QByteArray("#");
        // The window copies the line's own text, "Q".
        QTest::newRow("symbols window") << "SymbolsWindow" << 2 << QByteArray("Q");
        QTest::newRow("main commands") << "MainCommands" << 1 << QByteArray("DelVar ");
        QTest::newRow("commands window") << "CommandsWindow" << 1 << QByteArray("DelVar ");
        // Row 2 of the sorted custom list (A, b, Disp ) is "Disp ".
        QTest::newRow("main custom") << "MainCustom" << 2 << QByteArray("Disp ");
        // Row 0 leaves nothing above it, so the Up key below stays put and the clipboard check
        // after it is skipped.
        QTest::newRow("custom window") << "CustomWindow" << 0 << QByteArray("A");
    }
    void aClickCopiesWhatTheListsRuleSays()
    {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QByteArray, copied);
        // Names ending in Window need the large screen, where those windows exist.
        const bool window = list.endsWith(QLatin1String("Window"));
        QVERIFY(w_.open(startOn(window ? kLarge : kSmall)));
        QListWidget* view = shownList(list);
        QVERIFY(view && view->isVisible());
        markClipboard();
        clickRow(view, row);
        // Built with an explicit size, so a zero byte would not cut the string short.
        const std::string bytes(copied.constData(), static_cast<std::size_t>(copied.size()));
        QCOMPARE(clipboardBytes(), std::optional<std::string>(bytes));
        // The plain text form must match toClipboardText of the same bytes.
        QCOMPARE(QGuiApplication::clipboard()->text(), toClipboardText(bytes));

        // The arrow keys select, and copy, the next entry too; a click on
        // the selected entry copies it again.
        markClipboard();
        QTest::keyClick(view, Qt::Key_Up);
        // Up moves to the row above except at row 0; for example row 2 goes to 1. Only when the
        // row moved must something have been copied.
        QCOMPARE(view->currentRow(), row - (row > 0 ? 1 : 0));
        if (row > 0)
            QVERIFY(!clipboardUntouched());
        markClipboard();
        // Clicking a row that is already selected must still copy it.
        clickRow(view, row);
        QCOMPARE(clipboardBytes(), std::optional<std::string>(bytes));
    }

    // Calculator symbols go out as the calculator's bytes and as their
    // Windows-1252 reading.
    void symbolsCopyTheirBytes()
    {
        std::string bytes;
        // Line i holds byte 33 + i, so row = code − 33 and copying by position or by line gives
        // the same byte.
        for (int code = 33; code <= 255; ++code)
            bytes += char(code) + std::string("\r\n");
        QVERIFY(w_.open(startOn(kSmall, {{QStringLiteral("symbols.txt"),
                                         QByteArray(bytes.data(), qsizetype(bytes.size()))}})));
        entryOf(w_, "ViewSymbolsMenu")->trigger();
        QListWidget* list = palettes().symbolsPanel()->list;
        // For example 0x80 is row 95 and 0xFF is row 222.
        for (int code : {0x80, 0x9A, 0xA8, 0xBB, 0xFF}) {
            clickRow(list, code - 33);
            const std::string one(1, char(code));
            QCOMPARE(clipboardBytes(), std::optional<std::string>(one));
            QCOMPARE(QGuiApplication::clipboard()->text(), toClipboardText(one));
            QCOMPARE(list->item(code - 33)->text(), toGlyphs(one));
        }
    }

    // Past code 255 the main symbol list copies nothing and the clipboard
    // keeps what it had.
    void mainSymbolsPastTheLastCodeCopyNothing()
    {
        QByteArray lines;
        // 230 lines: rows 0..222 map to codes 33..255, and rows 223..229 lie past 255.
        for (int i = 0; i < 230; ++i)
            lines += "s\r\n";
        QVERIFY(w_.open(startOn(kSmall, {{QStringLiteral("symbols.txt"), lines}})));
        entryOf(w_, "ViewSymbolsMenu")->trigger();
        QListWidget* list = palettes().symbolsPanel()->list;
        clickRow(list, 222);
        QCOMPARE(clipboardBytes(), std::optional<std::string>(std::string(1, char(255))));
        for (int row : {223, 229}) {
            markClipboard();
            clickRow(list, row);
            QVERIFY(clipboardUntouched());
        }
        markClipboard();
        QTest::keyClick(list, Qt::Key_Up);  // to row 228: still past 255
        QVERIFY(clipboardUntouched());
    }

    // ---- custom commands ----

    void addAndDeleteRewriteTheFileAndBothViewsFollow()
    {
        // Large screen with no files: the custom window and panel both exist and must share one
        // file.
        QVERIFY(w_.open(startOn(kLarge, {})));
        QTRY_VERIFY(palettes().customWindow() && palettes().customWindow()->isVisible());
        CustomWindow* window = palettes().customWindow();
        CustomPanel* panel = palettes().customPanel();
        QVERIFY(!QFile::exists(QStringLiteral("custom.txt")));

        // Nothing to add, nothing selected: the file is not written.
        QTest::mouseClick(window->addButton, Qt::LeftButton);
        QTest::mouseClick(window->deleteButton, Qt::LeftButton);
        QVERIFY(!QFile::exists(QStringLiteral("custom.txt")));

        // Each step names the view used, its text and the whole file expected afterwards: sorted,
        // CRLF line ends, " b" first because a space sorts before letters, and the duplicate "a"
        // kept.
        struct Add {
            QLineEdit* box;
            QPushButton* button;
            QString text;
            QByteArray file;
        } adds[] = {
            {window->addBox, window->addButton, QStringLiteral("b"), "b\r\n"},
            {panel->addBox, panel->addButton, QStringLiteral("a"), "a\r\nb\r\n"},
            {panel->addBox, panel->addButton, QStringLiteral("Disp "), "a\r\nb\r\nDisp \r\n"},
            {window->addBox, window->addButton, QStringLiteral(" b"), " b\r\na\r\nb\r\nDisp \r\n"},
            {window->addBox, window->addButton, QStringLiteral("a"), " b\r\na\r\na\r\nb\r\nDisp \r\n"},
        };
        for (const Add& add : adds) {
            add.box->setText(add.text);
            QTest::mouseClick(add.button, Qt::LeftButton);
            QCOMPARE(add.box->text(), QString());
            QCOMPARE(fileBytes(QStringLiteral("custom.txt")), add.file);
            // The other view must show the same rows after each add.
            QCOMPARE(shown(window->list), shown(panel->list));
        }
        QCOMPARE(shown(panel->list), (QStringList{" b", "a", "a", "b", "Disp "}));

        // Delete the selected row in one view: gone from both, no selection
        // left, and the clipboard not touched by the rows moving up.
        clickRow(panel->list, 1);
        markClipboard();
        QTest::mouseClick(panel->deleteButton, Qt::LeftButton);
        // The rows below move up, and that change of rows must not copy anything.
        QVERIFY(clipboardUntouched());
        QCOMPARE(fileBytes(QStringLiteral("custom.txt")), QByteArray(" b\r\na\r\nb\r\nDisp \r\n"));
        QCOMPARE(shown(window->list), (QStringList{" b", "a", "b", "Disp "}));
        QCOMPARE(shown(panel->list), shown(window->list));
        QVERIFY(panel->list->selectedItems().isEmpty());
        QTest::mouseClick(panel->deleteButton, Qt::LeftButton);  // nothing selected now
        QCOMPARE(window->list->count(), 4);

        // Deleting every entry leaves an empty file.
        for (int left = 4; left > 0; --left) {
            clickRow(window->list, 0);
            QTest::mouseClick(window->deleteButton, Qt::LeftButton);
        }
        QCOMPARE(fileBytes(QStringLiteral("custom.txt")), QByteArray());
        QCOMPARE(panel->list->count(), 0);
    }

    // Closing the custom window and opening it again reads the file that
    // both views kept up to date.
    void reopenedCustomWindowShowsEveryEntry()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().customWindow() && palettes().customWindow()->isVisible());
        // Added through the panel, so the window opened later can only show "c" if the panel wrote
        // the file.
        palettes().customPanel()->addBox->setText(QStringLiteral("c"));
        QTest::mouseClick(palettes().customPanel()->addButton, Qt::LeftButton);
        QPointer<QWidget> first = palettes().customWindow();
        first->close();
        QTRY_VERIFY(first.isNull());
        // On the large screen Ctrl+C loads the custom window again, reading the file: A, b, c,
        // Disp .
        press(menuNameBox(w_), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(palettes().customWindow());
        QCOMPARE(shown(palettes().customWindow()->list), (QStringList{"A", "b", "c", "Disp "}));
        QCOMPARE(fileBytes(QStringLiteral("custom.txt")), QByteArray("A\r\nb\r\nc\r\nDisp \r\n"));
    }

    void aFailedWriteKeepsTheListAndSaysSo()
    {
        QVERIFY(w_.open(startOn(kSmall, {})));
        // A folder with the file's name makes writing the file fail.
        QVERIFY(QDir().mkdir(QStringLiteral("custom.txt")));  // cannot be written as a file
        entryOf(w_, "ViewCustomCommands")->trigger();
        CustomPanel* panel = palettes().customPanel();
        panel->addBox->setText(QStringLiteral("kept"));
        // messageFrom answers the box with OK and returns its text, which must name the file.
        const QString message = messageFrom([&] { QTest::mouseClick(panel->addButton, Qt::LeftButton); });
        QVERIFY2(message.contains(QStringLiteral("custom.txt")), qPrintable(message));
        // The entry stays in the list and the box is cleared even though the write failed.
        QCOMPARE(shown(panel->list), (QStringList{"kept"}));
        QCOMPARE(panel->addBox->text(), QString());
    }

    void aTextWithALineBreakIsRefused()
    {
        QVERIFY(w_.open(startOn(kSmall)));
        entryOf(w_, "ViewCustomCommands")->trigger();
        CustomPanel* panel = palettes().customPanel();
        panel->addBox->setText(QStringLiteral("one\ntwo"));
        // If the box does not keep the line break there is nothing to refuse, so the test is
        // skipped.
        if (panel->addBox->text() != QStringLiteral("one\ntwo"))
            QSKIP("this box cannot hold a line break");
        const QString message = messageFrom([&] { QTest::mouseClick(panel->addButton, Qt::LeftButton); });
        QVERIFY(!message.isEmpty());
        QCOMPARE(panel->addBox->text(), QStringLiteral("one\ntwo"));  // kept to be mended
        // The file still holds the starting bytes.
        QCOMPARE(fileBytes(QStringLiteral("custom.txt")), kCustom);
    }

    // ---- looks ----

    void tooltipsSitOnTheNamedControls()
    {
        QVERIFY(w_.open(startOn(kLarge)));
        QTRY_VERIFY(palettes().customWindow() && palettes().customWindow()->isVisible());
        // The symbols panel's frame has no tip but its list does; the commands and custom panels
        // carry the tip on the frame itself.
        const struct {
            QWidget* control;
            bool tip;
        } controls[] = {
            {palettes().symbolsPanel()->list, true},
            {palettes().commandsPanel(), true},
            {palettes().customPanel(), true},
            {palettes().symbolsWindow()->list, true},
            {palettes().commandsWindow()->list, true},
            {palettes().customWindow()->list, true},
            {palettes().symbolsPanel(), false},
        };
        for (const auto& c : controls)
            QCOMPARE(c.control->toolTip(), c.tip ? kTooltip : QString());
    }

    // Each list lays its entries out in its number of columns, across its
    // width.
    void listsShowTheirColumns_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("columns");
        // Columns expected in each list with the shipped data.
        QTest::newRow("main symbols") << "MainSymbols" << 12;
        QTest::newRow("main commands") << "MainCommands" << 4;
        QTest::newRow("symbols window") << "SymbolsWindow" << 12;
        QTest::newRow("commands window") << "CommandsWindow" << 8;
    }
    void listsShowTheirColumns()
    {
        QFETCH(QString, list);
        QFETCH(int, columns);
        const bool window = list.endsWith(QLatin1String("Window"));
        StartedProgram::Start start = startOn(window ? kLarge : kSmall, {});
        start.shippedData = QStringLiteral(SHIPPED_DATA_DIR);
        QVERIFY(w_.open(start));
        QListWidget* view = nullptr;
        if (list == QLatin1String("MainSymbols")) {
            entryOf(w_, "ViewSymbolsMenu")->trigger();
            view = palettes().symbolsPanel()->list;
        } else if (list == QLatin1String("MainCommands")) {
            entryOf(w_, "ViewAllCommandsMenu")->trigger();
            view = palettes().commandsPanel()->list;
        } else {
            QTRY_VERIFY(palettes().commandsWindow() && palettes().commandsWindow()->isVisible());
            view = list == QLatin1String("SymbolsWindow") ? palettes().symbolsWindow()->list
                                                          : palettes().commandsWindow()->list;
        }
        QVERIFY(view->isVisible());
        // Counts the distinct left edges of entries whose centres are visible; scrolled-away
        // columns do not count.
        QSet<int> lefts;
        const QRect visible = view->viewport()->rect();
        for (int row = 0; row < view->count(); ++row) {
            const QRect r = view->visualItemRect(view->item(row));
            if (visible.contains(r.center()))
                lefts.insert(r.left());
        }
        QCOMPARE(int(lefts.size()), columns);
        // Entries run down a column first.
        QCOMPARE(view->visualItemRect(view->item(1)).left(), view->visualItemRect(view->item(0)).left());
    }

    // A list shows whole columns (no part of a further one at its right
    // edge, also once scrolled sideways) and whole texts where it has the
    // room: a long custom command is not cut while the list could hold it.
    void listsShowWholeColumnsAndTexts_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("main symbols") << "MainSymbols";
        QTest::newRow("main commands") << "MainCommands";
        QTest::newRow("main custom") << "MainCustom";
        QTest::newRow("symbols window") << "SymbolsWindow";
        QTest::newRow("commands window") << "CommandsWindow";
        QTest::newRow("custom window") << "CustomWindow";
    }
    void listsShowWholeColumnsAndTexts()
    {
        QFETCH(QString, list);
        const bool window = list.endsWith(QLatin1String("Window"));
        // Forty short commands fill several columns, and the long one tests that text is not cut.
        QByteArray custom;
        for (int i = 0; i < 40; ++i)
            custom += "cmd" + QByteArray::number(i) + "\r\n";
        custom += "setMode(\"Exact/Approx\",\"AUTO\")\r\n";
        StartedProgram::Start start = startOn(window ? kLarge : kSmall, {{QStringLiteral("custom.txt"), custom}});
        start.shippedData = QStringLiteral(SHIPPED_DATA_DIR);
        QVERIFY(w_.open(start));
        QListWidget* view = shownList(list);
        QVERIFY(view && view->isVisible());
        QVERIFY(view->count() > 0);
        // Every entry that touches the viewport must lie wholly inside it, and its rect must be
        // wider than its text whenever the text could fit.
        const auto check = [&](const char* when) {
            const QRect visible = view->viewport()->rect();
            int seen = 0;
            for (int row = 0; row < view->count(); ++row) {
                const QRect r = view->visualItemRect(view->item(row));
                if (!r.intersects(visible))
                    continue;
                ++seen;
                QVERIFY2(visible.contains(r), qPrintable(QStringLiteral("%1: row %2 (%3) cut at the edge")
                                                             .arg(QLatin1String(when)).arg(row)
                                                             .arg(view->item(row)->text())));
                // "Could fit" allows an 8-pixel margin. In a 300-wide viewport, text 250 wide must
                // get a rect wider than 250; text 295 wide is not checked, since 295 ≥ 292.
                const int text = view->fontMetrics().horizontalAdvance(view->item(row)->text());
                if (text < visible.width() - 8)
                    QVERIFY2(text < r.width(), qPrintable(QStringLiteral("%1: %2 cut")
                                                              .arg(QLatin1String(when), view->item(row)->text())));
            }
            QVERIFY(seen > 0);
        };
        check("at first");
        // Scrolled sideways by the user, one step and to the end.
        QScrollBar* bar = view->horizontalScrollBar();
        // Only a list that can scroll sideways is checked again.
        if (bar->maximum() > 0) {
            view->setFocus();
            // triggerAction moves the bar as a user's step would; the list is checked after one
            // step and again at the end.
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            check("one step on");
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            check("at the end");
        }
    }
};

// Creates the application and runs every slot of PalettesTest, calling cleanup after each test.
QTEST_MAIN(PalettesTest)
#include "palettes_gui_test.moc"
