// The fortune wheel's lottery: the weight of each kind of sector for each kind of turn, the draw, the sector
// angles, and the grant of what a turn drew. All is decided on the device.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// The reward kind of a sector, which decides its weight and whether it shows a count.
enum class eItemType {
    Coin,
    SishenDiaoGan,
    HouNianZhuanShuXian,
    Vit,
    ShiShiYuXian,
    ZunShiYuEr,
    Diamond100,
    ChaoJiZhongLiangTangGuo,
    HaiWangJuanXianLun,
    Diamond300
};

// One sector of the wheel, as the window's template sets it.
class FishingFortuneWheelSector : public Component {
public:
    std::string iconimage;  // the item id, which is also the icon's name
    eItemType e_Type = eItemType::Coin;
    std::string bg_icon;
    int Count = 0;  // for a rod or reel, the durability of the new item
    Event<> RewardCallback;

    bool ShowsCount() const {
        return e_Type != eItemType::SishenDiaoGan && e_Type != eItemType::HaiWangJuanXianLun;
    }
    void Describe(Fields& fields) override;
};

namespace FortuneWheel {

enum class Turn { Free, Paid, Ten };

inline constexpr int kOnceCost = 20;
inline constexpr int kTenCost = 180;
inline constexpr float kSpinSeconds = 5;
inline constexpr float kWholeTurns = 1800;

// Of a kind, for a kind of turn; each column sums to 10000.
int Probability(eItemType kind, Turn turn);
// The middle of sector k of n, in degrees.
float SectorAngle(int k, int n = 10);
// The index of the sector that wins a draw: r from 1 to the sum less one, the first whose running total
// reaches it.
int GetRandomItem(const std::vector<const FishingFortuneWheelSector*>& sectors, Turn turn);
// The smoother-step position of a spin at t seconds of kSpinSeconds.
float Eased(float t);

// Gives one drawn sector to the player, without saving.
void Grant(const std::string& itemId, int count);

}  // namespace FortuneWheel

}  // namespace nv
