/*
 * Loads every CSV table that the schemas name, checks each cell against its column and turns the
 * rows into the game's JSON. The constructor reads all the files before it checks any cell,
 * because a reference may lead to a table that is read later. From then on the rows stay in
 * m_tables unchanged, and the lookups hand out pointers into them, with m_byId as the index.
 * ToJson leans on those checks and does not test choices again.
 */
#include "bake/tables/TableSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "bake/Files.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

using Type = Column::Type;

// A bare word splits into one part, so front and back are the same: with "low=1 high", low gives
// "1" and high gives "high".
std::optional<std::string> ChoiceValue(const Column& column, std::string_view word) {
    for (const std::string& choice : Words(column.detail)) {
        const std::vector<std::string> sides = Split(choice, '=');
        if (sides.front() == word) {
            return sides.back();
        }
    }
    return std::nullopt;
}

std::string ChoiceWords(const Column& column) {
    std::vector<std::string> words;
    for (const std::string& choice : Words(column.detail)) {
        words.push_back(Split(choice, '=').front());
    }
    return Join(words, ", ");
}

// 10000000, not 1e+07.
std::string Figure(double value) {
    return value == std::floor(value) ? fmt::format("{:.0f}", value) : fmt::format("{}", value);
}

void CheckRange(const CsvRow& row, const Column& column, double value) {
    if (value > column.most) {
        row.FailAt(column.name, fmt::format("{} must be at most {}", column.name, Figure(column.most)));
    }
    if (value < column.least) {
        // Positive() sets the least to the smallest normal float, about 1.2e-38, which would mean
        // little in a message, so a cell of 0 is told "above 0" instead.
        const bool justPositive = column.least > 0 && column.least < 1;
        row.FailAt(column.name,
                   justPositive ? fmt::format("{} must be above 0", column.name)
                                : fmt::format("{} must be at least {}", column.name, Figure(column.least)));
    }
}

// The game reads numbers from quoted text too, so the words of a choice need no type.
JsonRow ValueOf(const CsvRow& row, const Column& column) {
    const std::string& cell = row.Text(column.name);
    switch (column.type) {
        case Type::Whole: return row.Int(column.name);
        // Read as a double: 0.1 held in a float and then widened would be written as
        // 0.10000000149011612.
        case Type::Number: return ToDouble(cell);
        case Type::Flag: return cell == "yes";
        // Dereferenced without a test, since CheckCell has already refused a word that is not
        // among the choices.
        case Type::Choice: return *ChoiceValue(column, cell);
        default: return cell;
    }
}

// The file must be one of Schemas(), as the result of the search is not tested. Where several
// schemas share a file, the first is taken.
const TableSchema& SchemaOf(std::string_view file) {
    return *std::ranges::find(Schemas(), file, &TableSchema::file);
}

}  // namespace

TableSet::TableSet(Path folder) : m_folder(std::move(folder)) {
    for (const TableSchema& schema : Schemas()) {
        Read(schema);
    }
    // Read has loaded each file that has a schema, so a name absent from m_tables belongs to a
    // stray or misspelt file.
    for (const Path& file : FindFiles(m_folder, ".csv")) {
        if (!m_tables.contains(file.stem().string())) {
            throw Fault(file, 0, "is no table that the game knows");
        }
    }
    for (const TableSchema& schema : Schemas()) {
        for (const Column& column : schema.columns) {
            CheckColumn(schema.file, column);
        }
    }
}

const std::vector<CsvRow>& TableSet::Rows(std::string_view table) const {
    return m_tables.at(std::string(table)).Rows();
}

