/*
 * Shows fight messages in a ring of text slots and turns them into stun power. ShowMsg is the way
 * in: Announce looks up the text and sounds, Combo fills the next slot, and PlayComboAnim frees it
 * when its clip ends. Stun power goes to the tension gauge at once, or for the long runs waits in
 * _fStunSavedDamege until OnUpdate finds the stun skill over. Apart from that, each late update
 * moves the slots' column clear of whatever covers it.
 */
#include "game/fishing_ui/gauges/SubCtrl_Combo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/gauges/GaugeNoteSide.h"
#include "game/fishing_ui/gauges/SeenBox.h"
#include "game/items/EquipInfo.h"
#include "game/presentation/TwinkleObject.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

using enum FIGHTING_MSG;
using Sound = INGAME_EFFECT_SOUND;

constexpr Vec3 m_basePos{1000, 0, 0};  // where an idle line of text is parked
constexpr float kPercent = 100;
constexpr float kLessonFactor = 2;
constexpr float kGapBelowTheDistance = 4;  // in interface units

// The messages that have a text. The others only earn stun power.
struct FightingMsgData {
    FIGHTING_MSG message;
    const char* key;
    int count = 0;  // the text's argument
    std::optional<Sound> rodSound{};
    std::optional<AchvCombo> achievement{};
};

constexpr const char* kComboKey = "FM_RotationCombo";
// A message without a row here gets no text, sound or achievement from Announce. The reel combos
// share one key and differ in the count put into it.
constexpr FightingMsgData kMessages[] = {
    {Reel5Combo, kComboKey, 2, Sound::RodSound01},
    {Reel9Combo, kComboKey, 3, {}, AchvCombo::Combo3Hit},
    {Reel12Combo, kComboKey, 4},
    {Reel14Combo, kComboKey, 5},
    {Reel15Combo, kComboKey, 6, Sound::RodSound02, AchvCombo::Combo6Hit},
    {LongRun, "FM_LongRun"},
    {LongRun2, "FM_LongRun2"},
    {LongRun3, "FM_LongRun3"},
    {LongRun4, "FM_LongRun4"},
    {Groggy, "FM_Groggy"},
    {TurnOverHPPotion, "FM_TurnOverHPPotion"},
};

void Twinkle(FIGHTING_MSG message) {
    InGameCoreCtrl::Instance().m_TwinkleObject->StartTwinkleEffect(message);
}

void Earn(float stunPower) {
    InGameUICtrl::GetCtrl_Tension()->DizzyDamage(stunPower);
}

}  // namespace

NV_COMPONENT(SubCtrl_Combo);

// Late, once the line's gauge has sized the distance for this frame: while it is grown over the messages
// (as a helpless fish is reeled in), they stand below it, and come back up as it settles.
void SubCtrl_Combo::OnLateUpdate() {
    KeepBelowTheDistance();
}

void SubCtrl_Combo::KeepBelowTheDistance() {
    if (m_tmComboSlotArr.Count() == 0) return;
    // The first slot's parent stands for the whole column, so the slots must share it for the move
    // to reach them all.
    Node& column = *m_tmComboSlotArr[0]->Parent();
    const float unit = column.Parent() ? column.Parent()->WorldScale().y : 0;
    // Taken once, before the first move. Read afresh each frame, it would include the last drop,
    // and the column would sink further and further.
    if (!m_fColumnY) m_fColumnY = column.LocalPosition().y;
    float y = *m_fColumnY;
    if (unit > 0) {
        // The labels are measured where the column stands now, perhaps still lowered. This takes
        // them back to their resting place: rest 100, now 80 and unit 0.01 give 0.2 upwards.
        const float shift = (*m_fColumnY - column.LocalPosition().y) * unit;
        Box messages;
        for (const Ref<Label>& label : column.GetComponentsInChildren<Label>()) {
            if (!label->IsActiveAndEnabled() || label->GetColor().a <= 0 || label->Text().empty()) continue;
            Box box = label->Bounds().Transformed(label->GetNode().WorldMatrix());
            // Its words begin at its left, and may end well short of its box.
            if (label->Width() > 0)
                box.max.x =
                    std::min(box.max.x, box.min.x + box.Size().x * label->PrintedSize().x / label->Width());
            messages.Include(box);
        }
        // What they stand below where it reaches them: the distance, and a note of the tension gauge that is
        // up beside its needle, where it stands in this frame.
        std::vector<Box> above;
        if (m_lblDistance->IsActiveAndEnabled())
            above.push_back(m_lblDistance->Bounds().Transformed(m_lblDistance->GetNode().WorldMatrix()));
        for (const Ref<GaugeNoteSide>& note : m_tmGaugeNotes->GetComponentsInChildren<GaugeNoteSide>()) {
            // Placed here as well, so that its box is this frame's whichever late update runs
            // first. Place works from the note's point and not from its last result, so a second
            // call does no harm.
            note->Place();
            if (const std::optional<Box> box = SeenBoxOf(note->Paper().GetNode())) above.push_back(*box);
        }
        float drop = 0;
        // Goes round again after every move, since getting clear of one box can bring the messages
        // into another lower down. It ends with a pass that meets none.
        for (bool moved = !messages.IsEmpty(); moved;) {
            moved = false;
            const float top = messages.max.y + shift - drop;
            const float bottom = messages.min.y + shift - drop;
            for (const Box& box : above)
                if (messages.max.x > box.min.x && messages.min.x < box.max.x && top > box.min.y &&
                    bottom < box.max.y) {
                    // Puts the top of the messages one gap below the box: with the top at 0.5, the
                    // box's bottom at 0.3 and unit 0.01, the drop is 0.2 + 0.04 = 0.24.
                    drop += top - box.min.y + kGapBelowTheDistance * unit;
                    moved = true;
                }
        }
        // Back from world units to the column's own: 0.24 / 0.01 lowers it by 24.
        y -= drop / unit;
    }
    if (column.LocalPosition().y != y) column.SetLocalY(y);
}

