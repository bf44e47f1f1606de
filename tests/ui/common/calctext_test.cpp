// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of calculator text: glyphs in the boxes, bytes behind them,
// Windows-1252 on the clipboard, and the byte-counting length limit.
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"

using namespace barwright;

class CalcTextTest : public QObject {
    Q_OBJECT

private slots:
    void boxesShowGlyphsAndGiveBackBytes()
    {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        QLineEdit box;
        box.setText(toGlyphs(all));
        QCOMPARE(glyphsToBytes(box.text()), all);
        QCOMPARE(toGlyphs("\x80\xA8"), QString::fromUtf8("α√"));
    }

    void clipboardTextIsWindows1252()
    {
        QCOMPARE(toClipboardText("x\xA8y\xBB\x80"), QString::fromUtf8("x¨y»€"));
    }

    void validator_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString xbar = QString::fromUtf16(u"x\u0305");  // one byte, two UTF-16 units
        QTest::newRow("at limit in two-unit glyphs") << 25 << xbar.repeated(25) << true;
        QTest::newRow("one byte over") << 25 << xbar.repeated(25) + "a" << false;
        QTest::newRow("plain at limit") << 35 << QString(35, 'a') << true;
        QTest::newRow("plain over") << 35 << QString(36, 'a') << false;
        QTest::newRow("calculator symbol") << 48 << QString::fromUtf8("∫(x,x)") << true;
        QTest::newRow("no byte for it") << 48 << QString::fromUtf8("中") << false;
        QTest::newRow("no limit") << 0 << QString(5000, 'a') << true;
    }

    void validator()
    {
        QFETCH(int, limit);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        CalcTextValidator v(limit);
        int pos = 0;
        QCOMPARE(v.validate(text, pos) == QValidator::Acceptable, accepted);
    }

    void typingIntoALimitedBoxStopsAtTheByteLimit()
    {
        QLineEdit box;
        box.setValidator(new CalcTextValidator(3, &box));
        box.setMaxLength(6);
        // Key events carrying text, as a keyboard with any layout sends them.
        for (const char* ch : {"a", "b", "中", "c", "d", "e"}) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(ch));
            QCoreApplication::sendEvent(&box, &press);
        }
        QCOMPARE(box.text(), QStringLiteral("abc"));
    }

    void anOverlongTextFromAFileCanBeEditedDownButNotUp()
    {
        QLineEdit box;
        box.setValidator(new CalcTextValidator(3, &box));
        setCalcText(&box, QStringLiteral("abcdef"));  // as loaded, past the limit
        box.end(false);
        // From the first key on: no growing before a deletion.
        QTest::keyClicks(&box, QStringLiteral("zz"));
        QCOMPARE(box.text(), QStringLiteral("abcdef"));
        box.setCursorPosition(2);
        QTest::keyClick(&box, Qt::Key_Y);
        QCOMPARE(box.text(), QStringLiteral("abcdef"));
        box.end(false);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("abcde"));
        QTest::keyClick(&box, Qt::Key_Z);
        QCOMPARE(box.text(), QStringLiteral("abcde"));
        box.setSelection(0, 1);
        QTest::keyClick(&box, Qt::Key_X);  // replacing keeps the length
        QCOMPARE(box.text(), QStringLiteral("xbcde"));
    }

    void programBoxRefusesCharactersWithoutAByte()
    {
        CalcProgramBox box;
        auto type = [&box](const char* utf8) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
            QCoreApplication::sendEvent(&box, &press);
        };
        type("a");
        type("中");
        type("∫");
        QCOMPARE(box.toPlainText(), QString::fromUtf8("a∫"));

        // A paste is taken whole or not at all.
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromUtf8("x😀"));
        box.paste();
        QCOMPARE(box.toPlainText(), QString::fromUtf8("a∫"));
        QApplication::clipboard()->setText(QString::fromUtf8("€√"));
        box.paste();
        // Shown as the calculator shows the bytes: € is byte 0x80, α.
        QCOMPARE(box.toPlainText(), QString::fromUtf8("a∫α√"));
        QCOMPARE(glyphsToBytes(box.toPlainText()), std::string("a\xBD\x80\xA8"));
    }
};

QTEST_MAIN(CalcTextTest)
#include "calctext_test.moc"
