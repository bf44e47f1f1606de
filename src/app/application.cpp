// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <filesystem>
#ifdef Q_OS_WIN
#include <QDesktopServices>
#include <QUrl>

#include "linkscope/endpoints.h"
#endif

#include "about/aboutbox.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/screen/screenrule.h"
#include "ui/editscreen/editscreen.h"
#include "ui/files/menusetfiles.h"
#include "ui/export/exportprogramdialog.h"
#include "ui/export/importprogramdialog.h"
#include "ui/preview/previewwindow.h"
#include "ui/palettes/palettes.h"
#include "core/files/recentsets.h"
#include "core/files/regularfile.h"

namespace barwright {

namespace {

std::filesystem::path pathOf(const QString& folder)
{
    return std::filesystem::path(QDir(folder).absolutePath().toStdU16String());
}

const QString kRecentSetsKey = QStringLiteral("recentSets");

std::unique_ptr<QSettings> settingsIn(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Barwright"), QStringLiteral("Barwright"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

Application::Application(const StartOptions& options)
    : main_(std::make_unique<MainWindow>()), settingsFile_(options.settingsFile)
{
    // The set named at start-up: its folder is the working folder from the
    // first file read on (master.txt, custom.txt, the lists).
    QString startFile;
    if (!options.setFile.isEmpty()) {
        const QFileInfo file(options.setFile);
        const QString shown = QDir::toNativeSeparators(options.setFile);
        // A device, a pipe or a folder is no set, and its folder (/dev) no
        // working folder: start-up stays where it was started.
        if (const std::string odd = notARegularFile(pathOf(file.absoluteFilePath())); !odd.empty())
            startWarning_ = QStringLiteral("barwright: cannot read %1: %2; the empty menu set is open\n")
                                .arg(shown, QString::fromStdString(odd));
        else if (QDir::setCurrent(file.absolutePath()))
            startFile = file.absoluteFilePath();
        else
            startWarning_ = QStringLiteral("barwright: cannot read %1: its folder cannot be entered; the empty "
                                           "menu set is open\n")
                                .arg(shown);
    }

    MainWindow* main = main_.get();
    main->setScreenHeightTwips(options.screenHeightTwips);
    MenuSetEditor editor;
    editor.window = main;
    editor.state = &main->state();
    editor.commitFocusedBox = [main] { main->commitFocusedBox(); };
    editor.clearMenuSet = [main] { main->clearMenuSet(); };
    editor.showCurrentMenu = [main] { main->showCurrentMenu(); };
    editor.storeCurrentMenu = [main] { main->storeCurrentMenu(); };
    editor.rebuildProgram = [main] { main->rebuildProgram(); };
    editor.setCaptionFile = [main](const std::string& fileName) { main->setCaptionFile(fileName); };
    editor.confirmDiscardChanges = [main] { return main->confirmDiscardChanges(); };
    files_ = new MenuSetFiles(std::move(editor), this);
    // The question's Save. The edit screen is left first: a save stores the
    // main screen's boxes, which show the set again only then.
    main->setSaveForQuestion([this] {
        if (editScreen_ && editScreen_->isVisible())
            editScreen_->leave();
        return files_->saveBeforeDiscarding();
    });

    main->onCommand(MenuCommand::Open, files_, [files = files_] { files->showOpenFile(); });
    main->onCommand(MenuCommand::SaveAs, files_, [files = files_] { files->showSaveAs(); });
    main->onCommand(MenuCommand::Save, files_, [files = files_] { files->save(); });
    // Clearing the set empties the Save As name box at its place among the
    // clearing steps: a direct connection keeps that order.
    connect(main, &MainWindow::menuSetCleared, files_, &MenuSetFiles::clearSaveAsName, Qt::DirectConnection);

    PaletteHost host;
    host.window = main;
    host.panelParent = main->centralWidget();
    host.twipsRect = [main](int l, int t, int w, int h) { return main->twipsRect(l, t, w, h); };
    host.addPanel = [main](QWidget* frame) { main->addPanel(frame); };
    host.showPanel = [main](QWidget* frame) { main->showPanel(frame); };
    host.routeMenuShortcuts = [main](QWidget* box) { main->routeMenuShortcuts(box); };
    host.screenHeightTwips = [main] { return main->screenHeightTwips(); };
    host.toolsOpen = &main->state().toolsOpen;
    host.folders.working = pathOf(QDir::currentPath());
    host.folders.shipped = options.shippedData.isEmpty()
                               ? shippedFolderBeside(pathOf(QCoreApplication::applicationDirPath()))
                               : pathOf(options.shippedData);
    palettes_ = new Palettes(std::move(host), this);
    main->onCommand(MenuCommand::ViewSymbols, palettes_, [palettes = palettes_] { palettes->viewSymbols(); });
    main->onCommand(MenuCommand::ViewAllCommands, palettes_, [palettes = palettes_] { palettes->viewAllCommands(); });
    main->onCommand(MenuCommand::ViewCustomCommands, palettes_,
                    [palettes = palettes_] { palettes->viewCustomCommands(); });
    main->onCommand(MenuCommand::ToggleAllTools, palettes_, [palettes = palettes_] { palettes->toggleTools(); });

    // Closing the main window closes the palette windows, then Save As,
    // then Open File: connected in that order.
    connect(main, &MainWindow::closing, palettes_, &Palettes::closeWindows);
    connect(main, &MainWindow::closing, files_, &MenuSetFiles::closeWindows);

    main->onCommand(MenuCommand::About, this, [this] { showAbout(); });
    main->onCommand(MenuCommand::OnlineHelp, this, [this] { startLinkscope(); });

    main->onCommand(MenuCommand::ExportProgram, this, [this] { exportProgram(); });
    main->onCommand(MenuCommand::ImportProgram, this, [this] { importProgram(); });
    main->onCommand(MenuCommand::ImportClipboard, this, [this] { importFromClipboard(); });

    // The preview exists only while it is open, so a closed preview costs
    // nothing at any edit.
    main->onCommand(MenuCommand::Preview, this, [this](bool on) { showPreview(on); });
    connect(main, &MainWindow::menuSetChanged, this, &Application::updatePreview);
    connect(main, &MainWindow::currentItemChanged, this, &Application::updatePreview);

    // The edit screen covers the main window; the file windows must not
    // act on the set while it has the set in hand.
    main->onCommand(MenuCommand::EditScreenToggle, this, [this] { editScreen().toggle(); });

    // Start-up: the window's own steps, the symbol panel's list, the master
    // item list, then by the screen's height the palette windows or the
    // panels' other two lists.
    main->startUp();
    // The master list stays with the folder it was read from, also when
    // File > "Change Folder..." picks another for the menu sets.
    masterFile_ = pathOf(QDir::currentPath()) / kMasterFileName;
    // The lists come right after the main window's first frame, which
    // need not wait for them (their fonts' fallbacks are slow to find).
    main->installEventFilter(this);

    connectFileEntries();
    if (!startFile.isEmpty())
        openStartFile(startFile);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == main_.get() && event->type() == QEvent::Paint && !startUpFinished_ && !finishQueued_) {
        // Queued: the frame being painted is flushed to the screen first.
        finishQueued_ = true;
        QMetaObject::invokeMethod(this, &Application::finishStartUp, Qt::QueuedConnection);
    }
    return false;
}

void Application::finishStartUp()
{
    if (startUpFinished_)
        return;
    startUpFinished_ = true;
    main_->removeEventFilter(this);
    // Every window of the program (palettes, file windows, messages, the
    // about box) shows the program's icon. It comes as barwright.svg drawn
    // at the sizes a window system takes a scalable icon at (16 to 128
    // pixels), so showing it loads no SVG support (a quarter megabyte).
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/icons/barwright-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    main_->setWindowIcon(icon);
    palettes_->loadSymbols();
    loadMasterFile(master_, masterFile_);
    palettes_->startUp(isLargeScreen(main_->screenHeightTwips()));
}

void Application::connectFileEntries()
{
    MainWindow* main = main_.get();
    main->onCommand(MenuCommand::ChangeFolder, files_, [files = files_] { files->changeFolder(); });
    // The same way as a name opened from the Open File window.
    connect(main, &MainWindow::recentSetChosen, files_, [files = files_](const QString& path) { files->openSet(path); });
    connect(files_, &MenuSetFiles::setFileUsed, this, &Application::rememberSet);
    fillRecentSets();
    main->onCommand(MenuCommand::UserGuide, this, [this] { showUserGuide(); });
}

void Application::openStartFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        startWarning_ = QStringLiteral("barwright: cannot read %1: %2; it opens as the empty menu set\n")
                            .arg(shown, file.errorString());
    file.close();
    // As Open File opens a name of its list.
    files_->openSet(path);
}

QStringList Application::recentSets() const
{
    return settingsIn(settingsFile_)->value(kRecentSetsKey).toStringList();
}

void Application::rememberSet(const QString& path)
{
    // Only a set that is there to open again.
    if (!isRegularFile(pathOf(path)))
        return;
    std::vector<std::string> recent;
    for (const QString& earlier : recentSets())
        recent.push_back(earlier.toStdString());
    QStringList kept;
    for (const std::string& entry : withRecentSet(recent, path.toStdString()))
        kept << QString::fromStdString(entry);
    settingsIn(settingsFile_)->setValue(kRecentSetsKey, kept);
    fillRecentSets();
}

void Application::fillRecentSets()
{
    main_->setRecentSets(recentSets().mid(0, static_cast<qsizetype>(kRecentSetsKept)));
}

void Application::showUserGuide()
{
    if (!userGuide_) {
        auto* window = new QWidget(main_.get(), Qt::Window);
        window->setObjectName(QStringLiteral("UserGuide"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Barwright User Guide"));
        auto* text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("UserGuideText"));
        text->setOpenExternalLinks(true);
        QFile guide(QStringLiteral(":/docs/userguide.md"));
        if (guide.open(QIODevice::ReadOnly))
            text->setMarkdown(QString::fromUtf8(guide.readAll()));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        window->resize(560, 600);
        userGuide_ = window;
        palettes_->placeBeside(window);
    }
    userGuide_->show();
    userGuide_->raise();
    userGuide_->activateWindow();
}

EditScreen& Application::editScreen()
{
    finishStartUp();  // the master item list it works on
    if (!editScreen_) {
        // The edit screen covers the main window; the file windows must not
        // act on the set while it has the set in hand.
        MainWindow* main = main_.get();
        EditScreenHost host;
        host.panelParent = main->centralWidget();
        host.set = &main->state().set;
        host.calcFont = main->calcTextFont();
        host.twipsRect = [main](int l, int t, int w, int h) { return main->twipsRect(l, t, w, h); };
        host.routeMenuShortcuts = [main](QWidget* box) { main->routeMenuShortcuts(box); };
        host.showPanel = [main](QWidget* frame) { main->showPanel(frame); };
        host.setChanged = [main] { main->notifyMenuSetChanged(); };
        host.showMainScreen = [main] { main->showMainScreen(); };
        editScreen_ = new EditScreen(std::move(host), master_);
        editScreen_->setMasterFile(masterFile_);
        main->addPanel(editScreen_, MainWindow::PanelPlace::Covering);
        // The menu entries the screen has no use for are off while it shows.
        connect(editScreen_, &EditScreen::showingChanged, main, &MainWindow::setEditScreenShowing);
        connect(editScreen_, &EditScreen::showingChanged, files_,
                [files = files_](bool showing) { files->setFileActionsEnabled(!showing); });
    }
    return *editScreen_;
}

ToolbarPreviewWindow* Application::preview() const
{
    return preview_.data();
}

void Application::showPreview(bool on)
{
    if (!on) {
        if (preview_)
            preview_->close();
        return;
    }
    if (!preview_) {
        preview_ = new ToolbarPreviewWindow(main_.get());
        preview_->setAttribute(Qt::WA_DeleteOnClose);
        connect(preview_, &ToolbarPreviewWindow::setRequested, this, &Application::updatePreview);
        // The window is only a QObject by now: forget it before the menu
        // entry's toggle looks at it.
        // When the main window goes first, the preview goes with it, as its
        // child: by then there is no entry left to uncheck.
        connect(preview_, &QObject::destroyed, this, [this] {
            preview_.clear();
            if (main_)
                main_->setCommandChecked(MenuCommand::Preview, false);
        });
        // Beside the main window, clear of it and of the palette windows
        // where the screen has room.
        preview_->adjustSize();
        palettes_->placeBeside(preview_);
    }
    preview_->show();
    preview_->raise();
}

QString Application::linkscopePath() const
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

void Application::setLinkscopePath(const QString& path)
{
    linkscopePath_ = path;
}

void Application::startLinkscope()
{
    const QString caption = QStringLiteral("Barwright");
#ifdef Q_OS_WIN
    // Linkscope is not built for Windows: its start page opens in the
    // system's browser instead.
    const QUrl start(QString::fromStdString(
        linkscope::addressOf(linkscope::defaultEndpoints(), linkscope::Link::StartPage)));
    if (!QDesktopServices::openUrl(start))
        QMessageBox::warning(main_.get(), caption, tr("The start page could not be opened.\n\n%1").arg(start.toString()));
    return;
#endif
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
    QMessageBox::warning(main_.get(), caption,
                         tr("Linkscope could not be started.\n\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void Application::showAbout()
{
    about::showAbout({QStringLiteral("Barwright"), QStringLiteral(BARWRIGHT_VERSION),
                      QStringLiteral("Barwright for Windows was developed to enable the user to quickly create, "
                                     "load, save and trade menus for the TI-89 and TI-92 Calculator. "),
                      main_->windowIcon()});
}

void Application::updatePreview()
{
    if (!preview_)
        return;
    const EditorState& state = main_->state();
    preview_->showSet(state.set, state.kind, state.set.currentMenu, state.set.currentItem);
}

void Application::exportProgram(bool nativeDialog)
{
    MainWindow* main = main_.get();
    main->commitFocusedBox();
    // The program is named after the file the caption names, if any.
    const QString setFile = QString::fromStdString(main->state().captionFile);

    ExportProgramDialog dialog(main);
    dialog.setNativeFileDialog(nativeDialog);
    dialog.run(main->state().set, main->state().kind, setFile);
}

void Application::importProgram(bool nativeDialog)
{
    ImportProgramDialog dialog(main_.get());
    dialog.setNativeFileDialog(nativeDialog);
    QString fileName;
    if (const std::optional<ImportedProgram> program = dialog.fromFile(&fileName))
        putImported(*program, fileName);
}

void Application::importFromClipboard()
{
    ImportProgramDialog dialog(main_.get());
    if (const std::optional<ImportedProgram> program = dialog.fromClipboard())
        putImported(*program, {});
}

void Application::putImported(const ImportedProgram& program, const QString& fileName)
{
    // The set goes in as a loaded file's does; then the kind it was read as
    // is selected, which rebuilds the program box in that kind.
    MainWindow* main = main_.get();
    if (files_->importSet(program.set, fileName))
        main->chooseKind(program.kind);
}

Application::~Application()
{
    // The file windows are children of the main window: they go with it,
    // before the object that wires them.
    main_.reset();
}

}  // namespace barwright
