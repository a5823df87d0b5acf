// `progress` prints what a player must never lose. After `saves`, the game's first look at its save and every
// part that it writes later are printed as "saved FILE MD5 PROGRESS". scripts/soak kills compares each
// restart with what the last run printed. `killsave N` kills the game just before the Nth change that saving
// a set makes to the folder from then on: to stop a save half way.

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/host/Lifecycle.h"
#include "engine/io/Digest.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/aquarium/UserAquaData.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

using Value = nlohmann::ordered_json;

// Gold and jewels held for a charge that the server has not answered are still the player's: a start that
// finds one held from an earlier run gives them back.
Value MainProgress() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    std::vector<std::string> items;
    for (const GeneralProp& item : player.m_listProp) {
        items.push_back(
            fmt::format("{} {} x{} +{}", item.m_nPropUID, item.m_strPropID, item.m_nCount, item.m_nUpgrade));
    }
    std::ranges::sort(items);
    return {
        {"level", player.Level()},
        {"exp", player.Exp()},
        {"gold", player.Gold() + player.m_iUnsettledGold},
        {"jewels", player.Jewel() + player.m_iUnsettledJewel},
        {"species", player.m_listRecord.size()},
        {"bagSlots", player.m_nBagSlot},
        {"items", items},
        {"orders", player.m_listDeliveredOrders},
        // The order of the server's list up to which the save holds every one, whose ids it keeps no more.
        {"ordersThrough", player.m_strDeliveredThrough},
        // What was paid toward the recharge gift, counted or owed.
        {"paid", UserInfo::Instance().RechargeAmount() + UserInfo::Instance().RechargeOwed()},
    };
}

Value PlayProgress() {
    return {{"catches", UserInfo::PlayData().m_nCatchCnt}, {"casts", UserInfo::PlayData().m_nCastingCnt}};
}

Value TankProgress() {
    Value tanks = Value::object();
    for (const FishingAquarium& tank : UserInfo::AquaData().m_ListData) {
        std::vector<std::string> fish;
        for (const auto& one : tank.m_listAquaFish)
            fish.push_back(one->m_strFishID + " " + one->m_strStartDate);
        std::ranges::sort(fish);
        if (!fish.empty()) tanks[tank.m_strAquaID] = fish;
    }
    return {{"owned", UserInfo::AquaData().GetUserAqua()}, {"fish", tanks}};
}

// The parts that hold progress, each with what it holds.
struct Part {
    const char* file;
    Value (*progress)();
};

constexpr std::array kParts{Part{SaveFile::kMain, &MainProgress}, Part{SaveFile::kSub, &PlayProgress},
                            Part{SaveFile::kAqua, &TankProgress}};

// What tells a rewritten file from the one before, though the new one may take over its inode.
struct Stamp {
    ino_t inode = 0;
    std::int64_t modified = 0;
    off_t size = -1;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const char* file) {
    struct stat status{};
    if (stat(SaveFile::PathOf(file).c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec, status.st_size};
}

bool g_printsSaves = false;

// What the game held at the end of the frame that handed writes to the disk, until they are there.
struct Handed {
    DiskWriter::Ticket ticket;
    std::array<Value, kParts.size()> progress;
};

// Once a part written is on the disk: its digest, and what it holds, as the game had it when the frame that
// handed it over ended.
void PrintFinishedSaves() {
    static std::array<Stamp, kParts.size()> seen{};
    static std::deque<Handed> handed;
    if (!g_printsSaves || !UserInfo::LoadEnd) return;
    if (const DiskWriter::Ticket last = DiskWriter::Last(); handed.empty() || handed.back().ticket != last) {
        Handed now{.ticket = last};
        for (std::size_t i = 0; i < kParts.size(); ++i) now.progress[i] = kParts[i].progress();
        handed.push_back(std::move(now));
    }
    std::optional<Handed> written;
    while (!handed.empty() && DiskWriter::IsWritten(handed.front().ticket)) {
        written = std::move(handed.front());
        handed.pop_front();
    }
    if (!written) return;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Stamp stamp = StampOf(kParts[i].file);
        if (std::exchange(seen[i], stamp) == stamp) continue;
        const std::string bytes = Files::Read(SaveFile::PathOf(kParts[i].file)).value_or("");
        std::cout << "saved " << kParts[i].file << ' ' << Md5Hex(bytes) << ' ' << written->progress[i].dump()
                  << std::endl;
    }
}

const PilotWatch kWatch(&PrintFinishedSaves);

const PilotLine kLines[] = {
    {"progress",
     [](Pilot&, const PilotWords&, std::ostream& out) {
         Value all = Value::object();
         for (const Part& part : kParts) all[part.file] = part.progress();
         out << all.dump() << '\n';
     }},
    {"saves", [](Pilot&, const PilotWords&, std::ostream&) { g_printsSaves = true; }},
    {"killsave",
     [](Pilot&, const PilotWords& words, std::ostream&) {
         static int left = 0;
         left = static_cast<int>(words.Number(0));
         if (left < 1) throw PilotFailure("killsave N, from 1");
         SaveFile::SetBeforeEachChange([] {
             if (--left == 0) Lifecycle::Kill();
         });
     }},
};

}  // namespace
}  // namespace nv
