// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a menu set in the main window: start-up, the focus rules of the
// boxes, storing and rebuilding, paging, and File > New.
#include <QSignalSpy>
#include <QMenuBar>
#include <QTimer>

#include "core/program/generators.h"
#include "ui/startedprogram.h"
#include "ui/messageboxes.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// Program text the standard kind gives for a set with no menus: the same opening and closing parts
// as the stored-menu texts below, with no Title or Item between them. It is compared after File >
// New and a fresh click on the standard kind.
const QString kStdEmpty = QStringLiteral(":():Prgm:Custom:EndCustm:CustmOn:EndPrgm");

}  // namespace

// Test slots drive a real main window through its boxes, buttons, keys and menu entries. Each
// slot, and each data row, gets a freshly opened window from init() and loses it in cleanup(), so
// no menu set carries over from one test to the next.
class MainWindowEditing : public QObject {
    Q_OBJECT

private:
    // Opened in init() and reset in cleanup(); `->` reaches the MainWindow and get() hands the
    // window pointer to QTest and QSignalSpy.
    StartedProgram w_;

    // Menu names 1..count stored through the boxes and "Menu +"; the editor
    // then stands on the first free record (or on menu 8).
    void fillMenus(int count)
    {
        // Each pass names menu m "M<m>", types "i<m>" into item 1 and presses Menu +, which stores
        // the named menu and moves on. For example, fillMenus(2) leaves menus 1 and 2 stored,
        // menuCount 2 and the editor on menu 3. A count of 0 does nothing, so the editor stays on
        // menu 1.
        for (int m = 1; m <= count; ++m) {
            enter(menuNameBox(w_), QStringLiteral("M%1").arg(m));
            enter(itemBox(w_, 1), QStringLiteral("i%1").arg(m));
            QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        }
    }

    // Kind button 1 is the standard kind: once it is checked, the state's kind reads
    // ToolbarKind::Standard. At start-up button 0 is checked instead.
    void selectStandardKind() { QTest::mouseClick(kindButton(w_, 1), Qt::LeftButton); }

