#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nv {

class SaveData_UserInfo;
struct DeliveredOrder;

// What a save keeps of the orders whose goods it was granted, so that none is granted twice, however long the
// player buys. The server lists the orders delivered to the player in the order that it heard of each
// delivery, a list that grows only at its end; a save that holds every one of them up to one of that list
// needs no id of those before it (`m_strDeliveredThrough`), and keeps the ids of the rest alone, the newest
// always. The mark moves only along the server's list as it stands, over the orders that the save holds.
class DeliveredOrders {
public:
    // A save keeps at most this many ids where the server's list lets it, and once past it keeps the newest
    // kKeptAfterTrim: a few KB of an upload.
    static constexpr std::size_t kMostKept = 200;
    static constexpr std::size_t kKeptAfterTrim = 100;

    // Whether the record's goods hold the order, as the server's list (`listed`) tells of those before its
    // mark. A list that lacks the mark is older than it: what it names came before, up to the first order
    // that the record names; one that lacks the order (none is known yet) tells nothing of it.
    static bool Holds(const SaveData_UserInfo& record, const std::string& order,
                      const std::vector<DeliveredOrder>& listed);
    // The live record's, by the server's last list of this player's delivered orders.
    static bool Holds(const std::string& order);

    // Forgets the ids of the oldest orders that the server's list holds in the record's lists, past
    // kMostKept, and moves the mark over them. True when it changed the record, which is then to be saved.
    static bool Trim(SaveData_UserInfo& record, const std::vector<DeliveredOrder>& listed);
};

}  // namespace nv
