#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/foundation/tables/FishData.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class FishStage;
class ItemStar;
class OnclickEnhance;
class Sprite;

// One species, swimming, with its description and the player's best catch of it.
class ViewTiny_HandBookFishInfo : public IView_Tiny {
public:
    // Unless `bGotFish`, the model is a shadow. The opener sets the title.
    void Show(const std::string& fishId, bool bGotFish);
    void SetGrade(FishGrade grade);
    void Hide();
    void OnTinyEscape() override { Hide(); }

    Slot<Label> m_lblTitle{this, "m_lblTitle"};

private:
    void OnCreate() override;
    Routine ShowModel(std::string fishId, bool bGotFish);

    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> m_lblFishDesc{this, "m_lblFishDesc"};
    Slot<Label> m_lblMyGotFishDate{this, "m_lblMyGotFishDate"};
    Slot<Label> m_lblweight{this, "m_lblweight"};
    Slot<ItemStar> fishStart{this, "fishStart"};
    Slot<Sprite> m_sprGrade{this, "m_sprGrade"};
    Slot<Node> m_goLightForFish{this, "m_goLightForFish"};
    Slot<FishStage> m_tmFishModParent{this, "m_tmFishModParent"};
    Slot<Node> m_tmRankContainer{this, "m_tmRankContainer"};
};

}  // namespace nv
