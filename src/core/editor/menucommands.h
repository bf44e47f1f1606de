// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every entry with its menu, caption, object
// name and shortcut, in the order the menus show them, and what the edit
// screen does to each while it covers the main screen. The window makes
// its menus from this table and switches the entries by it.
#pragma once

#include <optional>
#include <string_view>

namespace barwright {

// The menu bar's menus, left to right.
enum class MenuTitle { File, Menu, View, Calculator, Help };

enum class MenuCommand {
    New,
    Open,
    Save,
    SaveAs,
    ImportProgram,
    ChangeFolder,
    RecentSets,  // a submenu of the sets opened last
    Exit,
    Previous,
    Next,
    ViewDescriptions,
    ViewSymbols,
    ViewAllCommands,
    ViewCustomCommands,
    EditScreenToggle,
    ToggleAllTools,
    Preview,  // checked while the preview window shows
    CopyToClipboard,
    ExportProgram,
    ImportClipboard,
    OnlineHelp,
    UserGuide,
    About,
};

// What the edit screen does to an entry while it shows.
enum class WhileEditScreenShows {
    Off,        // turned off on entering, on again on leaving
    WayBack,    // the entry that leaves it: on while it shows
    Untouched,  // left as it is (help, and the preview, which follows the moves)
};

struct MenuTitleEntry {
    MenuTitle title;
    std::string_view caption;
    std::string_view objectName;
};

struct MenuCommandEntry {
    MenuCommand command;
    MenuTitle menu;
    std::string_view caption;
    std::string_view objectName;
    std::string_view shortcut;  // Qt's portable key text ("F2", "Shift+F4"); empty: none
    bool separatorBefore;
    WhileEditScreenShows whileEditScreenShows;
};

inline constexpr MenuTitleEntry kMenuTitles[] = {
    {MenuTitle::File, "&File", "FileMenubar"},
    {MenuTitle::Menu, "&Menu", "MenuMenubar"},
    {MenuTitle::View, "&View", "View_menu"},
    {MenuTitle::Calculator, "&Calculator", "CalculatorMenubar"},
    {MenuTitle::Help, "&Help", "helpmenubar"},
};

inline constexpr MenuCommandEntry kMenuCommands[] = {
    {MenuCommand::New, MenuTitle::File, "New", "NewMenubar", "F2", false, WhileEditScreenShows::Off},
    {MenuCommand::Open, MenuTitle::File, "Open", "OpenFileMenu", "F3", false, WhileEditScreenShows::Off},
    {MenuCommand::Save, MenuTitle::File, "Save", "SaveMenu", "Shift+F4", false, WhileEditScreenShows::Off},
    {MenuCommand::SaveAs, MenuTitle::File, "Save As", "SaveAsMenu", "F4", false, WhileEditScreenShows::Off},
    {MenuCommand::ImportProgram, MenuTitle::File, "Import Program...", "importProgramMenu", "Ctrl+I", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ChangeFolder, MenuTitle::File, "Change Folder...", "ChangeFolderMenu", "", false,
     WhileEditScreenShows::Off},
    {MenuCommand::RecentSets, MenuTitle::File, "Recent Sets", "RecentSetsMenu", "", false,
     WhileEditScreenShows::Off},
    {MenuCommand::Exit, MenuTitle::File, "Exit", "ExitMenubar", "", true, WhileEditScreenShows::Off},
    {MenuCommand::Previous, MenuTitle::Menu, "Previous", "PreviousMenubar", "F5", false, WhileEditScreenShows::Off},
    {MenuCommand::Next, MenuTitle::Menu, "Next", "NextMenubar", "F6", false, WhileEditScreenShows::Off},
    {MenuCommand::ViewDescriptions, MenuTitle::View, "View Descriptions", "View_descr_menu", "Ctrl+D", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ViewSymbols, MenuTitle::View, "View Symbols", "ViewSymbolsMenu", "Ctrl+S", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ViewAllCommands, MenuTitle::View, "View All Commands", "ViewAllCommandsMenu", "Ctrl+A", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ViewCustomCommands, MenuTitle::View, "View Custom Commands", "ViewCustomCommands", "Ctrl+C",
     false, WhileEditScreenShows::Off},
    {MenuCommand::EditScreenToggle, MenuTitle::View, "Toggle - Main / Edit Menu Screens", "EditMenuesScreenMenu",
     "F11", false, WhileEditScreenShows::WayBack},
    {MenuCommand::ToggleAllTools, MenuTitle::View, "Toggle - Open / Close All Tools", "ToggleAllTools", "F12", false,
     WhileEditScreenShows::Off},
    {MenuCommand::Preview, MenuTitle::View, "Preview", "previewMenu", "F9", true, WhileEditScreenShows::Untouched},
    {MenuCommand::CopyToClipboard, MenuTitle::Calculator, "Copy to Clipboard", "clipboardmenubar", "F7", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ExportProgram, MenuTitle::Calculator, "Export Program File...", "exportProgramMenu", "F8", false,
     WhileEditScreenShows::Off},
    {MenuCommand::ImportClipboard, MenuTitle::Calculator, "Import from Clipboard", "importClipboardMenu", "", false,
     WhileEditScreenShows::Off},
    {MenuCommand::OnlineHelp, MenuTitle::Help, "Online Help / Linkscope", "OnlineHelp", "F1", false,
     WhileEditScreenShows::Untouched},
    {MenuCommand::UserGuide, MenuTitle::Help, "User Guide", "UserGuideMenu", "", false,
     WhileEditScreenShows::Untouched},
    {MenuCommand::About, MenuTitle::Help, "About", "aboutmenu", "", false, WhileEditScreenShows::Off},
};

// The table's entry of `command`.
const MenuCommandEntry& menuCommandEntry(MenuCommand command);

// Whether `command` is on once the edit screen has been entered; nothing
// when entering leaves it as it was.
std::optional<bool> enabledOnEnteringEditScreen(MenuCommand command);

// Whether `command` is on once the edit screen has been left on a screen
// `screenHeightTwips` high; nothing when leaving does not touch it. Two
// entries follow the screen's height, as they do at start-up: a large
// screen has its palettes as windows, so "View Descriptions" stays off and
// "Toggle - Open / Close All Tools" comes back; a small screen the other
// way round.
std::optional<bool> enabledOnLeavingEditScreen(MenuCommand command, int screenHeightTwips);

// Whether `command` is on at start-up on a screen `screenHeightTwips` high.
bool enabledAtStartUp(MenuCommand command, int screenHeightTwips);

}  // namespace barwright
