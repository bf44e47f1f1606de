// SPDX-License-Identifier: GPL-3.0-or-later
// The master item list: items with their eight descriptions that the user
// carries from menu to menu and from set to set, kept in "master.txt".
//
// The array keeps the order in which entries were added (and the file's
// order); the list box shows the texts sorted. A line of the list box is
// tied to its entry by its text alone.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/menuset/menuset.h"

namespace barwright {

inline constexpr int kMasterCapacity = 100;
inline constexpr const char* kMasterFileName = "master.txt";

struct MasterItem {
    std::string text;
    std::array<std::string, kDescriptions + 1> descriptions{};  // 1..8

    bool operator==(const MasterItem&) const = default;
};

// What "Insert Item -->" did with the selected item.
enum class MasterInsert {
    Added,           // a new entry at the end of the array
    AlreadyListed,   // an entry of that text exists; nothing added
    EmptyText,       // the selected item box is empty; nothing added
    ListFull,        // the list holds 100 entries already; nothing added
    HoldsQuote,      // a double quote would not read back; nothing added
};

class FieldReader;

class MasterList {
public:
    // Entries 1..MasterListCount; the records above them stay empty.
    std::array<MasterItem, kMasterCapacity + 1> masterItems{};
    int masterListCount = 0;

    // The smallest k (1..MasterListCount) whose text equals `text` exactly,
    // letter case and blanks included; 0 when there is none.
    int findMasterItem(const std::string& text) const;

    // Reads entries from a master file, replacing the list. An empty text
    // field takes no entry and no descriptions; a read that fails ends the
    // reading quietly, keeping what was read, also an entry cut short with
    // the descriptions read before the failure. At most 100 entries; the
    // rest of the file is ignored.
    void read(std::istream& in);
    // The same, from the file's bytes already in memory.
    void read(std::string_view bytes);

    // The file's bytes: one line per entry in array order, nine quoted
    // fields, CR LF. An empty list is an empty file.
    std::string write() const;

    // Adds item `item` of `menu` (its text and eight descriptions) at the
    // end, unless the text is empty, already listed, holds a double quote,
    // or the list is full.
    MasterInsert insert(const ToolbarMenu& menu, int item);

    // Removes entry k (1..MasterListCount); later entries move down one
    // place. Returns false for any other k.
    bool remove(int k);

    // "<-- Insert Item": copies entry k into item place 10 of the selected
    // menu, replacing whatever item 10 held with its descriptions, and
    // selects item 10. Nothing happens (false) for a k that is no entry or
    // when the selected menu has no name.
    bool insertInto(int k, MenuSet& set) const;

    // The entries' texts in the list box's order: sorted by the program's
    // one list order, each text once per entry.
    std::vector<std::string> sortedTexts() const;

    // The entry a list box shows selected after it is filled: the first
    // text in sorted order, or 0 for an empty list.
    int firstInListOrder() const;

private:
    void readFrom(FieldReader& reader);
};

// What the window does after "Insert Item -->": refill the list box, write
// the master file, tell the user. A text that is already listed or an empty
// item box adds nothing and the file is rewritten all the same; a full list
// and a text holding a double quote are refused with a message and nothing
// is written.
struct MasterInsertEffect {
    bool refillList = false;
    bool writeFile = false;
    std::string_view message;  // empty: nothing to tell
    std::string_view detail;
};
MasterInsertEffect effectOf(MasterInsert outcome);

// Replaces `list` with the entries of the master file at `path`; a file that
// is missing or cannot be read gives an empty list.
void loadMasterFile(MasterList& list, const std::filesystem::path& path);

// Writes the whole list to `path`, whole or not at all. Returns an empty
// text on success, otherwise why the file could not be written; the list
// itself is never changed.
std::string saveMasterFile(const MasterList& list, const std::filesystem::path& path);

}  // namespace barwright
