#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

class ItemStar;

// One reward of a chapter's preview: its icon in the frame of its grade, its stars and its name.
class ChallengeRewardShow : public Component {
public:
    void Reward(int count, const std::string& itemId);

    Action onTap;

private:
    void OnCreate() override;

    Slot<ItemStar> m_itemStar{this, "m_itemStar"};
    Slot<Sprite> m_sprBg{this, "m_sprBg"};
    Slot<IconItem> m_icon{this, "m_icon"};
    Slot<Label> m_strName{this, "m_strName"};
};

// The window of one challenge chapter: its name, title, progress and description, its five fish in a live
// tank, its rewards, and one button that starts or continues it, claims its reward or resets it. It is
// destroyed when it closes.
class ViewTiny_ChallengeShow : public IView_Tiny {
public:
    enum class StateBtn { StateNull, StateChallenge, StateComplete, StateReset, CantReset, Expent };

    static inline int m_sIPlace = 0;  // the chapter chosen, 0 to 9
    static constexpr int EACH_PALCES = 3;
    static inline FiveFishState m_sCurrentState = FiveFishState::NullFish;
    static inline ResetPassState m_sResetState = ResetPassState::FirstCant;

    void Open();
    void In() override;
    void Out() override;
    void OnJudge();
    void OnTinyEscape() override { OnJudge(); }

    // On the open chapter window: the fireworks off, and on again with their sound when `play`.
    static void PlayFireWork(bool play);
    static void PlayFirework() { PlayFireWork(true); }

    void _InitBtnPlaces();
    void _ResetPass();
    void _GetReward();

    StateBtn ButtonAction() const { return eStateBtn; }

private:
    void OnCreate() override;
    void TitilSpriteCtrl();
    void _InteChallengeRewardShow();
    void InitFish();
    void OnMainButton();
    void StateChallenge();
    void RequestReset();
    Routine ShowGlowNextFrame();

    Slot<OnclickEnhance> m_btnPlaces{this, "m_btnPlaces"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> m_uiTitlePass{this, "m_uiTitlePass"};
    Slot<Label> m_uiInfoPass{this, "m_uiInfoPass"};
    Slot<Label> m_uiDescribe{this, "m_uiDescribe"};
    Slot<Label> m_uiTitleSprite{this, "m_uiTitleSprite"};
    Slots<ChallengeRewardShow> m_listChallengeRewardShow{this, "m_listChallengeRewardShow"};
    Slot<Picture> AquaFishViewTexture{this, "AquaFishViewTexture"};
    Slot<Node> m_objAutoEffect{this, "m_objAutoEffect"};
    Slot<Node> m_goBlueHand{this, "m_goBlueHand"};
    Slot<Node> m_goFireWork{this, "m_goFireWork"};

    std::string strPlaceName;
    StateBtn eStateBtn = StateBtn::StateNull;
    bool m_waitingForTime = false;
};

}  // namespace nv
