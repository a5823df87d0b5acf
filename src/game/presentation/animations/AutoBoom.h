#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// Makes several nodes throb together, for half of every second.
class AutoBoom : public Component {
public:
    // All three take effect in the next update.
    void AddTo(Ref<Node> target) { m_joining.push_back(target); }
    void AddTo(const std::vector<Ref<Node>>& targets);
    void RemoveTo(Ref<Node> target) { m_leaving.push_back(target); }

    void Describe(Fields& fields) override { fields("m_vAutoBoomScale", m_vAutoBoomScale); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Throb();

    Slots<Node> ListTarget{this, "ListTarget"};  // those that it starts with
    std::vector<Ref<Node>> m_targets;
    std::vector<Ref<Node>> m_joining;
    std::vector<Ref<Node>> m_leaving;
    Vec3 m_vAutoBoomScale = kOne;
    float m_fElapsedTime = 0;
    bool m_bScaleAni = false;
    bool m_bScaleUp = false;
};

}  // namespace nv
