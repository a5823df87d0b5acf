// Two components that templates put beside a button to animate its press.

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// Grows the button while it is pressed. Released at full size it snaps back, and earlier it shrinks back.
class OnclickBtnAnimation : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_fScaleMax", m_fScaleMax);
        fields("m_fScaleMin", m_fScaleMin);
        fields("m_fSpeed", m_fSpeed);
    }

private:
    enum class ScaleState { Wait, UpToMax, DownToMin };

    void OnCreate() override {
        SetScale(1);
        if (const Ref<ClickDad> target = GetComponent<ClickDad>()) {
            // Without a ClickDad on the node no press would ever arrive, so the component removes
            // itself.
            target->onPress_Act.Add(this, &OnclickBtnAnimation::_pressJudge);
        } else {
            Destroy();
        }
    }

    void OnEnable() override { SetScale(m_fScaleMin); }

    void OnUpdate() override {
        if (_eScaleState == ScaleState::Wait) return;
        const float goal = _eScaleState == ScaleState::UpToMax ? m_fScaleMax : m_fScaleMin;
        // With the default values, growing from 1 to 1.05 takes 0.05 seconds. The test below
        // counts on the last step landing exactly on the goal.
        SetScale(MoveTowards(_fCurrScale, goal, Time::Delta() * m_fSpeed));
        if (_fCurrScale == goal) _eScaleState = ScaleState::Wait;
    }

    void _pressJudge(bool isPress) {
        // Wait on a release means that the growth had finished, so the scale jumps to the minimum
        // and the next update has nothing left to shrink. A release during the growth finds
        // UpToMax instead and shrinks from the scale reached so far.
        if (_eScaleState == ScaleState::Wait) SetScale(m_fScaleMin);
        _eScaleState = isPress ? ScaleState::UpToMax : ScaleState::DownToMin;
    }

    void SetScale(float scale) {
        // Writes to the node only when the value differs from the last one set here; a scale given
        // to the node by other code goes unnoticed.
        if (std::exchange(_fCurrScale, scale) != scale) GetNode().SetLocalScale(scale);
    }

    float m_fScaleMax = 1.05f;
    float m_fScaleMin = 1;
    float m_fSpeed = 1;
    // Starts at 0 so that the first SetScale(1) counts as a change and reaches the node.
    float _fCurrScale = 0;
    ScaleState _eScaleState = ScaleState::Wait;
};
NV_COMPONENT(OnclickBtnAnimation);

// Fades a highlight in while the button is pressed.
class OnclickBtnColor : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_fNormalColor", m_fNormalColor);
        fields("m_fPressColor", m_fPressColor);
        fields("m_fDuration", m_fDuration);
    }

private:
    void OnCreate() override {
        // With no highlight there is nothing to colour, so presses are not listened to.
        if (!m_PressSprite) return;
        GetNode().SetLocalScale(1);
        if (const Ref<OnclickEnhance> target = GetComponent<OnclickEnhance>()) {
            target->onPress_Act.Add(this, &OnclickBtnColor::DoColor);
        }
    }

    void DoColor(bool isPress) {
        TweenColor(m_PressSprite, isPress ? m_fPressColor : m_fNormalColor, m_fDuration);
    }

    OptionalSlot<Widget> m_PressSprite{this, "m_PressSprite"};
    // The same white as the pressed colour but fully transparent, so by default only the alpha
    // changes.
    Color m_fNormalColor = kWhite.WithAlpha(0);
    Color m_fPressColor = kWhite;
    float m_fDuration = 0.2f;
};
NV_COMPONENT(OnclickBtnColor);

}  // namespace nv
