// SPDX-License-Identifier: GPL-3.0-or-later
// The .dat reader on any bytes, read whole and in small pieces, and the
// write-read round trip of what it read.
#include <sstream>

#include "core/files/datfile.h"
#include "fuzzinput.h"
#include "core/files/fieldreader.h"

using namespace barwright;

namespace {

bool holdsQuote(const MenuSet& set)
{
    for (int m = 1; m <= set.menuCount; ++m) {
        const ToolbarMenu& menu = set.menus[m];
        if (menu.title.find('"') != std::string::npos)
            return true;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (menu.items[i].find('"') != std::string::npos)
                return true;
            for (int d = 1; d <= kDescriptions; ++d)
                if (menu.descriptions[i][d].find('"') != std::string::npos)
                    return true;
        }
    }
    return false;
}

bool sameMenus(const MenuSet& a, const MenuSet& b)
{
    if (a.menuCount != b.menuCount)
        return false;
    for (int m = 1; m <= a.menuCount; ++m)
        if (!(a.menus[m] == b.menus[m]))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    MenuSet whole;
    std::istringstream in(bytes);
    readMenuSet(in, whole);
    fuzz::check(whole.menuCount >= 0 && whole.menuCount <= kMaxMenus, "MenuCount out of 0..8");
    for (int m = 1; m <= kMenuRecords; ++m) {
        fuzz::check(whole.menus[m].items[11].empty() && whole.menus[m].items[12].empty(), "items 11 and 12 filled");
        fuzz::check(whole.menus[m].title.size() <= FieldReader::kMaxFieldBytes, "a text past the field bound");
    }

    // The same bytes handed out a few at a time read the same.
    MenuSet pieces;
    fuzz::PieceBuf buf(bytes, 1 + data[0] % 64);
    std::istream pieceStream(&buf);
    readMenuSet(pieceStream, pieces);
    fuzz::check(sameMenus(whole, pieces), "reading in pieces differs from reading whole");

    // From memory, as a file is read, every record comes out the same.
    MenuSet inMemory;
    readMenuSet(std::string_view(bytes), inMemory);
    bool sameRecords = inMemory.menuCount == whole.menuCount;
    for (int m = 1; m <= kMenuRecords; ++m)
        sameRecords = sameRecords && inMemory.menus[m] == whole.menus[m];
    fuzz::check(sameRecords, "reading from memory differs from reading a stream");

    // What was read writes and reads back the same, unless a text holds a
    // double quote, which the format cannot store.
    if (!holdsQuote(whole)) {
        const std::string written = writeMenuSet(whole);
        MenuSet again;
        std::istringstream back(written);
        readMenuSet(back, again);
        fuzz::check(sameMenus(whole, again), "write-read round trip changed the set");
        fuzz::check(writeMenuSet(again) == written, "second write differs");
    }
    return 0;
}
