// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator character the lists and boxes show has a font on this
// machine, and the barred letters show as letters with their bar.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <set>

#include "ui/common/calctext.h"

using namespace barwright;

namespace {

// The font the calculator boxes use, and the window's own font.
QFont calcFont()
{
    // Asks for the family by name, with TypeWriter as a fallback hint, so a machine without it
    // still gets a monospace font; the checks below test whatever font the layout actually
    // resolves.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    return font;
}

// Lays the text out on one line far wider than any single character, so nothing wraps. The glyph
// runs it returns each carry the raw font chosen for their characters, which can be a fallback
// rather than `font` itself.
QList<QGlyphRun> shape(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    return layout.glyphRuns();
}

// Unlike shape, no line width is set. naturalTextWidth is the advance of the text alone, so
// comparing two texts shows whether the bar adds room.
qreal width(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

// The bytes 33..255, and every byte the shipped command list holds.
std::set<int> shownBytes()
{
    std::set<int> bytes;
    // Starts at 33, so space and the control bytes below it are checked only if the command list
    // holds them. The set drops duplicates, so each byte gives one row per font.
    for (int b = 33; b < 256; ++b)
        bytes.insert(b);
    // If the file cannot be opened, only 33..255 remains. The 0x12 check in the data function
    // catches that, since 0x12 lies below that range. Commas and line ends are skipped because
    // they separate entries rather than being shown.
    QFile commands(QStringLiteral(DATA_DIR "/commands.txt"));
    if (commands.open(QIODevice::ReadOnly))
        for (char c : commands.readAll())
            if (c != ',' && c != '\r' && c != '\n')
                bytes.insert(static_cast<unsigned char>(c));
    return bytes;
}

}  // namespace

class GlyphFonts : public QObject {
    Q_OBJECT

private slots:
    void everyGlyphHasAFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("byte");
        const std::set<int> bytes = shownBytes();
        QVERIFY(bytes.count(0x12));  // the commands file was read
        // Each byte gets a row for the calculator font and one for the window font, named like
        // "calc-9A" by the %02X format.
        for (const auto& [name, font] : {std::pair{"calc", calcFont()}, std::pair{"window", QApplication::font()}})
            for (int b : bytes)
                QTest::addRow("%s-%02X", name, b) << font << b;
    }

    void everyGlyphHasAFont()
    {
        QFETCH(QFont, font);
        QFETCH(int, byte);
        // The shown text of one byte can hold more than one character (a barred letter is letter
        // plus bar), so every glyph of every run is checked.
        const QString glyph = toGlyphs(std::string(1, static_cast<char>(byte)));
        const QList<QGlyphRun> runs = shape(glyph, font);
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            QVERIFY(!run.glyphIndexes().isEmpty());
            // Glyph index 0 is a font's missing-glyph slot. A nonzero index means some font,
            // possibly the fallback named in the message, draws the character.
            for (quint32 index : run.glyphIndexes())
                QVERIFY2(index != 0, qPrintable(QStringLiteral("U+%1 has no font (%2 tried)")
                                                    .arg(glyph.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                                    .arg(run.rawFont().familyName())));
        }
    }

    void barredLettersShowAsOneLetter_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("letter");
        for (const auto& [name, font] : {std::pair{"calc", calcFont()}, std::pair{"window", QApplication::font()}}) {
            // The row names call 0x9A and 0x9B x-bar and y-bar; each is compared with its plain
            // letter in both fonts.
            QTest::addRow("%s-xbar", name) << font << 0x9A << QStringLiteral("x");
            QTest::addRow("%s-ybar", name) << font << 0x9B << QStringLiteral("y");
        }
    }

    void barredLettersShowAsOneLetter()
    {
        QFETCH(QFont, font);
        QFETCH(int, byte);
        QFETCH(QString, letter);
        const std::string bytes(1, static_cast<char>(byte));
        const QString glyph = toGlyphs(bytes);
        // The shown text must map back to exactly the one byte it came from.
        QCOMPARE(glyphsToBytes(glyph), bytes);

        // Letter and bar come from one font, shaped together...
        const QList<QGlyphRun> runs = shape(glyph, font);
        // One run means letter and bar were drawn by one raw font; a fallback font for the bar
        // alone would split them into two runs.
        QCOMPARE(runs.size(), 1);
        const QGlyphRun& run = runs.first();
        // The letter comes first and the bar second, which is the order the bounding boxes below
        // assume.
        QCOMPARE(run.glyphIndexes().size(), 2);
        for (quint32 index : run.glyphIndexes())
            QVERIFY(index != 0);

        // ... the bar takes no room of its own ...
        QCOMPARE(width(glyph, font), width(letter, font));

        // ... and lies over the letter, not beside it.
        const QRawFont raw = run.rawFont();
        // Glyph bounding rects have y growing downward, so after moving each glyph by its pen
        // position a smaller y is higher in the line.
        const QRectF letterBox = raw.boundingRect(run.glyphIndexes()[0]).translated(run.positions()[0]);
        const QRectF barBox = raw.boundingRect(run.glyphIndexes()[1]).translated(run.positions()[1]);
        QVERIFY2(barBox.bottom() <= letterBox.top() + 0.5, "the bar is not above the letter");
        const qreal overlap = std::min(barBox.right(), letterBox.right()) - std::max(barBox.left(), letterBox.left());
        // Overlap is the width the two boxes share across. For example, a bar from 1 to 5 over a
        // letter from 0 to 4 shares 3, which is at least half of the bar's 4, so it passes.
        QVERIFY2(overlap >= 0.5 * barBox.width(), "the bar stands beside the letter");
    }
};

// QTEST_MAIN creates the application object, which the data functions need for
// QApplication::font().
QTEST_MAIN(GlyphFonts)
#include "glyphfonts_test.moc"
