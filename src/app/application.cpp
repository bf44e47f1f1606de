#include "app/application.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <filesystem>

#include "editor/mainform.h"
#include "editor/screenrule.h"
#include "files/menusetfiles.h"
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

    // Start-up: the window's own steps, the symbol panel's list, then by the
    // screen's height the palette windows or the panels' other two lists.
    main->startUp();
    palettes_->loadSymbols();
    palettes_->startUp(IsLargeScreen(main->screenHeightTwips()));
}

Application::~Application()
{
    // The file windows are children of the main window: they go with it,
    // before the object that wires them.
    main_.reset();
}

}  // namespace barwright
