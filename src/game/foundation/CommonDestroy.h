#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Destroys its node after some game time. It is idle until told to begin.
class CommonDestroy : public Component {
public:
    void Initialize(bool begin, float timer, float reload);
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    static constexpr float kDefaultSeconds = 7;

    bool m_beginTimer = false;
    float m_fTimer = kDefaultSeconds;
    float m_fOriginalTimer = kDefaultSeconds;
};

}  // namespace nv
