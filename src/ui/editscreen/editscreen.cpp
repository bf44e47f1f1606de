// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editscreen/editscreen.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "about/captionfit.h"
#include "ui/common/calctext.h"
#include "ui/common/textcolour.h"
#include "core/editscreen/moves.h"

namespace barwright {
namespace {

const QColor kScreenBackground(255, 255, 128);

const QString kTooltipM = QStringLiteral(
    "Click on Menu or Item to Move - Click Editing Finished when finished to return to the main page.");
const QString kTooltipU =
    QStringLiteral("First click on the item to move, then click here to move item up or down");

// Each list line keeps its entry's bytes, so a line finds its entry without
// going through the glyphs it shows.
constexpr int kBytesRole = Qt::UserRole;

QFont labelFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

// Builds every widget, fills the master list from `master_` as it stands, then hides: the panel
// appears only through enter() or toggle(). `master_` is held by reference, so the MasterList must
// outlive the screen.
EditScreen::EditScreen(EditScreenHost host, MasterList& master)
    : QFrame(host.panelParent), host_(std::move(host)), master_(master)
{
    setObjectName(QStringLiteral("FrameMove"));
    build();
    fillMasterList();
    hide();
}

// Every position and size below is given in twips and turned into pixels by `host_.twipsRect`, so
// the layout follows whatever scale the host applies.
void EditScreen::build()
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // The yellow shows only because autoFillBackground is on: the frame then paints its palette's
    // Window role behind all its children.
    QPalette bg = palette();
    bg.setColor(QPalette::Window, kScreenBackground);
    setPalette(bg);
    setToolTip(QStringLiteral("Click on 'Editing Finished' to return to main page"));
    // Over the whole client area (a little past it, as the frame was drawn).
    setGeometry(host_.twipsRect(0, 0, 9255, 6255));

    const QFont calcFont = host_.calcFont;
    // Names each widget and places it, so every widget built here can be found by its object name.
    auto place = [this](QWidget* w, const QString& name, int left, int top, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(host_.twipsRect(left, top, width, height));
    };
    // Labels are 255 twips high, bold at 8.25 points, centred; fitCaption is given the label's
    // pixel width after placing, so it fits the caption to the final geometry.
    auto label = [&](const QString& caption, const char* name, int left, int top, int width) {
        auto* l = new QLabel(caption, this);
        place(l, QString::fromLatin1(name), left, top, width, 255);
        l->setFont(labelFont());
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        about::fitCaption(l, caption, l->width());
        return l;
    };
    auto button = [&](const QString& caption, const char* name, int left, int top, int width,
                      const QString& tooltip) {
        auto* b = new QPushButton(caption, this);
        place(b, QString::fromLatin1(name), left, top, width, 255);
        b->setToolTip(tooltip);
        about::fitCaption(b);
        return b;
    };
    // Locked: shows calculator text, takes clicks, cannot be typed into.
    auto lockedBox = [&](const QString& name, int left, int top, int width, const QString& tooltip) {
        auto* box = new QLineEdit(this);
        place(box, name, left, top, width, 285);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        box->setFont(calcFont);
        box->setToolTip(tooltip);
        // The screen filters these boxes' events so that eventFilter sees left presses on a
        // read-only box and turns them into selections.
        box->installEventFilter(this);
        host_.routeMenuShortcuts(box);
        return box;
    };

