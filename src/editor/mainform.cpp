#include "editor/mainform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "editor/calcclipboard.h"
#include "editor/calctext.h"
#include "editor/screenrule.h"
#include "editor/twips.h"

namespace barwright {
namespace {

const QColor kBackground(255, 255, 192);
const QColor kRed(255, 0, 0);

const QString kCaption = QStringLiteral("Barwright");

const QString kTooltipT = QStringLiteral(
    "1. Enter a menu name 2. Enter a title for the menu 3. Enter a description. "
    "Note: First description should be used for equations if needed.");
const QString kTooltipD = QStringLiteral(
    "Enter Descriptions. Max 8 per title.  First description used for equation if needed!");
const QString kTooltipP = QStringLiteral(
    "May be directly edited by user.  However, manual changes are not saved! Click to enlarge!");

// The program box: its normal place, and the enlarged one over the edit boxes.
constexpr int kProgramLeft = 120;
constexpr int kProgramWidth = 8895;
constexpr int kProgramTop = 4560;
constexpr int kProgramHeight = 1125;
constexpr int kProgramTopEnlarged = 100;
constexpr int kProgramHeightEnlarged = 5585;

// Calculator text is shown in a clear fixed-pitch font that carries the
// calculator's symbols.
QFont calcFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(font).family() != font.family())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace

MainForm::MainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kCaption);
    // A fixed window: a title bar with minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildScreen();
    buildMenus();
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
}

void MainForm::startUp()
{
    move(0, 0);
    state_.ToggleTools = 1;
    ClearMenuSet();
    const QScreen* shown = screen();
    const int heightTwips = shown ? PixelsToTwips(shown->geometry().height(), logicalDpiY()) : 0;
    const StartupEntries entries = StartupEntriesFor(heightTwips);
    View_descr_menu->setEnabled(entries.ViewDescriptions);
    ToggleAllTools->setEnabled(entries.ToggleAllTools);
    Title->setFocus();
}

MainForm::~MainForm() = default;

QRect MainForm::twipsRect(int left, int top, int width, int height) const
{
    // Edges are converted, not sizes, so boxes that meet in twips meet on screen.
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const int x = TwipsToPixels(left, dpiX);
    const int y = TwipsToPixels(top, dpiY);
    return {x, y, TwipsToPixels(left + width, dpiX) - x, TwipsToPixels(top + height, dpiY) - y};
}