void SubCtrl_Combo::InitComboArr() {
    m_ComboBase->SetLocalPosition(m_basePos);
    m_ComboBase->SetActive(false);
    // One copy for each slot, in the same order, so m_comboKeyIndex serves for both arrays.
    for (const Ref<Node>& slot : m_tmComboSlotArr) m_arrGoComboItem.push_back(m_ComboBase->Clone(slot));
}

float SubCtrl_Combo::StunPowerOf(FIGHTING_MSG eMessage) {
    const EquipAbilityInfo& gear = EquipInfo::GetCurEquip();
    const float drinks =
        eMessage == OverTensionGage ? gear.m_fBreadAddRatio / kPercent : gear.m_fBreadAddRatio;
    // Ratios of 0.2 and 0.1 with a message worth 5 give 0.3 * 100 + 5 = 35, and 70 while the
    // tutorial's flag is set.
    const float power = (gear.m_fNormalSkillRatio + drinks) * kPercent + StunDamage::Of(eMessage);
    return Tut_Switch::sm_bTutorialAnger ? power * kLessonFactor : power;
}

void SubCtrl_Combo::ShowMsg(FIGHTING_MSG eMessage) {
    if (eMessage == GrabOK) return;
    // Leaves before the reset below, so this message shows no text and doesn't touch stun power
    // that is held back.
    if (eMessage == OverTensionGage) {
        Twinkle(eMessage);
        return Earn(StunPowerOf(eMessage));
    }

    const bool hasText = Announce(eMessage);
    // Each message that gets this far drops what was held, so no more than the latest long run is
    // ever waiting.
    _fStunSavedDamege = 0;
    if (!InGameInfo::m_bUseStunOk) {
        // Relies on the four long runs standing together in the enum. Other messages earn nothing
        // while the stun skill is in use.
        Earn(StunPowerOf(eMessage));
    } else if (eMessage >= LongRun && eMessage <= LongRun4) {
        _fStunSavedDamege = StunPowerOf(eMessage);
    }
    if (hasText) Twinkle(eMessage);
}

bool SubCtrl_Combo::Announce(FIGHTING_MSG eMessage) {
    const auto row = std::ranges::find(kMessages, eMessage, &FightingMsgData::message);
    if (row == std::end(kMessages)) return false;

    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    if (eMessage == Groggy) core.m_ElementCtrl_Rod->ResetJerkingVariable();
    if (row->rodSound) core.PlayEffectSound(*row->rodSound);
    core.PlayEffectSound(eMessage == Groggy ? Sound::TextEffect01 : Sound::TextEffect03);
    Combo(LocalizationFish::Get(row->key, row->count));
    if (row->achievement) AchievementInfo::RefreshAchvCombo(*row->achievement);
    return true;
}

void SubCtrl_Combo::OnUpdate() {
    // The exchange empties the store as it pays out, so a held amount is earned once and not on
    // every frame.
    if (InGameStateCtrl::IsFighting() && _fStunSavedDamege > 0 && !InGameInfo::m_bUseStunOk)
        Earn(std::exchange(_fStunSavedDamege, 0));
}

void SubCtrl_Combo::Combo(std::string text) {
    const Ref<Node> item = m_arrGoComboItem.at(m_comboKeyIndex);
    item->SetActive(true);
    item->Child(0)->GetComponent<Label>()->SetText(std::move(text));
    // The index goes along by value, because the next line moves the member on while the routine
    // is still waiting.
    StartRoutine(PlayComboAnim(item, m_comboKeyIndex));
    // Wraps round: with three slots the order is 0, 1, 2, 0.
    m_comboKeyIndex = (m_comboKeyIndex + 1) % m_tmComboSlotArr.Count();
}

Routine SubCtrl_Combo::PlayComboAnim(Ref<Node> item, int reIndex) {
    co_await NextFrame();
    const Ref<Animation> clips = item->GetComponent<Animation>();
    clips->Play();
    co_await Seconds(clips->State().Length());
    item->SetActive(false);
    item->SetLocalPosition(m_basePos);
    // A freed slot is used again if it comes before the next one. With slots 0 and 1 showing and 2
    // next, the end of 0 makes 0 next, and the end of 1 leaves it so. After a lull the texts thus
    // start from the first slot.
    m_comboKeyIndex = std::min(m_comboKeyIndex, reIndex);
}

void SubCtrl_Combo::OnReset() {
    // Hides and parks the items but leaves m_comboKeyIndex and the held stun power as they are.
    for (const Ref<Node>& item : m_arrGoComboItem) {
        item->SetActive(false);
        item->SetLocalPosition(m_basePos);
    }
}

// What is held back stays: it is earned once a fight goes on without the stun skill.
void SubCtrl_Combo::Idle() {
    GetNode().SetLocalPosition(kZero);
    GetNode().SetActive(true);
    OnReset();
}

void SubCtrl_Combo::InActive() {
    OnReset();
    GetNode().SetActive(false);
}

}  // namespace nv
