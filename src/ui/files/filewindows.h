// SPDX-License-Identifier: GPL-3.0-or-later
// The Open File and Save As windows: small non-modal windows beside the main
// window, each with the list of menu-set files in the current directory.
// They hold no menu data; what their buttons do is decided by MenuSetFiles.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace barwright {

// A list of the *.dat files of the current directory, in name order.
// Refreshing reads the directory again and leaves no name selected.
void refreshFileListing(QListWidget* list);
// The selected name, or an empty string.
QString selectedFileName(const QListWidget* list);

// Fixed dialog frame, no minimise or maximise box, not in the task bar,
// centred on the screen the first time it shows. Closing it with its close
// box discards it; hiding keeps its list, selection and texts.
class FileWindow : public QDialog {
    Q_OBJECT
public:
    FileWindow(QWidget* parent, const QString& caption, int widthTwips, int heightTwips);

    QListWidget* fileListing = nullptr;

    // Escape hides the window as its Cancel button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    QRect twips(int left, int top, int width, int height) const;

private:
    bool placed_ = false;
};

class OpenFileWindow : public FileWindow {
    Q_OBJECT
public:
    explicit OpenFileWindow(QWidget* parent);

    QPushButton* openButton = nullptr;    // "Open"
    QPushButton* deleteButton = nullptr;  // "Delete"
    QPushButton* cancelButton = nullptr;  // "Cancel"
};

class SaveAsWindow : public FileWindow {
    Q_OBJECT
public:
    explicit SaveAsWindow(QWidget* parent);

    QPushButton* saveButton = nullptr;    // "Save As"
    QPushButton* cancelButton = nullptr;  // "Cancel"
    QLineEdit* fileNameBox = nullptr;     // the name to save under
};

}  // namespace barwright