void MainForm::setupCalcBox(QLineEdit* box, int maxBytes)
{
    box->setFont(calcFont(8.25));
    box->setValidator(new CalcTextValidator(maxBytes, box));
    box->installEventFilter(this);
    routeMenuShortcuts(box);
    UseCalcPaste(box);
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
    const QRect area = twipsRect(0, 0, 9210, 6210);
    screen->setFixedSize(area.size());
    setCentralWidget(screen);

    auto place = [this](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(twipsRect(left, top, width, height));
    };

    Command4 = new QPushButton(QStringLiteral("Menu -"), screen);
    place(Command4, "Command4", 1080, 240, 855, 255);
    Command4->setToolTip(QStringLiteral("Previous Menu"));
    connect(Command4, &QPushButton::clicked, this, &MainForm::PreviousMenu);

    CurrentLable = new QLabel(QStringLiteral("1"), screen);
    place(CurrentLable, "CurrentLable", 2235, 285, 135, 255);
    CurrentLable->setFont(calcFont(9, true));
    CurrentLable->setToolTip(QStringLiteral("Current Menu"));

    Command3 = new QPushButton(QStringLiteral("Menu +"), screen);
    place(Command3, "Command3", 2640, 240, 855, 255);
    Command3->setToolTip(QStringLiteral("Next Menu"));
    connect(Command3, &QPushButton::clicked, this, &MainForm::NextMenu);

    Label1 = new QLabel(QStringLiteral("Menu:"), screen);
    place(Label1, "Label1", 120, 615, 615, 255);
    Label1->setFont(uiFont(8.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Title = new QLineEdit(screen);
    place(Title, "Title", 720, 600, 3015, 285);
    Title->setToolTip(kTooltipT);
    setupCalcBox(Title, kTitleMaxLength);
    boxes_.insert(Title, {BoxKind::Title, 0});

    Label2 = new QLabel(QStringLiteral("Title:"), screen);
    place(Label2, "Label2", 0, 975, 615, 255);
    Label2->setFont(uiFont(8.25, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int i = 1; i <= kEditedItems; ++i) {
        Item[i] = new QLineEdit(screen);
        const QByteArray name = "Item" + QByteArray::number(i);
        place(Item[i], name.constData(), 600, 960 + 240 * (i - 1), 3135, 285);
        Item[i]->setToolTip(kTooltipT);
        setupCalcBox(Item[i], kItemMaxLength);
        boxes_.insert(Item[i], {BoxKind::Item, i});
    }

    Text5 = new QLineEdit(QStringLiteral("1"), screen);
    place(Text5, "Text5", 120, 1200, 255, 285);
    makeLocked(Text5, kBackground);
    Text5->setFont(uiFont(8.25, true));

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
        const QRect origin = twipsRect(3960, 600, 0, 0);
        w->setGeometry(twipsRect(3960 + left, 600 + top, width, height).translated(-origin.topLeft()));
    };

    Text6 = new QLineEdit(QStringLiteral("1st description is for equation"), FrameDescriptions);
    placeIn(Text6, "Text6", 0, 120, 4935, 195);
    makeLocked(Text6, kBackground);
    Text6->setFont(uiFont(8, false));
    setTextColour(Text6, kRed);

    const QColor menuBackground = QApplication::palette("QMenu").color(QPalette::Window);
    for (int d = 1; d <= kDescriptions; ++d) {
        Description[d] = new QLineEdit(FrameDescriptions);
        const QByteArray name = "Description" + QByteArray::number(d);
        const int top = d == 1 ? 360 : 720 + 240 * (d - 2);
        placeIn(Description[d], name.constData(), 0, top, 5055, 285);
        Description[d]->setToolTip(kTooltipD);
        setupCalcBox(Description[d], kDescriptionMaxLength);
        boxes_.insert(Description[d], {BoxKind::Description, d});
    }
    QPalette first = Description[1]->palette();
    first.setColor(QPalette::Base, menuBackground);
    Description[1]->setPalette(first);

    Text1 = new QLineEdit(QStringLiteral("Descriptions - 8 descriptions per title"), FrameDescriptions);
    placeIn(Text1, "Text1", 0, 2520, 4935, 195);
    makeLocked(Text1, kBackground);
    Text1->setFont(uiFont(8, false));

    tiprogram = new CalcTextEdit(screen);
    place(tiprogram, "tiprogram", kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    tiprogram->setFont(calcFont(8.25));
    tiprogram->setToolTip(kTooltipP);
    tiprogram->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    tiprogram->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    tiprogram->viewport()->installEventFilter(this);
    routeMenuShortcuts(tiprogram);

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
    auto* options = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        ProgramOption[k] = new QRadioButton(QString::fromLatin1(kOptions[k].caption), screen);
        const QByteArray name = "ProgramOption" + QByteArray::number(k);
        place(ProgramOption[k], name.constData(), kOptions[k].left, 5880, kOptions[k].width, 255);
        ProgramOption[k]->setToolTip(QString::fromLatin1(kOptions[k].tooltip));
        // The captions are long for their places: a narrower cut of the font.
        QFont narrow = ProgramOption[k]->font();
        narrow.setStretch(QFont::Condensed);
        ProgramOption[k]->setFont(narrow);
        options->addButton(ProgramOption[k], k);
        connect(ProgramOption[k], &QRadioButton::clicked, this, [this, k] { selectKind(k); });
    }
    ProgramOption[static_cast<int>(state_.Kind)]->setChecked(true);

    CopyClipboardCmd = new QPushButton(QStringLiteral("Copy to Clipboard"), screen);
    place(CopyClipboardCmd, "CopyClipboardCmd", 7560, 5820, 1455, 315);
    CopyClipboardCmd->setToolTip(QStringLiteral(
        "Copies program to clipboard.  Then, 1. Open TI-Link 2. Clear TI-Link Program Area "
        "3. Paste program from clipboard "));
    connect(CopyClipboardCmd, &QPushButton::clicked, this, &MainForm::CopyToClipboard);
}

void MainForm::buildMenus()
{
    auto menu = [this](const QString& caption, const char* name) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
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
    SaveAsMenu = entry(FileMenubar, QStringLiteral("Save As"), "SaveAsMenu", Qt::Key_F4);
    ExitMenubar = entry(FileMenubar, QStringLiteral("Exit"), "ExitMenubar", {});

    MenuMenubar = menu(QStringLiteral("&Menu"), "MenuMenubar");
    PreviousMenubar = entry(MenuMenubar, QStringLiteral("Previous"), "PreviousMenubar", Qt::Key_F5);
    NextMenubar = entry(MenuMenubar, QStringLiteral("Next"), "NextMenubar", Qt::Key_F6);

    View_menu = menu(QStringLiteral("&View"), "View_menu");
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

    CalculatorMenubar = menu(QStringLiteral("&Calculator"), "CalculatorMenubar");
    clipboardmenubar = entry(CalculatorMenubar, QStringLiteral("Copy to Clipboard"), "clipboardmenubar",
                             Qt::Key_F7);

    helpmenubar = menu(QStringLiteral("&Help"), "helpmenubar");
    OnlineHelp = entry(helpmenubar, QStringLiteral("Online Help / Linkscope"), "OnlineHelp", Qt::Key_F1);
    aboutmenu = entry(helpmenubar, QStringLiteral("About"), "aboutmenu", {});

    connect(NewMenubar, &QAction::triggered, this, &MainForm::NewMenuSet);
    connect(ExitMenubar, &QAction::triggered, this, &MainForm::ExitProgram);
    connect(PreviousMenubar, &QAction::triggered, this, &MainForm::PreviousMenu);
    connect(NextMenubar, &QAction::triggered, this, &MainForm::NextMenu);
    connect(View_descr_menu, &QAction::triggered, this, [this] { ShowPanel(FrameDescriptions); });
    connect(clipboardmenubar, &QAction::triggered, this, &MainForm::CopyToClipboard);
    connect(OnlineHelp, &QAction::triggered, this, &MainForm::StartLinkscope);
}

void MainForm::routeMenuShortcuts(QWidget* box)
{
    box->installEventFilter(this);
}

// ---- operations other windows call ----

void MainForm::ClearEditBoxes()
{
    Title->clear();
    for (int i = 1; i <= kEditedItems; ++i)
        Item[i]->clear();
    for (int d = 1; d <= kDescriptions; ++d)
        Description[d]->clear();
}

void MainForm::ClearMenuSet()
{
    ClearEditBoxes();
    state_.clearMenuSet();
    Text5->setText(QStringLiteral("1"));
    emit menuSetCleared();  // the Save As window empties its name box
    tiprogram->setPlainText(toGlyphs(kNoMenuEntered));
    ShowPanel(FrameDescriptions);
    CurrentLable->setText(QStringLiteral("1"));
    colourItems();
    emit menuSetChanged();
}

void MainForm::StoreCurrentMenu()
{
    EditorState::ItemTexts items;
    for (int i = 1; i <= kEditedItems; ++i)
        items[i] = glyphsToBytes(Item[i]->text());
    state_.storeCurrentMenu(glyphsToBytes(Title->text()), items);
    emit menuSetChanged();
}

void MainForm::ShowCurrentMenu()
{
    const ToolbarMenu& menu = state_.Set.current();
    SetCalcText(Title, toGlyphs(menu.Title));
    for (int i = 1; i <= kEditedItems; ++i)
        SetCalcText(Item[i], toGlyphs(menu.Items[i]));
    showDescriptionsOf(1);
}

void MainForm::ShowPanel(QWidget* frame)
{
    const bool covering =
        frame && std::find(coveringPanels_.begin(), coveringPanels_.end(), frame) != coveringPanels_.end();
    if (covering && !covered_)
        commitFocusedBox();
    // The frame to show is not hidden on the way, so a box in it keeps the
    // focus.
    for (QWidget* panel : panels_)
        if (panel != frame)
            panel->hide();
    if (frame) {
        frame->raise();
        frame->show();
    }
    if (covering)
        cover(frame);
    else if (covered_)
        uncover();
}

void MainForm::cover(QWidget* frame)
{
    covered_ = true;
    // The focus goes into the frame first, so no covered box is left
    // holding it; then nothing under the frame can take it back.
    QWidget* target = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>())
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            target = child;
            break;
        }
    if (!target) {
        frame->setFocusPolicy(Qt::StrongFocus);
        target = frame;
    }
    target->setFocus(Qt::OtherFocusReason);
    for (QWidget* child : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != frame)
            child->setEnabled(false);
}

