// SPDX-License-Identifier: GPL-3.0-or-later
// The program import on any bytes: it never fails other than by refusing,
// what it accepts is a set the editor and a menu-set file can hold, and the
// round trip holds: the program written for an accepted set reads back as
// the same kind and is written again byte for byte. The same input also
// builds a set whose programs (one-line and program-file lines) must read
// back whenever its texts hold no double quote.
#include "fuzzinput.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "core/program/programimport.h"

using namespace barwright;

namespace {

void checkHoldable(const MenuSet& set)
{
    fuzz::Check(set.MenuCount >= 0 && set.MenuCount <= kMaxMenus, "imported MenuCount out of range");
    fuzz::Check(set.CurrentMenu == 1 && set.CurrentItem == 1, "imported set not on menu 1, item 1");
    for (int m = 1; m <= kMenuRecords; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        fuzz::Check(menu.Items[11].empty() && menu.Items[12].empty(), "an item past 10 was imported");
        if (m > set.MenuCount)
            fuzz::Check(menu == ToolbarMenu{}, "a record past MenuCount holds texts");
        auto text = [](const std::string& s) {
            fuzz::Check(s.size() <= kLongestImportedText, "an imported text is longer than a file holds");
            fuzz::Check(s.find('"') == std::string::npos, "an imported text holds a double quote");
        };
        text(menu.Title);
        for (int i = 1; i <= kEditedItems; ++i) {
            text(menu.Items[i]);
            for (int d = 1; d <= kDescriptions; ++d)
                text(menu.Descriptions[i][d]);
        }
    }
}

// The program written for `set` as `kind` reads back as the same bytes.
void roundTrip(const MenuSet& set, ToolbarKind kind)
{
    const std::string program = buildProgram(set, kind);
    const ImportedProgram again = ImportProgram(program);
    fuzz::Check(again.Accepted, "a program Barwright wrote is refused");
    fuzz::Check(again.Kind == kind, "a program Barwright wrote reads as another kind");
    fuzz::Check(buildProgram(again.Set, kind) == program, "the round trip changes the program");
    checkHoldable(again.Set);

    std::string problem;
    const std::optional<std::string> text = ProgramTextOfVariable(TextProgramVariable(ProgramLines(set, kind)), problem);
    if (program.find('\0') != std::string::npos)
        return;  // a zero byte ends a program file's text
    fuzz::Check(text.has_value(), "a program file's text is not found");
    const ImportedProgram fromLines = ImportProgram(*text);
    fuzz::Check(fromLines.Accepted && fromLines.Kind == kind, "a program file's lines are refused");
    fuzz::Check(buildProgram(fromLines.Set, kind) == program, "the program file's lines read back otherwise");
}

bool holdsQuoteOrLongText(const MenuSet& set)
{
    auto bad = [](const std::string& s) { return s.find('"') != std::string::npos || s.size() > kLongestImportedText; };
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        if (bad(menu.Title))
            return true;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (bad(menu.Items[i]))
                return true;
            for (int d = 1; d <= kDescriptions; ++d)
                if (bad(menu.Descriptions[i][d]))
                    return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a program.
    const ImportedProgram imported = ImportProgram(bytes);
    if (imported.Accepted) {
        fuzz::Check(imported.Problem.empty(), "an accepted program has a problem");
        checkHoldable(imported.Set);
        roundTrip(imported.Set, imported.Kind);
    } else {
        fuzz::Check(!imported.Problem.empty(), "a refusal without a reason");
        fuzz::Check(imported.Problem.find('\n') == std::string::npos, "a reason of more than one line");
    }
    std::string problem;
    (void)ProgramTextOfVariable(bytes, problem);

    // The bytes as a set, its programs read back.
    fuzz::Input in(data, size);
    const MenuSet set = fuzz::SetFrom(in);
    if (!holdsQuoteOrLongText(set)) {
        for (ToolbarKind kind : {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw})
            roundTrip(set, kind);
    }
    return 0;
}
