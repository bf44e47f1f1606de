#include "files/menusetfiles.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "editor/editorstate.h"
#include "files/datfile.h"
#include "files/filenames.h"
#include "files/filerules.h"
#include "files/filewindows.h"
#include "files/regularfile.h"
#include "palettes/wholefile.h"

namespace barwright {
namespace {

const QString kCaption = QStringLiteral("Barwright");

std::filesystem::path localPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string toUtf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

}  // namespace

MenuSetFiles::MenuSetFiles(MenuSetEditor editor, QObject* parent) : QObject(parent), editor_(std::move(editor)) {}

OpenFileWindow* MenuSetFiles::openFileWindow()
{
    if (!openFile_) {
        openFile_ = new OpenFileWindow(editor_.window);
        connect(openFile_->FileListing, &QListWidget::itemSelectionChanged, this, [this] {
            // The name picked here is the one Open and Delete act on.
            const QString name = SelectedFileName(openFile_->FileListing);
            if (!name.isEmpty())
                editor_.state->CurrentFile = toUtf8(name);
        });
        connect(openFile_->CommandLoad, &QPushButton::clicked, this, &MenuSetFiles::openClicked);
        connect(openFile_->DeleteFileCmd, &QPushButton::clicked, this, &MenuSetFiles::deleteClicked);
        connect(openFile_->ExitLoad, &QPushButton::clicked, openFile_, &QWidget::hide);
        applyFileActionsEnabled();
    }
    return openFile_;
}

SaveAsWindow* MenuSetFiles::saveAsWindow()
{
    if (!saveAs_) {
        saveAs_ = new SaveAsWindow(editor_.window);
        connect(saveAs_->Command1, &QPushButton::clicked, this, &MenuSetFiles::saveAsClicked);
        connect(saveAs_->ExitLoad, &QPushButton::clicked, saveAs_, &QWidget::hide);
        applyFileActionsEnabled();
        saveAs_->FileNameTxt->setText(saveAsName_);
        // A window closed by its close box comes back fresh.
        connect(saveAs_, &QObject::destroyed, this, [this] { saveAsName_.clear(); });
    }
    return saveAs_;
}

void MenuSetFiles::showOpenFile()
{
    OpenFileWindow* w = openFileWindow();
    w->show();
    RefreshFileListing(w->FileListing);
    w->raise();
    w->activateWindow();
}

void MenuSetFiles::showSaveAs()
{
    SaveAsWindow* w = saveAsWindow();
    w->show();
    w->raise();
    w->activateWindow();
}

void MenuSetFiles::clearSaveAsName()
{
    setSaveAsName({});
}

void MenuSetFiles::setSaveAsName(const QString& name)
{
    // Until the window is first needed the name waits here.
    saveAsName_ = name;
    if (saveAs_)
        saveAs_->FileNameTxt->setText(name);
}

void MenuSetFiles::closeWindows()
{
    if (saveAs_)
        saveAs_->close();
    if (openFile_)
        openFile_->close();
}

void MenuSetFiles::setFileActionsEnabled(bool enabled)
{
    fileActionsEnabled_ = enabled;
    applyFileActionsEnabled();
}

void MenuSetFiles::applyFileActionsEnabled()
{
    if (openFile_) {
        openFile_->CommandLoad->setEnabled(fileActionsEnabled_);
        openFile_->DeleteFileCmd->setEnabled(fileActionsEnabled_);
    }
    if (saveAs_)
        saveAs_->Command1->setEnabled(fileActionsEnabled_);
}

void MenuSetFiles::refreshSaveAsList()
{
    if (saveAs_)
        RefreshFileListing(saveAs_->FileListing);
}

void MenuSetFiles::setCaption(const QString& fileName)
{
    editor_.window->setWindowTitle(fromUtf8(WindowCaption(toUtf8(fileName))));
}

// ---- the file operations -------------------------------------------------

void MenuSetFiles::LoadFile()
{
    EditorState& state = *editor_.state;
    if (state.CurrentFile.empty())
        return;
    editor_.clearMenuSet();
    const std::string proposed = LoadCurrentFile(state, localPath(fromUtf8(state.CurrentFile)));
    editor_.showCurrentMenu();
    editor_.generateProgram();
    setSaveAsName(fromUtf8(proposed));
}

bool MenuSetFiles::ImportSet(const MenuSet& set, const QString& fileName)
{
    if (!fileActionsEnabled_)
        return false;
    // The steps of LoadFile, with the imported menus in place of the file's.
    // The set belongs to no menu-set file yet: the program file named in
    // the caption is never written as one.
    EditorState& state = *editor_.state;
    editor_.clearMenuSet();
    for (int m = 1; m <= kMaxMenus; ++m)
        state.Set.Menus[m] = m <= set.MenuCount ? set.Menus[m] : ToolbarMenu{};
    state.Set.MenuCount = set.MenuCount;
    state.Set.CurrentMenu = 1;
    state.Set.CurrentItem = 1;
    editor_.showCurrentMenu();
    editor_.generateProgram();
    setCaption(fileName);
    setSaveAsName(fromUtf8(NameBeforeFirstDot(toUtf8(fileName))));
    return true;
}

bool MenuSetFiles::SaveFile()
{
    // What the focused box holds counts, as if it had been left: a name
    // typed into menu 1's box names the set.
    editor_.commitFocusedBox();
    if (!MenuOneIsNamed(editor_.state->Set)) {
        tell(saveAs_, QString::fromUtf8(kNothingSavedNoName),
             QStringLiteral("Type a name into \"Menu:\" on menu 1, then save again."));
        return false;
    }
    editor_.storeCurrentMenu();
    editor_.generateProgram();
    // The box as it stands ("" included, which saves as ".dat").
    const std::string fileName = DatFileNameFor(toUtf8(saveAsWindow()->FileNameTxt->text()));
    if (const std::string problem = FileNameProblem(fileName); !problem.empty()) {
        tellFailure(saveAs_, QStringLiteral("Cannot save the menu set as"), fromUtf8(fileName), fromUtf8(problem));
        return false;
    }
    return SaveMenu2Disk(fromUtf8(fileName));
}

bool MenuSetFiles::SaveMenu2Disk(const QString& name)
{
    EditorState& state = *editor_.state;
    state.FileName = toUtf8(name);
    // Written whole or not at all: the old file stays until the new one is
    // complete.
    // The reason is the system's own ("No space left on device").
    const std::string reason = WriteWholeFile(localPath(name), WriteMenuSet(state.Set));
    if (!reason.empty()) {
        tellFailure(saveAs_, QStringLiteral("Could not save the menu set to"), name, fromUtf8(reason));
        return false;
    }
    return true;
}

bool MenuSetFiles::DeleteFile()
{
    EditorState& state = *editor_.state;
    const QString name = fromUtf8(state.CurrentFile);
    const std::string problem = DeleteCurrentFile(state, localPath(name));
    if (!problem.empty())
        tellFailure(openFile_, QStringLiteral("Could not delete"), name, fromUtf8(problem));
    refreshSaveAsList();
    return problem.empty();
}

void MenuSetFiles::tell(QWidget* over, const QString& text, const QString& informative)
{
    QMessageBox box(QMessageBox::Warning, kCaption, text, QMessageBox::Ok, over ? over : editor_.window);
    box.setInformativeText(informative);
    box.exec();
}

void MenuSetFiles::tellFailure(QWidget* over, const QString& what, const QString& fileName, const QString& reason)
{
    tell(over, QStringLiteral("%1 \"%2\": %3.").arg(what, fileName, reason),
         QStringLiteral("The menu set you are editing is unchanged."));
}

// ---- the buttons of the two windows ----------------------------------------

void MenuSetFiles::openClicked()
{
    if (!fileActionsEnabled_)
        return;
    OpenFileWindow* w = openFileWindow();
    const QString selected = SelectedFileName(w->FileListing);
    if (selected.isEmpty())
        return;
    // A name that came to stand for a device or a pipe since the list was
    // read is refused before the set is touched.
    if (const std::string problem = NotARegularFile(localPath(selected)); !problem.empty()) {
        tellFailure(w, QStringLiteral("Could not open"), selected, fromUtf8(problem));
        RefreshFileListing(w->FileListing);
        return;
    }
    setCaption(selected);
    LoadFile();
    w->hide();
    w->FileListing->clearSelection();
    w->FileListing->setCurrentRow(-1);
}

void MenuSetFiles::deleteClicked()
{
    if (!fileActionsEnabled_)
        return;
    OpenFileWindow* w = openFileWindow();
    if (SelectedFileName(w->FileListing).isEmpty())
        return;
    QMessageBox ask(QMessageBox::Critical, QStringLiteral("Verify Delete"),
                    QStringLiteral("Are you sure you sure you want to delete the file ?"),
                    QMessageBox::Yes | QMessageBox::No, w);
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    DeleteFile();
    RefreshFileListing(w->FileListing);
}

void MenuSetFiles::saveAsClicked()
{
    if (!fileActionsEnabled_)
        return;
    SaveAsWindow* w = saveAsWindow();
    const SaveName plan = PlanSaveName(toUtf8(w->FileNameTxt->text()));
    if (plan.What == SaveName::Outcome::Nothing)
        return;
    w->FileNameTxt->setText(fromUtf8(plan.Shown));
    // A name that would leave the current directory is refused before
    // anything changes.
    if (plan.What == SaveName::Outcome::Refused) {
        tellFailure(w, QStringLiteral("Cannot save the menu set as"), fromUtf8(plan.FileName),
                    fromUtf8(plan.Problem));
        return;
    }
    const bool written = SaveFile();
    refreshSaveAsList();
    if (!written)
        return;  // the caption names only a file really written; the window stays for another try
    setCaption(fromUtf8(plan.FileName));
    w->hide();
}

}  // namespace barwright
