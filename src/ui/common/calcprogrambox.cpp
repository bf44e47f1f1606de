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

#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"

namespace barwright {
namespace {

constexpr int kMargin = 3;            // pixels between the frame and the text
constexpr std::size_t kUndoSteps = 100;

}  // namespace

CalcProgramBox::CalcProgramBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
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
    if (bytes == bytes_)
        return false;
    bytes_ = std::move(bytes);
    cursor_ = anchor_ = 0;
    undo_.clear();
    redo_.clear();
    relayout();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    return true;
}

QString CalcProgramBox::toPlainText() const
{
    return toGlyphs(bytes_);
}

void CalcProgramBox::setPlainText(const QString& glyphs)
{
    setBytes(glyphsToBytes(glyphs));
}

void CalcProgramBox::insertPlainText(const QString& glyphs)
{
    const auto bytes = fromGlyphs(glyphs);
    if (!bytes) {
        QApplication::beep();
        return;
    }
    replaceSelection(*bytes);
}

void CalcProgramBox::selectAll()
{
    anchor_ = 0;
    cursor_ = bytes_.size();
    viewport()->update();
}

void CalcProgramBox::setSelection(int start, int length)
{
    const auto clamp = [this](long long p) {
        return static_cast<std::size_t>(std::clamp<long long>(p, 0, static_cast<long long>(bytes_.size())));
    };
    anchor_ = clamp(start);
    cursor_ = clamp(static_cast<long long>(start) + length);
    ensureCursorVisible();
    viewport()->update();
}

QString CalcProgramBox::selectedText() const
{
    return toGlyphs(selectedBytes());
}

std::string CalcProgramBox::selectedBytes() const
{
    return bytes_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void CalcProgramBox::setCursorPosition(int position)
{
    setSelection(position, 0);
}

void CalcProgramBox::remember()
{
    if (undo_.size() == kUndoSteps)
        undo_.erase(undo_.begin());
    undo_.push_back({bytes_, cursor_});
    redo_.clear();
}

void CalcProgramBox::replaceSelection(const std::string& with)
{
    if (with.empty() && !hasSelection())
        return;
    remember();
    const std::size_t start = selectionStart();
    bytes_.replace(start, selectionEnd() - start, with);
    cursor_ = anchor_ = start + with.size();
    relayout();
    ensureCursorVisible();
    viewport()->update();
}

void CalcProgramBox::undo()
{
    if (undo_.empty())
        return;
    redo_.push_back({bytes_, cursor_});
    bytes_ = std::move(undo_.back().bytes);
    cursor_ = anchor_ = std::min(undo_.back().cursor, bytes_.size());
    undo_.pop_back();
    relayout();
    ensureCursorVisible();
    viewport()->update();
}

void CalcProgramBox::redo()
{
    if (redo_.empty())
        return;
    undo_.push_back({bytes_, cursor_});
    bytes_ = std::move(redo_.back().bytes);
    cursor_ = anchor_ = std::min(redo_.back().cursor, bytes_.size());
    redo_.pop_back();
    relayout();
    ensureCursorVisible();
    viewport()->update();
}

// ---- the clipboard ----------------------------------------------------------

void CalcProgramBox::copy() const
{
    if (hasSelection())
        CopyCalcBytes(selectedBytes());
}

void CalcProgramBox::cut()
{
    if (!hasSelection())
        return;
    copy();
    replaceSelection({});
}

void CalcProgramBox::paste()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !(data->hasText() || data->hasFormat(kCalcBytesMimeType)))
        return;
    // Taken whole or not at all.
    if (const auto bytes = CalcBytesFrom(data))
        replaceSelection(*bytes);
    else
        QApplication::beep();
}

// ---- layout -------------------------------------------------------------

void CalcProgramBox::measure()
{
    const QFontMetricsF metrics(font());
    cell_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('0')));
    lineHeight_ = std::max(1, qCeil(metrics.height()));
    ascent_ = qCeil(metrics.ascent());
    measured_ = true;
    glyphsMeasured_ = false;
}

