#include "app/application.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <filesystem>

#include "about/frmabout.h"
#include "editor/mainform.h"
#include "editor/screenrule.h"
#include "editscreen/editscreen.h"
#include "files/menusetfiles.h"
#include "generate/exportprogramdialog.h"
#include "generate/importprogramdialog.h"
#include "preview/previewwindow.h"
#include "palettes/palettes.h"

namespace barwright {

namespace {

std::filesystem::path pathOf(const QString& folder)
{
    return std::filesystem::path(QDir(folder).absolutePath().toStdU16String());
}

}  // namespace

Application::Application(const StartOptions& options) : main_(std::make_unique<MainForm>())
{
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
    files_ = new MenuSetFiles(std::move(editor), this);

    connect(main->OpenFileMenu, &QAction::triggered, files_, &MenuSetFiles::showOpenFile);
    connect(main->SaveAsMenu, &QAction::triggered, files_, &MenuSetFiles::showSaveAs);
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
    palettes_->loadSymbols();
    LoadMasterFile(master_, kMasterFileName);
    palettes_->startUp(IsLargeScreen(main->screenHeightTwips()));
}

EditScreen& Application::editScreen()
{
    if (!editScreen_) {
        // The edit screen covers the main window; the file windows must not
        // act on the set while it has the set in hand.
        MainForm* main = main_.get();
        editScreen_ = new EditScreen(*main, master_);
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
