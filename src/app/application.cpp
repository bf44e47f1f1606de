#include "app/application.h"

#include <QAction>

#include "editor/mainform.h"
#include "files/menusetfiles.h"

namespace barwright {

Application::Application() : main_(std::make_unique<MainForm>())
{
    MainForm* main = main_.get();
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
    connect(main, &MainForm::closing, files_, &MenuSetFiles::closeWindows);

    main->startUp();
}

Application::~Application()
{
    // The file windows are children of the main window: they go with it,
    // before the object that wires them.
    main_.reset();
}

}  // namespace barwright
