// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: the main screen's controls at their places in
// twips, and the menu bar with its entries and shortcuts.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string_view>

#include "about/captionfit.h"
#include "ui/common/calcclipboard.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "ui/common/framecache.h"
#include "ui/common/textcolour.h"
#include "ui/mainwindow/mainwindowparts.h"
#include "core/screen/twips.h"

namespace barwright {

using namespace mainwindow;

namespace {

// Converts with the view's explicit length, so a caption or name from the menu tables needs no
// terminating zero; the bytes are read as Latin-1, one character per byte.
QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Tooltips shared by every box of a kind: the name and item boxes get kTooltipT, the description
// boxes kTooltipD, the program box kTooltipP.
const QString kTooltipT = QStringLiteral(
    "1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. "
    "Note: First description should be used for equations if needed.");
const QString kTooltipD = QStringLiteral(
    "Enter Descriptions. Max 8 per title.  First description used for equation if needed!");
const QString kTooltipP = QStringLiteral(
    "May be directly edited by user.  However, manual changes are not saved! Click to enlarge!");


// Calculator text is shown in a clear fixed-pitch font that carries the
// calculator's symbols.
QFont calcFont(qreal points, bool bold = false)
{
    // Looked up once: the font system is asked only for the first box.
    static const QString family = [] {
        QFont wanted(QStringLiteral("DejaVu Sans Mono"));
        wanted.setStyleHint(QFont::TypeWriter);
        // At the boxes' size: the face asked for here is the one they show,
        // not a second one at the default size.
        wanted.setPointSizeF(8.25);
        // QFontInfo reports the face the font system actually matched; when it differs from the
        // one asked for, that font is not installed and the system's fixed-pitch font is used
        // instead.
        if (QFontInfo(wanted).family() == wanted.family())
            return wanted.family();
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    // The style hint is set on every font made here, so any substitution still prefers a
    // fixed-pitch face.
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont uiFont(qreal points, bool bold)
{
    // Starts from the application font so the platform's interface face is kept and only size and
    // weight change.
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A text box that only shows text: no frame, no cursor, no focus.
void makeLocked(QLineEdit* box, const QColor& background)
{
    // Read-only and NoFocus together keep the box out of the Tab order and out of the focus rules;
    // its base colour is the given background so it blends into the screen.
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kCaption);
    // A fixed window: a title bar with minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The screen is built before the menus, and the fixed size is taken last: it is the screen's
    // own fixed size plus the menu bar's height, which is only known once the menu bar has its
    // menus.
    buildScreen();
    buildMenus();
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    watchSessionEnd();
}

// Both edges of each axis are converted and the size is their difference, so two boxes that meet
// in twips meet in pixels too instead of leaving a one-pixel gap or overlap from rounding each
// size separately.
QRect MainWindow::twipsRect(int left, int top, int width, int height) const
{
    // Edges are converted, not sizes, so boxes that meet in twips meet on screen.
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const int x = twipsToPixels(left, dpiX);
    const int y = twipsToPixels(top, dpiY);
    return {x, y, twipsToPixels(left + width, dpiX) - x, twipsToPixels(top + height, dpiY) - y};
}

void MainWindow::setupCalcBox(QLineEdit* box, int maxBytes)
{
    // The byte limit goes to the validator, which refuses input that would make the text longer
    // than maxBytes.
    useFrameCache(box);
    box->setFont(calcFont(8.25));
    // A double quote would cut the text when the file is read back and end
    // the calculator's string early: refused, as a character the calculator
    // does not have is; the prompt line says why.
    auto* validator = new CalcTextValidator(maxBytes, box, CalcTextValidator::RefuseDoubleQuotes);
    box->setValidator(validator);
    // When the validator turns input down, its reason, if it gives one, is shown on the prompt
    // line; an empty reason leaves the prompt line as it was.
    connect(box, &QLineEdit::inputRejected, this, [this, validator] {
        if (const QString why = validator->refusal(); !why.isEmpty())
            promptLine_->setText(why);
    });
    // The window watches the box's events in eventFilter, where the focus handling of the edit
    // boxes is done.
    box->installEventFilter(this);
    routeMenuShortcuts(box);
    useCalcEditing(box);
}

void MainWindow::buildScreen()
{
    // Every control of the main screen is a child of this widget; its font of 8.25 points is the
    // default the controls inherit unless given their own.
    auto* screen = new QWidget(this);
    screen->setObjectName(QStringLiteral("MainScreen"));
    screen->setAutoFillBackground(true);
    QPalette bg = screen->palette();
    bg.setColor(QPalette::Window, kBackground);
    screen->setPalette(bg);
    screen->setFont(uiFont(8.25, false));
    // With 1440 twips to the inch, at 96 dpi this area of 9210 by 6210 twips is 614 by 414 pixels.
    const QRect area = twipsRect(0, 0, 9210, 6210);
    screen->setFixedSize(area.size());
    setCentralWidget(screen);

    // Sets the control's object name and places it at a rectangle given in twips, measured from
    // the main screen's top left corner.
    auto place = [this](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(twipsRect(left, top, width, height));
    };

    previousMenuButton_ = new QPushButton(QStringLiteral("Menu -"), screen);
    place(previousMenuButton_, "Command4", 1080, 240, 855, 255);
    previousMenuButton_->setToolTip(QStringLiteral("Previous Menu"));
    connect(previousMenuButton_, &QPushButton::clicked, this, &MainWindow::previousMenu);
    about::fitCaption(previousMenuButton_);

    menuNumberLabel_ = new QLabel(QStringLiteral("1"), screen);
    place(menuNumberLabel_, "CurrentLable", 2235, 285, 135, 255);
    menuNumberLabel_->setFont(calcFont(9, true));
    menuNumberLabel_->setToolTip(QStringLiteral("Current Menu"));

    nextMenuButton_ = new QPushButton(QStringLiteral("Menu +"), screen);
    place(nextMenuButton_, "Command3", 2640, 240, 855, 255);
    nextMenuButton_->setToolTip(QStringLiteral("Next Menu"));
    connect(nextMenuButton_, &QPushButton::clicked, this, &MainWindow::nextMenu);
    about::fitCaption(nextMenuButton_);

    auto* menuLabel = new QLabel(QStringLiteral("Menu:"), screen);
    place(menuLabel, "Label1", 120, 615, 615, 255);
    menuLabel->setFont(uiFont(8.25, true));
    menuLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    menuNameBox_ = new QLineEdit(screen);
    place(menuNameBox_, "Title", 720, 600, 3015, 285);
    menuNameBox_->setToolTip(kTooltipT);
    setupCalcBox(menuNameBox_, kTitleMaxLength);
    // The map from widget to BoxRef is how the focus handling tells which box an event belongs to;
    // the menu name box is number 0, items and descriptions use their screen numbers.
    boxes_.insert(menuNameBox_, {BoxKind::Title, 0});

    auto* itemsLabel = new QLabel(QStringLiteral("Title:"), screen);
    place(itemsLabel, "Label2", 0, 975, 615, 255);
    itemsLabel->setFont(uiFont(8.25, true));
    itemsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int i = 1; i <= kEditedItems; ++i) {
        itemBoxes_[i] = new QLineEdit(screen);
        const QByteArray name = "Item" + QByteArray::number(i);
        // Item boxes are 285 twips high on a 240-twip pitch, so neighbours overlap by 45 twips:
        // item 1 starts at 960, item 10 at 960 + 240 × 9 = 3120 and ends at 3405, just above the
        // prompt line at 3480.
        place(itemBoxes_[i], name.constData(), 600, 960 + 240 * (i - 1), 3135, 285);
        itemBoxes_[i]->setToolTip(kTooltipT);
        setupCalcBox(itemBoxes_[i], kItemMaxLength);
        boxes_.insert(itemBoxes_[i], {BoxKind::Item, i});
    }

    itemNumberBox_ = new QLineEdit(QStringLiteral("1"), screen);
    place(itemNumberBox_, "Text5", 120, 1200, 255, 285);
    makeLocked(itemNumberBox_, kBackground);
    itemNumberBox_->setFont(uiFont(8.25, true));

    promptLine_ = new QLineEdit(screen);
    place(promptLine_, "comments", 600, 3480, 3135, 360);
    makeLocked(promptLine_, kBackground);
    promptLine_->setFont(uiFont(9.75, true));
    setTextColour(promptLine_, kRed);

    descriptionsPanel_ = new QFrame(screen);
    place(descriptionsPanel_, "FrameDescriptions", 3960, 600, 5055, 3855);
    descriptionsPanel_->setFrameShape(QFrame::NoFrame);
    descriptionsPanel_->setAutoFillBackground(true);
    // Registered as a shared panel, so showPanel hides it when another panel of the same place is
    // shown.
    addPanel(descriptionsPanel_);

    // Places inside the panel are relative to the panel.
    auto placeIn = [this](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        // The panel's converted corner is subtracted from the converted absolute edges, so
        // controls inside the panel land on the same pixels as they would if placed on the screen
        // directly.
        const QRect origin = twipsRect(3960, 600, 0, 0);
        w->setGeometry(twipsRect(3960 + left, 600 + top, width, height).translated(-origin.topLeft()));
    };

    auto* equationNote = new QLineEdit(QStringLiteral("1st description is for equation"), descriptionsPanel_);
    placeIn(equationNote, "Text6", 0, 120, 4935, 195);
    makeLocked(equationNote, kBackground);
    equationNote->setFont(uiFont(8, false));
    setTextColour(equationNote, kRed);

    const QColor menuBackground = QApplication::palette("QMenu").color(QPalette::Window);
    for (int d = 1; d <= kDescriptions; ++d) {
        descriptionBoxes_[d] = new QLineEdit(descriptionsPanel_);
        const QByteArray name = "Description" + QByteArray::number(d);
        // The first description sits alone at 360, just below the equation note (120 to 315); the
        // others follow on a 240 pitch from 720, so description 8 starts at 720 + 240 × 6 = 2160
        // and ends at 2445, above the note at 2520.
        const int top = d == 1 ? 360 : 720 + 240 * (d - 2);
        placeIn(descriptionBoxes_[d], name.constData(), 0, top, 5055, 285);
        descriptionBoxes_[d]->setToolTip(kTooltipD);
        setupCalcBox(descriptionBoxes_[d], kDescriptionMaxLength);
        boxes_.insert(descriptionBoxes_[d], {BoxKind::Description, d});
    }
    // The first description box, the one for the equation, gets the menu background colour of the
    // application's palette, which sets it apart from the other seven.
    QPalette first = descriptionBoxes_[1]->palette();
    first.setColor(QPalette::Base, menuBackground);
    descriptionBoxes_[1]->setPalette(first);

    auto* descriptionsNote = new QLineEdit(QStringLiteral("Descriptions - 8 descriptions per title"), descriptionsPanel_);
    placeIn(descriptionsNote, "Text1", 0, 2520, 4935, 195);
    makeLocked(descriptionsNote, kBackground);
    descriptionsNote->setFont(uiFont(8, false));

    programBox_ = new CalcProgramBox(screen);
    place(programBox_, "tiprogram", kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    programBox_->setFont(calcFont(8.25));
    programBox_->setToolTip(kTooltipP);
    // Mouse events of a scroll area reach its viewport, not the box itself, so the filter goes on
    // the viewport to see clicks on the program box.
    programBox_->viewport()->installEventFilter(this);
    routeMenuShortcuts(programBox_);

    struct Option {
        const char* caption;
        int left, width;
        const char* tooltip;
    };
    // The index k is used as the button group id and, at the checking below, as the ToolbarKind
    // value, so the rows must stay in the order of ToolbarKind.
    static constexpr Option kOptions[3] = {
        {"Zentab Toolbar", 2160, 1335, "Toolbar to be used within Zentab 3.0"},
        {"Std Toolbar", 3600, 1335, "Makes Standard TI Toolbar"},
        {"EQW Toolbar", 5040, 1815, "Makes Toolbar to be used directly within EQW - eqwprgm1 - eqwprgm9"},
    };
    auto* options = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        kindButtons_[k] = new QRadioButton(QString::fromLatin1(kOptions[k].caption), screen);
        const QByteArray name = "ProgramOption" + QByteArray::number(k);
        place(kindButtons_[k], name.constData(), kOptions[k].left, 5880, kOptions[k].width, 255);
        kindButtons_[k]->setToolTip(QString::fromLatin1(kOptions[k].tooltip));
        options->addButton(kindButtons_[k], k);
        // Connected to clicked, not toggled, so only a user's click reaches selectKind; the
        // setChecked below does not send clicked and so causes no rebuild.
        connect(kindButtons_[k], &QRadioButton::clicked, this, [this, k] { selectKind(k); });
    }
    about::fitCaptions({kindButtons_[0], kindButtons_[1], kindButtons_[2]});
    about::fitCaptions({previousMenuButton_, nextMenuButton_});
    // The button of the kind the editor state starts with is checked.
    kindButtons_[static_cast<int>(state_.kind)]->setChecked(true);

    copyButton_ = new QPushButton(QStringLiteral("Copy to Clipboard"), screen);
    place(copyButton_, "CopyClipboardCmd", 7560, 5820, 1455, 315);
    copyButton_->setToolTip(QStringLiteral(
        "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area "
        "3. Paste program from clipboard "));
    connect(copyButton_, &QPushButton::clicked, this, &MainWindow::copyToClipboard);
    about::fitCaption(copyButton_);
}

void MainWindow::buildMenus()
{
    // Menus are stored by the value of their title enum; the order of kMenuTitles sets their order
    // on the menu bar.
    std::array<QMenu*, std::size(kMenuTitles)> menus{};
    for (const MenuTitleEntry& title : kMenuTitles) {
        QMenu* menu = menuBar()->addMenu(fromLatin1(title.caption));
        menu->setObjectName(fromLatin1(title.objectName));
        menus[static_cast<std::size_t>(title.title)] = menu;
    }
    // Each command is added to its menu in table order, with a separator before it where the table
    // asks for one.
    for (const MenuCommandEntry& entry : kMenuCommands) {
        QMenu* menu = menus[static_cast<std::size_t>(entry.menu)];
        if (entry.separatorBefore)
            menu->addSeparator();
        QAction* action = nullptr;
        // "Recent Sets" is a submenu; its menuAction stands for the command, so enabling or
        // disabling the command enables or disables the whole submenu.
        if (entry.command == MenuCommand::RecentSets) {
            recentSetsMenu_ = menu->addMenu(fromLatin1(entry.caption));
            recentSetsMenu_->setObjectName(fromLatin1(entry.objectName));
            recentSetsMenu_->setEnabled(false);  // nothing opened yet
            action = recentSetsMenu_->menuAction();
        } else {
            action = menu->addAction(fromLatin1(entry.caption));
            action->setObjectName(fromLatin1(entry.objectName));
            // The shortcut text is read in portable form; an empty text gives an empty key
            // sequence and thus no shortcut.
            action->setShortcut(QKeySequence(fromLatin1(entry.shortcut), QKeySequence::PortableText));
            // The window owns its entries, so findChild<QAction*>(name) finds them.
            action->setParent(this);
        }
        // Stored by the command's value, which is how action(command) finds an entry.
        actions_[static_cast<std::size_t>(entry.command)] = action;
    }
    // Checkable, so its triggered signal carries whether the entry is now checked, as onCommand's
    // handlers expect.
    action(MenuCommand::Preview)->setCheckable(true);

    // These six entries lead to the window's own slots; the work of any other entry is attached
    // with onCommand.
    onCommand(MenuCommand::New, this, [this] { newMenuSet(); });
    onCommand(MenuCommand::Exit, this, [this] { exitProgram(); });
    onCommand(MenuCommand::Previous, this, [this] { previousMenu(); });
    onCommand(MenuCommand::Next, this, [this] { nextMenu(); });
    onCommand(MenuCommand::ViewDescriptions, this, [this] { showDescriptionsPanel(); });
    onCommand(MenuCommand::CopyToClipboard, this, [this] { copyToClipboard(); });
}

void MainWindow::routeMenuShortcuts(QWidget* box)
{
    // The shortcut routing itself happens in eventFilter; this only makes the window watch the
    // box.
    box->installEventFilter(this);
}

}  // namespace barwright
