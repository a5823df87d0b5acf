#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"

namespace nv::bake {

// The most characters that a cell may hold: a whole screen, 640 by 1136 units, holds about 4,800 Latin
// letters or 2,600 Chinese characters of the smallest type that the interface sets (15 units), so no window
// shows a longer text, however it scrolls or shrinks it, and no table needs one. The longest text that the
// game has, a page of rules, is 250 characters; the longest cell of a table, 67.
inline constexpr size_t kMostCellCharacters = 5000;

// The characters of a UTF-8 text, as a cell's length and a column are counted.
size_t CountCharacters(std::string_view text);

// One row of a CSV file. It knows where it stands, so that whatever is wrong with it can be reported with its
// line.
class CsvRow {
public:
    // A cell by its column's name. These throw a Fault if there is no such column (at the header's line), or
    // the cell holds no such number.
    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;

    // Whether the column exists and this row's cell in it is not empty.
    bool Has(std::string_view column) const;

    const std::vector<std::string>& Cells() const { return m_cells; }
    const Place& Where() const { return m_place; }
    // Where the cell of a column begins, with its column; the row's place for a column it does not have.
    const Place& Where(std::string_view column) const;
    [[noreturn]] void Fail(std::string_view cause) const;
    // A fault of one cell, at the line and column where it begins.
    [[noreturn]] void FailAt(std::string_view column, std::string_view cause) const;

private:
    friend class CsvTable;

    std::shared_ptr<const std::vector<std::string>> m_columns;
    std::shared_ptr<const Place> m_header;  // the line that names the columns
    std::vector<std::string> m_cells;
    std::vector<Place> m_cellPlaces;
    Place m_place;
};

// A CSV file whose first row names the columns. A cell in double quotes may hold commas, line breaks and
// doubled quotes; other cells lose the spaces around them. Blank lines and lines that start with '#' are
// skipped. Every row must fill every column. Lines end in LF or CR LF, only the file's first bytes may be a
// byte-order mark, and no cell holds more than kMostCellCharacters.
class CsvTable {
public:
    static CsvTable Read(const Path& file);
    static CsvTable Parse(std::string_view text, const Path& file);

    const std::vector<std::string>& Columns() const { return m_columns; }
    const std::vector<CsvRow>& Rows() const { return m_rows; }

private:
    std::vector<std::string> m_columns;
    std::vector<CsvRow> m_rows;
};

}  // namespace nv::bake
