#pragma once

#include "game/shell/startup/TitleScreen.h"

namespace nv {

// Covers the game for a second after a cloud save has replaced the player's, then destroys itself.
class View_ReLoading : public TitleScreen {
public:
    static Ref<View_ReLoading> Instance();  // makes it, if need be

    void ReLoad() { StartRoutine(CountUp()); }
    void UpdateProgress(int index, int max);
    void Show();

private:
    void OnCreate() override;
    Routine CountUp();

    static inline Ref<View_ReLoading> _instance;
};

}  // namespace nv
