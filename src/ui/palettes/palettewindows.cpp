// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palettewindows.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/screen/twips.h"
#include "core/palettes/customcommands.h"
#include "ui/palettes/customcommandsview.h"
#include "ui/palettes/palettelistview.h"
#include "ui/palettes/palettepanels.h"

namespace barwright {
namespace {

// Converts kPaletteTooltip by its data and size, as in the panels.
QString tooltip()
{
    return QString::fromLatin1(kPaletteTooltip.data(), static_cast<qsizetype>(kPaletteTooltip.size()));
}

// Makes the list as a child of `window`, reads `which` into an empty vector and shows it through
// setEntries, so no row is selected and nothing is copied.
PaletteListView* readList(PaletteList which, const PaletteFolders& folders, QWidget* window)
{
    auto* list = new PaletteListView(which, window);
    list->setObjectName(QStringLiteral("List1"));
    list->setToolTip(tooltip());
    std::vector<std::string> entries;
    fillPaletteList(which, folders, entries);
    list->setEntries(std::move(entries));
    return list;
}

// The list gets the window's spare height; margins start at zero, and the custom window widens
// them afterwards.
QVBoxLayout* filling(QWidget* window, QWidget* list)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(list, 1);
    return layout;
}

}  // namespace

// CustomizeWindowHint turns off the default title-bar buttons, so the tool window keeps only its
// title and close button; `owner` keeps it with the main window.
PaletteWindowBase::PaletteWindowBase(QWidget* owner, const char* name, const QString& caption, int widthTwips,
                                     int heightTwips)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // Closing unloads the window; the next show makes it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    // The fixed size comes from twips at the window's own logical DPI; Palettes::clientSize and
    // place then take this size as the window's client area.
    setFixedSize(twipsToPixels(widthTwips, logicalDpiX()), twipsToPixels(heightTwips, logicalDpiY()));
}

SymbolsWindow::SymbolsWindow(const PaletteFolders& folders, QWidget* owner)
    : PaletteWindowBase(owner, "SymbolsForm", QStringLiteral("Symbols"), kWidthTwips, kHeightTwips)
{
    // The window reads PaletteList::SymbolsWindow, a list of its own, apart from the panel's
    // MainSymbols.
    list = readList(PaletteList::SymbolsWindow, folders, this);
    filling(this, list);
}

CommandsWindow::CommandsWindow(const PaletteFolders& folders, QWidget* owner)
    : PaletteWindowBase(owner, "CommandsForm", QStringLiteral("Commands"), kWidthTwips, kHeightTwips)
{
    // Likewise PaletteList::CommandsWindow, apart from the panel's MainCommands.
    list = readList(PaletteList::CommandsWindow, folders, this);
    filling(this, list);
}

CustomWindow::CustomWindow(CustomCommands& commands, QWidget* owner)
    : PaletteWindowBase(owner, "CustomForm", QStringLiteral("Custom Commands"), kWidthTwips, kHeightTwips)
{
    // Of the three windows only this one sets its own background colour.
    setPaletteBackground(this, QColor(0xC0, 0xC0, 0xFF));
    // The view shares `commands` with the custom panel's view, so both show the same list.
    view_ = new CustomCommandsView(commands, PaletteList::CustomWindow, this);
    list = view_->list;
    list->setObjectName(QStringLiteral("List1"));
    list->setToolTip(tooltip());
    addBox = view_->addBox;
    addButton = view_->addButton;
    deleteButton = view_->deleteButton;
    QVBoxLayout* layout = filling(this, list);
    // Replaces the zero margins set in filling, leaving room around the list and the row of
    // controls.
    layout->setContentsMargins(2, 2, 2, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(addBox, 1);
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    layout->addLayout(row);
    // Loading the window reads the file into the one list, which both
    // views show.
    commands.load();
}

}  // namespace barwright
