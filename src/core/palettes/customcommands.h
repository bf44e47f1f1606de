// SPDX-License-Identifier: GPL-3.0-or-later
// The custom command list: the commands the user adds and deletes, kept in
// list order and written to "custom.txt" after every change. The main
// window's custom panel and the floating custom-commands window show this
// one list, so a change in either shows in both and the file always holds
// every entry the user added and did not delete.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files/linereader.h"

namespace barwright {

// The bytes of "custom.txt" for `entries`: each entry followed by CR LF, in
// the order given; no entries give no bytes.
std::string writeCustomList(const std::vector<std::string>& entries);

class CustomCommands {
public:
    // The longest text the list takes: the line reader reads no longer line
    // back.
    static constexpr std::size_t kMaxEntryBytes = LineReader::kMaxLineBytes;

    // `file`: the list's file, "custom.txt" of the working folder.
    explicit CustomCommands(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    const std::vector<std::string>& entries() const { return entries_; }

    // Empties the list and fills it from the file. While the list holds a
    // change that could not be written, the file is not read and the list
    // stays as it is: reading would lose that change.
    void load();

    enum class Outcome {
        Unchanged,  // nothing to do; nothing written
        Refused,    // the text cannot be stored; the list is unchanged; see message
        Saved,      // the list changed and the file holds it
        NotSaved,   // the list changed but the file could not be written; see message
    };
    struct Result {
        Outcome outcome = Outcome::Unchanged;
        int row = -1;         // Add: the row the new entry took
        std::string message;  // for the user, UTF-8; empty for Unchanged and Saved
    };

    // Adds `text` exactly as given (blanks and duplicates included) at its
    // place in list order, then rewrites the file. An empty text does
    // nothing; a text holding a line break, or longer than kMaxEntryBytes,
    // is refused. The box it came from is emptied on Saved and NotSaved.
    Result add(const std::string& text);

    // Removes the entry at `row` (0-based) and rewrites the file. No entry
    // at `row` (-1: no selection) does nothing.
    Result remove(int row);

    // What a selection of `row` copies: the entry's text.
    std::optional<std::string> copyText(int row) const;

    // True while the list holds a change the file lacks.
    bool unsaved() const { return unsaved_; }

    // Calls `listener` after every change of the entries (Load, Add,
    // Delete), so each view can redraw. Returns an id for Unsubscribe.
    int subscribe(std::function<void()> listener);
    void unsubscribe(int id);

private:
    Result save(int row);
    void changed();

    std::filesystem::path file_;
    std::vector<std::string> entries_;
    bool unsaved_ = false;
    std::map<int, std::function<void()>> listeners_;
    int nextId_ = 1;
};

}  // namespace barwright
