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
    fuzz::check(set.menuCount >= 0 && set.menuCount <= kMaxMenus, "imported MenuCount out of range");
    fuzz::check(set.currentMenu == 1 && set.currentItem == 1, "imported set not on menu 1, item 1");
    for (int m = 1; m <= kMenuRecords; ++m) {
        const ToolbarMenu& menu = set.menus[m];
        fuzz::check(menu.items[11].empty() && menu.items[12].empty(), "an item past 10 was imported");
        if (m > set.menuCount)
            fuzz::check(menu == ToolbarMenu{}, "a record past MenuCount holds texts");
        auto text = [](const std::string& s) {
            fuzz::check(s.size() <= kLongestImportedText, "an imported text is longer than a file holds");
            fuzz::check(s.find('"') == std::string::npos, "an imported text holds a double quote");
        };
        text(menu.title);
        for (int i = 1; i <= kEditedItems; ++i) {
            text(menu.items[i]);
            for (int d = 1; d <= kDescriptions; ++d)
                text(menu.descriptions[i][d]);
        }
    }
}

// The program written for `set` as `kind` reads back as the same bytes.
void roundTrip(const MenuSet& set, ToolbarKind kind)
{
    const std::string program = buildProgram(set, kind);
    const ImportedProgram again = importProgram(program);
    fuzz::check(again.accepted, "a program Barwright wrote is refused");
    fuzz::check(again.kind == kind, "a program Barwright wrote reads as another kind");
    fuzz::check(buildProgram(again.set, kind) == program, "the round trip changes the program");
    checkHoldable(again.set);

    std::string problem;
    const std::optional<std::string> text = programTextOfVariable(textProgramVariable(programLines(set, kind)), problem);
    if (program.find('\0') != std::string::npos)
        return;  // a zero byte ends a program file's text
    fuzz::check(text.has_value(), "a program file's text is not found");
    const ImportedProgram fromLines = importProgram(*text);
    fuzz::check(fromLines.accepted && fromLines.kind == kind, "a program file's lines are refused");
    fuzz::check(buildProgram(fromLines.set, kind) == program, "the program file's lines read back otherwise");
}

bool holdsQuoteOrLongText(const MenuSet& set)
{
    auto bad = [](const std::string& s) { return s.find('"') != std::string::npos || s.size() > kLongestImportedText; };
    for (int m = 1; m <= set.menuCount; ++m) {
        const ToolbarMenu& menu = set.menus[m];
        if (bad(menu.title))
            return true;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (bad(menu.items[i]))
                return true;
            for (int d = 1; d <= kDescriptions; ++d)
                if (bad(menu.descriptions[i][d]))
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
    const ImportedProgram imported = importProgram(bytes);
    if (imported.accepted) {
        fuzz::check(imported.problem.empty(), "an accepted program has a problem");
        checkHoldable(imported.set);
        roundTrip(imported.set, imported.kind);
    } else {
        fuzz::check(!imported.problem.empty(), "a refusal without a reason");
        fuzz::check(imported.problem.find('\n') == std::string::npos, "a reason of more than one line");
    }
    std::string problem;
    (void)programTextOfVariable(bytes, problem);

    // The bytes as a set, its programs read back.
    fuzz::Input in(data, size);
    const MenuSet set = fuzz::setFrom(in);
    if (!holdsQuoteOrLongText(set)) {
        for (ToolbarKind kind : {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw})
            roundTrip(set, kind);
    }
    return 0;
}
