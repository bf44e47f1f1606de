#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "palettes/fieldreader.h"

using barwright::FieldReader;

namespace {

std::vector<std::string> readAll(const std::string& input)
{
    std::istringstream in(input);
    FieldReader reader(in);
    std::vector<std::string> fields;
    std::string field;
    while (reader.next(field))
        fields.push_back(field);
    return fields;
}

struct FieldCase {
    const char* name;
    std::string input;
    std::vector<std::string> fields;
};

class FieldReaderCases : public ::testing::TestWithParam<FieldCase> {};

}  // namespace

TEST_P(FieldReaderCases, ReadsTheFields)
{
    EXPECT_EQ(readAll(GetParam().input), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    FieldReader, FieldReaderCases,
    ::testing::Values(
        FieldCase{"Empty", "", {}},
        FieldCase{"CommandLine", "ClrHome,\"DelVar \",Disp", {"ClrHome", "DelVar ", "Disp"}},
        FieldCase{"QuotedKeepsCommasAndBlanks", "\" a, b \"", {" a, b "}},
        FieldCase{"EmptyQuoted", "\"\",\"\"\r\n", {"", ""}},
        FieldCase{"TwoCommasGiveAnEmptyField", "a,,b", {"a", "", "b"}},
        FieldCase{"EmptyLineGivesAnEmptyField", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"FinalLineEndGivesNoExtraField", "a\r\n", {"a"}},
        FieldCase{"CommaBeforeLineEnd", "a,\r\nb", {"a", "", "b"}},
        FieldCase{"LoneCrAndLoneLfEndLines", "a\nb\rc", {"a", "b", "c"}},
        FieldCase{"BlanksAroundUnquotedFieldDropped", "  a b  ,  c", {"a b", "c"}},
        FieldCase{"BlanksBeforeQuotedFieldSkipped", "  \"x\"  ,y", {"x", "y"}},
        FieldCase{"TextAfterClosingQuotePassedOver", "\"ab\"cd\",e\r\nf", {"ab", "e", "f"}},
        FieldCase{"QuotedFieldMaySpanLines", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        FieldCase{"UnterminatedQuoteFails", "a,\"bc", {"a"}},
        FieldCase{"HighBytesAndNulKept", std::string("\"\x80\0\xFF\"", 5), {std::string("\x80\0\xFF", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, AFieldOverTheLimitEndsTheReading)
{
    const std::string longField(FieldReader::kMaxFieldBytes + 1, 'x');
    EXPECT_EQ(readAll("a," + longField + ",b"), std::vector<std::string>{"a"});
    EXPECT_EQ(readAll("a,\"" + longField + "\",b"), std::vector<std::string>{"a"});
    const std::string atLimit(FieldReader::kMaxFieldBytes, 'x');
    EXPECT_TRUE(readAll("\"" + atLimit + "\"," + atLimit) == (std::vector<std::string>{atLimit, atLimit}));
}

TEST(FieldReader, AFailedReadStaysFailed)
{
    std::istringstream in("\"open");
    FieldReader reader(in);
    std::string field = "before";
    EXPECT_FALSE(reader.next(field));
    EXPECT_EQ(field, "");
    EXPECT_FALSE(reader.next(field));
}
