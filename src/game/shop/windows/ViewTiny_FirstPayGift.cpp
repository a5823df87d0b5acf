/*
 * Shows the button and the text that fit the saved first-pay state, and can grant the reward and
 * move that state on. The table kReward feeds both the text in Show and the items in GiveGift, so
 * the two name the same counts. Close and Out share the hook actOut, which whichever comes first
 * takes away, so it runs once.
 */
#include "game/shop/windows/ViewTiny_FirstPayGift.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/items/BagViewItemType.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// The sprite of the button, whether it takes taps, and whether it sparkles, by the saved state.
struct Look {
    const char* sprite;
    bool enabled;
    bool sparkles;
};

// No value means a state that is not known here: Show then leaves the sprite and the sparkles as
// they are and keeps the button enabled.
std::optional<Look> LookOf(int state) {
    switch (state) {
        case 0: return Look{"firstPay_Pay", true, true};
        case 1:
        case 3:
        case 4: return Look{"firstPay_CanReward", true, true};
        case 2: return Look{"firstPay_Reward", false, false};
        default: return std::nullopt;
    }
}

// The daily reward: a line, then the lures, each as many times as the text says.
constexpr std::pair<const char*, int> kReward[] = {
    {"Line_0012_01", 2}, {"Bait_0011_01", 2}, {"Bait_0012_01", 2}, {"Bait_0013_01", 2}};
// The line must stay first in the table, because the constants and the assertion take everything
// after it for lures. As it stands, the text gets 2 lines and 2 each of 4 - 1 = 3 lures.
constexpr int kLines = kReward[0].second;
constexpr int kLureKinds = static_cast<int>(std::size(kReward)) - 1;
constexpr int kEachLure = kReward[1].second;
static_assert(std::ranges::all_of(std::span(kReward).subspan(1),
                                  [](const auto& lure) { return lure.second == kEachLure; }),
              "the text names one count for every lure");

}  // namespace

NV_COMPONENT(ViewTiny_FirstPayGift);

void ViewTiny_FirstPayGift::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnBuy->onClick.Set(this, [] {});
    m_btnClose->onClick.Set(this, &ViewTiny_FirstPayGift::Close);
}

void ViewTiny_FirstPayGift::Show(bool fromCallBoard) {
    bFromCallBoard = fromCallBoard;
    m_objOppoIcon->SetActive(false);
    m_objNomalIcon->SetActive(true);
    const std::optional<Look> look = LookOf(UserInfo::UserData().m_eFirstPayState);
    if (look) m_btnSp->SetSprite(look->sprite);
    m_btnBuy->SetIsEnabled(!look || look->enabled);
    m_lblDesc->SetText(Format(LocalizationFish::Get("_FirstPay_Desc"), kLines, kEachLure, kLureKinds));
    // The sparkles are switched in the callback given to the opening effect. `look` is captured by
    // value, since it is a local of Show.
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, [this, look] {
                                    if (look) m_btnParticle->SetActive(look->sparkles);
                                }));
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_FirstPayGift::Close() {
    // The first call sets the flag and goes on; a repeated tap or escape returns here, without a
    // second sound or closing effect.
    if (std::exchange(m_isClosing, true)) return;
    ItemWindows::Play(UI_SOUND::PublicOut);
    m_btnParticle->SetActive(false);
    // The hook is taken out of the member before it is called, so neither Out nor a call from
    // within the hook itself can run it again.
    std::exchange(actOut, nullptr)();
    std::exchange(m_actFromBoardClose, nullptr)();
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_FirstPayGift::Out() {
    // Serves a window that goes out without Close; after Close the member is already empty.
    std::exchange(actOut, nullptr)();
    IView_Tiny::Out();
}

void ViewTiny_FirstPayGift::GiveGift() {
    for (const auto& [id, count] : kReward) {
        UserInfo::Instance().AddItem_Enhance(GeneralProp(id, count), true);
        DataEyeSDK::GetItem(id, count, "失败礼包产出");
    }
    int& state = UserInfo::UserData().m_eFirstPayState;
    // The order of these two tests matters. State 4 must end as 1, with the button still enabled;
    // with the tests swapped it would become 1 and then 2 in a single call.
    if (state == 1 || state == 3) state = 2;
    if (state == 4) state = 1;

    // Closed before the dialog is made, so the two windows do not compete.
    Close();
    // Switched off while the dialog is up; its answer below switches them on again, whichever
    // button is chosen.
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    if (UISceneManager::IsInGame()) ViewInner_InGameAction::Instance()->UpdateGiftState();
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->TitleText("_BuyComplete");
    dialog->ContentText("_FirstPay_GoToBag");
    dialog->Btn1Text("_Bag_Goto");
    // Captures nothing, because this window is destroyed on closing and may be gone when the
    // player answers. The dialog comes in as `self`.
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool yes) {
        ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
        self->Hide();
        // During a game a yes only hides the dialog; the bag opens from elsewhere alone.
        if (yes && !UISceneManager::IsInGame())
            ViewTiny_Bag::Instance()->ShowGotoInMy(-9999, BagViewItemType::Lure);
    };
    dialog->Show();
    UserInfo::Instance().firstInGame = false;
    UserInfo::SaveNow("FirstPayGift");
}

}  // namespace nv
