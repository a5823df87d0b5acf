/*
 * Sorts the screen by its width-to-height ratio, stretches widgets to the screen and shrinks
 * sheets that would overhang it. DecideFitMode stores its option and scale for others to read,
 * while the widget helpers work from PreStart's screen size.
 */
#include "game/shell/framework/FitMode.h"

#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/ui/Widget.h"
#include "game/devtools/DebugSwitch.h"
#include "game/shell/framework/IView.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float m_fAspcetHighX = 0.46f;
constexpr float m_fAspcetUniversal = 0.56f;
constexpr float m_fAspectHigh = 0.6f;
constexpr float m_fAspectHigher = 0.7f;
constexpr float kDesignWidth = 640;

}  // namespace

NV_COMPONENT(FitMode);

void FitMode::DecideFitMode() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    eFitOption = FitOption::Aspect_Universal;
    // Later tests override earlier ones, so the limits must stay in rising order. A ratio of 0.5
    // ends as HighX, 0.5625 as Universal, 0.65 as High and 0.75 as Higher.
    if (aspect > m_fAspcetHighX) eFitOption = FitOption::Aspect_HighX;
    if (aspect > m_fAspcetUniversal) eFitOption = FitOption::Aspect_Universal;
    if (aspect > m_fAspectHigh) eFitOption = FitOption::Aspect_High;
    if (aspect > m_fAspectHigher) eFitOption = FitOption::Aspect_Higher;
    // A screen of ratio 0.75 gives 0.56 / 0.75, about 0.75; narrower ones than 0.56 give more than
    // 1.
    m_fScaleRadio = m_fAspcetUniversal / aspect;
    if (DebugSwitch::IosLog) {
        Log::Info(" curent fDeviceAspect : {}", aspect);
        Log::Info("FitMode : {}  scaleRadio : {}", EnumName(eFitOption), m_fScaleRadio);
    }
}

void FitMode::FitScreenSize(Widget& tex) {
    tex.SetSize({PreStart::ScreenWidth(), PreStart::ScreenHeight()});
}

void FitMode::FitScreenSizeW(Widget& tex) {
    tex.SetWidth(PreStart::ScreenWidth());
}

void FitMode::ScaleToScreenSize(Widget& tex) {
    const float factor = PreStart::ScreenWidth() / kDesignWidth;
    // On a screen 960 wide the factor is 1.5: width 101 becomes 151, cut to a whole number, and x
    // 20 becomes 30. It scales the current values, so a second call would scale them again.
    tex.SetWidth(std::trunc(factor * tex.Width()));
    tex.GetNode().SetLocalX(factor * tex.GetNode().LocalPosition().x);
}

NV_COMPONENT(FitOnShortScreen);

void FitOnShortScreen::OnStart() {
    Node& sheet = GetNode();
    const Ref<Widget> widget = sheet.GetComponent<Widget>();
    if (!widget) return;
    Box box = widget->Bounds();
    for (const Node* child : sheet.ChildSpan()) {
        // The ribbon and close button may stick out past the sheet's own bounds, so they are
        // counted if active.
        if (child->IsActive() && (child->Name() == ribbon || child->Name() == "close"))
            box.Include(ContentBounds(*child).Transformed(LocalMatrix(*child)));
    }
    // Where the sheet's centre stands in its window, whose centre is the screen's (a window waiting to open
    // stands aside, and an opening effect may be scaling it meanwhile).
    float centre = sheet.LocalPosition().y;
    for (Ref<Node> node = sheet.Parent(); node && !node->GetComponent<IView>(); node = node->Parent())
        centre += node->LocalPosition().y;
    const float half = PreStart::fScrrenHeight() / 2 - kMargin;
    const float scale = sheet.LocalScale().y;
    const float above = box.max.y * scale;
    const float below = -box.min.y * scale;
    float fit = 1;
    // With half 500, centre 100 and 500 above, the top would reach 600, so fit becomes 400 / 500 =
    // 0.8. The lower edge is tested likewise and the smaller factor wins. A sheet that fits keeps
    // its scale.
    if (above > 0 && centre + above > half) fit = std::min(fit, (half - centre) / above);
    if (below > 0 && centre - below < -half) fit = std::min(fit, (half + centre) / below);
    if (fit < 1) sheet.SetLocalScale(sheet.LocalScale() * fit);
}

}  // namespace nv
