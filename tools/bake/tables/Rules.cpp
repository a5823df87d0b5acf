/*
 * Holds the id builders and the small checks that the larger rule sets share. The checks stop at
 * the first violation by failing on a row or on a whole table.
 */
#include "bake/tables/Rules.h"

namespace nv::bake::Rules {

std::string PlaceCode(int position) {
    // Three places share the first number: position 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so
    // "02_03". The zero padding lets callers compare place ids as text.
    return fmt::format("{:02}_{:02}", position / 3 + 1, position % 3 + 1);
}

std::string PlaceId(int position) {
    return "Map_00" + PlaceCode(position);
}

std::string ChallengeId(int position) {
    // Drops the leading zero, so position 5 gives "Map_0072_03". This fits positions up to 26,
    // where the first number still has one digit.
    return "Map_007" + PlaceCode(position).substr(1);
}

void ExpectValues(const TableSet& tables, std::string_view table, std::string_view column,
                  std::string_view values) {
    for (const std::string& value : Words(values)) {
        if (tables.Where(table, column, value).empty()) {
            tables.Fail(table, fmt::format("the game needs a row whose {} is {}", column, value));
        }
    }
}

void ExpectRowCount(const TableSet& tables, std::string_view table, int count) {
    if (std::ssize(tables.Rows(table)) != count) {
        tables.Fail(table, fmt::format("the game needs exactly {} rows", count));
    }
}

void ExpectNumbered(const TableSet& tables, std::string_view table, std::string_view column, int first) {
    int expected = first;
    for (const CsvRow& row : tables.Rows(table)) {
        // With first = 1, the values 1, 2, 4 fail at the third row, which must be 3.
        Expect(row.Int(column) == expected, row, "{} must be {} here: the rows count up without gaps", column,
               expected);
        ++expected;
    }
}

bool IsGear(const TableSet& tables, std::string_view itemId) {
    return tables.Find("Rods Reels", itemId) != nullptr;
}

void ExpectCountable(const TableSet& tables, const CsvRow& row, std::string_view column) {
    const std::string& item = row.Text(column);
    Expect(!IsGear(tables, item) && !item.starts_with("Coupon"), row,
           "a rod, reel or coupon cannot be given here");
}

}  // namespace nv::bake::Rules
