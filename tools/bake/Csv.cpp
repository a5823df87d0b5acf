#include "bake/Csv.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "bake/Files.h"

namespace nv::bake {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSpaces = " \t\r";

// Walks CSV text a record at a time, counting lines.
class Scanner {
public:
    Scanner(std::string_view text, const Path& file) : m_rest(text), m_place{file, 1} {
        if (m_rest.starts_with(kByteOrderMark)) {
            m_rest.remove_prefix(kByteOrderMark.size());
        }
    }

    const Place& Where() const { return m_place; }

    // Passes blank lines and comments. False at the end of the text.
    bool FindRecord() {
        do {
            SkipSpaces();
            if (m_rest.starts_with('#')) {
                TakeUntil("\n");
            }
        } while (Accept('\n'));
        return !m_rest.empty();
    }

    std::vector<std::string> ReadRecord() {
        std::vector<std::string> cells;
        do {
            SkipSpaces();
            cells.push_back(Accept('"') ? ReadQuoted() : ReadPlain());
        } while (Accept(','));
        if (!m_rest.empty() && !Accept('\n')) {
            throw Fault(m_place, "text follows a closing quote");
        }
        return cells;
    }

private:
    std::string ReadPlain() {
        const std::string_view cell = TakeUntil(",\n");
        return std::string(cell.substr(0, cell.find_last_not_of(kSpaces) + 1));
    }

    std::string ReadQuoted() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Accept('"')) {
                throw Fault(m_place, "a quote is never closed");
            }
            if (!Accept('"')) {
                break;
            }
            cell += '"';
        }
        m_place.line += static_cast<int>(std::ranges::count(cell, '\n'));
        SkipSpaces();
        return cell;
    }

    bool Accept(char wanted) {
        if (!m_rest.starts_with(wanted)) {
            return false;
        }
        m_rest.remove_prefix(1);
        m_place.line += wanted == '\n' ? 1 : 0;
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpaces() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kSpaces), m_rest.size())); }

    std::string_view m_rest;
    Place m_place;
};

template <class Number>
Number ReadNumber(const CsvRow& row, std::string_view column, std::string_view kind) {
    const std::string& text = row.Text(column);
    const char* end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        row.Fail(fmt::format("{} must be {}, not \"{}\"", column, kind, text));
    }
    return value;
}

}  // namespace

const std::string& CsvRow::Text(std::string_view column) const {
    const auto found = std::ranges::find(*m_columns, column);
    if (found == m_columns->end()) {
        Fail(fmt::format("there is no column \"{}\"", column));
    }
    return m_cells[static_cast<size_t>(found - m_columns->begin())];
}

int CsvRow::Int(std::string_view column) const {
    return ReadNumber<int>(*this, column, "a whole number");
}

float CsvRow::Float(std::string_view column) const {
    return ReadNumber<float>(*this, column, "a number");
}

bool CsvRow::Has(std::string_view column) const {
    return std::ranges::find(*m_columns, column) != m_columns->end() && !Text(column).empty();
}

void CsvRow::Fail(std::string_view cause) const {
    throw Fault(m_place, cause);
}

CsvTable CsvTable::Read(const Path& file) {
    return Parse(ReadFile(file), file);
}

CsvTable CsvTable::Parse(std::string_view text, const Path& file) {
    Scanner scanner(text, file);
    if (!scanner.FindRecord()) {
        throw Fault(file, 0, "there is no row of column names");
    }
    CsvTable table;
    table.m_columns = scanner.ReadRecord();
    const auto columns = std::make_shared<const std::vector<std::string>>(table.m_columns);
    while (scanner.FindRecord()) {
        CsvRow& row = table.m_rows.emplace_back();
        row.m_columns = columns;
        row.m_place = scanner.Where();
        row.m_cells = scanner.ReadRecord();
        if (row.m_cells.size() != columns->size()) {
            row.Fail(fmt::format("the row has {} cells for {} columns", row.m_cells.size(), columns->size()));
        }
    }
    return table;
}

}  // namespace nv::bake
