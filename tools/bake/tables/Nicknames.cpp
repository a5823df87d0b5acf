/*
 * Checks the nickname word lists and then writes them as one JSON file per destination folder. The
 * check builds each name that the lists can form, because a bad length or a prohibited word may
 * appear only once the parts are joined. All rows are checked before the first file is written, so
 * a refused list leaves no partial output from this step.
 */
#include "bake/tables/Nicknames.h"

#include <array>

#include "bake/tables/Rules.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

constexpr int kShortestName = 4;
constexpr int kLongestName = 12;

struct Destination {
    std::string_view language;
    std::string_view folder;
};

constexpr std::array<Destination, 5> kDestinations{{
    {"zh", "NickName"},  // for a build in one language
    {"zh", "Localization/NickName/ChineseHans"},
    {"zh", "Localization/NickName/ChineseTrandition"},
    {"en", "Localization/NickName/English"},
    {"id", "Localization/NickName/Indonesia"},
}};

int CountedLength(std::string_view name) {
    int length = 0;
    for (const char32_t character : ToUtf32(name)) {
        // Characters from U+4E00 to U+9FFF count double, so two of them followed by "Ace" count 2
        // + 2 + 3 = 7.
        const bool ideograph = character >= 0x4E00 && character <= 0x9FFF;
        length += ideograph ? 2 : 1;
    }
    return length;
}

// Every name that takes one word from each of the columns.
std::vector<std::string> Combinations(const CsvRow& row, std::string_view columns) {
    // Starts from one empty name, since an empty list would leave nothing to extend. The words "a
    // b" and then "x y" give ax, bx, ay, by; a column without words leaves no names at all.
    std::vector<std::string> names{""};
    for (const std::string& column : Words(columns)) {
        std::vector<std::string> longer;
        for (const std::string& word : Words(row.Text(column))) {
            for (const std::string& start : names) {
                longer.push_back(start + word);
            }
        }
        names = std::move(longer);
    }
    return names;
}

void CheckNames(const CsvRow& row, std::string_view columns) {
    const std::vector<std::string> prohibited = Words(row.Text("prohibited"));
    for (const std::string& name : Combinations(row, columns)) {
        const int length = CountedLength(name);
        Rules::Expect(length >= kShortestName && length <= kLongestName, row,
                      "the name {} counts {}, not {} to {}", Quote(name), length, kShortestName,
                      kLongestName);
        for (const std::string& word : prohibited) {
            // Only the name is lowered, so a prohibited word matches only if it is typed in lower
            // case. With "bad" prohibited, "ba" + "dger" is refused although neither part contains
            // it.
            Rules::Expect(!Contains(ToLower(name), word), row, "the name {} contains a prohibited word",
                          Quote(name));
        }
    }
}

}  // namespace

void BakeNicknames(const TableSet& tables, Outputs& out) {
    for (const CsvRow& row : tables.Rows("Nicknames")) {
        CheckNames(row, "first last");
        CheckNames(row, "prefix middle suffix");
    }
    for (const auto& [language, folder] : kDestinations) {
        // Guarantees a row for the language, without which front() below would have nothing to
        // return.
        Rules::ExpectValues(tables, "Nicknames", "language", language);
        const CsvRow& row = *tables.Where("Nicknames", "language", language).front();
        const JsonRow lists{
            {"Prohibite", Words(row.Text("prohibited"))}, {"FristName", Words(row.Text("first"))},
            {"LastName", Words(row.Text("last"))},        {"FirstName1", Words(row.Text("prefix"))},
            {"MidName1", Words(row.Text("middle"))},      {"LastName1", Words(row.Text("suffix"))}};
        out.Write(fmt::format("{}/NickName.json", folder), lists.dump());
    }
}

}  // namespace nv::bake
