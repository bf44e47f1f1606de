// Where the palette windows stand around the main window, how they are
// kept on the screen, and what each press of the tools toggle does.
#include <gtest/gtest.h>

#include "core/screen/windowplaces.h"

#include <vector>

namespace barwright {

void PrintTo(const ScreenPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

struct PlaceCase {
    const char* name;
    PaletteWindow window;
    ScreenBox mainOuter;
    int symbolsOuterHeight;
    ScreenPoint expected;
};

class PaletteWindowPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PaletteWindowPlaceTest, StandsBesideTheMainWindowsOuterFrame)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PaletteWindowPlace(c.window, c.mainOuter, c.symbolsOuterHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PaletteWindowPlaceTest,
    testing::Values(
        // The main window at the top left corner, as start-up puts it.
        PlaceCase{"SymbolsRightOfTheMainWindowAtTheTop", PaletteWindow::Symbols, {0, 0, 620, 440}, 200, {620, 0}},
        PlaceCase{"CustomRightOfTheMainWindowBelowSymbols", PaletteWindow::Custom, {0, 0, 620, 440}, 200, {620, 200}},
        PlaceCase{"CommandsBelowTheMainWindow", PaletteWindow::Commands, {0, 0, 620, 440}, 200, {0, 440}},
        // A main window the user moved: the windows follow its frame.
        PlaceCase{"SymbolsFollowAMovedMainWindow", PaletteWindow::Symbols, {30, 50, 620, 440}, 200, {650, 50}},
        PlaceCase{"CustomFollowsAMovedMainWindow", PaletteWindow::Custom, {30, 50, 620, 440}, 210, {650, 260}},
        PlaceCase{"CommandsFollowAMovedMainWindow", PaletteWindow::Commands, {30, 50, 620, 440}, 200, {30, 490}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct InsideCase {
    const char* name;
    ScreenBox frame;
    ScreenBox area;
    ScreenBox expected;
};

class KeepInsideTest : public testing::TestWithParam<InsideCase> {};

TEST_P(KeepInsideTest, MovesTheLeastThatKeepsTheWindowReachable)
{
    const InsideCase& c = GetParam();
    EXPECT_EQ(KeepInside(c.frame, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, KeepInsideTest,
    testing::Values(
        InsideCase{"InsideStaysPut", {620, 0, 400, 200}, {0, 0, 1920, 1080}, {620, 0, 400, 200}},
        InsideCase{"TouchingTheRightEdgeStaysPut", {1520, 0, 400, 200}, {0, 0, 1920, 1080}, {1520, 0, 400, 200}},
        InsideCase{"PastTheRightEdgeMovesLeft", {620, 0, 400, 200}, {0, 0, 800, 600}, {400, 0, 400, 200}},
        InsideCase{"PastTheBottomMovesUp", {0, 440, 640, 260}, {0, 0, 800, 600}, {0, 340, 640, 260}},
        InsideCase{"PastBothMovesIntoTheCorner", {620, 500, 400, 300}, {0, 0, 800, 600}, {400, 300, 400, 300}},
        // A taskbar or panel takes part of the screen: the area is offset.
        InsideCase{"AboveAnOffsetAreaMovesDown", {0, 0, 200, 100}, {40, 30, 800, 600}, {40, 30, 200, 100}},
        // Too large for the area: the title bar's corner stays on screen.
        InsideCase{"LargerThanTheAreaKeepsItsCornerInside", {620, 0, 1000, 700}, {0, 0, 800, 600}, {0, 0, 1000, 700}}),
    [](const testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

// The windows as start-up places them on a 1920 x 1080 screen, and a window
// of the toolbar preview's size that opens beside them.
constexpr ScreenBox kMain{0, 0, 614, 433};
constexpr ScreenBox kSymbols{614, 0, 385, 170};
constexpr ScreenBox kCustom{614, 170, 385, 500};
constexpr ScreenBox kCommands{0, 433, 614, 300};
constexpr ScreenBox kFullHd{0, 0, 1920, 1080};

struct FreePlaceCase {
    const char* name;
    ScreenBox mainOuter;
    std::vector<ScreenBox> shown;
    ScreenBox area;
    ScreenPoint expected;
};

class FreePlaceTest : public testing::TestWithParam<FreePlaceCase> {};

TEST_P(FreePlaceTest, CoversNoWindowWhereThereIsRoom)
{
    const FreePlaceCase& c = GetParam();
    EXPECT_EQ(FreePlaceBeside(c.mainOuter, c.shown, 518, 364, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FreePlaceTest,
    testing::Values(
        FreePlaceCase{"AloneRightOfTheMainWindow", kMain, {}, kFullHd, {614, 0}},
        FreePlaceCase{"RightOfThePalettesBesideIt", kMain, {kCommands, kSymbols, kCustom}, kFullHd, {999, 0}},
        // The custom-commands window alone reaches into the place right of
        // the main window: the preview goes right of it, at its top.
        FreePlaceCase{"RightOfTheOneWindowInTheWay", kMain, {kCustom}, kFullHd, {999, 170}},
        FreePlaceCase{"LeftOfAMainWindowAtTheRightEdge", {1300, 100, 614, 433}, {}, kFullHd, {782, 100}},
        FreePlaceCase{"BelowWhenNeitherSideHasRoom", {400, 0, 614, 433}, {}, {0, 0, 1100, 900}, {400, 433}},
        FreePlaceCase{"BelowTheCommandsWhenTheRestIsTaken", {300, 0, 614, 433}, {{300, 433, 614, 100}},
                      {0, 0, 1100, 1000}, {300, 533}},
        // Nowhere free: the place that covers the least, kept on the screen.
        // Below the custom-commands window, pushed into the bottom right
        // corner, it covers part of that window and of the commands window
        // but none of the main window.
        FreePlaceCase{"NoRoomCoversTheLeast", kMain, {kCommands, kSymbols, kCustom}, {0, 0, 800, 800}, {282, 436}}),
    [](const testing::TestParamInfo<FreePlaceCase>& info) { return std::string(info.param.name); });

TEST(ToggleToolsStepTest, FirstPressHidesThenPressesAlternate)
{
    std::int16_t toggleTools = 1;  // as start-up sets it
    struct Press {
        bool show;
        std::int16_t after;
    };
    for (const Press expected : {Press{false, 2}, Press{true, 1}, Press{false, 2}, Press{true, 1}}) {
        const ToolsToggle step = ToggleToolsStep(toggleTools);
        EXPECT_EQ(step.show, expected.show);
        EXPECT_EQ(toggleTools, expected.after);
    }
}

}  // namespace
}  // namespace barwright