    menusLabel = label(QStringLiteral("Move Menus"), "Label6", 3960, 360, 1095);
    // Menus are counted from 1. Box k starts at 120 + 1080·(k−1) twips: box 1 at 120, box 2 at
    // 1200. Each box is 1095 wide, so neighbours overlap by 15 twips and share a border.
    for (int k = 1; k <= kMaxMenus; ++k) {
        menuBoxes[k] = lockedBox(QStringLiteral("MoveMenu%1").arg(k), 120 + 1080 * (k - 1), 720, 1095, kTooltipM);
        menuBoxes[k]->setAlignment(Qt::AlignCenter);
    }
    moveLeftButton = button(QStringLiteral("Move Left"), "Move_Left", 3480, 1080, 975,
                       QStringLiteral("First click on a menu to move, then click here to move left"));
    moveRightButton = button(QStringLiteral("Move Right"), "Move_Right", 4560, 1080, 975,
                        QStringLiteral("First click on a menu to move, then click here to move right"));
    deleteMenuButton = button(QStringLiteral("Delete Current Menu"), "Delete_Current_Menu", 7080, 1080, 1695,
                                 QStringLiteral("First click on the menu to delete and click here to delete "
                                                "current menu and all items for the menu."));

    itemsLabel = label(QStringLiteral("Move Items"), "Label5", 840, 2280, 1095);
    // Item k sits at 2520 + 240·(k−1) twips, so item 3 is at 3000. With boxes 285 high, each
    // overlaps the next by 45 twips.
    for (int k = 1; k <= kEditedItems; ++k)
        itemBoxes[k] = lockedBox(QStringLiteral("MoveItem%1").arg(k), 240, 2520 + 240 * (k - 1), 2055, kTooltipM);
    moveUpButton = button(QStringLiteral("Move Up"), "Move_Up", 720, 5040, 1095, kTooltipU);
    moveDownButton = button(QStringLiteral("Move Down"), "Move_Down", 720, 5400, 1095, kTooltipU);

    toMasterButton = button(QStringLiteral("Insert Item -->"), "InsertMasterCmd", 3000, 3360, 1215,
                             QStringLiteral("Insert item from current menu to Master Item List"));
    fromMasterButton = button(QStringLiteral("<-- Insert Item"), "InsertItemCmd", 3000, 3840, 1215,
                           QStringLiteral("Insert item from master list to current menu"));

    masterListLabel = label(QStringLiteral("Master Item List"), "Label9", 5160, 2280, 1575);
    masterListBox = new QListWidget(this);
    place(masterListBox, QStringLiteral("MasterItemList"), 4800, 2520, 2055, 2550);
    masterListBox->setFont(calcFont);
    masterListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    masterListBox->setToolTip(QStringLiteral(
        "Master Item List is used to save any items that you wish to transfer from menu to menu"));
    deleteMasterButton = button(QStringLiteral("Delete Item"), "DeleteMasterItem", 5280, 5280, 1095, {});

    masterDescriptionsLabel = label(QStringLiteral("Descriptions"), "Label10", 7440, 2280, 1215);
    for (int d = 1; d <= kDescriptions; ++d)
        masterDescriptionBoxes[d] = lockedBox(QStringLiteral("MasterItemDsc%1").arg(d), 6960, 2520 + 240 * (d - 1), 2055,
                                     QStringLiteral("Description of items in Master Item List"));

    // The buttons of one row share one cut of the font, so the row reads
    // alike.
    about::fitCaptions({moveLeftButton, moveRightButton, deleteMenuButton});
    about::fitCaptions({moveUpButton, moveDownButton});
    about::fitCaptions({toMasterButton, fromMasterButton});

