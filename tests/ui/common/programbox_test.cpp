// SPDX-License-Identifier: GPL-3.0-or-later
// The program box as a user meets it: the whole program copied as the
// bytes it shows, a rebuild that gives the same text leaving the box (and
// what the user selected in it) alone, and hand edits by key.
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QtTest>

#include "common/testutil.h"
#include "ui/common/calcclipboard.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "core/program/generators.h"
#include "ui/startedprogram.h"

using namespace barwright;

Q_DECLARE_METATYPE(std::string)

namespace {

// Eight menus, every text at its box's limit, calculator symbols included.
MenuSet largestSet()
{
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    return test::fullSet(kMaxMenus, kTitleMaxLength, kItemMaxLength, kDescriptionMaxLength, high);
}

std::string clipboardBytes()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QByteArray raw = data ? data->data(kCalcBytesMimeType) : QByteArray();
    return std::string(raw.constData(), static_cast<std::size_t>(raw.size()));
}

}  // namespace

class ProgramBoxTest : public QObject {
    Q_OBJECT

    test::StartedProgram w_;

private slots:
    void init() { QVERIFY(w_.open()); }
    void cleanup() { w_.reset(); }

    // A program many lines long in the box is copied whole, byte for byte,
    // without the line breaks the box shows it with.
    void theLargestProgramIsCopiedAsItsBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Zentab") << 0;
        QTest::newRow("Std") << 1;
        QTest::newRow("EQW") << 2;
    }
    void theLargestProgramIsCopiedAsItsBytes()
    {
        QFETCH(int, kind);
        w_->state().set = largestSet();
        kindButton(w_, kind)->click();
        const std::string expected = buildProgram(w_->state().set, static_cast<ToolbarKind>(kind));
        QVERIFY(expected.size() > static_cast<std::size_t>(programBox(w_)->columns()) * 2);
        QTest::mouseClick(copyButton(w_), Qt::LeftButton);
        QCOMPARE(clipboardBytes(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), toClipboardText(expected));
        QCOMPARE(programBox(w_)->toPlainText(), toGlyphs(expected));
    }

    // Leaving a box that changed nothing leaves the program box as the user
    // left it: what was selected there is still selected. A change
    // replaces the text.
    void aRebuildWithTheSameTextLeavesTheBoxAlone()
    {
        test::enter(menuNameBox(w_), QStringLiteral("Alg"));
        test::enter(itemBox(w_, 1), QStringLiteral("x+y"));
        menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
        programBox(w_)->setSelection(3, 4);
        const QString selected = programBox(w_)->selectedText();
        QCOMPARE(selected.size(), 4);

        itemBox(w_, 1)->setFocus(Qt::OtherFocusReason);  // leaves the name box unchanged
        menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(programBox(w_)->selectedText(), selected);

        test::enter(itemBox(w_, 1), QStringLiteral("x-y"));
        menuNameBox(w_)->setFocus(Qt::OtherFocusReason);
        QVERIFY(programBox(w_)->selectedText().isEmpty());
        QCOMPARE(programBox(w_)->bytes(), buildProgram(w_->state().set, w_->state().kind));
        QVERIFY(programBox(w_)->toPlainText().contains(QStringLiteral("\"x-y")));
    }

    // Keys edit the bytes; the box holds "abcdef" in lines of `columns`.
    void handEditsByKey_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("typed");  // typed after the keys
        QTest::addColumn<std::string>("bytes");
        using K = QList<QKeyCombination>;
        const auto ctrl = [](Qt::Key k) { return QKeyCombination(Qt::ControlModifier, k); };
        const auto shift = [](Qt::Key k) { return QKeyCombination(Qt::ShiftModifier, k); };
        QTest::newRow("type at the end") << K{ctrl(Qt::Key_End)} << "x" << std::string("abcdefx");
        QTest::newRow("type at the start") << K{ctrl(Qt::Key_Home)} << "x" << std::string("xabcdef");
        QTest::newRow("backspace") << K{ctrl(Qt::Key_End), Qt::Key_Backspace} << "" << std::string("abcde");
        QTest::newRow("delete") << K{ctrl(Qt::Key_Home), Qt::Key_Delete} << "" << std::string("bcdef");
        QTest::newRow("arrows") << K{ctrl(Qt::Key_Home), Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << "x"
                                << std::string("axbcdef");
        QTest::newRow("shift selects, typing replaces")
            << K{ctrl(Qt::Key_Home), shift(Qt::Key_Right), shift(Qt::Key_Right)} << "z" << std::string("zcdef");
        QTest::newRow("a calculator glyph is its byte") << K{ctrl(Qt::Key_End)} << QString::fromUtf8("∫")
                                                       << std::string("abcdef\xBD");
        QTest::newRow("a character without a byte is refused") << K{ctrl(Qt::Key_End)} << QString::fromUtf8("中")
                                                              << std::string("abcdef");
        QTest::newRow("undo") << K{ctrl(Qt::Key_End), Qt::Key_Backspace, Qt::Key_Backspace, ctrl(Qt::Key_Z)} << ""
                              << std::string("abcde");
        QTest::newRow("cut and paste")
            << K{ctrl(Qt::Key_Home), shift(Qt::Key_Right), ctrl(Qt::Key_X), ctrl(Qt::Key_End), ctrl(Qt::Key_V)}
            << "" << std::string("bcdefa");
    }
    void handEditsByKey()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, typed);
        QFETCH(std::string, bytes);
        CalcProgramBox box;
        box.resize(200, 80);
        box.setPlainText(QStringLiteral("abcdef"));
        for (const QKeyCombination k : keys)
            QTest::keyClick(&box, k.key(), k.keyboardModifiers());
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&box, &press);
        }
        QCOMPARE(box.bytes(), bytes);
    }

    // On X11 a selection made with the mouse or the keys is the desktop's
    // primary selection, bytes and text, and a middle click pastes the
    // primary selection where it lands. (Only where the platform has a
    // primary selection: the test runs again under Xvfb for it.)
    void selectionIsThePrimarySelectionAndMiddleClickPastesIt()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no primary selection");
        CalcProgramBox* box = programBox(w_);
        box->setBytes("ab\xBD" "cdef");  // \xBD is the integral sign
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->selectedBytes(), std::string("ab\xBD"));
        QTRY_VERIFY(clipboard->mimeData(QClipboard::Selection) != nullptr);
        QCOMPARE(clipboard->mimeData(QClipboard::Selection)->data(kCalcBytesMimeType), QByteArray("ab\xBD"));
        QCOMPARE(clipboard->text(QClipboard::Selection), toClipboardText("ab\xBD"));
        QVERIFY(clipboard->text(QClipboard::Clipboard) != toClipboardText("ab\xBD"));

        // A middle click past the end of the text pastes it there.
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, {},
                          QPoint(box->viewport()->width() - 4, box->viewport()->height() - 4));
        QCOMPARE(box->bytes(), std::string("ab\xBD" "cdefab\xBD"));
    }

    // Up and Down move a whole line of the box, as the lines show.
    void upAndDownMoveByTheLinesShown()
    {
        CalcProgramBox box;
        box.resize(120, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const int columns = box.columns();
        QVERIFY(columns > 2);
        box.setBytes(std::string(static_cast<std::size_t>(3 * columns), 'a'));
        QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.cursorPosition(), 2 * columns);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.cursorPosition(), columns);
    }

    // The caret blinks while the box has the focus, shows again at once
    // when the cursor moves, and is gone without the focus.
    // Each byte has one cell: a glyph of two characters (⁻¹, byte 0xB4) is
    // narrowed into its own cell and leaves the next ones as they were.
    void aTwoCharacterGlyphKeepsToItsCell()
    {
        const auto render = [](const std::string& bytes) {
            CalcProgramBox box;
            box.resize(300, 60);
            box.setPlainText(toGlyphs(bytes));
            return box.grab().toImage();
        };
        const QImage inverse = render("\xB4" "bbbb");
        const QImage plain = render("x" "bbbb");
        QCOMPARE(inverse.size(), plain.size());
        int first = inverse.width(), last = -1;
        for (int y = 0; y < inverse.height(); ++y)
            for (int x = 0; x < inverse.width(); ++x)
                if (inverse.pixel(x, y) != plain.pixel(x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        QVERIFY(last >= 0);  // the two glyphs differ
        CalcProgramBox box;
        const qreal cell = QFontMetricsF(box.font()).horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(last - first < cell, qPrintable(QStringLiteral("ink over %1 px, cell %2 px").arg(last - first + 1).arg(cell)));
    }

    void theCaretBlinksAndShowsAtOnceOnAMove()
    {
        if (QApplication::cursorFlashTime() < 2)
            QSKIP("the desktop asks for a caret that does not blink");
        QWidget window;
        auto* box = new CalcProgramBox(&window);
        box->resize(200, 80);
        auto* other = new QLineEdit(&window);
        other->move(0, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setPlainText(QStringLiteral("abcdef"));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(box->caretShown());
        QTRY_VERIFY(!box->caretShown());  // off after half a flash
        QTest::keyClick(box, Qt::Key_Right);
        QVERIFY(box->caretShown());
        QTRY_VERIFY(!box->caretShown());
        QTRY_VERIFY(box->caretShown());  // and on again

        other->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        QVERIFY(!box->caretShown());
    }
};

QTEST_MAIN(ProgramBoxTest)
#include "programbox_test.moc"
