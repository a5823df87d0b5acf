/*
 * Parses the text that describes models, resolves what one block takes from another, and gives the
 * builders typed access to the values. Parse splits a file into headed blocks of statements;
 * Resolve then merges each block with its line of "like" ancestors and puts in the palette's
 * colours. Reading a statement or value marks it as read, even through a const reference, and
 * CheckAllRead later faults whatever stayed unmarked. Each statement and value carries the place
 * where it was written and the places that inherited or used it, so that a fault names them all.
 */
#include "bake/models/Description.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/scene/Fields.h"

namespace nv::bake::models {
namespace {

// The greatest number that Count accepts.
constexpr int kMaxCount = 200;

// A run of separators counts as one, and those at the ends are ignored, so no part is ever empty:
// "a,,b," gives "a" and "b".
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

// A '#' opens a comment only at the start of a word, since colours have one too.
std::vector<std::string> WordsBeforeComment(std::string_view line) {
    std::vector<std::string> words = Split(line, " \t\r");
    // front() needs a word that is not empty, which Split ensures. In "fin color=#ff0000 # red"
    // the first '#' is inside a word and stays; the second opens one, so it and "red" go.
    words.erase(std::ranges::find(words, '#', [](const std::string& word) { return word.front(); }),
                words.end());
    return words;
}

// How many letters one would add, drop, change or swap to make one word of the other, as a misspelling does.
std::size_t Distance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i letters of a and the first j of b. The first row
    // and column are the cost of building a word from nothing.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours swapped cost one step instead of two changes: "raidus" is at distance
            // 1 from "radius".
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// A misspelt word that stands for a keyword differs from it by a letter (two in a long word): a letter added,
// dropped, changed, or two swapped. Short words differ so from other keywords, which are none of its.
std::size_t MostMisspelt(std::string_view keyword) {
    constexpr std::size_t kLongWord = 6;
    return keyword.size() < kLongWord ? 1 : 2;
}
// A statement's keyword shorter than this is not taken for a misspelling, since one letter is too
// much of it.
constexpr std::size_t kShortestMisspelt = 3;

// A mistake at the place where it was written, then at each that used that.
[[noreturn]] void FailFrom(const Place& place, const std::vector<Place>& usedBy, std::string_view cause) {
    std::string chain;
    for (const Place& user : usedBy) chain += "; used by " + user.ToString();
    throw Fault(place, fmt::format("{}{}", cause, chain));
}

}  // namespace

void Statement::Fail(std::string_view cause) const {
    FailFrom(m_place, m_usedBy, cause);
}

// A value that was not given has no place of its own, so the fault falls on the statement.
void Statement::FailAt(std::string_view name, std::string_view cause) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) Fail(cause);
    FailFrom(found->second.place, found->second.usedBy, cause);
}

// The first word is the keyword, the words up to the first name=value form the label, and the rest
// are values. "fin top left size=2" has the keyword "fin", the label "top left" and the value 2
// for "size". A word is split at its first '=', so a value may contain more of them.
Statement Statement::Parse(std::string_view line, const Place& place) {
    Statement statement;
    statement.m_place = place;
    for (const std::string& word : WordsBeforeComment(line)) {
        const size_t equals = word.find('=');
        if (statement.m_keyword.empty()) {
            statement.m_keyword = word;
        } else if (equals == std::string::npos) {
            if (!statement.m_values.empty())
                statement.Fail(fmt::format("expected name=value, not '{}'", word));
            statement.m_label += (statement.m_label.empty() ? "" : " ") + word;
        } else if (!statement.m_values.emplace(word.substr(0, equals), Value{word.substr(equals + 1), place})
                        .second) {
            statement.Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
        }
    }
    return statement;
}

const std::string& Statement::Text(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) Fail(fmt::format("'{}' needs a value for '{}'", m_keyword, name));
    // CheckAllRead relies on this mark: a value reached without it would be reported as having no
    // use.
    found->second.read = true;
    return found->second.text;
}

