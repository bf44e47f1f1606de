// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, saving and deleting menu-set files, and the Open File and Save
// As windows that ask for them. Files are named without a folder: they are
// read, written and deleted in the current directory.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace barwright {

class EditorState;
struct MenuSet;
class OpenFileWindow;
class SaveAsWindow;

// What the file windows need of the editor. The program's composition root
// fills it from the main window; nothing here knows that window.
struct MenuSetEditor {
    QWidget* window = nullptr;  // parent of the file windows and their messages
    EditorState* state = nullptr;
    std::function<void()> commitFocusedBox;  // the focused box stored as leaving it would
    std::function<void()> clearMenuSet;      // boxes, set and position emptied
    std::function<void()> showCurrentMenu;   // the current menu into the boxes
    std::function<void()> storeCurrentMenu;  // the name and item boxes into the current menu
    std::function<void()> rebuildProgram;    // the program box rebuilt
    std::function<void(const std::string&)> setCaptionFile;  // the caption names this file (UTF-8)
    // Asked before another set replaces this one: false keeps the set
    // (the user cancelled, or the save they chose was not made).
    std::function<bool()> confirmDiscardChanges;
};

class MenuSetFiles : public QObject {
    Q_OBJECT

public:
    // The windows are made when first shown or used; the name the Save As
    // box is to propose is kept until then.
    MenuSetFiles(MenuSetEditor editor, QObject* parent);

    // The windows, created when first needed; a window closed with its
    // close box is made again, fresh, at its next use.
    OpenFileWindow* openFileWindow();
    SaveAsWindow* saveAsWindow();

    // Replaces the menu set with the file named by CurrentFile and shows its
    // first menu; the Save As box proposes the loaded name. A file that
    // cannot be read loads as an empty set. Does nothing without a name.
    void loadFile();
    // Commits the focused box, then, when menu 1 has a name, stores the
    // boxes, rebuilds the program and writes the set to the file named in
    // the Save As box. Returns whether the file was written; when it was
    // not, the user has been told why.
    bool saveFile();
    // File > Save: the set goes to the file it was loaded from or last
    // saved to, as Save As would write it there, without a window; with no
    // such file the Save As window opens instead. Returns whether the file
    // was written.
    bool save();
    // The Save of the question before a changed set goes: as Save, but
    // with no file yet the Save As window is waited for. Returns whether
    // the set was written.
    bool saveBeforeDiscarding();
    // Replaces the menu set with one read from a program (File > Import
    // Program..., Calculator > Import from Clipboard) by the steps of a
    // load: the set and its boxes emptied, menus 1..MenuCount of `set` put
    // in, the first menu shown and the program rebuilt. The caption names
    // `fileName` ("Barwright" alone when empty) and the Save As box
    // proposes its name before the first ".". Returns whether the set was
    // replaced; it is not while another screen has the set in hand.
    bool importSet(const MenuSet& set, const QString& fileName);
    // Deletes the file named by CurrentFile. Returns false when it could not
    // be deleted (the user has been told why).
    bool deleteFile();

    // Opens the menu-set file at `path` the way Open File opens a name of
    // its list: a file in another folder makes that folder the working
    // folder first. A device or a pipe is refused (the user is told); a
    // file that cannot be read opens as the empty set. Returns whether the
    // set was replaced. Nothing happens while file actions are off.
    bool openSet(const QString& path);
    // Makes `folder` the working folder: the file windows list it and the
    // sets open and save there. Returns false (nothing changes) when the
    // folder cannot be entered.
    bool setWorkingFolder(const QString& folder);
    // What File > "Change Folder..." asks with; the desktop's folder chooser
    // unless replaced. It returns the chosen folder, empty when cancelled.
    void setFolderChooser(std::function<QString(QWidget* parent, const QString& start)> chooser);

signals:
    // A set file was opened or written; its full path.
    void setFileUsed(const QString& path);

public slots:
    void changeFolder();     // File > "Change Folder..."
    void showOpenFile();     // File > Open
    void showSaveAs();       // File > Save As
    void clearSaveAsName();  // the set was emptied
    void closeWindows();     // the main window is closing
    // Turns the buttons that load, save or delete (Open, Delete, Save As)
    // off or on again, in open windows and in windows made later. They are
    // off while another screen (the edit screen) has the set in hand, so a
    // window opened before cannot act on it meanwhile.
    void setFileActionsEnabled(bool enabled);

private:
    bool writeSet(const QString& fileName);
    bool openNamed(const QString& name, QWidget* over);
    bool saveTo(const std::string& fileName, QWidget* over);
    void openClicked();
    void deleteClicked();
    void saveAsClicked();
    void refreshSaveAsList();
    void setCaption(const QString& fileName);
    void setSaveAsName(const QString& name);
    void tell(QWidget* over, const QString& text, const QString& informative);
    void tellFailure(QWidget* over, const QString& what, const QString& fileName, const QString& reason);
    void applyFileActionsEnabled();

    MenuSetEditor editor_;
    QPointer<OpenFileWindow> openFile_;
    QPointer<SaveAsWindow> saveAs_;
    bool fileActionsEnabled_ = true;
    QString saveAsName_;  // what the Save As box proposes
    std::function<QString(QWidget*, const QString&)> folderChooser_;
    int savesMade_ = 0;   // files written, counted
    QPointer<QWidget> messageOver_;  // the window a failed write is told over
};

}  // namespace barwright
