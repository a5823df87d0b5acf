#pragma once

namespace nv {

struct AchvData;
struct Data_AquaFish;
struct FishData;
struct MapData;
struct MapFishData;
struct QuestData;

// The second pass of the load: what a row can only work out once every table has been read.
struct GameDataLoadSecond {
    static void Proc(FishData& fish);
    static void Proc(MapData& place);
    static void Proc(MapFishData& placeFish);
    static void Proc(Data_AquaFish& fish);
    static void Proc(QuestData& quest);
    static void Proc(AchvData& achievement);
};

}  // namespace nv
