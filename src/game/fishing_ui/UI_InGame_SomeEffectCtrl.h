#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/fishing_ui/I_UI_InGame.h"

namespace nv {

class Label;
class Sprite;
class Widget;

// The short effects of the fishing scene: the banner at a bite, the prompts of the two skills, and the
// white flashes.
class UI_InGame_SomeEffectCtrl : public Component, public I_UI_InGame {
public:
    static inline Ref<UI_InGame_SomeEffectCtrl> Instance;

    void Idle() override;
    void Active() override {}
    void InActive() override;

    void Action_Popup_FishStrike();
    // The banner's sprite for the hooked fish; empty when a beginner's bite gets none.
    static std::string_view StrikePicture();

    void Action_SkillPowerOpen();
    void Action_SkillPowerClose();
    void Action_SkillPowerOK();
    void Action_SkillDragOpen(bool isLeft);
    void Action_SkillDragOK();
    void Action_SkillDragClose();

    // The flash under which the landed fish goes onto the line.
    void Action_E_TwinkleWhiteScreen();

    Slot<Node> m_tmPrompts{this, "m_tmPrompts"};  // lies on the reel
    // The prompts of the flicks, whose lessons stand clear of them.
    const Node& StunPrompt() const { return *m_popup_SkillPower_Can; }
    const Node& DragPrompt(bool isLeft) const {
        return isLeft ? *m_popup2X_SkillDragLeft : *m_popup2X_SkillDragRight;
    }

private:
    void OnCreate() override { Instance = this; }
    void HideAll();
    void ShowWhiteBlur();
    static Routine WaitingInActive(Ref<Node> go, float delay);

    Slot<Widget> m_e_WhiteBlur{this, "m_e_WhiteBlur"};
    Slot<Node> m_e_TwinkleWhiteScreen{this, "m_e_TwinkleWhiteScreen"};
    Slot<Node> m_popupX_FishStrike{this, "m_popupX_FishStrike"};
    Slot<Sprite> m_sprStrike{this, "m_sprStrike"};
    Slot<Label> m_lblStrike{this, "m_lblStrike"};
    Slot<Node> m_popup_SkillPower_Can{this, "m_popup_SkillPower_Can"};
    Slot<Node> m_TutAngePower{this, "m_TutAngePower"};
    Slot<Node> m_popup2X_SkillDragLeft{this, "m_popup2X_SkillDragLeft"};
    Slot<Node> m_popup2X_SkillDragRight{this, "m_popup2X_SkillDragRight"};
    Slot<Node> m_TutDragLeftPower{this, "m_TutDragLeftPower"};
    Slot<Node> m_TutDragRightPower{this, "m_TutDragRightPower"};
    Slot<Node> m_popup_SkillDrag_Use{this, "m_popup_SkillDrag_Use"};
    bool m_bInitWhiteBlur = false;
};

}  // namespace nv
