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
    BoxKind Kind = BoxKind::None;
    int Number = 0;  // 1-based for items and descriptions, 0 for the name box
    bool operator==(const BoxRef&) const = default;
};

// The main window's caption: "Barwright", or "Barwright - " and the file
// last opened or saved.
std::string WindowCaption(const std::string& fileName);

class EditorState {
public:
    using ItemTexts = std::array<std::string, kEditedItems + 1>;          // 1..10
    using DescriptionTexts = std::array<std::string, kDescriptions + 1>;  // 1..8

    // What the edit boxes hold, as bytes.
    struct Boxes {
        std::string Title;
        ItemTexts Items{};
        DescriptionTexts Descriptions{};
    };

    // What entering a box does: the prompt to show, the box the focus is
    // sent on to (BoxKind::None: it stays), and whether the entered item
    // became the current one (its number, descriptions and colour show).
    struct Entry {
        std::string_view Prompt;
        BoxRef SendTo;
        bool ItemSelected = false;
    };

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
    std::string generateProgram() const;
};

}  // namespace barwright
