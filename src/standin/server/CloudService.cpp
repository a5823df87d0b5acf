#include "standin/server/CloudService.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/DateTime.h"
#include "engine/io/Compression.h"
#include "standin/server/Bounds.h"
#include "standin/server/Database.h"
#include "standin/server/Players.h"
#include "standin/server/Request.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        {.table = "saves",
         .key = {"UID"},
         .owner = "UID",
         .ownerName = "player",
         .total = totals.players,
         .forEachPlayer = 1},
        {.table = "parts",
         .texts = {{"name", 8}, {"json", kLongestSavePart}},
         .key = {"uid", "name"},
         .owner = "uid",
         .ownerName = "player",
         .perOwner = 5,
         .total = 5 * totals.players,
         .sized = "json",
         .perOwnerBytes = kMostSaveBytes,
         .totalBytes = totals.players * kMostSaveBytes,
         .forEachPlayer = 5},
        {.table = "accounts",
         .texts = {{"phone", 64}, {"IMEI", longest::kDevice}},
         .key = {"uid"},
         .owner = "uid",
         .ownerName = "player",
         .total = totals.players,
         .forEachPlayer = 1},
    };
});

enum class State {
    Ok = 1,
    NoCopy = -1,
    EmptyCopy = -2,
    NumberTaken = -3,
    UnknownAccount = -6,
    AnotherPlayer = -7,
    UpToDate = -9,
    NeedUpload = -10,
    Conflict = -11,
    NeedUpdate = -12,
    OldVersion = -14,
    AnotherDevice = -16,
};

constexpr int kReplacingStyle = 4;  // the player has chosen this save over the cloud's
constexpr std::array kPartNames{"main", "sub", "aqua", "set", "achv"};

JsonValue Answer(State state) {
    return {{"State", state}};
}

constexpr int kPaidOrder = 7;  // an order's status once its payment notice has come

}  // namespace

// The fields of all requests; each uses a few.
struct CloudService::Request {
    int UID = 0;
    int64_t Ver = 0;
    int Style = 0;
    int Exp = 0;
    int Lv = 0;
    int Gold = 0;
    int Jewel = 0;
    int Apk = 0;
    std::string IMEI;
    std::string Acct;
    std::map<std::string, std::string> Dic;
    JSON_FIELDS(UID, Ver, Style, Exp, Lv, Gold, Jewel, Apk, IMEI, Acct, Dic)
};

// Without an upload it has no parts, and without an account no device.
struct CloudService::Copy {
    int UID = 0;
    int Exp = 0;
    int Lv = 0;
    int Gold = 0;
    int Jewel = 0;
    int64_t Ver = 0;
    std::string IMEI;
    std::map<std::string, std::string> Dic;
    JSON_FIELDS(UID, Exp, Lv, Gold, Jewel, Ver, IMEI, Dic)

    bool IsBound() const { return !IMEI.empty(); }

    JsonValue With(State state) const {
        JsonValue answer = Answer(state);
        answer.update(ToJson(*this));
        return answer;
    }
};

CloudService::CloudService(Database& database, int oldestApk) : m_database(database), m_oldestApk(oldestApk) {
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS saves (UID INTEGER PRIMARY KEY, Ver INTEGER, Exp INTEGER,"
        " Lv INTEGER, Gold INTEGER, Jewel INTEGER)");
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS parts (uid INTEGER, name TEXT, json TEXT, PRIMARY KEY (uid, name))");
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, phone TEXT UNIQUE, IMEI TEXT)");
}

CloudService::Request CloudService::Read(std::string_view body) {
    Request request = ReadRequest<Request>(body);
    Require(request.UID > 0, "UID is missing");
    return request;
}

