/*
 * Writes rows of text fields to a comma-separated file and reads them back, each call opening and
 * finishing its file by itself.
 */
#include "game/devtools/CSVOperation.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace nv {

void CSVOperation::WriteCSV(const std::filesystem::path& filePathName, bool append, const Rows& ls) {
    std::ofstream file(filePathName, append ? std::ios::app : std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + filePathName.string());
    for (const std::vector<std::string>& row : ls) {
        for (size_t i = 0; i < row.size(); ++i) file << (i ? "," : "") << row[i];
        file << '\n';
    }
    // Buffered text may fail only when it reaches the disk, so it is pushed out before the check
    // below.
    file.flush();
    if (!file) throw std::runtime_error("cannot write " + filePathName.string());
}

CSVOperation::Rows CSVOperation::ReadCSV(const std::filesystem::path& filePathName) {
    Rows rows;
    const std::optional<std::string> text = Files::Read(filePathName);
    if (!text) return rows;
    for (const std::string& line : Split(*text, '\n')) {
        std::string clean = line;
        // A Windows line end would otherwise leave '\r' on the last field.
        if (!clean.empty() && clean.back() == '\r') clean.pop_back();
        if (!clean.empty()) rows.push_back(Split(clean, ','));
    }
    return rows;
}

}  // namespace nv
