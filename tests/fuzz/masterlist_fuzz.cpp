// SPDX-License-Identifier: GPL-3.0-or-later
// master.txt on any bytes: the list stays within its 100 entries, holds no
// empty text, and what it read writes and reads back the same.
#include <sstream>

#include "core/editscreen/masterlist.h"
#include "fuzzinput.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MasterList list;
    std::istringstream in(bytes);
    list.read(in);
    fuzz::Check(list.MasterListCount >= 0 && list.MasterListCount <= kMasterCapacity, "count out of 0..100");

    bool quote = false;
    for (int k = 1; k <= list.MasterListCount; ++k) {
        const MasterItem& item = list.MasterItems[k];
        fuzz::Check(!item.Text.empty(), "an entry with an empty text");
        fuzz::Check(list.FindMasterItem(item.Text) >= 1 && list.FindMasterItem(item.Text) <= k,
                    "an entry is not found by its text");
        quote = quote || item.Text.find('"') != std::string::npos;
        for (const std::string& d : item.Descriptions)
            quote = quote || d.find('"') != std::string::npos;
    }
    for (int k = list.MasterListCount + 1; k <= kMasterCapacity; ++k)
        fuzz::Check(list.MasterItems[k] == MasterItem{}, "a record above the count is filled");
    fuzz::Check(list.sortedTexts().size() == static_cast<std::size_t>(list.MasterListCount),
                "the list box shows a different number of entries");

    if (!quote) {
        const std::string written = list.write();
        MasterList again;
        std::istringstream back(written);
        again.read(back);
        fuzz::Check(again.MasterListCount == list.MasterListCount, "round trip changed the count");
        for (int k = 1; k <= list.MasterListCount; ++k)
            fuzz::Check(again.MasterItems[k] == list.MasterItems[k], "round trip changed an entry");
    }

    // Removing every entry from the front leaves an empty list.
    const int count = list.MasterListCount;
    for (int k = 0; k < count; ++k)
        fuzz::Check(list.remove(1), "removing entry 1 failed");
    fuzz::Check(list.MasterListCount == 0 && list.write().empty(), "list not empty after removing all");
    return 0;
}
