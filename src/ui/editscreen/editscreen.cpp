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
#include "ui/mainwindow/mainform.h"
#include "core/editscreen/menuentries.h"
#include "core/editscreen/moves.h"

namespace barwright {
namespace {

const QColor kScreenBackground(255, 255, 128);
const QColor kRed(255, 0, 0);

const QString kTooltipM = QStringLiteral(
    "Click on Menu or Item to Move - Click Editing Finished when finished to return to the main page.");
const QString kTooltipU =
    QStringLiteral("First click on the item to move, then click here to move item up or down");

// Each list line keeps its entry's bytes, so a line finds its entry without
// going through the glyphs it shows.
constexpr int kBytesRole = Qt::UserRole;

QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

QFont labelFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

EditScreen::EditScreen(MainForm& main, MasterList& master)
    : QFrame(main.centralWidget()), main_(main), master_(master)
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
    setGeometry(main_.twipsRect(0, 0, 9255, 6255));

    const QFont calcFont = main_.Title->font();
    auto place = [this](QWidget* w, const QString& name, int left, int top, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(main_.twipsRect(left, top, width, height));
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
        main_.routeMenuShortcuts(box);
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

    connect(Move_Left, &QPushButton::clicked, this, [this] { afterMove(MoveMenuLeft(main_.state().Set)); });
    connect(Move_Right, &QPushButton::clicked, this, [this] { afterMove(MoveMenuRight(main_.state().Set)); });
    connect(Delete_Current_Menu, &QPushButton::clicked, this,
            [this] { afterMove(DeleteCurrentMenu(main_.state().Set)); });
    connect(Move_Up, &QPushButton::clicked, this, [this] { afterMove(MoveItemUp(main_.state().Set)); });
    connect(Move_Down, &QPushButton::clicked, this, [this] { afterMove(MoveItemDown(main_.state().Set)); });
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
    main_.ShowPanel(this);
    ResetEditSelection(main_.state().Set);
    showMenuNames();
    fillItemBoxes();
    markItem();
    markMenu();
    setEntries(true);
    main_.notifyMenuSetChanged();
    emit showingChanged(true);
}

void EditScreen::LeaveEditScreen()
{
    ResetEditSelection(main_.state().Set);
    main_.Text5->setText(QStringLiteral("1"));
    main_.ShowCurrentMenu();
    main_.CurrentLable->setText(QStringLiteral("1"));
    main_.ShowPanel(main_.FrameDescriptions);
    main_.GenerateProgram();
    setEntries(false);
    main_.colourItems();
    // The focus left with the screen: it goes back to the menu name.
    main_.Title->setFocus(Qt::OtherFocusReason);
    emit showingChanged(false);
}

void EditScreen::setEntries(bool entering)
{
    const int height = main_.screenHeightTwips();
    for (const MenuEntry entry : kMenuEntries) {
        QAction* action = nullptr;
        switch (entry) {
        case MenuEntry::New: action = main_.NewMenubar; break;
        case MenuEntry::Open: action = main_.OpenFileMenu; break;
        case MenuEntry::SaveAs: action = main_.SaveAsMenu; break;
        case MenuEntry::Exit: action = main_.ExitMenubar; break;
        case MenuEntry::Previous: action = main_.PreviousMenubar; break;
        case MenuEntry::Next: action = main_.NextMenubar; break;
        case MenuEntry::ViewDescriptions: action = main_.View_descr_menu; break;
        case MenuEntry::ViewSymbols: action = main_.ViewSymbolsMenu; break;
        case MenuEntry::ViewAllCommands: action = main_.ViewAllCommandsMenu; break;
        case MenuEntry::ViewCustomCommands: action = main_.ViewCustomCommands; break;
        case MenuEntry::EditScreenToggle: action = main_.EditMenuesScreenMenu; break;
        case MenuEntry::ToggleAllTools: action = main_.ToggleAllTools; break;
        case MenuEntry::CopyToClipboard: action = main_.clipboardmenubar; break;
        case MenuEntry::OnlineHelp: action = main_.OnlineHelp; break;
        case MenuEntry::About: action = main_.aboutmenu; break;
        }
        const std::optional<bool> enabled = entering ? EntryOnEntering(entry) : EntryOnLeaving(entry, height);
        if (action && enabled)
            action->setEnabled(*enabled);
    }
}

// ---- the menu and item boxes -----------------------------------------------

void EditScreen::showMenuNames()
{
    // All eight records, also a name left above the set.
    const MenuSet& set = main_.state().Set;
    for (int k = 1; k <= kMaxMenus; ++k)
        SetCalcText(MoveMenu[k], toGlyphs(set.Menus[k].Title));
}

void EditScreen::fillItemBoxes()
{
    const ToolbarMenu& menu = main_.state().Set.current();
    for (int k = 1; k <= kEditedItems; ++k)
        SetCalcText(MoveItem[k], toGlyphs(menu.Items[k]));
}

void EditScreen::markMenu()
{
    const QColor normal = QApplication::palette(MoveMenu[1]).color(QPalette::Text);
    for (int k = 1; k <= kMaxMenus; ++k)
        setTextColour(MoveMenu[k], k == main_.state().Set.CurrentMenu ? kRed : normal);
}

void EditScreen::markItem()
{
    const QColor normal = QApplication::palette(MoveItem[1]).color(QPalette::Text);
    for (int k = 1; k <= kEditedItems; ++k)
        setTextColour(MoveItem[k], k == main_.state().Set.CurrentItem ? kRed : normal);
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
    main_.notifyMenuSetChanged();
}

void EditScreen::menuBoxClicked(int k)
{
    if (!SelectMoveMenu(main_.state().Set, k))
        return;
    fillItemBoxes();
    markMenu();
    markItem();
    main_.notifyMenuSetChanged();
}

void EditScreen::itemBoxClicked(int k)
{
    if (!SelectMoveItem(main_.state().Set, k))
        return;
    markItem();
    main_.notifyMenuSetChanged();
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
             .arg(QString::fromLatin1(kMasterFileName), fromUtf8(problem)),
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
    const MenuSet& set = main_.state().Set;
    const MasterInsertEffect effect = EffectOf(master_.insert(set.current(), set.CurrentItem));
    if (effect.RefillList)
        FillMasterList();
    if (effect.WriteFile)
        SaveMaster_Click();
    if (!effect.Message.empty())
        tell(fromUtf8(effect.Message), fromUtf8(effect.Detail));
}

void EditScreen::insertFromMaster()
{
    const int k = selectedMasterEntry();
    if (k == 0 || !master_.insertInto(k, main_.state().Set))
        return;
    fillItemBoxes();
    markItem();
    main_.notifyMenuSetChanged();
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
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Barwright"), text, QMessageBox::Ok, &main_);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace barwright
