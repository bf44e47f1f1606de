// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editscreen/masterlist.h"

#include <algorithm>

#include "core/text/listorder.h"
#include "core/files/regularfile.h"
#include "core/files/fieldreader.h"
#include "core/files/wholefile.h"

namespace barwright {

namespace {
// The longest master.txt read whole (the file Barwright writes is far
// shorter); a longer one is read as a stream, as far as its entries go.
constexpr std::size_t kWholeMasterFileLimit = 1 << 20;
}  // namespace

// Scans from index 1 upward, so the lowest matching index wins. Index 0 is never a valid entry,
// which makes 0 usable as "none".
int MasterList::findMasterItem(const std::string& text) const
{
    for (int k = 1; k <= masterListCount; ++k)
        if (masterItems[k].text == text)
            return k;
    return 0;
}

void MasterList::read(std::istream& in)
{
    FieldReader reader(in);
    readFrom(reader);
}

void MasterList::read(std::string_view bytes)
{
    FieldReader reader(bytes);
    readFrom(reader);
}

// Every record is reset before reading, so the read replaces the list rather than merging into it.
// This also keeps the records above the new count empty.
void MasterList::readFrom(FieldReader& reader)
{
    for (auto& entry : masterItems)
        entry = MasterItem{};
    masterListCount = 0;

    std::string field;
    while (reader.next(field)) {
        // Skipping an empty field reads the next field as a text. So for fields "", "a", … the
        // entry starts at "a".
        if (field.empty())
            continue;  // an empty text takes no entry and no descriptions
        // At capacity the reading stops at once, and the remaining fields are never consumed.
        if (masterListCount == kMasterCapacity)
            return;
        MasterItem& entry = masterItems[++masterListCount];
        // swap moves the field's bytes into the entry without a copy. The field is left with the
        // entry's old empty text, which the next call overwrites.
        entry.text.swap(field);
        for (int d = 1; d <= kDescriptions; ++d) {
            // An entry cut short here keeps its place in the count, with only the descriptions
            // read so far.
            if (!reader.next(field))
                return;
            entry.descriptions[d].swap(field);
        }
    }
}

// Each field is written between double quotes with no escaping. An entry "Sin" with empty
// descriptions becomes "Sin" followed by eight ,"" and CR LF.
std::string MasterList::write() const
{
    std::string out;
    for (int k = 1; k <= masterListCount; ++k) {
        const MasterItem& entry = masterItems[k];
        out += '"';
        out += entry.text;
        out += '"';
        for (int d = 1; d <= kDescriptions; ++d) {
            out += ",\"";
            out += entry.descriptions[d];
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

// The order of the checks decides the outcome. An empty item reports EmptyText even on a full
// list, a listed text reports AlreadyListed before ListFull, and a quoted text on a full list
// reports ListFull.
MasterInsert MasterList::insert(const ToolbarMenu& menu, int item)
{
    if (item < 1 || item > kEditedItems || menu.items[item].empty())
        return MasterInsert::EmptyText;
    const std::string& text = menu.items[item];
    if (findMasterItem(text) != 0)
        return MasterInsert::AlreadyListed;
    if (masterListCount >= kMasterCapacity)
        return MasterInsert::ListFull;
    auto holdsQuote = [](const std::string& s) { return s.find('"') != std::string::npos; };
    // begin() + 1 skips the unused index 0 of the description array.
    if (holdsQuote(text) || std::any_of(menu.descriptions[item].begin() + 1, menu.descriptions[item].end(), holdsQuote))
        return MasterInsert::HoldsQuote;

    MasterItem& entry = masterItems[++masterListCount];
    entry.text = text;
    for (int d = 1; d <= kDescriptions; ++d)
        entry.descriptions[d] = menu.descriptions[item][d];
    return MasterInsert::Added;
}

// With count 3, removing 1 moves 2 to 1 and 3 to 2. Record 3 is then reset and the count becomes
// 2, which keeps the records above the count empty.
bool MasterList::remove(int k)
{
    if (k < 1 || k > masterListCount)
        return false;
    for (int j = k; j < masterListCount; ++j)
        masterItems[j] = std::move(masterItems[j + 1]);
    masterItems[masterListCount] = MasterItem{};
    --masterListCount;
    return true;
}

// menuCount is not changed here, but item 10 of the current menu is, so setChanged reports the
// insert.
bool MasterList::insertInto(int k, MenuSet& set) const
{
    if (k < 1 || k > masterListCount || set.current().title.empty())
        return false;
    ToolbarMenu& menu = set.current();
    const MasterItem& entry = masterItems[k];
    menu.items[kEditedItems] = entry.text;
    for (int d = 1; d <= kDescriptions; ++d)
        menu.descriptions[kEditedItems][d] = entry.descriptions[d];
    set.currentItem = kEditedItems;
    return true;
}

std::vector<std::string> MasterList::sortedTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(masterListCount);
    for (int k = 1; k <= masterListCount; ++k)
        texts.push_back(masterItems[k].text);
    // A stable sort keeps array order among texts that listTextLess ranks equal.
    std::stable_sort(texts.begin(), texts.end(), listTextLess);
    return texts;
}

int MasterList::firstInListOrder() const
{
    if (masterListCount == 0)
        return 0;
    int best = 1;
    for (int k = 2; k <= masterListCount; ++k)
        if (listTextLess(masterItems[k].text, masterItems[best].text))
            best = k;
    return best;
}

MasterInsertEffect effectOf(MasterInsert outcome)
{
    switch (outcome) {
    case MasterInsert::Added:
        return {true, true, {}, {}};
    case MasterInsert::AlreadyListed:
    case MasterInsert::EmptyText:
        return {false, true, {}, {}};
    case MasterInsert::ListFull:
        return {false, false, "The master item list is full: it holds 100 entries.",
                "Delete an entry before inserting another one. Nothing was added."};
    case MasterInsert::HoldsQuote:
        return {false, false, "An item or description holding a double quote (\") cannot go into the master item list.",
                "master.txt keeps each text between double quotes, so such a text would not read back. "
                "Nothing was added."};
    }
    // Reached only for a value outside the enum; every flag is false and there is no message.
    return {};
}

void loadMasterFile(MasterList& list, const std::filesystem::path& path)
{
    // A pipe or a device in the file's place reads as no entries: reading
    // it could wait for ever. The system's own calls read it, not a C++
    // file stream, which would set up the C++ library's locales (half a
    // megabyte that nothing else in the program needs).
    std::string bytes;
    // The callback runs only for a file above kWholeMasterFileLimit. Once it has run, the list is
    // already replaced and the bytes are not parsed.
    bool streamed = false;
    const ReadOutcome outcome = readRegularFile(path, bytes, kWholeMasterFileLimit, [&](std::istream& in) {
        list.read(in);
        streamed = true;
    });
    if (streamed)
        return;
    // A ReadError still goes on to parse whatever readRegularFile left in bytes. Any other failed
    // outcome, such as a missing file or a pipe, empties the list and count.
    if (outcome != ReadOutcome::Read && outcome != ReadOutcome::ReadError) {
        list = MasterList{};
        return;
    }
    list.read(std::string_view(bytes));
}

std::string saveMasterFile(const MasterList& list, const std::filesystem::path& path)
{
    // Passes on writeWholeFile's text unchanged, empty on success. The list is taken as const and
    // never touched.
    return writeWholeFile(path, list.write());
}

}  // namespace barwright
