#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace nv {

class HitArea;

// Shows a beginner where the reel is: a hint blinks over it, and a tap on the water closes the dark in on it.
class textuiColl : public Component {
public:
    static inline Ref<textuiColl> instan;  // the one created last

    void MainColliderCtrl();
    void zqwtishi();  // a hint falls due

    Slot<Label> text{this, "text"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { text->GetNode().SetActive(false); }
    void OnUpdate() override;
    float NextHintDelay() const;
    void StandBackUnlessIdle();

    Slot<HitArea> mainCollider{this, "mainCollider"};
    Slot<Node> m_whileIdle{this, "whileIdle"};  // holds the other two

    int m_hintsShown = 0;
    bool m_isHintDue = false;
    bool m_isPointing = false;
};

}  // namespace nv