CloudService::Copy CloudService::CopyOf(int uid) {
    Copy copy;
    copy.UID = uid;
    for (const JsonValue& row : m_database.Run("SELECT * FROM saves WHERE UID = ?", uid)) FromJson(row, copy);
    for (const JsonValue& row : m_database.Run("SELECT IMEI FROM accounts WHERE uid = ?", uid))
        FromJson(row, copy);
    for (const JsonValue& row : m_database.Run("SELECT name, json FROM parts WHERE uid = ?", uid)) {
        copy.Dic[row.at("name")] = row.at("json");
    }
    return copy;
}

std::optional<int> CloudService::OwnerOf(const std::string& phone) {
    const auto rows = m_database.Run("SELECT uid FROM accounts WHERE phone = ?", phone);
    return rows.empty() ? std::nullopt : std::optional(rows[0].at("uid").get<int>());
}

JsonValue CloudService::Info(std::string_view body) {
    const Request request = Read(body);
    if (request.Apk < m_oldestApk) return Answer(State::NeedUpdate);
    const Copy copy = CopyOf(request.UID);
    JsonValue answer = copy.With(copy.Dic.empty() ? State::NoCopy : State::Ok);
    answer["Orders"] = DeliveredTo(request.UID);
    answer["Paid"] = PaidBy(request.UID);
    return answer;
}

// The orders paid for by this player that the game has told as delivered, with their products, the price paid
// in fen and, where the order kept them, the goods it sold: each is in a save that some copy of the player
// kept, and must stay in the one that the account keeps, whichever copy uploads, as it was sold. In the order
// that the game told their delivery (those told before that was kept first), so that the list grows only at
// its end, and a save may name one of it up to which it holds them all. Without the payment service's table
// there are none.
JsonValue CloudService::DeliveredTo(int uid) {
    return PaidOrders(uid, true);
}

// The orders paid for by this player that no game has told as delivered yet, alike: a save may hold one (the
// game that delivered it was killed before it told the server), and a copy that takes that save's place is
// given it as it was sold. The game delivers them from the payment's own search, not from this list.
JsonValue CloudService::PaidBy(int uid) {
    return PaidOrders(uid, false);
}

