// The editor's decisions without a window: when the set grows, how far the
// pages turn, where descriptions go, which program text is built.
#include <gtest/gtest.h>

#include "editor/editorstate.h"
#include "editor/twips.h"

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
        s.Set.CurrentMenu = static_cast<std::int16_t>(m);
        s.storeCurrentMenu("menu" + std::to_string(m), items({{1, "x"}}));
    }
    s.Set.CurrentMenu = static_cast<std::int16_t>(current);
    return s;
}

}  // namespace

TEST(EditorState, StartsEmptyOnMenuOneItemOneWithTheZentabKind)
{
    const EditorState s;
    EXPECT_EQ(s.Set.MenuCount, 0);
    EXPECT_EQ(s.Set.CurrentMenu, 1);
    EXPECT_EQ(s.Set.CurrentItem, 1);
    EXPECT_EQ(s.Kind, ToolbarKind::Zentab);
    EXPECT_EQ(s.ToggleTools, 1);
    EXPECT_EQ(s.generateProgram(),
              ":():Prgm:[[][][][][][][][][][][][]]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm");
}

TEST(EditorState, StoringTheFirstFreeRecordGrowsTheSetStoringAgainDoesNot)
{
    EditorState s;
    s.storeCurrentMenu("Alg", items({{1, "x+y"}, {10, "last"}}));
    EXPECT_EQ(s.Set.MenuCount, 1);
    EXPECT_EQ(s.Set.Menus[1].Title, "Alg");
    EXPECT_EQ(s.Set.Menus[1].Items[1], "x+y");
    EXPECT_EQ(s.Set.Menus[1].Items[10], "last");

    s.storeCurrentMenu("Alg2", items({}));
    EXPECT_EQ(s.Set.MenuCount, 1);
    EXPECT_EQ(s.Set.Menus[1].Title, "Alg2");
    EXPECT_EQ(s.Set.Menus[1].Items[1], "");
}

TEST(EditorState, StoringKeepsTheDescriptions)
{
    EditorState s;
    s.storeDescriptions({"", "eq"});
    s.storeCurrentMenu("Alg", items({{1, "x"}}));
    EXPECT_EQ(s.Set.Menus[1].Descriptions[1][1], "eq");
}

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
    EXPECT_EQ(s.Set.CurrentMenu, c.expected);
    // A page turn goes to item 1; a refused one leaves the item alone.
    EXPECT_EQ(s.Set.CurrentItem, moved ? 1 : 4);
    EXPECT_EQ(s.Set.MenuCount, c.count);  // paging stores nothing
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
    EXPECT_EQ(s.Set.CurrentMenu, 2);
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
    EXPECT_EQ(s.Set.Menus[2].Descriptions[3][8], "d8");
    EXPECT_EQ(s.descriptionsOf(2), EditorState::DescriptionTexts{});
    EXPECT_EQ(s.Set.Menus[1].Descriptions[3], EditorState::DescriptionTexts{});
}

TEST(EditorState, ItemNumbersOutsideOneToTenAreRefused)
{
    EditorState s;
    EXPECT_THROW(s.selectItem(0), std::out_of_range);
    EXPECT_THROW(s.selectItem(11), std::out_of_range);
    EXPECT_THROW(static_cast<void>(s.descriptionsOf(11)), std::out_of_range);
    EXPECT_EQ(s.Set.CurrentItem, 1);
}

TEST(EditorState, ClearingEmptiesTheSetAndLeavesTheKind)
{
    EditorState s = stateWith(3, 2);
    s.selectItem(5);
    s.storeDescriptions({"", "eq"});
    s.Set.TempMenu.Title = "held";
    s.Kind = ToolbarKind::Eqw;
    s.clearMenuSet();
    EXPECT_EQ(s.Set.MenuCount, 0);
    EXPECT_EQ(s.Set.CurrentMenu, 1);
    EXPECT_EQ(s.Set.CurrentItem, 1);
    for (int m = 1; m <= kMaxMenus; ++m)
        EXPECT_EQ(s.Set.Menus[m], ToolbarMenu{}) << "menu " << m;
    EXPECT_EQ(s.Set.TempMenu.Title, "held");
    EXPECT_EQ(s.Kind, ToolbarKind::Eqw);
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

    s.Kind = ToolbarKind::Zentab;
    EXPECT_EQ(s.generateProgram(),
              ":():Prgm:[[\"Alg\",\"Trig\"][\"x+y\xA8"
              "a+b\xA8sum\xA8\xA8\xA8\xA8\xA8\xA8\",\"sin\xA8\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"]"
              "[\"sq\xA8\xA8\xA8\xA8\xA8\xA8\xA8\xA8\",\"cos\xA8"
              "cos(x)\xA8\xA8\xA8\xA8\xA8\xA8\xA8\"]"
              "[\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"][\"\",\"\"]]"
              "\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm");
    s.Kind = ToolbarKind::Standard;
    EXPECT_EQ(s.generateProgram(),
              ":():Prgm:Custom:Title\"Alg\":Item\"x+y\":Item\"sq\":Title\"Trig\":Item\"sin\":Item\"cos\":"
              "EndCustm:CustmOn:EndPrgm");
    s.Kind = ToolbarKind::Eqw;
    EXPECT_EQ(s.generateProgram(),
              ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
              "Title\"Alg\":Item\"x+y\",a1:Item\"sq\",a2:Title\"Trig\":Item\"sin\",b1:Item\"cos\",b2:"
              "EndTBar:Return:Lbl a1:ins(\"a+b\"):return:Lbl a2:ins(\"\"):return:Lbl b1:ins(\"\"):return:"
              "Lbl b2:ins(\"cos(x)\"):return:EndPrgm");
}

TEST(Twips, ConvertToTheNearestPixel)
{
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);  // an inch
    EXPECT_EQ(TwipsToPixels(720, 120), 60);
    EXPECT_EQ(TwipsToPixels(9210, 96), 614);  // 613.9
    EXPECT_EQ(TwipsToPixels(7, 96), 0);       // 0.47
    EXPECT_EQ(TwipsToPixels(8, 96), 1);       // 0.53
    EXPECT_EQ(TwipsToPixels(0, 144), 0);
    EXPECT_EQ(TwipsToPixels(-15, 96), -1);
}