    // Every move hands its result to afterMove, which redraws only when the move reports that it
    // did something.
    connect(moveLeftButton, &QPushButton::clicked, this, [this] { afterMove(moveMenuLeft(*host_.set)); });
    connect(moveRightButton, &QPushButton::clicked, this, [this] { afterMove(moveMenuRight(*host_.set)); });
    connect(deleteMenuButton, &QPushButton::clicked, this,
            [this] { afterMove(deleteCurrentMenu(*host_.set)); });
    connect(moveUpButton, &QPushButton::clicked, this, [this] { afterMove(moveItemUp(*host_.set)); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { afterMove(moveItemDown(*host_.set)); });
    connect(masterListBox, &QListWidget::itemSelectionChanged, this, &EditScreen::masterSelectionChanged);
    connect(toMasterButton, &QPushButton::clicked, this, &EditScreen::insertIntoMaster);
    connect(fromMasterButton, &QPushButton::clicked, this, &EditScreen::insertFromMaster);
    connect(deleteMasterButton, &QPushButton::clicked, this, &EditScreen::deleteFromMaster);
}

// ---- entering and leaving --------------------------------------------------

void EditScreen::toggle()
{
    if (isHidden())
        enter();
    else
        leave();
}

void EditScreen::enter()
{
    // The main window stores the focused box into the menu it belongs to
    // before anything here moves the selection, and puts the focus in here.
    host_.showPanel(this);
    // The selection is reset before any box is filled, so the red marks drawn next follow the
    // reset menu and item.
    resetEditSelection(*host_.set);
    showMenuNames();
    fillItemBoxes();
    markItem();
    markMenu();
    host_.setChanged();
    emit showingChanged(true);
}

void EditScreen::leave()
{
    // Leaving resets the selection too, so the set keeps no move selection while the main screen
    // is shown.
    resetEditSelection(*host_.set);
    host_.showMainScreen();
    emit showingChanged(false);
}

// ---- the menu and item boxes -----------------------------------------------

void EditScreen::showMenuNames()
{
    // All eight records, also a name left above the set.
    const MenuSet& set = *host_.set;
    // The names go through setCalcText, so a name longer than a box's validator allows is still
    // shown whole.
    for (int k = 1; k <= kMaxMenus; ++k)
        setCalcText(menuBoxes[k], toGlyphs(set.menus[k].title));
}

void EditScreen::fillItemBoxes()
{
    // Only the current menu's items are shown. Choosing another menu therefore means calling this
    // again.
    const ToolbarMenu& menu = host_.set->current();
    for (int k = 1; k <= kEditedItems; ++k)
        setCalcText(itemBoxes[k], toGlyphs(menu.items[k]));
}

void EditScreen::markMenu()
{
    // The normal colour comes from the application palette for this kind of widget, not from the
    // box itself. setTextColour has written red into one box's own palette, and reading that back
    // would keep the red.
    const QColor normal = QApplication::palette(menuBoxes[1]).color(QPalette::Text);
    for (int k = 1; k <= kMaxMenus; ++k)
        setTextColour(menuBoxes[k], k == host_.set->currentMenu ? kRed : normal);
}

void EditScreen::markItem()
{
    const QColor normal = QApplication::palette(itemBoxes[1]).color(QPalette::Text);
    for (int k = 1; k <= kEditedItems; ++k)
        setTextColour(itemBoxes[k], k == host_.set->currentItem ? kRed : normal);
}

void EditScreen::afterMove(bool moved)
{
    // A refused move (nothing to move, or already at an end) leaves every box and the changed flag
    // untouched.
    if (!moved)
        return;
    // Each move shows what it may have changed; the marks follow the
    // selection the move left.
    showMenuNames();
    fillItemBoxes();
    markMenu();
    markItem();
    host_.setChanged();
}

void EditScreen::menuBoxClicked(int k)
{
    // A click that does not change the selection returns here. A new menu changes which items are
    // shown, so the item boxes are refilled; the names themselves stay.
    if (!selectMoveMenu(*host_.set, k))
        return;
    fillItemBoxes();
    markMenu();
    markItem();
    host_.setChanged();
}

void EditScreen::itemBoxClicked(int k)
{
    // Choosing an item changes no text, only which item box is red.
    if (!selectMoveItem(*host_.set, k))
        return;
    markItem();
    host_.setChanged();
}

bool EditScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only left presses select. The press is still passed on, so the box takes the focus as a
    // click normally gives it.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Every menu and item box is compared; a watched object matches at most one of them.
        for (int k = 1; k <= kMaxMenus; ++k)
            if (watched == menuBoxes[k])
                menuBoxClicked(k);
        for (int k = 1; k <= kEditedItems; ++k)
            if (watched == itemBoxes[k])
                itemBoxClicked(k);
    }
    return QFrame::eventFilter(watched, event);
}

