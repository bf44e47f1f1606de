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

EditScreen::EditScreen(EditScreenHost host, MasterList& master)
    : QFrame(host.panelParent), host_(std::move(host)), master_(master)
{
    setObjectName(QStringLiteral("FrameMove"));
    build();
    FillMasterList();
    hide();
}

void EditScreen::build()
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, kScreenBackground);
    setPalette(bg);
    setToolTip(QStringLiteral("Click on 'Editing Finished' to return to main page"));
    // Over the whole client area (a little past it, as the frame was drawn).
    setGeometry(host_.twipsRect(0, 0, 9255, 6255));

    const QFont calcFont = host_.calcFont;
    auto place = [this](QWidget* w, const QString& name, int left, int top, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(host_.twipsRect(left, top, width, height));
    };
    auto label = [&](const QString& caption, const char* name, int left, int top, int width) {
        auto* l = new QLabel(caption, this);
        place(l, QString::fromLatin1(name), left, top, width, 255);
        l->setFont(labelFont());
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        about::FitCaption(l, caption, l->width());
        return l;
    };
    auto button = [&](const QString& caption, const char* name, int left, int top, int width,
                      const QString& tooltip) {
        auto* b = new QPushButton(caption, this);
        place(b, QString::fromLatin1(name), left, top, width, 255);
        b->setToolTip(tooltip);
        about::FitCaption(b);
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
        box->installEventFilter(this);
        host_.routeMenuShortcuts(box);
        return box;
    };

    Label6 = label(QStringLiteral("Move Menus"), "Label6", 3960, 360, 1095);
    for (int k = 1; k <= kMaxMenus; ++k) {
        MoveMenu[k] = lockedBox(QStringLiteral("MoveMenu%1").arg(k), 120 + 1080 * (k - 1), 720, 1095, kTooltipM);
        MoveMenu[k]->setAlignment(Qt::AlignCenter);
    }
    Move_Left = button(QStringLiteral("Move Left"), "Move_Left", 3480, 1080, 975,
                       QStringLiteral("First click on a menu to move, then click here to move left"));
    Move_Right = button(QStringLiteral("Move Right"), "Move_Right", 4560, 1080, 975,
                        QStringLiteral("First click on a menu to move, then click here to move right"));
    Delete_Current_Menu = button(QStringLiteral("Delete Current Menu"), "Delete_Current_Menu", 7080, 1080, 1695,
                                 QStringLiteral("First click on the menu to delete and click here to delete "
                                                "current menu and all items for the menu."));

    Label5 = label(QStringLiteral("Move Items"), "Label5", 840, 2280, 1095);
    for (int k = 1; k <= kEditedItems; ++k)
        MoveItem[k] = lockedBox(QStringLiteral("MoveItem%1").arg(k), 240, 2520 + 240 * (k - 1), 2055, kTooltipM);
    Move_Up = button(QStringLiteral("Move Up"), "Move_Up", 720, 5040, 1095, kTooltipU);
    Move_Down = button(QStringLiteral("Move Down"), "Move_Down", 720, 5400, 1095, kTooltipU);

    InsertMasterCmd = button(QStringLiteral("Insert Item -->"), "InsertMasterCmd", 3000, 3360, 1215,
                             QStringLiteral("Insert item from current menu to Master Item List"));
    InsertItemCmd = button(QStringLiteral("<-- Insert Item"), "InsertItemCmd", 3000, 3840, 1215,
                           QStringLiteral("Insert item from master list to current menu"));

    Label9 = label(QStringLiteral("Master Item List"), "Label9", 5160, 2280, 1575);
    MasterItemList = new QListWidget(this);
    place(MasterItemList, QStringLiteral("MasterItemList"), 4800, 2520, 2055, 2550);
    MasterItemList->setFont(calcFont);
    MasterItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    MasterItemList->setToolTip(QStringLiteral(
        "Master Item List is used to save any items that you wish to transfer from menu to menu"));
    DeleteMasterItem = button(QStringLiteral("Delete Item"), "DeleteMasterItem", 5280, 5280, 1095, {});

    Label10 = label(QStringLiteral("Descriptions"), "Label10", 7440, 2280, 1215);
    for (int d = 1; d <= kDescriptions; ++d)
        MasterItemDsc[d] = lockedBox(QStringLiteral("MasterItemDsc%1").arg(d), 6960, 2520 + 240 * (d - 1), 2055,
                                     QStringLiteral("Description of items in Master Item List"));

    // The buttons of one row share one cut of the font, so the row reads
    // alike.
    about::FitCaptions({Move_Left, Move_Right, Delete_Current_Menu});
    about::FitCaptions({Move_Up, Move_Down});
    about::FitCaptions({InsertMasterCmd, InsertItemCmd});

    connect(Move_Left, &QPushButton::clicked, this, [this] { afterMove(MoveMenuLeft(*host_.set)); });
    connect(Move_Right, &QPushButton::clicked, this, [this] { afterMove(MoveMenuRight(*host_.set)); });
    connect(Delete_Current_Menu, &QPushButton::clicked, this,
            [this] { afterMove(DeleteCurrentMenu(*host_.set)); });
    connect(Move_Up, &QPushButton::clicked, this, [this] { afterMove(MoveItemUp(*host_.set)); });
    connect(Move_Down, &QPushButton::clicked, this, [this] { afterMove(MoveItemDown(*host_.set)); });
    connect(MasterItemList, &QListWidget::itemSelectionChanged, this, &EditScreen::masterSelectionChanged);
    connect(InsertMasterCmd, &QPushButton::clicked, this, &EditScreen::insertIntoMaster);
    connect(InsertItemCmd, &QPushButton::clicked, this, &EditScreen::insertFromMaster);
    connect(DeleteMasterItem, &QPushButton::clicked, this, &EditScreen::deleteFromMaster);
}

