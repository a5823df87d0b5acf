/*
 * Lets a tester pick a fish from a drop-down list in the top bar. A tap on the component's node
 * opens the list and builds its rows, and a second tap closes it and destroys them. A tap on a row
 * stores that fish's ID, while the On/Off label sets the flag that IsHeeded checks.
 */
#include "game/devtools/TestFishForTopBar.h"

#include "engine/core/Format.h"
#include "engine/ui/Arrangement.h"
#include "game/foundation/tables/FishManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(TestFishForTopBar);

bool TestFishForTopBar::IsHeeded() {
    // The flag alone is not enough: the build must be a beta or the editor, or the developer
    // switch must be on.
    return (BetaMode::IsBeta || BuildManager::IsEditor() || kBetaFishSwitch.IsOn()) && bEnhanceTestFishId;
}

void TestFishForTopBar::OnCreate() {
    _lblOpen->SetText("Off");
    OnclickEnhance::Get(_lblOpen->GetNode())->onClick.Set(this, [this] {
        // The label's own text serves as the state to flip.
        const bool on = _lblOpen->Text() != "On";
        _lblOpen->SetText(on ? "On" : "Off");
        bEnhanceTestFishId = on;
    });
    // Closing the list destroys all children of the grid, so the template row is kept outside it.
    goBaseItem->SetParent(GetNode());
    goBaseItem->SetActive(false);
    _goScollView->SetActive(false);
    OnclickEnhance::Get(GetNode())->onClick.Set(this, &TestFishForTopBar::OnClick);
}

void TestFishForTopBar::OnClick() {
    if (_goScollView->IsActive()) {
        _goScollView->SetActive(false);
        for (const Ref<Node>& item : _grid->Children()) item->Destroy();
        return;
    }
    _goScollView->SetActive(true);
    std::vector<std::string> fishes;
    // Without an entry type the list offers every fish of FishManager, otherwise those of the
    // current place; with no current place it stays empty.
    if (TUI_WorldSphere::m_GameEntryType == GameEntryType::None) {
        fishes = FishManager::Instance().GetFishList();
    } else if (const MapData* place = MapInfo::CurPlace()) {
        for (const MapFishData* fish : place->m_fishes) fishes.push_back(fish->m_strFishID);
    }
    for (int i = 0; i < std::ssize(fishes); ++i) CreateItem(fishes[i], i);
    if (const auto grid = _grid->GetComponent<Grid>()) grid->Reposition();
}

Ref<Node> TestFishForTopBar::CreateItem(const std::string& fishId, int i) {
    const Ref<Node> item = goBaseItem->Clone(_grid);
    item->SetActive(true);
    item->SetLocalPosition(kZero);
    item->SetLocalScale(kOne);
    const FishData* fish = GameData::GetFish(fishId);
    // A fish with rare rate 3 ends in "[3星]"; an ID without data shows 0.
    item->GetComponentInChildren<Label>()->SetText(
        Format("{0}/{1} [{2}星]", fishId, LocalizationFish::Get(fishId), fish ? fish->m_iRareRate : 0));
    // The ID and index are captured by value because the tap comes after this call has returned.
    OnclickOriginal::Get(*item)->onClick.Set(this, [this, fishId, i] {
        SetCurrFishId(fishId);
        GetID(i);
    });
    return item;
}

void TestFishForTopBar::SetCurrFishId(const std::string& fishId) {
    _strCurrFishId = fishId;
    curr->SetText(fishId);
}

}  // namespace nv
