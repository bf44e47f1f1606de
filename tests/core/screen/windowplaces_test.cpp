// SPDX-License-Identifier: GPL-3.0-or-later
// Where the palette windows stand around the main window, how they are
// kept on the screen, and what each press of the tools toggle does.
#include <gtest/gtest.h>

#include "core/screen/windowplaces.h"

#include <algorithm>
#include <vector>

namespace barwright {

void PrintTo(const ScreenPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

void PrintTo(const ScreenBox& b, std::ostream* os)
{
    *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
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
    EXPECT_EQ(paletteWindowPlace(c.window, c.mainOuter, c.symbolsOuterHeight), c.expected);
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

// The frames of all three windows, with the frame a window manager draws
// around each (title bar, borders): none covers the main window or another,
// and each stands in its place beside the main window.
struct FramesCase {
    const char* name;
    ScreenBox mainOuter;
    ScreenSize symbols, commands, custom;  // client sizes
    FrameMargins margins;
    ScreenBox expectSymbols, expectCommands, expectCustom;
};

class PaletteFramesTest : public testing::TestWithParam<FramesCase> {};

long long sharedArea(const ScreenBox& a, const ScreenBox& b)
{
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST_P(PaletteFramesTest, StandInTheirPlacesCoveringNothing)
{
    const FramesCase& c = GetParam();
    const auto frames = paletteFrames(c.mainOuter, {c.symbols, c.commands, c.custom}, c.margins);
    const ScreenBox& symbols = frames[static_cast<std::size_t>(PaletteWindow::Symbols)];
    const ScreenBox& commands = frames[static_cast<std::size_t>(PaletteWindow::Commands)];
    const ScreenBox& custom = frames[static_cast<std::size_t>(PaletteWindow::Custom)];
    EXPECT_EQ(symbols, c.expectSymbols);
    EXPECT_EQ(commands, c.expectCommands);
    EXPECT_EQ(custom, c.expectCustom);

    const std::vector<ScreenBox> all{c.mainOuter, symbols, commands, custom};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_EQ(sharedArea(all[i], all[j]), 0) << "windows " << i << " and " << j << " overlap";
    // The places: symbols right of the main window at its top, custom
    // commands right of it below symbols, commands below it at its left.
    EXPECT_GE(symbols.left, c.mainOuter.left + c.mainOuter.width);
    EXPECT_EQ(symbols.top, c.mainOuter.top);
    EXPECT_EQ(custom.left, symbols.left);
    EXPECT_EQ(custom.top, symbols.top + symbols.height);
    EXPECT_EQ(commands.left, c.mainOuter.left);
    EXPECT_EQ(commands.top, c.mainOuter.top + c.mainOuter.height);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PaletteFramesTest,
    testing::Values(
        // No window manager: the frames are the client areas.
        FramesCase{"NoFrame", {0, 0, 614, 414}, {385, 170}, {616, 235}, {385, 500}, {0, 0, 0, 0},
                   {616, 0, 385, 170}, {0, 414, 616, 235}, {616, 170, 385, 500}},
        // A title bar of 22 pixels and borders of 1 (openbox's look).
        FramesCase{"TitleBarAndBorders", {0, 0, 616, 437}, {385, 170}, {616, 235}, {385, 500}, {1, 22, 1, 1},
                   {618, 0, 387, 193}, {0, 437, 618, 258}, {618, 193, 387, 523}},
        FramesCase{"ThickFrame", {0, 0, 622, 448}, {385, 170}, {616, 235}, {385, 500}, {4, 30, 4, 4},
                   {624, 0, 393, 204}, {0, 448, 624, 269}, {624, 204, 393, 534}},
        // Only a title bar, no borders.
        FramesCase{"TitleBarOnly", {0, 0, 614, 438}, {385, 170}, {616, 235}, {385, 500}, {0, 24, 0, 0},
                   {616, 0, 385, 194}, {0, 438, 616, 259}, {616, 194, 385, 524}},
        // A commands window narrower than the main window: the column
        // stands right beside the main window.
        FramesCase{"NarrowCommands", {0, 0, 616, 437}, {385, 170}, {500, 235}, {385, 500}, {1, 22, 1, 1},
                   {616, 0, 387, 193}, {0, 437, 502, 258}, {616, 193, 387, 523}},
        // A main window the user moved: the windows follow its frame.
        FramesCase{"MovedMainWindow", {30, 50, 616, 437}, {385, 170}, {616, 235}, {385, 500}, {1, 22, 1, 1},
                   {648, 50, 387, 193}, {30, 487, 618, 258}, {648, 243, 387, 523}}),
    [](const testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(keepInside(c.frame, c.area), c.expected);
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
    EXPECT_EQ(freePlaceBeside(c.mainOuter, c.shown, 518, 364, c.area), c.expected);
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
    bool toolsOpen = true;  // as start-up sets it
    struct Press {
        bool show;
        bool openAfter;
    };
    for (const Press expected : {Press{false, false}, Press{true, true}, Press{false, false}, Press{true, true}}) {
        const ToolsToggle step = toggleToolsStep(toolsOpen);
        EXPECT_EQ(step.show, expected.show);
        EXPECT_EQ(toolsOpen, expected.openAfter);
    }
}

}  // namespace
}  // namespace barwright
