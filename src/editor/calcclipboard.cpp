#include "editor/calcclipboard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "editor/calctext.h"

namespace barwright {

QMimeData* CalcMimeData(const std::string& bytes)
{
    auto* data = new QMimeData;
    data->setText(toClipboardText(bytes));
    data->setData(kCalcBytesMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return data;
}

void CopyCalcBytes(const std::string& bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    clipboard->setMimeData(CalcMimeData(bytes));
}

std::optional<std::string> CalcBytesFrom(const QMimeData* data)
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
    if (const auto bytes = CalcBytesFrom(data))
        box->insert(toGlyphs(*bytes));
    return true;
}

class CalcPasteFilter : public QObject {
public:
    explicit CalcPasteFilter(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return pasteRawBytes(box_);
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

void UseCalcPaste(QLineEdit* box)
{
    box->installEventFilter(new CalcPasteFilter(box));
}

}  // namespace barwright
