#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Each scene has one, which says what scene it is: "Main", "InGame" or "Aqua".
class SceneType : public Component {
public:
    static inline std::string SceneName;  // "wait" between two scenes

    void Describe(Fields& fields) override { fields("m_sceneName", m_sceneName); }

private:
    void OnCreate() override { SceneName = m_sceneName; }
    void OnDestroy() override { SceneName = "wait"; }

    std::string m_sceneName;
};

}  // namespace nv
