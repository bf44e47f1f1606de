// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's data and the editing steps on it, kept apart from the
// window so they can run and be checked without a display. The window moves
// text between its boxes and this object; everything it decides (where the
// editor stands, when the set grows, whether a page turn is allowed, which
// program text to build) is decided here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/menuset/menuset.h"
#include "core/program/generators.h"

namespace barwright {

// The prompts of the prompt line.
inline constexpr std::string_view kEnterMenuName = "Enter Menu Name";
inline constexpr std::string_view kEnterTitleName = "Enter Title Name";
inline constexpr std::string_view kEnterDescription = "Enter Description";

// One edit box of the main screen: the name box, item box 1..10 or
// description box 1..8.
enum class BoxKind { None, Title, Item, Description };
struct BoxRef {
    BoxKind kind = BoxKind::None;
    int number = 0;  // 1-based for items and descriptions, 0 for the name box
    bool operator==(const BoxRef&) const = default;
};

// The main window's caption: "Barwright", or "Barwright - " and the file
// last opened or saved.
std::string windowCaption(const std::string& fileName);

// The question before a changed set is emptied or replaced (File > New,
// Open, the end of the program).
inline constexpr std::string_view kSaveChangesQuestion = "Save changes to the menu set?";

// Whether two sets would be written as the same file: the same number of
// menus, and the same name, items and descriptions in each of them.
bool sameStoredSet(const MenuSet& a, const MenuSet& b);

// Text a menu name, item or description box refuses, as the prompt line
// says it: a double quote ends the text when the file is read back and ends
// the calculator string early in the program.
inline constexpr std::string_view kNoDoubleQuotes = "Quotes (\") are not allowed";
// A character that has no calculator byte (中, an emoji): the prompt line
// says this, followed by the character.
inline constexpr std::string_view kNoCalculatorCharacter = "Not on the calculator: ";
// Whether an edit that turns a box's `before` into `after` (bytes) brings
// in a double quote. A text read from a file may hold some already: it can
// still be edited, as long as no new one comes in.
bool addsDoubleQuote(std::string_view before, std::string_view after);

class EditorState {
public:
    using ItemTexts = std::array<std::string, kEditedItems + 1>;          // 1..10
    using DescriptionTexts = std::array<std::string, kDescriptions + 1>;  // 1..8

    // What the edit boxes hold, as bytes.
    struct Boxes {
        std::string title;
        ItemTexts items{};
        DescriptionTexts descriptions{};
    };

    // What entering a box does: the prompt to show, the box the focus is
    // sent on to (BoxKind::None: it stays), and whether the entered item
    // became the current one (its number, descriptions and colour show).
    struct Entry {
        std::string_view prompt;
        BoxRef sendTo;
        bool itemSelected = false;
    };

    // The menu set with MenuCount, CurrentMenu, CurrentItem and TempMenu.
    MenuSet set;
    // The selected option button; the program box is built for this kind.
    ToolbarKind kind = ToolbarKind::Zentab;
    // Whether the palette windows count as open: the next use of
    // "Toggle - Open / Close All Tools" closes them; otherwise it opens them.
    bool toolsOpen = true;
    // The file picked in the Open File window, and the file being read or
    // written (full name).
    std::string currentFile;
    std::string fileName;

    // The file the set was last loaded from or saved to (empty: none since
    // the set was last emptied). File > Save writes to it.
    std::string keptInFile;
    // The file the window's caption names: the one last opened or saved,
    // or the program file the set was imported from (empty: none).
    std::string captionFile;

    // Empties menus 1..8 and puts the editor on menu 1, item 1. The empty
    // set counts as unchanged and belongs to no file.
    void clearMenuSet();

    // Whether the set differs from what it was when it was last emptied,
    // loaded or saved: a stored name, item or description, a move or a
    // deletion on the edit screen, an item inserted from the master list.
    // Paging, choosing a kind and storing texts the set already holds
    // change nothing.
    bool setChanged() const;
    // The set as it stands was just read from, or written to, `fileName`:
    // it is unchanged from now on and File > Save writes to that file.
    void setKeptIn(const std::string& fileName);

    // The menu name and items 1..10 of the boxes go into the current menu;
    // the first free record joins the set when it is stored.
    void storeCurrentMenu(const std::string& title, const ItemTexts& items);

    // Page turns. Nothing is stored here: the caller stores the boxes first,
    // so a free record that has just been named counts. The editor goes no
    // further than menu 8, no lower than menu 1, and past no free record but
    // the first. A page turn puts the editor on item 1. Each returns whether
    // the editor moved.
    bool canPageNext() const;
    bool canPagePrevious() const;
    bool pageNext();
    bool pagePrevious();

    // The focus rules of the edit boxes. A menu name comes before any item,
    // an item before its descriptions.
    Entry enterBox(BoxRef box, const Boxes& boxes);
    // Leaving a box, or committing the box that holds the focus before the
    // editor moves or the set is written: the name box and an item store
    // the name and items and ask for a rebuild, only while the name box is
    // non-empty; a description box stores all eight descriptions of the
    // current item, whatever the name box holds, without a rebuild.
    // Returns whether the program must be rebuilt.
    bool leaveBox(BoxRef box, const Boxes& boxes);
    // The name and items are stored when the name box is non-empty (the
    // first step of every page turn). Returns whether anything was stored.
    bool storeIfNamed(const Boxes& boxes);

    // Makes `item` (1..10) the item whose descriptions are edited; another
    // number is ignored. Returns whether it was taken.
    bool selectItem(int item);

    // The descriptions of an item of the current menu (an item number
    // outside 1..10 gives empty texts).
    const DescriptionTexts& descriptionsOf(int item) const;
    // Stores the eight description boxes into the current item.
    void storeDescriptions(const DescriptionTexts& descriptions);

    // The program text of the selected kind, built from menus 1..MenuCount.
    std::string program() const;

private:
    MenuSet kept_;  // the set as last emptied, loaded or saved
};

}  // namespace barwright
