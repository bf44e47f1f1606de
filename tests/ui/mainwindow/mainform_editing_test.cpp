// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a menu set in the main window: start-up, the focus rules of the
// boxes, storing and rebuilding, paging, and File > New.
#include <QSignalSpy>
#include <QMenuBar>
#include <QTimer>

#include "core/program/generators.h"
#include "ui/mainformfixture.h"
#include "ui/messageboxes.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// The Standard kind's program for a set with no menus: the Custom block opens and closes with
// nothing in it. The File > New test expects it once Standard is clicked again. The window itself
// shows "No Menu Entered" until something rebuilds the program.
const QString kStdEmpty = QStringLiteral(":():Prgm:Custom:EndCustm:CustmOn:EndPrgm");

}  // namespace

// Each slot gets a freshly opened Session from init, and cleanup resets it, so no typed set, focus
// or kind carries over from one test function to the next.
class MainFormEditing : public QObject {
    Q_OBJECT

private:
    // Reached through -> for the main form's boxes and state, and through get() where a QWidget
    // pointer is needed for keys, spies or connections.
    Session w;

    // Menu names 1..count stored through the boxes and "Menu +"; the editor
    // then stands on the first free record (or on menu 8).
    void fillMenus(int count)
    {
        // With count 2: types "M1" and "i1", then Menu + (Command3) moves to menu 2; types "M2"
        // and "i2", then Menu + moves to menu 3. That leaves CurrentMenu 3 and MenuCount 2, as
        // pagingStopsAtTheFirstFreeRecord checks. A count of 0 types nothing, which
        // pagingStopsAtTheEnds relies on for its one-menu rows.
        for (int m = 1; m <= count; ++m) {
            enter(w->Title, QStringLiteral("M%1").arg(m));
            enter(w->Item[1], QStringLiteral("i%1").arg(m));
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        }
    }

    // ProgramOption[1] is the Standard kind, as the File > New test checks through state().Kind.
    // The expected program strings in the storing tests are written for this kind.
    void selectStandardKind() { QTest::mouseClick(w->ProgramOption[1], Qt::LeftButton); }

    // The current item is marked by red text. Exactly the box of that number must be kRed, and
    // every other box of items 1..kEditedItems must not be, so a stale mark left on the previous
    // item also fails.
    void checkOnlyRedItem(int current)
    {
        for (int i = 1; i <= kEditedItems; ++i) {
            if (i == current)
                QCOMPARE(textColour(w->Item[i]), kRed);
            else
                QVERIFY2(textColour(w->Item[i]) != kRed, qPrintable(QStringLiteral("Item %1 is red").arg(i)));
        }
    }

private slots:
    // Keeps a window that closes between tests from ending the application's event loop. The exit
    // test later runs QApplication::exec() itself.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A failed open fails only the test function about to run.
    void init()
    {
        QVERIFY(w.open());
    }
    void cleanup() { w.reset(); }

