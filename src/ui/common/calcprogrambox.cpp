// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/calcprogrambox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>
#include <optional>

#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"

namespace barwright {
namespace {

// The margin is applied on every side, so the text area is the viewport less 2 * kMargin in each
// direction.
constexpr int kMargin = 3;            // pixels between the frame and the text

}  // namespace

CalcProgramBox::CalcProgramBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // No horizontal scrolling: lines wrap at columns_. The vertical bar counts whole lines, so one
    // step moves one line.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
}

// ---- the text ----------------------------------------------------------

bool CalcProgramBox::setBytes(std::string bytes)
{
    // On refusal the text, layout and scroll position stay as they were.
    if (!text_.setBytes(std::move(bytes)))
        return false;
    // The line count changes with the text, so the scroll range is recomputed before scrolling to
    // the top.
    relayout();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    return true;
}

QString CalcProgramBox::toPlainText() const
{
    return toGlyphs(text_.bytes());
}

void CalcProgramBox::setPlainText(const QString& glyphs)
{
    setBytes(glyphsToBytes(glyphs));
}

void CalcProgramBox::insertPlainText(const QString& glyphs)
{
    // Empty when any character has no calculator byte: the whole string is then refused with a
    // beep, and nothing is inserted.
    const auto bytes = fromGlyphs(glyphs);
    if (!bytes) {
        QApplication::beep();
        return;
    }
    // replaceSelection reports whether the text changed; only then does edited relay out and
    // repaint.
    edited(text_.replaceSelection(*bytes));
}

void CalcProgramBox::selectAll()
{
    text_.selectAll();
    selectionChanged();
}

void CalcProgramBox::setSelection(int start, int length)
{
    // The new selection scrolls its cursor into view, restarts the blink and goes to the primary
    // selection.
    text_.select(start, length);
    ensureCursorVisible();
    selectionChanged();
}

QString CalcProgramBox::selectedText() const
{
    return toGlyphs(text_.selectedBytes());
}

std::string CalcProgramBox::selectedBytes() const
{
    return text_.selectedBytes();
}

void CalcProgramBox::setCursorPosition(int position)
{
    setSelection(position, 0);
}

// After a change of the text: its lines laid out anew, the cursor in view.
void CalcProgramBox::edited(bool changed)
{
    // An edit that changed nothing, such as Backspace at the start, causes no relayout, scroll or
    // repaint.
    if (!changed)
        return;
    relayout();
    ensureCursorVisible();
    viewport()->update();
}

// After the cursor or the selection moved: the selection goes to the
// desktop's primary selection, as from every text box on X11.
void CalcProgramBox::selectionChanged()
{
    viewport()->update();
    // Only a non-empty selection is published, so a plain cursor move keeps whatever the primary
    // selection already held.
    if (text_.hasSelection())
        publishCalcSelection(text_.selectedBytes());
}

void CalcProgramBox::undo()
{
    edited(text_.undo());
}

void CalcProgramBox::redo()
{
    edited(text_.redo());
}

// ---- the clipboard ----------------------------------------------------------

void CalcProgramBox::copy() const
{
    // Without a selection the clipboard keeps its contents.
    if (text_.hasSelection())
        copyCalcBytes(text_.selectedBytes());
}

void CalcProgramBox::cut()
{
    if (!text_.hasSelection())
        return;
    // Copied before deleting, so the removed bytes end up on the clipboard; replacing the
    // selection with nothing deletes it.
    copy();
    edited(text_.replaceSelection({}));
}

void CalcProgramBox::paste(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(mode) : nullptr;
    // Needs plain text or our own type; calcBytesFrom prefers our bytes when both are present.
    if (!data || !(data->hasText() || data->hasFormat(kCalcBytesMimeType)))
        return;
    // Taken whole or not at all.
    if (const auto bytes = calcBytesFrom(data))
        edited(text_.replaceSelection(*bytes));
    else
        QApplication::beep();
}

// ---- layout -------------------------------------------------------------

