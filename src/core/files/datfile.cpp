// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/datfile.h"

#include <array>

#include "core/files/regularfile.h"
#include "core/text/textbuilder.h"
#include "core/files/fieldreader.h"

namespace barwright {
namespace {

template <class Sink>
BARWRIGHT_ALWAYS_INLINE void field(Sink& out, const std::string& text)
{
    out.put('"');
    out.put(text);
    out.put('"');
}

}  // namespace

std::string writeMenuSet(const MenuSet& set)
{
    return text::build([&set](auto& out) {
        for (int m = 1; m <= set.menuCount; ++m) {
            const ToolbarMenu& menu = set.menus[m];
            field(out, menu.title);
            out.put("\r\n");
            for (int i = 1; i <= kEditedItems; ++i) {
                field(out, menu.items[i]);
                for (int d = 1; d <= kDescriptions; ++d) {
                    out.put(',');
                    field(out, menu.descriptions[i][d]);
                }
                out.put("\r\n");
            }
        }
    });
}

namespace {

// Reads the fields in the order the file holds them: each menu's name,
// then for each item the item and its descriptions, until the reader has
// none left or eight menus are read. Each text is copied into the string
// already in its place, which keeps its room from the last load; a place
// the fields do not reach is left as it was.
void readMenus(FieldReader& reader, MenuSet& set)
{
    set.menuCount = 0;
    std::array<std::string*, 1 + kEditedItems * (1 + kDescriptions)> fields{};
    for (int m = 1; m <= kMaxMenus; ++m) {
        ToolbarMenu& menu = set.menus[m];
        std::size_t k = 0;
        fields[k++] = &menu.title;
        for (int i = 1; i <= kEditedItems; ++i) {
            fields[k++] = &menu.items[i];
            for (int d = 1; d <= kDescriptions; ++d)
                fields[k++] = &menu.descriptions[i][d];
        }
        if (reader.next(fields) < fields.size())
            return;
        ++set.menuCount;
    }
}

}  // namespace

void readMenuSet(std::istream& in, MenuSet& set)
{
    FieldReader reader(in);
    readMenus(reader, set);
}

void readMenuSet(std::string_view bytes, MenuSet& set)
{
    FieldReader reader(bytes);
    readMenus(reader, set);
}

bool readMenuSetFile(const std::filesystem::path& path, MenuSet& set)
{
    // Only a regular file is read; a device or a pipe is refused without
    // waiting. A read that fails midway keeps what came before it.
    // A file longer than any set the program writes (eight menus of fields
    // at their bound come to 3 MB) is read as a stream, only as far as its
    // fields go: a crafted file of gigabytes costs what is read of it.
    constexpr std::size_t kWholeFileLimit = 4u << 20;
    std::string bytes;
    bool streamed = false;
    const ReadOutcome outcome = readRegularFile(path, bytes, kWholeFileLimit, [&set, &streamed](std::istream& in) {
        streamed = true;
        readMenuSet(in, set);
    });
    if (outcome == ReadOutcome::CannotOpen || outcome == ReadOutcome::NotRegular) {
        set.menuCount = 0;
        return false;
    }
    if (!streamed)
        readMenuSet(std::string_view(bytes), set);
    return true;
}

}  // namespace barwright
