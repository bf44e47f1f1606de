// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/files/filenames.h"

using namespace barwright;

// A name as the user typed it, and the file name that datFileNameFor is expected to make from it.
struct SaveNameCase {
    std::string typed;
    std::string file;
};

class SaveNames : public ::testing::TestWithParam<SaveNameCase> {};

// The cut comes at the first dot, not the last, so "a.b.dat" gives "a.dat". A name that starts
// with a dot keeps nothing before it, so ".hidden" becomes ".dat". Blanks inside a name stay.
TEST_P(SaveNames, AreCutAtTheFirstDotAndGetDat)
{
    EXPECT_EQ(datFileNameFor(GetParam().typed), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(FileNames, SaveNames,
                         ::testing::Values(SaveNameCase{"abc", "abc.dat"}, SaveNameCase{"abc.txt", "abc.dat"},
                                           SaveNameCase{"a.b.dat", "a.dat"}, SaveNameCase{".hidden", ".dat"},
                                           SaveNameCase{"my set", "my set.dat"}));

// A name with no dot is kept whole, as "noext" shows.
TEST(FileNames, TheLoadedNameBeforeItsFirstDotIsProposedForSaving)
{
    EXPECT_EQ(nameBeforeFirstDot("a.b.dat"), "a");
    EXPECT_EQ(nameBeforeFirstDot("set.dat"), "set");
    EXPECT_EQ(nameBeforeFirstDot("noext"), "noext");
}

// A name, and whether fileNameProblem should find nothing wrong with it.
struct NameCase {
    std::string name;
    bool plain;
};

class PlainNames : public ::testing::TestWithParam<NameCase> {};

// fileNameProblem gives an empty string for a plain name and a reason otherwise, so only the
// emptiness is compared here.
TEST_P(PlainNames, OnlyPlainNamesInTheCurrentFolderPass)
{
    EXPECT_EQ(fileNameProblem(GetParam().name).empty(), GetParam().plain) << GetParam().name;
}

// Refused everywhere: a folder, an absolute or parent path, an embedded NUL (the length 7 keeps it
// in the string), a tab, and a 256-byte name (252 plus ".dat"). Only Windows refuses backslashes,
// drive prefixes, reserved device names and "?". Elsewhere a backslash and a colon are ordinary
// characters. Non-ASCII letters pass.
INSTANTIATE_TEST_SUITE_P(
    FileNames, PlainNames,
    ::testing::Values(NameCase{"abc.dat", true}, NameCase{".dat", true}, NameCase{"Menüs ∫.dat", true},
                      NameCase{"sub/abc.dat", false}, NameCase{"/tmp/x.dat", false},
                      NameCase{"../x.dat", false}, NameCase{std::string("a\0b.dat", 7), false},
                      NameCase{"tab\there.dat", false}, NameCase{std::string(252, 'x') + ".dat", false},
#ifdef _WIN32
                      NameCase{"..\\x.dat", false}, NameCase{"C:x.dat", false}, NameCase{"con.dat", false},
                      NameCase{"LPT1.dat", false}, NameCase{"what?.dat", false}
#else
                      NameCase{"back\\slash.dat", true}, NameCase{"colon:.dat", true}
#endif
                      ));

// Besides being non-empty, the reason given for a slash contains the words "path separator".
TEST(FileNames, TheProblemIsNamed)
{
    EXPECT_NE(fileNameProblem("a/b.dat").find("path separator"), std::string::npos);
}
