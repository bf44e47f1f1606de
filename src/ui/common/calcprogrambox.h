// SPDX-License-Identifier: GPL-3.0-or-later
// The program box: an editable view of one long calculator text in a
// fixed-pitch font. It holds the text as the calculator's bytes, wraps it
// itself at a fixed number of characters a line and lays out and paints
// only the lines in view, so a text of tens of thousands of bytes costs no
// more to show or replace than a short one.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/text/programtext.h"

namespace barwright {

class CalcProgramBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CalcProgramBox(QWidget* parent = nullptr);

    // The bytes the box holds, hand edits included.
    const std::string& bytes() const { return text_.bytes(); }
    // Replaces what the box holds; returns false and touches nothing (not
    // even the cursor or the view) when `bytes` is what it holds already.
    bool setBytes(std::string bytes);

    // The text as glyphs, as a text box gives and takes it. setPlainText
    // drops characters without a calculator byte.
    QString toPlainText() const;
    void setPlainText(const QString& glyphs);
    // Replaces the selection as typing would: refused whole (with a beep)
    // when a character has no calculator byte.
    void insertPlainText(const QString& glyphs);

    // Selection and cursor, counted in characters (one byte each).
    void selectAll();
    void setSelection(int start, int length);
    QString selectedText() const;
    std::string selectedBytes() const;
    int cursorPosition() const { return static_cast<int>(text_.cursor()); }
    void setCursorPosition(int position);

    // The clipboard: a copy carries the selected bytes; a paste takes our
    // own bytes when they are there, else the text read as typed. What is
    // selected also goes to the desktop's primary selection, where it has
    // one, and a middle click pastes that.
    void copy() const;
    void cut();
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void undo();
    void redo();

    // Characters a line at the box's present width.
    int columns() const { return columns_; }

    // Whether the caret is drawn at this moment: it blinks while the box
    // has the focus, and shows at once whenever the cursor moves.
    bool caretShown() const { return hasFocus() && !text_.hasSelection() && caretOn_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void measure();
    void relayout();
    int lineCount() const;
    int visibleLines() const;
    void ensureCursorVisible();
    void restartBlink();
    void updateCaret();
    std::size_t positionAt(QPoint point) const;
    QPointF cellOrigin(std::size_t position) const;
    void moveCursor(std::size_t to, bool select);
    void edited(bool changed);
    void selectionChanged();

    ProgramText text_;
    int columns_ = 1;
    QBasicTimer blink_;
    bool caretOn_ = true;

    // The font's cell and each byte's glyph; a glyph wider or narrower than
    // the cell (one the font lacks) is drawn on its own in its cell. A glyph
    // is measured when its byte is first painted: measuring looks up the
    // fallback fonts of the calculator's symbols, which a first frame
    // without them need not wait for.
    void measureGlyphs(std::size_t from, std::size_t to);
    bool measured_ = false;
    std::array<bool, 256> glyphKnown_{};
    qreal cell_ = 1;
    int lineHeight_ = 1;
    int ascent_ = 0;
    std::array<QString, 256> glyphs_;
    std::array<bool, 256> fitsCell_{};
    std::array<qreal, 256> glyphWidth_{};
};

}  // namespace barwright
