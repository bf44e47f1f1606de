// SPDX-License-Identifier: GPL-3.0-or-later
// The edit screen: a frame over the whole main window where the user puts
// the menus and the items of one menu in another order, deletes a menu, and
// keeps items with their descriptions in the master item list. Every change
// acts on the menu set at once; the program is rebuilt when the screen is
// left.
//
// The window only moves text between its boxes and the core: the moves of
// core/editscreen/moves.h and the master list of core/editscreen/masterlist.h.
// It knows the main window only through EditScreenHost.
#pragma once

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>

#include "core/menuset/menuset.h"
#include "core/editscreen/masterlist.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace barwright {

// What the edit screen needs of the main window.
struct EditScreenHost {
    QWidget* panelParent = nullptr;  // the main screen, which the edit screen covers
    MenuSet* set = nullptr;          // the set the moves act on, in place
    QFont calcFont;                  // the font of the main screen's text boxes
    std::function<QRect(int left, int top, int width, int height)> twipsRect;  // in panelParent's pixels
    std::function<void(QWidget* box)> routeMenuShortcuts;  // menu keys win in a box of the window
    std::function<void(QWidget* frame)> showPanel;         // shows the screen over the main screen
    std::function<void()> setChanged;                      // the set changed in place
    // Back to the main screen, on the current menu and item (which leaving
    // has put back to menu 1, item 1), the program rebuilt.
    std::function<void()> showMainScreen;
};

class EditScreen : public QFrame {
    Q_OBJECT

public:
    // Built over the host's main screen, hidden, showing the master item
    // list `master` (read at start-up, before the screen is first needed).
    // The composition root registers it with the main window as a covering
    // panel, and switches the menu entries by showingChanged.
    EditScreen(EditScreenHost host, MasterList& master);

    // F11: leaves the screen when it shows, enters it otherwise.
    void toggle();
    // Shows the screen (the focused box of the main screen is stored into
    // its own menu first) and selects menu 1, item 1.
    void enter();
    // Back to the main screen on menu 1 with the Description panel; the
    // program is rebuilt in every case.
    void leave();

    // The master item list, read from "master.txt" in the working folder.
    MasterList& masterList() { return master_; }
    // The master file read and written: "master.txt" of the working folder
    // unless set (the program keeps the one of the folder it started in, so
    // that a change of folder never writes one folder's list over
    // another's).
    void setMasterFile(const std::filesystem::path& file) { masterFile_ = file; }
    void readMasterFile();
    // Rewrites "master.txt"; when it cannot be written the user is told and
    // the list stays as it is. Returns whether the file was written.
    bool saveMasterList();
    // Refills the list box in list order and selects its first line.
    void fillMasterList();

    // The controls, numbered as on screen (slot 0 unused).
    QLabel* menusLabel = nullptr;
    std::array<QLineEdit*, kMaxMenus + 1> menuBoxes{};
    QPushButton* moveLeftButton = nullptr;
    QPushButton* moveRightButton = nullptr;
    QPushButton* deleteMenuButton = nullptr;
    QLabel* itemsLabel = nullptr;
    std::array<QLineEdit*, kEditedItems + 1> itemBoxes{};
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;
    QPushButton* toMasterButton = nullptr;
    QPushButton* fromMasterButton = nullptr;
    QLabel* masterListLabel = nullptr;
    QListWidget* masterListBox = nullptr;
    QPushButton* deleteMasterButton = nullptr;
    QLabel* masterDescriptionsLabel = nullptr;
    std::array<QLineEdit*, kDescriptions + 1> masterDescriptionBoxes{};

signals:
    // The screen was entered (true) or left (false).
    void showingChanged(bool showing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showMenuNames();
    void fillItemBoxes();
    void markMenu();
    void markItem();
    void afterMove(bool moved);
    void menuBoxClicked(int k);
    void itemBoxClicked(int k);
    void masterSelectionChanged();
    void insertIntoMaster();
    void insertFromMaster();
    void deleteFromMaster();
    int selectedMasterEntry() const;
    void tell(const QString& text, const QString& detail);

    EditScreenHost host_;
    MasterList& master_;
    std::filesystem::path masterFile_ = kMasterFileName;
};

}  // namespace barwright
