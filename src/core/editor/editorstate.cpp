// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editor/editorstate.h"

#include <algorithm>


namespace barwright {

std::string WindowCaption(const std::string& fileName)
{
    return fileName.empty() ? std::string("Barwright") : "Barwright - " + fileName;
}

bool SameStoredSet(const MenuSet& a, const MenuSet& b)
{
    if (a.MenuCount != b.MenuCount)
        return false;
    for (int m = 1; m <= a.MenuCount && m <= kMaxMenus; ++m)
        if (!(a.Menus[m] == b.Menus[m]))
            return false;
    return true;
}

bool AddsDoubleQuote(std::string_view before, std::string_view after)
{
    const auto quotes = [](std::string_view s) { return std::count(s.begin(), s.end(), '"'); };
    return quotes(after) > quotes(before);
}

void EditorState::clearMenuSet()
{
    Set.clear();
    setKeptIn({});
}

bool EditorState::setChanged() const
{
    return !SameStoredSet(Set, kept_);
}

void EditorState::setKeptIn(const std::string& fileName)
{
    kept_ = Set;
    SetFile = fileName;
}

void EditorState::storeCurrentMenu(const std::string& title, const ItemTexts& items)
{
    Set.storeMenu(title, items);
}

bool EditorState::canPageNext() const
{
    // Standing on the first free record, or on the last menu there can be.
    return Set.CurrentMenu < Set.MenuCount + 1 && Set.CurrentMenu < kMaxMenus;
}

bool EditorState::canPagePrevious() const
{
    return Set.CurrentMenu >= 2;
}

bool EditorState::pageNext()
{
    if (!canPageNext())
        return false;
    ++Set.CurrentMenu;
    Set.CurrentItem = 1;
    return true;
}

bool EditorState::pagePrevious()
{
    if (!canPagePrevious())
        return false;
    --Set.CurrentMenu;
    Set.CurrentItem = 1;
    return true;
}

bool EditorState::selectItem(int item)
{
    if (item < 1 || item > kEditedItems)
        return false;
    Set.CurrentItem = static_cast<std::int16_t>(item);
    return true;
}

const EditorState::DescriptionTexts& EditorState::descriptionsOf(int item) const
{
    static const DescriptionTexts none{};
    if (item < 1 || item > kEditedItems)
        return none;
    return Set.current().Descriptions[item];
}

EditorState::Entry EditorState::enterBox(BoxRef box, const Boxes& boxes)
{
    switch (box.Kind) {
    case BoxKind::Title:
        return {kEnterMenuName, {}, false};
    case BoxKind::Item:
        if (boxes.Title.empty())
            return {kEnterMenuName, {BoxKind::Title, 0}, false};
        if (!selectItem(box.Number))
            return {};
        return {kEnterTitleName, {}, true};
    case BoxKind::Description:
        // The item box's own rule then applies (and may send the focus on
        // to the name box).
        if (boxes.Items[Set.CurrentItem].empty())
            return {kEnterTitleName, {BoxKind::Item, Set.CurrentItem}, false};
        return {kEnterDescription, {}, false};
    case BoxKind::None:
        break;
    }
    return {};
}

bool EditorState::storeIfNamed(const Boxes& boxes)
{
    if (boxes.Title.empty())
        return false;
    storeCurrentMenu(boxes.Title, boxes.Items);
    return true;
}

bool EditorState::leaveBox(BoxRef box, const Boxes& boxes)
{
    switch (box.Kind) {
    case BoxKind::Title:
    case BoxKind::Item:
        return storeIfNamed(boxes);
    case BoxKind::Description:
        storeDescriptions(boxes.Descriptions);
        return false;
    case BoxKind::None:
        break;
    }
    return false;
}

void EditorState::storeDescriptions(const DescriptionTexts& descriptions)
{
    auto& stored = Set.current().Descriptions[Set.CurrentItem];
    for (int d = 1; d <= kDescriptions; ++d)
        stored[d] = descriptions[d];
}

std::string EditorState::program() const
{
    return buildProgram(Set, Kind);
}

}  // namespace barwright
