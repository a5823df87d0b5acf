#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "standin/server/Bounds.h"

namespace nv::standin {

class Database;

// The cloud save: one copy for each player. Binding an account ties that copy to a phone number and a device.
// Only then can an upload be refused, since only such a player is offered a way to settle it. The copy's
// information and an accepted upload also list the orders delivered to the player, so that a copy of the
// player that lacks one can grant it.
class CloudService {
public:
    // Far more than a game's largest part (Bounds.h); what one player can make the server keep.
    static constexpr size_t kLongestPart = kLongestSavePart;

    CloudService(Database& database, int oldestApk);

    JsonValue Info(std::string_view body);
    // `place` is where the request came from (PlaceOf), where a player that gave way comes back.
    JsonValue Upload(std::string_view gzippedBody, const std::string& place);
    JsonValue Bind(std::string_view body, const std::string& place);
    JsonValue Sync(std::string_view body);
    JsonValue ChangeDevice(std::string_view body);

private:
    struct Request;
    struct Copy;

    static Request Read(std::string_view body);
    Copy CopyOf(int uid);
    std::optional<int> OwnerOf(const std::string& phone);
    int64_t SizeWith(const Request& upload);
    void Store(const Request& upload);
    JsonValue DeliveredTo(int uid);
    JsonValue PaidBy(int uid);
    JsonValue PaidOrders(int uid, bool delivered);

    Database& m_database;
    int m_oldestApk;
};

}  // namespace nv::standin
