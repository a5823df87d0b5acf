#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

class Widget;

// By width over height: Universal is 9:16, HighX a taller phone, High 2:3 and Higher a tablet.
enum class FitOption { Aspect_Universal, Aspect_High, Aspect_Higher, Aspect_HighX };

// Decides once, as the boot scene wakes, what shape of screen this is. Windows read the class and
// move or scale their parts with the functions here.
class FitMode : public Component {
public:
    static inline FitOption eFitOption = FitOption::Aspect_Universal;
    static inline float m_fScaleRadio = 1;  // the design's aspect over the screen's

    static constexpr float m_fIpadScaleRadio = 0.85f;
    static constexpr float m_fAquaFitDis = 40;

    static void DecideFitMode();

    static void FitPosX(Node& tm, float posX) { tm.SetLocalX(posX); }
    static void FitPosY(Node& tm, float posY) { tm.SetLocalY(posY); }
    static void FitPosXY(Node& tm, float posX, float posY) {
        tm.SetLocalPosition({posX, posY, tm.LocalPosition().z});
    }

    static void FitAspectHighScale(Node& tm) { tm.SetLocalScale(tm.LocalScale().x * m_fScaleRadio); }
    static void FitScaleX(Node& tm, float fScaleX) {
        tm.SetLocalScale(tm.LocalScale() * Vec3(fScaleX, 1, 1));
    }
    static void FitScaleY(Node& tm, float fScaleY) {
        tm.SetLocalScale(tm.LocalScale() * Vec3(1, fScaleY, 1));
    }
    static void FitScale(Node& tm, float fScale) { tm.SetLocalScale(tm.LocalScale() * fScale); }

    static void FitScreenSize(Widget& tex);
    static void FitScreenSizeW(Widget& tex);
    // Spreads a widget laid out for 640 units over a wider screen.
    static void ScaleToScreenSize(Widget& tex);

private:
    void OnCreate() override { DecideFitMode(); }
};

// On a popup's sheet: on a screen shorter than the sheet with its title, in interface units, shrinks the
// sheet about its own centre until the title's top and the sheet's bottom are both on the screen.
class FitOnShortScreen : public Component {
public:
    static constexpr float kMargin = 8;

    std::string ribbon = "title";  // the child that rises above the sheet

    void Describe(Fields& fields) override { fields("ribbon", ribbon); }
    void OnStart() override;
};

}  // namespace nv
