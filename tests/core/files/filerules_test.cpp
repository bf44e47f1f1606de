// SPDX-License-Identifier: GPL-3.0-or-later
// The file windows' decisions without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/datfile.h"
#include "core/files/filerules.h"

using namespace barwright;

TEST(FileRules, TheCaptionNamesTheFileWhenThereIsOne)
{
    EXPECT_EQ(WindowCaption(""), "Barwright");
    EXPECT_EQ(WindowCaption("abc.dat"), "Barwright - abc.dat");
    EXPECT_EQ(WindowCaption(".dat"), "Barwright - .dat");
}

struct PlanCase {
    const char* name;
    std::string typed;
    SaveName::Outcome what;
    std::string shown;
    std::string file;
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class SavePlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SavePlans, CutTheNameOnceAndRefuseOtherFolders)
{
    const PlanCase& c = GetParam();
    const SaveName plan = PlanSaveName(c.typed);
    EXPECT_EQ(plan.What, c.what);
    EXPECT_EQ(plan.Shown, c.shown);
    EXPECT_EQ(plan.FileName, c.file);
    EXPECT_EQ(plan.Problem.empty(), c.what != SaveName::Outcome::Refused);
}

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

TEST(FileRules, OnlyAStoredNameOfMenuOneLetsTheSetBeWritten)
{
    MenuSet set;
    EXPECT_FALSE(MenuOneIsNamed(set));
    set.Menus[2].Title = "second";
    set.MenuCount = 2;
    EXPECT_FALSE(MenuOneIsNamed(set));
    set.Menus[1].Title = "first";
    EXPECT_TRUE(MenuOneIsNamed(set));
}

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

TEST_F(LoadSequence, FillsTheSetStandsOnMenuOneAndProposesTheName)
{
    MenuSet saved;
    saved.Menus[1].Title = "Alg";
    saved.Menus[2].Title = "Trig";
    saved.Menus[2].Descriptions[4][8] = "d";
    saved.MenuCount = 2;
    {
        std::ofstream out(dir_ / "a.b.dat", std::ios::binary);
        out << WriteMenuSet(saved);
    }
    EditorState s;
    s.Set.CurrentMenu = 1;
    s.CurrentFile = "a.b.dat";
    EXPECT_EQ(LoadCurrentFile(s, dir_ / "a.b.dat"), "a");
    EXPECT_EQ(s.Set.MenuCount, 2);
    EXPECT_EQ(s.Set.Menus[2].Descriptions[4][8], "d");
    EXPECT_EQ(s.Set.CurrentMenu, 1);
    EXPECT_EQ(s.Set.CurrentItem, 1);
    EXPECT_EQ(s.FileName, "a.b.dat");
    EXPECT_TRUE(s.CurrentFile.empty());
}

TEST_F(LoadSequence, AMissingFileGivesAnEmptySet)
{
    EditorState s;
    s.CurrentFile = "gone.dat";
    EXPECT_EQ(LoadCurrentFile(s, dir_ / "gone.dat"), "gone");
    EXPECT_EQ(s.Set.MenuCount, 0);
    EXPECT_TRUE(s.CurrentFile.empty());
}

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
            std::filesystem::create_symlink(dir_ / "target.dat", path, linkError);
            if (linkError)
                continue;
#else
            std::filesystem::create_symlink(dir_ / "target.dat", path);
#endif
        }
        EditorState s;
        s.CurrentFile = c.name;
        EXPECT_EQ(!DeleteCurrentFile(s, path).empty(), c.reasonGiven) << c.name;
        EXPECT_TRUE(s.CurrentFile.empty()) << c.name;
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(path)), c.stillThere) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "target.dat"));

    EditorState none;
    std::ofstream(dir_ / "kept.dat") << "\"x\"";
    EXPECT_EQ(DeleteCurrentFile(none, dir_ / "kept.dat"), "");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "kept.dat"));
}