    // min equal to max size and no maximize hint mean the main window has a fixed size.
    // CurrentMenu and CurrentItem start at 1 even though MenuCount is 0.
    void startsWithAnEmptySetOnMenuOne()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright"));
        QCOMPARE(w->pos(), QPoint(0, 0));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->state().Set.MenuCount, 0);
        QCOMPARE(w->state().Set.CurrentMenu, 1);
        QCOMPARE(w->state().Set.CurrentItem, 1);
        QCOMPARE(w->state().ToggleTools, 1);
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("1"));
        QCOMPARE(w->Text5->text(), QStringLiteral("1"));
        QCOMPARE(program(*w), QStringLiteral("No Menu Entered"));
        QVERIFY(w->ProgramOption[0]->isChecked());
        QVERIFY(w->FrameDescriptions->isVisible());
        // The two entries are compared against what startupEntriesHere reports for this window,
        // not against fixed values.
        const StartupEntries entries = startupEntriesHere(w.get());
        QCOMPARE(w->View_descr_menu->isEnabled(), entries.ViewDescriptions);
        QCOMPARE(w->ToggleAllTools->isEnabled(), entries.ToggleAllTools);
        QCOMPARE(QApplication::focusWidget(), w->Title);
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Menu Name"));
        checkOnlyRedItem(1);
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
    }

    // ---- focus rules ----

    void promptsFollowTheFocus()
    {
        // After Item 4 is entered the prompt is the item one ("Enter Title Name"). Clicking a
        // description box changes it, and the name box brings back its own prompt.
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[4], QStringLiteral("x"));
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Title Name"));
        clickInto(w->Description[2]);
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Description"));
        QCOMPARE(QApplication::focusWidget(), w->Description[2]);
        clickInto(w->Title);
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Menu Name"));
    }

    // Rows cover both ends and the middle of the ten item boxes.
    void anItemBecomesCurrent_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 5;
        QTest::newRow("last") << 10;
    }
    void anItemBecomesCurrent()
    {
        QFETCH(int, item);
        enter(w->Title, QStringLiteral("Alg"));
        // Clicking makes the item current. CurrentItem, the Text5 counter and the red mark all
        // follow the click.
        clickInto(w->Item[item]);
        QCOMPARE(QApplication::focusWidget(), w->Item[item]);
        QCOMPARE(w->state().Set.CurrentItem, item);
        QCOMPARE(w->Text5->text(), QString::number(item));
        checkOnlyRedItem(item);
    }

    void anItemNeedsAMenuName_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("item 1") << 1;
        QTest::newRow("item 3") << 3;
        QTest::newRow("item 10") << 10;
    }
    // Item 2 is made current while the menu has a name, then the name is cleared. A click on any
    // item, the current one included, sends focus back to the name box. CurrentItem, Text5 and the
    // red mark stay on 2.
    void anItemNeedsAMenuName()
    {
        QFETCH(int, item);
        enter(w->Title, QStringLiteral("Alg"));
        clickInto(w->Item[2]);
        enter(w->Title, QString());
        clickInto(w->Item[item]);
        QCOMPARE(QApplication::focusWidget(), w->Title);
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Menu Name"));
        QCOMPARE(w->state().Set.CurrentItem, 2);
        QCOMPARE(w->Text5->text(), QStringLiteral("2"));
        checkOnlyRedItem(2);
        // Typing goes into the name box, not the item.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N"));
        // The typed key lands in the name box and the clicked item stays empty, which shows focus
        // really moved rather than only the prompt.
        QCOMPARE(w->Title->text(), QStringLiteral("N"));
        QCOMPARE(w->Item[item]->text(), QString());
    }

    // Item 3 is current but empty. With a name, a description click sends focus back to that item.
    // Without a name, it goes to the name box. In both cases the prompt matches the box that ends
    // up focused.
    void aDescriptionNeedsItsItem_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("focusName");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("menu named: back to the item") << true << "Item3" << "Enter Title Name";
        QTest::newRow("no menu name: on to the name") << false << "Title" << "Enter Menu Name";
    }
    void aDescriptionNeedsItsItem()
    {
        QFETCH(bool, named);
        QFETCH(QString, focusName);
        QFETCH(QString, prompt);
        enter(w->Title, QStringLiteral("Alg"));
        clickInto(w->Item[3]);
        if (!named)
            enter(w->Title, QString());
        clickInto(w->Description[5]);
        // Checked by objectName, so this depends on the boxes being named "Item3" and "Title".
        QCOMPARE(QApplication::focusWidget()->objectName(), focusName);
        QCOMPARE(w->comments->text(), prompt);
        QCOMPARE(w->state().Set.CurrentItem, 3);
        checkOnlyRedItem(3);
    }

    // Item 2 stays current after the name is cleared, so both descriptions land in item 2's row
    // even though the name box is empty. Descriptions 1 and 8 cover both ends of the row.
    void descriptionsAreStoredWhateverTheNameHolds()
    {
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[2], QStringLiteral("x"));
        enter(w->Title, QString());
        enter(w->Description[1], QStringLiteral("eq"));
        QCOMPARE(w->comments->text(), QStringLiteral("Enter Description"));
        enter(w->Description[8], QStringLiteral("last"));
        clickInto(w->Title);
        // Descriptions are indexed [item][description], both counted from 1.
        QCOMPARE(w->state().Set.Menus[1].Descriptions[2][1], "eq");
        QCOMPARE(w->state().Set.Menus[1].Descriptions[2][8], "last");
    }

    // Moving to another item reloads the description boxes from that item's stored row. Item 2
    // starts with an empty Description[1], and item 1's "first" comes back when item 1 is clicked
    // again.
    void eachItemShowsItsOwnDescriptions()
    {
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("a"));
        enter(w->Description[1], QStringLiteral("first"));
        enter(w->Item[2], QStringLiteral("b"));
        QCOMPARE(w->Description[1]->text(), QString());
        enter(w->Description[1], QStringLiteral("second"));
        clickInto(w->Item[1]);
        QCOMPARE(w->Description[1]->text(), QStringLiteral("first"));
        clickInto(w->Item[2]);
        QCOMPARE(w->Description[1]->text(), QStringLiteral("second"));
        QCOMPARE(w->state().Set.Menus[1].Descriptions[1][1], "first");
        QCOMPARE(w->state().Set.Menus[1].Descriptions[2][1], "second");
    }

    // ---- storing and rebuilding ----

    void leavingTheNameOrAnItemStoresAndRebuilds_data()
    {
        // The rows hold objectNames that findChild uses to pick the box to leave.
        QTest::addColumn<QString>("leaving");
        QTest::newRow("name") << "Title";
        QTest::newRow("item") << "Item2";
    }
    void leavingTheNameOrAnItemStoresAndRebuilds()
    {
        QFETCH(QString, leaving);
        selectStandardKind();
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[2], QStringLiteral("sq"));
        // Focus goes to the chosen box, then the click on Item 5 moves it away. That move is what
        // stores the set and rebuilds the program.
        clickInto(w->findChild<QLineEdit*>(leaving));
        QTest::mouseClick(w->Item[5], Qt::LeftButton);
        QCOMPARE(w->state().Set.MenuCount, 1);
        QCOMPARE(w->state().Set.Menus[1].Items[2], "sq");
        // Standard program with one named menu: the empty items 1 and 3..10 are left out, so only
        // Item"sq" follows the title.
        QCOMPARE(program(*w), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
    }

    // Item 1 is filled, stored, then emptied. Because the menu has a name, the empty text is
    // stored too, and the program drops its Item part.
    void anEmptyItemIsStoredWhenTheMenuHasAName()
    {
        selectStandardKind();
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("sq"));
        clickInto(w->Item[2]);
        enter(w->Item[1], QString());
        clickInto(w->Item[2]);
        QCOMPARE(w->state().Set.Menus[1].Items[1], "");
        QCOMPARE(program(*w), QStringLiteral(":():Prgm:Custom:Title\"Alg\":EndCustm:CustmOn:EndPrgm"));
    }

    // Once the name is cleared, entering Item 1 is refused and focus goes back to the name box.
    // Neither the empty name nor "changed" reaches the set, so the stored menu and program stay as
    // they were.
    void clearingTheNameOfAStoredMenuStoresNothing()
    {
        selectStandardKind();
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("sq"));
        enter(w->Title, QString());
        enter(w->Item[1], QStringLiteral("changed"));  // sent back to the name box
        clickInto(w->Item[2]);
        QCOMPARE(w->state().Set.Menus[1].Title, "Alg");
        QCOMPARE(w->state().Set.Menus[1].Items[1], "sq");
        QCOMPARE(w->state().Set.MenuCount, 1);
        QCOMPARE(program(*w), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
    }

    // Moving through the boxes and pressing Menu + with no name stores nothing and leaves the
    // program text as "No Menu Entered".
    void nothingIsStoredBeforeAMenuName()
    {
        clickInto(w->Title);
        clickInto(w->Item[1]);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->state().Set.MenuCount, 0);
        QCOMPARE(program(*w), QStringLiteral("No Menu Entered"));
    }

    // A description enters the program text only at the next rebuild.
    void descriptionsWaitForTheNextRebuild_data()
    {
        // Each row is one way to make the program rebuild after a description is stored.
        QTest::addColumn<QString>("rebuild");
        QTest::newRow("leaving an item") << "item";
        QTest::newRow("leaving the name") << "name";
        QTest::newRow("paging") << "page";
        QTest::newRow("choosing a kind") << "kind";
    }
    void descriptionsWaitForTheNextRebuild()
    {
        QFETCH(QString, rebuild);
        // Copy to Clipboard puts the current program text on the clipboard. That shows the
        // description is already in the set but not yet in any generated text.
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("sq"));
        enter(w->Description[2], QStringLiteral("DESC"));
        QTest::mouseClick(w->CopyClipboardCmd, Qt::LeftButton);
        QCOMPARE(w->state().Set.Menus[1].Descriptions[1][2], "DESC");
        QVERIFY(!clipboard->text().contains(QStringLiteral("DESC")));
        QVERIFY(clipboard->text().contains(QStringLiteral("sq")));
        QVERIFY(!program(*w).contains(QStringLiteral("DESC")));

        // Each branch rebuilds differently: leaving an item, leaving the name, F6 (page forward),
        // or clicking kind 0.
        if (rebuild == QLatin1String("item")) {
            clickInto(w->Item[1]);
            clickInto(w->Item[2]);
        } else if (rebuild == QLatin1String("name")) {
            clickInto(w->Title);
            clickInto(w->Item[2]);
        } else if (rebuild == QLatin1String("page")) {
            QTest::keyClick(w.get(), Qt::Key_F6);
        } else {
            QTest::mouseClick(w->ProgramOption[0], Qt::LeftButton);
        }
        // The cell of item 1: the item, then eight separators with the
        // description in second place.
        QVERIFY(program(*w).contains(toGlyphs("\"sq\xA8\xA8" "DESC" "\xA8\xA8\xA8\xA8\xA8\xA8\"")));
    }

    // ---- paging ----

    void plusWithoutAMenuNameDoesNothing()
    {
        // Menu + on an unnamed menu 1 neither stores nor turns the page, and the counter label
        // stays at 1.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->state().Set.CurrentMenu, 1);
        QCOMPARE(w->state().Set.MenuCount, 0);
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("1"));
        QCOMPARE(program(*w), QStringLiteral("No Menu Entered"));
    }

    // Menu + stores the named menu and opens menu 2 with every box empty and item 1 current. The
    // Standard program shows the title and item 3 but not the description "eq".
    void plusStoresTheNamedMenuAndShowsAnEmptyOne()
    {
        selectStandardKind();
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[3], QStringLiteral("sq"));
        enter(w->Description[1], QStringLiteral("eq"));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->state().Set.MenuCount, 1);
        QCOMPARE(w->state().Set.CurrentMenu, 2);
        QCOMPARE(w->state().Set.CurrentItem, 1);
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("2"));
        QCOMPARE(w->Text5->text(), QStringLiteral("1"));
        QCOMPARE(program(*w), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
        QCOMPARE(w->Title->text(), QString());
        for (int i = 1; i <= kEditedItems; ++i)
            QCOMPARE(w->Item[i]->text(), QString());
        for (int d = 1; d <= kDescriptions; ++d)
            QCOMPARE(w->Description[d]->text(), QString());
        checkOnlyRedItem(1);
    }

    // Item 2's description is the last one typed, but paging back makes item 1 current. So
    // Description[1] shows item 1's "first of a", not item 2's.
    void pagingBackShowsItemOneOfThatMenu()
    {
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("a"));
        enter(w->Description[1], QStringLiteral("first of a"));
        enter(w->Item[2], QStringLiteral("b"));
        enter(w->Description[1], QStringLiteral("first of b"));
        clickInto(w->Item[2]);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->state().Set.CurrentMenu, 1);
        QCOMPARE(w->state().Set.CurrentItem, 1);
        QCOMPARE(w->Title->text(), QStringLiteral("Alg"));
        QCOMPARE(w->Item[2]->text(), QStringLiteral("b"));
        QCOMPARE(w->Description[1]->text(), QStringLiteral("first of a"));
        QCOMPARE(w->Text5->text(), QStringLiteral("1"));
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("1"));
        checkOnlyRedItem(1);
    }

    // At either end a page turn stores and rebuilds, then stays.
    void pagingStopsAtTheEnds_data()
    {
        QTest::addColumn<int>("menus");        // named menus before the turn
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("to");
        // Menu 8 going forward and menu 1 going back are refused by button and by key. The last
        // two rows turn normally, backward from 3 to 2 and forward from 2 to 3.
        QTest::newRow("menu 8, Menu +") << 8 << 8 << true << false << 8;
        QTest::newRow("menu 8, F6") << 8 << 8 << true << true << 8;
        QTest::newRow("menu 1, Menu -") << 1 << 1 << false << false << 1;
        QTest::newRow("menu 1, F5") << 1 << 1 << false << true << 1;
        QTest::newRow("menu 3 of 3, F5") << 3 << 3 << false << true << 2;
        QTest::newRow("menu 2 of 3, F6") << 3 << 2 << true << true << 3;
    }
    void pagingStopsAtTheEnds()
    {
        QFETCH(int, menus);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(bool, byKey);
        QFETCH(int, to);
        selectStandardKind();
        // Example for the row 3, 2: fills M1 and M2, names menu 3 "M3", then one Menu - click
        // lands on menu 2. The last menu's name is stored by leaving the box, not by Menu +.
        fillMenus(menus - 1);
        enter(w->Title, QStringLiteral("M%1").arg(menus));
        while (w->state().Set.CurrentMenu > from)
            QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->state().Set.CurrentMenu, from);
        // Item 4 is made current so a refused turn can be seen to leave CurrentItem at 4, while a
        // real turn resets it to 1.
        clickInto(w->Item[4]);
        enter(w->Title, QStringLiteral("Renamed"));  // stored by the turn itself
        if (byKey)
            QTest::keyClick(w->Title, forward ? Qt::Key_F6 : Qt::Key_F5);
        else
            QTest::mouseClick(forward ? w->Command3 : w->Command4, Qt::LeftButton);

        // The rename is stored whether or not the turn happens, and it also reaches the rebuilt
        // program.
        QCOMPARE(w->state().Set.MenuCount, menus);
        QCOMPARE(w->state().Set.Menus[from].Title, "Renamed");
        QVERIFY(program(*w).contains(QStringLiteral("Title\"Renamed\"")));
        QCOMPARE(w->state().Set.CurrentMenu, to);
        QCOMPARE(w->CurrentLable->text(), QString::number(to));
        if (to != from) {
            QCOMPARE(w->state().Set.CurrentItem, 1);
            QCOMPARE(w->Title->text(), QStringLiteral("M%1").arg(to));
        } else {
            QCOMPARE(w->state().Set.CurrentItem, 4);  // a refused turn changes nothing more
            QCOMPARE(w->Title->text(), QStringLiteral("Renamed"));
        }
    }

    // After two menus the editor stands on unnamed record 3. F6 and Menu + both leave it there, so
    // paging forward never goes past the first free record.
    void pagingStopsAtTheFirstFreeRecord()
    {
        fillMenus(2);
        QCOMPARE(w->state().Set.CurrentMenu, 3);
        QCOMPARE(w->state().Set.MenuCount, 2);
        QTest::keyClick(w.get(), Qt::Key_F6);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->state().Set.CurrentMenu, 3);
        QCOMPARE(w->state().Set.MenuCount, 2);
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("3"));
        // Items typed on an unnamed free record are not kept by a page turn.
        enter(w->Item[1], QStringLiteral("lost"));
        // Paging back from the unnamed record drops "lost" instead of storing it in menu 3.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->state().Set.CurrentMenu, 2);
        QCOMPARE(w->state().Set.Menus[3].Items[1], "");
    }

    // ---- File > New ----

    void newEmptiesTheSetAndKeepsTheKind_data()
    {
        // Both the menu entry and the F2 key are tested for New.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu entry") << false;
        QTest::newRow("F2") << true;
    }
    void newEmptiesTheSetAndKeepsTheKind()
    {
        QFETCH(bool, byKey);
        // menuSetCleared must fire only on New, once, and not during the setup that follows.
        QSignalSpy cleared(w.get(), &MainForm::menuSetCleared);
        selectStandardKind();
        fillMenus(2);
        enter(w->Title, QStringLiteral("Three"));
        enter(w->Item[3], QStringLiteral("c"));
        enter(w->Description[1], QStringLiteral("d"));
        clickInto(w->Item[3]);
        // An extra panel is shown and a file-like caption is set, so the checks below can see New
        // bring back FrameDescriptions and the bare caption.
        auto* other = new QWidget(w->centralWidget());
        w->addPanel(other);
        w->ShowPanel(other);
        w->setWindowTitle(QStringLiteral("Barwright - sample.dat"));
        QCOMPARE(cleared.count(), 0);

        // The set changed: New asks first, and goes on after Discard.
        {
            // The block limits the answerer to New's question, and exactly one box must be shown.
            test::BoxAnswerer discard(QMessageBox::Discard);
            if (byKey)
                QTest::keyClick(w->Item[3], Qt::Key_F2);
            else
                w->NewMenubar->trigger();
            QCOMPARE(discard.all.size(), std::size_t(1));
            QCOMPARE(discard.all[0].text, QStringLiteral("Save changes to the menu set?"));
        }

        QCOMPARE(cleared.count(), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Barwright"));
        QCOMPARE(w->state().Set.MenuCount, 0);
        QCOMPARE(w->state().Set.CurrentMenu, 1);
        QCOMPARE(w->state().Set.CurrentItem, 1);
        // Every record up to kMaxMenus is reset to a default ToolbarMenu, not only the menus that
        // were counted.
        for (int m = 1; m <= kMaxMenus; ++m)
            QVERIFY(w->state().Set.Menus[m] == ToolbarMenu{});
        QCOMPARE(w->Title->text(), QString());
        QCOMPARE(w->Item[1]->text(), QString());
        QCOMPARE(w->Description[1]->text(), QString());
        QCOMPARE(w->Text5->text(), QStringLiteral("1"));
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("1"));
        QCOMPARE(program(*w), QStringLiteral("No Menu Entered"));
        QVERIFY(w->FrameDescriptions->isVisible());
        QVERIFY(!other->isVisible());
        // The chosen kind survives New.
        QVERIFY(w->ProgramOption[1]->isChecked());
        QCOMPARE(w->state().Kind, ToolbarKind::Standard);
        checkOnlyRedItem(1);

        // Clicking Standard again rebuilds from the empty set, giving kStdEmpty instead of "No
        // Menu Entered".
        QTest::mouseClick(w->ProgramOption[1], Qt::LeftButton);
        QCOMPARE(program(*w), kStdEmpty);
    }

    // ---- the focused box is committed before the editor moves ----

    void aPageTurnKeepsTheDescriptionBeingTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F6") << "F6";
        QTest::newRow("F5") << "F5";
        QTest::newRow("Menu +") << "Menu +";
        QTest::newRow("Menu -") << "Menu -";
    }
    void aPageTurnKeepsTheDescriptionBeingTyped()
    {
        QFETCH(QString, how);
        // fillMenus(1) stores M1 and leaves the editor on menu 2.
        fillMenus(1);  // on menu 2
        enter(w->Title, QStringLiteral("Two"));
        enter(w->Item[1], QStringLiteral("sq"));
        // The description is typed but its box is never left, so only the page turn can commit it.
        clickInto(w->Description[3]);
        QTest::keyClicks(w->Description[3], QStringLiteral("x^2"));
        QCOMPARE(QApplication::focusWidget(), w->Description[3]);

        // F5 and Menu - go back to menu 1. F6 and Menu + go forward to menu 3, since menu 2 is now
        // named.
        if (how == QLatin1String("F6"))
            QTest::keyClick(w->Description[3], Qt::Key_F6);
        else if (how == QLatin1String("F5"))
            QTest::keyClick(w->Description[3], Qt::Key_F5);
        else if (how == QLatin1String("Menu +"))
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        else
            QTest::mouseClick(w->Command4, Qt::LeftButton);

        // Back on menu 2, item 1: the description is there.
        while (w->CurrentLable->text() != QStringLiteral("1"))
            QTest::mouseClick(w->Command4, Qt::LeftButton);
        // Returns to menu 2 through menu 1, so the description box is reloaded from the stored set
        // and not left over from the typing.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->CurrentLable->text(), QStringLiteral("2"));
        QCOMPARE(w->Description[3]->text(), QStringLiteral("x^2"));
        // Switching to Standard and back to kind 0 forces a rebuild with kind 0, whose program
        // carries descriptions.
        selectStandardKind();
        QTest::mouseClick(w->ProgramOption[0], Qt::LeftButton);
        QVERIFY(program(*w).contains(QStringLiteral("x^2")));
    }

    // Going into the menu bar and back out is no move of the focus.
    void theMenuBarStoresNothing_data()
    {
        // One row opens and closes a menu; the other only moves focus to the bar and back.
        QTest::addColumn<bool>("openMenu");
        QTest::newRow("a menu opened and closed") << true;
        QTest::newRow("the bar entered and left") << false;
    }
    void theMenuBarStoresNothing()
    {
        QFETCH(bool, openMenu);
        clickInto(w->Title);
        QTest::keyClicks(w->Title, QStringLiteral("Alg"));
        QMenuBar* bar = w->menuBar();
        // Escape closes the File menu. If focus stays on the bar, a second Escape hands it back to
        // the name box.
        if (openMenu) {
            bar->setActiveAction(w->FileMenubar->menuAction());
            QTRY_VERIFY(w->FileMenubar->isVisible());
            QTest::keyClick(w->FileMenubar, Qt::Key_Escape);
            QTRY_VERIFY(!w->FileMenubar->isVisible());
            if (QApplication::focusWidget() == bar)
                QTest::keyClick(bar, Qt::Key_Escape);
        } else {
            // MenuBarFocusReason on both moves imitates the bar taking focus and giving it back.
            bar->setFocus(Qt::MenuBarFocusReason);
            QCOMPARE(QApplication::focusWidget(), bar);
            w->Title->setFocus(Qt::MenuBarFocusReason);
        }
        // Focus is back on the name box, yet no menu was stored and the program was not rebuilt.
        QTRY_COMPARE(QApplication::focusWidget(), w->Title);
        QCOMPARE(w->state().Set.MenuCount, 0);
        QCOMPARE(program(*w), QStringLiteral("No Menu Entered"));  // nothing rebuilt either
        // A real move still stores.
        clickInto(w->Item[1]);
        QCOMPARE(w->state().Set.Menus[1].Title, "Alg");
    }

    // A frame over the whole main screen (the edit screen) takes the focus;
    // the boxes under it take no keys until they show again.
    void coveredBoxesTakeNoInput()
    {
        // A frame covering the whole central widget, with its own line edit, registered as a
        // Covering panel.
        auto* cover = new QFrame(w->centralWidget());
        cover->setGeometry(w->centralWidget()->rect());
        auto* inside = new QLineEdit(cover);
        w->addPanel(cover, MainForm::PanelPlace::Covering);
        enter(w->Title, QStringLiteral("Alg"));
        enter(w->Item[1], QStringLiteral("sq"));
        clickInto(w->Description[1]);
        QTest::keyClicks(w->Description[1], QStringLiteral("eq"));

        // Showing the cover first commits "eq" from the focused description box, then hands focus
        // to the edit inside the cover.
        w->ShowPanel(cover);
        QCOMPARE(w->state().Set.Menus[1].Descriptions[1][1], "eq");  // committed
        QCOMPARE(QApplication::focusWidget(), inside);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        // Thirty Tabs never land on a box of the central widget outside the cover. Focus may be
        // null, inside the cover, the cover itself, or outside the central widget.
        for (int k = 0; k < 30; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(!f || cover->isAncestorOf(f) || f == cover || !w->centralWidget()->isAncestorOf(f),
                     qPrintable(f->objectName()));
        }
        // Neither "typed" nor any Tab key reached the covered boxes.
        QCOMPARE(w->Description[1]->text(), QStringLiteral("eq"));
        QCOMPARE(w->Title->text(), QStringLiteral("Alg"));

        // Showing FrameDescriptions again hides the cover, and the boxes take typing again.
        w->ShowPanel(w->FrameDescriptions);
        QVERIFY(!cover->isVisible());
        clickInto(w->Item[2]);
        QTest::keyClicks(w->Item[2], QStringLiteral("cube"));
        QCOMPARE(w->Item[2]->text(), QStringLiteral("cube"));
    }

    // Tab goes from the name box down the items, then through the panel's
    // boxes, with the focus rules acting on the way: a description box
    // sends an empty current item back to be filled.
    void tabGoesThroughTheBoxesInOrder_data()
    {
        // Item 10 is the current item when Tab reaches the description boxes, so whether it holds
        // text decides where those Tabs land.
        QTest::addColumn<bool>("lastItemFilled");
        QTest::newRow("item 10 filled") << true;
        QTest::newRow("item 10 empty") << false;
    }
    void tabGoesThroughTheBoxesInOrder()
    {
        QFETCH(bool, lastItemFilled);
        enter(w->Title, QStringLiteral("Alg"));
        if (lastItemFilled)
            enter(w->Item[10], QStringLiteral("last"));
        // Starting from the name box, kEditedItems + kDescriptions Tabs are recorded, one focus
        // widget per key.
        clickInto(w->Title);
        QList<QWidget*> order;
        for (int k = 0; k < kEditedItems + kDescriptions; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        // The first Tabs visit Item 1 through Item 10 in order.
        for (int i = 1; i <= kEditedItems; ++i)
            QCOMPARE(order.value(i - 1), static_cast<QWidget*>(w->Item[i]));
        // With item 10 filled, the next Tabs go through the descriptions. With item 10 empty, each
        // Tab into a description is sent back to Item 10, so the list holds Item[10] every time.
        for (int d = 1; d <= kDescriptions; ++d)
            QCOMPARE(order.value(kEditedItems + d - 1),
                     static_cast<QWidget*>(lastItemFilled ? w->Description[d] : w->Item[10]));
        QCOMPARE(w->Text5->text(), QStringLiteral("10"));
        checkOnlyRedItem(10);
        QCOMPARE(w->comments->text(), lastItemFilled ? QStringLiteral("Enter Description") : QStringLiteral("Enter Title Name"));
    }

    // A window that follows the set (a live preview) through the one change
    // signal always shows the program the set gives at that moment.
    void aFollowerOfTheSetStaysCurrent()
    {
        // followed is regenerated on every menuSetChanged and changes counts the signals since the
        // last step.
        std::string followed;
        int changes = 0;
        connect(w.get(), &MainForm::menuSetChanged, this, [&] {
            followed = GenerateProgram(w->state().Set, w->state().Kind);
            ++changes;
        });
        auto current = [&] { return GenerateProgram(w->state().Set, w->state().Kind); };
        // After each action at least one change signal must have come, and the program built at
        // that signal must equal one built from the set now. The counter is then cleared for the
        // next action.
        const auto step = [&](const char* what) {
            QVERIFY2(changes > 0, what);
            QVERIFY2(followed == current(), what);
            changes = 0;
        };
        enter(w->Title, QStringLiteral("Alg"));
        clickInto(w->Item[1]);
        step("name stored");
        QTest::keyClicks(w->Item[1], QStringLiteral("sq"));
        clickInto(w->Description[2]);
        step("item stored");
        QTest::keyClicks(w->Description[2], QStringLiteral("d2"));
        clickInto(w->Item[3]);
        step("description stored");
        // ProgramOption[2] is a third kind; choosing it alone must signal a change.
        QTest::mouseClick(w->ProgramOption[2], Qt::LeftButton);
        step("kind chosen");
        QTest::keyClick(w->Item[1], Qt::Key_F6);
        step("page turned");
        {
            // F2 is New; the set has changed, so its question is answered with Discard.
            test::BoxAnswerer discard(QMessageBox::Discard);  // the set changed: New asks first
            QTest::keyClick(w->Item[1], Qt::Key_F2);
        }
        step("set emptied");
    }

    // File > Exit leaves the event loop without closing the window.
    void exitEndsTheProgramWithoutClosingAnything()
    {
        // The spy checks that Exit does not send closing.
        QSignalSpy closing(w.get(), &MainForm::closing);
        // If Exit does nothing, the watchdog ends exec with code 1 after 10 seconds, and the
        // comparison with 0 then fails.
        QTimer watchdog;  // a broken Exit must not hang the suite
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        // Queued with a zero delay so the trigger runs only once exec has started its event loop.
        QTimer::singleShot(0, w->ExitMenubar, &QAction::trigger);
        const int code = QApplication::exec();
        watchdog.stop();
        QCOMPARE(code, 0);
        QCOMPARE(closing.count(), 0);
        QVERIFY(!w->isVisible());
    }
};

// QTEST_MAIN makes the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(MainFormEditing)
#include "mainform_editing_test.moc"