JsonValue CloudService::PaidOrders(int uid, bool delivered) {
    JsonValue orders = JsonValue::array();
    if (m_database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'orders'").empty())
        return orders;
    for (const JsonValue& row :
         m_database.Run("SELECT * FROM orders WHERE player = ? AND status = ? "
                        "AND delivered = ? AND product != '' ORDER BY delivery, paid, seq",
                        uid, kPaidOrder, delivered ? 1 : 0)) {
        JsonValue order{{"OrderID", row.at("id")}, {"ProductID", row.at("product")}, {"Fen", row.at("fen")}};
        if (const auto goods = row.find("goods"); goods != row.end() && goods->is_string()) {
            try {
                order["Goods"] = ParseJson(goods->get<std::string>());
            } catch (const JsonRecordError&) {
                // the game's own rules give it, as for an order paid before orders kept their goods
            }
        }
        if (const auto gift = row.find("fullgift"); gift != row.end() && gift->is_number_integer())
            order["FullGift"] = *gift;
        orders.push_back(std::move(order));
    }
    return orders;
}

// What is refused for its size (413) is refused before anything else is asked of it: it would be refused
// again, however it was sent.
JsonValue CloudService::Upload(std::string_view gzippedBody, const std::string& place) {
    std::string unpacked;
    try {
        unpacked = Gunzip(gzippedBody, kMaxUnpackedBytes);
    } catch (const UnpackLimitError&) {
        throw TooLarge(fmt::format("an upload unpacks to at most {} KB", kMaxUnpackedBytes / 1024));
    }
    const Request upload = Read(unpacked);
    Require(upload.Dic.contains("main"), "an upload has the main part");
    for (const auto& [name, text] : upload.Dic) {
        if (text.size() > kLongestPart)
            throw TooLarge(fmt::format("a save part is at most {} KB", kLongestPart / 1024));
    }
    if (SizeWith(upload) > kMostSaveBytes)
        throw TooLarge(
            fmt::format("a player's save is at most {} KB, its parts together", kMostSaveBytes / 1024));
    for (const auto& [name, text] : upload.Dic) {
        // The game takes an empty part for a damaged one.
        const JsonValue part = ParseJson(text);
        Require(std::ranges::count(kPartNames, name) > 0 && part.is_object() && !part.empty(),
                "Dic holds what is no save part");
    }
    if (!IsPlayer(m_database, upload.UID, place)) return Answer(State::UnknownAccount);

    if (const Copy copy = CopyOf(upload.UID); copy.IsBound()) {
        if (upload.IMEI != copy.IMEI) return Answer(State::AnotherDevice);
        const bool isStale = upload.Ver < copy.Ver || upload.Exp < copy.Exp;
        if (isStale && upload.Style != kReplacingStyle) return Answer(State::Conflict);
    }
    Store(upload);
    JsonValue answer = Answer(State::Ok);
    answer["Orders"] = DeliveredTo(upload.UID);
    return answer;
}

// The bytes of the player's parts once the upload is stored, as the bound of the parts' bytes counts them.
int64_t CloudService::SizeWith(const Request& upload) {
    int64_t bytes = 0;
    for (const auto& [name, text] : upload.Dic) bytes += std::ssize(text);
    for (const JsonValue& row : m_database.Run(
             "SELECT name, length(CAST(json AS BLOB)) AS bytes FROM parts WHERE uid = ?", upload.UID)) {
        if (!upload.Dic.contains(row.at("name").get<std::string>())) bytes += row.at("bytes").get<int64_t>();
    }
    return bytes;
}

// Parts that the upload leaves out stay as they are.
void CloudService::Store(const Request& upload) {
    m_database.Run("REPLACE INTO saves VALUES (?, ?, ?, ?, ?, ?)", upload.UID, upload.Ver, upload.Exp,
                   upload.Lv, upload.Gold, upload.Jewel);
    for (const auto& [name, text] : upload.Dic) {
        m_database.Run("REPLACE INTO parts VALUES (?, ?, ?)", upload.UID, name, text);
    }
}

JsonValue CloudService::Bind(std::string_view body, const std::string& place) {
    const Request request = Read(body);
    Require(!request.Acct.empty() && !request.IMEI.empty(), "Acct or IMEI is missing");
    if (request.Apk < m_oldestApk) return Answer(State::OldVersion);
    if (!IsPlayer(m_database, request.UID, place)) return Answer(State::UnknownAccount);
    // The same player binding the same number again is told yes again: a binding whose answer was lost
    // after the server stored it can still complete.
    if (const std::optional<int> owner = OwnerOf(request.Acct); owner && *owner != request.UID) {
        return Answer(State::NumberTaken);
    }
    m_database.Run("REPLACE INTO accounts VALUES (?, ?, ?)", request.UID, request.Acct, request.IMEI);
    return Answer(State::Ok);
}

JsonValue CloudService::Sync(std::string_view body) {
    const Request request = Read(body);
    if (request.Apk < m_oldestApk) return Answer(State::OldVersion);
    const std::optional<int> owner = OwnerOf(request.Acct);
    if (!owner) return Answer(State::UnknownAccount);

    const Copy copy = CopyOf(*owner);
    if (copy.Dic.empty()) return copy.With(State::EmptyCopy);
    if (*owner != request.UID) return copy.With(State::AnotherPlayer);
    if (request.Ver == copy.Ver) return copy.With(State::UpToDate);
    return copy.With(request.Ver > copy.Ver ? State::NeedUpload : State::Ok);
}

JsonValue CloudService::ChangeDevice(std::string_view body) {
    const Request request = Read(body);
    Require(!request.IMEI.empty(), "IMEI is missing");
    m_database.Run("UPDATE accounts SET IMEI = ? WHERE uid = ?", request.IMEI, request.UID);
    const Copy copy = CopyOf(request.UID);
    return copy.With(copy.IsBound() ? State::Ok : State::UnknownAccount);
}

}  // namespace nv::standin
