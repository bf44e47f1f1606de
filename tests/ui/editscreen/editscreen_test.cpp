// SPDX-License-Identifier: GPL-3.0-or-later
// The edit screen over the main window: entering and leaving with F11, the
// focused box stored into its own menu, the menu entries it turns off, the
// file windows kept from acting meanwhile, the moves by clicks, and the
// master item list with the bytes of master.txt.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "ui/editscreen/editscreen.h"
#include "core/editscreen/masterlist.h"
#include "ui/files/filewindows.h"
#include "ui/files/menusetfiles.h"
#include "core/program/generators.h"
#include "common/layoutchecks.h"
#include "ui/startedprogram.h"
#include "ui/messageboxes.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// Screen heights in twips for the data rows below; the test counts a height above 11500 as large,
// so 9000 runs as a small screen and 15000 as a large one.
constexpr int kSmallScreen = 9000;   // twips
constexpr int kLargeScreen = 15000;

// Every test reaches the edit screen through the program's app object; es() in the test class
// wraps this call.
EditScreen& editScreen(StartedProgram& w)
{
    return w.app()->editScreen();
}

// A key as the user presses it, wherever the focus is.
void press(MainWindow* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sending the key to the focused widget makes it travel the same path as a real keypress, so
    // shortcuts and per-box key handling both get their chance; with no focus the main window
    // takes the key.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : w, Qt::Key(key), modifiers);
}

void pressF11(MainWindow* w)
{
    // Each call toggles the edit screen: the tests enter with one press and leave with the next.
    press(w, Qt::Key_F11);
}

bool fileWritten(const QString& name, const std::string& bytes)
{
    // True only when the file opened and every byte went out; a short write counts as failure.
    // WriteOnly truncates an existing file, so the file holds exactly these bytes.
    QFile f(name);
    return f.open(QIODevice::WriteOnly) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// One line of master.txt as the format gives it.
std::string masterLine(const std::string& text, const std::vector<std::string>& descriptions = {})
{
    // Quoted text, then kDescriptions quoted fields: the given descriptions fill the first fields
    // and the rest are written as empty quotes. For example, masterLine("e", {"d"}) starts "e","d"
    // and adds ,"" for each remaining field before the \r\n. Text is put in unchanged, double
    // quotes included.
    std::string out = '"' + text + '"';
    for (int d = 0; d < kDescriptions; ++d)
        out += ",\"" + (d < static_cast<int>(descriptions.size()) ? descriptions[d] : std::string()) + '"';
    return out + "\r\n";
}

// Menus named as given, each with items "<name>1".."<name>3" and a first
// description "<item>-eq" per item.
MenuSet setOf(const std::vector<std::string>& names)
{
    // The pre-increment puts the first name in menus[1] and leaves menuCount equal to the number
    // of names. For example, setOf({"A", "B"}) gives menus[1] "A" with items A1..A3 and first
    // descriptions A1-eq..A3-eq, menus[2] likewise for B, and menuCount 2. The selection keeps
    // MenuSet's defaults.
    MenuSet set;
    for (const std::string& name : names) {
        ToolbarMenu& menu = set.menus[++set.menuCount];
        menu.title = name;
        for (int i = 1; i <= 3; ++i) {
            menu.items[i] = name + std::to_string(i);
            menu.descriptions[i][1] = menu.items[i] + "-eq";
        }
    }
    return set;
}

// The set in hand as after loading a file: menu 1 shown, program rebuilt.
void useSet(MainWindow* w, const MenuSet& set)
{
    // The order matters: store the set first, then show its menu and rebuild, so the program box
    // reflects the new set just as it would after loading a file.
    w->state().set = set;
    w->showCurrentMenu();
    w->rebuildProgram();
}

// Menus 1..9, the count and the selection.
bool sameSet(const MenuSet& a, const MenuSet& b)
{
    // Only these four members are compared; a difference anywhere else in MenuSet does not make
    // two sets differ here.
    return a.menus == b.menus && a.menuCount == b.menuCount && a.currentMenu == b.currentMenu &&
           a.currentItem == b.currentItem;
}

bool isInside(const QWidget* child, const QWidget* parent)
{
    // A null child, which childAt and focusWidget can return, counts as outside; a widget counts
    // as inside itself.
    return child && (child == parent || parent->isAncestorOf(child));
}

QStringList listTexts(const QListWidget* list)
{
    // Rows come back in display order, so comparing against a fixed list also checks the sort.
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts << list->item(r)->text();
    return texts;
}

QStringList boxTexts(const auto& boxes, int from, int to)
{
    // Boxes are indexed by their number and both ends are inclusive. For example,
    // boxTexts(itemBoxes, 1, 3) reads boxes 1, 2 and 3.
    QStringList texts;
    for (int k = from; k <= to; ++k)
        texts << boxes[k]->text();
    return texts;
}

QString glyphs(const std::string& bytes)
{
    // Expected texts for raw bytes such as \x80 go through toGlyphs, so a test can write them as
    // bytes and still compare them against the displayed text.
    return toGlyphs(bytes);
}

int redBox(const auto& boxes, int from, int to)
{
    // Returns the one box in from..to whose text is kRed, 0 when none is red, and -1 as soon as a
    // second red box is met. For example, with boxes 2 and 5 red it returns -1 on reaching box 5.
    // Tests compare against a box number, so 0 and -1 both fail them.
    int red = 0;
    for (int k = from; k <= to; ++k)
        if (textColour(boxes[k]) == kRed) {
            if (red != 0)
                return -1;  // two marked
            red = k;
        }
    return red;
}

}  // namespace

