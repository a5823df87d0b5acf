#include "standin/server/Database.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "standin/server/Bounds.h"

namespace nv::standin {
namespace {

constexpr int kBusyMilliseconds = 2000;  // another process may have the file

int BindValue(sqlite3_stmt* statement, int index, const JsonValue& value) {
    if (!value.is_string()) return sqlite3_bind_int64(statement, index, value.get<int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

JsonValue ReadRow(sqlite3_stmt* statement) {
    JsonValue row = JsonValue::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        JsonValue& cell = row[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            cell = sqlite3_column_int64(statement, column);
        } else if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            cell = std::string(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

// The server's clock in seconds, for the bounds within a day: the host's, or the one that a test sets.
void Now(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_int64(context, DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond);
}

constexpr std::string_view kBoundRefusal = "bound: ";

}  // namespace

// Whether the bounds of rows' counts hold for this write: not for what a payment brings.
void BoundCounts(sqlite3_context* context, int, sqlite3_value**) {
    const auto* bounds = static_cast<const Database::Bounds*>(sqlite3_user_data(context));
    sqlite3_result_int(context, bounds->payments == 0);
}

void BoundFull(sqlite3_context* context, int count, sqlite3_value** values) {
    const auto* bounds = static_cast<const Database::Bounds*>(sqlite3_user_data(context));
    if (count == 1 && bounds->onFull) {
        if (const unsigned char* line = sqlite3_value_text(values[0]))
            bounds->onFull(reinterpret_cast<const char*>(line));
    }
    sqlite3_result_null(context);
}

namespace {

// How every database of the library begins; an empty file it takes for a new one.
constexpr std::string_view kHeader{"SQLite format 3\0", 16};
// What the library keeps beside a database while it is open, or after a run that was cut short.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Why the database cannot be in that folder (it is missing, it is a file), or nothing when it can. A folder
// that is missing is a path mistyped, more likely than one to make.
std::optional<std::string> WhyNoFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::file_status status = fs::status(folder, failed);
    if (fs::is_directory(status)) return std::nullopt;
    const auto whatItIs = [](const fs::path& path, const fs::file_status& seen) {
        return path.string() + (fs::is_regular_file(seen) ? " is a file, not a folder" : " is no folder");
    };
    if (!failed) return whatItIs(folder, status);
    // Something on the way to it may be no folder.
    for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
        std::error_code ignored;
        if (const fs::file_status seen = fs::status(above, ignored);
            fs::exists(seen) && !fs::is_directory(seen))
            return whatItIs(above, seen);
        if (above == above.parent_path()) break;
    }
    if (status.type() == fs::file_type::not_found) return "there is no folder " + folder.string();
    return folder.string() + ": " + failed.message();
}

// The players, their devices and places, orders and saves are the owner's alone, whatever mode an earlier
// version left the file with: it is narrowed before the library opens it, and with it what the library
// left beside it, for the library gives what it makes there the database's own mode. A file that is no
// database is left to the library to refuse.
void KeepToTheOwner(const std::filesystem::path& file) {
    std::error_code missing;
    const std::filesystem::file_status seen = std::filesystem::symlink_status(file, missing);
    // A link is the player's or the operator's own choice, and what it leads to is not changed through it;
    // but it is said when others may read it, as a file of that mode would be.
    constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    if (std::filesystem::is_symlink(seen)) {
        const std::filesystem::file_status target = std::filesystem::status(file, missing);
        if (!missing && (target.permissions() & kOthers) != std::filesystem::perms::none)
            Log::Warning(
                "{} is a link to {}, which other users of this machine may open: its mode {:o} is left as it "
                "is",
                file.string(), std::filesystem::weakly_canonical(file, missing).string(),
                static_cast<unsigned>(target.permissions()));
        return;
    }
    const bool isThere = std::filesystem::exists(seen);
    const std::optional<std::filesystem::perms> was = Files::NarrowToTheOwner(file, kHeader);
    if (isThere && !was) return;
    for (const char* companion : kCompanions) Files::NarrowToTheOwner(file.string() + companion);
    if (was && (*was & kOthers) != std::filesystem::perms::none)
        Log::Warning("{} was open to other users of this machine: its mode {:o} is now {:o}", file.string(),
                     static_cast<unsigned>(*was), static_cast<unsigned>(*was & ~kOthers));
}

// The file's bytes from `at`, as many as are there up to `count`.
std::string BytesOf(std::ifstream& file, uint64_t at, size_t count) {
    std::string bytes(count, '\0');
    file.clear();
    file.seekg(static_cast<std::streamoff>(at));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The library's journal of a database in WAL mode, as its file format sets it out: a header of 32 bytes, then
// frames of a page each, behind 24 bytes that name the page, mark the last frame of a transaction, and carry
// the header's salts and a running checksum. What a run that was killed left in it is the database's until
// it is folded in, so a version that it holds, in the last transaction whole in it, is the database's.
constexpr uint32_t kJournalMagic = 0x377f0682;  // the low bit: checksums of big-endian words
constexpr size_t kJournalHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr size_t kVersionAt = 60;  // in the first page, as in the file's header

struct Checksum {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    bool bigEndian = true;

    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            s0 += Word(bytes, at) + s1;
            s1 += Word(bytes, at + 4) + s0;
        }
    }
    uint32_t Word(std::string_view bytes, size_t at) const {
        const uint32_t big = BigEndian(bytes, at);
        return bigEndian ? big : __builtin_bswap32(big);
    }
};

std::optional<int> VersionInJournal(const std::filesystem::path& journal) {
    std::ifstream file(journal, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string header = BytesOf(file, 0, kJournalHeader);
    if (header.size() < kJournalHeader || (BigEndian(header, 0) & ~1u) != kJournalMagic) return std::nullopt;
    const uint32_t pageSize = BigEndian(header, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;
    Checksum sum{.bigEndian = (BigEndian(header, 0) & 1) != 0};
    sum.Add(std::string_view(header).substr(0, 24));
    if (sum.s0 != BigEndian(header, 24) || sum.s1 != BigEndian(header, 28)) return std::nullopt;
    std::optional<int> committed;
    std::optional<int> pending;
    for (uint64_t at = kJournalHeader;; at += kFrameHeader + pageSize) {
        const std::string frame = BytesOf(file, at, kFrameHeader + pageSize);
        if (frame.size() < kFrameHeader + pageSize) break;
        // A frame of another round of the journal, or one cut short, ends what it holds.
        if (frame.compare(8, 8, header, 16, 8) != 0) break;
        sum.Add(std::string_view(frame).substr(0, 8));
        sum.Add(std::string_view(frame).substr(kFrameHeader));
        if (sum.s0 != BigEndian(frame, 16) || sum.s1 != BigEndian(frame, 20)) break;
        if (BigEndian(frame, 0) == 1) pending = static_cast<int>(BigEndian(frame, kFrameHeader + kVersionAt));
        if (BigEndian(frame, 4) != 0 && pending) committed = pending;
    }
    return committed;
}

// The processes, other than this one, that hold a lock of the system's on the file: those of the library
// as it keeps a database open (on the file itself and on the index of its journal). Empty where the system
// does not tell.
std::vector<long> HoldersOf(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> named;
    for (const std::filesystem::path& path : files) {
        struct stat seen{};
        if (stat(path.c_str(), &seen) != 0) continue;
        named.push_back(fmt::format("{:02x}:{:02x}:{}", major(seen.st_dev), minor(seen.st_dev),
                                    static_cast<unsigned long>(seen.st_ino)));
    }
    std::vector<long> holders;
    std::ifstream locks("/proc/locks");
    for (std::string line; !named.empty() && std::getline(locks, line);) {
        // "1: POSIX  ADVISORY  READ 29710 fe:00:10953553 128 128", and "->" before one that waits.
        std::istringstream words(line);
        std::string number, kind, advisory, access, pid, file;
        words >> number >> kind;
        if (kind == "->") words >> kind;
        words >> advisory >> access >> pid >> file;
        if (std::ranges::find(named, file) == named.end()) continue;
        const long holder = std::strtol(pid.c_str(), nullptr, 10);
        if (holder > 0 && holder != getpid() && std::ranges::find(holders, holder) == holders.end())
            holders.push_back(holder);
    }
    return holders;
}

// "nuvifin-server (pid 4242)", or the number alone where the system does not name it.
std::string ProcessNamed(long pid) {
    std::ifstream comm(fmt::format("/proc/{}/comm", pid));
    std::string name;
    std::getline(comm, name);
    return name.empty() ? fmt::format("pid {}", pid) : fmt::format("{} (pid {})", name, pid);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (const std::optional<std::string> why = WhyNoFolder(folder))
        throw DatabaseError(file.string() + ": " + *why);
    // Refused before anything is touched: narrowed as a database would be, a folder lost its mode to a start
    // that the library then failed.
    std::error_code unseen;
    if (std::filesystem::is_directory(file, unseen))
        throw DatabaseError(file.string() + " is a folder, not a database: name a file in it");
    KeepToTheOwner(file);

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    // The library names no file in its words when it cannot open one.
    if (opened != SQLITE_OK) throw DatabaseError(file.string() + ": " + sqlite3_errmsg(m_connection.get()));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    sqlite3_create_function(connection, "bound_now", 0, SQLITE_UTF8, nullptr, Now, nullptr, nullptr);
    sqlite3_create_function(connection, "bound_counts", 0, SQLITE_UTF8, m_bounds.get(), BoundCounts, nullptr,
                            nullptr);
    sqlite3_create_function(connection, "bound_full", 1, SQLITE_UTF8, m_bounds.get(), BoundFull, nullptr,
                            nullptr);
    try {
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
        // So that a row that another replaces is counted out as any deleted one is, by the bounds' triggers.
        Run("PRAGMA recursive_triggers = ON");
    } catch (const DatabaseError&) {
        throw DatabaseError(file.string() + ": " + sqlite3_errmsg(m_connection.get()));
    }
}

NewerDatabaseError::NewerDatabaseError(const std::filesystem::path& file, int version)
    : DatabaseError(fmt::format("{} was written by a newer version of the server (of its tables' version {}; "
                                "this one reads up to {}), and is left as it is: start that version, or go "
                                "back to the copy kept from before the upgrade",
                                file.string(), version, kDatabaseVersion)),
      version(version) {}

std::optional<int> Database::VersionOf(const std::filesystem::path& file) {
    std::ifstream bytes(file, std::ios::binary);
    if (!bytes) return std::nullopt;
    const std::string header = BytesOf(bytes, 0, 100);
    if (header.size() < 100 || !std::string_view(header).starts_with(kHeader)) return std::nullopt;
    const int version = static_cast<int>(BigEndian(header, kVersionAt));
    return VersionInJournal(file.string() + "-wal").value_or(version);
}

void Database::RefuseANewerFile(const std::filesystem::path& file) {
    if (const std::optional<int> version = VersionOf(file); version && *version > kDatabaseVersion)
        throw NewerDatabaseError(file, *version);
}

void Database::RefuseWhenHeldElsewhere(const std::filesystem::path& file) {
    // The library keeps the index of the journal beside the file that a link leads to.
    std::error_code unseen;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, unseen);
    const std::vector<long> holders = HoldersOf({file, (unseen ? file : target).string() + "-shm"});
    if (holders.empty()) return;
    std::string names;
    for (const long pid : holders) names += (names.empty() ? "" : ", ") + ProcessNamed(pid);
    throw HeldDatabaseError(fmt::format(
        "{} is open in another process, {}: it is left to it; stop that server (or game) first, or name "
        "another database",
        file.string(), names));
}

Database::ForAPayment::ForAPayment(Database& database) : m_database(database) {
    ++m_database.m_bounds->payments;
}

Database::ForAPayment::~ForAPayment() {
    --m_database.m_bounds->payments;
}

void Database::OnFull(std::function<void(std::string_view line)> said) {
    m_bounds->onFull = std::move(said);
}

int Database::Version() {
    return Run("PRAGMA user_version").at(0).at("user_version").get<int>();
}

void Database::RefuseANewerVersion() {
    if (const int version = Version(); version > kDatabaseVersion) {
        const char* file = sqlite3_db_filename(m_connection.get(), "main");
        throw NewerDatabaseError(file ? file : "the database", version);
    }
}

void Database::SetVersion(int version) {
    Run(fmt::format("PRAGMA user_version = {}", version).c_str());
}

std::vector<JsonValue> Database::RunWith(const char* sql, std::initializer_list<JsonValue> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const JsonValue& value : values) Check(BindValue(prepared, ++index, value));

    std::vector<JsonValue> rows;
    int step = 0;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(step);
    return rows;
}

// Some failures have rolled back already, so the result says nothing.
void Database::RollBack() {
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // A bound refuses what it may not keep: a fault of the request, not of the database.
    if (const std::string_view message = sqlite3_errmsg(m_connection.get());
        sqlite3_extended_errcode(m_connection.get()) == SQLITE_CONSTRAINT_TRIGGER &&
        message.starts_with(kBoundRefusal))
        throw BoundError(std::string(message.substr(kBoundRefusal.size())));
    const char* file = sqlite3_db_filename(m_connection.get(), "main");
    throw DatabaseError(std::string(file ? file : "the database") + ": " +
                        sqlite3_errmsg(m_connection.get()));
}

}  // namespace nv::standin
