// The main window's data and the editing steps on it, kept apart from the
// window so they can run and be checked without a display. The window moves
// text between its boxes and this object; everything it decides (where the
// editor stands, when the set grows, whether a page turn is allowed, which
// program text to build) is decided here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/menuset.h"
#include "generate/generators.h"

namespace barwright {

class EditorState {
public:
    using ItemTexts = std::array<std::string, kEditedItems + 1>;          // 1..10
    using DescriptionTexts = std::array<std::string, kDescriptions + 1>;  // 1..8

    // The menu set with MenuCount, CurrentMenu, CurrentItem and TempMenu.
    MenuSet Set;
    // The selected option button; the program box is built for this kind.
    ToolbarKind Kind = ToolbarKind::Zentab;
    // 1: the next use of "Toggle - Open / Close All Tools" closes the
    // palette windows; 2: it opens them.
    std::int16_t ToggleTools = 1;
    // The file picked in the Open File window, and the file being read or
    // written (full name).
    std::string CurrentFile;
    std::string FileName;

    // Empties menus 1..8 and puts the editor on menu 1, item 1.
    void clearMenuSet();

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

    // Makes `item` (1..10) the item whose descriptions are edited.
    void selectItem(int item);

    // The descriptions of an item of the current menu.
    const DescriptionTexts& descriptionsOf(int item) const;
    // Stores the eight description boxes into the current item.
    void storeDescriptions(const DescriptionTexts& descriptions);

    // The program text of the selected kind, built from menus 1..MenuCount.
    std::string generateProgram() const;
};

}  // namespace barwright
