#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"

namespace nv {

class Label;
class Sprite;

// The game's buttons. On top of the engine's they swap their sprite while pressed or disabled, know
// their label (the child "text"), and let the finger through while disabled.
//
//   m_btnClose->onClick.Set(this, &ViewTiny_Setting::Close);
//
// A window sets onClick and onPress. Companions that must not be displaced add to the _Act events,
// which follow them.
class ClickDad : public Button {
public:
    void CallClick() { ClickJudge(); }  // as if tapped, without the press

    bool isEnabled() const;
    void SetIsEnabled(bool enabled);

    void SetText(std::string_view content, bool fromLocalization = false);
    Ref<Label> Text() const;
    Ref<nv::Sprite> Sprite() const { return Face(); }

    void Describe(Fields& fields) override;

    Event<> onClick_Act;
    Event<bool> onPress_Act;
    Event<> onDoubleClick;

    // Sprite names. With no m_strDisable a disabled button keeps its look.
    std::string m_strDefault;
    std::string m_strPress;
    std::string m_strDisable;

protected:
    void OnCreate() override;
    void OnPress(bool isPressed) override;
    void OnDoubleClick() override { onDoubleClick(); }
    void ClickJudge();
};

// The usual button: any release over it is a click, however far the finger has strayed meanwhile.
class OnclickEnhance : public ClickDad {
public:
    static Ref<OnclickEnhance> Get(Node& node) { return node.GetOrAddComponent<OnclickEnhance>(); }

protected:
    void OnPress(bool isPressed) override;
};

// A button that a drag does not click.
class OnclickOriginal : public ClickDad {
public:
    static Ref<OnclickOriginal> Get(Node& node) { return node.GetOrAddComponent<OnclickOriginal>(); }

protected:
    void OnClick() override { ClickJudge(); }
};

}  // namespace nv
