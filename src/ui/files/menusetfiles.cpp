// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/menusetfiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "core/editor/editorstate.h"
#include "core/files/datfile.h"
#include "core/files/filenames.h"
#include "core/files/filerules.h"
#include "ui/files/filewindows.h"
#include "core/files/regularfile.h"
#include "core/files/wholefile.h"

#include "ui/common/localpath.h"

namespace barwright {
namespace {

const QString kCaption = QStringLiteral("Barwright");


std::string toUtf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

}  // namespace

MenuSetFiles::MenuSetFiles(MenuSetEditor editor, QObject* parent) : QObject(parent), editor_(std::move(editor))
{
    folderChooser_ = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, QStringLiteral("Change Folder"), start);
    };
}

OpenFileWindow* MenuSetFiles::openFileWindow()
{
    if (!openFile_) {
        openFile_ = new OpenFileWindow(editor_.window);
        connect(openFile_->fileListing, &QListWidget::itemSelectionChanged, this, [this] {
            // The name picked here is the one Open and Delete act on.
            const QString name = selectedFileName(openFile_->fileListing);
            if (!name.isEmpty())
                editor_.state->currentFile = toUtf8(name);
        });
        connect(openFile_->openButton, &QPushButton::clicked, this, &MenuSetFiles::openClicked);
        connect(openFile_->deleteButton, &QPushButton::clicked, this, &MenuSetFiles::deleteClicked);
        connect(openFile_->cancelButton, &QPushButton::clicked, openFile_, &QWidget::hide);
        applyFileActionsEnabled();
    }
    return openFile_;
}

SaveAsWindow* MenuSetFiles::saveAsWindow()
{
    if (!saveAs_) {
        saveAs_ = new SaveAsWindow(editor_.window);
        connect(saveAs_->saveButton, &QPushButton::clicked, this, &MenuSetFiles::saveAsClicked);
        connect(saveAs_->cancelButton, &QPushButton::clicked, saveAs_, &QWidget::hide);
        applyFileActionsEnabled();
        saveAs_->fileNameBox->setText(saveAsName_);
        // A window closed by its close box comes back fresh.
        connect(saveAs_, &QObject::destroyed, this, [this] { saveAsName_.clear(); });
    }
    return saveAs_;
}

void MenuSetFiles::showOpenFile()
{
    OpenFileWindow* w = openFileWindow();
    w->show();
    refreshFileListing(w->fileListing);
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
        saveAs_->fileNameBox->setText(name);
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
        openFile_->openButton->setEnabled(fileActionsEnabled_);
        openFile_->deleteButton->setEnabled(fileActionsEnabled_);
    }
    if (saveAs_)
        saveAs_->saveButton->setEnabled(fileActionsEnabled_);
}

void MenuSetFiles::refreshSaveAsList()
{
    if (saveAs_)
        refreshFileListing(saveAs_->fileListing);
}

void MenuSetFiles::setCaption(const QString& fileName)
{
    editor_.setCaptionFile(toUtf8(fileName));
}

// ---- the file operations -------------------------------------------------

void MenuSetFiles::loadFile()
{
    EditorState& state = *editor_.state;
    if (state.currentFile.empty())
        return;
    editor_.clearMenuSet();
    const std::string proposed = loadCurrentFile(state, localPath(QString::fromUtf8(state.currentFile)));
    editor_.showCurrentMenu();
    editor_.rebuildProgram();
    setSaveAsName(QString::fromUtf8(proposed));
}

bool MenuSetFiles::importSet(const MenuSet& set, const QString& fileName)
{
    if (!fileActionsEnabled_)
        return false;
    // A changed set is not replaced without a question.
    if (editor_.confirmDiscardChanges && !editor_.confirmDiscardChanges())
        return false;
    // The steps of LoadFile, with the imported menus in place of the file's.
    // The set belongs to no menu-set file yet, and counts as changed: the
    // program file named in the caption is never written as one, and
    // closing asks before the imported set goes.
    EditorState& state = *editor_.state;
    editor_.clearMenuSet();
    for (int m = 1; m <= kMaxMenus; ++m)
        state.set.menus[m] = m <= set.menuCount ? set.menus[m] : ToolbarMenu{};
    state.set.menuCount = set.menuCount;
    state.set.currentMenu = 1;
    state.set.currentItem = 1;
    editor_.showCurrentMenu();
    editor_.rebuildProgram();
    setCaption(fileName);
    setSaveAsName(QString::fromUtf8(nameBeforeFirstDot(toUtf8(fileName))));
    return true;
}

