#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nv {

// The small CSV reader and writer of the developer tools. Fields are written as they are, without quotes,
// one row a line; text is UTF-8.
class CSVOperation {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static void WriteCSV(const std::filesystem::path& filePathName, const Rows& ls) {
        WriteCSV(filePathName, false, ls);
    }
    // Creates the file, or empties it first unless `append`. Throws std::runtime_error when it cannot.
    static void WriteCSV(const std::filesystem::path& filePathName, bool append, const Rows& ls);
    static void AddCSV(const std::filesystem::path& filePathName, const Rows& ls) {
        WriteCSV(filePathName, true, ls);
    }
    // Empty for a missing file; one row for each line that is not empty, split at every ",".
    static Rows ReadCSV(const std::filesystem::path& filePathName);
};

}  // namespace nv
