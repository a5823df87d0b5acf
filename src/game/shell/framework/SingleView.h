#pragma once

#include <concepts>

#include "engine/scene/Template.h"
#include "game/shell/framework/UI_ViewPool.h"

namespace nv {

// The one window of a class, from the template that has the class's name:
//
//   SingleView<ViewTiny_Setting>::Instance()->Show();
template <class T>
class SingleView {
public:
    // Asking creates the window, with all that its creation hook does. IsLifeOn and Existing do not.
    static Ref<T> Instance() {
        if (!s_view) s_view = Give().template As<T>();
        return s_view;
    }

    static Ref<T> Existing() { return s_view; }
    static bool IsLifeOn(bool needRunning = false) { return s_view && (!needRunning || s_view->Running()); }

    // Another one, which belongs to the caller.
    static Ref<T> New() { return GiveOnce().template As<T>(); }

    static bool TryKill() {
        if (!s_view) return false;
        std::exchange(s_view, nullptr)->Suicide();
        return true;
    }

private:
    // The window's template, declared wherever the window is asked for.
    static std::string Path() {
        if constexpr (std::derived_from<T, IView_UI>) return UI_ViewPool::SceneUIPath(TypeName<T>());
        if constexpr (std::derived_from<T, IView_Tiny>) return UI_ViewPool::TinyUIPath(TypeName<T>());
        return UI_ViewPool::InnerUIPath(TypeName<T>());
    }
    static inline const NeededTemplates s_template{[] { return std::vector{Path()}; },
                                                   "a window that the game opens by its class's name"};

    static Ref<IView> Give() {
        (void)&s_template;
        if constexpr (std::derived_from<T, IView_UI>) return UI_ViewPool::GiveSceneUI(TypeName<T>());
        if constexpr (std::derived_from<T, IView_Tiny>) return UI_ViewPool::GiveTinyUI(TypeName<T>());
        return UI_ViewPool::GiveInnerUI(TypeName<T>());
    }

    static Ref<IView> GiveOnce() {
        (void)&s_template;
        if constexpr (std::derived_from<T, IView_UI>) return UI_ViewPool::GiveSceneUI_OnceUse(TypeName<T>());
        if constexpr (std::derived_from<T, IView_Tiny>) return UI_ViewPool::GiveTinyUI_OnceUse(TypeName<T>());
        return UI_ViewPool::GiveInner_OnceUse(TypeName<T>());
    }

    static inline Ref<T> s_view;
};

}  // namespace nv