bool MenuSetFiles::saveFile()
{
    // The name box as it stands ("" included, which saves as ".dat").
    return saveTo(datFileNameFor(toUtf8(saveAsWindow()->fileNameBox->text())), saveAs_);
}

bool MenuSetFiles::saveTo(const std::string& fileName, QWidget* over)
{
    // What the focused box holds counts, as if it had been left: a name
    // typed into menu 1's box names the set.
    editor_.commitFocusedBox();
    if (!menuOneIsNamed(editor_.state->set)) {
        tell(over, QString::fromUtf8(kNothingSavedNoName),
             QStringLiteral("Type a name into \"Menu:\" on menu 1, then save again."));
        return false;
    }
    editor_.storeCurrentMenu();
    editor_.rebuildProgram();
    if (const std::string problem = fileNameProblem(fileName); !problem.empty()) {
        tellFailure(over, QStringLiteral("Cannot save the menu set as"), QString::fromUtf8(fileName), QString::fromUtf8(problem));
        return false;
    }
    messageOver_ = over;
    return writeSet(QString::fromUtf8(fileName));
}

bool MenuSetFiles::save()
{
    const std::string file = editor_.state->keptInFile;
    if (file.empty()) {
        showSaveAs();
        return false;
    }
    const bool written = saveTo(file, editor_.window);
    refreshSaveAsList();
    if (written)
        setCaption(QString::fromUtf8(file));
    return written;
}

bool MenuSetFiles::saveBeforeDiscarding()
{
    if (!editor_.state->keptInFile.empty())
        return save();
    // No file yet: the Save As window, waited for until it goes (saved,
    // cancelled or closed).
    SaveAsWindow* w = saveAsWindow();
    const int before = savesMade_;
    w->hide();
    w->exec();
    return savesMade_ != before;
}

bool MenuSetFiles::writeSet(const QString& name)
{
    EditorState& state = *editor_.state;
    state.fileName = toUtf8(name);
    // Written whole or not at all: the old file stays until the new one is
    // complete.
    // The reason is the system's own ("No space left on device").
    const std::string reason = writeWholeFile(localPath(name), writeMenuSet(state.set));
    if (!reason.empty()) {
        tellFailure(messageOver_, QStringLiteral("Could not save the menu set to"), name, QString::fromUtf8(reason));
        return false;
    }
    // The set is this file's now: nothing to lose, and File > Save writes here.
    state.setKeptIn(state.fileName);
    ++savesMade_;
    return true;
}

