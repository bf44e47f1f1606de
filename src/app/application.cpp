#include "app/application.h"

#include <QAction>

#include "editor/mainform.h"
#include "files/menusetfiles.h"
#include "generate/exportprogramdialog.h"
#include "preview/previewwindow.h"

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

    connect(main->exportProgramMenu, &QAction::triggered, this, [this] { exportProgram(); });

    // The preview exists only while it is open, so a closed preview costs
    // nothing at any edit.
    main->previewMenu->setCheckable(true);
    connect(main->previewMenu, &QAction::toggled, this, &Application::showPreview);
    connect(main, &MainForm::menuSetChanged, this, &Application::updatePreview);
    connect(main, &MainForm::currentItemChanged, this, &Application::updatePreview);

    main->startUp();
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
        connect(preview_, &QObject::destroyed, this, [this] {
            preview_.clear();
            main_->previewMenu->setChecked(false);
        });
        // Beside the main window, at its right edge.
        const QRect frame = main_->frameGeometry();
        preview_->move(frame.right() + 1, frame.top());
    }
    preview_->show();
    preview_->raise();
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

Application::~Application()
{
    // The file windows are children of the main window: they go with it,
    // before the object that wires them.
    main_.reset();
}

}  // namespace barwright
