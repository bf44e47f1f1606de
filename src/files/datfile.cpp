#include "files/datfile.h"

#include <streambuf>

#include "files/regularfile.h"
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

// The bytes of a file already read, as a stream for the reader.
class BytesBuf : public std::streambuf {
public:
    explicit BytesBuf(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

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
    // Only a regular file is read; a device or a pipe is refused without
    // waiting. A read that fails midway keeps what came before it.
    std::string bytes;
    const ReadOutcome outcome = ReadRegularFile(path, bytes);
    if (outcome == ReadOutcome::CannotOpen || outcome == ReadOutcome::NotRegular) {
        set.MenuCount = 0;
        return false;
    }
    BytesBuf buf(bytes);
    std::istream in(&buf);
    ReadMenuSet(in, set);
    return true;
}

}  // namespace barwright