bool MenuSetFiles::deleteFile()
{
    EditorState& state = *editor_.state;
    const QString name = QString::fromUtf8(state.currentFile);
    const std::string problem = deleteCurrentFile(state, localPath(name));
    if (!problem.empty())
        tellFailure(openFile_, QStringLiteral("Could not delete"), name, QString::fromUtf8(problem));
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

// Open File's way of opening the name `name` of the working folder; the
// recent sets and the file named at start-up come this way too.
bool MenuSetFiles::openNamed(const QString& name, QWidget* over)
{
    // A name that came to stand for a device or a pipe since the list was
    // read is refused before the set is touched.
    if (const std::string problem = notARegularFile(localPath(name)); !problem.empty()) {
        tellFailure(over, QStringLiteral("Could not open"), name, QString::fromUtf8(problem));
        return false;
    }
    // A changed set is not replaced without a question.
    if (editor_.confirmDiscardChanges && !editor_.confirmDiscardChanges())
        return false;
    setCaption(name);
    editor_.state->currentFile = toUtf8(name);
    loadFile();
    emit setFileUsed(QDir::current().absoluteFilePath(name));
    return true;
}

bool MenuSetFiles::openSet(const QString& path)
{
    if (!fileActionsEnabled_)
        return false;
    const QFileInfo file(path);
    if (file.fileName().isEmpty())
        return false;
    if (QDir(file.absolutePath()) != QDir::current() && !setWorkingFolder(file.absolutePath())) {
        tellFailure(editor_.window, QStringLiteral("Could not open the folder"),
                    QDir::toNativeSeparators(file.absolutePath()), QStringLiteral("it cannot be entered"));
        return false;
    }
    return openNamed(file.fileName(), editor_.window);
}

bool MenuSetFiles::setWorkingFolder(const QString& folder)
{
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        return false;
    if (openFile_)
        refreshFileListing(openFile_->fileListing);
    refreshSaveAsList();
    return true;
}

void MenuSetFiles::setFolderChooser(std::function<QString(QWidget*, const QString&)> chooser)
{
    folderChooser_ = std::move(chooser);
}

void MenuSetFiles::changeFolder()
{
    const QString folder = folderChooser_(editor_.window, QDir::currentPath());
    if (folder.isEmpty())
        return;
    if (!setWorkingFolder(folder))
        tellFailure(editor_.window, QStringLiteral("Could not change to the folder"),
                    QDir::toNativeSeparators(folder), QStringLiteral("it cannot be entered"));
}

void MenuSetFiles::openClicked()
{
    if (!fileActionsEnabled_)
        return;
    OpenFileWindow* w = openFileWindow();
    const QString selected = selectedFileName(w->fileListing);
    if (selected.isEmpty())
        return;
    if (!openNamed(selected, w)) {
        refreshFileListing(w->fileListing);
        return;
    }
    w->hide();
    w->fileListing->clearSelection();
    w->fileListing->setCurrentRow(-1);
}

void MenuSetFiles::deleteClicked()
{
    if (!fileActionsEnabled_)
        return;
    OpenFileWindow* w = openFileWindow();
    if (selectedFileName(w->fileListing).isEmpty())
        return;
    QMessageBox ask(QMessageBox::Critical, QStringLiteral("Verify Delete"),
                    QStringLiteral("Are you sure you sure you want to delete the file ?"),
                    QMessageBox::Yes | QMessageBox::No, w);
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    deleteFile();
    refreshFileListing(w->fileListing);
}

void MenuSetFiles::saveAsClicked()
{
    if (!fileActionsEnabled_)
        return;
    SaveAsWindow* w = saveAsWindow();
    const SaveName plan = planSaveName(toUtf8(w->fileNameBox->text()));
    if (plan.what == SaveName::Outcome::Nothing)
        return;
    // A name refused for having nothing before its "." stays as typed.
    if (!plan.shown.empty())
        w->fileNameBox->setText(QString::fromUtf8(plan.shown));
    // A name that would leave the current directory is refused before
    // anything changes.
    if (plan.what == SaveName::Outcome::Refused) {
        tellFailure(w, QStringLiteral("Cannot save the menu set as"), QString::fromUtf8(plan.fileName),
                    QString::fromUtf8(plan.problem));
        return;
    }
    // Another set's file is not replaced without a question; the set's own
    // file is. Asked only when there is a set to write.
    editor_.commitFocusedBox();
    if (menuOneIsNamed(editor_.state->set) &&
        replacesAnotherFile(localPath(QString::fromUtf8(plan.fileName)), localPath(QString::fromUtf8(editor_.state->keptInFile)))) {
        QMessageBox ask(QMessageBox::Warning, kCaption, QString::fromUtf8(replaceQuestion(plan.fileName)),
                        QMessageBox::Yes | QMessageBox::No, w);
        ask.setDefaultButton(QMessageBox::No);
        ask.setEscapeButton(QMessageBox::No);
        if (ask.exec() != QMessageBox::Yes)
            return;
    }
    const bool written = saveFile();
    refreshSaveAsList();
    if (!written)
        return;  // the caption names only a file really written; the window stays for another try
    setCaption(QString::fromUtf8(plan.fileName));
    emit setFileUsed(QDir::current().absoluteFilePath(QString::fromUtf8(plan.fileName)));
    w->hide();
}

}  // namespace barwright
