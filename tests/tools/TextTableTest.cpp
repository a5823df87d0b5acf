#include <gmock/gmock.h>

#include "bake/texts/TextTable.h"

namespace nv::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

CsvTable File(const char* name, const std::string& rows) {
    return CsvTable::Parse("key,zh,en,id\n" + rows, name);
}

TEST(TextTable, WritesRowsInTheFormTheGameReads) {
    Outputs out;
    TextTable table(out);
    table.Add(File("a.csv", R"("_Key ",{1}金{0:n0},"{0} ""x""\n{1}",{_Unit}\{0}{1})"));
    EXPECT_THAT(table.ToJson(),
                HasSubstr(R"({"t1":"_Key ","t2":"{1}金{0:n0}",)"
                          R"("t3":"{0} \u0022x\u0022\u000a{1}","t5":"{_Unit}\u005c{0}{1}"})"));
    ASSERT_EQ(out.required.size(), 1u);
    EXPECT_EQ(out.required[0].name, "text _Unit");
}

TEST(TextTable, RefusesFaultyRowsNamingThePlace) {
    const std::pair<std::string, std::string> kCases[] = {
        {"_Ok,好,OK,Oke", "b.csv:2: the key \"_Ok\" is already in a.csv:2"},
        {"_A,好,,Oke", "b.csv:2:6: \"_A\" has no English text (en)"},
        {"_A,好,OK,", "\"_A\" has no Indonesian text (id)"},
        // What no window shows: a tab or another control character, in any language.
        {"_A,好,\"O\tK\",Oke", "b.csv:2:6: the English text of \"_A\" holds a tab, which no window shows"},
        {"_A,好\x01,OK,Oke", "the Chinese text of \"_A\" holds the control character U+0001"},
        {"_A,{0}{1},{0}{1},{0}", "[0, 1] in zh, but [0] in id"},
        {"_A,{0},{0,{0}", "the en text has a '{' without its '}'"},
        {"_A,{0:q},{0},{0}", "malformed argument \"{0:q}\""},
        // A message quotes a cell's start, however long the cell.
        {"_A,{0:" + std::string(4900, 'q') + "},{0},{0}",
         "b.csv:2: the zh text has the malformed argument \"{0:" + std::string(37, 'q') + "…\""},
    };
    for (const auto& [row, message] : kCases) {
        Outputs out;
        TextTable table(out);
        table.Add(File("a.csv", "_Ok,好,OK,Oke"));
        EXPECT_THAT([&] { table.Add(File("b.csv", row)); }, ThrowsMessage<Fault>(HasSubstr(message)));
    }
    // A file without a language's column says so at the line of its header, below its notes.
    Outputs out;
    TextTable table(out);
    EXPECT_THAT([&] { table.Add(CsvTable::Parse("# notes\nkey,zh,en\n_A,好,OK\n", "c.csv")); },
                ThrowsMessage<Fault>(testing::StrEq("c.csv:2: there is no column \"id\"")));
}

// The game fills each {_Key} of a text with that key's text, as it stands: cells that each stay within the
// bound can make a text that no window shows, and it is refused at its cell, in every language.
TEST(TextTable, RefusesATextThatTheTextsItNamesMakeLongerThanAnyWindowShows) {
    std::string chinese;
    for (int count = 0; count < 2500; ++count) chinese += "鲫";
    const std::string half(2500, 'h');
    std::string many;
    for (int count = 0; count < 700; ++count) many += "{_ZBig}";
    {
        Outputs out;
        TextTable table(out);
        table.Add(File("a.csv", "_Whole,{_Half}{_Half},{_Half}{_Half},{_Half}{_Half}"));
        table.Add(File("b.csv", "_Half," + chinese + "," + half + "," + half));
        EXPECT_NO_THROW(table.ToJson());  // 5,000 characters in each language, Chinese ones too
    }
    Outputs out;
    TextTable table(out);
    table.Add(File("a.csv", "_Many,ok," + many + ",ok\n_ZBig,好," + std::string(4900, 'Z') + ",Oke"));
    EXPECT_THAT(
        [&] { table.ToJson(); },
        ThrowsMessage<Fault>(testing::StrEq(
            "a.csv:2:10: the English text of \"_Many\" shows 3430000 characters with the texts that it "
            "names, more than any window shows (5000 at most)")));
}

}  // namespace
}  // namespace nv::bake
