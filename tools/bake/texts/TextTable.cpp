/*
 * Turns the rows of the text files into one JSON table, and refuses texts that the game could not
 * show or fill. Each row is checked and written out as JSON at once, while its texts are also
 * kept, with their lengths, for a later pass. That pass runs when the table is asked for: a text
 * may name a key from a later row or file, so its filled length is known only once all rows are
 * in. Every Add must therefore come before ToJson. The keys that a text names are left to the
 * other side of Outputs, as requirements.
 */
#include "bake/texts/TextTable.h"

#include <set>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

struct LanguageColumn {
    std::string_view name;      // the column's
    std::string_view language;  // as a person reads it: "id" reads as an identifier
    std::string_view member;    // of a row in the baked table
};

// A position here is also the position in Row::languages, so AddRow and the length check must
// count in this same order.
constexpr LanguageColumn kLanguages[] = {
    {"zh", "Chinese", "t2"}, {"en", "English", "t3"}, {"id", "Indonesian", "t5"}};

// A tab or another control character shows as nothing, or as a box, in every window: it is a slip of the
// editor. A line break, written "\n" or within a quoted cell, is the one that a window shows.
void RefuseControlCharacters(const CsvRow& row, const LanguageColumn& column, std::string_view key,
                             std::string_view text) {
    // The cast matters for text beyond ASCII: where char is signed, the byte 0xE4 is -28 and would
    // pass for a control character.
    const auto control =
        std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
    if (control == text.end()) return;
    if (*control == '\t') {
        row.FailAt(column.name,
                   fmt::format("the {} text of {} holds a tab, which no window shows: write spaces",
                               column.language, Quote(key)));
    }
    row.FailAt(column.name,
               fmt::format("the {} text of {} holds the control character U+{:04X}, which no window shows",
                           column.language, Quote(key), static_cast<unsigned char>(*control)));
}

// What a text asks for between braces.
struct Placeholders {
    // Sets, so that neither the order nor the repetition of a placeholder counts: a translation
    // may say {1} before {0}, or {0} twice.
    std::set<int> arguments;
    std::set<std::string> nestedKeys;
};

Placeholders FindPlaceholders(const CsvRow& row, std::string_view language) {
    const std::string& text = row.Text(language);
    Placeholders found;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // Looks for either brace, so that in "{a{0}" the second '{' turns up before any '}' and
        // shows that the first was never closed.
        const size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string::npos || text[close] == '{') {
            row.Fail(fmt::format("the {} text has a '{{' without its '}}'", language));
        }
        const std::string inside = text.substr(open + 1, close - open - 1);
        // A leading digit makes an argument, and anything else a key: "{0:00}" is argument 0 with
        // the spec "00", while "{_Name}" names the text of _Name.
        if (inside.find_first_of("0123456789") != 0) {
            found.nestedKeys.insert(inside);
            continue;
        }
        const size_t colon = inside.find(':');
        const std::optional<int> number = ParseInt(inside.substr(0, colon));
        const std::string spec = colon == std::string::npos ? "" : inside.substr(colon + 1);
        // The 0 is a trial value: rendering it tells whether the spec is understood, and the
        // result is thrown away.
        if (!number || !FormatArg(0).Render(spec)) {
            row.Fail(fmt::format("the {} text has the malformed argument {}", language,
                                 Quote("{" + inside + "}")));
        }
        // Only the number is kept, so languages may give the same argument different specs.
        found.arguments.insert(*number);
    }
    return found;
}

// The game's reader decodes \u escapes faithfully, but not a doubled backslash.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        quoted += code < ' ' || c == '"' || c == '\\' ? fmt::format("\\u{:04x}", code) : std::string(1, c);
    }
    return quoted + '"';
}

// AddRow indexes kLanguages up to kLanguageCount: a smaller array would be read past its end, and
// a larger one would lose a language.
static_assert(std::size(kLanguages) == TextTable::kLanguageCount);

// All files share one job because they fill one table, and a key must be unique across them.
void PlanTexts(Plan& plan) {
    const std::vector<Path> sources = plan.Find("texts", ".csv");
    plan.Add({.name = "all", .inputs = sources, .work = [sources](Outputs& out) {
                  TextTable table(out);
                  for (const Path& source : sources) table.Add(CsvTable::Read(source));
                  out.Write("Android/other/font/font.json", table.ToJson());
              }});
}

const StepRegistration kStep({.folder = "texts", .plan = PlanTexts});

}  // namespace