void MainForm::uncover()
{
    covered_ = false;
    for (QWidget* child : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(true);
}

void MainForm::GenerateProgram()
{
    tiprogram->setPlainText(toGlyphs(state_.generateProgram()));
    emit menuSetChanged();
}

void MainForm::addPanel(QWidget* frame, PanelPlace place)
{
    panels_.push_back(frame);
    if (place == PanelPlace::Covering)
        coveringPanels_.push_back(frame);
    frame->hide();
}

void MainForm::notifyMenuSetChanged()
{
    emit menuSetChanged();
}

// ---- paging ----

void MainForm::storeAndRebuildIfNamed()
{
    if (state_.storeIfNamed(readBoxes()))
        GenerateProgram();
}

void MainForm::NextMenu()
{
    turnPage(&EditorState::pageNext);
}

void MainForm::PreviousMenu()
{
    turnPage(&EditorState::pagePrevious);
}

void MainForm::turnPage(bool (EditorState::*step)())
{
    // By button or by key alike: what the focused box holds is kept.
    commitFocusedBox();
    storeAndRebuildIfNamed();
    if ((state_.*step)())
        afterPageTurn();
}

void MainForm::afterPageTurn()
{
    Text5->setText(QString::number(state_.Set.CurrentItem));
    ShowCurrentMenu();
    CurrentLable->setText(QString::number(state_.Set.CurrentMenu));
    colourItems();
    emit menuSetChanged();
}

void MainForm::colourItems()
{
    const QColor normal = QApplication::palette(Item[1]).color(QPalette::Text);
    for (int i = 1; i <= kEditedItems; ++i)
        setTextColour(Item[i], i == state_.Set.CurrentItem ? kRed : normal);
}

void MainForm::showDescriptionsOf(int item)
{
    const auto& descriptions = state_.descriptionsOf(item);
    for (int d = 1; d <= kDescriptions; ++d)
        SetCalcText(Description[d], toGlyphs(descriptions[d]));
}

// ---- focus rules of the edit boxes ----

EditorState::Boxes MainForm::readBoxes() const
{
    EditorState::Boxes b;
    b.Title = glyphsToBytes(Title->text());
    for (int i = 1; i <= kEditedItems; ++i)
        b.Items[i] = glyphsToBytes(Item[i]->text());
    for (int d = 1; d <= kDescriptions; ++d)
        b.Descriptions[d] = glyphsToBytes(Description[d]->text());
    return b;
}

QLineEdit* MainForm::boxWidget(BoxRef box) const
{
    switch (box.Kind) {
    case BoxKind::Title:
        return Title;
    case BoxKind::Item:
        return box.Number >= 1 && box.Number <= kEditedItems ? Item[box.Number] : nullptr;
    case BoxKind::Description:
        return box.Number >= 1 && box.Number <= kDescriptions ? Description[box.Number] : nullptr;
    case BoxKind::None:
        break;
    }
    return nullptr;
}

BoxRef MainForm::focusedBox() const
{
    return boxes_.value(focusWidget(), BoxRef{});
}

void MainForm::commitFocusedBox()
{
    const BoxRef box = focusedBox();
    if (box.Kind != BoxKind::None)
        boxLeft(box);
}

void MainForm::boxEntered(BoxRef box)
{
    const EditorState::Entry entry = state_.enterBox(box, readBoxes());
    if (!entry.Prompt.empty())
        comments->setText(QString::fromUtf8(entry.Prompt.data(), static_cast<qsizetype>(entry.Prompt.size())));
    if (entry.ItemSelected) {
        Text5->setText(QString::number(state_.Set.CurrentItem));
        showDescriptionsOf(state_.Set.CurrentItem);
        colourItems();
    }
    // The prompt is written before the focus moves, so the rule of the box
    // the focus goes to has the last word.
    if (QLineEdit* next = boxWidget(entry.SendTo))
        next->setFocus(Qt::OtherFocusReason);
}

void MainForm::boxLeft(BoxRef box)
{
    if (state_.leaveBox(box, readBoxes()))
        GenerateProgram();
    else if (box.Kind == BoxKind::Description)
        emit menuSetChanged();  // stored; the program text waits for the next rebuild
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A focused box claims keys such as Ctrl+A and Ctrl+C for itself;
        // the menu entries on those keys win in every box of this window.
        // Keys without an entry (Ctrl+V) keep their box meaning.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves of the focus inside the window count: switching to
        // another program and opening a menu leave the boxes alone. The
        // focus the window first opens with counts too.
        // Entering the menu bar (by Alt or by opening one of its menus) is
        // no move either: the box is still the one being edited.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool in = event->type() == QEvent::FocusIn;
        if (in && !hadFocus_)
            hadFocus_ = true;
        else if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                 reason == Qt::MenuBarFocusReason)
            return false;
        const BoxRef box = boxes_.value(watched, BoxRef{});
        if (box.Kind == BoxKind::None)
            return false;
        in ? boxEntered(box) : boxLeft(box);
        // A handler that sent the focus on: the box it left must not go on
        // acting as the focused one.
        return in && QApplication::focusWidget() != watched;
    }
    case QEvent::MouseButtonPress:
        if (watched == tiprogram->viewport())
            skipNextProgramRelease_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click is one click: its second press arrives as a press
        // and a double click, and its release toggles nothing.
        if (watched == tiprogram->viewport())
            skipNextProgramRelease_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (watched == tiprogram->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (skipNextProgramRelease_)
                skipNextProgramRelease_ = false;
            else
                ToggleProgramSize();
        }
        return false;
    default:
        return false;
    }
}

