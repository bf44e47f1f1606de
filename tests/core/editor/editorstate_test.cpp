// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's decisions without a window: when the set grows, how far the
// pages turn, where descriptions go, which program text is built.
#include <gtest/gtest.h>

#include "core/editor/editorstate.h"
#include "core/editscreen/masterlist.h"
#include "core/editscreen/moves.h"
#include "core/files/datfile.h"
#include "core/files/filerules.h"
#include "common/tempfolder.h"

#include <fstream>
#include <functional>

using namespace barwright;

namespace {

EditorState::ItemTexts items(std::initializer_list<std::pair<int, const char*>> texts)
{
    EditorState::ItemTexts out;
    for (const auto& [i, text] : texts)
        out[i] = text;
    return out;
}

// A state with `count` named menus, standing on `current`.
EditorState stateWith(int count, int current)
{
    EditorState s;
    for (int m = 1; m <= count; ++m) {
        s.set.currentMenu = m;
        s.storeCurrentMenu("menu" + std::to_string(m), items({{1, "x"}}));
    }
    s.set.currentMenu = current;
    return s;
}

}  // namespace

struct PageCase {
    const char* name;
    int count;      // menus in the set
    int current;    // where the editor stands
    bool forward;   // next (true) or previous
    int expected;   // where it stands afterwards
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditorPaging : public ::testing::TestWithParam<PageCase> {};

TEST_P(EditorPaging, StopsAtTheBounds)
{
    const PageCase& c = GetParam();
    EditorState s = stateWith(c.count, c.current);
    s.selectItem(4);
    const bool allowed = c.forward ? s.canPageNext() : s.canPagePrevious();
    const bool moved = c.forward ? s.pageNext() : s.pagePrevious();
    EXPECT_EQ(moved, allowed);
    EXPECT_EQ(moved, c.expected != c.current);
    EXPECT_EQ(s.set.currentMenu, c.expected);
    // A page turn goes to item 1; a refused one leaves the item alone.
    EXPECT_EQ(s.set.currentItem, moved ? 1 : 4);
    EXPECT_EQ(s.set.menuCount, c.count);  // paging stores nothing
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, EditorPaging,
    ::testing::Values(PageCase{"EmptySetNext", 0, 1, true, 1},
                      PageCase{"EmptySetPrevious", 0, 1, false, 1},
                      PageCase{"StoredMenuToFirstFreeRecord", 1, 1, true, 2},
                      PageCase{"FirstFreeRecordStops", 1, 2, true, 2},
                      PageCase{"MiddleNext", 5, 3, true, 4},
                      PageCase{"MiddlePrevious", 5, 3, false, 2},
                      PageCase{"FreeRecordBack", 2, 3, false, 2},
                      PageCase{"MenuEightIsTheLast", 8, 8, true, 8},
                      PageCase{"SevenMenusFreeRecordEightStops", 7, 8, true, 8},
                      PageCase{"SevenMenusToFreeRecordEight", 7, 7, true, 8},
                      PageCase{"MenuOneIsTheFirst", 8, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorState, ANamedFreeRecordLetsThePageTurn)
{
    EditorState s;
    EXPECT_FALSE(s.canPageNext());
    s.storeCurrentMenu("Alg", items({}));  // what "Menu +" does first
    EXPECT_TRUE(s.pageNext());
    EXPECT_EQ(s.set.currentMenu, 2);
    EXPECT_FALSE(s.pageNext());  // menu 2 is the first free record now
}

TEST(EditorState, DescriptionsGoToTheCurrentItemOfTheCurrentMenu)
{
    EditorState s = stateWith(2, 2);
    s.selectItem(3);
    EditorState::DescriptionTexts d;
    for (int k = 1; k <= kDescriptions; ++k)
        d[k] = "d" + std::to_string(k);
    s.storeDescriptions(d);

    EXPECT_EQ(s.descriptionsOf(3), d);
    EXPECT_EQ(s.set.menus[2].descriptions[3][8], "d8");
    EXPECT_EQ(s.descriptionsOf(2), EditorState::DescriptionTexts{});
    EXPECT_EQ(s.set.menus[1].descriptions[3], EditorState::DescriptionTexts{});
}

TEST(EditorState, ItemNumbersOutsideOneToTenAreIgnored)
{
    EditorState s = stateWith(1, 1);
    s.set.menus[1].descriptions[10][1] = "ten";
    s.selectItem(10);
    for (int bad : {0, 11, -1}) {
        EXPECT_FALSE(s.selectItem(bad)) << bad;
        EXPECT_EQ(s.set.currentItem, 10) << bad;
        EXPECT_EQ(s.descriptionsOf(bad), EditorState::DescriptionTexts{}) << bad;
    }
    EXPECT_EQ(s.descriptionsOf(10)[1], "ten");
}

TEST(EditorState, ClearingEmptiesTheSetAndLeavesTheKind)
{
    EditorState s = stateWith(3, 2);
    s.selectItem(5);
    s.storeDescriptions({"", "eq"});
    s.set.tempMenu.title = "held";
    s.kind = ToolbarKind::Eqw;
    s.clearMenuSet();
    EXPECT_EQ(s.set.menuCount, 0);
    EXPECT_EQ(s.set.currentItem, 1);
    EXPECT_EQ(s.kind, ToolbarKind::Eqw);
    EXPECT_EQ(s.program(), buildProgram(MenuSet{}, ToolbarKind::Eqw));
}

// The worked two-menu set of the generators, built through the editor.
TEST(EditorState, TheProgramFollowsTheSelectedKind)
{
    EditorState s;
    s.storeCurrentMenu("Alg", items({{1, "x+y"}, {2, "sq"}}));
    s.storeDescriptions({"", "a+b", "sum"});
    s.pageNext();
    s.storeCurrentMenu("Trig", items({{1, "sin"}, {2, "cos"}}));
    s.selectItem(2);
    s.storeDescriptions({"", "cos(x)"});

    s.kind = ToolbarKind::Zentab;
    EXPECT_EQ(s.program(),
              ":():Prgm:[[\"Alg\",\"Trig\"][\"x+y\xA8"
              "a+b\xA8sum\xA8\xA8\xA8\xA8\xA8\xA8\",\"sin\xA8\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"]"
              "[\"sq\xA8\xA8\xA8\xA8\xA8\xA8\xA8\xA8\",\"cos\xA8"
              "cos(x)\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"]"
              "[\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"]]"
              "\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm");
    s.kind = ToolbarKind::Standard;
    EXPECT_EQ(s.program(),
              ":():Prgm:Custom:Title\"Alg\":Item\"x+y\":Item\"sq\":Title\"Trig\":Item\"sin\":Item\"cos\":"
              "EndCustm:CustmOn:EndPrgm");
    s.kind = ToolbarKind::Eqw;
    EXPECT_EQ(s.program(),
              ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
              "Title\"Alg\":Item\"x+y\",a1:Item\"sq\",a2:Title\"Trig\":Item\"sin\",b1:Item\"cos\",b2:"
              "EndTBar:Return:Lbl a1:ins(\"a+b\"):return:Lbl a2:ins(\"\"):return:Lbl b1:ins(\"\"):return:"
              "Lbl b2:ins(\"cos(x)\"):return:EndPrgm");
}