    // Exactly one item box, the given one, must show red text; the failure message names any other
    // box that is red.
    void checkOnlyRedItem(int current)
    {
        for (int i = 1; i <= kEditedItems; ++i) {
            if (i == current)
                QCOMPARE(textColour(itemBox(w_, i)), kRed);
            else
                QVERIFY2(textColour(itemBox(w_, i)) != kRed, qPrintable(QStringLiteral("Item %1 is red").arg(i)));
        }
    }

private slots:
    // Keeps the application alive when a window closes between tests; the Exit test runs its own
    // event loop and must not find the application already quitting.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        // A window that fails to open fails the test at once, before any box is touched.
        QVERIFY(w_.open());
    }
    void cleanup() { w_.reset(); }

    // Start-up state: a window of fixed size (minimum equals maximum) at the origin with no
    // maximize button, no stored menus, menu 1 and item 1 shown, kind button 0 checked, the
    // descriptions panel visible and the focus in the menu name box.
    void startsWithAnEmptySetOnMenuOne()
    {
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright"));
        QCOMPARE(w_->pos(), QPoint(0, 0));
        QCOMPARE(w_->minimumSize(), w_->maximumSize());
        QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(w_->state().set.currentMenu, 1);
        QCOMPARE(w_->state().set.currentItem, 1);
        QCOMPARE(w_->state().toolsOpen, true);
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("1"));
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("1"));
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));
        QVERIFY(kindButton(w_, 0)->isChecked());
        QVERIFY(descriptionsPanel(w_)->isVisible());
        // The two menu entries are checked against what startupEntriesHere reports for this setup,
        // so the test holds however those entries are set to start.
        const StartupEntries entries = startupEntriesHere(w_.get());
        QCOMPARE(entryOf(w_, "View_descr_menu")->isEnabled(), entries.viewDescriptions);
        QCOMPARE(entryOf(w_, "ToggleAllTools")->isEnabled(), entries.toggleAllTools);
        QCOMPARE(QApplication::focusWidget(), menuNameBox(w_));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Menu Name"));
        checkOnlyRedItem(1);
        // Background of the central area is a pale yellow, given as exact RGB values.
        QCOMPARE(w_->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
    }

    // ---- focus rules ----

    void promptsFollowTheFocus()
    {
        // Once the menu has a name, the prompt line follows the focus: item box, description box,
        // and back to the name box.
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 4), QStringLiteral("x"));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Title Name"));
        clickInto(descriptionBox(w_, 2));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Description"));
        QCOMPARE(QApplication::focusWidget(), descriptionBox(w_, 2));
        clickInto(menuNameBox(w_));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Menu Name"));
    }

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
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        // With a name present, clicking an item box makes that item current. Its number appears in
        // the item number box, and it alone turns red.
        clickInto(itemBox(w_, item));
        QCOMPARE(QApplication::focusWidget(), itemBox(w_, item));
        QCOMPARE(w_->state().set.currentItem, item);
        QCOMPARE(itemNumberBox(w_)->text(), QString::number(item));
        checkOnlyRedItem(item);
    }

    void anItemNeedsAMenuName_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("item 1") << 1;
        QTest::newRow("item 3") << 3;
        QTest::newRow("item 10") << 10;
    }
    void anItemNeedsAMenuName()
    {
        QFETCH(int, item);
        // Item 2 becomes current while the menu has a name; the name is then cleared.
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        clickInto(itemBox(w_, 2));
        enter(menuNameBox(w_), QString());
        // Clicking any item box is refused while the name is empty. The focus returns to the name
        // box, and item 2 stays current and red.
        clickInto(itemBox(w_, item));
        QCOMPARE(QApplication::focusWidget(), menuNameBox(w_));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Menu Name"));
        QCOMPARE(w_->state().set.currentItem, 2);
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("2"));
        checkOnlyRedItem(2);
        // Typing goes into the name box, not the item.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N"));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("N"));
        QCOMPARE(itemBox(w_, item)->text(), QString());
    }

    void aDescriptionNeedsItsItem_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("focusName");
        QTest::addColumn<QString>("prompt");
        // Item 3 is current but empty. With a name, clicking description 5 sends the focus back to
        // item 3 ("Item3"). With the name cleared, it goes on to the name box ("Title"). The
        // current item stays 3 in both rows.
        QTest::newRow("menu named: back to the item") << true << "Item3" << "Enter Title Name";
        QTest::newRow("no menu name: on to the name") << false << "Title" << "Enter Menu Name";
    }
    void aDescriptionNeedsItsItem()
    {
        QFETCH(bool, named);
        QFETCH(QString, focusName);
        QFETCH(QString, prompt);
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        clickInto(itemBox(w_, 3));
        if (!named)
            enter(menuNameBox(w_), QString());
        clickInto(descriptionBox(w_, 5));
        QCOMPARE(QApplication::focusWidget()->objectName(), focusName);
        QCOMPARE(promptLine(w_)->text(), prompt);
        QCOMPARE(w_->state().set.currentItem, 3);
        checkOnlyRedItem(3);
    }

    // Item 2 holds text, so its descriptions are accepted even after the name is cleared.
    // Descriptions are indexed [item][description] within 1-based menus.
    void descriptionsAreStoredWhateverTheNameHolds()
    {
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 2), QStringLiteral("x"));
        enter(menuNameBox(w_), QString());
        enter(descriptionBox(w_, 1), QStringLiteral("eq"));
        QCOMPARE(promptLine(w_)->text(), QStringLiteral("Enter Description"));
        // Description 8, the last box in the panel, is stored like the first.
        enter(descriptionBox(w_, 8), QStringLiteral("last"));
        clickInto(menuNameBox(w_));
        QCOMPARE(w_->state().set.menus[1].descriptions[2][1], "eq");
        QCOMPARE(w_->state().set.menus[1].descriptions[2][8], "last");
    }

    // Descriptions belong to the current item. Making item 2 current empties the boxes, and going
    // back to item 1 brings its own text back.
    void eachItemShowsItsOwnDescriptions()
    {
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("a"));
        enter(descriptionBox(w_, 1), QStringLiteral("first"));
        enter(itemBox(w_, 2), QStringLiteral("b"));
        QCOMPARE(descriptionBox(w_, 1)->text(), QString());
        enter(descriptionBox(w_, 1), QStringLiteral("second"));
        clickInto(itemBox(w_, 1));
        QCOMPARE(descriptionBox(w_, 1)->text(), QStringLiteral("first"));
        clickInto(itemBox(w_, 2));
        QCOMPARE(descriptionBox(w_, 1)->text(), QStringLiteral("second"));
        QCOMPARE(w_->state().set.menus[1].descriptions[1][1], "first");
        QCOMPARE(w_->state().set.menus[1].descriptions[2][1], "second");
    }

    // ---- storing and rebuilding ----

    void leavingTheNameOrAnItemStoresAndRebuilds_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("name") << "Title";
        QTest::newRow("item") << "Item2";
    }
    // Leaving the name box or an item box stores the menu and rebuilds the program. Both rows end
    // with the same stored item and program text.
    void leavingTheNameOrAnItemStoresAndRebuilds()
    {
        QFETCH(QString, leaving);
        selectStandardKind();
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 2), QStringLiteral("sq"));
        // Found by object name, "Title" or "Item2". Clicking into it first makes it the box that
        // the click on item 5 then leaves.
        clickInto(w_->findChild<QLineEdit*>(leaving));
        QTest::mouseClick(itemBox(w_, 5), Qt::LeftButton);
        QCOMPARE(w_->state().set.menuCount, 1);
        QCOMPARE(w_->state().set.menus[1].items[2], "sq");
        // The standard kind writes one Item line per filled item. Items 1 and 3 to 10 are empty,
        // so only "sq" appears.
        QCOMPARE(program(*w_), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
    }

    // With a name present, an item emptied and left is stored as an empty string. The rebuild then
    // writes the title with no Item line at all.
    void anEmptyItemIsStoredWhenTheMenuHasAName()
    {
        selectStandardKind();
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("sq"));
        clickInto(itemBox(w_, 2));
        enter(itemBox(w_, 1), QString());
        clickInto(itemBox(w_, 2));
        QCOMPARE(w_->state().set.menus[1].items[1], "");
        QCOMPARE(program(*w_), QStringLiteral(":():Prgm:Custom:Title\"Alg\":EndCustm:CustmOn:EndPrgm"));
    }

    // Once the name box is empty, nothing more is stored for menu 1. The title and item keep their
    // earlier values, the count stays 1 and the program text is unchanged.
    void clearingTheNameOfAStoredMenuStoresNothing()
    {
        selectStandardKind();
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("sq"));
        enter(menuNameBox(w_), QString());
        enter(itemBox(w_, 1), QStringLiteral("changed"));  // sent back to the name box
        clickInto(itemBox(w_, 2));
        QCOMPARE(w_->state().set.menus[1].title, "Alg");
        QCOMPARE(w_->state().set.menus[1].items[1], "sq");
        QCOMPARE(w_->state().set.menuCount, 1);
        QCOMPARE(program(*w_), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
    }

    // Moving between boxes and pressing Menu + with no name entered stores nothing, and the
    // program keeps its empty-set text.
    void nothingIsStoredBeforeAMenuName()
    {
        clickInto(menuNameBox(w_));
        clickInto(itemBox(w_, 1));
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));
    }

    // A description enters the program text only at the next rebuild.
    void descriptionsWaitForTheNextRebuild_data()
    {
        // Each row names one way of rebuilding: leaving an item, leaving the name, paging with F6,
        // or clicking a kind button.
        QTest::addColumn<QString>("rebuild");
        QTest::newRow("leaving an item") << "item";
        QTest::newRow("leaving the name") << "name";
        QTest::newRow("paging") << "page";
        QTest::newRow("choosing a kind") << "kind";
    }
    void descriptionsWaitForTheNextRebuild()
    {
        QFETCH(QString, rebuild);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("sq"));
        enter(descriptionBox(w_, 2), QStringLiteral("DESC"));
        // Copy puts the current program text on the clipboard. Leaving item 1 already rebuilt with
        // "sq", but the stored description has not been rebuilt yet.
        QTest::mouseClick(copyButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.menus[1].descriptions[1][2], "DESC");
        QVERIFY(!clipboard->text().contains(QStringLiteral("DESC")));
        QVERIFY(clipboard->text().contains(QStringLiteral("sq")));
        QVERIFY(!program(*w_).contains(QStringLiteral("DESC")));

        if (rebuild == QLatin1String("item")) {
            // Item 1 is current with the focus in description 2. Clicking item 1 and then item 2
            // makes the move "leaving an item".
            clickInto(itemBox(w_, 1));
            clickInto(itemBox(w_, 2));
        } else if (rebuild == QLatin1String("name")) {
            clickInto(menuNameBox(w_));
            clickInto(itemBox(w_, 2));
        } else if (rebuild == QLatin1String("page")) {
            // F6 on the window itself pages forward; menu 1 is named, so the turn stores it and
            // rebuilds.
            QTest::keyClick(w_.get(), Qt::Key_F6);
        } else {
            // Kind button 0 is already checked, yet clicking it again still rebuilds.
            QTest::mouseClick(kindButton(w_, 0), Qt::LeftButton);
        }
        // The cell of item 1: the item, then eight separators with the
        // description in second place.
        QVERIFY(program(*w_).contains(toGlyphs("\"sq\xA8\xA8" "DESC" "\xA8\xA8\xA8\xA8\xA8\xA8\"")));
    }

    // ---- paging ----

    void plusWithoutAMenuNameDoesNothing()
    {
        // Menu + on an unnamed menu stores nothing and does not turn the page.
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, 1);
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("1"));
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));
    }

    void plusStoresTheNamedMenuAndShowsAnEmptyOne()
    {
        // The standard kind is chosen first so the program text holds plain Title and Item lines,
        // with no descriptions.
        selectStandardKind();
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 3), QStringLiteral("sq"));
        // Stored as description 1 of item 3, the current item. The standard kind leaves it out of
        // the program text.
        enter(descriptionBox(w_, 1), QStringLiteral("eq"));
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.menuCount, 1);
        QCOMPARE(w_->state().set.currentMenu, 2);
        QCOMPARE(w_->state().set.currentItem, 1);
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("2"));
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("1"));
        QCOMPARE(program(*w_), QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"sq\":EndCustm:CustmOn:EndPrgm"));
        QCOMPARE(menuNameBox(w_)->text(), QString());
        // Every item box and description box of the new menu 2 is empty, and item 1 is current
        // again.
        for (int i = 1; i <= kEditedItems; ++i)
            QCOMPARE(itemBox(w_, i)->text(), QString());
        for (int d = 1; d <= kDescriptions; ++d)
            QCOMPARE(descriptionBox(w_, d)->text(), QString());
        checkOnlyRedItem(1);
    }

    void pagingBackShowsItemOneOfThatMenu()
    {
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("a"));
        enter(descriptionBox(w_, 1), QStringLiteral("first of a"));
        enter(itemBox(w_, 2), QStringLiteral("b"));
        enter(descriptionBox(w_, 1), QStringLiteral("first of b"));
        // Leaving description 1 commits "first of b" before Menu + stores the menu.
        clickInto(itemBox(w_, 2));
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        // Paging back always lands on item 1, so the description boxes show item 1's text even
        // though item 2 was current when the menu was left.
        QTest::mouseClick(previousMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, 1);
        QCOMPARE(w_->state().set.currentItem, 1);
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Alg"));
        QCOMPARE(itemBox(w_, 2)->text(), QStringLiteral("b"));
        QCOMPARE(descriptionBox(w_, 1)->text(), QStringLiteral("first of a"));
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("1"));
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("1"));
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
        // Rows trace like this. For "menu 3 of 3, F5": fillMenus(2), then naming M3 leaves the
        // editor on menu 3; it is renamed and F5 moves to menu 2, whose name box shows M2. For
        // "menu 8, Menu +": menu 8 is the last record, so the turn stores "Renamed" but stays on
        // menu 8, with item 4 still current.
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
        // fillMenus(menus - 1) plus naming the next menu gives exactly `menus` named menus, with
        // the editor on the last one.
        fillMenus(menus - 1);
        enter(menuNameBox(w_), QStringLiteral("M%1").arg(menus));
        // Each Menu - stores the named menu it leaves. In the "menu 2 of 3" row this stores M3
        // before the editor reaches menu 2.
        while (w_->state().set.currentMenu > from)
            QTest::mouseClick(previousMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, from);
        // Item 4 is made current so that a refused turn can be seen to keep it, while a turn that
        // moves resets the current item to 1.
        clickInto(itemBox(w_, 4));
        enter(menuNameBox(w_), QStringLiteral("Renamed"));  // stored by the turn itself
        if (byKey)
            QTest::keyClick(menuNameBox(w_), forward ? Qt::Key_F6 : Qt::Key_F5);
        else
            QTest::mouseClick(forward ? nextMenuButton(w_) : previousMenuButton(w_), Qt::LeftButton);

        // Renaming an already counted menu adds nothing, so the count stays at `menus` whether or
        // not the turn moves.
        QCOMPARE(w_->state().set.menuCount, menus);
        QCOMPARE(w_->state().set.menus[from].title, "Renamed");
        QVERIFY(program(*w_).contains(QStringLiteral("Title\"Renamed\"")));
        QCOMPARE(w_->state().set.currentMenu, to);
        QCOMPARE(menuNumberLabel(w_)->text(), QString::number(to));
        if (to != from) {
            QCOMPARE(w_->state().set.currentItem, 1);
            QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("M%1").arg(to));
        } else {
            QCOMPARE(w_->state().set.currentItem, 4);  // a refused turn changes nothing more
            QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Renamed"));
        }
    }

    void pagingStopsAtTheFirstFreeRecord()
    {
        // Menus 1 and 2 are stored, and menu 3 is the first free record, without a name.
        fillMenus(2);
        QCOMPARE(w_->state().set.currentMenu, 3);
        QCOMPARE(w_->state().set.menuCount, 2);
        // Neither F6 nor Menu + goes past an unnamed record, so menu 3 stays current and the count
        // stays 2.
        QTest::keyClick(w_.get(), Qt::Key_F6);
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, 3);
        QCOMPARE(w_->state().set.menuCount, 2);
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("3"));
        // Items typed on an unnamed free record are not kept by a page turn.
        enter(itemBox(w_, 1), QStringLiteral("lost"));
        // Paging back from the unnamed record leaves its stored item 1 empty.
        QTest::mouseClick(previousMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, 2);
        QCOMPARE(w_->state().set.menus[3].items[1], "");
    }

    // ---- File > New ----

    void newEmptiesTheSetAndKeepsTheKind_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu entry") << false;
        QTest::newRow("F2") << true;
    }
    void newEmptiesTheSetAndKeepsTheKind()
    {
        QFETCH(bool, byKey);
        // Counts menuSetCleared emissions. It must fire once, only after New has gone through.
        QSignalSpy cleared(w_.get(), &MainWindow::menuSetCleared);
        selectStandardKind();
        fillMenus(2);
        enter(menuNameBox(w_), QStringLiteral("Three"));
        enter(itemBox(w_, 3), QStringLiteral("c"));
        enter(descriptionBox(w_, 1), QStringLiteral("d"));
        // Leaving description 1 commits "d", so the set holds changes when New is chosen.
        clickInto(itemBox(w_, 3));
        // An extra panel is shown and the title changed, so the test can check that New hides the
        // panel and restores the title.
        auto* other = new QWidget(w_->centralWidget());
        w_->addPanel(other);
        w_->showPanel(other);
        w_->setWindowTitle(QStringLiteral("Barwright - sample.dat"));
        QCOMPARE(cleared.count(), 0);

        // The set changed: New asks first, and goes on after Discard.
        {
            // The answerer lives only inside this block. It answers the message box New raises
            // with Discard and records every box shown.
            test::BoxAnswerer discard(QMessageBox::Discard);
            if (byKey)
                QTest::keyClick(itemBox(w_, 3), Qt::Key_F2);
            else
                entryOf(w_, "NewMenubar")->trigger();
            QCOMPARE(discard.all.size(), std::size_t(1));
            QCOMPARE(discard.all[0].text, QStringLiteral("Save changes to the menu set?"));
        }

        QCOMPARE(cleared.count(), 1);
        QCOMPARE(w_->windowTitle(), QStringLiteral("Barwright"));
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(w_->state().set.currentMenu, 1);
        QCOMPARE(w_->state().set.currentItem, 1);
        // Every menu record up to kMaxMenus equals a default ToolbarMenu, not just the named ones.
        for (int m = 1; m <= kMaxMenus; ++m)
            QVERIFY(w_->state().set.menus[m] == ToolbarMenu{});
        QCOMPARE(menuNameBox(w_)->text(), QString());
        QCOMPARE(itemBox(w_, 1)->text(), QString());
        QCOMPARE(descriptionBox(w_, 1)->text(), QString());
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("1"));
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("1"));
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QVERIFY(!other->isVisible());
        // New keeps the standard kind chosen earlier, while the program text goes back to the
        // empty-set text.
        QVERIFY(kindButton(w_, 1)->isChecked());
        QCOMPARE(w_->state().kind, ToolbarKind::Standard);
        checkOnlyRedItem(1);

        // Clicking the standard kind again rebuilds the empty set into kStdEmpty.
        QTest::mouseClick(kindButton(w_, 1), Qt::LeftButton);
        QCOMPARE(program(*w_), kStdEmpty);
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
        // fillMenus(1) stores menu 1 and leaves the editor on menu 2, which is named "Two" here.
        fillMenus(1);  // on menu 2
        enter(menuNameBox(w_), QStringLiteral("Two"));
        enter(itemBox(w_, 1), QStringLiteral("sq"));
        clickInto(descriptionBox(w_, 3));
        // Keys go straight into description 3 with the focus still there, so nothing has committed
        // them before the page turn.
        QTest::keyClicks(descriptionBox(w_, 3), QStringLiteral("x^2"));
        QCOMPARE(QApplication::focusWidget(), descriptionBox(w_, 3));

        // F6 and Menu + move to menu 3, the first free record; F5 and Menu - move to menu 1. In
        // every row the turn must commit the description first.
        if (how == QLatin1String("F6"))
            QTest::keyClick(descriptionBox(w_, 3), Qt::Key_F6);
        else if (how == QLatin1String("F5"))
            QTest::keyClick(descriptionBox(w_, 3), Qt::Key_F5);
        else if (how == QLatin1String("Menu +"))
            QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        else
            QTest::mouseClick(previousMenuButton(w_), Qt::LeftButton);

        // Back on menu 2, item 1: the description is there.
        while (menuNumberLabel(w_)->text() != QStringLiteral("1"))
            QTest::mouseClick(previousMenuButton(w_), Qt::LeftButton);
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(menuNumberLabel(w_)->text(), QStringLiteral("2"));
        QCOMPARE(descriptionBox(w_, 3)->text(), QStringLiteral("x^2"));
        // Switching to the standard kind and back to kind 0 forces a rebuild in kind 0, the kind
        // whose program text carries descriptions.
        selectStandardKind();
        QTest::mouseClick(kindButton(w_, 0), Qt::LeftButton);
        QVERIFY(program(*w_).contains(QStringLiteral("x^2")));
    }

    // Going into the menu bar and back out is no move of the focus.
    void theMenuBarStoresNothing_data()
    {
        QTest::addColumn<bool>("openMenu");
        QTest::newRow("a menu opened and closed") << true;
        QTest::newRow("the bar entered and left") << false;
    }
    void theMenuBarStoresNothing()
    {
        QFETCH(bool, openMenu);
        // "Alg" is typed with the focus kept in the name box, so the name is not stored while the
        // focus stays there.
        clickInto(menuNameBox(w_));
        QTest::keyClicks(menuNameBox(w_), QStringLiteral("Alg"));
        QMenuBar* bar = w_->menuBar();
        if (openMenu) {
            // Opening the File menu from the bar takes the focus away from the name box. QTRY_
            // waits for the popup to show and hide.
            bar->setActiveAction(menuOf(w_, "FileMenubar")->menuAction());
            QTRY_VERIFY(menuOf(w_, "FileMenubar")->isVisible());
            QTest::keyClick(menuOf(w_, "FileMenubar"), Qt::Key_Escape);
            QTRY_VERIFY(!menuOf(w_, "FileMenubar")->isVisible());
            // If the focus is left on the bar once the menu closes, a second Escape returns it to
            // the window.
            if (QApplication::focusWidget() == bar)
                QTest::keyClick(bar, Qt::Key_Escape);
        } else {
            // Focus moves to the bar and back with MenuBarFocusReason, without opening any menu.
            bar->setFocus(Qt::MenuBarFocusReason);
            QCOMPARE(QApplication::focusWidget(), bar);
            menuNameBox(w_)->setFocus(Qt::MenuBarFocusReason);
        }
        // Back in the name box, with no store and no rebuild.
        QTRY_COMPARE(QApplication::focusWidget(), menuNameBox(w_));
        QCOMPARE(w_->state().set.menuCount, 0);
        QCOMPARE(program(*w_), QStringLiteral("No Menu Entered"));  // nothing rebuilt either
        // A real move still stores.
        clickInto(itemBox(w_, 1));
        QCOMPARE(w_->state().set.menus[1].title, "Alg");
    }

    // A frame over the whole main screen (the edit screen) takes the focus;
    // the boxes under it take no keys until they show again.
    void coveredBoxesTakeNoInput()
    {
        // A frame sized to the whole central area, with its own line edit, is added as a covering
        // panel.
        auto* cover = new QFrame(w_->centralWidget());
        cover->setGeometry(w_->centralWidget()->rect());
        auto* inside = new QLineEdit(cover);
        w_->addPanel(cover, MainWindow::PanelPlace::Covering);
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("sq"));
        clickInto(descriptionBox(w_, 1));
        // Typed but not yet committed; showing the cover must commit it.
        QTest::keyClicks(descriptionBox(w_, 1), QStringLiteral("eq"));

        // Showing the cover stores the pending description and puts the focus on the line edit
        // inside it.
        w_->showPanel(cover);
        QCOMPARE(w_->state().set.menus[1].descriptions[1][1], "eq");  // committed
        QCOMPARE(QApplication::focusWidget(), inside);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        // Thirty Tab presses may land only on the cover, its children or widgets outside the
        // central area, never on a box under the cover.
        for (int k = 0; k < 30; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(!f || cover->isAncestorOf(f) || f == cover || !w_->centralWidget()->isAncestorOf(f),
                     qPrintable(f->objectName()));
        }
        // The covered boxes keep their text, so neither the typed word nor the Tabs reached them.
        QCOMPARE(descriptionBox(w_, 1)->text(), QStringLiteral("eq"));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("Alg"));

        // Showing the descriptions panel again hides the cover, and the item boxes take keys once
        // more.
        w_->showPanel(descriptionsPanel(w_));
        QVERIFY(!cover->isVisible());
        clickInto(itemBox(w_, 2));
        QTest::keyClicks(itemBox(w_, 2), QStringLiteral("cube"));
        QCOMPARE(itemBox(w_, 2)->text(), QStringLiteral("cube"));
    }

    // Tab goes from the name box down the items, then through the panel's
    // boxes, with the focus rules acting on the way: a description box
    // sends an empty current item back to be filled.
    void tabGoesThroughTheBoxesInOrder_data()
    {
        QTest::addColumn<bool>("lastItemFilled");
        QTest::newRow("item 10 filled") << true;
        QTest::newRow("item 10 empty") << false;
    }
    void tabGoesThroughTheBoxesInOrder()
    {
        QFETCH(bool, lastItemFilled);
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        if (lastItemFilled)
            enter(itemBox(w_, 10), QStringLiteral("last"));
        clickInto(menuNameBox(w_));
        QList<QWidget*> order;
        // Starting from the name box, the first kEditedItems presses land on items 1 to 10. The
        // rest go to the description boxes, or, when item 10 is empty, back to item 10 each time.
        for (int k = 0; k < kEditedItems + kDescriptions; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        for (int i = 1; i <= kEditedItems; ++i)
            QCOMPARE(order.value(i - 1), static_cast<QWidget*>(itemBox(w_, i)));
        for (int d = 1; d <= kDescriptions; ++d)
            QCOMPARE(order.value(kEditedItems + d - 1),
                     static_cast<QWidget*>(lastItemFilled ? descriptionBox(w_, d) : itemBox(w_, 10)));
        // The Tabs through the items leave item 10 current and red in both rows.
        QCOMPARE(itemNumberBox(w_)->text(), QStringLiteral("10"));
        checkOnlyRedItem(10);
        QCOMPARE(promptLine(w_)->text(), lastItemFilled ? QStringLiteral("Enter Description") : QStringLiteral("Enter Title Name"));
    }

    // A window that follows the set (a live preview) through the one change
    // signal always shows the program the set gives at that moment.
    void aFollowerOfTheSetStaysCurrent()
    {
        std::string followed;
        int changes = 0;
        // Each menuSetChanged emission rebuilds the program from the set and kind as they stand at
        // that moment, and counts the emission.
        connect(w_.get(), &MainWindow::menuSetChanged, this, [&] {
            followed = buildProgram(w_->state().set, w_->state().kind);
            ++changes;
        });
        auto current = [&] { return buildProgram(w_->state().set, w_->state().kind); };
        // Checks that at least one change signal came since the last step and that the last
        // rebuild matches a rebuild made now. It then clears the count for the next step.
        const auto step = [&](const char* what) {
            QVERIFY2(changes > 0, what);
            QVERIFY2(followed == current(), what);
            changes = 0;
        };
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        clickInto(itemBox(w_, 1));
        step("name stored");
        QTest::keyClicks(itemBox(w_, 1), QStringLiteral("sq"));
        clickInto(descriptionBox(w_, 2));
        step("item stored");
        QTest::keyClicks(descriptionBox(w_, 2), QStringLiteral("d2"));
        clickInto(itemBox(w_, 3));
        step("description stored");
        // A third kind, button 2; choosing it must also emit the change signal.
        QTest::mouseClick(kindButton(w_, 2), Qt::LeftButton);
        step("kind chosen");
        QTest::keyClick(itemBox(w_, 1), Qt::Key_F6);
        step("page turned");
        {
            // New asks about the changed set, so the box is answered with Discard, just as in the
            // New test.
            test::BoxAnswerer discard(QMessageBox::Discard);  // the set changed: New asks first
            QTest::keyClick(itemBox(w_, 1), Qt::Key_F2);
        }
        step("set emptied");
    }

    // File > Exit leaves the event loop without closing the window.
    void exitEndsTheProgramWithoutClosingAnything()
    {
        // Counts closing emissions; Exit must leave it at 0.
        QSignalSpy closing(w_.get(), &MainWindow::closing);
        QTimer watchdog;  // a broken Exit must not hang the suite
        watchdog.setSingleShot(true);
        // After ten seconds the watchdog ends the loop with code 1, which fails the compare on the
        // return code.
        connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        // Queued so that Exit is triggered only once exec() below is running its loop.
        QTimer::singleShot(0, entryOf(w_, "ExitMenubar"), &QAction::trigger);
        const int code = QApplication::exec();
        watchdog.stop();
        // Code 0 means the loop ended through Exit, not through the watchdog.
        QCOMPARE(code, 0);
        QCOMPARE(closing.count(), 0);
        QVERIFY(!w_->isVisible());
    }
};

// Creates the application and runs every private slot in order. The moc file is included because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(MainWindowEditing)
#include "mainwindow_editing_test.moc"
