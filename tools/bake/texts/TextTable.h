// Gathers the features' text files (columns key, zh, en, id) into the one table that the game reads.
#pragma once

#include <map>
#include <string>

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

    std::string ToJson() const;

private:
    void AddRow(const CsvRow& row);

    Outputs& m_out;
    std::map<std::string, Place> m_places;
    std::string m_rows;
};

}  // namespace nv::bake
