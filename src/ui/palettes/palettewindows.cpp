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

QString tooltip()
{
    return QString::fromLatin1(kPaletteTooltip.data(), static_cast<qsizetype>(kPaletteTooltip.size()));
}

PaletteListView* readList(PaletteList which, const PaletteFolders& folders, QWidget* window)
{
    auto* list = new PaletteListView(which, window);
    list->setObjectName(QStringLiteral("List1"));
    list->setToolTip(tooltip());
    std::vector<std::string> entries;
    FillPaletteList(which, folders, entries);
    list->setEntries(std::move(entries));
    return list;
}

QVBoxLayout* filling(QWidget* window, QWidget* list)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(list, 1);
    return layout;
}

}  // namespace

PaletteWindowBase::PaletteWindowBase(QWidget* owner, const char* name, const QString& caption, int widthTwips,
                                     int heightTwips)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // Closing unloads the window; the next show makes it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(widthTwips, logicalDpiX()), TwipsToPixels(heightTwips, logicalDpiY()));
}

SymbolsForm::SymbolsForm(const PaletteFolders& folders, QWidget* owner)
    : PaletteWindowBase(owner, "SymbolsForm", QStringLiteral("Symbols"), kWidthTwips, kHeightTwips)
{
    List1 = readList(PaletteList::SymbolsWindow, folders, this);
    filling(this, List1);
}

CommandsForm::CommandsForm(const PaletteFolders& folders, QWidget* owner)
    : PaletteWindowBase(owner, "CommandsForm", QStringLiteral("Commands"), kWidthTwips, kHeightTwips)
{
    List1 = readList(PaletteList::CommandsWindow, folders, this);
    filling(this, List1);
}

CustomForm::CustomForm(CustomCommands& commands, QWidget* owner)
    : PaletteWindowBase(owner, "CustomForm", QStringLiteral("Custom Commands"), kWidthTwips, kHeightTwips)
{
    SetPaletteBackground(this, QColor(0xC0, 0xC0, 0xFF));
    view_ = new CustomCommandsView(commands, PaletteList::CustomWindow, this);
    List1 = view_->list;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(tooltip());
    CustomAddTxt = view_->addBox;
    AddCustomCmd = view_->addButton;
    DeleteCustomFromList = view_->deleteButton;
    QVBoxLayout* layout = filling(this, List1);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(CustomAddTxt, 1);
    row->addWidget(AddCustomCmd);
    row->addWidget(DeleteCustomFromList);
    layout->addLayout(row);
    // Loading the window reads the file into the one list, which both
    // views show.
    commands.Load();
}

}  // namespace barwright