// The value must exist, as the lookup is not checked; the callers here have been through Text or
// Number first.
void Statement::Reject(std::string_view name, std::string_view expected) const {
    const Value& value = m_values.find(name)->second;
    FailFrom(value.place, value.usedBy, fmt::format("'{}' must be {}, not '{}'", name, expected, value.text));
}

std::vector<std::string> Statement::Words(std::string_view name) const {
    return Split(Text(name), ",");
}

std::vector<float> Statement::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    // Commas and semicolons count alike, so "0,0;1,1" and "0,0,1,1" read the same; the grouping is
    // only for the eye.
    for (const std::string& word : Split(Text(name), ",;")) {
        const char* end = word.data() + word.size();
        float number = 0;
        const auto [stop, error] = std::from_chars(word.data(), end, number);
        // The whole word must be a number, so "2cm" is refused. The test for a finite one is
        // needed because from_chars also accepts "inf" and "nan".
        if (error != std::errc{} || stop != end || !std::isfinite(number)) Reject(name, "numbers");
        numbers.push_back(number);
    }
    // A text of separators alone gets here with no numbers. Callers can count on at least one, as
    // Tuple does with front().
    if (numbers.empty()) Reject(name, "numbers");
    return numbers;
}

// A single number stands for all of them.
std::vector<float> Statement::Tuple(std::string_view name, size_t size) const {
    std::vector<float> numbers = Numbers(name);
    // So "2" read by Triple gives 2, 2, 2.
    if (numbers.size() == 1) return std::vector<float>(size, numbers.front());
    if (numbers.size() != size) Reject(name, fmt::format("{} number(s)", size));
    return numbers;
}

int Statement::Count(std::string_view name, int fallback) const {
    // The fallback is returned as it is, without the check of the range.
    if (!Has(name)) return fallback;
    const float count = Number(name);
    if (count < 0 || count > kMaxCount) Reject(name, fmt::format("from 0 to {}", kMaxCount));
    // A fraction is cut off: 3.7 counts as 3.
    return static_cast<int>(count);
}

Vec2 Statement::Pair(std::string_view name) const {
    const std::vector<float> numbers = Tuple(name, 2);
    return {numbers[0], numbers[1]};
}

Vec3 Statement::Triple(std::string_view name) const {
    const std::vector<float> numbers = Tuple(name, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<Vec2> Statement::Pairs(std::string_view name) const {
    const std::vector<float> numbers = Numbers(name);
    // Two points are at least four numbers. Unlike in Tuple, a single number does not stand for
    // the others.
    if (numbers.size() < 4 || numbers.size() % 2 != 0) Reject(name, "two or more points x,y;x,y");
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::vector<Vec3> Statement::Triples(std::string_view name) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() < 6 || numbers.size() % 3 != 0) Reject(name, "two or more points x,y,z;x,y,z");
    std::vector<Vec3> points;
    for (size_t i = 0; i < numbers.size(); i += 3)
        points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return points;
}

Rgb Statement::Color(std::string_view name) const {
    const std::string& text = Text(name);
    nv::Color colour;
    // Seven characters are the '#' and two digits for each of three channels, so a form of another
    // length is refused before it is parsed.
    if (text.size() != 7 || !FromText(text, colour)) Reject(name, "a colour #rrggbb");
    return {colour.r, colour.g, colour.b};
}

std::vector<Description> Description::Parse(std::string_view text, const Path& file) {
    std::vector<Description> blocks;
    // The line number advances in the loop's header, so that blank lines and comments, which
    // continue early, are counted too.
    for (Place place{file, 1}; !text.empty(); ++place.line) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline, and then the one extra character would lie past the
        // end.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const std::vector<std::string> words = WordsBeforeComment(line);
        if (words.empty()) continue;
        // Indentation alone tells a statement from a heading. The line cannot be empty here, since
        // it has at least one word.
        if (line.front() == ' ' || line.front() == '\t') {
            if (blocks.empty()) throw Fault(place, "a statement must follow a heading");
            blocks.back().m_statements.push_back(Statement::Parse(line, place));
            continue;
        }
        // Four words, such as "fish perch like trout", name a base; two words stand alone.
        const bool isLike = words.size() == 4 && words[2] == "like";
        if (words.size() != 2 && !isLike) throw Fault(place, "a heading reads 'kind name [like other]'");
        Description& block = blocks.emplace_back();
        block.m_kind = words[0];
        block.m_name = words[1];
        block.m_like = isLike ? words[3] : "";
        block.m_place = place;
    }
    return blocks;
}

