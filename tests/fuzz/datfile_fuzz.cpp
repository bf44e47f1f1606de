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
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        if (menu.Title.find('"') != std::string::npos)
            return true;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (menu.Items[i].find('"') != std::string::npos)
                return true;
            for (int d = 1; d <= kDescriptions; ++d)
                if (menu.Descriptions[i][d].find('"') != std::string::npos)
                    return true;
        }
    }
    return false;
}

bool sameMenus(const MenuSet& a, const MenuSet& b)
{
    if (a.MenuCount != b.MenuCount)
        return false;
    for (int m = 1; m <= a.MenuCount; ++m)
        if (!(a.Menus[m] == b.Menus[m]))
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
    ReadMenuSet(in, whole);
    fuzz::Check(whole.MenuCount >= 0 && whole.MenuCount <= kMaxMenus, "MenuCount out of 0..8");
    for (int m = 1; m <= kMenuRecords; ++m) {
        fuzz::Check(whole.Menus[m].Items[11].empty() && whole.Menus[m].Items[12].empty(), "items 11 and 12 filled");
        fuzz::Check(whole.Menus[m].Title.size() <= FieldReader::kMaxFieldBytes, "a text past the field bound");
    }

    // The same bytes handed out a few at a time read the same.
    MenuSet pieces;
    fuzz::PieceBuf buf(bytes, 1 + data[0] % 64);
    std::istream pieceStream(&buf);
    ReadMenuSet(pieceStream, pieces);
    fuzz::Check(sameMenus(whole, pieces), "reading in pieces differs from reading whole");

    // From memory, as a file is read, every record comes out the same.
    MenuSet inMemory;
    ReadMenuSet(std::string_view(bytes), inMemory);
    bool sameRecords = inMemory.MenuCount == whole.MenuCount;
    for (int m = 1; m <= kMenuRecords; ++m)
        sameRecords = sameRecords && inMemory.Menus[m] == whole.Menus[m];
    fuzz::Check(sameRecords, "reading from memory differs from reading a stream");

    // What was read writes and reads back the same, unless a text holds a
    // double quote, which the format cannot store.
    if (!holdsQuote(whole)) {
        const std::string written = WriteMenuSet(whole);
        MenuSet again;
        std::istringstream back(written);
        ReadMenuSet(back, again);
        fuzz::Check(sameMenus(whole, again), "write-read round trip changed the set");
        fuzz::Check(WriteMenuSet(again) == written, "second write differs");
    }
    return 0;
}
