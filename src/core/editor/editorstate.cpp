// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editor/editorstate.h"

#include <algorithm>


namespace barwright {

// Builds the caption from the name as given; "set.dat" gives "Barwright - set.dat", and an empty
// name gives the bare program name with no dash.
std::string windowCaption(const std::string& fileName)
{
    return fileName.empty() ? std::string("Barwright") : "Barwright - " + fileName;
}

// Only menus 1..menuCount are compared, capped at kMaxMenus, so text left in records above the
// count never counts as a change. The current menu and item are not compared either, which is why
// paging leaves the set unchanged.
bool sameStoredSet(const MenuSet& a, const MenuSet& b)
{
    if (a.menuCount != b.menuCount)
        return false;
    for (int m = 1; m <= a.menuCount && m <= kMaxMenus; ++m)
        if (!(a.menus[m] == b.menus[m]))
            return false;
    return true;
}

// Counts double quotes on each side. With before `a"b` (one quote), after `a"bc` still has one and
// gives false, while after `a""b` has two and gives true.
bool addsDoubleQuote(std::string_view before, std::string_view after)
{
    const auto quotes = [](std::string_view s) { return std::count(s.begin(), s.end(), '"'); };
    return quotes(after) > quotes(before);
}

// The set must be emptied before the snapshot is taken. In the other order, kept_ would hold the
// old set, and the empty one would count as changed.
void EditorState::clearMenuSet()
{
    set.clear();
    setKeptIn({});
}

bool EditorState::setChanged() const
{
    return !sameStoredSet(set, kept_);
}

// Takes a full copy of the set as the baseline for setChanged. The copy also holds the current
// position, but sameStoredSet ignores it.
void EditorState::setKeptIn(const std::string& fileName)
{
    kept_ = set;
    keptInFile = fileName;
}

void EditorState::storeCurrentMenu(const std::string& title, const ItemTexts& items)
{
    set.storeMenu(title, items);
}

// With menuCount 3, standing on menu 3 gives true (3 < 4), but standing on the free record 4 gives
// false (4 < 4 fails). With all kMaxMenus menus used, the last menu stops the turn through the
// second test.
bool EditorState::canPageNext() const
{
    // Standing on the first free record, or on the last menu there can be.
    return set.currentMenu < set.menuCount + 1 && set.currentMenu < kMaxMenus;
}

bool EditorState::canPagePrevious() const
{
    return set.currentMenu >= 2;
}

bool EditorState::pageNext()
{
    if (!canPageNext())
        return false;
    ++set.currentMenu;
    set.currentItem = 1;
    return true;
}

bool EditorState::pagePrevious()
{
    if (!canPagePrevious())
        return false;
    --set.currentMenu;
    set.currentItem = 1;
    return true;
}

bool EditorState::selectItem(int item)
{
    if (item < 1 || item > kEditedItems)
        return false;
    set.currentItem = item;
    return true;
}

// An out-of-range number returns a reference to a function-local static of empty texts, so the
// array is never indexed out of bounds. The reference stays valid for the caller.
const EditorState::DescriptionTexts& EditorState::descriptionsOf(int item) const
{
    static const DescriptionTexts none{};
    if (item < 1 || item > kEditedItems)
        return none;
    return set.current().descriptions[item];
}

EditorState::Entry EditorState::enterBox(BoxRef box, const Boxes& boxes)
{
    switch (box.kind) {
    case BoxKind::Title:
        return {kEnterMenuName, {}, false};
    case BoxKind::Item:
        // A name must come first, so the focus goes to the name box and the current item stays as
        // it was.
        if (boxes.title.empty())
            return {kEnterMenuName, {BoxKind::Title, 0}, false};
        // An item number outside 1..10 gives a default Entry: no prompt, no new focus and no
        // selection.
        if (!selectItem(box.number))
            return {};
        return {kEnterTitleName, {}, true};
    case BoxKind::Description:
        // The item box's own rule then applies (and may send the focus on
        // to the name box).
        if (boxes.items[set.currentItem].empty())
            return {kEnterTitleName, {BoxKind::Item, set.currentItem}, false};
        return {kEnterDescription, {}, false};
    case BoxKind::None:
        break;
    }
    return {};
}

bool EditorState::storeIfNamed(const Boxes& boxes)
{
    // An unnamed menu is never stored, so typing items into the first free record does not add it
    // to the set.
    if (boxes.title.empty())
        return false;
    storeCurrentMenu(boxes.title, boxes.items);
    return true;
}

bool EditorState::leaveBox(BoxRef box, const Boxes& boxes)
{
    switch (box.kind) {
    case BoxKind::Title:
    case BoxKind::Item:
        return storeIfNamed(boxes);
    case BoxKind::Description:
        // This writes into set.currentItem, the item last picked by selectItem, or item 1 after a
        // page turn.
        storeDescriptions(boxes.descriptions);
        return false;
    case BoxKind::None:
        break;
    }
    return false;
}

void EditorState::storeDescriptions(const DescriptionTexts& descriptions)
{
    auto& stored = set.current().descriptions[set.currentItem];
    for (int d = 1; d <= kDescriptions; ++d)
        stored[d] = descriptions[d];
}

std::string EditorState::program() const
{
    return buildProgram(set, kind);
}

}  // namespace barwright
