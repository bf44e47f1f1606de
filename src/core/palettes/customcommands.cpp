// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/palettes/customcommands.h"

#include "core/palettes/palettelists.h"
#include "core/files/wholefile.h"

namespace barwright {

std::string writeCustomList(const std::vector<std::string>& entries)
{
    // Every entry ends in CR LF, the last one included; an empty list gives an empty text.
    std::string out;
    for (const std::string& entry : entries) {
        out += entry;
        out += "\r\n";
    }
    return out;
}

CustomCommands::CustomCommands(std::filesystem::path file) : file_(std::move(file)) {}

void CustomCommands::load()
{
    // After a failed save the list holds changes the file lacks. Loading now would throw them
    // away, so it is skipped until a save succeeds.
    if (unsaved_)
        return;
    entries_.clear();
    // Entries from the file go through insertSorted one at a time, just as an added entry does.
    for (std::string& entry : readListFile(file_, ListLayout::Lines))
        insertSorted(entries_, std::move(entry));
    changed();
}

CustomCommands::Result CustomCommands::add(const std::string& text)
{
    if (text.empty())
        return {};
    // A line break would split the entry into several lines of the file.
    if (text.find_first_of("\r\n") != std::string::npos)
        return {Outcome::Refused, -1,
                "A custom command is one line: this text holds a line break. Remove it and add the command again."};
    if (text.size() > kMaxEntryBytes)
        return {Outcome::Refused, -1,
                "A custom command can be at most " + std::to_string(kMaxEntryBytes) +
                    " characters long; this text has " + std::to_string(text.size()) + "."};
    // The row where the text landed is passed on, so the result names the new entry's row.
    const int row = insertSorted(entries_, text);
    return save(row);
}

CustomCommands::Result CustomCommands::remove(int row)
{
    // An out-of-range row changes nothing and writes nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= entries_.size())
        return {};
    entries_.erase(entries_.begin() + row);
    // The row is -1 because the removed entry has no row any more.
    return save(-1);
}

std::optional<std::string> CustomCommands::copyText(int row) const
{
    return paletteCopyText(PaletteList::MainCustom, entries_, row);
}

CustomCommands::Result CustomCommands::save(int row)
{
    Result result{Outcome::Saved, row, {}};
    const std::string reason = writeWholeFile(file_, writeCustomList(entries_));
    unsaved_ = !reason.empty();
    if (unsaved_) {
        result.outcome = Outcome::NotSaved;
        result.message = "Could not save the custom commands to \"" + file_.filename().string() + "\": " + reason +
                         ". The list keeps your change; the file is written again at your next Add or Delete.";
    }
    // Listeners are told whether or not the save worked, since the list changed either way.
    changed();
    return result;
}

int CustomCommands::subscribe(std::function<void()> listener)
{
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void CustomCommands::unsubscribe(int id)
{
    listeners_.erase(id);
}

void CustomCommands::changed()
{
    // A listener may subscribe or unsubscribe views while it runs: call
    // only those still subscribed, each once.
    std::vector<int> ids;
    // The ids are copied first because a listener may change listeners_ during the loop. Each
    // listener is also copied before it runs, so it stays valid even if it unsubscribes itself.
    for (const auto& entry : listeners_)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = listeners_.find(id);
        if (it == listeners_.end() || !it->second)
            continue;
        const std::function<void()> listener = it->second;
        listener();
    }
}

}  // namespace barwright
