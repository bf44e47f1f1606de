// Loading, saving and deleting menu-set files from the main window, and the
// Open File and Save As windows that ask for them. Files are named without a
// folder: they are read, written and deleted in the current directory.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace barwright {

class MainForm;
class OpenFileWindow;
class SaveAsWindow;

class MenuSetFiles : public QObject {
    Q_OBJECT

public:
    // Wires File > Open and File > Save As of `main`, and creates the Save
    // As window (hidden), whose name box the main window empties whenever
    // it clears the menu set.
    explicit MenuSetFiles(MainForm* main);

    // The windows, created when first needed; a window closed with its
    // close box is made again, fresh, at its next use.
    OpenFileWindow* openFileWindow();
    SaveAsWindow* saveAsWindow();

    // Replaces the menu set with the file named by CurrentFile and shows its
    // first menu; the Save As box proposes the loaded name. A file that
    // cannot be read loads as an empty set. Does nothing without a name.
    void LoadFile();
    // Stores the boxes, rebuilds the program and writes the set to the file
    // named in the Save As box, when menu 1 has a name. Returns false only
    // when the file could not be written (the user has been told why).
    bool SaveFile();
    // Deletes the file named by CurrentFile. Returns false when it could not
    // be deleted (the user has been told why).
    bool DeleteFile();

public slots:
    void showOpenFile();   // File > Open
    void showSaveAs();     // File > Save As

private:
    bool SaveMenu2Disk();
    void GetFromDisk();
    void openClicked();
    void deleteClicked();
    void saveAsClicked();
    void refreshSaveAsList();
    void closeWindows();
    void tellFailure(QWidget* over, const QString& what, const QString& fileName, const QString& reason);

    MainForm* main_;
    QPointer<OpenFileWindow> openFile_;
    QPointer<SaveAsWindow> saveAs_;
};

}  // namespace barwright