// ---- the focus rules of the edit boxes ----

namespace {

EditorState::Boxes boxesWith(const char* title, int item, const char* itemText)
{
    EditorState::Boxes b;
    b.title = title;
    if (item > 0)
        b.items[item] = itemText;
    return b;
}

constexpr BoxRef kTitle{BoxKind::Title, 0};
BoxRef itemBox(int i) { return {BoxKind::Item, i}; }
BoxRef descriptionBox(int d) { return {BoxKind::Description, d}; }

}  // namespace

struct EnterCase {
    const char* name;
    BoxRef box;
    const char* title;     // the name box
    int currentItem;       // before entering
    const char* itemText;  // what the current item's box holds
    std::string_view prompt;
    BoxRef sendTo;
    int currentAfter;
    bool itemSelected;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class FocusEntry : public ::testing::TestWithParam<EnterCase> {};

TEST_P(FocusEntry, PromptsAndSendsTheFocusOn)
{
    const EnterCase& c = GetParam();
    EditorState s;
    s.set.currentItem = c.currentItem;
    const EditorState::Entry e = s.enterBox(c.box, boxesWith(c.title, c.currentItem, c.itemText));
    EXPECT_EQ(e.prompt, c.prompt);
    EXPECT_EQ(e.sendTo, c.sendTo);
    EXPECT_EQ(e.itemSelected, c.itemSelected);
    EXPECT_EQ(s.set.currentItem, c.currentAfter);
    EXPECT_EQ(s.set.menuCount, 0);  // entering never stores
}

INSTANTIATE_TEST_SUITE_P(
    EditorState, FocusEntry,
    ::testing::Values(
        EnterCase{"NameBox", kTitle, "", 1, "", kEnterMenuName, {}, 1, false},
        EnterCase{"ItemWithoutName", itemBox(3), "", 2, "x", kEnterMenuName, kTitle, 2, false},
        EnterCase{"ItemWithName", itemBox(3), "Alg", 2, "", kEnterTitleName, {}, 3, true},
        EnterCase{"ItemTen", itemBox(10), "Alg", 1, "", kEnterTitleName, {}, 10, true},
        EnterCase{"DescriptionOfEmptyItem", descriptionBox(4), "Alg", 5, "", kEnterTitleName, itemBox(5), 5, false},
        EnterCase{"DescriptionOfItem", descriptionBox(4), "Alg", 5, "sq", kEnterDescription, {}, 5, false},
        // The name box is not asked here: the item box's rule does that.
        EnterCase{"DescriptionNoName", descriptionBox(1), "", 2, "sq", kEnterDescription, {}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    BoxRef box;
    const char* title;
    bool rebuild;
    const char* storedTitle;       // Menus[1].Title afterwards
    int menuCount;
    const char* storedDescription; // Menus[1].Descriptions[1][2] afterwards
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class FocusLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(FocusLeave, StoresWhatTheBoxOwns)
{
    const LeaveCase& c = GetParam();
    EditorState s;
    EditorState::Boxes b = boxesWith(c.title, 1, "x");
    b.descriptions[2] = "typed";
    EXPECT_EQ(s.leaveBox(c.box, b), c.rebuild);
    EXPECT_EQ(s.set.menus[1].title, c.storedTitle);
    EXPECT_EQ(s.set.menuCount, c.menuCount);
    EXPECT_EQ(s.set.menus[1].descriptions[1][2], c.storedDescription);
}

INSTANTIATE_TEST_SUITE_P(
    EditorState, FocusLeave,
    ::testing::Values(LeaveCase{"NamedName", kTitle, "Alg", true, "Alg", 1, ""},
                      LeaveCase{"UnnamedName", kTitle, "", false, "", 0, ""},
                      LeaveCase{"ItemOfNamedMenu", itemBox(7), "Alg", true, "Alg", 1, ""},
                      LeaveCase{"ItemWithoutName", itemBox(1), "", false, "", 0, ""},
                      LeaveCase{"DescriptionNamed", descriptionBox(2), "Alg", false, "", 0, "typed"},
                      LeaveCase{"DescriptionUnnamed", descriptionBox(8), "", false, "", 0, "typed"},
                      LeaveCase{"NoBox", BoxRef{}, "Alg", false, "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorState, ClearingTheNameOfAStoredMenuKeepsTheOldName)
{
    EditorState s = stateWith(1, 1);
    EXPECT_FALSE(s.leaveBox(kTitle, boxesWith("", 1, "changed")));
    EXPECT_EQ(s.set.menus[1].title, "menu1");
    EXPECT_EQ(s.set.menus[1].items[1], "x");
}

// Whether the set changed since it was last emptied, loaded or saved: each
// case starts from a set of two named menus just saved, standing on menu 1,
// does one thing, and says whether there is something to lose.
struct ChangeCase {
    const char* name;
    std::function<void(EditorState&)> act;
    bool changed;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class SetChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(SetChanges, FollowWhatASaveWouldWrite)
{
    EditorState s = stateWith(2, 1);
    s.set.menus[1].descriptions[1][1] = "d";
    s.setKeptIn("two.dat");
    ASSERT_FALSE(s.setChanged());
    GetParam().act(s);
    EXPECT_EQ(s.setChanged(), GetParam().changed);
}

namespace {

EditorState::Boxes boxesOf(const EditorState& s)
{
    EditorState::Boxes b;
    const ToolbarMenu& m = s.set.current();
    b.title = m.title;
    for (int i = 1; i <= kEditedItems; ++i)
        b.items[i] = m.items[i];
    b.descriptions = m.descriptions[s.set.currentItem];
    return b;
}

MasterList masterWithOneItem()
{
    MasterList list;
    ToolbarMenu menu;
    menu.items[1] = "sin(";
    menu.descriptions[1][1] = "sine";
    list.insert(menu, 1);
    return list;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    EditorState, SetChanges,
    ::testing::Values(
        ChangeCase{"Nothing", [](EditorState&) {}, false},
        ChangeCase{"NameStored", [](EditorState& s) { s.storeCurrentMenu("other", items({{1, "x"}})); }, true},
        ChangeCase{"ItemStored", [](EditorState& s) { s.storeCurrentMenu("menu1", items({{1, "x"}, {2, "y"}})); },
                   true},
        ChangeCase{"SameTextsStoredAgain",
                   [](EditorState& s) {
                       EditorState::Boxes b = boxesOf(s);
                       s.leaveBox({BoxKind::Item, 1}, b);
                       s.leaveBox({BoxKind::Description, 1}, b);
                   },
                   false},
        ChangeCase{"DescriptionStored",
                   [](EditorState& s) {
                       EditorState::Boxes b = boxesOf(s);
                       b.descriptions[2] = "new";
                       s.leaveBox({BoxKind::Description, 2}, b);
                   },
                   true},
        ChangeCase{"EditedBackToWhatWasSaved",
                   [](EditorState& s) {
                       s.storeCurrentMenu("other", items({{1, "x"}}));
                       s.storeCurrentMenu("menu1", items({{1, "x"}}));
                   },
                   false},
        ChangeCase{"NewMenuNamed",
                   [](EditorState& s) {
                       s.set.currentMenu = 3;
                       s.storeCurrentMenu("third", {});
                   },
                   true},
        ChangeCase{"PageTurnsAndKind",
                   [](EditorState& s) {
                       s.pageNext();
                       s.pageNext();
                       s.pagePrevious();
                       s.selectItem(5);
                       s.kind = ToolbarKind::Eqw;
                   },
                   false},
        ChangeCase{"MenuMovedOnTheEditScreen", [](EditorState& s) { moveMenuRight(s.set); }, true},
        ChangeCase{"MenuMovedThereAndBack",
                   [](EditorState& s) {
                       moveMenuRight(s.set);
                       moveMenuLeft(s.set);
                   },
                   false},
        ChangeCase{"ItemMovedOnTheEditScreen", [](EditorState& s) { moveItemDown(s.set); }, true},
        ChangeCase{"MenuDeleted", [](EditorState& s) { deleteCurrentMenu(s.set); }, true},
        ChangeCase{"ItemInsertedFromTheMasterList",
                   [](EditorState& s) { ASSERT_TRUE(masterWithOneItem().insertInto(1, s.set)); }, true},
        ChangeCase{"SavedAfterAnEdit",
                   [](EditorState& s) {
                       s.storeCurrentMenu("other", items({{1, "x"}}));
                       s.setKeptIn("other.dat");
                   },
                   false},
        ChangeCase{"EmptiedAfterAnEdit",
                   [](EditorState& s) {
                       s.storeCurrentMenu("other", items({{1, "x"}}));
                       s.clearMenuSet();
                   },
                   false},
        ChangeCase{"LoadedAfterAnEdit",
                   [](EditorState& s) {
                       s.storeCurrentMenu("other", items({{1, "x"}}));
                       test::TempFolder dir;
                       MenuSet onDisk;
                       onDisk.menus[1].title = "disk";
                       onDisk.menuCount = 1;
                       std::ofstream(dir / "disk.dat", std::ios::binary) << writeMenuSet(onDisk);
                       s.clearMenuSet();
                       s.currentFile = "disk.dat";
                       loadCurrentFile(s, dir / "disk.dat");
                       EXPECT_EQ(s.set.menus[1].title, "disk");
                   },
                   false},
        ChangeCase{"LoadedThenEdited",
                   [](EditorState& s) {
                       test::TempFolder dir;
                       s.clearMenuSet();
                       s.currentFile = "missing.dat";
                       loadCurrentFile(s, dir / "missing.dat");
                       s.storeCurrentMenu("typed", {});
                   },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorState, TheSetKnowsTheFileItCameFromOrWentTo)
{
    EditorState s = stateWith(1, 1);
    EXPECT_EQ(s.keptInFile, "");
    s.setKeptIn("a.dat");
    EXPECT_EQ(s.keptInFile, "a.dat");
    s.clearMenuSet();
    EXPECT_EQ(s.keptInFile, "");

    test::TempFolder dir;
    s.currentFile = "a.b.dat";
    loadCurrentFile(s, dir / "a.b.dat");  // missing: the empty set, still that file's
    EXPECT_EQ(s.keptInFile, "a.b.dat");
}

TEST(EditorState, ANewDoubleQuoteIsRefusedOneReadFromAFileStays)
{
    struct Case {
        const char* before;
        const char* after;
        bool adds;
    };
    for (const Case& c : {Case{"", "\"", true}, Case{"ab", "a\"b", true}, Case{"a\"b", "a\"bc", false},
                          Case{"a\"b", "a\"", false}, Case{"a\"b", "\"a\"b", true}, Case{"x", "xy", false}})
        EXPECT_EQ(addsDoubleQuote(c.before, c.after), c.adds) << c.before << " -> " << c.after;
}
