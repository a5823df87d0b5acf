#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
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

// A database that another process has open (another server, a game's embedded one, a tool): two servers on
// one file would each change it under the other, so it is left to the one that holds it.
class HeldDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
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

    // The version of a database file as the last server that wrote it left it, read from its bytes and from
    // the journal that a killed one left beside it, with nothing opened for writing: nothing of the file
    // changes, not its mode, its journal or what the journal holds. Nothing for a file that is not there or
    // is no database.
    static std::optional<int> VersionOf(const std::filesystem::path& file);
    // Throws NewerDatabaseError when a newer server has written the file: so read, before anything opens it.
    static void RefuseANewerFile(const std::filesystem::path& file);
    // Throws HeldDatabaseError when another process has the file open, as the system's locks on it tell;
    // nothing when the system does not tell.
    static void RefuseWhenHeldElsewhere(const std::filesystem::path& file);

    // The version of the tables that it holds (kDatabaseVersion), as the last server that opened it left it.
    int Version();
    // Throws NewerDatabaseError, before anything is changed, when a newer server has written the database.
    void RefuseANewerVersion();
    // Closes the connection, for another process to have the file; nothing may be run after it but an
    // assignment of a database opened anew.
    void Close() { m_connection.reset(); }

    // Once the tables are those of this server's version.
    void SetVersion(int version);

    // What a payment that the channel signed brings, while one is held: the rows that it adds (its order,
    // its player that comes back) are refused by no bound of their count, only by their fields' lengths.
    class ForAPayment {
    public:
        explicit ForAPayment(Database& database);
        ~ForAPayment();
        ForAPayment(const ForAPayment&) = delete;
        ForAPayment& operator=(const ForAPayment&) = delete;

    private:
        Database& m_database;
    };

    // Told, with a line that names it, when a write finds a table at its total (Bounds.h), whether others
    // give way or the write is refused. Any thread that runs a statement may tell it.
    void OnFull(std::function<void(std::string_view line)> said);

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

    // What the connection's own functions read, where a move of the database leaves it.
    struct Bounds {
        int payments = 0;
        std::function<void(std::string_view line)> onFull;
    };

private:
    std::vector<JsonValue> RunWith(const char* sql, std::initializer_list<JsonValue> values);
    void RollBack();
    void Check(int result) const;

    std::unique_ptr<Bounds> m_bounds = std::make_unique<Bounds>();
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace nv::standin