// ---- the program box, the kinds, the clipboard ----

void MainForm::ToggleProgramSize()
{
    const QRect normal = twipsRect(kProgramLeft, kProgramTop, kProgramWidth, kProgramHeight);
    if (tiprogram->height() == normal.height()) {
        tiprogram->setGeometry(twipsRect(kProgramLeft, kProgramTopEnlarged, kProgramWidth, kProgramHeightEnlarged));
        tiprogram->raise();  // over the edit boxes and the panel
    } else {
        tiprogram->setGeometry(normal);
    }
}

void MainForm::selectKind(int k)
{
    // Rebuilt at once, so the text always matches the button just chosen.
    state_.Kind = static_cast<ToolbarKind>(k);
    GenerateProgram();  // announces the change
}

void MainForm::CopyToClipboard()
{
    // The box as it stands, edits included, as the single bytes it holds.
    CopyCalcBytes(glyphsToBytes(tiprogram->toPlainText()));
}

// ---- the menu bar's own entries ----

void MainForm::NewMenuSet()
{
    ClearMenuSet();
    setWindowTitle(kCaption);
}

void MainForm::ExitProgram()
{
    // Ends the event loop without closing any window: no close handler runs
    // and nothing is asked or saved.
    hide();
    QCoreApplication::exit(0);
}

QString MainForm::linkscopePath() const
{
    if (!linkscopePath_.isEmpty())
        return linkscopePath_;
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("linkscope.exe");
#else
    const QString name = QStringLiteral("linkscope");
#endif
    // Beside this program, never from the search path or the current folder.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void MainForm::setLinkscopePath(const QString& path)
{
    linkscopePath_ = path;
}

void MainForm::StartLinkscope()
{
    const QString path = linkscopePath();
    QString reason;
    if (!QFileInfo(path).isFile()) {
        reason = tr("The file does not exist.");
    } else {
        QProcess process;
        process.setProgram(path);
        process.setArguments({});
        if (process.startDetached())
            return;
        reason = process.errorString();
    }
    QMessageBox::warning(this, kCaption,
                         tr("Linkscope could not be started.\n\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void MainForm::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}

}  // namespace barwright
