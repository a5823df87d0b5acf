/*
 * Turns presses into sprite changes and click events for the game's buttons. OnPress handles the
 * look and the press events, and ClickJudge raises onClick before onClick_Act. OnclickEnhance
 * calls it on release, OnclickOriginal from the engine's click.
 */
#include "game/shell/framework/ClickDad.h"

#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr Color kDisabledText{0.5f, 0.5f, 0.5f, 1};

}  // namespace

NV_COMPONENT(OnclickEnhance);
NV_COMPONENT(OnclickOriginal);

bool ClickDad::isEnabled() const {
    const Ref<HitArea> area = GetComponent<HitArea>();
    // A button without a hit area counts as enabled if the component itself is.
    return IsEnabled() && (!area || area->IsEnabled());
}

void ClickDad::SetIsEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    GetNode().GetOrAddComponent<HitArea>()->SetEnabled(enabled);
    // Without a disabled sprite the label keeps its colour as well, since the recolouring comes
    // after this return.
    if (!Sprite() || m_strDisable.empty()) return;
    // Must happen before the first swap, or the normal look could not be restored.
    if (m_strDefault.empty()) m_strDefault = Sprite()->SpriteName();
    Sprite()->SetSprite(enabled ? m_strDefault : m_strDisable);
    if (Text()) Text()->SetColor(enabled ? kWhite : kDisabledText);
}

void ClickDad::SetText(std::string_view content, bool fromLocalization) {
    if (Text()) Text()->SetText(fromLocalization ? LocalizationFish::Get(content) : std::string(content));
}

Ref<Label> ClickDad::Text() const {
    return GetNode().Find<Label>("text");
}

void ClickDad::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("m_strDefault", m_strDefault);
    fields("m_strPress", m_strPress);
    fields("m_strDisable", m_strDisable);
}

void ClickDad::OnCreate() {
    Button::OnCreate();
    if (m_strDefault.empty() && Sprite()) m_strDefault = Sprite()->SpriteName();
}

void ClickDad::OnPress(bool isPressed) {
    ShowPressed(isPressed);
    if (!m_strPress.empty() && Sprite()) Sprite()->SetSprite(isPressed ? m_strPress : m_strDefault);
    onPress(isPressed);
    onPress_Act(isPressed);
}

void ClickDad::ClickJudge() {
    onClick();
    onClick_Act();
}

void OnclickEnhance::OnPress(bool isPressed) {
    ClickDad::OnPress(isPressed);
    // Releasing elsewhere, even over another button, cancels the click.
    if (!isPressed && Pointer::ReleasedOver() == &GetNode()) ClickJudge();
}

}  // namespace nv
