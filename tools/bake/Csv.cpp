#include "bake/Csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "bake/Files.h"

namespace nv::bake {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSpaces = " \t\r";

// A byte that continues a UTF-8 character, which a column does not count.
bool IsFollowing(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Walks CSV text a record at a time, counting lines and the characters of each line.
class Scanner {
public:
    Scanner(std::string_view text, const Path& file)
        : m_rest(text), m_lineStart(text.data()), m_place{file, 1} {
        if (m_rest.starts_with(kByteOrderMark)) {
            m_rest.remove_prefix(kByteOrderMark.size());
            m_lineStart = m_rest.data();
        }
    }

    // Where the next character stands.
    Place Where() const {
        Place place = m_place;
        const std::string_view before(m_lineStart, static_cast<size_t>(m_rest.data() - m_lineStart));
        place.column = 1 + static_cast<int>(CountCharacters(before));
        return place;
    }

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

    // A cell as read, with the place where it begins and the bytes of the file that it was read from.
    struct Cell {
        std::string text;
        Place place;
        std::string_view source;
    };

    std::vector<Cell> ReadRecord() {
        std::vector<Cell> cells;
        std::optional<Place> lastOpened;
        do {
            SkipSpaces();
            const Place begins = Where();
            const char* const start = m_rest.data();
            const bool quoted = Accept('"');
            std::string text = quoted ? ReadQuoted(begins) : ReadPlain();
            cells.push_back({std::move(text), begins,
                             std::string_view(start, static_cast<size_t>(m_rest.data() - start))});
            lastOpened = quoted && begins.line != m_place.line ? std::optional(begins) : std::nullopt;
        } while (Accept(','));
        if (!m_rest.empty() && !Accept('\n')) {
            // A quote left open pairs with the next one, lines further on: the fault is where it opened.
            if (lastOpened) {
                throw Fault(*lastOpened, fmt::format("a quote opened here is still open on line {}, where "
                                                     "text follows the quote that closes it",
                                                     m_place.line));
            }
            throw Fault(Where(), m_rest.starts_with(kByteOrderMark)
                                     ? "a byte-order mark (U+FEFF) follows a closing quote: only the file "
                                       "may begin with one"
                                     : "text follows a closing quote");
        }
        return cells;
    }

private:
    std::string ReadPlain() {
        const std::string_view cell = TakeUntil(",\n");
        return std::string(cell.substr(0, cell.find_last_not_of(kSpaces) + 1));
    }

    std::string ReadQuoted(const Place& opened) {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Accept('"')) {
                throw Fault(opened, "a quote is never closed");
            }
            if (!Accept('"')) {
                break;
            }
            cell += '"';
        }
        SkipSpaces();
        return cell;
    }

    bool Accept(char wanted) {
        if (!m_rest.starts_with(wanted)) {
            return false;
        }
        m_rest.remove_prefix(1);
        if (wanted == '\n') {
            NewLine();
        }
        return true;
    }

    void NewLine() {
        ++m_place.line;
        m_lineStart = m_rest.data();
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
        for (size_t at = taken.find('\n'); at != std::string_view::npos; at = taken.find('\n', at + 1)) {
            ++m_place.line;
            m_lineStart = taken.data() + at + 1;
        }
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpaces() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kSpaces), m_rest.size())); }

    std::string_view m_rest;
    const char* m_lineStart;
    Place m_place;
};

// The place of the first byte that is no part of a UTF-8 character, if there is one.
std::optional<Place> FindNonUtf8(std::string_view text, const Path& file) {
    Place place{file, 1, 1};
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = lead <= 0xEF ? 3 : 0;
            code = lead & 0x0F;
        } else if (lead >= 0xC2) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            length = 0;
        }
        if (length == 0 || at + length > text.size()) return place;
        for (size_t next = 1; next < length; ++next) {
            const auto c = static_cast<unsigned char>(text[at + next]);
            if ((c & 0xC0) != 0x80) return place;
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond the last character.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return place;
        if (lead == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
        at += length;
    }
    return std::nullopt;
}

// Where a byte of the text stands, counted as the scanner counts: past a byte-order mark that opens the file.
Place PlaceAt(std::string_view text, size_t offset, const Path& file) {
    const size_t opening = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::string_view before = text.substr(opening, offset - opening);
    const size_t lineEnd = before.rfind('\n');
    const std::string_view line = lineEnd == std::string_view::npos ? before : before.substr(lineEnd + 1);
    return {file, 1 + static_cast<int>(std::ranges::count(before, '\n')),
            1 + static_cast<int>(CountCharacters(line))};
}

// What an editor shows no sign of: line ends of CR alone, as old Macs wrote them, which make the file one
// long line.
void RefuseLoneCarriageReturns(std::string_view text, const Path& file) {
    for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n') {
            throw Fault(PlaceAt(text, at, file),
                        "this line ends in CR alone, where lines end in LF or CR LF");
        }
    }
}