void TextTable::Add(const CsvTable& file) {
    for (const CsvRow& row : file.Rows()) AddRow(row);
}

void TextTable::AddRow(const CsvRow& row) {
    const std::string& key = row.Text("key");
    if (key.empty()) row.Fail("the key is empty");
    // emplace leaves an existing entry alone, so on a repeat it hands back the place of the first
    // row with that key, which the message names.
    if (const auto [earlier, isNew] = m_places.emplace(key, row.Where()); !isNew) {
        row.Fail(fmt::format("the key {} is already in {}", Quote(key), earlier->second.ToString()));
    }
    m_out.Declare("text " + key, row.Where());

    // The arguments of zh are the measure for every language, so they are gathered before the
    // loop.
    const std::set<int> arguments = FindPlaceholders(row, "zh").arguments;
    std::string json = "{\"t1\":" + Quoted(key);
    Row& texts = m_texts.emplace_back(Row{.key = key, .languages = {}});
    // An index and not a pointer, since m_texts moves its rows as it grows. The reference above
    // holds because nothing more is appended before this method ends.
    m_rowOfKey.emplace(key, m_texts.size() - 1);
    for (size_t index = 0; index < kLanguageCount; ++index) {
        const auto& [language, name, member] = kLanguages[index];
        const std::string& text = row.Text(language);
        if (text.empty())
            row.FailAt(language, fmt::format("{} has no {} text ({})", Quote(key), name, language));
        RefuseControlCharacters(row, kLanguages[index], key, text);
        const Placeholders placeholders = FindPlaceholders(row, language);
        if (placeholders.arguments != arguments) {
            row.Fail(fmt::format("{} takes the arguments [{}] in zh, but [{}] in {}", Quote(key),
                                 fmt::join(arguments, ", "), fmt::join(placeholders.arguments, ", "),
                                 language));
        }
        for (const std::string& nested : placeholders.nestedKeys)
            m_out.Require("text " + nested, row.Where());
        // The two characters backslash and n become one real line break, so that the length counts
        // it once and Quoted does not escape the backslash by itself.
        std::string shown = Replace(text, "\\n", "\n");
        json += fmt::format(",\"{}\":{}", member, Quoted(shown));
        // Counted before the next line moves the string away.
        const size_t characters = CountCharacters(shown);
        texts.languages[index] = {std::move(shown), row.Where(language), characters};
    }
    // The separator goes before a row, so no comma trails the last one.
    m_rows += (m_rows.empty() ? "\n" : ",\n") + json + "}";
}

// As the game fills a text: each {_Key} with the text of that key, as it stands, and an argument with what is
// given for it, whose length the bake cannot know (it is counted as its braces).
size_t TextTable::FilledCharacters(const Shown& shown, size_t language) const {
    const std::string& text = shown.text;
    size_t characters = shown.characters;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string_view piece = std::string_view(text).substr(open, close + 1 - open);
        // The map compares with std::less<>, so a string_view finds its key without a string being
        // built.
        const auto nested = m_rowOfKey.find(piece.substr(1, piece.size() - 2));
        if (nested == m_rowOfKey.end()) continue;
        // If "Hi {_Name}!" has 11 characters and _Name has 12, the result is 11 - 7 + 12 = 16.
        // Subtracting first cannot go below zero, as the piece is still part of the count. The
        // nested text adds its own plain length: placeholders inside it are not filled in turn.
        characters =
            characters - CountCharacters(piece) + m_texts[nested->second].languages[language].characters;
    }
    return characters;
}

// Stops at the first text that is too long and points at the cell of that language. A text of
// exactly kMostCellCharacters passes.
void TextTable::RefuseWhatNoWindowShows() const {
    for (const Row& row : m_texts) {
        for (size_t language = 0; language < kLanguageCount; ++language) {
            const Shown& shown = row.languages[language];
            if (const size_t characters = FilledCharacters(shown, language);
                characters > kMostCellCharacters) {
                throw Fault(shown.place,
                            fmt::format("the {} text of {} shows {} characters with the texts that it names, "
                                        "more than any window shows ({} at most)",
                                        kLanguages[language].language, Quote(row.key), characters,
                                        kMostCellCharacters));
            }
        }
    }
}

std::string TextTable::ToJson() const {
    // Comes first, so a text that is too long leaves no table to write.
    RefuseWhatNoWindowShows();
    return "{\"StringData\":[" + m_rows + "\n]}\n";
}

}  // namespace nv::bake
