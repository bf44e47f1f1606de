// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palettelistview.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"

namespace barwright {

QFont paletteFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    // Asked at the size it is used at: the font system then loads the one
    // face the list shows, not a second one at the default size too.
    font.setPointSizeF(8.25);
    if (QFontInfo(font).family() != font.family()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(8.25);
    }
    return font;
}

PaletteListView::PaletteListView(PaletteList list, QWidget* parent) : QListWidget(parent), list_(list)
{
    setFont(paletteFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A multi-column list: entries run down a column, then on into the
    // next; the list scrolls sideways when the columns do not fit.
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sideways the list moves a whole column at a time, so it never shows
    // part of one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    layOutColumns();
}

void PaletteListView::setEntries(std::vector<std::string> entries)
{
    entries_ = std::move(entries);
    // Qt moves the current row as the items go and come: that is no
    // selection of the user's, and copying happens only on the user's own
    // clicks and keys, so nothing here reaches the clipboard.
    clear();
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(entries_.size()));
    for (const std::string& entry : entries_)
        shown.append(toGlyphs(entry));
    addItems(shown);
    setCurrentRow(-1);
    clearSelection();
    widest_ = -1;
    layOutColumns();
}

void PaletteListView::setCopyText(std::function<std::optional<std::string>(int row)> copyText)
{
    copyText_ = std::move(copyText);
}

void PaletteListView::copyRow(int row)
{
    const std::optional<std::string> text = copyText_ ? copyText_(row) : paletteCopyText(list_, entries_, row);
    // Nothing to copy leaves the clipboard as it was.
    if (text)
        copyCalcBytes(*text);
}

bool PaletteListView::event(QEvent* event)
{
    // Copy is the list's own key (where no menu entry claims it first).
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

void PaletteListView::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        copyRow(at.row());
}

void PaletteListView::keyPressEvent(QKeyEvent* event)
{
    // Copy copies the entry as a selection does, in the calculator's bytes.
    if (event->matches(QKeySequence::Copy)) {
        copyRow(currentRow());
        event->accept();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    if (after != before && after >= 0)
        copyRow(after);
}

void PaletteListView::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    layOutColumns();
}

void PaletteListView::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        widest_ = -1;
        layOutColumns();
    }
}

void PaletteListView::layOutColumns()
{
    // The list's width holds its number of columns, each wide enough for
    // its widest entry where the list has the room; only whole columns
    // show: what is left over beside the last one stays empty.
    const int room = std::max(1, contentsRect().width());
    const int columns = std::max(1, ruleOf(list_).columns);
    const QFontMetrics metrics = fontMetrics();
    // The entries are measured once for their font, not at every resize.
    if (widest_ < 0) {
        widest_ = 0;
        for (int row = 0; row < count(); ++row)
            widest_ = std::max(widest_, metrics.horizontalAdvance(item(row)->text()));
    }
    const int widest = widest_;
    // The room a view gives an item's text inside its cell.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const int width = std::min(room, std::max(room / columns, widest + padding));
    const int shown = std::max(1, room / width);
    setViewportMargins(0, 0, room - shown * width, 0);
    const int rowHeight = metrics.height() + 2;
    setGridSize(QSize(width, rowHeight));
}

}  // namespace barwright
