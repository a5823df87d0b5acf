#include <gmock/gmock.h>

#include "bake/Csv.h"

namespace nv::bake {
namespace {

TEST(Csv, ReadsQuotedCellsAndCountsTheirLines) {
    const CsvTable table = CsvTable::Parse("id,text\r\n# a note\n\n 1 ,\"a, \"\"b\"\"\nc\"\r\n2,", "t.csv");
    ASSERT_EQ(table.Rows().size(), 2U);
    EXPECT_EQ(table.Rows()[0].Int("id"), 1);
    EXPECT_EQ(table.Rows()[0].Text("text"), "a, \"b\"\nc");
    EXPECT_EQ(table.Rows()[1].Where().line, 6);
    EXPECT_FALSE(table.Rows()[1].Has("text"));
}

TEST(Csv, NamesTheLineOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"n,m\n1", "t.csv:2: the row has 1 cells for 2 columns"},
        {"n\n\"1", "t.csv:2: a quote is never closed"},
        {"n\n\"1\"2", "t.csv:2: text follows a closing quote"},
        {"n\n\n1.5", "t.csv:3: n must be a whole number, not \"1.5\""},
        {"m\n1", "t.csv:2: there is no column \"n\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { CsvTable::Parse(text, "t.csv").Rows().at(0).Int("n"); },
                    testing::ThrowsMessage<Fault>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace nv::bake
