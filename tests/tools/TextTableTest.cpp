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
        {"_A,好,,Oke", "b.csv:2: \"_A\" has no en text"},
        {"_A,{0}{1},{0}{1},{0}", "[0, 1] in zh, but [0] in id"},
        {"_A,{0},{0,{0}", "the en text has a '{' without its '}'"},
        {"_A,{0:q},{0},{0}", "malformed argument {0:q}"},
    };
    for (const auto& [row, message] : kCases) {
        Outputs out;
        TextTable table(out);
        table.Add(File("a.csv", "_Ok,好,OK,Oke"));
        EXPECT_THAT([&] { table.Add(File("b.csv", row)); }, ThrowsMessage<Fault>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace nv::bake