void CalcProgramBox::measureGlyphs()
{
    const QFontMetricsF metrics(font());
    for (int b = 0; b < 256; ++b) {
        glyphs_[b] = toGlyphs(std::string(1, static_cast<char>(b)));
        glyphWidth_[b] = metrics.horizontalAdvance(glyphs_[b]);
        fitsCell_[b] = qAbs(glyphWidth_[b] - cell_) < 0.01;
    }
    glyphsMeasured_ = true;
}

void CalcProgramBox::relayout()
{
    if (!measured_)
        measure();
    const int width = viewport()->width() - 2 * kMargin;
    columns_ = std::max(1, static_cast<int>(width / cell_));
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, lineCount() - visibleLines()));
    bar->setPageStep(std::max(1, visibleLines()));
}

int CalcProgramBox::lineCount() const
{
    // The cursor after a full last line stands on a line of its own.
    return static_cast<int>(bytes_.size() / static_cast<std::size_t>(columns_)) + 1;
}

int CalcProgramBox::visibleLines() const
{
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
}

QPointF CalcProgramBox::cellOrigin(std::size_t position) const
{
    const auto cols = static_cast<std::size_t>(columns_);
    const int line = static_cast<int>(position / cols) - verticalScrollBar()->value();
    return {kMargin + static_cast<qreal>(position % cols) * cell_, static_cast<qreal>(kMargin + line * lineHeight_)};
}

std::size_t CalcProgramBox::positionAt(QPoint point) const
{
    const int line = std::max(0, (point.y() - kMargin) / lineHeight_ + verticalScrollBar()->value());
    const int column =
        std::clamp(static_cast<int>(std::lround((point.x() - kMargin) / cell_)), 0, columns_);
    const std::size_t at = static_cast<std::size_t>(line) * static_cast<std::size_t>(columns_) +
                           static_cast<std::size_t>(column);
    return std::min(at, bytes_.size());
}

// Every move of the cursor comes here: the caret shows at its new place
// at once, and blinks on from there.
void CalcProgramBox::ensureCursorVisible()
{
    const int line = static_cast<int>(cursor_ / static_cast<std::size_t>(columns_));
    QScrollBar* bar = verticalScrollBar();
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
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void CalcProgramBox::updateCaret()
{
    const QPointF at = cellOrigin(cursor_);
    viewport()->update(QRectF(at.x() - 1, at.y(), 3, lineHeight_).toAlignedRect());
}

void CalcProgramBox::timerEvent(QTimerEvent* event)
{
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
    if (!measured_)
        relayout();
    if (!glyphsMeasured_)
        measureGlyphs();
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const auto cols = static_cast<std::size_t>(columns_);
    const int first = verticalScrollBar()->value();
    const int last = std::min(lineCount(), first + visibleLines() + 1);
    const std::size_t selStart = selectionStart();
    const std::size_t selEnd = selectionEnd();

    QString run;
    for (int line = first; line < last; ++line) {
        const std::size_t begin = static_cast<std::size_t>(line) * cols;
        if (begin > bytes_.size())
            break;
        const std::size_t end = std::min(bytes_.size(), begin + cols);
        const qreal top = kMargin + (line - first) * lineHeight_;
        const qreal baseline = top + ascent_;

        // The selection's part of this line, behind the text.
        const std::size_t from = std::max(selStart, begin);
        const std::size_t to = std::min(selEnd, end);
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
                const auto byte = static_cast<unsigned char>(bytes_[k]);
                const qreal x = kMargin + (k - begin) * cell_;
                if (!fitsCell_[byte]) {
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
                while (k < end && fitsCell_[static_cast<unsigned char>(bytes_[k])])
                    run += glyphs_[static_cast<unsigned char>(bytes_[k++])];
                painter.drawText(QPointF(x, baseline), run);
            }
        };
        painter.setPen(pal.color(QPalette::Text));
        drawLine();
        if (selected) {
            painter.save();
            painter.setClipRect(selection);
            painter.setPen(pal.color(QPalette::HighlightedText));
            drawLine();
            painter.restore();
        }
    }

    if (caretShown()) {
        const QPointF at = cellOrigin(cursor_);
        if (at.y() >= 0 && at.y() < viewport()->height())
            painter.fillRect(QRectF(at.x(), at.y(), 1, lineHeight_), pal.color(QPalette::Text));
    }
}

void CalcProgramBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void CalcProgramBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measured_ = false;
        relayout();
        viewport()->update();
    }
}

void CalcProgramBox::scrollContentsBy(int, int)
{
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
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CalcProgramBox::moveCursor(std::size_t to, bool select)
{
    cursor_ = std::min(to, bytes_.size());
    if (!select)
        anchor_ = cursor_;
    ensureCursorVisible();
    viewport()->update();
}

void CalcProgramBox::keyPressEvent(QKeyEvent* event)
{
    const auto cols = static_cast<std::size_t>(columns_);
    const std::size_t size = bytes_.size();
    const std::size_t lineStart = cursor_ - cursor_ % cols;
    const std::size_t page = cols * static_cast<std::size_t>(visibleLines());
    const auto back = [](std::size_t from, std::size_t by) { return from > by ? from - by : 0; };

    struct Move {
        QKeySequence::StandardKey key;
        bool select;
        std::size_t to;
    };
    const Move moves[] = {
        {QKeySequence::MoveToNextChar, false, hasSelection() ? selectionEnd() : cursor_ + 1},
        {QKeySequence::MoveToPreviousChar, false, hasSelection() ? selectionStart() : back(cursor_, 1)},
        {QKeySequence::SelectNextChar, true, cursor_ + 1},
        {QKeySequence::SelectPreviousChar, true, back(cursor_, 1)},
        {QKeySequence::MoveToNextLine, false, cursor_ + cols},
        {QKeySequence::MoveToPreviousLine, false, back(cursor_, cols)},
        {QKeySequence::SelectNextLine, true, cursor_ + cols},
        {QKeySequence::SelectPreviousLine, true, back(cursor_, cols)},
        {QKeySequence::MoveToStartOfLine, false, lineStart},
        {QKeySequence::MoveToEndOfLine, false, lineStart + cols},
        {QKeySequence::SelectStartOfLine, true, lineStart},
        {QKeySequence::SelectEndOfLine, true, lineStart + cols},
        {QKeySequence::MoveToStartOfDocument, false, 0},
        {QKeySequence::MoveToEndOfDocument, false, size},
        {QKeySequence::SelectStartOfDocument, true, 0},
        {QKeySequence::SelectEndOfDocument, true, size},
        {QKeySequence::MoveToNextPage, false, cursor_ + page},
        {QKeySequence::MoveToPreviousPage, false, back(cursor_, page)},
        {QKeySequence::SelectNextPage, true, cursor_ + page},
        {QKeySequence::SelectPreviousPage, true, back(cursor_, page)},
    };
    for (const Move& m : moves) {
        if (event->matches(m.key)) {
            moveCursor(m.to, m.select);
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
        if (!hasSelection())
            anchor_ = back(cursor_, 1);
        replaceSelection({});
    } else if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Delete) {
        if (!hasSelection())
            anchor_ = std::min(size, cursor_ + 1);
        replaceSelection({});
    } else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Return ||
               event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape || event->text().isEmpty() ||
               (event->modifiers() & Qt::ControlModifier)) {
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
        const QPointF at = cellOrigin(cursor_);
        return QRectF(at.x(), at.y(), 1, lineHeight_).toRect().translated(viewport()->pos());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return static_cast<int>(cursor_);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void CalcProgramBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    moveCursor(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void CalcProgramBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position().toPoint()), true);
}

void CalcProgramBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CalcProgramBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void CalcProgramBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    viewport()->update();
}

void CalcProgramBox::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto entry = [this, menu](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto action) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(key);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    entry(tr("&Undo"), QKeySequence::Undo, !undo_.empty(), [this] { undo(); });
    entry(tr("&Redo"), QKeySequence::Redo, !redo_.empty(), [this] { redo(); });
    menu->addSeparator();
    entry(tr("Cu&t"), QKeySequence::Cut, hasSelection(), [this] { cut(); });
    entry(tr("&Copy"), QKeySequence::Copy, hasSelection(), [this] { copy(); });
    entry(tr("&Paste"), QKeySequence::Paste, true, [this] { paste(); })->setObjectName(QStringLiteral("edit-paste"));
    menu->addSeparator();
    entry(tr("Select All"), QKeySequence::SelectAll, !bytes_.empty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace barwright
