// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and commands: places, captions and limits of
// the boxes, calculator glyphs, the menu bar and its shortcuts inside the
// boxes, the kinds of program, the clipboard, the program box's size, and
// starting Linkscope.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "common/layoutchecks.h"
#include "core/text/calccharset.h"

#include "ui/common/calcclipboard.h"
#include "ui/startedprogram.h"
#include "ui/messageboxes.h"

using namespace barwright;
using namespace barwright::test;

namespace {

// The three texts of an empty set, as the box shows them.
const QString kEmptyPrograms[3] = {
    toGlyphs(":():Prgm:[[][][][][][][][][][][][]]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm"),
    QStringLiteral(":():Prgm:Custom:EndCustm:CustmOn:EndPrgm"),
    QStringLiteral(":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:EndTBar:Return:EndPrgm"),
};

}  // namespace

class MainWindowCommands : public QObject {
    Q_OBJECT

private:
    StartedProgram w_;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        QVERIFY(w_.open());
    }
    void cleanup() { w_.reset(); }

    // ---- the screen ----

    // What a user sees of the main screen: every control inside the
    // window, none covering another (stacked boxes share their frame
    // lines, 45 twips), every caption whole; the captions and the first
    // prompt as they read.
    void theMainScreenShowsEveryControlWholeAndApart()
    {
        const int slack = w_->twipsRect(0, 0, 45, 45).height();
        for (const QWidget* area : {static_cast<QWidget*>(w_->centralWidget()),
                                    static_cast<QWidget*>(descriptionsPanel(w_))}) {
            const QStringList problems = testlayout::layoutProblems(area, slack);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
        const struct {
            const char* name;
            const char* caption;
        } captions[] = {
            {"Command4", "Menu -"}, {"CurrentLable", "1"}, {"Command3", "Menu +"}, {"Label1", "Menu:"},
            {"Label2", "Title:"}, {"Text5", "1"}, {"comments", "Enter Menu Name"},
            {"ProgramOption0", "Zentab Toolbar"}, {"ProgramOption1", "Std Toolbar"}, {"ProgramOption2", "EQW Toolbar"},
            {"CopyClipboardCmd", "Copy to Clipboard"},
        };
        for (const auto& c : captions) {
            const QWidget* control = w_->findChild<QWidget*>(QString::fromLatin1(c.name));
            QVERIFY2(control, c.name);
            QString text;
            if (auto* b = qobject_cast<const QAbstractButton*>(control))
                text = b->text();
            else if (auto* l = qobject_cast<const QLabel*>(control))
                text = l->text();
            else if (auto* e = qobject_cast<const QLineEdit*>(control))
                text = e->text();
            QCOMPARE(text, QString::fromLatin1(c.caption));
        }
        // Two places as anchors: the name box and the program box.
        QCOMPARE(menuNameBox(w_)->geometry(), w_->twipsRect(720, 600, 3015, 285));
        QCOMPARE(programBox(w_)->geometry(), w_->twipsRect(120, 4560, 8895, 1125));
        // The items stand in screen order, one under the other.
        for (int i = 2; i <= kEditedItems; ++i)
            QVERIFY(itemBox(w_, i)->y() > itemBox(w_, i - 1)->y());
    }

    void thePanelHoldsItsRowsInPanelPlaces()
    {
        const QPoint origin = w_->twipsRect(3960, 600, 0, 0).topLeft();
        QCOMPARE(descriptionBox(w_, 1)->geometry().translated(origin), w_->twipsRect(3960, 960, 5055, 285));
        QCOMPARE(descriptionBox(w_, 2)->geometry().translated(origin), w_->twipsRect(3960, 1320, 5055, 285));
        QCOMPARE(descriptionBox(w_, 8)->geometry().translated(origin), w_->twipsRect(3960, 2760, 5055, 285));
        QCOMPARE(control<QLineEdit>(w_, "Text6")->text(), QStringLiteral("1st description is for equation"));
        QCOMPARE(control<QLineEdit>(w_, "Text1")->text(), QStringLiteral("Descriptions - 8 descriptions per title"));
        QCOMPARE(textColour(control<QLineEdit>(w_, "Text6")), kRed);
        QCOMPARE(textColour(promptLine(w_)), kRed);
        QVERIFY(promptLine(w_)->font().bold());
        QVERIFY(control<QLineEdit>(w_, "Text6")->isReadOnly() && control<QLineEdit>(w_, "Text1")->isReadOnly());
        QVERIFY(descriptionBox(w_, 1)->palette().color(QPalette::Base) !=
                descriptionBox(w_, 2)->palette().color(QPalette::Base));
    }

    void theWindowIsNineThousandTwipsWide()
    {
        // 9210 x 6210 twips of screen below the menu bar.
        QCOMPARE(w_->centralWidget()->size(), w_->twipsRect(0, 0, 9210, 6210).size());
        QCOMPARE(w_->height(), w_->centralWidget()->height() + w_->menuBar()->height());
        QCOMPARE(w_->twipsRect(1440, 720, 2880, 1440),
                 QRect(w_->logicalDpiX(), w_->logicalDpiY() / 2, 2 * w_->logicalDpiX(), w_->logicalDpiY()));
    }

    // Every control a user acts on explains itself; the boxes of one kind
    // share their explanation.
    void everyControlAUserActsOnHasATooltip()
    {
        QList<QWidget*> controls{menuNameBox(w_), programBox(w_), previousMenuButton(w_), nextMenuButton(w_),
                                 menuNumberLabel(w_), copyButton(w_)};
        for (int i = 1; i <= kEditedItems; ++i)
            controls << itemBox(w_, i);
        for (int d = 1; d <= kDescriptions; ++d)
            controls << descriptionBox(w_, d);
        for (int k = 0; k < 3; ++k)
            controls << kindButton(w_, k);
        for (const QWidget* c : controls)
            QVERIFY2(!c->toolTip().trimmed().isEmpty(), qPrintable(c->objectName()));
        for (int i = 1; i <= kEditedItems; ++i)
            QCOMPARE(itemBox(w_, i)->toolTip(), menuNameBox(w_)->toolTip());
        for (int d = 2; d <= kDescriptions; ++d)
            QCOMPARE(descriptionBox(w_, d)->toolTip(), descriptionBox(w_, 1)->toolTip());
        // The three kinds, and the two page buttons, each say something of their own.
        QVERIFY(kindButton(w_, 0)->toolTip() != kindButton(w_, 1)->toolTip());
        QVERIFY(kindButton(w_, 1)->toolTip() != kindButton(w_, 2)->toolTip());
        QVERIFY(previousMenuButton(w_)->toolTip() != nextMenuButton(w_)->toolTip());
        // One as an anchor, word for word.
        QCOMPARE(menuNameBox(w_)->toolTip(),
                 QStringLiteral("1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. Note: "
                                "First description should be used for equations if needed."));
    }

    // Limits count calculator bytes; a glyph of two UTF-16 units is one byte.
    void boxesTakeAtMostTheirLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("name") << "Title" << 25;
        QTest::newRow("item") << "Item6" << 35;
        QTest::newRow("description") << "Description8" << 48;
    }
    void boxesTakeAtMostTheirLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        auto* box = w_->findChild<QLineEdit*>(name);
        QVERIFY(box);
        QString wide;  // a glyph of two UTF-16 units
        for (int b = 0x80; b <= 0xFF && wide.isEmpty(); ++b)
            if (calcGlyph(static_cast<unsigned char>(b)).size() == 2)
                wide = toGlyphs(std::string(1, static_cast<char>(b)));
        QVERIFY(!wide.isEmpty());

        box->setFocus();
        box->insert(wide.repeated(limit - 1) + QStringLiteral("a"));
        QCOMPARE(bytesOf(box).size(), std::size_t(limit));
        box->insert(QStringLiteral("b"));
        QCOMPARE(bytesOf(box).size(), std::size_t(limit));
        QVERIFY(!box->text().contains(QLatin1Char('b')));
        box->clear();
        QTest::keyClicks(box, QString(limit + 5, QLatin1Char('x')));
        QCOMPARE(box->text(), QString(limit, QLatin1Char('x')));
    }

    void boxesShowAndStoreCalculatorBytes()
    {
        // 0x80 is alpha and 0xA8 the square root on the calculator.
        enter(menuNameBox(w_), toGlyphs("\x80"));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("\u03B1"));
        enter(itemBox(w_, 1), QStringLiteral("\u221A(x)"));
        clickInto(itemBox(w_, 2));
        QCOMPARE(w_->state().set.menus[1].title, "\x80");
        QCOMPARE(w_->state().set.menus[1].items[1], "\xA8(x)");

        w_->state().set.menus[2].title = "\x80\xA8";
        w_->state().set.menus[2].descriptions[1][3] = "\xBB";
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("\u03B1\u221A"));
        QCOMPARE(descriptionBox(w_, 3)->text(), toGlyphs("\xBB"));
        // A character the calculator has no byte for is refused.
        menuNameBox(w_)->setFocus();
        menuNameBox(w_)->insert(QStringLiteral("\u4E00"));
        QCOMPARE(menuNameBox(w_)->text(), QStringLiteral("\u03B1\u221A"));
    }

    // Backspace and Delete take one calculator character, also one whose
    // glyph is two UTF-16 units: the overlined x (0x9A, an x and a
    // combining mark, which the box's own Backspace cut to a plain x) and
    // the exponent E (0x95, a surrogate pair).
    void deleteKeysTakeAWholeCharacter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("cursorBytes");  // the cursor stands after this many bytes
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("backspace after x mean") << QByteArray("a\x9A" "b") << 2 << int(Qt::Key_Backspace)
                                                << QByteArray("ab");
        QTest::newRow("backspace after y mean at the end") << QByteArray("a\x9B") << 2 << int(Qt::Key_Backspace)
                                                           << QByteArray("a");
        QTest::newRow("delete before x mean") << QByteArray("a\x9A" "b") << 1 << int(Qt::Key_Delete)
                                              << QByteArray("ab");
        QTest::newRow("backspace after exponent E") << QByteArray("1\x95" "3") << 2 << int(Qt::Key_Backspace)
                                                    << QByteArray("13");
        QTest::newRow("backspace after alpha") << QByteArray("\x80\x9A\x80") << 3 << int(Qt::Key_Backspace)
                                               << QByteArray("\x80\x9A");
        QTest::newRow("delete before plain text") << QByteArray("\x9A" "bc") << 1 << int(Qt::Key_Delete)
                                                  << QByteArray("\x9A" "c");
        QTest::newRow("backspace after inverse") << QByteArray("sin\xB4(") << 4 << int(Qt::Key_Backspace)
                                                 << QByteArray("sin(");
        QTest::newRow("delete before inverse") << QByteArray("sin\xB4(") << 3 << int(Qt::Key_Delete)
                                               << QByteArray("sin(");
    }
    void deleteKeysTakeAWholeCharacter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, cursorBytes);
        QFETCH(int, key);
        QFETCH(QByteArray, left);
        clickInto(menuNameBox(w_));
        QTest::keyClicks(menuNameBox(w_), QStringLiteral("M"));
        QLineEdit* box = itemBox(w_, 1);
        clickInto(box);
        box->insert(toGlyphs(bytes.toStdString()));
        box->setCursorPosition(toGlyphs(bytes.left(cursorBytes).toStdString()).size());
        QTest::keyClick(box, static_cast<Qt::Key>(key));
        QCOMPARE(bytesOf(box), left.toStdString());
        // One undo brings the character back.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytesOf(box), bytes.toStdString());
    }

    // The cursor passes over ⁻¹ (byte 0xB4, a minus and a one) as over one
    // character, by key and by click, also while it selects: nothing can
    // be typed or pasted between its two halves.
    void theCursorNeverStandsInsideACharacter()
    {
        clickInto(menuNameBox(w_));
        QTest::keyClicks(menuNameBox(w_), QStringLiteral("M"));
        QLineEdit* box = itemBox(w_, 1);
        clickInto(box);
        box->insert(toGlyphs("sin\xB4("));
        QCOMPARE(box->text(), QStringLiteral("sin\u207B\u00B9("));
        box->setCursorPosition(3);
        QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(box->cursorPosition(), 5);
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(box->cursorPosition(), 3);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("\u207B\u00B9"));
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->cursorPosition(), 3);

        // A click between the halves puts the cursor on a side of the glyph,
        // and what is typed there goes beside it, never inside.
        const QFontMetrics metrics(box->font());
        box->setCursorPosition(3);
        const int between = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() +
                            metrics.horizontalAdvance(QStringLiteral("\u207B"));
        box->setCursorPosition(0);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(between, box->height() / 2));
        QVERIFY2(box->cursorPosition() == 3 || box->cursorPosition() == 5,
                 qPrintable(QString::number(box->cursorPosition())));
        QTest::keyClicks(box, QStringLiteral("x"));
        const std::string bytes = bytesOf(box);
        QVERIFY2(bytes == "sinx\xB4(" || bytes == "sin\xB4x(", bytes.c_str());
    }

    // ---- the menu bar ----

    // The menu bar as a user walks it: every entry has a caption, no two
    // share a key, and at start-up every entry is on but the two the
    // screen's height decides and "Recent Sets", which has nothing yet.
    void theMenuBarOffersEveryEntryOnItsOwnKey()
    {
        const StartupEntries sized = startupEntriesHere(w_.get());
        QHash<QKeySequence, QString> keys;
        int entries = 0;
        for (QAction* title : w_->menuBar()->actions()) {
            QVERIFY(title->menu());
            QVERIFY(!title->text().isEmpty());
            for (QAction* a : title->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                ++entries;
                QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
                if (!a->shortcut().isEmpty()) {
                    QVERIFY2(!keys.contains(a->shortcut()),
                             qPrintable(a->text() + QStringLiteral(" and ") + keys.value(a->shortcut())));
                    keys.insert(a->shortcut(), a->text());
                }
                const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
                const bool on = name == QLatin1String("View_descr_menu")  ? sized.viewDescriptions
                                : name == QLatin1String("ToggleAllTools") ? sized.toggleAllTools
                                : name == QLatin1String("RecentSetsMenu") ? false
                                                                          : true;
                QVERIFY2(a->isEnabled() == on, qPrintable(a->text()));
            }
        }
        QVERIFY(entries > 20);
        // The keys the calculator crowd knows, as anchors.
        QCOMPARE(keys.value(QKeySequence(Qt::Key_F2)), QStringLiteral("New"));
        QCOMPARE(keys.value(QKeySequence(Qt::Key_F7)), QStringLiteral("Copy to Clipboard"));
        QCOMPARE(keys.value(QKeySequence(Qt::Key_F11)), QStringLiteral("Toggle - Main / Edit Menu Screens"));
    }

    // Inside every box the entries' keys run the entries, not the box's own
    // select-all or copy.
    void menuKeysWinInsideTheBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("entry");
        const char* boxes[] = {"Title", "Item4", "Description2", "tiprogram"};
        const struct {
            Qt::Key key;
            const char* entry;
        } keys[] = {{Qt::Key_A, "ViewAllCommandsMenu"},
                    {Qt::Key_C, "ViewCustomCommands"},
                    {Qt::Key_D, "View_descr_menu"},
                    {Qt::Key_S, "ViewSymbolsMenu"}};
        for (const char* box : boxes)
            for (const auto& k : keys)
                QTest::addRow("%s Ctrl+%c", box, char(k.key)) << box << int(k.key) << k.entry;
    }
    void menuKeysWinInsideTheBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, entry);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        clipboard->setText(QStringLiteral("before"));
        enableViewDescriptions(w_.get());
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 4), QStringLiteral("item"));
        enter(descriptionBox(w_, 2), QStringLiteral("description"));

        auto* target = w_->findChild<QWidget*>(box);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        // Two characters selected: Ctrl+A would widen the selection, Ctrl+C
        // would copy it.
        auto* line = qobject_cast<QLineEdit*>(target);
        auto* multi = qobject_cast<CalcProgramBox*>(target);
        auto selected = [&] { return line ? line->selectedText() : multi->selectedText(); };
        auto text = [&] { return line ? line->text() : multi->toPlainText(); };
        if (line)
            line->setSelection(0, 2);
        else
            multi->setSelection(0, 2);
        const QString textBefore = text();
        QCOMPARE(selected(), textBefore.left(2));

        QSignalSpy fired(w_->findChild<QAction*>(entry), &QAction::triggered);
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        QCOMPARE(text(), textBefore);
        QCOMPARE(selected(), textBefore.left(2));
    }

    void pasteStillPastesInsideTheBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("name") << "Title";
        QTest::newRow("program") << "tiprogram";
    }
    void pasteStillPastesInsideTheBoxes()
    {
        QFETCH(QString, box);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        clipboard->setText(QStringLiteral("pasted"));
        auto* target = w_->findChild<QWidget*>(box);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        const QString text = box == QLatin1String("Title") ? menuNameBox(w_)->text() : program(*w_);
        QVERIFY2(text.contains(QStringLiteral("pasted")), qPrintable(text));
    }

    void viewDescriptionsBringsThePanelBack()
    {
        enableViewDescriptions(w_.get());
        auto* other = new QWidget(w_->centralWidget());
        w_->addPanel(other);
        QVERIFY(!other->isVisible());
        w_->showPanel(other);
        QVERIFY(other->isVisible());
        QVERIFY(!descriptionsPanel(w_)->isVisible());
        QTest::keyClick(menuNameBox(w_), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(descriptionsPanel(w_)->isVisible());
        QVERIFY(!other->isVisible());
    }

    // ---- the kinds of program ----

    void anOptionButtonRebuildsAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Zentab") << 0;
        QTest::newRow("Std") << 1;
        QTest::newRow("EQW") << 2;
    }
    void anOptionButtonRebuildsAtOnce()
    {
        QFETCH(int, kind);
        QTest::mouseClick(kindButton(w_, kind), Qt::LeftButton);
        QVERIFY(kindButton(w_, kind)->isChecked());
        QCOMPARE(int(w_->state().kind), kind);
        QCOMPARE(program(*w_), kEmptyPrograms[kind]);

        // A hand edit is replaced by the next click, even on the same button.
        programBox(w_)->setPlainText(QStringLiteral("edited"));
        QTest::mouseClick(kindButton(w_, kind), Qt::LeftButton);
        QCOMPARE(program(*w_), kEmptyPrograms[kind]);
    }

    // The arrow keys move between the option buttons and choose the kind.
    void arrowKeysChooseTheKind()
    {
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        QTest::mouseClick(kindButton(w_, 0), Qt::LeftButton);
        const QString zentab = program(*w_);
        QTest::keyClick(kindButton(w_, 0), Qt::Key_Right);
        QVERIFY(kindButton(w_, 1)->isChecked());
        QCOMPARE(w_->state().kind, ToolbarKind::Standard);
        QVERIFY(program(*w_).startsWith(QStringLiteral(":():Prgm:Custom:")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(kindButton(w_, 2)->isChecked());
        QCOMPARE(w_->state().kind, ToolbarKind::Eqw);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(kindButton(w_, 0)->isChecked());
        QCOMPARE(program(*w_), zentab);
    }

    void switchingKindsRebuildsTheSameSet()
    {
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        enter(itemBox(w_, 1), QStringLiteral("abcdefghijklmnopqrst"));  // 20 characters
        enter(descriptionBox(w_, 1), QStringLiteral("eq"));
        clickInto(itemBox(w_, 1));
        QTest::mouseClick(kindButton(w_, 2), Qt::LeftButton);
        QVERIFY(program(*w_).contains(QStringLiteral("Item\"abcdefghijklmnopqr\",a1:")));
        QVERIFY(program(*w_).contains(QStringLiteral("Lbl a1:ins(\"eq\"):return:")));
        QTest::mouseClick(kindButton(w_, 1), Qt::LeftButton);
        QCOMPARE(program(*w_),
                 QStringLiteral(":():Prgm:Custom:Title\"Alg\":Item\"abcdefghijklmnopqr\":EndCustm:CustmOn:EndPrgm"));
        QTest::mouseClick(kindButton(w_, 0), Qt::LeftButton);
        QVERIFY(program(*w_).contains(toGlyphs("\"abcdefghijklmnopqrst\xA8" "eq\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"")));
        QVERIFY(kindButton(w_, 0)->isChecked() && !kindButton(w_, 1)->isChecked());
    }

    // ---- the clipboard ----

    void copyPutsTheBoxTextAsWindows1252_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("F7") << true;
    }
    void copyPutsTheBoxTextAsWindows1252()
    {
        QFETCH(bool, byKey);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        auto copy = [&] {
            if (byKey)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
            else
                QTest::mouseClick(copyButton(w_), Qt::LeftButton);
        };
        clipboard->setText(QStringLiteral("old"));
        copy();
        QCOMPARE(clipboard->text(), QStringLiteral("No Menu Entered"));

        // alpha (0x80) travels as its byte: the euro sign in Windows-1252.
        enter(menuNameBox(w_), toGlyphs("\x80"));
        enter(itemBox(w_, 1), QStringLiteral("x"));
        clickInto(itemBox(w_, 2));
        QTest::mouseClick(kindButton(w_, 1), Qt::LeftButton);
        copy();
        QCOMPARE(clipboard->text(),
                 QStringLiteral(":():Prgm:Custom:Title\"\u20AC\":Item\"x\":EndCustm:CustmOn:EndPrgm"));
        QTest::mouseClick(kindButton(w_, 0), Qt::LeftButton);
        copy();
        QVERIFY(clipboard->text().contains(QStringLiteral("\"x\u00A8\u00A8\u00A8\u00A8\u00A8\u00A8\u00A8\u00A8\"")));
        QVERIFY(clipboard->text().contains(QStringLiteral("]\u00BBtemplib")));

        // A hand-edited box is copied as it stands.
        programBox(w_)->setFocus();
        programBox(w_)->selectAll();
        programBox(w_)->insertPlainText(QStringLiteral("by hand \u03B1"));
        copy();
        QCOMPARE(clipboard->text(), QStringLiteral("by hand \u20AC"));
        QCOMPARE(program(*w_), QStringLiteral("by hand \u03B1"));
    }

    // Every byte a copy carries comes back as that byte when pasted into a
    // calculator box, although the clipboard's text is the Windows-1252
    // reading: "…" (0x85) is also the calculator's glyph of 0xA0.
    void aCopiedByteIsPastedBackAsItself()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        for (int b = 33; b <= 255; ++b) {
            const std::string byte(1, static_cast<char>(b));
            // Through the program box and Copy to Clipboard.
            programBox(w_)->setPlainText(toGlyphs("[" + byte + "]"));
            QTest::keyClick(programBox(w_), Qt::Key_F7);
            QCOMPARE(clipboard->text(), toClipboardText("[" + byte + "]"));
            // Pasted into the name box, over what it holds; a double quote,
            // which would break the file and the program, is refused there.
            menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
            menuNameBox(w_)->setText(QStringLiteral("kept"));
            menuNameBox(w_)->selectAll();
            QTest::keyClick(menuNameBox(w_), Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(bytesOf(menuNameBox(w_)) == (b == '"' ? std::string("kept") : "[" + byte + "]"),
                     qPrintable(QString::number(b)));
            // Pasted into the program box.
            programBox(w_)->setFocus(Qt::OtherFocusReason);
            programBox(w_)->selectAll();
            QTest::keyClick(programBox(w_), Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(glyphsToBytes(program(*w_)) == "[" + byte + "]", qPrintable(QString::number(b)));
        }
    }

    // The box's own context menu pastes the bytes too.
    void theContextMenuPastesTheBytes()
    {
        copyCalcBytes("\x85");
        menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
        const QPoint at(4, menuNameBox(w_)->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, menuNameBox(w_)->mapToGlobal(at));
        QCoreApplication::sendEvent(menuNameBox(w_), &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLatin1String("&Paste")))
                paste = a;
        QVERIFY(paste);
        paste->trigger();
        menu->close();
        QCOMPARE(bytesOf(menuNameBox(w_)), std::string("\x85"));
    }

    // Text from another program has no bytes of ours: it is read as the
    // glyphs it shows, as typing is.
    void plainTextFromElsewhereIsReadAsTyped()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("\u2026\u20AC"));
        menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(menuNameBox(w_), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bytesOf(menuNameBox(w_)), std::string("\xA0\x80"));
    }

    // ---- the program box ----

    void eachClickOnTheProgramBoxTogglesItsSize()
    {
        const QRect normal = w_->twipsRect(120, 4560, 8895, 1125);
        const QRect enlarged = w_->twipsRect(120, 100, 8895, 5585);
        QCOMPARE(programBox(w_)->geometry(), normal);
        QTest::mouseClick(programBox(w_)->viewport(), Qt::LeftButton);
        QCOMPARE(programBox(w_)->geometry(), enlarged);
        QCOMPARE(w_->centralWidget()->childAt(itemBox(w_, 1)->geometry().center()), programBox(w_)->viewport());
        QTest::mouseClick(programBox(w_)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(programBox(w_)->geometry(), normal);
        QTest::mouseClick(programBox(w_)->viewport(), Qt::LeftButton);
        QCOMPARE(programBox(w_)->geometry(), enlarged);
        QTest::mouseClick(programBox(w_)->viewport(), Qt::RightButton);
        QCOMPARE(programBox(w_)->geometry(), enlarged);

        // A double click: press, release, then a press that comes with a
        // double-click event, and a release. It toggles once.
        QWidget* v = programBox(w_)->viewport();
        QTest::mouseClick(v, Qt::LeftButton);
        QCOMPARE(programBox(w_)->geometry(), normal);
        QTest::mousePress(v, Qt::LeftButton);
        QTest::mouseDClick(v, Qt::LeftButton);
        QTest::mouseRelease(v, Qt::LeftButton);
        QCOMPARE(programBox(w_)->geometry(), normal);
        QTest::mouseClick(v, Qt::LeftButton);
        QCOMPARE(programBox(w_)->geometry(), enlarged);
    }

    // ---- Linkscope ----

    void aLinkscopeThatCannotStartIsReported_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("not a program") << true;
    }
    void aLinkscopeThatCannotStartIsReported()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("linkscope"));
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a program");
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        w_.app()->setLinkscopePath(path);
        const QString message = messageFrom([&] { QTest::keyClick(menuNameBox(w_), Qt::Key_F1); });
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // The path, then why it failed.
        const QString reason = message.section(QStringLiteral("\n\n"), -1);
        QVERIFY(!reason.isEmpty() && !reason.contains(path));
        QCOMPARE(reason.contains(QStringLiteral("does not exist")), !exists);

        // The window goes on working.
        QVERIFY(w_->isVisible());
        enter(menuNameBox(w_), QStringLiteral("Alg"));
        QTest::mouseClick(nextMenuButton(w_), Qt::LeftButton);
        QCOMPARE(w_->state().set.currentMenu, 2);
    }

#ifdef Q_OS_UNIX
    void linkscopeStartsWithoutArguments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("linkscope"));
        const QString marker = dir.filePath(QStringLiteral("ran"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(marker).toUtf8());
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        w_.app()->setLinkscopePath(path);
        const QString message = messageFrom([&] { entryOf(w_, "OnlineHelp")->trigger(); });
        QCOMPARE(message, QString());
        QTRY_VERIFY(QFile::exists(marker));
        QFile ran(marker);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll().trimmed(), QByteArray("0"));
    }
#endif
};

QTEST_MAIN(MainWindowCommands)
#include "mainwindow_commands_test.moc"
