#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace nv::bake {

class CsvRow;
class TableSet;

using JsonRow = nlohmann::ordered_json;

// The bound of every number in the tables that has no closer one: beyond it no fish can be landed and no
// price paid. The strongest gear (level 50's bonus of 790 and the strongest rod and reel, 7680 each, upgraded
// 30 stages to 3.4 times, on a line of strength 120) deals about 63,600 damage and so reels about 1,900 of a
// fish's strength a second: ten million would take an hour and a half of reeling. The best place pays about
// 7,700 gold a catch, so ten million gold is some 1,300 catches; the largest figure that the tables hold,
// 1,400,000 experience of a level, stays far below. A float also keeps every whole number exact only up to
// 16,777,216.
inline constexpr double kMostFigure = 10'000'000;

// One column of a CSV table: what its cells may hold, and where they go in the game's row.
struct Column {
    enum class Type {
        Text,
        Whole,
        Number,
        Flag,       // yes or no
        Choice,     // one of `detail`, which reads "word=value word=value"; a bare word stands for itself
        Reference,  // an id of one of the tables named in `detail`
        Style,      // the id of a row of the table `detail`, whose columns are taken in
    };

    Type type;
    std::string_view name;
    std::string_view keys;  // the game's column keys, separated by spaces; none for a cell that a Finish uses
    std::string_view detail{};
    double least = 0;
    double most = kMostFigure;
    bool mayBeEmpty = false;
    bool unique = false;

    Column Between(double low, double high) const;
    Column AtLeast(double low) const { return Between(low, most); }
    Column Positive() const { return AtLeast(std::numeric_limits<float>::min()); }
    Column OrEmpty() const;
    Column Unique() const;
};

// One CSV file of content/tables and the game table that its rows join. Several files may feed one game
// table, and one file several.
struct TableSchema {
    // Adds the columns that follow from other cells or other tables.
    using Finish = void (*)(const TableSet& tables, const CsvRow& row, JsonRow& out);

    std::string_view file;       // without ".csv"
    std::string_view gameTable;  // empty for a table that only others read
    std::vector<Column> columns;
    std::string_view numberedAs{};          // keys that take the row's position, from 1
    JsonRow fixed = JsonRow::object();      // columns that are the same in every row
    std::vector<std::string_view> texts{};  // the text keys that each row needs; {} stands for its id
    Finish finish = nullptr;
};

const std::vector<TableSchema>& Schemas();

// The files whose rows make up the item catalogue.
inline constexpr std::string_view kItemTables = "Rods Reels Lines Lures Items";

// The parts of a text between its spaces.
std::vector<std::string> Words(std::string_view text);

}  // namespace nv::bake
