#include <array>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/home/UI_HouseMenu.h"

namespace nv {
namespace {

constexpr float kFoldSeconds = 0.5f;
constexpr float kSettleAfterFold = 0.2f;
constexpr float kPitch = 130;
constexpr int kButtonsInRow = 2;  // the others stand in a column
// The folding buttons' captions are wider than the toggle's: they go as their buttons start to slide under
// it, and come back once the buttons are out from under it.
constexpr float kCaptionFade = 0.1f;
constexpr float kCaptionsClearAfter = 0.36f;

void ShowCaption(const Node& button, bool unfold) {
    const Ref<Label> caption = button.Find<Label>("text");
    if (!caption) return;
    KillTweens(caption);
    caption->SetAlpha(0);
    if (unfold) TweenAlpha(caption, 1, kCaptionFade).SetDelay(kCaptionsClearAfter);
}

}  // namespace

// Outwards from the toggle: first the row, then the column.
std::array<Ref<OnclickOriginal>, 5> UI_HouseMenu::FoldingButtons() const {
    return {m_btnAchv, m_btnStore, m_btnChest, m_btnActivity, m_btnHelp};
}

void UI_HouseMenu::_BtnBottomCtrl() {
    eFunctionType == FunctionType::Open ? CloseFunc() : OpenFunc();
}

void UI_HouseMenu::OpenFunc() {
    eFunctionType = FunctionType::Open;
    m_folding.Stop();
    m_folding = StartRoutine(SetAct(true));
}

void UI_HouseMenu::CloseFunc() {
    eFunctionType = FunctionType::Close;
    m_folding.Stop();
    m_folding = StartRoutine(SetAct(false));
}

void UI_HouseMenu::SetCanClickBtn(bool click) {
    for (const Ref<OnclickOriginal>& button : FoldingButtons()) {
        button->GetNode().GetOrAddComponent<HitArea>()->SetEnabled(click);
    }
}

// The buttons are children of the two strips, so the toggle lies at minus a strip's position.
void UI_HouseMenu::PlayFunctionShowAnima(bool unfold) {
    SetCanClickBtn(unfold);
    const float pitch = unfold ? kPitch : 0;
    float x = -m_twAlFuncH->GetNode().LocalPosition().x;
    float y = -m_twAlFuncV->GetNode().LocalPosition().y;
    for (int place = 0; const Ref<OnclickOriginal>& button : FoldingButtons()) {
        ShowCaption(button->GetNode(), unfold);
        if (place++ < kButtonsInRow) {
            TweenX(button->GetNode(), x += pitch, kFoldSeconds);
        } else {
            TweenY(button->GetNode(), y += pitch, kFoldSeconds);
        }
    }
    for (Tweener* tweener : {m_twRoFunc.Get(), m_twAlFuncV.Get(), m_twAlFuncH.Get()}) {
        unfold ? tweener->PlayReverse() : tweener->PlayForward();
    }
}

Routine UI_HouseMenu::SetAct(bool bActive) {
    PlayFunctionShowAnima(bActive);
    co_await (bActive ? NextFrame() : Seconds(kFoldSeconds));
    for (const Ref<OnclickOriginal>& button : FoldingButtons()) button->GetNode().SetActive(bActive);
    co_await Seconds(bActive ? kFoldSeconds : kSettleAfterFold);
    SetCanClickBtn(true);
}

}  // namespace nv
