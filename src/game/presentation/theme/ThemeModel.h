#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace nv {

// The two phases of something that alternates.
enum class ThemeState { State_1, State_2 };

// One flat picture of a theme.
struct ThemeLayer {
    const char* name;
    Vec3 position;
    Vec3 scale;
    Vec3 eulerAngles;
    const char* shader = "Transparent/Diffuse";

    Ref<Node> node;  // once built
    MaterialPtr material;

    void Build(Ref<Node> parent, TexturePtr picture);
};

// Where the pieces of the seasonal theme stand, relative to the scene's origin.
struct ThemeModel {
    ThemeLayer BG_1{"BG_1", {0.33f, 5.17f, 21.77f}, {3, 1, 1.66f}, {-90, 0, 0}};
    ThemeLayer BG_2{"BG_2", {0.94f, -1, 19.4f}, {-2, 1, -0.65f}, {-72, 0, 0}};
    ThemeLayer Clouds{
        "Clouds", {-0.23f, -8.57f, 15.72f}, {3, 1, 2.4f}, {19.25f, 180, 0}, "Custom/ChallengeAlpha"};
    ThemeLayer Snow{"Snow", {-1.21f, 3.47f, 6.42f}, {0.85f, 1, 1}, {5, 80, 125}, "Custom/ChallengeAlpha"};
    ThemeLayer Moon{"Moon", {-3.57f, 1.48f, 17.2f}, {0.68f, 1, 0.5f}, {-74.25f, 0.38f, 1.91f}};
    ThemeLayer Tower{"Tower", {0.65f, -0.55f, 17.7f}, {-1, 1, -0.53f}, {-78.89f, -6.61f, 6.7f}};
    ThemeLayer SantaClaus{"SantaClaus", {-7.5f, 1.75f, 19}, {-0.3f, 1, -0.3f}, {-57, 36, -31}};
    ThemeLayer Sleigh{"Sleigh",
                      {0.013f, -0.55f, 0.675f},
                      {0.13f, 1, 0.16f},
                      {32, 180, 0}};  // relative to the boat's parent
};

}  // namespace nv
