#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"

struct sqlite3;

namespace nv::standin {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite file, for one thread at a time. Values reach a statement only as bound parameters.
// A write that a bound refuses throws BoundError (Bounds.h); every other failure throws DatabaseError.
class Database {
public:
    // Makes the file if need be, in a folder that must be there.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement, whose parameters are integers and texts. Each row is an object by column name.
    template <class... Values>
    std::vector<JsonValue> Run(const char* sql, const Values&... values) {
        return RunWith(sql, {JsonValue(values)...});
    }

    // All of the work or, if it throws, none.
    template <class Work>
    auto Transaction(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    std::vector<JsonValue> RunWith(const char* sql, std::initializer_list<JsonValue> values);
    void RollBack();
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace nv::standin
