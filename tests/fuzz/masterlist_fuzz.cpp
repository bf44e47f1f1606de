// SPDX-License-Identifier: GPL-3.0-or-later
// master.txt on any bytes: the list stays within its 100 entries, holds no
// empty text, and what it read writes and reads back the same.
#include <sstream>

#include "core/editscreen/masterlist.h"
#include "fuzzinput.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No leading byte is taken as a piece size here; the whole input is read as the file.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MasterList list;
    std::istringstream in(bytes);
    list.read(in);
    fuzz::check(list.masterListCount >= 0 && list.masterListCount <= kMasterCapacity, "count out of 0..100");

    bool quote = false;
    for (int k = 1; k <= list.masterListCount; ++k) {
        const MasterItem& item = list.masterItems[k];
        fuzz::check(!item.text.empty(), "an entry with an empty text");
        // Only a range is checked, because a repeated text may be found at an earlier entry than
        // k.
        fuzz::check(list.findMasterItem(item.text) >= 1 && list.findMasterItem(item.text) <= k,
                    "an entry is not found by its text");
        quote = quote || item.text.find('"') != std::string::npos;
        for (const std::string& d : item.descriptions)
            quote = quote || d.find('"') != std::string::npos;
    }
    // Every record above the count must equal a default MasterItem.
    for (int k = list.masterListCount + 1; k <= kMasterCapacity; ++k)
        fuzz::check(list.masterItems[k] == MasterItem{}, "a record above the count is filled");
    fuzz::check(list.sortedTexts().size() == static_cast<std::size_t>(list.masterListCount),
                "the list box shows a different number of entries");

    // A double quote anywhere in an entry rules out the write-read check, since the format cannot
    // store it.
    if (!quote) {
        const std::string written = list.write();
        MasterList again;
        std::istringstream back(written);
        again.read(back);
        fuzz::check(again.masterListCount == list.masterListCount, "round trip changed the count");
        for (int k = 1; k <= list.masterListCount; ++k)
            fuzz::check(again.masterItems[k] == list.masterItems[k], "round trip changed an entry");
    }

    // Removing every entry from the front leaves an empty list.
    const int count = list.masterListCount;
    // Each remove(1) shifts the rest down by one, so count calls empty the list; every call must
    // succeed, and an empty list writes nothing.
    for (int k = 0; k < count; ++k)
        fuzz::check(list.remove(1), "removing entry 1 failed");
    fuzz::check(list.masterListCount == 0 && list.write().empty(), "list not empty after removing all");
    return 0;
}