std::vector<Description> Description::Resolve(const std::vector<Description>& blocks) {
    // Points into the caller's blocks, which must stay in place meanwhile. Names are shared by all
    // kinds, so a rod and a fish cannot have the same one.
    std::map<std::string, const Description*> byName;
    for (const Description& block : blocks) {
        if (!byName.emplace(block.m_name, &block).second) {
            throw Fault(block.m_place, fmt::format("'{}' is described twice", block.m_name));
        }
    }

    std::vector<Description> models;
    for (const Description& block : blocks) {
        // A plan yields no model itself, but stays in byName for others to be "like".
        if (block.m_kind == "plan") continue;
        std::vector<const Description*> lineage{&block};
        while (!lineage.back()->m_like.empty()) {
            const Description& heir = *lineage.back();
            const auto base = byName.find(heir.m_like);
            if (base == byName.end())
                throw Fault(heir.m_place, fmt::format("nothing is called '{}'", heir.m_like));
            // A line without repeats holds at most as many blocks as there are, so a longer one
            // has met some block twice. With two blocks that name each other, the third entry is
            // still added and the next round throws.
            if (lineage.size() > blocks.size()) throw Fault(block.m_place, "'like' leads in a circle");
            lineage.push_back(base->second);
        }
        Description model;
        // Goes from the oldest ancestor down to the block itself, each one amending the result so
        // far. Kind, name and place come from the copied heir, so in the end they are the block's
        // own.
        for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
            Description heir = **ancestor;
            heir.InheritFrom(model);
            model = std::move(heir);
        }
        // Comes after all the merging, so that an heir can recolour an inherited shape by amending
        // the palette line alone.
        model.ApplyPalette();
        models.push_back(std::move(model));
    }
    return models;
}

// A statement amends the inherited one of the same keyword and label, or else is added. "no keyword [label]"
// drops an inherited statement.
void Description::InheritFrom(const Description& base) {
    std::vector<Statement> inherited = base.m_statements;
    for (Statement& statement : inherited) {
        // Runs once for each generation, so the users are listed from the nearest heir to the
        // furthest.
        statement.m_usedBy.push_back(m_place);
        for (auto& [name, value] : statement.m_values) value.usedBy.push_back(m_place);
    }
    std::vector<Statement> added;
    const auto title = [](const Statement& statement) {
        return statement.m_label.empty() ? statement.m_keyword
                                         : statement.m_keyword + " " + statement.m_label;
    };
    for (const Statement& own : m_statements) {
        // For "no fin top" the label "fin top" is the whole title to look for; any other statement
        // is looked up by its own title.
        const bool drops = own.m_keyword == "no";
        const auto match = std::ranges::find(inherited, drops ? own.m_label : title(own), title);
        if (match == inherited.end()) {
            if (drops) own.Fail(fmt::format("no '{}' is inherited", own.m_label));
            // Only inherited statements are searched, so two new ones with the same title in one
            // block are both kept.
            added.push_back(own);
        } else if (drops) {
            inherited.erase(match);
        } else {
            // Values that the heir does not name keep their inherited text, and the statement
            // keeps its position. With "fin size=2 bend=1" inherited, "fin size=3" leaves bend at
            // 1.
            for (const auto& [name, value] : own.m_values) match->m_values.insert_or_assign(name, value);
        }
    }
    // Inherited statements come first, then the added ones in the order written.
    m_statements = std::move(inherited);
    m_statements.insert(m_statements.end(), added.begin(), added.end());
}

