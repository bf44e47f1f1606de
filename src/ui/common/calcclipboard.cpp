// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/calcclipboard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "core/text/calccharset.h"
#include "ui/common/calctext.h"

namespace barwright {

QMimeData* calcMimeData(const std::string& bytes)
{
    auto* data = new QMimeData;
    data->setText(toClipboardText(bytes));
    data->setData(kCalcBytesMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return data;
}

void copyCalcBytes(const std::string& bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    clipboard->setMimeData(calcMimeData(bytes));
}

void publishCalcSelection(const std::string& bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection())
        clipboard->setMimeData(calcMimeData(bytes), QClipboard::Selection);
}

std::optional<std::string> calcBytesFrom(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasFormat(kCalcBytesMimeType)) {
        const QByteArray raw = data->data(kCalcBytesMimeType);
        return std::string(raw.constData(), static_cast<std::size_t>(raw.size()));
    }
    if (!data->hasText())
        return std::nullopt;
    return fromGlyphs(data->text());
}

namespace {

// Inserts the clipboard's bytes into the box, as its own paste would.
// Returns false when the clipboard has no bytes of ours: the box's own
// paste then runs.
bool pasteRawBytes(QLineEdit* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(kCalcBytesMimeType) || box->isReadOnly())
        return false;
    if (const auto bytes = calcBytesFrom(data))
        box->insert(toGlyphs(*bytes));
    return true;
}

// Backspace and Delete take one calculator character: the box's own keys
// take one UTF-16 unit (or one letter with its marks), which would leave
// half of a two-unit glyph, another character or none, behind. Returns
// false when the box's own key does the same.
bool deleteWholeGlyph(QLineEdit* box, const QKeyEvent* key)
{
    if (key->modifiers() != Qt::NoModifier || box->hasSelectedText() || box->isReadOnly())
        return false;
    const std::u16string text = box->text().toStdU16String();
    const auto pos = static_cast<std::size_t>(box->cursorPosition());
    CalcGlyphSpan glyph;
    if (key->key() == Qt::Key_Backspace && pos > 0)
        glyph = calcGlyphAt(text, pos - 1);
    else if (key->key() == Qt::Key_Delete && pos < text.size())
        glyph = calcGlyphAt(text, pos);
    if (glyph.end - glyph.start < 2)
        return false;
    box->setSelection(static_cast<int>(glyph.start), static_cast<int>(glyph.end - glyph.start));
    box->del();  // the selection, through the validator and the undo steps
    return true;
}

// The cursor never stands inside a two-unit glyph (between the minus and
// the one of ⁻¹), where the box's own keys and clicks can put it: it goes
// on to the glyph's far side in the direction it moved. A selection keeps
// its other end.
void keepCursorBetweenGlyphs(QLineEdit* box, int from, int to)
{
    const std::u16string text = box->text().toStdU16String();
    const CalcGlyphSpan glyph = calcGlyphAt(text, static_cast<std::size_t>(to));
    if (glyph.start >= static_cast<std::size_t>(to))
        return;
    const int target = static_cast<int>(to >= from ? glyph.end : glyph.start);
    if (box->hasSelectedText()) {
        const int anchor = box->selectionStart() == to ? box->selectionEnd() : box->selectionStart();
        box->setSelection(anchor, target - anchor);
    } else {
        box->setCursorPosition(target);
    }
}

class CalcEditFilter : public QObject {
public:
    explicit CalcEditFilter(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste))
                return pasteRawBytes(box_);
            return deleteWholeGlyph(box_, key);
        }
        if (event->type() == QEvent::ContextMenu) {
            // The box's own menu, with its Paste entry taking our bytes.
            QMenu* menu = box_->createStandardContextMenu();
            // Newer Qt names the entry; older Qt only shows the paste key
            // behind its caption.
            const QString pasteKey =
                QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* a : menu->actions()) {
                if (a->objectName() == QLatin1String("edit-paste") ||
                    (!pasteKey.endsWith(QLatin1Char('\t')) && a->text().endsWith(pasteKey))) {
                    a->setObjectName(QStringLiteral("edit-paste"));
                    // The standard entry is tied to QLineEdit::paste; ours
                    // replaces it.
                    a->disconnect(box_);
                    connect(a, &QAction::triggered, box_, [box = box_] {
                        if (!pasteRawBytes(box))
                            box->paste();
                    });
                }
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void useCalcEditing(QLineEdit* box)
{
    box->installEventFilter(new CalcEditFilter(box));
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box,
                     [box](int from, int to) { keepCursorBetweenGlyphs(box, from, to); });
}

}  // namespace barwright