// Each test slot starts from a freshly opened program (init) and resets it afterwards (cleanup),
// so no set, file window or edit-screen state carries over from one slot to the next.
class EditScreenTest : public QObject {
    Q_OBJECT

private:
    StartedProgram w_;

    EditScreen& es() { return editScreen(w_); }

private slots:
    // Keeps the test application alive when file windows or message boxes close during a test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // A failed open fails the coming test here instead of letting it run against a half-started
    // window.
    void init() { QVERIFY(w_.open()); }
    void cleanup() { w_.reset(); }

    // ---- the screen ----

    void coversTheWholeWindowAlsoTheEnlargedProgramBox()
    {
        // Clicking into the viewport enlarges the program box over the edit boxes; the geometry
        // check proves that state before F11, so the test also covers the enlarged box.
        QTest::mouseClick(programBox(w_)->viewport(), Qt::LeftButton);  // enlarged over the edit boxes
        QCOMPARE(programBox(w_)->geometry(), w_->twipsRect(120, 100, 8895, 5585));
        pressF11(w_.get());
        QVERIFY(es().isVisible());
        const QRect area = w_->centralWidget()->rect();
        // The edit screen's rectangle must enclose the whole client area of the central widget.
        QVERIFY(es().geometry().contains(area));
        // Wherever the user points, the edit screen is what is there.
        for (const QPoint at : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(), area.center(),
                                programBox(w_)->geometry().center(), menuNameBox(w_)->geometry().center()})
            QVERIFY2(isInside(w_->centralWidget()->childAt(at), &es()), qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        // Entering moves the keyboard focus into the edit screen as well.
        QVERIFY(isInside(QApplication::focusWidget(), &es()));
        // Covered controls take no input.
        QVERIFY(!menuNameBox(w_)->isEnabled());
        QVERIFY(!programBox(w_)->isEnabled());
    }

