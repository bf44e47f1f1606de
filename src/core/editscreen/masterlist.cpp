// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editscreen/masterlist.h"

#include <algorithm>
#include <fstream>

#include "core/text/listorder.h"
#include "core/files/regularfile.h"
#include "core/files/fieldreader.h"
#include "core/files/wholefile.h"

namespace barwright {

std::int16_t MasterList::FindMasterItem(const std::string& text) const
{
    for (int k = 1; k <= MasterListCount; ++k)
        if (MasterItems[k].Text == text)
            return static_cast<std::int16_t>(k);
    return 0;
}

void MasterList::read(std::istream& in)
{
    for (auto& entry : MasterItems)
        entry = MasterItem{};
    MasterListCount = 0;

    FieldReader reader(in);
    std::string field;
    while (reader.next(field)) {
        if (field.empty())
            continue;  // an empty text takes no entry and no descriptions
        if (MasterListCount == kMasterCapacity)
            return;
        MasterItem& entry = MasterItems[++MasterListCount];
        entry.Text.swap(field);
        for (int d = 1; d <= kDescriptions; ++d) {
            if (!reader.next(field))
                return;
            entry.Descriptions[d].swap(field);
        }
    }
}

std::string MasterList::write() const
{
    std::string out;
    for (int k = 1; k <= MasterListCount; ++k) {
        const MasterItem& entry = MasterItems[k];
        out += '"';
        out += entry.Text;
        out += '"';
        for (int d = 1; d <= kDescriptions; ++d) {
            out += ",\"";
            out += entry.Descriptions[d];
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

MasterInsert MasterList::insert(const ToolbarMenu& menu, int item)
{
    if (item < 1 || item > kEditedItems || menu.Items[item].empty())
        return MasterInsert::EmptyText;
    const std::string& text = menu.Items[item];
    if (FindMasterItem(text) != 0)
        return MasterInsert::AlreadyListed;
    if (MasterListCount >= kMasterCapacity)
        return MasterInsert::ListFull;
    auto holdsQuote = [](const std::string& s) { return s.find('"') != std::string::npos; };
    if (holdsQuote(text) || std::any_of(menu.Descriptions[item].begin() + 1, menu.Descriptions[item].end(), holdsQuote))
        return MasterInsert::HoldsQuote;

    MasterItem& entry = MasterItems[++MasterListCount];
    entry.Text = text;
    for (int d = 1; d <= kDescriptions; ++d)
        entry.Descriptions[d] = menu.Descriptions[item][d];
    return MasterInsert::Added;
}

bool MasterList::remove(int k)
{
    if (k < 1 || k > MasterListCount)
        return false;
    for (int j = k; j < MasterListCount; ++j)
        MasterItems[j] = std::move(MasterItems[j + 1]);
    MasterItems[MasterListCount] = MasterItem{};
    --MasterListCount;
    return true;
}

bool MasterList::insertInto(int k, MenuSet& set) const
{
    if (k < 1 || k > MasterListCount || set.current().Title.empty())
        return false;
    ToolbarMenu& menu = set.current();
    const MasterItem& entry = MasterItems[k];
    menu.Items[kEditedItems] = entry.Text;
    for (int d = 1; d <= kDescriptions; ++d)
        menu.Descriptions[kEditedItems][d] = entry.Descriptions[d];
    set.CurrentItem = kEditedItems;
    return true;
}

std::vector<std::string> MasterList::sortedTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(MasterListCount);
    for (int k = 1; k <= MasterListCount; ++k)
        texts.push_back(MasterItems[k].Text);
    std::stable_sort(texts.begin(), texts.end(), ListTextLess);
    return texts;
}

std::int16_t MasterList::firstInListOrder() const
{
    if (MasterListCount == 0)
        return 0;
    int best = 1;
    for (int k = 2; k <= MasterListCount; ++k)
        if (ListTextLess(MasterItems[k].Text, MasterItems[best].Text))
            best = k;
    return static_cast<std::int16_t>(best);
}

MasterInsertEffect EffectOf(MasterInsert outcome)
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
    return {};
}

void LoadMasterFile(MasterList& list, const std::filesystem::path& path)
{
    // A pipe or a device in the file's place reads as no entries: reading
    // it could wait for ever.
    std::ifstream in;
    if (IsRegularFile(path))
        in.open(path, std::ios::binary);
    if (!in.is_open()) {
        list = MasterList{};
        return;
    }
    list.read(in);
}

std::string SaveMasterFile(const MasterList& list, const std::filesystem::path& path)
{
    return WriteWholeFile(path, list.write());
}

}  // namespace barwright
