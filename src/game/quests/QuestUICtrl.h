#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Decides when quest popups are shown.
class QuestUICtrl : public Component {
public:
    static inline Ref<QuestUICtrl> Instance;
    void TryShow();
    void SetReEnterScene(bool isReEntered);
    void ClearCurrOnSceneLoad();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace nv