void CalcProgramBox::measure()
{
    const QFontMetricsF metrics(font());
    // The width of '0' sets the cell of every column; the floor of 1 keeps the divisions by cell_
    // and lineHeight_ away from zero.
    cell_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('0')));
    lineHeight_ = std::max(1, qCeil(metrics.height()));
    ascent_ = qCeil(metrics.ascent());
    measured_ = true;
    // A new font invalidates every cached glyph and width, so each byte is measured again when
    // next shown.
    glyphKnown_.fill(false);
}

// Measures the glyphs of the bytes in [from, to) not measured yet: a
// calculator symbol's glyph may come from a fallback font, whose lookup is
// paid only once such a byte is shown.
void CalcProgramBox::measureGlyphs(std::size_t from, std::size_t to)
{
    // Font metrics are built only if some byte in the range still needs measuring.
    std::optional<QFontMetricsF> metrics;
    for (std::size_t k = from; k < to; ++k) {
        const auto b = static_cast<unsigned char>(text_.bytes()[k]);
        if (glyphKnown_[b])
            continue;
        if (!metrics)
            metrics.emplace(font());
        glyphs_[b] = toGlyphs(std::string(1, static_cast<char>(b)));
        glyphWidth_[b] = metrics->horizontalAdvance(glyphs_[b]);
        // A glyph within 0.01 pixel of the cell width fits its cell and can join a run.
        fitsCell_[b] = qAbs(glyphWidth_[b] - cell_) < 0.01;
        glyphKnown_[b] = true;
    }
}

void CalcProgramBox::relayout()
{
    if (!measured_)
        measure();
    const int width = viewport()->width() - 2 * kMargin;
    // Columns are the whole cells that fit: a viewport 206 pixels wide with an 8-pixel cell gives
    // (206 - 6) / 8 = 25 columns, and never fewer than 1.
    columns_ = std::max(1, static_cast<int>(width / cell_));
    QScrollBar* bar = verticalScrollBar();
    // With 60 lines and 20 visible, the bar runs from 0 to 40, so the last line can reach the
    // bottom.
    bar->setRange(0, std::max(0, lineCount() - visibleLines()));
    bar->setPageStep(std::max(1, visibleLines()));
}

int CalcProgramBox::lineCount() const
{
    // The cursor after a full last line stands on a line of its own.
    return static_cast<int>(text_.bytes().size() / static_cast<std::size_t>(columns_)) + 1;
}

int CalcProgramBox::visibleLines() const
{
    // Partly shown lines are not counted; at least 1, even in a viewport too short for one line.
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
}

QPointF CalcProgramBox::cellOrigin(std::size_t position) const
{
    const auto cols = static_cast<std::size_t>(columns_);
    // The line relative to the scroll position; it is negative or past the viewport for a position
    // scrolled out of view.
    const int line = static_cast<int>(position / cols) - verticalScrollBar()->value();
    return {kMargin + static_cast<qreal>(position % cols) * cell_, static_cast<qreal>(kMargin + line * lineHeight_)};
}

std::size_t CalcProgramBox::positionAt(QPoint point) const
{
    // Rounding snaps x to the nearest cell boundary: with an 8-pixel cell, x = 16 gives (16 - 3) /
    // 8 = 1.6, which rounds to column 2. A click in a cell's right half thus puts the cursor after
    // it. The column may equal columns_, the end of the line.
    const int line = std::max(0, (point.y() - kMargin) / lineHeight_ + verticalScrollBar()->value());
    const int column =
        std::clamp(static_cast<int>(std::lround((point.x() - kMargin) / cell_)), 0, columns_);
    const std::size_t at = static_cast<std::size_t>(line) * static_cast<std::size_t>(columns_) +
                           static_cast<std::size_t>(column);
    // A click below or beyond the text puts the cursor at its end.
    return std::min(at, text_.bytes().size());
}

