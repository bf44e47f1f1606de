#include "files/datfile.h"

#include <fstream>

#include "generate/textbuilder.h"
#include "palettes/fieldreader.h"

namespace barwright {
namespace {

template <class Sink>
void field(Sink& out, const std::string& text)
{
    out.put('"');
    out.put(text);
    out.put('"');
}

}  // namespace

std::string WriteMenuSet(const MenuSet& set)
{
    return text::build([&set](auto& out) {
        for (int m = 1; m <= set.MenuCount; ++m) {
            const ToolbarMenu& menu = set.Menus[m];
            field(out, menu.Title);
            out.put("\r\n");
            for (int i = 1; i <= kEditedItems; ++i) {
                field(out, menu.Items[i]);
                for (int d = 1; d <= kDescriptions; ++d) {
                    out.put(',');
                    field(out, menu.Descriptions[i][d]);
                }
                out.put("\r\n");
            }
        }
    });
}

namespace {

void readMenus(FieldReader& reader, MenuSet& set)
{
    set.MenuCount = 0;
    // Each text is copied into the string already in its place, which keeps
    // its room from the last load. A failed read leaves its target as it was.
    std::string_view field;
    auto read = [&](std::string& target) {
        if (!reader.next(field))
            return false;
        target.assign(field.data(), field.size());
        return true;
    };
    for (int m = 1; m <= kMaxMenus; ++m) {
        ToolbarMenu& menu = set.Menus[m];
        if (!read(menu.Title))
            return;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (!read(menu.Items[i]))
                return;
            for (int d = 1; d <= kDescriptions; ++d)
                if (!read(menu.Descriptions[i][d]))
                    return;
        }
        ++set.MenuCount;
    }
}

}  // namespace

void ReadMenuSet(std::istream& in, MenuSet& set)
{
    FieldReader reader(in);
    readMenus(reader, set);
}

void ReadMenuSet(std::string_view bytes, MenuSet& set)
{
    FieldReader reader(bytes);
    readMenus(reader, set);
}

bool ReadMenuSetFile(const std::filesystem::path& path, MenuSet& set)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        set.MenuCount = 0;
        return false;
    }
    ReadMenuSet(in, set);
    return true;
}

}  // namespace barwright