// The pointers lead into m_tables and hold only as long as this set lives.
TableSet::RowList TableSet::Where(std::string_view table, std::string_view column,
                                  std::string_view value) const {
    RowList rows;
    for (const CsvRow& row : Rows(table)) {
        if (row.Text(column) == value) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// The order of the names matters: an id that is in both tables of "Rods Reels" gives the row of
// Rods.
const CsvRow* TableSet::Find(std::string_view tables, std::string_view id) const {
    for (const std::string& table : Words(tables)) {
        if (const auto found = m_byId.find({table, std::string(id)}); found != m_byId.end()) {
            return found->second;
        }
    }
    return nullptr;
}

// The fault is put on the row that holds the id, not on the tables searched, since that is where
// the wrong id was typed.
const CsvRow& TableSet::Need(std::string_view tables, std::string_view id, const CsvRow& user) const {
    const CsvRow* row = Find(tables, id);
    if (!row) {
        user.Fail(fmt::format("unknown id {}: not in {}", Quote(id), Join(Words(tables), ", ")));
    }
    return *row;
}

void TableSet::Fail(std::string_view table, std::string_view cause) const {
    throw Fault(FileOf(table), 0, cause);
}

std::string TableSet::ToJson() const {
    JsonRow document = JsonRow::object();
    for (const TableSchema& schema : Schemas()) {
        if (schema.gameTable.empty()) {
            continue;
        }
        // Counted per schema, so when two files feed one game table, the rows of each are numbered
        // from 1.
        int position = 0;
        for (const CsvRow& row : Rows(schema.file)) {
            JsonRow out = schema.fixed;
            ++position;
            for (const std::string& key : Words(schema.numberedAs)) {
                out[key] = position;
            }
            WriteCells(schema, row, out);
            // Runs last, so that it finds the fixed, numbered and cell values in place and may
            // replace them.
            if (schema.finish) {
                schema.finish(*this, row, out);
            }
            // The first row creates the array; a later schema with the same game table appends to
            // it.
            document[std::string(schema.gameTable)].push_back(std::move(out));
        }
    }
    return document.dump();
}

Path TableSet::FileOf(std::string_view table) const {
    return m_folder / fmt::format("{}.csv", table);
}

void TableSet::Read(const TableSchema& schema) {
    // Several schemas may name one file. Reading it once keeps its rows, and the pointers to them,
    // single.
    if (m_tables.contains(schema.file)) {
        return;
    }
    const std::string table(schema.file);
    if (!std::filesystem::exists(FileOf(table))) {
        throw Fault(FileOf(table), 0, "is missing: the game reads its rows by the table's name");
    }
    m_tables.emplace(table, CsvTable::Read(FileOf(table)));
    if (Rows(table).empty()) {
        Fail(table, "has no rows");
    }
    CheckHeader(table);
    // Indexed only now that the table is in the map, whose entries do not move when others are
    // added. On a repeated id insert keeps the first row; CheckColumn reports the repeat if the
    // column is unique.
    for (const CsvRow& row : Rows(table)) {
        if (row.Has("id")) {
            m_byId.insert({{table, row.Text("id")}, &row});
        }
    }
}

void TableSet::CheckHeader(std::string_view table) const {
    // A column is known if any schema of the file has it, because schemas that share a file may
    // each use only some of its columns.
    for (const std::string& name : m_tables.find(table)->second.Columns()) {
        const bool known = std::ranges::any_of(Schemas(), [&](const TableSchema& schema) {
            return schema.file == table && std::ranges::count(schema.columns, name, &Column::name) > 0;
        });
        if (!known) {
            Fail(table, fmt::format("unknown column {}", Quote(name)));
        }
    }
}

void TableSet::CheckColumn(std::string_view table, const Column& column) const {
    std::map<std::string, int> lineOf;
    for (const CsvRow& row : Rows(table)) {
        CheckCell(row, column);
        if (column.unique) {
            const auto [first, isNew] = lineOf.emplace(row.Text(column.name), row.Where().line);
            if (!isNew) {
                row.Fail(fmt::format("repeated {} {}, first on line {}", column.name, Quote(first->first),
                                     first->second));
            }
        }
    }
}

void TableSet::CheckCell(const CsvRow& row, const Column& column) const {
    const std::string& cell = row.Text(column.name);
    if (cell.empty()) {
        if (!column.mayBeEmpty) {
            row.FailAt(column.name, fmt::format("{} is empty", column.name));
        }
        return;
    }
    switch (column.type) {
        case Type::Text: break;
        case Type::Whole: CheckRange(row, column, row.Int(column.name)); break;
        case Type::Number: CheckRange(row, column, row.Float(column.name)); break;
        case Type::Flag:
            if (cell != "yes" && cell != "no") {
                row.FailAt(column.name, fmt::format("{} must be yes or no", column.name));
            }
            break;
        case Type::Choice:
            if (!ChoiceValue(column, cell)) {
                row.FailAt(column.name, fmt::format("{} {} is none of: {}", column.name, Quote(cell),
                                                    ChoiceWords(column)));
            }
            break;
        // Called only for its failure; the row that it finds is not needed yet.
        case Type::Reference:
        case Type::Style: Need(column.detail, cell, row); break;
    }
}

void TableSet::WriteCells(const TableSchema& schema, const CsvRow& row, JsonRow& out) const {
    for (const Column& column : schema.columns) {
        if (column.type == Type::Style) {
            // The style's row is written into the same object by its own schema, so its columns
            // look like the row's own, and a style may take in another.
            WriteCells(SchemaOf(column.detail), *Find(column.detail, row.Text(column.name)), out);
        } else if (row.Has(column.name)) {
            // One cell may fill several keys. A cell that the row lacks leaves its keys out, or at
            // their fixed values.
            for (const std::string& key : Words(column.keys)) {
                out[key] = ValueOf(row, column);
            }
        }
    }
}

}  // namespace nv::bake