// Every move of the cursor comes here: the caret shows at its new place
// at once, and blinks on from there.
void CalcProgramBox::ensureCursorVisible()
{
    const int line = static_cast<int>(text_.cursor() / static_cast<std::size_t>(columns_));
    QScrollBar* bar = verticalScrollBar();
    // The view scrolls as little as needed: up so the cursor's line is the top one, or down so it
    // is the last one fully shown.
    if (line < bar->value())
        bar->setValue(line);
    else if (line >= bar->value() + visibleLines())
        bar->setValue(line - visibleLines() + 1);
    restartBlink();
}

void CalcProgramBox::restartBlink()
{
    caretOn_ = true;
    // The desktop's flash time is a whole on-off cycle; 0 means no blinking.
    const int flash = QApplication::cursorFlashTime();
    // Each phase lasts half the flash time: 1000 ms gives a toggle every 500 ms. Below 2 ms, or
    // without focus, there is no timer and the caret stays on.
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void CalcProgramBox::updateCaret()
{
    const QPointF at = cellOrigin(text_.cursor());
    // Only a 3-pixel strip around the caret is repainted on each blink, not the whole viewport.
    viewport()->update(QRectF(at.x() - 1, at.y(), 3, lineHeight_).toAlignedRect());
}

void CalcProgramBox::timerEvent(QTimerEvent* event)
{
    // Other timers go to the base class.
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    updateCaret();
}

// ---- painting -----------------------------------------------------------

void CalcProgramBox::paintEvent(QPaintEvent*)
{
    // A paint before any resize or font change still needs the cell size and column count.
    if (!measured_)
        relayout();
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const auto cols = static_cast<std::size_t>(columns_);
    const int first = verticalScrollBar()->value();
    // One extra line covers a line partly shown at the bottom, capped at the line count.
    const int last = std::min(lineCount(), first + visibleLines() + 1);
    const std::size_t selStart = text_.selectionStart();
    const std::size_t selEnd = text_.selectionEnd();
    const std::size_t size = text_.bytes().size();
    // Only bytes on the lines being painted are measured, so a fallback font lookup happens only
    // for shown bytes.
    measureGlyphs(std::min(size, static_cast<std::size_t>(first) * cols),
                  std::min(size, static_cast<std::size_t>(last) * cols));

    QString run;
    for (int line = first; line < last; ++line) {
        const std::size_t begin = static_cast<std::size_t>(line) * cols;
        // A line starting exactly at the end of the text is still painted, since it holds the
        // cursor after a full last line.
        if (begin > text_.bytes().size())
            break;
        const std::size_t end = std::min(text_.bytes().size(), begin + cols);
        const qreal top = kMargin + (line - first) * lineHeight_;
        const qreal baseline = top + ascent_;

        // The selection's part of this line, behind the text.
        const std::size_t from = std::max(selStart, begin);
        const std::size_t to = std::min(selEnd, end);
        // The selection's overlap with this line; it is empty when from >= to.
        const bool selected = from < to;
        QRectF selection;
        if (selected) {
            selection = QRectF(kMargin + (from - begin) * cell_, top, (to - from) * cell_, lineHeight_);
            painter.fillRect(selection, pal.brush(QPalette::Highlight));
        }

        // Runs of glyphs that fill their cells go out in one call each;
        // any other glyph is put in its cell on its own.
        auto drawLine = [&] {
            std::size_t k = begin;
            while (k < end) {
                const auto byte = static_cast<unsigned char>(text_.bytes()[k]);
                const qreal x = kMargin + (k - begin) * cell_;
                if (!fitsCell_[byte]) {
                    // A glyph narrower than its cell is drawn unscaled at the cell's left edge.
                    if (glyphWidth_[byte] > cell_) {
                        // A glyph of two characters (⁻¹) is narrowed into its cell.
                        painter.save();
                        painter.translate(x, baseline);
                        painter.scale(cell_ / glyphWidth_[byte], 1);
                        painter.drawText(QPointF(0, 0), glyphs_[byte]);
                        painter.restore();
                    } else {
                        painter.drawText(QPointF(x, baseline), glyphs_[byte]);
                    }
                    ++k;
                    continue;
                }
                run.clear();
                // Consecutive glyphs that fill their cells go into one string; since each is
                // exactly cell_ wide, they land in their own cells.
                while (k < end && fitsCell_[static_cast<unsigned char>(text_.bytes()[k])])
                    run += glyphs_[static_cast<unsigned char>(text_.bytes()[k++])];
                painter.drawText(QPointF(x, baseline), run);
            }
        };
        painter.setPen(pal.color(QPalette::Text));
        drawLine();
        if (selected) {
            painter.save();
            // A second pass in the highlighted colour is clipped to the selection, so a glyph
            // changes colour exactly at the selection's edge.
            painter.setClipRect(selection);
            painter.setPen(pal.color(QPalette::HighlightedText));
            drawLine();
            painter.restore();
        }
    }

    if (caretShown()) {
        const QPointF at = cellOrigin(text_.cursor());
        // No caret is drawn while its line is scrolled out of view.
        if (at.y() >= 0 && at.y() < viewport()->height())
            painter.fillRect(QRectF(at.x(), at.y(), 1, lineHeight_), pal.color(QPalette::Text));
    }
}

void CalcProgramBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The column count and scroll range depend on the viewport's size.
    relayout();
}

void CalcProgramBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Clearing measured_ makes relayout measure the cell again and drop every cached glyph.
        measured_ = false;
        relayout();
        viewport()->update();
    }
}

void CalcProgramBox::scrollContentsBy(int, int)
{
    // The offsets are not used: painting reads the scroll bar's value, so the whole viewport is
    // painted again.
    viewport()->update();
}

// ---- keys and mouse -------------------------------------------------------

bool CalcProgramBox::event(QEvent* event)
{
    // The editing keys are the box's own, before any shortcut of the
    // window (which may still claim them first).
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo) ||
            key->matches(QKeySequence::Redo) || key->matches(QKeySequence::SelectAll) ||
            key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_Backspace ||
            key->key() == Qt::Key_Delete || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
            key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Accepting the override makes Qt deliver the key to keyPressEvent instead of
            // triggering a shortcut with the same keys.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CalcProgramBox::moveCursor(std::size_t to, bool select)
{
    // Moves the cursor, extending the selection when `select` is set, then scrolls, restarts the
    // blink and publishes the selection.
    text_.moveTo(to, select);
    ensureCursorVisible();
    selectionChanged();
}

void CalcProgramBox::keyPressEvent(QKeyEvent* event)
{
    using Move = ProgramText::Move;
    struct Key {
        QKeySequence::StandardKey key;
        Move move;
        bool select;
    };
    // Checked in order, and the first sequence the key matches decides the move.
    static constexpr Key kMoves[] = {
        {QKeySequence::MoveToNextChar, Move::NextChar, false},
        {QKeySequence::MoveToPreviousChar, Move::PreviousChar, false},
        {QKeySequence::SelectNextChar, Move::NextChar, true},
        {QKeySequence::SelectPreviousChar, Move::PreviousChar, true},
        {QKeySequence::MoveToNextLine, Move::NextLine, false},
        {QKeySequence::MoveToPreviousLine, Move::PreviousLine, false},
        {QKeySequence::SelectNextLine, Move::NextLine, true},
        {QKeySequence::SelectPreviousLine, Move::PreviousLine, true},
        {QKeySequence::MoveToStartOfLine, Move::StartOfLine, false},
        {QKeySequence::MoveToEndOfLine, Move::EndOfLine, false},
        {QKeySequence::SelectStartOfLine, Move::StartOfLine, true},
        {QKeySequence::SelectEndOfLine, Move::EndOfLine, true},
        {QKeySequence::MoveToStartOfDocument, Move::StartOfText, false},
        {QKeySequence::MoveToEndOfDocument, Move::EndOfText, false},
        {QKeySequence::SelectStartOfDocument, Move::StartOfText, true},
        {QKeySequence::SelectEndOfDocument, Move::EndOfText, true},
        {QKeySequence::MoveToNextPage, Move::NextPage, false},
        {QKeySequence::MoveToPreviousPage, Move::PreviousPage, false},
        {QKeySequence::SelectNextPage, Move::NextPage, true},
        {QKeySequence::SelectPreviousPage, Move::PreviousPage, true},
    };
    for (const Key& k : kMoves) {
        if (event->matches(k.key)) {
            // Line and page moves need the column count and the number of visible lines.
            text_.move(k.move, k.select, static_cast<std::size_t>(columns_), static_cast<std::size_t>(visibleLines()));
            ensureCursorVisible();
            selectionChanged();
            event->accept();
            return;
        }
    }

    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->key() == Qt::Key_Backspace) {
        // Backspace is checked before Delete, so it always deletes backward.
        edited(text_.deleteBackward());
    } else if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Delete) {
        edited(text_.deleteForward());
    } else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Return ||
               event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape || event->text().isEmpty() ||
               (event->modifiers() & Qt::ControlModifier)) {
        // These keys are ignored and passed to the base class, so the window can use Tab for
        // focus, Enter and Escape for its buttons, and its own Control shortcuts; keys with no
        // text are passed on as well.
        event->ignore();
        QAbstractScrollArea::keyPressEvent(event);
        return;
    } else {
        // Typed text: refused when a character has no calculator byte.
        insertPlainText(event->text());
    }
    event->accept();
}

void CalcProgramBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is inserted; composing text is not shown in the box.
    if (!event->commitString().isEmpty())
        insertPlainText(event->commitString());
    event->accept();
}

QVariant CalcProgramBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        const QPointF at = cellOrigin(text_.cursor());
        // cellOrigin gives viewport coordinates; the viewport's offset turns them into the box's
        // own.
        return QRectF(at.x(), at.y(), 1, lineHeight_).toRect().translated(viewport()->pos());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return static_cast<int>(text_.cursor());
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void CalcProgramBox::mousePressEvent(QMouseEvent* event)
{
    // Where the platform has no primary selection, a middle click falls to the check below and is
    // ignored.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The desktop's primary selection goes in where the click lands.
        moveCursor(positionAt(event->position().toPoint()), false);
        paste(QClipboard::Selection);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // With Shift held, the click extends the selection instead of starting a new one.
    moveCursor(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void CalcProgramBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the left button extends the selection to the cell boundary under the mouse.
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position().toPoint()), true);
}

void CalcProgramBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click counts as one more press, so it moves the cursor and selects no word.
    mousePressEvent(event);
}

void CalcProgramBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // With focus gained, restartBlink now starts the timer.
    restartBlink();
    viewport()->update();
}

void CalcProgramBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Without focus the caret no longer blinks.
    blink_.stop();
    viewport()->update();
}

void CalcProgramBox::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // The menu deletes itself once closed, so a new one is built on each right click, with the
    // current enabled states.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto entry = [this, menu](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto action) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(key);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    entry(tr("&Undo"), QKeySequence::Undo, text_.canUndo(), [this] { undo(); });
    entry(tr("&Redo"), QKeySequence::Redo, text_.canRedo(), [this] { redo(); });
    menu->addSeparator();
    entry(tr("Cu&t"), QKeySequence::Cut, text_.hasSelection(), [this] { cut(); });
    entry(tr("&Copy"), QKeySequence::Copy, text_.hasSelection(), [this] { copy(); });
    // Paste is always enabled; paste does nothing when the clipboard holds neither text nor our
    // bytes. The entry gets the same object name that useCalcEditing gives its Paste entry.
    entry(tr("&Paste"), QKeySequence::Paste, true, [this] { paste(); })->setObjectName(QStringLiteral("edit-paste"));
    menu->addSeparator();
    entry(tr("Select All"), QKeySequence::SelectAll, !text_.bytes().empty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace barwright
