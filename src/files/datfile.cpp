#include "files/datfile.h"

#include "files/regularfile.h"
#include "generate/textbuilder.h"
#include "palettes/fieldreader.h"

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

// Takes the fields in the order the file holds them: each menu's name, then
// for each item the item and its descriptions. Each text is copied into the
// string already in its place, which keeps its room from the last load; a
// place the fields do not reach is left as it was.
class MenuFields {
public:
    explicit MenuFields(MenuSet& set) : set_(set) { set_.MenuCount = 0; }

    BARWRIGHT_ALWAYS_INLINE bool operator()(std::string_view field)
    {
        ToolbarMenu& menu = set_.Menus[menu_];
        std::string& target = item_ == 0          ? menu.Title
                              : description_ == 0 ? menu.Items[item_]
                                                  : menu.Descriptions[item_][description_];
        text::assign(target, field);
        if (item_ == 0 || ++description_ > kDescriptions) {
            description_ = 0;
            if (++item_ > kEditedItems) {
                item_ = 0;
                ++set_.MenuCount;
                ++menu_;
            }
        }
        return menu_ <= kMaxMenus;
    }

private:
    MenuSet& set_;
    int menu_ = 1;
    int item_ = 0;         // 0 while the menu's name is next
    int description_ = 0;  // 0 while the item itself is next
};

}  // namespace

void ReadMenuSet(std::istream& in, MenuSet& set)
{
    FieldReader reader(in);
    MenuFields fields(set);
    std::string_view field;
    while (reader.next(field) && fields(field)) {
    }
}

BARWRIGHT_FLATTEN void ReadMenuSet(std::string_view bytes, MenuSet& set)
{
    BufferFieldReader reader(bytes);
    MenuFields fields(set);
    reader.each(fields);
}

bool ReadMenuSetFile(const std::filesystem::path& path, MenuSet& set)
{
    // Only a regular file is read; a device or a pipe is refused without
    // waiting. A read that fails midway keeps what came before it.
    // A file longer than any set the program writes (eight menus of fields
    // at their bound come to 3 MB) is read as a stream, only as far as its
    // fields go: a crafted file of gigabytes costs what is read of it.
    constexpr std::size_t kWholeFileLimit = 4u << 20;
    std::string bytes;
    bool streamed = false;
    const ReadOutcome outcome = ReadRegularFile(path, bytes, kWholeFileLimit, [&set, &streamed](std::istream& in) {
        streamed = true;
        ReadMenuSet(in, set);
    });
    if (outcome == ReadOutcome::CannotOpen || outcome == ReadOutcome::NotRegular) {
        set.MenuCount = 0;
        return false;
    }
    if (!streamed)
        ReadMenuSet(std::string_view(bytes), set);
    return true;
}

}  // namespace barwright
