// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: one menu at a time is edited in the name, item and
// description boxes; leaving the name or an item stores the boxes and
// rebuilds the calculator program in the program box.
//
// The window only moves text between its boxes and the EditorState it owns,
// which decides every rule; every other window of the program works
// through the public operations below and is wired to them by the
// program's composition root.
#pragma once

#include <QAction>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/common/calcprogrambox.h"
#include "core/editor/editorstate.h"
#include "core/editor/menucommands.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace barwright {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window; startUp() then puts it in its start-up state.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Top left corner of the screen, an empty set, the View entries the
    // screen's height leaves enabled, the focus in the name box.
    void startUp();

    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }

    // Stores the box that holds the focus into the menu and item it belongs
    // to, exactly as leaving it would: the name and items are stored and the
    // program rebuilt when the menu has a name; descriptions are stored
    // without a rebuild. Everything that moves the editor or writes the set
    // runs this first.
    void commitFocusedBox();
    // The edit box that holds the window's focus (BoxKind::None: none).
    BoxRef focusedBox() const;

    // Empties the name, item and description boxes.
    void clearEditBoxes();
    // Empties the menu set, puts the editor on menu 1, item 1, and shows
    // "No Menu Entered" and the Description panel.
    void clearMenuSet();
    // The name and item boxes go into the current menu (descriptions are
    // stored when a description box loses the focus).
    void storeCurrentMenu();
    // The current menu goes into the boxes, with the descriptions of item 1.
    void showCurrentMenu();
    // Hides every panel of the shared place (and the edit screen), then
    // shows `frame`. Frames other than the Description panel join with
    // addPanel.
    void showPanel(QWidget* frame);
    // Rebuilds the program box for the selected kind.
    void rebuildProgram();

    // Registers a frame for showPanel: one that shares the panel place, or
    // one that covers the whole main screen (as the edit screen does). The
    // frame should be a child of centralWidget(); it is hidden until shown
    // by showPanel. While a covering frame shows, the focused box has been
    // committed, the focus is inside the frame and the covered controls
    // take no input.
    enum class PanelPlace { Shared, Covering };
    void addPanel(QWidget* frame, PanelPlace place = PanelPlace::Shared);

    // For windows that change the set in place (the edit screen): tells
    // whoever follows the set that it changed.
    void notifyMenuSetChanged();

    // To be called before anything empties or replaces the set (File > New,
    // opening a file, an import, the end of the program). The focused box
    // is committed first; then, when the set changed since it was last
    // emptied, loaded or saved, the user is asked "Save changes to the menu
    // set?" with Save, Discard and Cancel. Returns true when the set may go:
    // nothing to lose, Discard, or Save and the save was made. Returns false
    // on Cancel and when the save failed or was refused; the set is then as
    // it was.
    bool confirmDiscardChanges();
    // What the question's Save does: saves as File > Save does and returns
    // whether the set was written. Without one, Save keeps the set.
    void setSaveForQuestion(std::function<bool()> save);
    // The end of the desktop session (logout): with `mayAsk` the question
    // above is asked. Returns false when the user cancelled (the session
    // is told to stay). After an answer that lets the set go, the window
    // closes without asking again.
    bool endOfSession(bool mayAsk);

    // Lets the menu entries' shortcuts win inside `box` (every box of this
    // window is set up so already): Ctrl+A, Ctrl+C, Ctrl+D, Ctrl+S and the
    // function keys run their entries instead of their text-box meaning.
    void routeMenuShortcuts(QWidget* box);

    // The screen's height in twips, read anew at every call: that of the
    // screen the window shows on, or the height set here (a test stands in
    // for a screen of its own; nothing: the real screen again).
    int screenHeightTwips() const;
    void setScreenHeightTwips(std::optional<int> twips);

    // A rectangle given in twips, in this window's pixels.
    QRect twipsRect(int left, int top, int width, int height) const;

    // What a menu entry does: `handler` runs, in `context`, when the user
    // chooses the entry (a checkable entry passes whether it is now checked).
    template <typename Handler>
    void onCommand(MenuCommand command, const QObject* context, Handler handler)
    {
        connect(action(command), &QAction::triggered, context, std::move(handler));
    }
    void setCommandEnabled(MenuCommand command, bool enabled);
    bool isCommandEnabled(MenuCommand command) const;
    // The preview entry shows whether the preview window is open.
    void setCommandChecked(MenuCommand command, bool checked);
    // Switches every entry as the edit screen's showing or leaving does.
    void setEditScreenShowing(bool showing);
    // File > "Recent Sets": the sets to offer, newest first (full names);
    // choosing one sends recentSetChosen.
    void setRecentSets(const QStringList& paths);

    // The edit screen's way back: the boxes show the current menu (which
    // the edit screen has put back to menu 1, item 1), the Description
    // panel shows, the program is rebuilt and the menu name box has the
    // focus.
    void showMainScreen();
    // The panel a user chooses with View > "View Descriptions".
    void showDescriptionsPanel();

    // Selects the kind's button, as a click on it does: the program is
    // rebuilt in that kind.
    void chooseKind(ToolbarKind kind);

    // The caption names `fileName` (bytes of the file name, UTF-8; empty:
    // no file), which the editor state keeps as its caption file.
    void setCaptionFile(const std::string& fileName);

    // The font of the calculator text boxes.
    QFont calcTextFont() const;

