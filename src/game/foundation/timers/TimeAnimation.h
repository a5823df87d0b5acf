#pragma once

#include "engine/core/Callback.h"

namespace nv {

// The progress of something being shown or hidden, from 0 (hidden) to 1, in real time. Its owner calls
// Update once a frame. A transition that is reversed goes back from where it is.
class TimeAnimation {
public:
    enum class Ani { BeginShow, EndShow, BeginHide, EndHide, Moving };
    using DelegateAni = Callback<float, Ani>;

    explicit TimeAnimation(float time_max, DelegateAni func = {})
        : m_time_max(time_max), m_delegateAni(std::move(func)) {}
    static TimeAnimation Empty() { return TimeAnimation(1); }

    bool IsShow() const { return m_show; }
    bool IsShowComplete() const { return m_show && m_stable; }
    bool IsHideComplete() const { return !m_show && m_stable; }
    float Max() const { return m_time_max; }
    void SetMax(float seconds) { m_time_max = seconds; }

    void Show(bool b);
    // At once, reporting both ends.
    void ShowJust();
    void HideJust();
    // From the very start, whatever the present state.
    void ForcedShow();
    void Update();

private:
    float Progress() const { return m_time_cur / m_time_max; }
    void Begin(bool show);
    void Settle(bool show);

    bool m_stable = true;
    bool m_show = false;
    float m_time_cur = 0;
    float m_time_max;
    double m_time_last = 0;
    DelegateAni m_delegateAni;
};

// How long the parts of windows take to slide and fade, in seconds.
namespace TimeAnimaCtrl {
inline constexpr float m_fTimeAchvIn = 0.5f;
inline constexpr float m_fTimeAchvOut = 0.5f;
inline constexpr float m_fTimeAchvSvIn = 0.5f;
inline constexpr float m_fTimeTopBarIn = 0.335f;
inline constexpr float m_fTimeTopBarOut = 0.335f;
inline constexpr float m_fTimeBtmBarIn = 0.3f;
inline constexpr float m_fTimeBtmBarOut = 0.335f;
inline constexpr float m_fTimeBgFade = 0.3f;
inline constexpr float m_fTimePartsIn_Aqua = 0.335f;
inline constexpr float m_fTimePartsOut_Aqua = 0.335f;
inline constexpr float m_fTimeTopBtmGap = 0.5f;  // between the top bar's slide and the bottom bar's
}  // namespace TimeAnimaCtrl

}  // namespace nv
