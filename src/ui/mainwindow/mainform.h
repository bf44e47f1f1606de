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

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ui/common/calcprogrambox.h"
#include "core/editor/editorstate.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace barwright {

class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window; startUp() then puts it in its start-up state.
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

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
    void ClearEditBoxes();
    // Empties the menu set, puts the editor on menu 1, item 1, and shows
    // "No Menu Entered" and the Description panel.
    void ClearMenuSet();
    // The name and item boxes go into the current menu (descriptions are
    // stored when a description box loses the focus).
    void StoreCurrentMenu();
    // The current menu goes into the boxes, with the descriptions of item 1.
    void ShowCurrentMenu();
    // Hides every panel of the shared place (and the edit screen), then
    // shows `frame`. Frames other than FrameDescriptions join with addPanel.
    void ShowPanel(QWidget* frame);
    // Rebuilds the program box for the selected kind.
    void GenerateProgram();

    // Registers a frame for ShowPanel: one that shares the panel place, or
    // one that covers the whole main screen (as the edit screen does). The
    // frame should be a child of centralWidget(); it is hidden until shown
    // by ShowPanel. While a covering frame shows, the focused box has been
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

    // All item boxes in the window-text colour, the current item's red.
    void colourItems();

    // A rectangle given in twips, in this window's pixels.
    QRect twipsRect(int left, int top, int width, int height) const;

    // The companion browser started by Help > "Online Help / Linkscope".
    // By default the file linkscope (linkscope.exe on Windows) in the folder
    // of this program.
    QString linkscopePath() const;
    void setLinkscopePath(const QString& path);

    // The boxes and controls of the main screen, made by the constructor.
    // Arrays are numbered as on screen: Item[1]..Item[10],
    // Description[1]..Description[8] (slot 0 unused), ProgramOption[0..2].
    QPushButton* Command4 = nullptr;   // "Menu -"
    QLabel* CurrentLable = nullptr;    // the current menu's number
    QPushButton* Command3 = nullptr;   // "Menu +"
    QLabel* Label1 = nullptr;
    QLineEdit* Title = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLineEdit*, kEditedItems + 1> Item{};
    QLineEdit* Text5 = nullptr;        // the current item's number
    QLineEdit* comments = nullptr;     // the prompt line
    QFrame* FrameDescriptions = nullptr;
    QLineEdit* Text6 = nullptr;
    std::array<QLineEdit*, kDescriptions + 1> Description{};
    QLineEdit* Text1 = nullptr;
    CalcProgramBox* tiprogram = nullptr;  // holds the program as bytes
    std::array<QRadioButton*, 3> ProgramOption{};
    QPushButton* CopyClipboardCmd = nullptr;

    // The menu bar. Entries without an action yet are in place with their
    // captions and shortcuts for the windows that will use them.
    QMenu* FileMenubar = nullptr;
    QAction* NewMenubar = nullptr;
    QAction* OpenFileMenu = nullptr;
    QAction* SaveMenu = nullptr;           // "Save": to the set's own file, else Save As
    QAction* SaveAsMenu = nullptr;
    QAction* importProgramMenu = nullptr;  // "Import Program...": a toolbar program read back into a set
    QAction* ExitMenubar = nullptr;
    QMenu* MenuMenubar = nullptr;
    QAction* PreviousMenubar = nullptr;
    QAction* NextMenubar = nullptr;
    QMenu* View_menu = nullptr;
    QAction* View_descr_menu = nullptr;
    QAction* ViewSymbolsMenu = nullptr;
    QAction* ViewAllCommandsMenu = nullptr;
    QAction* ViewCustomCommands = nullptr;
    QAction* EditMenuesScreenMenu = nullptr;
    QAction* ToggleAllTools = nullptr;
    QAction* previewMenu = nullptr;        // "Preview": the toolbar as the calculator shows it
    QMenu* CalculatorMenubar = nullptr;
    QAction* clipboardmenubar = nullptr;
    QAction* exportProgramMenu = nullptr;  // "Export Program File...": a variable file for link programs
    QAction* importClipboardMenu = nullptr;  // "Import from Clipboard": the program on the clipboard read back
    QMenu* helpmenubar = nullptr;
    QAction* OnlineHelp = nullptr;
    QAction* aboutmenu = nullptr;

public slots:
    void NextMenu();        // "Menu +", Menu > Next
    void PreviousMenu();    // "Menu -", Menu > Previous
    void NewMenuSet();      // File > New
    void CopyToClipboard(); // "Copy to Clipboard", Calculator > Copy to Clipboard
    void StartLinkscope();  // Help > Online Help / Linkscope
    void ExitProgram();     // File > Exit
    void ToggleProgramSize();

signals:
    // Sent by ClearMenuSet at the point where the Save As window's name box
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
    void afterPageTurn();
    void showDescriptionsOf(int item);
    void selectKind(int k);
    void cover(QWidget* frame);
    void uncover();

    // The focus rules, decided by EditorState.
    EditorState::Boxes readBoxes() const;
    QLineEdit* boxWidget(BoxRef box) const;
    void boxEntered(BoxRef box);
    void boxLeft(BoxRef box);

    EditorState state_;
    QHash<const QObject*, BoxRef> boxes_;  // the edit boxes, by widget
    std::vector<QWidget*> panels_;
    std::vector<QWidget*> coveringPanels_;
    bool covered_ = false;
    QString linkscopePath_;
    std::optional<int> screenHeightTwips_;
    bool skipNextProgramRelease_ = false;
    std::function<bool()> saveForQuestion_;
    bool mayGoUnasked_ = false;  // the session's end was answered; cleared by any change
    bool hadFocus_ = false;  // a box of the window has had the focus
};

}  // namespace barwright