public slots:
    void nextMenu();          // "Menu +", Menu > Next
    void previousMenu();      // "Menu -", Menu > Previous
    void newMenuSet();        // File > New
    void copyToClipboard();   // "Copy to Clipboard", Calculator > Copy to Clipboard
    void exitProgram();       // File > Exit
    void toggleProgramSize(); // a click on the program box

signals:
    // Sent by clearMenuSet at the point where the Save As window's name box
    // is to be emptied: after the set and the editor position were reset,
    // before the program box gets "No Menu Entered". Connect the Save As
    // window's clearing to it (a direct connection keeps that order).
    void menuSetCleared();
    // Sent after every change to what the program is built from: a store, a
    // page turn, a change of kind, a clear, a load, a rebuild.
    void menuSetChanged();
    // Sent when another item of the current menu becomes the current one.
    void currentItemChanged();
    // Sent when the window is closed (not by File > Exit), before it goes:
    // the place to close the palette and file windows.
    void closing();
    // A set of File > "Recent Sets" was chosen.
    void recentSetChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScreen();
    void buildMenus();
    void watchSessionEnd();
    void setupCalcBox(QLineEdit* box, int maxBytes);
    void storeAndRebuildIfNamed();
    void turnPage(bool (EditorState::*step)());
    void showPage();
    void colourItems();
    void showDescriptionsOf(int item);
    void selectKind(int k);
    void cover(QWidget* frame);
    void uncover();
    QAction* action(MenuCommand command) const;

    // The focus rules, decided by EditorState.
    EditorState::Boxes readBoxes() const;
    QLineEdit* boxWidget(BoxRef box) const;
    void boxEntered(BoxRef box);
    void boxLeft(BoxRef box);

    // The boxes and controls of the main screen (their object names are
    // the established control names, for tests and accessibility tools).
    // Arrays are numbered as on screen: items 1..10, descriptions 1..8
    // (slot 0 unused), the kinds 0..2.
    QPushButton* previousMenuButton_ = nullptr;  // "Menu -"
    QLabel* menuNumberLabel_ = nullptr;          // the current menu's number
    QPushButton* nextMenuButton_ = nullptr;      // "Menu +"
    QLineEdit* menuNameBox_ = nullptr;
    std::array<QLineEdit*, kEditedItems + 1> itemBoxes_{};
    QLineEdit* itemNumberBox_ = nullptr;         // the current item's number
    QLineEdit* promptLine_ = nullptr;
    QFrame* descriptionsPanel_ = nullptr;
    std::array<QLineEdit*, kDescriptions + 1> descriptionBoxes_{};
    CalcProgramBox* programBox_ = nullptr;       // holds the program as bytes
    std::array<QRadioButton*, 3> kindButtons_{};
    QPushButton* copyButton_ = nullptr;
    // The menu bar's entries, by command; "Recent Sets" is a submenu.
    std::array<QAction*, std::size(kMenuCommands)> actions_{};
    QMenu* recentSetsMenu_ = nullptr;
    bool recentSetsAllowed_ = true;  // off while the edit screen shows

    EditorState state_;
    QHash<const QObject*, BoxRef> boxes_;  // the edit boxes, by widget
    std::vector<QWidget*> panels_;
    std::vector<QWidget*> coveringPanels_;
    bool covered_ = false;
    std::optional<int> screenHeightTwips_;
    bool skipNextProgramRelease_ = false;
    std::function<bool()> saveForQuestion_;
    bool mayGoUnasked_ = false;  // the session's end was answered; cleared by any change
    bool hadFocus_ = false;  // a box of the window has had the focus
};

}  // namespace barwright
