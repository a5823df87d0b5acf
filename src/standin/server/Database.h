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

// The version of what the server keeps in its database, kept in the file itself (the library's
// `user_version`): 0 for a database of a server that kept none; 1 once its places of IPv6 are named by their
// /64; 2 once its paid orders keep what they sold, their buyer's level and their recharge gift's run, and
// its registrations their households. Raise it with each change to the tables that an older server cannot
// read or would undo, and upgrade a database of a lower one where the change is made.
inline constexpr int kDatabaseVersion = 2;

// A database of a later version than this server's: a newer server has changed it in ways that this one
// cannot know, so it is left as it is.
class NewerDatabaseError : public DatabaseError {
public:
    NewerDatabaseError(const std::filesystem::path& file, int version);
    const int version;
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

    // The version of the tables that it holds (kDatabaseVersion), as the last server that opened it left it.
    int Version();
    // Throws NewerDatabaseError, before anything is changed, when a newer server has written the database.
    void RefuseANewerVersion();
    // Once the tables are those of this server's version.
    void SetVersion(int version);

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