    // What a user sees of the edit screen: every control inside it, none
    // covering another (stacked boxes share their frame lines, 45 twips),
    // every caption whole and bold where it is a heading; every button and
    // box but "Delete Item" explains itself; the boxes show calculator
    // text in the main screen's font and cannot be typed into.
    void theScreenShowsEveryControlWholeAndApart()
    {
        pressF11(w_.get());
        // The 45 twips of shared frame lines are turned into pixels at the window's current scale
        // and passed as the allowed overlap.
        const QStringList problems = testlayout::layoutProblems(&es(), w_->twipsRect(0, 0, 45, 45).height());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Object name to expected caption; controls that are labels must also be bold, all others
        // are read as push buttons.
        const struct {
            const char* name;
            const char* caption;
        } captions[] = {
            {"Label6", "Move Menus"},          {"Label5", "Move Items"},
            {"Label9", "Master Item List"},    {"Label10", "Descriptions"},
            {"Move_Left", "Move Left"},        {"Move_Right", "Move Right"},
            {"Delete_Current_Menu", "Delete Current Menu"},
            {"Move_Up", "Move Up"},            {"Move_Down", "Move Down"},
            {"InsertMasterCmd", "Insert Item -->"}, {"InsertItemCmd", "<-- Insert Item"},
            {"DeleteMasterItem", "Delete Item"},
        };
        for (const auto& c : captions) {
            const QWidget* control = es().findChild<QWidget*>(QString::fromLatin1(c.name));
            QVERIFY2(control, c.name);
            if (auto* label = qobject_cast<const QLabel*>(control)) {
                QCOMPARE(label->text(), QString::fromLatin1(c.caption));
                QVERIFY(label->font().bold());
            } else {
                QCOMPARE(qobject_cast<const QPushButton*>(control)->text(), QString::fromLatin1(c.caption));
            }
        }
        // Only direct children are checked. Labels and Delete Item need no tooltip; every other
        // control must have one that is more than whitespace.
        for (const QWidget* c : es().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<const QLabel*>(c) || c->objectName() == QLatin1String("DeleteMasterItem"))
                continue;
            QVERIFY2(!c->toolTip().trimmed().isEmpty(), qPrintable(c->objectName()));
            // keyClicks needs a non-const widget. A read-only box must ignore the typed text.
            if (auto* box = qobject_cast<QLineEdit*>(const_cast<QWidget*>(c))) {
                QCOMPARE(box->font().family(), menuNameBox(w_)->font().family());
                QVERIFY(box->isReadOnly());
                QTest::keyClicks(box, QStringLiteral("typed"));
                QVERIFY(!box->text().contains(QStringLiteral("typed")));
            }
        }
        // Two places as anchors: the first menu box and the master list.
        QCOMPARE(es().findChild<QWidget*>(QStringLiteral("MoveMenu1"))->geometry(), w_->twipsRect(120, 720, 1095, 285));
        QCOMPARE(es().findChild<QWidget*>(QStringLiteral("MasterItemList"))->geometry(),
                 w_->twipsRect(4800, 2520, 2055, 2550));
    }

    // The buttons of a row share one cut of the font (as the kind buttons
    // do), each caption whole.
    void rowsOfButtonsShareOneFont_data()
    {
        // Each row names the buttons of one row on the screen; every button in it must match the
        // first one's font.
        QTest::addColumn<QStringList>("row");
        QTest::newRow("menus") << QStringList{"Move_Left", "Move_Right", "Delete_Current_Menu"};
        QTest::newRow("items") << QStringList{"Move_Up", "Move_Down"};
        QTest::newRow("master") << QStringList{"InsertMasterCmd", "InsertItemCmd"};
    }
    void rowsOfButtonsShareOneFont()
    {
        QFETCH(QStringList, row);
        pressF11(w_.get());
        QList<QPushButton*> buttons;
        for (const QString& name : row) {
            auto* b = es().findChild<QPushButton*>(name);
            QVERIFY(b);
            QVERIFY2(showsWholeCaption(b, b->text()), qPrintable(b->text()));
            buttons << b;
        }
        // On a mismatch the message names the button and prints both fonts.
        for (QPushButton* b : buttons)
            QVERIFY2(b->font() == buttons.first()->font(),
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(b->text(), b->font().toString(), buttons.first()->font().toString())));
    }

    void screenHasItsBackgroundAndTooltip()
    {
        pressF11(w_.get());
        // The screen's object name, yellow background, tooltip and full-window geometry are
        // checked right after entering.
        QCOMPARE(es().objectName(), QStringLiteral("FrameMove"));
        QCOMPARE(es().palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(es().toolTip(), QStringLiteral("Click on 'Editing Finished' to return to main page"));
        QCOMPARE(es().geometry(), w_->twipsRect(0, 0, 9255, 6255));
    }

    // ---- entering stores the focused box into its own menu ----

    void enteringStoresTheFocusedBoxIntoItsOwnMenu_data()
    {
        // The object name of the box that holds the caret when F11 is pressed.
        QTest::addColumn<QString>("box");
        QTest::newRow("caret in the menu name") << "Title";
        QTest::newRow("caret in an item") << "Item3";
        QTest::newRow("caret in a description") << "Description2";
    }
    void enteringStoresTheFocusedBoxIntoItsOwnMenu()
    {
        QFETCH(QString, box);
        // Descriptions are turned on so the description boxes exist for the Description2 row.
        enableViewDescriptions(w_.get());
        enter(menuNameBox(w_), QStringLiteral("Alpha"));
        enter(itemBox(w_, 1), QStringLiteral("a1"));
        enter(itemBox(w_, 3), QStringLiteral("a3"));
        // Menu 1 is snapshotted once its name and items are stored, so any later write into it
        // shows up.
        clickInto(nextMenuButton(w_));  // menu 2
        QCOMPARE(w_->state().set.currentMenu, 2);
        const ToolbarMenu menuOne = w_->state().set.menus[1];

        // Menu 2 has a name and an item (stored), then the caret stays in
        // the box under test with text typed but not yet stored.
        if (box != QLatin1String("Title")) {
            enter(menuNameBox(w_), QStringLiteral("Beta"));
            enter(itemBox(w_, 3), QStringLiteral("b3"));
        }
        if (box == QLatin1String("Title")) {
            clickInto(menuNameBox(w_));
            QTest::keyClicks(menuNameBox(w_), QStringLiteral("Beta"));
        } else if (box == QLatin1String("Item3")) {
            // End then "x" appends, so the stored b3 must become b3x on entering.
            clickInto(itemBox(w_, 3));
            QTest::keyClick(itemBox(w_, 3), Qt::Key_End);
            QTest::keyClicks(itemBox(w_, 3), QStringLiteral("x"));
        } else {
            // The check below reads descriptions[3][2]: box 2 holds description 2 of item 3, the
            // item entered just before.
            clickInto(descriptionBox(w_, 2));
            QTest::keyClicks(descriptionBox(w_, 2), QStringLiteral("d2"));
        }
        auto* focused = w_->findChild<QLineEdit*>(box);
        QCOMPARE(QApplication::focusWidget(), focused);

        pressF11(w_.get());
        QVERIFY(es().isVisible());
        QVERIFY(isInside(QApplication::focusWidget(), &es()));
        const MenuSet& set = w_->state().set;
        QCOMPARE(set.menus[1], menuOne);  // never into menu 1
        // Two menus: the name typed into menu 2 makes it count.
        QCOMPARE(set.menuCount, 2);
        QCOMPARE(set.menus[2].title, std::string("Beta"));
        if (box == QLatin1String("Item3"))
            QCOMPARE(set.menus[2].items[3], std::string("b3x"));
        if (box == QLatin1String("Description2"))
            QCOMPARE(set.menus[2].descriptions[3][2], std::string("d2"));
        QCOMPARE(es().menuBoxes[2]->text(), QStringLiteral("Beta"));
        // Right after entering, the item boxes show menu 1's items (a1, empty, a3), not those of
        // menu 2, where the caret was.
        QCOMPARE(boxTexts(es().itemBoxes, 1, 3), (QStringList{"a1", "", "a3"}));

        // Leaving stores nothing more into menu 1 either.
        pressF11(w_.get());
        // Leaving returns the main screen to menu 1, whose name was never overwritten.
        QCOMPARE(w_->state().set.menus[1], menuOne);
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Alpha"));
    }

    void enteringShowsAllEightNamesAlsoOneAboveTheSet()
    {
        MenuSet set = setOf({"A", "B"});
        // The set counts two menus, yet record 3 carries a title.
        set.menus[3].title = "Cut";  // a name a cut-short file left in the first free record
        useSet(w_.get(), set);
        pressF11(w_.get());
        // All eight boxes are filled from the records, including one beyond menuCount; on
        // entering, menu 1 and item 1 are marked.
        QCOMPARE(boxTexts(es().menuBoxes, 1, 8), (QStringList{"A", "B", "Cut", "", "", "", "", ""}));
        QCOMPARE(redBox(es().menuBoxes, 1, 8), 1);
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 1);
        // Only menus of the set can be selected.
        clickInto(es().menuBoxes[3]);
        QCOMPARE(w_->state().set.currentMenu, 1);
        QCOMPARE(redBox(es().menuBoxes, 1, 8), 1);
    }

    // ---- the menu entries ----

    void entriesAreOffOnTheEditScreenAndIgnoreTheirKeys_data()
    {
        QTest::addColumn<int>("screenTwips");
        QTest::newRow("small screen") << kSmallScreen;
        QTest::newRow("large screen") << kLargeScreen;
    }
    void entriesAreOffOnTheEditScreenAndIgnoreTheirKeys()
    {
        QFETCH(int, screenTwips);
        w_->setScreenHeightTwips(screenTwips);
        // Two entries depend on the screen: View_descr_menu comes back on after leaving only on a
        // small screen, ToggleAllTools only on a large one.
        const bool large = screenTwips > 11500;
        useSet(w_.get(), setOf({"A", "B"}));
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known clipboard text shows whether the clipboard entry copied anything while it should
        // be off.
        clipboard->setText(QStringLiteral("before"));

        pressF11(w_.get());
        struct Entry {
            QAction* action;
            bool onEditScreen, afterLeaving;
        };
        // For each entry: enabled on the edit screen, and enabled after leaving. Four entries stay
        // on while editing: this screen's own entry, online help, the user guide and the preview.
        const Entry entries[] = {
            {entryOf(w_, "NewMenubar"), false, true},         {entryOf(w_, "OpenFileMenu"), false, true},
            {entryOf(w_, "SaveAsMenu"), false, true},         {entryOf(w_, "ExitMenubar"), false, true},
            {entryOf(w_, "PreviousMenubar"), false, true},    {entryOf(w_, "NextMenubar"), false, true},
            {entryOf(w_, "View_descr_menu"), false, !large},  {entryOf(w_, "ViewSymbolsMenu"), false, true},
            {entryOf(w_, "ViewAllCommandsMenu"), false, true}, {entryOf(w_, "ViewCustomCommands"), false, true},
            {entryOf(w_, "EditMenuesScreenMenu"), true, true}, {entryOf(w_, "ToggleAllTools"), false, large},
            {entryOf(w_, "clipboardmenubar"), false, true},   {entryOf(w_, "OnlineHelp"), true, true},
            {entryOf(w_, "aboutmenu"), false, true},
            {entryOf(w_, "SaveMenu"), false, true},           {entryOf(w_, "importProgramMenu"), false, true},
            {entryOf(w_, "exportProgramMenu"), false, true},  {entryOf(w_, "importClipboardMenu"), false, true},
            {entryOf(w_, "ChangeFolderMenu"), false, true},   {entryOf(w_, "UserGuideMenu"), true, true},
            {entryOf(w_, "previewMenu"), true, true},
        };
        for (const Entry& e : entries)
            QVERIFY2(e.action->isEnabled() == e.onEditScreen, qPrintable(e.action->text()));

        // Their keys do nothing: no new set, no page turn, no copy, no window.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // Spies are created before any key is sent and in the same order as entries, so spies[k]
        // belongs to entries[k].
        for (const Entry& e : entries)
            spies.push_back(std::make_unique<QSignalSpy>(e.action, &QAction::triggered));
        const MenuSet before = w_->state().set;
        for (const Entry& e : entries)
            if (!e.onEditScreen && !e.action->shortcut().isEmpty()) {
                const QKeyCombination key = e.action->shortcut()[0];
                press(w_.get(), key.key(), key.keyboardModifiers());
            }
        for (std::size_t k = 0; k < std::size(entries); ++k)
            if (!entries[k].onEditScreen)
                QVERIFY2(spies[k]->isEmpty(), qPrintable(entries[k].action->text()));
        QVERIFY(sameSet(w_->state().set, before));
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        QVERIFY(es().isVisible());
        // The open-file window (F3 further down) must not have appeared from its key.
        QVERIFY(!w_.files()->openFileWindow()->isVisible());

        pressF11(w_.get());
        QVERIFY(!es().isVisible());
        for (const Entry& e : entries)
            QVERIFY2(e.action->isEnabled() == e.afterLeaving, qPrintable(e.action->text()));
        // Back on: F6 turns the page again.
        press(w_.get(), Qt::Key_F6);
        // Leaving leaves menu 1 selected, so one F6 brings menu 2.
        QCOMPARE(w_->state().set.currentMenu, 2);
    }

    // ---- leaving ----

    void leavingAfterMovesShowsMenuOneAndTheProgramInTheNewOrder()
    {
        enableViewDescriptions(w_.get());
        useSet(w_.get(), setOf({"Alpha", "Beta", "Gamma"}));
        // Before entering, menu 2 and its item 2 are selected and the program text is recorded.
        clickInto(nextMenuButton(w_));
        clickInto(itemBox(w_, 2));
        QCOMPARE(w_->state().set.currentItem, 2);
        const QString programBefore = program(*w_);

        pressF11(w_.get());
        clickInto(es().itemBoxes[2]);
        // On entering, menu 1 (Alpha) is the selected one. The first Move Right gives Beta, Alpha,
        // Gamma and the second gives Beta, Gamma, Alpha; the selection follows Alpha to place 3.
        QTest::mouseClick(es().moveRightButton, Qt::LeftButton);
        QTest::mouseClick(es().moveRightButton, Qt::LeftButton);
        QCOMPARE(boxTexts(es().menuBoxes, 1, 3), (QStringList{"Beta", "Gamma", "Alpha"}));
        QCOMPARE(w_->state().set.currentMenu, 3);
        QCOMPARE(redBox(es().menuBoxes, 1, 8), 3);
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 2);  // the item mark stays
        QCOMPARE(program(*w_), programBefore);        // nothing rebuilt on the edit screen

        pressF11(w_.get());
        QVERIFY(!es().isVisible());
        QVERIFY(descriptionsPanel(w_)->isVisible());
        // After leaving, menu 1 (now Beta) and item 1 show, and descriptions are visible since
        // they were on.
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Beta"));
        QCOMPARE(itemBox(w_, 1)->text(), QStringLiteral("Beta1"));
        QCOMPARE(descriptionBox(w_, 1)->text(), QStringLiteral("Beta1-eq"));
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("1"));
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("1"));
        QCOMPARE(redBox(itemBoxes(w_), 1, 10), 1);
        // The program must equal a fresh build of the reordered set in the current kind, passed
        // through the same glyph conversion.
        QCOMPARE(program(*w_), glyphs(buildProgram(setOf({"Beta", "Gamma", "Alpha"}), w_->state().kind)));
        QVERIFY(menuNameBox(w_)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), menuNameBox(w_));
    }

    void leavingWithoutChangesStillReturnsToMenuOneAndTheDescriptionPanel()
    {
        useSet(w_.get(), setOf({"A", "B", "C"}));
        clickInto(nextMenuButton(w_));
        clickInto(nextMenuButton(w_));
        QCOMPARE(w_->state().set.currentMenu, 3);
        // Another panel of the shared place shows before entering.
        auto* other = new QFrame(w_->centralWidget());
        w_->addPanel(other);
        w_->showPanel(other);
        const MenuSet before = w_->state().set;

        pressF11(w_.get());
        pressF11(w_.get());
        // Leaving without moves keeps every menu but resets the selection to menu 1, item 1.
        MenuSet expected = before;
        expected.currentMenu = 1;
        expected.currentItem = 1;
        QVERIFY(sameSet(w_->state().set, expected));
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QVERIFY(!other->isVisible());
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("A"));
    }

    void leavingAnEmptySetShowsTheKindsEmptyProgram_data()
    {
        QTest::addColumn<int>("kind");
        // Kinds 0, 1 and 2, each clicked through its kind button.
        QTest::newRow("Zentab") << 0;
        QTest::newRow("Std") << 1;
        QTest::newRow("EQW") << 2;
    }
    void leavingAnEmptySetShowsTheKindsEmptyProgram()
    {
        QFETCH(int, kind);
        clickInto(kindButton(w_, kind));
        const QString empty = program(*w_);  // the kind's text for an empty set
        // New empties the set, and the program box then shows the New placeholder instead of the
        // kind's empty text.
        entryOf(w_, "NewMenubar")->trigger();
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));
        pressF11(w_.get());
        pressF11(w_.get());
        // Leaving rebuilds from the empty set, so the kind's own empty text replaces the
        // placeholder; the next check makes sure the two texts differ, so the test can tell them
        // apart.
        QCOMPARE(program(*w_), empty);
        QVERIFY(empty != QStringLiteral("No Menu Entered"));
    }

    void deletingTheOnlyMenuLeavesAnEmptySet()
    {
        useSet(w_.get(), setOf({"Only"}));
        pressF11(w_.get());
        QTest::mouseClick(es().deleteMenuButton, Qt::LeftButton);
        // Deleting the only menu drops the count to 0 and blanks all eight menu boxes and all ten
        // item boxes.
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(boxTexts(es().menuBoxes, 1, 8), QStringList(8, QString()));
        QCOMPARE(boxTexts(es().itemBoxes, 1, 10), QStringList(10, QString()));
        pressF11(w_.get());
        QCOMPARE(menuNameBox(w_)->text(), QString());
        // After leaving, the program matches a build of a default MenuSet in the current kind.
        QCOMPARE(program(*w_), glyphs(buildProgram(MenuSet{}, w_->state().kind)));
    }

    void itemClicksAndMovesMarkTheSelectedItem()
    {
        useSet(w_.get(), setOf({"A", "B"}));
        pressF11(w_.get());
        clickInto(es().menuBoxes[2]);
        // Selecting menu 2 shows B's three items, with box 4 empty.
        QCOMPARE(boxTexts(es().itemBoxes, 1, 4), (QStringList{"B1", "B2", "B3", ""}));
        QCOMPARE(redBox(es().menuBoxes, 1, 8), 2);
        // Clicking an empty item box leaves the mark on item 1.
        clickInto(es().itemBoxes[4]);  // empty: nothing
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 1);
        clickInto(es().itemBoxes[3]);
        // Moving item 3 down into the empty place 4 swaps it with the gap: B1, B2, empty, B3. Its
        // descriptions travel with it, so description 1 of item 4 is now B3-eq.
        QTest::mouseClick(es().moveDownButton, Qt::LeftButton);  // into the empty place: a gap
        QCOMPARE(boxTexts(es().itemBoxes, 1, 4), (QStringList{"B1", "B2", "", "B3"}));
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 4);
        QCOMPARE(w_->state().set.menus[2].descriptions[4][1], std::string("B3-eq"));
        // Up from 4 swaps with the empty place 3, then up from 3 swaps with B2, giving B1, B3, B2
        // and the mark on 2.
        QTest::mouseClick(es().moveUpButton, Qt::LeftButton);
        QTest::mouseClick(es().moveUpButton, Qt::LeftButton);
        QCOMPARE(boxTexts(es().itemBoxes, 1, 4), (QStringList{"B1", "B3", "B2", ""}));
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 2);
    }

    void aFollowerOfTheSetSeesTheMoves()
    {
        useSet(w_.get(), setOf({"A", "B"}));
        pressF11(w_.get());
        // The spy starts after entering, so it records only signals caused by the move.
        QSignalSpy changed(w_.get(), &MainWindow::menuSetChanged);
        QTest::mouseClick(es().moveRightButton, Qt::LeftButton);
        QVERIFY(!changed.isEmpty());
    }

    // ---- the file windows ----

    void fileWindowsOpenedBeforeCannotActWhileTheEditScreenShows()
    {
        // A second file gives the open window an entry to list and a file that a delete could
        // remove.
        fileWritten(QStringLiteral("other.dat"), "\"Other\"\r\n");
        useSet(w_.get(), setOf({"A", "B"}));
        press(w_.get(), Qt::Key_F3);
        OpenFileWindow* open = w_.files()->openFileWindow();
        QTRY_VERIFY(open->isVisible());
        // Activation is asynchronous, hence QTRY; the main window must be active again for the
        // menu entry and keys that follow.
        w_->activateWindow();
        QTRY_VERIFY(w_->isActiveWindow());
        entryOf(w_, "SaveAsMenu")->trigger();
        SaveAsWindow* save = w_.files()->saveAsWindow();
        QVERIFY(save->isVisible());
        // A name typed in the save window and a row selected in the open window leave both ready
        // to act when their buttons are pressed.
        save->fileNameBox->setText(QStringLiteral("set"));
        open->fileListing->setCurrentRow(0);
        w_->activateWindow();
        QTRY_VERIFY(w_->isActiveWindow());

        pressF11(w_.get());
        QVERIFY(es().isVisible());
        QTest::mouseClick(es().moveRightButton, Qt::LeftButton);  // B, A on the edit screen
        QVERIFY(!save->saveButton->isEnabled());
        QVERIFY(!open->openButton->isEnabled());
        QVERIFY(!open->deleteButton->isEnabled());
        // Any message box is answered Yes, so a delete confirmation would be accepted; none may be
        // shown at all.
        BoxAnswerer answerer(QMessageBox::Yes);
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QTest::keyClick(save->fileNameBox, Qt::Key_Return);
        QTest::mouseClick(open->openButton, Qt::LeftButton);
        QTest::keyClick(open->fileListing, Qt::Key_Return);  // Enter on the name opens nothing either
        QTest::mouseClick(open->deleteButton, Qt::LeftButton);
        // Lets any queued action from the clicks and keys run before the files and the set are
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!answerer.shown.seen);
        QVERIFY(!QFile::exists(QStringLiteral("set.dat")));
        QVERIFY(QFile::exists(QStringLiteral("other.dat")));
        QVERIFY(es().isVisible());
        // The move made on the edit screen stands, and nothing from a file replaced it.
        QCOMPARE(w_->state().set.menus[1].title, std::string("B"));
        QCOMPARE(w_->state().set.menus[2].title, std::string("A"));

        pressF11(w_.get());
        QVERIFY(save->saveButton->isEnabled());
        QVERIFY(open->openButton->isEnabled());
        QVERIFY(open->deleteButton->isEnabled());
        QTest::mouseClick(save->saveButton, Qt::LeftButton);
        QVERIFY(QFile::exists(QStringLiteral("set.dat")));
        // After leaving, saving works again and writes the moved order, B first.
        QVERIFY(test::readWorkFile(QStringLiteral("set.dat")).startsWith("\"B\""));
    }

    // ---- the master item list ----

    void startUpReadsMasterTxtAndShowsItSorted()
    {
        // The file mixes upper and lower case, holds a byte above 0x7F, a blank CRLF line and an
        // entry with no descriptions.
        const std::string file = masterLine("sin(", {"sine"}) + masterLine("Cos(", {"cosine", "", "", "", "", "", "", "8"}) +
                                 masterLine("\x80x", {"alpha"}) + "\r\n" + masterLine("abs(");
        QVERIFY(w_.openWith([&] { return fileWritten(QStringLiteral("master.txt"), file); }));
        pressF11(w_.get());
        QListWidget* list = es().masterListBox;
        // Four entries, so the blank line adds none. abs( sorts before Cos( although C precedes a
        // in byte order; the entry starting with the high byte comes last.
        QCOMPARE(listTexts(list),
                 (QStringList{QStringLiteral("abs("), QStringLiteral("Cos("), QStringLiteral("sin("), glyphs("\x80x")}));
        QCOMPARE(list->currentRow(), 0);
        // Row 0 (abs() is selected after loading and has no descriptions, so all eight boxes are
        // empty.
        QCOMPARE(boxTexts(es().masterDescriptionBoxes, 1, 8), QStringList(8, QString()));
        list->setCurrentRow(1);
        // Row 1 is Cos(, whose eighth description shows in box 8.
        QCOMPARE(boxTexts(es().masterDescriptionBoxes, 1, 8),
                 (QStringList{"cosine", "", "", "", "", "", "", "8"}));
        // Down moves the selection to sin(, then to the last entry, and the boxes follow each
        // move.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(es().masterDescriptionBoxes[1]->text(), QStringLiteral("sine"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(es().masterDescriptionBoxes[1]->text(), QStringLiteral("alpha"));
        // Nothing was written by reading.
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(file));
    }

    void insertInsertBackAndDeleteWriteMasterTxt()
    {
        MenuSet set = setOf({"M", "N"});
        // Item 2 of menu M gets a text with a high byte; descriptions are filled by number 1 to 8,
        // with slot 0 given empty.
        set.menus[1].items[2] = "\xBD(";
        set.menus[1].descriptions[2] = {"", "half", "", "", "", "", "", "", "d8"};
        useSet(w_.get(), set);
        pressF11(w_.get());
        // No master.txt exists before the first insert.
        QVERIFY(!QFile::exists(QStringLiteral("master.txt")));

        // Insert Item --> takes the selected item with its descriptions.
        clickInto(es().itemBoxes[2]);
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        const std::string half = masterLine("\xBD(", {"half", "", "", "", "", "", "", "d8"});
        // The first insert creates master.txt holding exactly that one line.
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(half));
        clickInto(es().itemBoxes[3]);
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        // The file keeps the order of inserting; the list shows the same two entries sorted, M3
        // first.
        const std::string both = half + masterLine("M3", {"M3-eq"});
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(both));
        // The list shows its first entry selected, not the one just added.
        QCOMPARE(listTexts(es().masterListBox), (QStringList{QStringLiteral("M3"), glyphs("\xBD(")}));
        QCOMPARE(es().masterListBox->currentRow(), 0);
        QCOMPARE(es().masterDescriptionBoxes[1]->text(), QStringLiteral("M3-eq"));

        // Again the same text: nothing added, the file rewritten as it was.
        QFile::remove(QStringLiteral("master.txt"));
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(both));
        QCOMPARE(es().masterListBox->count(), 2);

        // <-- Insert Item: into place 10 of the selected menu; no file, no rebuild.
        clickInto(es().menuBoxes[2]);
        es().masterListBox->setCurrentRow(1);
        const QString programBefore = program(*w_);
        QTest::mouseClick(es().fromMasterButton, Qt::LeftButton);
        const ToolbarMenu& n = w_->state().set.menus[2];
        QCOMPARE(n.items[10], std::string("\xBD("));
        QCOMPARE(n.descriptions[10][1], std::string("half"));
        QCOMPARE(n.descriptions[10][8], std::string("d8"));
        QCOMPARE(es().itemBoxes[10]->text(), glyphs("\xBD("));
        QCOMPARE(boxTexts(es().itemBoxes, 4, 9), QStringList(6, QString()));
        QCOMPARE(redBox(es().itemBoxes, 1, 10), 10);
        // Inserting back neither touches master.txt nor rebuilds the program.
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(both));
        QCOMPARE(program(*w_), programBefore);

        // Delete Item removes the selected entry and keeps the selection.
        es().masterListBox->setCurrentRow(1);
        // Deleting row 1 leaves only the M3 line in the file; the menu and item selection stay at
        // 2 and 10.
        QTest::mouseClick(es().deleteMasterButton, Qt::LeftButton);
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(masterLine("M3", {"M3-eq"})));
        QCOMPARE(w_->state().set.currentMenu, 2);
        QCOMPARE(w_->state().set.currentItem, 10);
        // The second delete removes the last entry: the file still exists, empty, and the list is
        // empty.
        QTest::mouseClick(es().deleteMasterButton, Qt::LeftButton);
        QVERIFY(QFile::exists(QStringLiteral("master.txt")));
        QCOMPARE(QFileInfo(QStringLiteral("master.txt")).size(), 0);
        QCOMPARE(es().masterListBox->count(), 0);
        // The descriptions of the entry just deleted do not linger.
        QCOMPARE(boxTexts(es().masterDescriptionBoxes, 1, 8), QStringList(8, QString()));
    }

    void insertBackNeedsANamedMenuAndASelectedEntry()
    {
        // The file holds one entry, but the set is empty, so menu 1 has no name.
        QVERIFY(w_.openWith([] { return fileWritten(QStringLiteral("master.txt"), masterLine("e", {"d"})); }));
        pressF11(w_.get());  // an empty set: menu 1 has no name
        // Inserting back is refused: menu 1 stays a default ToolbarMenu and the selected item
        // stays 1.
        QTest::mouseClick(es().fromMasterButton, Qt::LeftButton);
        QCOMPARE(w_->state().set.menus[1], ToolbarMenu{});
        QCOMPARE(w_->state().set.currentItem, 1);
    }

    void menuSetFilesLeaveTheMasterListAlone()
    {
        const std::string file = masterLine("kept", {"d"});
        QVERIFY(w_.openWith([&] { return fileWritten(QStringLiteral("master.txt"), file); }));
        useSet(w_.get(), setOf({"A"}));
        {
            // The set changed, so New asks exactly once and the answer Discard lets it go on.
            test::BoxAnswerer discard(QMessageBox::Discard);  // the set changed: New asks first
            entryOf(w_, "NewMenubar")->trigger();
            QCOMPARE(discard.all.size(), std::size_t(1));
        }
        pressF11(w_.get());
        // Neither New nor the loaded set changed the master list or the bytes of master.txt.
        QCOMPARE(listTexts(es().masterListBox), QStringList{QStringLiteral("kept")});
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(file));
    }

    // ---- refusals and failures are told ----

    void theHundredAndFirstInsertIsRefusedAndNothingWritten()
    {
        std::string file;
        // Exactly 100 entries, e1 to e100, fill the list.
        for (int k = 1; k <= 100; ++k)
            file += masterLine("e" + std::to_string(k));
        QVERIFY(w_.openWith([&] { return fileWritten(QStringLiteral("master.txt"), file); }));
        useSet(w_.get(), setOf({"M"}));
        pressF11(w_.get());
        QCOMPARE(es().masterListBox->count(), 100);
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The refusal is told in a box whose text mentions "full"; the list keeps 100 entries and
        // the file its bytes.
        QVERIFY(answerer.shown.seen);
        QVERIFY(answerer.shown.text.contains(QStringLiteral("full")));
        QCOMPARE(es().masterListBox->count(), 100);
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(file));
    }

    void textsWithADoubleQuoteAreRefused_data()
    {
        // true puts the quoted text into item 1, false into description 3 of item 1.
        QTest::addColumn<bool>("inText");
        QTest::newRow("in the item") << true;
        QTest::newRow("in a description") << false;
    }
    void textsWithADoubleQuoteAreRefused()
    {
        QFETCH(bool, inText);
        const std::string file = masterLine("old");
        QVERIFY(w_.openWith([&] { return fileWritten(QStringLiteral("master.txt"), file); }));
        MenuSet set = setOf({"M"});
        (inText ? set.menus[1].items[1] : set.menus[1].descriptions[1][3]) = "say \"hi\"";
        useSet(w_.get(), set);
        pressF11(w_.get());
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(answerer.shown.seen);
        // The refusal names the double quote, and neither the list nor the file gains an entry.
        QVERIFY(answerer.shown.text.contains(QStringLiteral("double quote")));
        QCOMPARE(listTexts(es().masterListBox), QStringList{QStringLiteral("old")});
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(file));
    }

    void aMasterFileThatCannotBeWrittenKeepsTheListAndTellsTheUser()
    {
        const std::string file = masterLine("old");
        // The file is made read-only for its owner before the program starts, so writing it fails.
        QVERIFY(w_.openWith([&] {
            return fileWritten(QStringLiteral("master.txt"), file) &&
                   QFile::setPermissions(QStringLiteral("master.txt"), QFileDevice::ReadOwner);
        }));
        useSet(w_.get(), setOf({"M"}));
        pressF11(w_.get());
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(es().toMasterButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(answerer.shown.seen);
        QCOMPARE(answerer.shown.icon, QMessageBox::Warning);
        QVERIFY(answerer.shown.text.contains(QStringLiteral("master.txt")));
        // The new entry stays in the list; the file keeps its bytes.
        QCOMPARE(listTexts(es().masterListBox), (QStringList{QStringLiteral("M1"), QStringLiteral("old")}));
        QCOMPARE(test::readWorkFile(QStringLiteral("master.txt")), QByteArray::fromStdString(file));
        // Write permission is restored so later tests can overwrite or remove master.txt.
        QFile::setPermissions(QStringLiteral("master.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(EditScreenTest)
#include "editscreen_test.moc"
