// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <filesystem>

#include "about/frmabout.h"
#include "ui/mainwindow/mainform.h"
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
    : main_(std::make_unique<MainForm>()), settingsFile_(options.settingsFile)
{
    // The set named at start-up: its folder is the working folder from the
    // first file read on (master.txt, custom.txt, the lists).
    QString startFile;
    if (!options.setFile.isEmpty()) {
        const QFileInfo file(options.setFile);
        const QString shown = QDir::toNativeSeparators(options.setFile);
        // A device, a pipe or a folder is no set, and its folder (/dev) no
        // working folder: start-up stays where it was started.
        if (const std::string odd = NotARegularFile(pathOf(file.absoluteFilePath())); !odd.empty())
            startWarning_ = QStringLiteral("barwright: cannot read %1: %2; the empty menu set is open\n")
                                .arg(shown, QString::fromStdString(odd));
        else if (QDir::setCurrent(file.absolutePath()))
            startFile = file.absoluteFilePath();
        else
            startWarning_ = QStringLiteral("barwright: cannot read %1: its folder cannot be entered; the empty "
                                           "menu set is open\n")
                                .arg(shown);
    }

    MainForm* main = main_.get();
    main->setScreenHeightTwips(options.screenHeightTwips);
    MenuSetEditor editor;
    editor.window = main;
    editor.state = &main->state();
    editor.commitFocusedBox = [main] { main->commitFocusedBox(); };
    editor.clearMenuSet = [main] { main->ClearMenuSet(); };
    editor.showCurrentMenu = [main] { main->ShowCurrentMenu(); };
    editor.storeCurrentMenu = [main] { main->StoreCurrentMenu(); };
    editor.generateProgram = [main] { main->GenerateProgram(); };
    editor.confirmDiscardChanges = [main] { return main->confirmDiscardChanges(); };
    files_ = new MenuSetFiles(std::move(editor), this);
    // The question's Save. The edit screen is left first: a save stores the
    // main screen's boxes, which show the set again only then.
    main->setSaveForQuestion([this] {
        if (editScreen_ && editScreen_->isVisible())
            editScreen_->LeaveEditScreen();
        return files_->saveBeforeDiscarding();
    });

    connect(main->OpenFileMenu, &QAction::triggered, files_, &MenuSetFiles::showOpenFile);
    connect(main->SaveAsMenu, &QAction::triggered, files_, &MenuSetFiles::showSaveAs);
    connect(main->SaveMenu, &QAction::triggered, files_, [files = files_] { files->Save(); });
    // Clearing the set empties the Save As name box at its place among the
    // clearing steps: a direct connection keeps that order.
    connect(main, &MainForm::menuSetCleared, files_, &MenuSetFiles::clearSaveAsName, Qt::DirectConnection);

    PaletteHost host;
    host.window = main;
    host.panelParent = main->centralWidget();
    host.twipsRect = [main](int l, int t, int w, int h) { return main->twipsRect(l, t, w, h); };
    host.addPanel = [main](QWidget* frame) { main->addPanel(frame); };
    host.showPanel = [main](QWidget* frame) { main->ShowPanel(frame); };
    host.routeMenuShortcuts = [main](QWidget* box) { main->routeMenuShortcuts(box); };
    host.screenHeightTwips = [main] { return main->screenHeightTwips(); };
    host.toggleTools = &main->state().ToggleTools;
    host.folders.working = pathOf(QDir::currentPath());
    host.folders.shipped = options.shippedData.isEmpty()
                               ? ShippedFolderBeside(pathOf(QCoreApplication::applicationDirPath()))
                               : pathOf(options.shippedData);
    palettes_ = new Palettes(std::move(host), this);
    connect(main->ViewSymbolsMenu, &QAction::triggered, palettes_, &Palettes::viewSymbols);
    connect(main->ViewAllCommandsMenu, &QAction::triggered, palettes_, &Palettes::viewAllCommands);
    connect(main->ViewCustomCommands, &QAction::triggered, palettes_, &Palettes::viewCustomCommands);
    connect(main->ToggleAllTools, &QAction::triggered, palettes_, &Palettes::toggleTools);

    // Closing the main window closes the palette windows, then Save As,
    // then Open File: connected in that order.
    connect(main, &MainForm::closing, palettes_, &Palettes::closeWindows);
    connect(main, &MainForm::closing, files_, &MenuSetFiles::closeWindows);

    connect(main->aboutmenu, &QAction::triggered, this, &Application::showAbout);

    connect(main->exportProgramMenu, &QAction::triggered, this, [this] { exportProgram(); });
    connect(main->importProgramMenu, &QAction::triggered, this, [this] { importProgram(); });
    connect(main->importClipboardMenu, &QAction::triggered, this, &Application::importFromClipboard);

    // The preview exists only while it is open, so a closed preview costs
    // nothing at any edit.
    main->previewMenu->setCheckable(true);
    connect(main->previewMenu, &QAction::toggled, this, &Application::showPreview);
    connect(main, &MainForm::menuSetChanged, this, &Application::updatePreview);
    connect(main, &MainForm::currentItemChanged, this, &Application::updatePreview);

    // The edit screen covers the main window; the file windows must not
    // act on the set while it has the set in hand.
    connect(main->EditMenuesScreenMenu, &QAction::triggered, this, [this] { editScreen().toggle(); });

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

    addFileEntries();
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
    // about box) shows the program's icon; reading it loads the SVG
    // support, which the first frame need not wait for.
    const QIcon icon(QStringLiteral(":/icons/barwright.svg"));
    QApplication::setWindowIcon(icon);
    main_->setWindowIcon(icon);
    palettes_->loadSymbols();
    LoadMasterFile(master_, masterFile_);
    palettes_->startUp(IsLargeScreen(main_->screenHeightTwips()));
}

