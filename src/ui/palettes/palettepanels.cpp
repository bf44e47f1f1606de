// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palettepanels.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/palettes/customcommandsview.h"
#include "ui/palettes/palettelistview.h"

namespace barwright {
namespace {

// Every panel frame gets this as its Window colour through fill.
const QColor kPanelBackground(0xFF, 0xFF, 0x80);

// Built from the data and size of kPaletteTooltip, so its whole length is converted as Latin-1 and
// no terminating null is needed.
QString tooltip()
{
    return QString::fromLatin1(kPaletteTooltip.data(), static_cast<qsizetype>(kPaletteTooltip.size()));
}

// Names the frame, colours it and gives it a vertical layout with 2-pixel margins and spacing; the
// frame owns the layout, and the caller adds its widgets to the one returned.
QVBoxLayout* fill(QGroupBox* frame, const char* name)
{
    frame->setObjectName(QString::fromLatin1(name));
    setPaletteBackground(frame, kPanelBackground);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
}

}  // namespace

void setPaletteBackground(QWidget* w, const QColor& colour)
{
    // Without this a child widget does not paint its Window colour, and the palette change below
    // would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

SymbolsPanel::SymbolsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Symbols"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameSymbol");
    list = new PaletteListView(PaletteList::MainSymbols, this);
    list->setObjectName(QStringLiteral("List1"));
    list->setToolTip(tooltip());
    layout->addWidget(list);
}

CommandsPanel::CommandsPanel(QWidget* parent) : QGroupBox(QStringLiteral("All Commands"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameAllCommands");
    // Here the tooltip goes on the frame, while the symbol panel puts it on its list.
    setToolTip(tooltip());
    list = new PaletteListView(PaletteList::MainCommands, this);
    list->setObjectName(QStringLiteral("List2"));
    layout->addWidget(list);
}

CustomPanel::CustomPanel(CustomCommands& commands, QWidget* parent)
    : QGroupBox(QStringLiteral("Create Your Own Commands to Insert"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameCustom");
    setToolTip(tooltip());
    // The view makes its controls as children of this panel; the panel only copies their pointers
    // and lays them out.
    view_ = new CustomCommandsView(commands, PaletteList::MainCustom, this);
    list = view_->list;
    list->setObjectName(QStringLiteral("List3"));
    addBox = view_->addBox;
    addButton = view_->addButton;
    deleteButton = view_->deleteButton;
    // Stretch 1 gives the list the spare height, while the row of box and buttons keeps its own
    // height.
    layout->addWidget(list, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(addBox, 1);
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    layout->addLayout(row);
}

}  // namespace barwright