// Replaces every value "$name" by the palette's, so that one shape serves in many colours. The value was
// then written in the palette, and used where "$name" stands.
void Description::ApplyPalette() {
    for (Statement& statement : m_statements) {
        for (auto& [name, value] : statement.m_values) {
            if (!value.text.starts_with('$')) continue;
            // Looked up only when a "$name" turns up, so a description without any needs no
            // palette.
            const Statement& palette = Get("palette");
            const std::string_view entry = std::string_view(value.text).substr(1);
            // Called for its check: it faults on the palette's line if the entry is missing, which
            // makes the unchecked lookup below valid.
            palette.Text(entry);
            const Statement::Value& given = palette.m_values.find(entry)->second;
            // The place of "$name" comes first, then those that had inherited it, which keeps the
            // chain of users in order.
            std::vector<Place> usedBy{value.place};
            usedBy.insert(usedBy.end(), value.usedBy.begin(), value.usedBy.end());
            value = {.text = given.text, .place = given.place, .usedBy = std::move(usedBy)};
        }
    }
    // With the palette gone before CheckAllRead, a colour that no statement uses is no fault.
    std::erase_if(m_statements, [](const Statement& statement) { return statement.m_keyword == "palette"; });
}

// The pointers lead into m_statements and last only as long as this description stays unchanged.
std::vector<const Statement*> Description::All(std::string_view keyword) const {
    std::vector<const Statement*> found;
    for (const Statement& statement : m_statements) {
        if (statement.m_keyword != keyword) continue;
        statement.m_read = true;
        found.push_back(&statement);
    }
    return found;
}

const Statement* Description::Find(std::string_view keyword) const {
    const std::vector<const Statement*> found = All(keyword);
    return found.empty() ? nullptr : found.front();
}

const Statement& Description::Get(std::string_view keyword) const {
    const Statement* found = Find(keyword);
    if (found) return *found;
    // A statement that no one reads and is spelt nearly so was meant for it: the mistake is on its line.
    for (const Statement& statement : m_statements) {
        // A statement already read has a meaning of its own and is passed over. For the keyword
        // "body", an unread "bdy" is one letter off and gets the question; "bd" is too short for
        // it.
        if (statement.m_read || statement.m_keyword.size() < kShortestMisspelt ||
            Distance(statement.m_keyword, keyword) > MostMisspelt(keyword))
            continue;
        statement.Fail(fmt::format("a {} has no '{}': is it '{}', which '{}' needs?", m_kind,
                                   statement.m_keyword, keyword, m_name));
    }
    throw Fault(m_place, fmt::format("'{}' needs a '{}' line", m_name, keyword));
}

// For builders that accept a family of keywords: the matches come in the order of the statements,
// whichever keyword each has, and are marked as read just as All does.
std::vector<const Statement*> Description::Select(bool (*test)(std::string_view keyword)) const {
    std::vector<const Statement*> found;
    for (const Statement& statement : m_statements) {
        if (!test(statement.m_keyword)) continue;
        statement.m_read = true;
        found.push_back(&statement);
    }
    return found;
}

// Call it after the builder has read what it needs. A statement that was not read is reported
// before its values are looked at, and the first fault ends the check.
void Description::CheckAllRead() const {
    for (const Statement& statement : m_statements) {
        if (!statement.m_read) statement.Fail(fmt::format("a {} has no '{}'", m_kind, statement.m_keyword));
        for (const auto& [name, value] : statement.m_values) {
            if (value.read) continue;
            FailFrom(value.place, value.usedBy,
                     fmt::format("'{}' has no use for '{}'", statement.m_keyword, name));
        }
    }
}

// Built from the texts alone, without places, so moving a block within its file leaves its recipe
// the same. On a resolved description it includes what was inherited and the palette's colours.
std::string Description::Recipe() const {
    std::string recipe = m_kind + " " + m_name;
    for (const Statement& statement : m_statements) {
        recipe += "\n" + statement.m_keyword + " " + statement.m_label;
        for (const auto& [name, value] : statement.m_values) recipe += " " + name + "=" + value.text;
    }
    return recipe;
}

}  // namespace nv::bake::models
