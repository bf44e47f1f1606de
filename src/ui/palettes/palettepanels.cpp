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

const QColor kPanelBackground(0xFF, 0xFF, 0x80);

QString tooltip()
{
    return QString::fromLatin1(kPaletteTooltip.data(), static_cast<qsizetype>(kPaletteTooltip.size()));
}

QVBoxLayout* fill(QGroupBox* frame, const char* name)
{
    frame->setObjectName(QString::fromLatin1(name));
    SetPaletteBackground(frame, kPanelBackground);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
}

}  // namespace

void SetPaletteBackground(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

FrameSymbol::FrameSymbol(QWidget* parent) : QGroupBox(QStringLiteral("Symbols"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameSymbol");
    List1 = new PaletteListView(PaletteList::MainSymbols, this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(tooltip());
    layout->addWidget(List1);
}

FrameAllCommands::FrameAllCommands(QWidget* parent) : QGroupBox(QStringLiteral("All Commands"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameAllCommands");
    setToolTip(tooltip());
    List2 = new PaletteListView(PaletteList::MainCommands, this);
    List2->setObjectName(QStringLiteral("List2"));
    layout->addWidget(List2);
}

FrameCustom::FrameCustom(CustomCommands& commands, QWidget* parent)
    : QGroupBox(QStringLiteral("Create Your Own Commands to Insert"), parent)
{
    QVBoxLayout* layout = fill(this, "FrameCustom");
    setToolTip(tooltip());
    view_ = new CustomCommandsView(commands, PaletteList::MainCustom, this);
    List3 = view_->list;
    List3->setObjectName(QStringLiteral("List3"));
    CustomAddTxt = view_->addBox;
    AddCustomCmd = view_->addButton;
    DeleteCustomFromList = view_->deleteButton;
    layout->addWidget(List3, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(CustomAddTxt, 1);
    row->addWidget(AddCustomCmd);
    row->addWidget(DeleteCustomFromList);
    layout->addLayout(row);
}

}  // namespace barwright
