// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/browserwindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <exception>

#include "about/captionfit.h"
#include "about/aboutbox.h"
#include "core/screen/twips.h"
#include "linkscope/browserrules.h"

#ifndef LINKSCOPE_VERSION
#error "LINKSCOPE_VERSION comes from the build"
#endif

namespace linkscope {

using barwright::pixelsToTwips;
using barwright::twipsToPixels;

namespace {

// A step whose error is skipped: the window carries on with the next one.
template <typename Step>
void skipOnError(Step&& step)
{
    // Only std::exception and its subclasses are swallowed; anything else thrown still leaves the
    // step.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The key is at once the button's caption, object name and tooltip, and the text
// toolBarButtonClicked tests. The theme icon is used when the theme has it, and the style icon
// otherwise.
struct ToolbarButton {
    const char* key;
    const char* themeIcon;
    QStyle::StandardPixmap styleIcon;
};

// The order here is the order of the buttons on the toolbar.
constexpr ToolbarButton kToolbarButtons[] = {
    {"Back", "go-previous", QStyle::SP_ArrowBack},
    {"Forward", "go-next", QStyle::SP_ArrowForward},
    {"Stop", "process-stop", QStyle::SP_BrowserStop},
    {"Refresh", "view-refresh", QStyle::SP_BrowserReload},
    {"Home", "go-home", QStyle::SP_DirHomeIcon},
    {"Search", "edit-find", QStyle::SP_FileDialogContentsView},
};

enum class Command { Link, BoardCycle, FaqCycle };

// The link is used only for Command::Link. The two cycle commands ignore it and ask nextBoard or
// nextFaq instead.
struct QuickLink {
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    Command command;
    Link link;
};

// F9 and F10 carry nothing.
const QuickLink kQuickLinks[] = {
    {"ticalculators", "TI Calculators", Qt::Key_F1, Command::Link, Link::TiCalculators},
    {"tiorg", "TI ORG", Qt::Key_F2, Command::Link, Link::TiOrg},
    {"tidiscussion", "Toggle - 3 TI Discussion Boards", Qt::Key_F3, Command::BoardCycle, Link::Board1},
    {"TIChat", "TI Chat - Live", Qt::CTRL | Qt::Key_F3, Command::Link, Link::TiChat},
    {"tifaq", "Toggle - 4 TI FAQ sites", Qt::Key_F4, Command::FaqCycle, Link::Faq1},
    {"urleqw", "EQW", Qt::Key_F5, Command::Link, Link::Eqw},
    {"urlzentab", "Zentab", Qt::Key_F6, Command::Link, Link::Zentab},
    {"MPL", "Master Program List", Qt::Key_F7, Command::Link, Link::MasterProgramList},
    {"TipList", "TI Tip List", Qt::Key_F8, Command::Link, Link::TipList},
    {"MathClub", "Math Club", Qt::Key_F11, Command::Link, Link::MathClub},
    {"barwrightupdown", "Barwright Update", Qt::Key_F12, Command::Link, Link::BarwrightUpdate},
};

constexpr char kDescription[] =
    "Barwright for Windows was developed to enable the user to quickly navigate to all the major TI sites. ";

}  // namespace

// The client widget must exist before the toolbar, the address line and the view, since all three
// are its children and are placed by hand. The menus are built before the resize because the
// window's height adds the menu bar's.
BrowserWindow::BrowserWindow(std::unique_ptr<BrowserEngine> engine, const Endpoints& endpoints, QWidget* parent)
    : QMainWindow(parent), engine_(std::move(engine)), endpoints_(endpoints)
{
    setObjectName(QStringLiteral("frmBrowser"));
    // The caption stays empty until the busy watch or a finished load sets it.
    setWindowTitle(QString());
    // The program's icon, on this window and on every other it shows (the
    // about box, the engine's Save window).
    const QIcon icon(QStringLiteral(":/icons/linkscope.svg"));
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
    // Sizable, with a maximize button and no minimize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // Watching the client's resize events is what keeps the toolbar, address box and view sized,
    // through layOutWindow.
    client_->installEventFilter(this);

    buildToolbar();
    buildAddressLine();

    // The engine keeps ownership of its view; the window only parents it under the client and
    // moves it to its design position. Its size comes from layOutWindow.
    view_ = engine_->view();
    view_->setObjectName(QStringLiteral("brwWebBrowser"));
    view_->setParent(client_);
    view_->move(twipsToPixels(kBrowserLeft, logicalDpiX()), twipsToPixels(kBrowserTop, logicalDpiY()));

    busyWatch_ = new QTimer(this);
    busyWatch_->setObjectName(QStringLiteral("timTimer"));
    // The busy watch polls the engine every 5 ms while it runs, rather than waiting for a signal.
    busyWatch_->setInterval(5);
    connect(busyWatch_, &QTimer::timeout, this, &BrowserWindow::busyWatchTicked);

    buildMenus();
    // The handler captures this; the destructor clears it again.
    engine_->setDownloadComplete([this] { pageLoaded(); });

    // Opens at the design size, centred, until the caller maximises it.
    client_->resize(twipsToPixels(kDesignClientWidth, logicalDpiX()), twipsToPixels(kDesignClientHeight, logicalDpiY()));
    // The client area excludes the menu bar, so the window is made that much taller for the client
    // to keep its design size.
    resize(client_->width(), client_->height() + menuBar()->sizeHint().height());

    // Start-up: each step that fails is skipped.
    boardCycle = 1;
    faqCycle = 1;
    // Lays out once with the design size, before any resize event arrives.
    skipOnError([&] { layOutWindow(); });
    // addressOf gives an empty string if the start page has no entry in the link table.
    skipOnError([&] { startingAddress = QString::fromStdString(addressOf(endpoints_, Link::StartPage)); });
    skipOnError([&] {
        addressBox_->setEditText(startingAddress);
        // The starting address becomes the list's only entry. Choosing it later navigates there
        // again.
        addressBox_->addItem(addressBox_->currentText());
    });
    // At its first tick, if the engine is idle, the watch stops and puts the engine's page title
    // in the caption.
    skipOnError([&] { busyWatch_->start(); });
    // The first navigation waits for the window to be on the screen.
}

// started_ makes sure only the first show asks for the start page; hiding and showing again does
// not reload it.
void BrowserWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // A zero-delay timer runs after the show event has returned to the event loop, so the page is
    // asked for with the window already on screen. A refused request is skipped.
    QTimer::singleShot(0, this, [this] { skipOnError([&] { engine_->navigate(startingAddress); }); });
}

// engine_ is destroyed before the base class deletes the window's children.
BrowserWindow::~BrowserWindow()
{
    // The view belongs to the engine, not to the window's widget tree.
    if (view_)
        view_->setParent(nullptr);
    // Clearing the handler means no load reported by the engine from here on can reach this
    // window's pageLoaded.
    engine_->setDownloadComplete({});
}

// The toolbar is a plain child of the client, not a QMainWindow toolbar, so layOutWindow gives it
// its geometry. Each button's key is captured by value for its click handler.
void BrowserWindow::buildToolbar()
{
    toolBar_ = new QToolBar(client_);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton& button : kToolbarButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = toolBar_->addAction(QIcon::fromTheme(QString::fromLatin1(button.themeIcon),
                                                                style()->standardIcon(button.styleIcon)),
                                               key);
        action->setObjectName(key);
        action->setToolTip(key);
        connect(action, &QAction::triggered, this, [this, key] { toolBarButtonClicked(key); });
    }
}

