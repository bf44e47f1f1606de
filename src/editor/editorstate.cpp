#include "editor/editorstate.h"

#include <stdexcept>

namespace barwright {

void EditorState::clearMenuSet()
{
    Set.clear();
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

void EditorState::selectItem(int item)
{
    if (item < 1 || item > kEditedItems)
        throw std::out_of_range("item number out of range");
    Set.CurrentItem = static_cast<std::int16_t>(item);
}

const EditorState::DescriptionTexts& EditorState::descriptionsOf(int item) const
{
    if (item < 1 || item > kEditedItems)
        throw std::out_of_range("item number out of range");
    return Set.current().Descriptions[item];
}

void EditorState::storeDescriptions(const DescriptionTexts& descriptions)
{
    auto& stored = Set.current().Descriptions[Set.CurrentItem];
    for (int d = 1; d <= kDescriptions; ++d)
        stored[d] = descriptions[d];
}

std::string EditorState::generateProgram() const
{
    return GenerateProgram(Set, Kind);
}

}  // namespace barwright
