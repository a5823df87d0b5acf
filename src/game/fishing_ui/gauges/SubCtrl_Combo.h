#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing_ui/I_UI_InGame.h"

namespace nv {

class Widget;

// Cheers the good moments of a fight with a line of text and a sound, and turns each into stun power.
class SubCtrl_Combo : public Component, public I_UI_InGame {
public:
    // Puts the messages below the distance where it is grown over them, and below a note of the tension
    // gauge that reaches them; the fish's pin asks first.
    void KeepBelowTheDistance();

    void ShowMsg(FIGHTING_MSG eMessage);
    void Combo(std::string text);  // in the next slot

    // What a message earns with the present equipment.
    static float StunPowerOf(FIGHTING_MSG eMessage);

    void Idle() override;
    void Active() override { GetNode().SetActive(true); }
    void InActive() override;

private:
    void OnCreate() override { InitComboArr(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void InitComboArr();
    void OnReset();
    bool Announce(FIGHTING_MSG eMessage);
    Routine PlayComboAnim(Ref<Node> item, int reIndex);

    Slot<Node> m_ComboBase{this, "m_ComboBase"};  // has a clip, and the label as its first child
    Slots<Node> m_tmComboSlotArr{this, "m_tmComboSlotArr"};
    Slot<Widget> m_lblDistance{this, "m_lblDistance"};  // the fish's distance, which grows over the screen
    Slot<Node> m_tmGaugeNotes{this, "m_tmGaugeNotes"};  // the tension gauge, whose notes hang beside it
    std::optional<float> m_fColumnY;                    // where the template puts the slots' column
    std::vector<Ref<Node>> m_arrGoComboItem;
    int m_comboKeyIndex = 0;
    float _fStunSavedDamege = 0;  // earned while the stun skill was in use, and due when it ends
};

}  // namespace nv