// Only positions are set here. The box's width and height come from layOutWindow, and the label's
// geometry is fixed in twips at the window's DPI.
void BrowserWindow::buildAddressLine()
{
    addressPanel_ = new QWidget(client_);
    addressPanel_->setObjectName(QStringLiteral("picAddress"));

    addressLabel_ = new QLabel(tr("&Address:"), addressPanel_);
    addressLabel_->setObjectName(QStringLiteral("lblAddress"));

    addressBox_ = new QComboBox(addressPanel_);
    addressBox_->setObjectName(QStringLiteral("cboAddress"));
    addressBox_->setEditable(true);
    // The list keeps the starting address alone: nothing typed joins it, and
    // nothing typed is completed from it.
    addressBox_->setInsertPolicy(QComboBox::NoInsert);
    addressBox_->setCompleter(nullptr);
    addressBox_->setDuplicatesEnabled(true);
    // A key typed into the box reaches the box itself, which hands it to its
    // line without another event filter seeing it: Enter is caught there.
    // A key sent to the line directly is caught too.
    addressBox_->installEventFilter(this);
    addressBox_->lineEdit()->installEventFilter(this);
    addressLabel_->setBuddy(addressBox_);
    // Choosing the list entry; a request refused at once changes nothing.
    connect(addressBox_, &QComboBox::activated, this, [this] { skipOnError([&] { addressChosen(); }); });

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    addressLabel_->setGeometry(twipsToPixels(kAddressLabelLeft, dpiX), twipsToPixels(kAddressLabelTop, dpiY),
                            twipsToPixels(kAddressLabelWidth, dpiX), twipsToPixels(kAddressLabelHeight, dpiY));
    about::fitCaption(addressLabel_, about::shownCaption(addressLabel_->text()), addressLabel_->width());
    addressBox_->move(twipsToPixels(kAddressBoxLeft, dpiX), twipsToPixels(kAddressBoxTop, dpiY));
}

void BrowserWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* exitAction = file->addAction(QStringLiteral("Exit"));
    exitAction->setObjectName(QStringLiteral("Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    // Barwright is an action placed straight on the menu bar, with no menu under it.
    QAction* barwright = menuBar()->addAction(QStringLiteral("Barwright"));
    barwright->setObjectName(QStringLiteral("Barwright"));
    connect(barwright, &QAction::triggered, this, [this] { openLink(Link::Barwright); });

    QMenu* links = menuBar()->addMenu(QStringLiteral("Quick Links"));
    links->setObjectName(QStringLiteral("tilinks"));
    // Each action copies its command and link out of the table. The cycle commands pass boardCycle
    // and faqCycle by reference, so every press advances the member counter. For example, pressing
    // F3 three times opens Board1, Board2, then BoardToc.
    for (const QuickLink& quick : kQuickLinks) {
        QAction* action = links->addAction(QString::fromLatin1(quick.caption));
        action->setObjectName(QString::fromLatin1(quick.name));
        action->setShortcut(QKeySequence(quick.shortcut));
        const Command command = quick.command;
        const Link link = quick.link;
        connect(action, &QAction::triggered, this, [this, command, link] {
            switch (command) {
            case Command::BoardCycle:
                openLink(nextBoard(boardCycle));
                break;
            case Command::FaqCycle:
                openLink(nextFaq(faqCycle));
                break;
            case Command::Link:
                openLink(link);
                break;
            }
        });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction* aboutAction = help->addAction(QStringLiteral("About"));
    aboutAction->setObjectName(QStringLiteral("AboutMenu"));
    connect(aboutAction, &QAction::triggered, this, &BrowserWindow::openAbout);
}

// A client resize relays out the window. Enter or keypad Enter in the box, or in its line,
// navigates to the typed text and is consumed. Every other key and event goes on to the base
// filter.
bool BrowserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize) {
        layOutWindow();
    } else if (addressBox_ && (watched == addressBox_ || watched == addressBox_->lineEdit()) &&
               event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            skipOnError([&] { addressChosen(); });
            return true;  // the box itself does nothing with Enter
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The client's pixel size is converted to twips for layoutFor, and the result is converted back at
// the same DPI. The toolbar and address panel span the full width; the view is only resized,
// keeping the position set in the constructor.
void BrowserWindow::layOutWindow()
{
    // A minimised window has no client area to lay out.
    if (isMinimized())
        return;
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const int width = client_->width();
    const BrowserLayout layout = layoutFor(pixelsToTwips(width, dpiX), pixelsToTwips(client_->height(), dpiY));

    toolBar_->setGeometry(0, 0, width, twipsToPixels(kToolbarHeight, dpiY));
    addressPanel_->setGeometry(0, twipsToPixels(kAddressPanelTop, dpiY), width, twipsToPixels(kAddressPanelHeight, dpiY));
    addressBox_->resize(twipsToPixels(layout.addressWidth, dpiX), twipsToPixels(kAddressBoxHeight, dpiY));
    view_->resize(twipsToPixels(layout.browserWidth, dpiX), twipsToPixels(layout.browserHeight, dpiY));
}

// The busy watch starts before any button acts, so a load shows "Working..." in the caption. A key
// none of the branches match only starts the watch.
void BrowserWindow::toolBarButtonClicked(const QString& key)
{
    busyWatch_->start();
    skipOnError([&] {
        if (key == QLatin1String("Back"))
            engine_->goBack();
        else if (key == QLatin1String("Forward"))
            engine_->goForward();
        else if (key == QLatin1String("Refresh"))
            engine_->refresh();
        else if (key == QLatin1String("Home"))
            engine_->navigate(startingAddress);
        else if (key == QLatin1String("Search"))
            engine_->navigate(QString::fromStdString(addressOf(endpoints_, Link::Search)));
        else if (key == QLatin1String("Stop")) {
            // The watch stops first. stop reports the halted load finished before it returns, so
            // pageLoaded's "Linkscope - " caption is then replaced by the bare page title.
            busyWatch_->stop();
            engine_->stop();
            setWindowTitle(engine_->locationName());
        }
    });
}

// Navigates to the text exactly as typed, with nothing added to it. A refused request throws to
// the caller, which skips it, but the watch has already started and runs until the engine is idle.
void BrowserWindow::addressChosen()
{
    busyWatch_->start();
    engine_->navigate(addressBox_->currentText());
}

// While the engine is busy, the caption reads "Working...". Once it is idle, the watch stops
// itself and shows the bare page title. If this runs after pageLoaded, it overwrites the
// "Linkscope - " caption.
void BrowserWindow::busyWatchTicked()
{
    if (engine_->busy()) {
        setWindowTitle(tr("Working..."));
    } else {
        busyWatch_->stop();
        setWindowTitle(engine_->locationName());
    }
}

// Each update is guarded on its own, so a failing caption still lets the address box show the
// engine's current address, replacing whatever was typed.
void BrowserWindow::pageLoaded()
{
    skipOnError([&] { setWindowTitle(QStringLiteral("Linkscope - ") + engine_->locationName()); });
    skipOnError([&] { addressBox_->setEditText(engine_->locationUrl()); });
}

void BrowserWindow::openLink(Link link)
{
    // A link neither starts the busy watch nor touches the caption or the
    // address box; the finished load updates both. A request the engine
    // refuses at once leaves everything as it was.
    skipOnError([&] { engine_->navigate(QString::fromStdString(addressOf(endpoints_, link))); });
}

// The version shown is the one the build defines, the same one --version prints.
void BrowserWindow::openAbout()
{
    about::showAbout({QStringLiteral("Linkscope"), QStringLiteral(LINKSCOPE_VERSION),
                      QString::fromLatin1(kDescription), windowIcon()});
}

}  // namespace linkscope
