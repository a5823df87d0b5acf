/*
 * Clones the real label into a pool of candidates, then runs a coroutine that slides them past and
 * drops the real label in. ProductOptions has to come before each PlayRollAnima, because a roll
 * leaves its candidates at kPassedY. Both stop a running roll first, so that it doesn't go on
 * moving nodes that have been destroyed.
 */
#include "game/items/windows/ItemRollOption.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/foundation/tables/PropData.h"
#include "game/items/PropCommon.h"
#include "game/items/RodOptionValue.h"
#include "game/items/windows/ItemWindows.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/InputHold.h"

namespace nv {

namespace {

constexpr float kAboveY = 30;
constexpr float kPassedY = -60;
constexpr float kFirstSeconds = 0.1f;
constexpr float kSlowdownSeconds = 0.18f;  // over the whole roll
constexpr float kOverlap = 0.35f;          // the share of a slide after which the next starts
constexpr float kDropSeconds = 0.3f;
constexpr float kRestSeconds = 0.35f;

}  // namespace

NV_COMPONENT(ItemRollOption);

void ItemRollOption::ProductOptions(const StoreBaseItem& item, std::string_view key) {
    m_roll.Stop();
    m_tmRollOption->DestroyChildrenNow();
    m_listRollRodOption.clear();
    for (const RodOptionData* row : PropCommon::m_listRodOption) {
        if (row->m_strKey == key) continue;
        const RodOptionValue option{
            ._UPGNum = 1, ._key = row->m_strKey, ._No = row->m_nNo, .m_strBaptize = {}};
        const Ref<Node> candidate = m_lblRealOption->GetNode().Clone(m_tmRollOption);
        candidate->SetName(std::to_string(row->m_nNo));
        candidate->SetLocalPosition(kZero);
        candidate->GetComponent<Label>()->SetText(
            "· " + PropCommon::DisPlayPropAttr(WenbenType::WT_All, option, item));
        m_listRollRodOption.push_back(candidate);
    }
}

void ItemRollOption::PlayRollAnima() {
    m_roll.Stop();
    m_roll = StartRoutine(Roll());
}

Routine ItemRollOption::Roll() {
    // A local of the coroutine, so the hold lasts through all the waits below.
    const InputHold hold;
    m_lblRealOption->GetNode().SetLocalY(kAboveY);
    m_tmRollOption->SetActive(true);
    // A copy, since drawn candidates are erased from it while the slowdown still divides by the
    // full count.
    std::vector<Ref<Node>> left = m_listRollRodOption;
    float seconds = kFirstSeconds;
    while (!left.empty()) {
        // With 9 candidates each slide takes 0.02 s longer than the one before: 0.12 s for the
        // first, 0.28 s for the last.
        seconds += kSlowdownSeconds / static_cast<float>(m_listRollRodOption.size());
        co_await NextFrame();
        const auto drawn = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        TweenY(*drawn, kPassedY, seconds);
        left.erase(drawn);
        // A slide of 0.12 s lets the next one start after 0.042 s, so several labels move at once.
        co_await Seconds(seconds * kOverlap);
        ItemWindows::Play(UI_SOUND::RandomAttr);
    }
    m_tmRollOption->SetActive(false);
    TweenY(m_lblRealOption->GetNode(), 0, kDropSeconds);
    // Slightly longer than the drop, so input stays locked until the label has landed.
    co_await Seconds(kRestSeconds);
}

}  // namespace nv
