// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: the main screen's controls at their places in
// twips, and the menu bar with its entries and shortcuts.
#include "ui/mainwindow/mainform.h"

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

#include "about/captionfit.h"
#include "ui/common/calcclipboard.h"
#include "ui/common/calcprogrambox.h"
#include "ui/common/calctext.h"
#include "ui/mainwindow/mainformparts.h"
#include "core/screen/twips.h"

namespace barwright {

using namespace mainform;

namespace {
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
        // QFontInfo reports the family the font system actually matched, so a different name means
        // the preferred font is not installed and the system's fixed-pitch font is used in its
        // place.
        if (QFontInfo(wanted).family() == wanted.family())
            return wanted.family();
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    // Each call builds a new font from the cached family, so boxes can differ in size and weight
    // while all share one family.
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Starts from the application's default font, so labels follow the platform's face and only the
// size and weight are set here.
QFont uiFont(qreal points, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A text box that only shows text: no frame, no cursor, no focus.
void makeLocked(QLineEdit* box, const QColor& background)
{
    // With no focus policy, neither Tab nor a click lands on these boxes, so the keyboard focus
    // moves only among the edit boxes.
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    // palette() returns a copy, so the changed Base colour (the field's fill) takes effect only
    // once it is set back on the box.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
}

}  // namespace

// buildScreen must run first because it creates the central widget that setFixedSize measures.
// buildMenus must run before that call too, so the menu bar's size hint counts its menus.
MainForm::MainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kCaption);
    // A fixed window: a title bar with minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildScreen();
    buildMenus();
    // The window is the screen plus the menu bar's height, so the central area keeps its full 9210
    // by 6210 twips.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    watchSessionEnd();
}

// A twip is 1/1440 inch, so at 96 dpi one pixel spans 15 twips.
QRect MainForm::twipsRect(int left, int top, int width, int height) const
{
    // Edges are converted, not sizes, so boxes that meet in twips meet on screen.
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const int x = TwipsToPixels(left, dpiX);
    const int y = TwipsToPixels(top, dpiY);
    // Width and height are the difference of two converted edges. For example, Command4 ends at
    // 1080+855=1935 twips, and any box starting at 1935 twips begins on that same pixel column,
    // whatever the rounding.
    return {x, y, TwipsToPixels(left + width, dpiX) - x, TwipsToPixels(top + height, dpiY) - y};
}

// maxBytes is the box's length limit, passed to the validator. Every title, item and description
// box is set up through here, so they all share the font, validator and key routing.
void MainForm::setupCalcBox(QLineEdit* box, int maxBytes)
{
    box->setFont(calcFont(8.25));
    // A double quote would cut the text when the file is read back and end
    // the calculator's string early: refused, as a character the calculator
    // does not have is; the prompt line says why.
    auto* validator = new CalcTextValidator(maxBytes, box, CalcTextValidator::RefuseDoubleQuotes);
    box->setValidator(validator);
    // inputRejected fires when the validator turns a keystroke down. The validator's reason then
    // goes to the red prompt line.
    connect(box, &QLineEdit::inputRejected, this, [this, validator] {
        // An empty reason leaves the prompt line as it was.
        if (const QString why = validator->refusal(); !why.isEmpty())
            comments->setText(why);
    });
    box->installEventFilter(this);
    routeMenuShortcuts(box);
    UseCalcEditing(box);
}

