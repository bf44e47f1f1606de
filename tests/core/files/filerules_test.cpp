// SPDX-License-Identifier: GPL-3.0-or-later
// The file windows' decisions without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/datfile.h"
#include "core/files/filerules.h"

using namespace barwright;

// An empty name gives the program name alone. Any other name, even ".dat", is appended after " -
// ".
TEST(FileRules, TheCaptionNamesTheFileWhenThereIsOne)
{
    EXPECT_EQ(windowCaption(""), "Barwright");
    EXPECT_EQ(windowCaption("abc.dat"), "Barwright - abc.dat");
    EXPECT_EQ(windowCaption(".dat"), "Barwright - .dat");
}

// The typed name, the outcome planSaveName should choose, the name shown back to the user, and the
// file name it would write.
struct PlanCase {
    const char* name;
    std::string typed;
    SaveName::Outcome what;
    std::string shown;
    std::string file;
};

// Lets gtest print a failing case by its name rather than by its fields.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class SavePlans : public ::testing::TestWithParam<PlanCase> {};

// The problem text is empty exactly when the outcome is not Refused, so Nothing and Write never
// carry a reason.
TEST_P(SavePlans, CutTheNameOnceAndRefuseOtherFolders)
{
    const PlanCase& c = GetParam();
    const SaveName plan = planSaveName(c.typed);
    EXPECT_EQ(plan.what, c.what);
    EXPECT_EQ(plan.shown, c.shown);
    EXPECT_EQ(plan.fileName, c.file);
    EXPECT_EQ(plan.problem.empty(), c.what != SaveName::Outcome::Refused);
}

// An empty name plans nothing. A leading dot, a folder, a parent path and a control character are
// all refused. The shown name and the file name are still filled in for a refused case, so the
// test checks them too.
INSTANTIATE_TEST_SUITE_P(
    FileRules, SavePlans,
    ::testing::Values(PlanCase{"Empty", "", SaveName::Outcome::Nothing, "", ""},
                      PlanCase{"Plain", "abc", SaveName::Outcome::Write, "abc", "abc.dat"},
                      PlanCase{"OtherExtension", "abc.txt", SaveName::Outcome::Write, "abc", "abc.dat"},
                      PlanCase{"TwoDots", "a.b.dat", SaveName::Outcome::Write, "a", "a.dat"},
                      // Nothing before the first ".": no nameless hidden ".dat".
                      PlanCase{"LeadingDot", ".x", SaveName::Outcome::Refused, "", ".dat"},
                      PlanCase{"OnlyADot", ".", SaveName::Outcome::Refused, "", ".dat"},
                      PlanCase{"Folder", "sub/abc", SaveName::Outcome::Refused, "sub/abc", "sub/abc.dat"},
                      // The cut comes first: nothing is left before the dot of "..".
                      PlanCase{"Parent", "../abc", SaveName::Outcome::Refused, "", ".dat"},
                      PlanCase{"Control", std::string("a\tb"), SaveName::Outcome::Refused, "a\tb", "a\tb.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only menu 1's title counts. A menu count of 2 and a title on menu 2 are not enough.
TEST(FileRules, OnlyAStoredNameOfMenuOneLetsTheSetBeWritten)
{
    MenuSet set;
    EXPECT_FALSE(menuOneIsNamed(set));
    set.menus[2].title = "second";
    set.menuCount = 2;
    EXPECT_FALSE(menuOneIsNamed(set));
    set.menus[1].title = "first";
    EXPECT_TRUE(menuOneIsNamed(set));
}

// Each test gets its own folder under the system temporary folder, named from the run's random
// seed and the test's name, so tests and runs do not share files. TearDown removes the folder and
// everything in it.
class LoadSequence : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("barwright_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Loading the two-menu file fills s.set and leaves the current menu at 1 and the current item at
// 1. It records the loaded name in fileName, clears currentFile, and returns "a", the part before
// the first dot, as the name to propose for saving.
TEST_F(LoadSequence, FillsTheSetStandsOnMenuOneAndProposesTheName)
{
    MenuSet saved;
    saved.menus[1].title = "Alg";
    saved.menus[2].title = "Trig";
    saved.menus[2].descriptions[4][8] = "d";
    saved.menuCount = 2;
    {
        std::ofstream out(dir_ / "a.b.dat", std::ios::binary);
        out << writeMenuSet(saved);
    }
    EditorState s;
    s.set.currentMenu = 1;
    s.currentFile = "a.b.dat";
    EXPECT_EQ(loadCurrentFile(s, dir_ / "a.b.dat"), "a");
    EXPECT_EQ(s.set.menuCount, 2);
    EXPECT_EQ(s.set.menus[2].descriptions[4][8], "d");
    EXPECT_EQ(s.set.currentMenu, 1);
    EXPECT_EQ(s.set.currentItem, 1);
    EXPECT_EQ(s.fileName, "a.b.dat");
    EXPECT_TRUE(s.currentFile.empty());
}

// A missing file still yields the proposed name "gone". It leaves zero menus and clears
// currentFile.
TEST_F(LoadSequence, AMissingFileGivesAnEmptySet)
{
    EditorState s;
    s.currentFile = "gone.dat";
    EXPECT_EQ(loadCurrentFile(s, dir_ / "gone.dat"), "gone");
    EXPECT_EQ(s.set.menuCount, 0);
    EXPECT_TRUE(s.currentFile.empty());
}

// deleteCurrentFile returns an empty string when it removed the file and a reason otherwise. It
// clears currentFile in every case. The folder case shows that a folder is refused and left in
// place.
TEST_F(LoadSequence, DeleteRemovesOnlyTheNamedPlainFileAndForgetsTheName)
{
    struct Case {
        const char* name;
        const char* make;      // "file", "folder", "link" or "" (nothing there)
        bool reasonGiven;
        bool stillThere;
    };
    const Case cases[] = {
        {"a.dat", "file", false, false},
        {"gone.dat", "", true, false},
        {"box.dat", "folder", true, true},
        {"link.dat", "link", false, false},  // the link goes, not its target
    };
    // This is the target of the link case. It is checked at the end to be still there after the
    // link is deleted.
    std::ofstream(dir_ / "target.dat") << "\"x\"";
    for (const Case& c : cases) {
        const auto path = dir_ / c.name;
        const std::string make = c.make;
        if (make == "file")
            std::ofstream(path) << "\"x\"";
        else if (make == "folder")
            std::filesystem::create_directory(path);
        else if (make == "link") {
#ifdef _WIN32
            // MinGW's library makes no symbolic links (Windows grants them
            // to few users): that case is left out there.
            std::error_code linkError;
            // The error_code overload lets a refused link skip the case instead of throwing.
            std::filesystem::create_symlink(dir_ / "target.dat", path, linkError);
            if (linkError)
                continue;
#else
            std::filesystem::create_symlink(dir_ / "target.dat", path);
#endif
        }
        EditorState s;
        s.currentFile = c.name;
        // symlink_status judges a link by itself rather than through its target, so a removed link
        // counts as gone even though its target remains.
        EXPECT_EQ(!deleteCurrentFile(s, path).empty(), c.reasonGiven) << c.name;
        EXPECT_TRUE(s.currentFile.empty()) << c.name;
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(path)), c.stillThere) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "target.dat"));

    // With no currentFile set, nothing is deleted and no reason is given, even though the path
    // exists.
    EditorState none;
    std::ofstream(dir_ / "kept.dat") << "\"x\"";
    EXPECT_EQ(deleteCurrentFile(none, dir_ / "kept.dat"), "");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "kept.dat"));
}
