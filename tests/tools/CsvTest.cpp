/*
 * Feeds CSV text to the parser and checks either the cells that come out or the exact message of
 * the Fault thrown. The refusals are tables of a text and its message, run through one loop, so a
 * new case is a new pair. Messages are compared whole, which pins the wording as well as the line
 * and column.
 */
#include <gmock/gmock.h>

#include "bake/Csv.h"

namespace nv::bake {
namespace {

TEST(Csv, ReadsQuotedCellsAndCountsTheirLines) {
    const CsvTable table = CsvTable::Parse("id,text\r\n# a note\n\n 1 ,\"a, \"\"b\"\"\nc\"\r\n2,", "t.csv");
    ASSERT_EQ(table.Rows().size(), 2U);
    // The blanks around an unquoted 1 do not keep it from being read as a number.
    EXPECT_EQ(table.Rows()[0].Int("id"), 1);
    // Inside quotes a comma and a line break belong to the cell, and a doubled quote stands for
    // one.
    EXPECT_EQ(table.Rows()[0].Text("text"), "a, \"b\"\nc");
    EXPECT_EQ(table.Rows()[1].Where().line, 6);
    // The row has its second cell, but an empty one counts as not there.
    EXPECT_FALSE(table.Rows()[1].Has("text"));
}

TEST(Csv, NamesTheLineAndColumnOfEachFault) {
    // Columns start at 1, count characters rather than bytes and skip leading blanks: in the case
    // with é, which takes two bytes, nan stands at column 6. One literal is split before Carp
    // because a hex escape takes in the hex digits that follow it, and C is one.
    const std::pair<const char*, const char*> cases[] = {
        {"n,m\n1", "t.csv:2: the row has 1 cells for 2 columns"},
        {"n\n\"1", "t.csv:2:1: a quote is never closed"},
        {"n\n\"1\"2", "t.csv:2:4: text follows a closing quote"},
        // Left open, the quote pairs with the next one: the fault is where it opened.
        {"m,n\na,\"b\nc,d\ne,\"f\"",
         "t.csv:2:3: a quote opened here is still open on line 4, where text follows "
         "the quote that closes it"},
        {"n\n\n0,26",
         "t.csv:3: the row has 2 cells for 1 columns: a cell that holds a comma is written in "
         "double quotes"},
        {"l,m,n\n1,  2\t   3",
         "t.csv:2:5: the row has 2 cells for 3 columns: this cell holds a tab, where "
         "cells are parted by commas"},
        {"n\n\n 1.5x", "t.csv:3:2: n must be a number, not \"1.5x\""},
        {"m\n1", "t.csv:1: there is no column \"n\""},
        {"# notes\n\nm\n1", "t.csv:3: there is no column \"n\""},
        {"m,n\n\"é\", nan", "t.csv:2:6: n must be a number, not \"nan\""},
        {"m,n\n1,NaN", "t.csv:2:3: n must be a number, not \"NaN\""},
        {"m,n\n1,-inf", "t.csv:2:3: n must be a number, not \"-inf\""},
        {"m,n\n1,Crucian \xff\xfe Carp", "t.csv:2:11: this is no UTF-8 text"},
        {"m,n\n\"鲫\",\xe9\xb2", "t.csv:2:5: this is no UTF-8 text"},  // cut short
        {"m,n\n1,\xc0\xae", "t.csv:2:3: this is no UTF-8 text"},       // overlong
        {"m,n\n1,\xed\xa0\x80", "t.csv:2:3: this is no UTF-8 text"},   // a surrogate
        // What an editor does not show: lines that end in CR alone, and a byte-order mark past the file's
        // start.
        {"# a note\rm,n\r1,2\r", "t.csv:1:9: this line ends in CR alone, where lines end in LF or CR LF"},
        {"m,n\r\n1,2\r3,4", "t.csv:2:4: this line ends in CR alone, where lines end in LF or CR LF"},
        {"\xEF\xBB\xBFm,n\n1,\"Crucian\xEF\xBB\xBF Carp\"",
         "t.csv:2:11: a byte-order mark (U+FEFF) stands inside this cell, where it shows as a box"},
        {"\xEF\xBB\xBFm,n\n1,2\n\xEF\xBB\xBF_Key,3",
         "t.csv:3:1: a byte-order mark (U+FEFF) stands before this cell: only the file may begin with one"},
        {"m,n\n1, \"\xEF\xBB\xBF_Key\"",
         "t.csv:2:5: a byte-order mark (U+FEFF) stands before this cell: only the file may begin with one"},
        // Inside quotes, a comma or a line break before it begins no cell.
        {"m,n\n1,\"Crucian,\xEF\xBB\xBF Carp\"",
         "t.csv:2:12: a byte-order mark (U+FEFF) stands inside this cell, where it shows as a box"},
        {"m,n\n1,\"Crucian\n\xEF\xBB\xBF"
         "Carp\"",
         "t.csv:3:1: a byte-order mark (U+FEFF) stands inside this cell, where it shows as a box"},
        {"m,n\n1,\"2\"\xEF\xBB\xBF",
         "t.csv:2:6: a byte-order mark (U+FEFF) follows a closing quote: only the file may begin with one"},
        {"m,n\n# a note\xEF\xBB\xBF\n1,2",
         "t.csv:2:9: a byte-order mark (U+FEFF) stands in this note: only the file may begin with one"},
    };
    for (const auto& [text, message] : cases) {
        // The read of n belongs inside the lambda: Parse is not told which column is wanted or
        // that it holds a number, so those faults come only here. Only the first row is read, so a
        // case about a bad number must put it there.
        EXPECT_THAT([&] { CsvTable::Parse(text, "t.csv").Rows().at(0).Float("n"); },
                    testing::ThrowsMessage<Fault>(testing::StrEq(message)))
            << text;
    }
}

// No window shows a cell longer than a screen holds, and a cell far longer must not fill a message either.
TEST(Csv, RefusesACellLongerThanAnyWindowShowsWithoutQuotingIt) {
    // A cell of exactly the limit is still accepted. The messages below spell the limit out as
    // 5000, so they change with the constant.
    const std::string longest(kMostCellCharacters, 'a');
    EXPECT_EQ(CsvTable::Parse("m,n\n1,\"" + longest + "\"", "t.csv").Rows().at(0).Text("n"), longest);
    const std::string chinese = "鲫";
    std::string tooLong;
    // The <= makes one character more than the limit: 5001 characters in 15003 bytes, which shows
    // that characters are counted.
    for (size_t count = 0; count <= kMostCellCharacters; ++count) tooLong += chinese;
    const std::pair<std::string, std::string> cases[] = {
        {"m,n\n1,\"" + tooLong + "\"",
         "t.csv:2:3: this cell holds 5001 characters, more than any window shows (5000 at most)"},
        {"m,n\n1,2\n3," + std::string(10 << 20, 'a'),
         "t.csv:3:3: this cell holds 10485760 characters, more than any window shows (5000 at most)"},
        {longest + "a,n\n1,2",
         "t.csv:1:1: this cell holds 5001 characters, more than any window shows (5000 at most)"},
    };
    for (const auto& [text, message] : cases) {
        // Parse alone must throw here, so the limit holds for cells that nobody reads, a header's
        // name among them.
        EXPECT_THAT([&] { CsvTable::Parse(text, "t.csv"); },
                    testing::ThrowsMessage<Fault>(testing::StrEq(message)));
    }
    // A message that quotes a cell quotes its start.
    EXPECT_THAT([&] { CsvTable::Parse("m,n\n1," + longest, "t.csv").Rows().at(0).Int("n"); },
                testing::ThrowsMessage<Fault>(testing::StrEq("t.csv:2:3: n must be a whole number, not \"" +
                                                             std::string(40, 'a') + "…\"")));
}

}  // namespace
}  // namespace nv::bake
