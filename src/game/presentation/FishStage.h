#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Shows one swimming fish inside a window, side on and facing left, above the window's widgets.
class FishStage : public Component {
public:
    struct Pose {
        float scale;
        Vec3 position;
        const char* shader = "Mobile/Diffuse";
        int renderQueue = 3200;
    };

    // Replaces the fish shown before. Empty for a fish that has no model.
    Ref<Node> Show(const std::string& fishId, const Pose& pose);

    // Turns the fish that is showing into a shadow.
    void ShowAsShadow(Color tint, const char* texture = nullptr);

    // Made on first use.
    Ref<Node> PlayBubbles();

    // The scale that the fish table gives a species in the place and challenge windows.
    static float ShowcaseScale(const std::string& fishId);

private:
    Ref<Node> m_fish;
    Ref<Node> m_bubbles;
};

}  // namespace nv