// ---- the master item list --------------------------------------------------

void EditScreen::readMasterFile()
{
    // The list on screen is rebuilt from whatever loadMasterFile left in `master_`.
    loadMasterFile(master_, masterFile_);
    fillMasterList();
}

bool EditScreen::saveMasterList()
{
    const std::string problem = saveMasterFile(master_, masterFile_);
    // An empty problem string means the file was written.
    if (problem.empty())
        return true;
    tell(QStringLiteral("Could not save the master item list to \"%1\": %2.")
             .arg(QString::fromLatin1(kMasterFileName), QString::fromUtf8(problem)),
         QStringLiteral("The master item list on screen is kept as it is; the file still holds its "
                        "earlier entries."));
    return false;
}

void EditScreen::fillMasterList()
{
    masterListBox->clear();
    // Lines appear in the order sortedTexts gives. Each line keeps its bytes under kBytesRole, so
    // selectedMasterEntry finds the entry without converting glyphs back.
    for (const std::string& text : master_.sortedTexts()) {
        auto* line = new QListWidgetItem(toGlyphs(text), masterListBox);
        line->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    if (masterListBox->count() > 0) {
        // With single selection, making row 0 current selects it. That emits itemSelectionChanged,
        // and masterSelectionChanged then fills the description boxes.
        masterListBox->setCurrentRow(0);  // shows its descriptions
    } else {
        // An empty list selects nothing and emits no selection change, so the descriptions of a
        // deleted last entry are cleared here.
        for (int d = 1; d <= kDescriptions; ++d)
            masterDescriptionBoxes[d]->clear();
    }
}

int EditScreen::selectedMasterEntry() const
{
    const QList<QListWidgetItem*> selected = masterListBox->selectedItems();
    // Callers read 0 as nothing to act on.
    if (selected.isEmpty())
        return 0;
    return master_.findMasterItem(selected.front()->data(kBytesRole).toByteArray().toStdString());
}

void EditScreen::masterSelectionChanged()
{
    const int k = selectedMasterEntry();
    // With no entry, the description boxes keep what they showed.
    if (k == 0)
        return;
    for (int d = 1; d <= kDescriptions; ++d)
        setCalcText(masterDescriptionBoxes[d], toGlyphs(master_.masterItems[k].descriptions[d]));
}

void EditScreen::insertIntoMaster()
{
    const MenuSet& set = *host_.set;
    // effectOf turns the insert's result into the steps to take. The list is refilled before the
    // file is saved, and any message comes last, after both.
    const MasterInsertEffect effect = effectOf(master_.insert(set.current(), set.currentItem));
    if (effect.refillList)
        fillMasterList();
    if (effect.writeFile)
        saveMasterList();
    if (!effect.message.empty())
        tell(QString::fromUtf8(effect.message), QString::fromUtf8(effect.detail));
}

void EditScreen::insertFromMaster()
{
    const int k = selectedMasterEntry();
    // A failed insert changes nothing, so nothing is redrawn.
    if (k == 0 || !master_.insertInto(k, *host_.set))
        return;
    fillItemBoxes();
    markItem();
    host_.setChanged();
}

void EditScreen::deleteFromMaster()
{
    const int k = selectedMasterEntry();
    // After a removal the list is rebuilt, which selects the first remaining row and shows its
    // descriptions, and then the file is rewritten.
    if (k == 0 || !master_.remove(k))
        return;
    fillMasterList();
    saveMasterList();
}

void EditScreen::tell(const QString& text, const QString& detail)
{
    // The warning is modal over this window; exec() returns only once the user has dismissed it.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Barwright"), text, QMessageBox::Ok, window());
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace barwright
