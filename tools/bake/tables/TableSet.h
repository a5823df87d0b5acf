#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Csv.h"
#include "bake/tables/Schema.h"

namespace nv::bake {

// All the CSV tables of the game, named by their files without the extension. Once made, every cell is known
// to fit its column: numbers are in range, keys do not repeat and references lead somewhere.
class TableSet {
public:
    using RowList = std::vector<const CsvRow*>;

    // Throws a Fault at the first thing wrong.
    explicit TableSet(Path folder);

    const std::vector<CsvRow>& Rows(std::string_view table) const;
    RowList Where(std::string_view table, std::string_view column, std::string_view value) const;

    // The row with this id in any of the tables, which are separated by spaces; null if there is none.
    const CsvRow* Find(std::string_view tables, std::string_view id) const;
    // The same for an id that `user` needs: it fails that row if there is none.
    const CsvRow& Need(std::string_view tables, std::string_view id, const CsvRow& user) const;

    // For what is wrong with a table as a whole.
    [[noreturn]] void Fail(std::string_view table, std::string_view cause) const;

    // The text that the game loads.
    std::string ToJson() const;

private:
    Path FileOf(std::string_view table) const;
    void Read(const TableSchema& schema);
    void CheckHeader(std::string_view table) const;
    void CheckColumn(std::string_view table, const Column& column) const;
    void CheckCell(const CsvRow& row, const Column& column) const;
    void WriteCells(const TableSchema& schema, const CsvRow& row, JsonRow& out) const;

    Path m_folder;
    std::map<std::string, CsvTable, std::less<>> m_tables;
    std::map<std::pair<std::string, std::string>, const CsvRow*> m_byId;  // by table and id
};

}  // namespace nv::bake
