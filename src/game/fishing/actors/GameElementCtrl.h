#pragma once

#include <array>
#include <concepts>

#include "game/fishing/actors/ElementCtrl.h"

namespace nv {

class FishCtrl;
class LineCtrl;
class LureCtrl;
class RodCtrl;

// Sees to it that there is at most one rod, one lure, one line and one fish controller. It lasts for
// the whole run, and is enabled while it holds any.
class GameElementCtrl : public Component {
public:
    static Ref<GameElementCtrl> Instance() { return _instance; }

    // Destroys the controller of this kind at once, then adds a new one to `go`.
    template <std::derived_from<ElementCtrl> T>
    Ref<T> AddOnce(Node& go) {
        Ref<ElementCtrl>& slot = _Elements[CheckElementType<T>()];
        if (slot) slot->DestroyNow();
        const Ref<T> element = go.AddComponent<T>();
        slot = element;
        WakeUp(true);
        return element;
    }

    void Remove_One(const ElementCtrl& element);

private:
    template <class T>
    static constexpr int CheckElementType() {
        if (std::same_as<T, RodCtrl>) return 0;
        if (std::same_as<T, LureCtrl>) return 1;
        if (std::same_as<T, LineCtrl>) return 2;
        return 3;
    }

    void OnCreate() override { _instance = this; }
    void WakeUp(bool bAwake) { SetEnabled(bAwake); }

    static inline Ref<GameElementCtrl> _instance;
    std::array<Ref<ElementCtrl>, 4> _Elements;
};

}  // namespace nv
