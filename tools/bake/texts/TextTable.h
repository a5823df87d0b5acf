// Gathers the features' text files (columns key, zh, en, id) into the one table that the game reads.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/Csv.h"
#include "bake/Step.h"

namespace nv::bake {

// Offers every key to the other steps as "text <key>".
class TextTable {
public:
    explicit TextTable(Outputs& out) : m_out(out) {}

    // Throws a Fault for a repeated key, an empty cell, a malformed brace, or languages whose arguments
    // differ.
    void Add(const CsvTable& file);

    // The table as the game reads it, once every file is in. Throws a Fault for a text that is longer than
    // any window shows (kMostCellCharacters) as the game shows it, with the texts that it names filled in.
    std::string ToJson() const;

    // zh, en and id, as the game reads them.
    static constexpr size_t kLanguageCount = 3;

private:
    // A text in one language as the game holds it, and the place of its cell.
    struct Shown {
        std::string text;
        Place place;
        size_t characters = 0;
    };

    struct Row {
        std::string key;
        std::array<Shown, kLanguageCount> languages;
    };

    void AddRow(const CsvRow& row);
    size_t FilledCharacters(const Shown& shown, size_t language) const;
    void RefuseWhatNoWindowShows() const;

    Outputs& m_out;
    std::map<std::string, Place> m_places;
    std::vector<Row> m_texts;
    std::map<std::string, size_t, std::less<>> m_rowOfKey;
    std::string m_rows;
};

}  // namespace nv::bake
