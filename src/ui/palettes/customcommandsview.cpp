// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/customcommandsview.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"
#include "core/palettes/customcommands.h"
#include "ui/palettes/palettelistview.h"

namespace barwright {

// Every widget is created as a child of parent, not of this object; the list asks the command
// store for the text to copy of a row.
CustomCommandsView::CustomCommandsView(CustomCommands& commands, PaletteList which, QWidget* parent)
    : QObject(parent), commands_(commands)
{
    list = new PaletteListView(which, parent);
    list->setObjectName(QStringLiteral("List"));
    list->setCopyText([this](int row) { return commands_.copyText(row); });

    addBox = new QLineEdit(parent);
    addBox->setObjectName(QStringLiteral("CustomAddTxt"));
    addBox->setFont(paletteFont());
    addBox->setValidator(new CalcTextValidator(0, addBox));
    useCalcEditing(addBox);

    addButton = new QPushButton(QStringLiteral("Add"), parent);
    addButton->setObjectName(QStringLiteral("AddCustomCmd"));
    deleteButton = new QPushButton(QStringLiteral("Delete"), parent);
    deleteButton->setObjectName(QStringLiteral("DeleteCustomFromList"));

    connect(addButton, &QPushButton::clicked, this, &CustomCommandsView::addClicked);
    connect(addBox, &QLineEdit::returnPressed, this, &CustomCommandsView::addClicked);
    connect(deleteButton, &QPushButton::clicked, this, &CustomCommandsView::deleteClicked);

    // The view redraws on every change of the store; the subscription handle is kept so the
    // destructor can stop callbacks into a view that is gone. The first redraw fills the list at
    // once.
    subscription_ = commands_.subscribe([this] { redraw(); });
    redraw();
}

CustomCommandsView::~CustomCommandsView()
{
    commands_.unsubscribe(subscription_);
}

void CustomCommandsView::redraw()
{
    list->setEntries(commands_.entries());
}

void CustomCommandsView::addClicked()
{
    // The box's glyphs are turned into calculator bytes before the store sees them; the outcome
    // decides whether the box keeps its text and whether a message is shown.
    const CustomCommands::Result result = commands_.add(glyphsToBytes(addBox->text()));
    switch (result.outcome) {
    case CustomCommands::Outcome::Unchanged:
        return;
    case CustomCommands::Outcome::Refused:
        tell(result.message);  // the box keeps the text to be mended
        return;
    case CustomCommands::Outcome::Saved:
        addBox->clear();
        return;
    case CustomCommands::Outcome::NotSaved:
        addBox->clear();
        tell(result.message);
        return;
    }
}

void CustomCommandsView::deleteClicked()
{
    // A row counts only when it is current and also selected; otherwise -1 goes to the store.
    const CustomCommands::Result result = commands_.remove(list->currentItem() && list->currentItem()->isSelected()
                                                               ? list->currentRow()
                                                               : -1);
    if (result.outcome == CustomCommands::Outcome::NotSaved)
        tell(result.message);
}

void CustomCommandsView::tell(const std::string& message)
{
    // The warning is shown over the window of the parent widget when there is one, and with no
    // owner otherwise.
    auto* over = qobject_cast<QWidget*>(parent());
    QMessageBox::warning(over ? over->window() : nullptr, QStringLiteral("Barwright"),
                         QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace barwright
