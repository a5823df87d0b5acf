/*
 * Names the map files and places of the current selection and puts the right boat at the selected
 * stage. A stage number leads to a mooring, which pairs a boat model with a placement row; the
 * name comes from the first and the transform from the second. The challenge flag of
 * TUI_WorldSphere picks between two mooring tables, so the same stage can give different boats.
 */
#include "game/foundation/tables/ScenePlaceData.h"

#include <array>
#include <set>

#include "engine/core/Format.h"
#include "engine/io/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// A boat model and a row of kPlacements, both counted from 1.
struct Mooring {
    int boat;
    int placement;
};

using Moorings = std::array<Mooring, 10>;
// Stage 10 reuses boat 5, but under placement 6 instead of 5.
constexpr Moorings kNormalMoorings{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {5, 6}}};
constexpr Moorings kChallengeMoorings{
    {{2, 8}, {4, 6}, {6, 5}, {2, 8}, {4, 6}, {2, 8}, {4, 6}, {6, 5}, {2, 8}, {4, 6}}};
// Placement 1 keeps the row lookup in range for an unknown stage; boat 0 is in neither table, so
// its model is not among the needed files.
constexpr Mooring kNoMooring{0, 1};

std::string BoatName(int boat) {
    // Pads to four digits: boat 5 becomes "Bo_0005".
    return Format("Bo_{0:0000}", boat);
}

const Assets::Needed kBoats(
    [] {
        // A set, because boats repeat within and across the tables; the twenty moorings come down
        // to nine files.
        std::set<int> boats;
        for (const Moorings* moorings : {&kNormalMoorings, &kChallengeMoorings}) {
            for (const Mooring& mooring : *moorings) boats.insert(mooring.boat);
        }
        std::vector<std::string> files;
        for (const int boat : boats)
            files.push_back(Model::FileOf(ScenePlaceData::BoatFolder() + BoatName(boat)));
        return files;
    },
    "the boat of every place, and of every place of the challenge");

// Indexed by placement minus one. The negative x scale in the second row mirrors that boat, so it
// is not a stray sign.
const std::array<BoatPlacement, 9> kPlacements{{
    {{-0.33f, -2.26f, -0.95f}, {-85.65686f, -15.56442f, -69.71426f}, {4, 4, 4}},
    {{-0.141586f, -1.688379f, 0.2822917f}, {-84.04443f, 13.27277f, 87.78319f}, {-2.5f, 2.5f, 2.5f}},
    {{0.004448795f, 0.24f, -0.02f}, {-85.99872f, -176.6899f, -2.336975f}, {3.16f, 2, 2}},
    {{-0.2379086f, -2.98f, 1.22f}, {-89.68103f, 104.6859f, -3.723724f}, {2.5f, 2.5f, 2.5f}},
    {{-0.81f, -7.36f, -0.39f}, {-84.42871f, 151.9197f, -53.98145f}, {2.5f, 2.5f, 2.5f}},
    {{-0.244992f, -1.43f, -0.0872139f}, {-82.7879f, 30.61793f, 74.52693f}, {2, 2, 2}},
    {{-0.08f, -2.05f, -0.218f}, {-87.05f, -15.593f, -64.872f}, {1, 1, 1}},
    {{-0.41f, -8.02f, 0.66f}, {-87.70935f, -2.592834f, 99.23474f}, {6, 6, 6}},
    {{-0.21f, -2.025255f, 0.3088716f}, {-70.00739f, -1.387543f, -172.7493f}, {100, 100, 100}},
}};

Mooring MooringOf(int stage) {
    const Moorings& moorings = TUI_WorldSphere::sm_bChallenge ? kChallengeMoorings : kNormalMoorings;
    // Stages count from 1: stage 10 reads index 9, while 0 and 11 get kNoMooring. std::ssize keeps
    // the comparison signed.
    return stage >= 1 && stage <= std::ssize(moorings) ? moorings[stage - 1] : kNoMooring;
}

}  // namespace

std::string ScenePlaceData::GetMapFileName() {
    return Format("Map_{0:0000}", nSelMapPage + 1);
}

std::string ScenePlaceData::GetMapName() {
    return GetMapName(nSelMapPage, nSelLocIndex);
}

std::string ScenePlaceData::GetMapName(int mapIndex, int childIndex) {
    // Both indices count from 0 and the names from 1, so (1, 2) gives "Map_0002_03", the form of
    // the ids in MapInfo.
    return Format("Map_{0:0000}_{1:00}", mapIndex + 1, childIndex + 1);
}

std::string ScenePlaceData::GetChallengeMapName(int mapIndex, int childIndex) {
    return Format("Map_{0:0070}_{1:00}", mapIndex + 1, childIndex + 1);
}

std::string ScenePlaceData::GetCurMapName() {
    // The text key is the place id plus a suffix, as in "Map_0001_02_Name".
    return LocalizationFish::Get(GetMapName() + "_Name");
}

std::string ScenePlaceData::BoatFolder() {
    return "Item/Boat/";
}

std::string ScenePlaceData::GetMapBoatName(int& boatIdx) {
    // boatIdx is output only and receives the model number, counted from 1, not an array index.
    boatIdx = MooringOf(SelectedStage()).boat;
    return BoatName(boatIdx);
}

BoatPlacement ScenePlaceData::GetStageBoatPos(int stage) {
    return kPlacements[MooringOf(stage).placement - 1];
}

// Expects the boat built for the selected stage: the placement is looked up anew from the
// selection and the challenge flag, not taken from the node.
void ScenePlaceData::SetBoatPosition(Node& boat) {
    const BoatPlacement placement = GetStageBoatPos(SelectedStage());
    boat.SetLocalPosition(placement.position);
    boat.SetLocalEuler(placement.eulerAngles);
    boat.SetLocalScale(placement.scale);

    // A boat that serves under several placements carries a hull for each.
    const Ref<Node> hull = boat.FindDescendant(Format("Berth{0}", MooringOf(SelectedStage()).placement));
    // A boat without such a node keeps its parts as they are; its transform has already been set.
    if (!hull) return;
    // Switches every sibling, so the hulls must have a parent to themselves. For boat 5 at stage
    // 10, "Berth6" is turned on and "Berth5" beside it off.
    for (const Ref<Node>& other : hull->Parent()->Children()) other->SetActive(other == hull);
}

}  // namespace nv