// Nor does it show a byte-order mark past the file's first bytes: inside a text it shows as a box, and at
// the start of a key or an id it makes another of it. Which of the two is told from the cell as read, quotes
// and all.
void RefuseByteOrderMark(std::string_view text, const std::string& cell, std::string_view source,
                         const Path& file) {
    if (cell.find(kByteOrderMark) == std::string::npos) return;
    const size_t at = static_cast<size_t>(source.data() - text.data()) + source.find(kByteOrderMark);
    throw Fault(PlaceAt(text, at, file),
                cell.starts_with(kByteOrderMark)
                    ? "a byte-order mark (U+FEFF) stands before this cell: only the file may begin with one"
                    : "a byte-order mark (U+FEFF) stands inside this cell, where it shows as a box");
}

// What no cell holds, a note's line, may not hold one either.
void RefuseByteOrderMarkInNotes(std::string_view text, const Path& file) {
    const size_t opening = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (const size_t at = text.find(kByteOrderMark, opening); at != std::string_view::npos) {
        throw Fault(PlaceAt(text, at, file),
                    "a byte-order mark (U+FEFF) stands in this note: only the file may begin with one");
    }
}

void RefuseTooLong(const std::string& cell, const Place& place) {
    if (const size_t length = CountCharacters(cell); length > kMostCellCharacters) {
        throw Fault(place,
                    fmt::format("this cell holds {} characters, more than any window shows ({} at most)",
                                length, kMostCellCharacters));
    }
}

template <class Number>
Number ReadNumber(const CsvRow& row, std::string_view column, std::string_view kind) {
    const std::string& text = row.Text(column);
    const char* end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Nor is "nan" a number, which compares as neither above nor below a bound.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        row.FailAt(column, fmt::format("{} must be {}, not {}", column, kind, Quote(text)));
    }
    return value;
}

}  // namespace

size_t CountCharacters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return !IsFollowing(c); }));
}

const std::string& CsvRow::Text(std::string_view column) const {
    const auto found = std::ranges::find(*m_columns, column);
    if (found == m_columns->end()) {
        // What the file lacks is the header's to name.
        throw Fault(*m_header, fmt::format("there is no column \"{}\"", column));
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

const Place& CsvRow::Where(std::string_view column) const {
    const auto found = std::ranges::find(*m_columns, column);
    return found == m_columns->end() ? m_place
                                     : m_cellPlaces[static_cast<size_t>(found - m_columns->begin())];
}

void CsvRow::FailAt(std::string_view column, std::string_view cause) const {
    throw Fault(Where(column), cause);
}

CsvTable CsvTable::Read(const Path& file) {
    return Parse(ReadFile(file), file);
}

CsvTable CsvTable::Parse(std::string_view text, const Path& file) {
    if (const std::optional<Place> bad = FindNonUtf8(text, file)) {
        throw Fault(*bad, "this is no UTF-8 text");
    }
    RefuseLoneCarriageReturns(text, file);
    Scanner scanner(text, file);
    if (!scanner.FindRecord()) {
        throw Fault(file, 0, "there is no row of column names");
    }
    const auto check = [&](const Scanner::Cell& cell) {
        RefuseByteOrderMark(text, cell.text, cell.source, file);
        RefuseTooLong(cell.text, cell.place);
    };
    CsvTable table;
    Place header = scanner.Where();
    header.column = 0;
    for (Scanner::Cell& name : scanner.ReadRecord()) {
        check(name);
        table.m_columns.push_back(std::move(name.text));
    }
    const auto columns = std::make_shared<const std::vector<std::string>>(table.m_columns);
    const auto headerPlace = std::make_shared<const Place>(std::move(header));
    while (scanner.FindRecord()) {
        CsvRow& row = table.m_rows.emplace_back();
        row.m_columns = columns;
        row.m_header = headerPlace;
        row.m_place = scanner.Where();
        row.m_place.column = 0;
        for (Scanner::Cell& cell : scanner.ReadRecord()) {
            check(cell);
            row.m_cells.push_back(std::move(cell.text));
            row.m_cellPlaces.push_back(std::move(cell.place));
        }
        if (row.m_cells.size() != columns->size()) {
            const std::string cause =
                fmt::format("the row has {} cells for {} columns", row.m_cells.size(), columns->size());
            // A tab looks like the spaces that line cells up, but parts no cells.
            const auto tab = std::ranges::find_if(
                row.m_cells, [](const std::string& cell) { return cell.find('\t') != std::string::npos; });
            if (tab != row.m_cells.end()) {
                throw Fault(row.m_cellPlaces[static_cast<size_t>(tab - row.m_cells.begin())],
                            cause + ": this cell holds a tab, where cells are parted by commas");
            }
            // Too many cells is most often a comma within a text.
            if (row.m_cells.size() > columns->size())
                row.Fail(cause + ": a cell that holds a comma is written in double quotes");
            row.Fail(cause);
        }
    }
    RefuseByteOrderMarkInNotes(text, file);
    return table;
}

}  // namespace nv::bake
