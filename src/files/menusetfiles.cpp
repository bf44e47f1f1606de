#include "files/menusetfiles.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <filesystem>

#include "editor/calctext.h"
#include "editor/mainform.h"
#include "files/datfile.h"
#include "files/filenames.h"
#include "files/filewindows.h"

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

MenuSetFiles::MenuSetFiles(MainForm* main) : QObject(main), main_(main)
{
    connect(main_->OpenFileMenu, &QAction::triggered, this, &MenuSetFiles::showOpenFile);
    connect(main_->SaveAsMenu, &QAction::triggered, this, &MenuSetFiles::showSaveAs);
    connect(main_, &MainForm::menuSetCleared, this, [this] {
        if (saveAs_)
            saveAs_->FileNameTxt->clear();
    });
    connect(main_, &MainForm::closing, this, &MenuSetFiles::closeWindows);
    saveAsWindow();
}

OpenFileWindow* MenuSetFiles::openFileWindow()
{
    if (!openFile_) {
        openFile_ = new OpenFileWindow(main_);
        connect(openFile_->FileListing, &QListWidget::itemSelectionChanged, this, [this] {
            // The name picked here is the one Open and Delete act on.
            const QString name = SelectedFileName(openFile_->FileListing);
            if (!name.isEmpty())
                main_->state().CurrentFile = toUtf8(name);
        });
        connect(openFile_->CommandLoad, &QPushButton::clicked, this, &MenuSetFiles::openClicked);
        connect(openFile_->DeleteFileCmd, &QPushButton::clicked, this, &MenuSetFiles::deleteClicked);
        connect(openFile_->ExitLoad, &QPushButton::clicked, openFile_, &QWidget::hide);
    }
    return openFile_;
}

SaveAsWindow* MenuSetFiles::saveAsWindow()
{
    if (!saveAs_) {
        saveAs_ = new SaveAsWindow(main_);
        connect(saveAs_->Command1, &QPushButton::clicked, this, &MenuSetFiles::saveAsClicked);
        connect(saveAs_->ExitLoad, &QPushButton::clicked, saveAs_, &QWidget::hide);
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

void MenuSetFiles::closeWindows()
{
    if (saveAs_)
        saveAs_->close();
    if (openFile_)
        openFile_->close();
}

void MenuSetFiles::refreshSaveAsList()
{
    if (saveAs_)
        RefreshFileListing(saveAs_->FileListing);
}

// ---- the file operations -------------------------------------------------

void MenuSetFiles::GetFromDisk()
{
    EditorState& state = main_->state();
    state.FileName = state.CurrentFile;
    // A file that cannot be opened or read gives fewer menus, or none.
    ReadMenuSetFile(localPath(fromUtf8(state.FileName)), state.Set);
}

void MenuSetFiles::LoadFile()
{
    EditorState& state = main_->state();
    if (state.CurrentFile.empty())
        return;
    main_->ClearMenuSet();
    GetFromDisk();
    state.Set.CurrentMenu = 1;
    main_->ShowCurrentMenu();
    main_->GenerateProgram();
    saveAsWindow()->FileNameTxt->setText(fromUtf8(NameBeforeFirstDot(state.CurrentFile)));
    state.CurrentFile.clear();
}

bool MenuSetFiles::SaveFile()
{
    if (main_->state().Set.Menus[1].Title.empty())
        return true;  // nothing to save until the first menu has a name
    // A description box still holding the focus has not been left, as
    // choosing File > Save As or this window does not leave it: store its
    // texts as leaving would, or what the user sees there would not be saved.
    for (int d = 1; d <= kDescriptions; ++d) {
        if (main_->focusWidget() == main_->Description[d]) {
            EditorState::DescriptionTexts texts;
            for (int k = 1; k <= kDescriptions; ++k)
                texts[k] = glyphsToBytes(main_->Description[k]->text());
            main_->state().storeDescriptions(texts);
            break;
        }
    }
    main_->StoreCurrentMenu();
    main_->GenerateProgram();
    return SaveMenu2Disk();
}

bool MenuSetFiles::SaveMenu2Disk()
{
    EditorState& state = main_->state();
    state.FileName = DatFileNameFor(toUtf8(saveAsWindow()->FileNameTxt->text()));
    const QString name = fromUtf8(state.FileName);
    if (const std::string problem = FileNameProblem(state.FileName); !problem.empty()) {
        tellFailure(saveAs_, QStringLiteral("Cannot save the menu set as"), name, fromUtf8(problem));
        return false;
    }

    // Written whole or not at all: the old file stays until the new one is
    // complete.
    const std::string bytes = WriteMenuSet(state.Set);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        tellFailure(saveAs_, QStringLiteral("Could not save the menu set to"), name, file.errorString());
        return false;
    }
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        tellFailure(saveAs_, QStringLiteral("Could not save the menu set to"), name, reason);
        return false;
    }
    return true;
}

bool MenuSetFiles::DeleteFile()
{
    EditorState& state = main_->state();
    if (state.CurrentFile.empty())
        return true;
    const QString name = fromUtf8(state.CurrentFile);
    QFile file(name);
    bool deleted = true;
    if (!file.remove()) {
        deleted = false;
        const QString reason = file.exists() ? file.errorString() : QStringLiteral("the file is gone");
        tellFailure(openFile_, QStringLiteral("Could not delete"), name, reason);
    }
    refreshSaveAsList();
    state.CurrentFile.clear();
    return deleted;
}

void MenuSetFiles::tellFailure(QWidget* over, const QString& what, const QString& fileName, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, kCaption,
                    QStringLiteral("%1 \"%2\": %3.").arg(what, fileName, reason),
                    QMessageBox::Ok, over ? over : static_cast<QWidget*>(main_));
    box.setInformativeText(QStringLiteral("The menu set you are editing is unchanged."));
    box.exec();
}

// ---- the buttons of the two windows ----------------------------------------

void MenuSetFiles::openClicked()
{
    OpenFileWindow* w = openFileWindow();
    const QString selected = SelectedFileName(w->FileListing);
    if (selected.isEmpty())
        return;
    main_->setWindowTitle(kCaption + QStringLiteral(" - ") + selected);
    LoadFile();
    w->hide();
    w->FileListing->clearSelection();
    w->FileListing->setCurrentRow(-1);
}

void MenuSetFiles::deleteClicked()
{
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
    SaveAsWindow* w = saveAsWindow();
    QString typed = w->FileNameTxt->text();
    if (typed.isEmpty())
        return;
    if (typed.contains(QLatin1Char('.'))) {
        typed = typed.left(typed.indexOf(QLatin1Char('.')));
        w->FileNameTxt->setText(typed);
    }
    const QString fileName = typed + QStringLiteral(".dat");
    // A name that would leave the current directory is refused before
    // anything changes.
    if (const std::string problem = FileNameProblem(toUtf8(fileName)); !problem.empty()) {
        tellFailure(w, QStringLiteral("Cannot save the menu set as"), fileName, fromUtf8(problem));
        return;
    }
    const QString before = main_->windowTitle();
    main_->setWindowTitle(kCaption + QStringLiteral(" - ") + fileName);
    if (!SaveFile()) {
        // The caption names only a file that was really written; the window
        // stays open so another name can be tried.
        main_->setWindowTitle(before);
        refreshSaveAsList();
        return;
    }
    refreshSaveAsList();
    w->hide();
}

}  // namespace barwright