// ---- entering and leaving --------------------------------------------------

void EditScreen::toggle()
{
    if (isHidden())
        EnterEditScreen();
    else
        LeaveEditScreen();
}

void EditScreen::EnterEditScreen()
{
    // The main window stores the focused box into the menu it belongs to
    // before anything here moves the selection, and puts the focus in here.
    host_.showPanel(this);
    ResetEditSelection(*host_.set);
    showMenuNames();
    fillItemBoxes();
    markItem();
    markMenu();
    host_.setChanged();
    emit showingChanged(true);
}

void EditScreen::LeaveEditScreen()
{
    ResetEditSelection(*host_.set);
    host_.showMainScreen();
    emit showingChanged(false);
}

// ---- the menu and item boxes -----------------------------------------------

void EditScreen::showMenuNames()
{
    // All eight records, also a name left above the set.
    const MenuSet& set = *host_.set;
    for (int k = 1; k <= kMaxMenus; ++k)
        SetCalcText(MoveMenu[k], toGlyphs(set.Menus[k].Title));
}

void EditScreen::fillItemBoxes()
{
    const ToolbarMenu& menu = host_.set->current();
    for (int k = 1; k <= kEditedItems; ++k)
        SetCalcText(MoveItem[k], toGlyphs(menu.Items[k]));
}

void EditScreen::markMenu()
{
    const QColor normal = QApplication::palette(MoveMenu[1]).color(QPalette::Text);
    for (int k = 1; k <= kMaxMenus; ++k)
        setTextColour(MoveMenu[k], k == host_.set->CurrentMenu ? kRed : normal);
}

void EditScreen::markItem()
{
    const QColor normal = QApplication::palette(MoveItem[1]).color(QPalette::Text);
    for (int k = 1; k <= kEditedItems; ++k)
        setTextColour(MoveItem[k], k == host_.set->CurrentItem ? kRed : normal);
}

void EditScreen::afterMove(bool moved)
{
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
    if (!SelectMoveMenu(*host_.set, k))
        return;
    fillItemBoxes();
    markMenu();
    markItem();
    host_.setChanged();
}

void EditScreen::itemBoxClicked(int k)
{
    if (!SelectMoveItem(*host_.set, k))
        return;
    markItem();
    host_.setChanged();
}

bool EditScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 1; k <= kMaxMenus; ++k)
            if (watched == MoveMenu[k])
                menuBoxClicked(k);
        for (int k = 1; k <= kEditedItems; ++k)
            if (watched == MoveItem[k])
                itemBoxClicked(k);
    }
    return QFrame::eventFilter(watched, event);
}

// ---- the master item list --------------------------------------------------

void EditScreen::GetMasterFromDisk()
{
    LoadMasterFile(master_, masterFile_);
    FillMasterList();
}

bool EditScreen::SaveMaster_Click()
{
    const std::string problem = SaveMasterFile(master_, masterFile_);
    if (problem.empty())
        return true;
    tell(QStringLiteral("Could not save the master item list to \"%1\": %2.")
             .arg(QString::fromLatin1(kMasterFileName), QString::fromUtf8(problem)),
         QStringLiteral("The master item list on screen is kept as it is; the file still holds its "
                        "earlier entries."));
    return false;
}

void EditScreen::FillMasterList()
{
    MasterItemList->clear();
    for (const std::string& text : master_.sortedTexts()) {
        auto* line = new QListWidgetItem(toGlyphs(text), MasterItemList);
        line->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    if (MasterItemList->count() > 0) {
        MasterItemList->setCurrentRow(0);  // shows its descriptions
    } else {
        for (int d = 1; d <= kDescriptions; ++d)
            MasterItemDsc[d]->clear();
    }
}

int EditScreen::selectedMasterEntry() const
{
    const QList<QListWidgetItem*> selected = MasterItemList->selectedItems();
    if (selected.isEmpty())
        return 0;
    return master_.FindMasterItem(selected.front()->data(kBytesRole).toByteArray().toStdString());
}

void EditScreen::masterSelectionChanged()
{
    const int k = selectedMasterEntry();
    if (k == 0)
        return;
    for (int d = 1; d <= kDescriptions; ++d)
        SetCalcText(MasterItemDsc[d], toGlyphs(master_.MasterItems[k].Descriptions[d]));
}

void EditScreen::insertIntoMaster()
{
    const MenuSet& set = *host_.set;
    const MasterInsertEffect effect = EffectOf(master_.insert(set.current(), set.CurrentItem));
    if (effect.RefillList)
        FillMasterList();
    if (effect.WriteFile)
        SaveMaster_Click();
    if (!effect.Message.empty())
        tell(QString::fromUtf8(effect.Message), QString::fromUtf8(effect.Detail));
}

void EditScreen::insertFromMaster()
{
    const int k = selectedMasterEntry();
    if (k == 0 || !master_.insertInto(k, *host_.set))
        return;
    fillItemBoxes();
    markItem();
    host_.setChanged();
}

void EditScreen::deleteFromMaster()
{
    const int k = selectedMasterEntry();
    if (k == 0 || !master_.remove(k))
        return;
    FillMasterList();
    SaveMaster_Click();
}

void EditScreen::tell(const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Barwright"), text, QMessageBox::Ok, window());
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace barwright