void MainForm::buildScreen()
{
    auto* screen = new QWidget(this);
    screen->setObjectName(QStringLiteral("MainScreen"));
    screen->setAutoFillBackground(true);
    QPalette bg = screen->palette();
    bg.setColor(QPalette::Window, kBackground);
    screen->setPalette(bg);
    screen->setFont(uiFont(8.25, false));
    // The screen's whole area is 9210 by 6210 twips. Every control is given an absolute geometry
    // with no layout manager, so the fixed size keeps those places exact.
    const QRect area = twipsRect(0, 0, 9210, 6210);
    screen->setFixedSize(area.size());
    setCentralWidget(screen);

    // The object name is set alongside the place, so each control can be found by name with
    // findChild.
    auto place = [this](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(twipsRect(left, top, width, height));
    };

    Command4 = new QPushButton(QStringLiteral("Menu -"), screen);
    place(Command4, "Command4", 1080, 240, 855, 255);
    Command4->setToolTip(QStringLiteral("Previous Menu"));
    connect(Command4, &QPushButton::clicked, this, &MainForm::PreviousMenu);
    about::FitCaption(Command4);

    CurrentLable = new QLabel(QStringLiteral("1"), screen);
    place(CurrentLable, "CurrentLable", 2235, 285, 135, 255);
    CurrentLable->setFont(calcFont(9, true));
    CurrentLable->setToolTip(QStringLiteral("Current Menu"));

    Command3 = new QPushButton(QStringLiteral("Menu +"), screen);
    place(Command3, "Command3", 2640, 240, 855, 255);
    Command3->setToolTip(QStringLiteral("Next Menu"));
    connect(Command3, &QPushButton::clicked, this, &MainForm::NextMenu);
    about::FitCaption(Command3);

    Label1 = new QLabel(QStringLiteral("Menu:"), screen);
    place(Label1, "Label1", 120, 615, 615, 255);
    Label1->setFont(uiFont(8.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Title = new QLineEdit(screen);
    place(Title, "Title", 720, 600, 3015, 285);
    Title->setToolTip(kTooltipT);
    setupCalcBox(Title, kTitleMaxLength);
    // boxes_ maps each edit box to its kind and number. The title has no number, so it uses 0.
    boxes_.insert(Title, {BoxKind::Title, 0});

    Label2 = new QLabel(QStringLiteral("Title:"), screen);
    place(Label2, "Label2", 0, 975, 615, 255);
    Label2->setFont(uiFont(8.25, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Items are numbered from 1, so Item[0] is never filled here.
    for (int i = 1; i <= kEditedItems; ++i) {
        Item[i] = new QLineEdit(screen);
        const QByteArray name = "Item" + QByteArray::number(i);
        // Rows step 240 twips while each box is 285 tall. For example, item 1 is at 960 and item 3
        // at 960+480=1440, so neighbouring boxes overlap by 45 twips.
        place(Item[i], name.constData(), 600, 960 + 240 * (i - 1), 3135, 285);
        Item[i]->setToolTip(kTooltipT);
        setupCalcBox(Item[i], kItemMaxLength);
        boxes_.insert(Item[i], {BoxKind::Item, i});
    }

    Text5 = new QLineEdit(QStringLiteral("1"), screen);
    place(Text5, "Text5", 120, 1200, 255, 285);
    makeLocked(Text5, kBackground);
    Text5->setFont(uiFont(8.25, true));

    // This is the prompt line where the validator's refusals appear (see setupCalcBox), shown bold
    // and red on the screen's background.
    comments = new QLineEdit(screen);
    place(comments, "comments", 600, 3480, 3135, 360);
    makeLocked(comments, kBackground);
    comments->setFont(uiFont(9.75, true));
    setTextColour(comments, kRed);

    FrameDescriptions = new QFrame(screen);
    place(FrameDescriptions, "FrameDescriptions", 3960, 600, 5055, 3855);
    FrameDescriptions->setFrameShape(QFrame::NoFrame);
    FrameDescriptions->setAutoFillBackground(true);
    addPanel(FrameDescriptions);

    // Places inside the panel are relative to the panel.
    auto placeIn = [this](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        // Both the child and the panel's origin are converted from absolute twips and then
        // subtracted. Converting the relative numbers directly could round differently, so this
        // keeps panel children on the same pixel edges as absolute controls.
        const QRect origin = twipsRect(3960, 600, 0, 0);
        w->setGeometry(twipsRect(3960 + left, 600 + top, width, height).translated(-origin.topLeft()));
    };

    Text6 = new QLineEdit(QStringLiteral("1st description is for equation"), FrameDescriptions);
    placeIn(Text6, "Text6", 0, 120, 4935, 195);
    makeLocked(Text6, kBackground);
    Text6->setFont(uiFont(8, false));
    setTextColour(Text6, kRed);

    // The colour Qt uses for menu backgrounds is read here and given to the first description
    // below, so that box stands apart from the others.
    const QColor menuBackground = QApplication::palette("QMenu").color(QPalette::Window);
    for (int d = 1; d <= kDescriptions; ++d) {
        Description[d] = new QLineEdit(FrameDescriptions);
        const QByteArray name = "Description" + QByteArray::number(d);
        // Description 1 sits alone at 360. From 2 on the boxes start at 720 and step 240 (d=2 at
        // 720, d=3 at 960), leaving a gap under the first one.
        const int top = d == 1 ? 360 : 720 + 240 * (d - 2);
        placeIn(Description[d], name.constData(), 0, top, 5055, 285);
        Description[d]->setToolTip(kTooltipD);
        setupCalcBox(Description[d], kDescriptionMaxLength);
        boxes_.insert(Description[d], {BoxKind::Description, d});
    }
    // This is done after the loop, so it overrides the palette each description got in
    // setupCalcBox.
    QPalette first = Description[1]->palette();
    first.setColor(QPalette::Base, menuBackground);
    Description[1]->setPalette(first);

    Text1 = new QLineEdit(QStringLiteral("Descriptions - 8 descriptions per title"), FrameDescriptions);
    placeIn(Text1, "Text1", 0, 2520, 4935, 195);
    makeLocked(Text1, kBackground);
    Text1->setFont(uiFont(8, false));

    tiprogram = new CalcProgramBox(screen);
    // The normal place comes from the shared constants; the enlarged place in the same header
    // keeps the same left and width.
    place(tiprogram, "tiprogram", kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    tiprogram->setFont(calcFont(8.25));
    tiprogram->setToolTip(kTooltipP);
    // Mouse events of a scrolling box are delivered to its viewport, not to the box itself, so the
    // filter must sit on the viewport to see clicks.
    tiprogram->viewport()->installEventFilter(this);
    routeMenuShortcuts(tiprogram);

    // There is one row per radio button, all on the same top of 5880 twips; only the left edge,
    // width, caption and tooltip vary.
    struct Option {
        const char* caption;
        int left, width;
        const char* tooltip;
    };
    static constexpr Option kOptions[3] = {
        {"Zentab Toolbar", 2160, 1335, "Toolbar to be used within Zentab 3.0"},
        {"Std Toolbar", 3600, 1335, "Makes Standard TI Toolbar"},
        {"EQW Toolbar", 5040, 1815, "Makes Toolbar to be used directly within EQW - eqwprgm1 - eqwprgm9"},
    };
    // A QButtonGroup is exclusive by default, and each button's id equals its index k.
    auto* options = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        ProgramOption[k] = new QRadioButton(QString::fromLatin1(kOptions[k].caption), screen);
        const QByteArray name = "ProgramOption" + QByteArray::number(k);
        place(ProgramOption[k], name.constData(), kOptions[k].left, 5880, kOptions[k].width, 255);
        ProgramOption[k]->setToolTip(QString::fromLatin1(kOptions[k].tooltip));
        options->addButton(ProgramOption[k], k);
        // The lambda is wired to clicked rather than toggled, so selectKind runs only on a real
        // click (or click()). The setChecked below marks the starting button without running it.
        connect(ProgramOption[k], &QRadioButton::clicked, this, [this, k] { selectKind(k); });
    }
    about::FitCaptions({ProgramOption[0], ProgramOption[1], ProgramOption[2]});
    about::FitCaptions({Command4, Command3});
    // This assumes the kind's numeric values are 0 to 2 in the same order as kOptions.
    ProgramOption[static_cast<int>(state_.Kind)]->setChecked(true);

    CopyClipboardCmd = new QPushButton(QStringLiteral("Copy to Clipboard"), screen);
    place(CopyClipboardCmd, "CopyClipboardCmd", 7560, 5820, 1455, 315);
    CopyClipboardCmd->setToolTip(QStringLiteral(
        "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area "
        "3. Paste program from clipboard "));
    connect(CopyClipboardCmd, &QPushButton::clicked, this, &MainForm::CopyToClipboard);
    about::FitCaption(CopyClipboardCmd);
}

void MainForm::buildMenus()
{
    auto menu = [this](const QString& caption, const char* name) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // Each entry gets an object name and a shortcut. An empty key sequence leaves the entry with
    // no shortcut.
    auto entry = [this](QMenu* m, const QString& caption, const char* name, const QKeySequence& key) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // The window owns its entries, so findChild<QAction*>(name) finds them.
        a->setParent(this);
        return a;
    };

    FileMenubar = menu(QStringLiteral("&File"), "FileMenubar");
    NewMenubar = entry(FileMenubar, QStringLiteral("New"), "NewMenubar", Qt::Key_F2);
    OpenFileMenu = entry(FileMenubar, QStringLiteral("Open"), "OpenFileMenu", Qt::Key_F3);
    // Save is Shift+F4, while plain F4 is Save As.
    SaveMenu = entry(FileMenubar, QStringLiteral("Save"), "SaveMenu", QKeySequence(Qt::SHIFT | Qt::Key_F4));
    SaveAsMenu = entry(FileMenubar, QStringLiteral("Save As"), "SaveAsMenu", Qt::Key_F4);
    importProgramMenu = entry(FileMenubar, QStringLiteral("Import Program..."), "importProgramMenu",
                              QKeySequence(Qt::CTRL | Qt::Key_I));
    ExitMenubar = entry(FileMenubar, QStringLiteral("Exit"), "ExitMenubar", {});

    MenuMenubar = menu(QStringLiteral("&Menu"), "MenuMenubar");
    PreviousMenubar = entry(MenuMenubar, QStringLiteral("Previous"), "PreviousMenubar", Qt::Key_F5);
    NextMenubar = entry(MenuMenubar, QStringLiteral("Next"), "NextMenubar", Qt::Key_F6);

    View_menu = menu(QStringLiteral("&View"), "View_menu");
    // Ctrl+D, Ctrl+S, Ctrl+A and Ctrl+C are also text-box keys that a focused line edit claims for
    // itself. That is why each box is passed to routeMenuShortcuts.
    View_descr_menu = entry(View_menu, QStringLiteral("View Descriptions"), "View_descr_menu",
                            QKeySequence(Qt::CTRL | Qt::Key_D));
    ViewSymbolsMenu = entry(View_menu, QStringLiteral("View Symbols"), "ViewSymbolsMenu",
                            QKeySequence(Qt::CTRL | Qt::Key_S));
    ViewAllCommandsMenu = entry(View_menu, QStringLiteral("View All Commands"), "ViewAllCommandsMenu",
                                QKeySequence(Qt::CTRL | Qt::Key_A));
    ViewCustomCommands = entry(View_menu, QStringLiteral("View Custom Commands"), "ViewCustomCommands",
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    EditMenuesScreenMenu = entry(View_menu, QStringLiteral("Toggle - Main / Edit Menu Screens"),
                                 "EditMenuesScreenMenu", Qt::Key_F11);
    ToggleAllTools = entry(View_menu, QStringLiteral("Toggle - Open / Close All Tools"), "ToggleAllTools",
                           Qt::Key_F12);
    View_menu->addSeparator();
    previewMenu = entry(View_menu, QStringLiteral("Preview"), "previewMenu", Qt::Key_F9);

    CalculatorMenubar = menu(QStringLiteral("&Calculator"), "CalculatorMenubar");
    clipboardmenubar = entry(CalculatorMenubar, QStringLiteral("Copy to Clipboard"), "clipboardmenubar",
                             Qt::Key_F7);
    exportProgramMenu = entry(CalculatorMenubar, QStringLiteral("Export Program File..."), "exportProgramMenu",
                              Qt::Key_F8);
    importClipboardMenu =
        entry(CalculatorMenubar, QStringLiteral("Import from Clipboard"), "importClipboardMenu", {});

    helpmenubar = menu(QStringLiteral("&Help"), "helpmenubar");
    OnlineHelp = entry(helpmenubar, QStringLiteral("Online Help / Linkscope"), "OnlineHelp", Qt::Key_F1);
    aboutmenu = entry(helpmenubar, QStringLiteral("About"), "aboutmenu", {});

    // Save is there whenever Save As is (not on the edit screen).
    connect(SaveAsMenu, &QAction::enabledChanged, SaveMenu, &QAction::setEnabled);
    connect(NewMenubar, &QAction::triggered, this, &MainForm::NewMenuSet);
    connect(ExitMenubar, &QAction::triggered, this, &MainForm::ExitProgram);
    connect(PreviousMenubar, &QAction::triggered, this, &MainForm::PreviousMenu);
    connect(NextMenubar, &QAction::triggered, this, &MainForm::NextMenu);
    connect(View_descr_menu, &QAction::triggered, this, [this] { ShowPanel(FrameDescriptions); });
    connect(clipboardmenubar, &QAction::triggered, this, &MainForm::CopyToClipboard);
    connect(OnlineHelp, &QAction::triggered, this, &MainForm::StartLinkscope);
}

// An event filter sees each of the box's events before the box does, including the
// ShortcutOverride a focused line edit uses to claim keys. This lets the window decide which keys
// belong to its menu entries.
void MainForm::routeMenuShortcuts(QWidget* box)
{
    box->installEventFilter(this);
}

}  // namespace barwright