void Application::addFileEntries()
{
    MainForm* main = main_.get();
    QMenu* file = main->FileMenubar;
    changeFolderMenu_ = new QAction(QStringLiteral("Change Folder..."), file);
    changeFolderMenu_->setObjectName(QStringLiteral("ChangeFolderMenu"));
    file->insertAction(main->ExitMenubar, changeFolderMenu_);
    connect(changeFolderMenu_, &QAction::triggered, files_, &MenuSetFiles::changeFolder);

    recentSetsMenu_ = new QMenu(QStringLiteral("Recent Sets"), file);
    recentSetsMenu_->setObjectName(QStringLiteral("RecentSetsMenu"));
    file->insertMenu(main->ExitMenubar, recentSetsMenu_);
    file->insertSeparator(main->ExitMenubar);
    connect(files_, &MenuSetFiles::setFileUsed, this, &Application::rememberSet);
    // Off with Open (the edit screen has the set in hand).
    connect(main->OpenFileMenu, &QAction::enabledChanged, this, [this] { fillRecentSets(); });
    connect(main->OpenFileMenu, &QAction::enabledChanged, changeFolderMenu_, &QAction::setEnabled);
    fillRecentSets();

    userGuideMenu_ = new QAction(QStringLiteral("User Guide"), main->helpmenubar);
    userGuideMenu_->setObjectName(QStringLiteral("UserGuideMenu"));
    main->helpmenubar->insertAction(main->aboutmenu, userGuideMenu_);
    connect(userGuideMenu_, &QAction::triggered, this, &Application::showUserGuide);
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
    if (!IsRegularFile(pathOf(path)))
        return;
    std::vector<std::string> recent;
    for (const QString& earlier : recentSets())
        recent.push_back(earlier.toStdString());
    QStringList kept;
    for (const std::string& entry : WithRecentSet(recent, path.toStdString()))
        kept << QString::fromStdString(entry);
    settingsIn(settingsFile_)->setValue(kRecentSetsKey, kept);
    fillRecentSets();
}

void Application::fillRecentSets()
{
    recentSetsMenu_->clear();
    const QStringList recent = recentSets();
    int number = 0;
    for (const QString& path : recent) {
        if (number == static_cast<int>(kRecentSetsKept))
            break;
        ++number;
        // An "&" of the path shows as itself, not as a mnemonic mark.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentSetsMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        entry->setObjectName(QStringLiteral("RecentSet%1").arg(number));
        // The same way as a name opened from the Open File window.
        connect(entry, &QAction::triggered, this, [this, path] { files_->openSet(path); });
    }
    recentSetsMenu_->setEnabled(!recent.isEmpty() && main_->OpenFileMenu->isEnabled());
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
        MainForm* main = main_.get();
        editScreen_ = new EditScreen(*main, master_);
        editScreen_->setMasterFile(masterFile_);
        main->addPanel(editScreen_, MainForm::PanelPlace::Covering);
        connect(editScreen_, &EditScreen::showingChanged, files_,
                [files = files_](bool showing) { files->setFileActionsEnabled(!showing); });
        // Nor may an import replace it.
        connect(editScreen_, &EditScreen::showingChanged, main, [main](bool showing) {
            main->importProgramMenu->setEnabled(!showing);
            main->importClipboardMenu->setEnabled(!showing);
        });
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
                main_->previewMenu->setChecked(false);
        });
        // Beside the main window, clear of it and of the palette windows
        // where the screen has room.
        preview_->adjustSize();
        palettes_->placeBeside(preview_);
    }
    preview_->show();
    preview_->raise();
}

void Application::showAbout()
{
    about::ShowAbout({QStringLiteral("Barwright"), QStringLiteral(BARWRIGHT_VERSION),
                      QStringLiteral("Barwright for Windows was developed to enable the user to quickly create, "
                                     "load, save and trade menus for the TI-89 and TI-92 Calculator. "),
                      main_->windowIcon()});
}

void Application::updatePreview()
{
    if (!preview_)
        return;
    const EditorState& state = main_->state();
    preview_->showSet(state.Set, state.Kind, state.Set.CurrentMenu, state.Set.CurrentItem);
}

void Application::exportProgram(bool nativeDialog)
{
    MainForm* main = main_.get();
    main->commitFocusedBox();
    // The set's name is the file named in the caption, if any.
    const QString plain = QString::fromStdString(WindowCaption({}));
    const QString caption = main->windowTitle();
    const QString prefix = plain + QStringLiteral(" - ");
    const QString setFile = caption.startsWith(prefix) ? caption.mid(prefix.size()) : QString();

    ExportProgramDialog dialog(main);
    dialog.setNativeFileDialog(nativeDialog);
    dialog.run(main->state().Set, main->state().Kind, setFile);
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
    MainForm* main = main_.get();
    if (files_->ImportSet(program.Set, fileName))
        main->ProgramOption[static_cast<int>(program.Kind)]->click();
}

Application::~Application()
{
    // The file windows are children of the main window: they go with it,
    // before the object that wires them.
    main_.reset();
}

}  // namespace barwright
