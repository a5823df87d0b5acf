#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Lower queues are drawn first. Up to kLastOpaque, near things are drawn before far ones; above, far before
// near.
struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    static constexpr int kLastOpaque = 2500;
    static constexpr int kTransparent = 3000;
};

// A named way of drawing, as content/shaders/shaders.xml lists them: a program with its switches, and the
// blending and depth state that goes with it. Shaders live for the whole run, so a plain pointer may be kept.
struct Shader {
    enum class Blend { Opaque, Alpha, Additive };

    // Null when there is no shader of that name.
    static const Shader* Find(std::string_view name);
    // Throws when there is no shader of that name.
    static const Shader& Get(std::string_view name);
    // Every shader of shaders.xml, by name.
    static std::vector<std::string> Names();

    // The shader of sprites, pictures and text, and its grey twin.
    static const Shader& Sprite();
    static const Shader& GreySprite();

    // Whether the window's driver is still being readied for the ways the game draws now (GpuReadier): the
    // start's loading screen waits for it, and so does each change of scene after it. Never without a window
    // that is played in.
    static bool IsPreparing();
    // A new player's first place waits only for its own ways. The rest are readied behind it: by the
    // readying programs as they go on, and by the window once they are wanted, where no program gives them:
    // by the start before home, by the first place's quest while the player reads it, and by each change of
    // scene after the first place. From then on IsPreparing() counts the rest too.
    static void WantEveryWay();
    static bool IsEveryWayWanted();
    // Whether some ways of the rest are not readied yet, or readying programs still run.
    static bool HoldsWaysBack();
    // For the window's device: whether ways wanted now are left, and whether ways are held back.
    static void SetPreparing(bool preparing, bool holdsBack = false);

    std::string name;
    std::string program;
    std::string defines;  // separated by blanks
    Blend blend = Blend::Opaque;
    bool depthWrite = true;
    bool twoSided = false;
    bool fog = false;
    int renderQueue = RenderQueue::kGeometry;
};

// For template attributes: a shader's name.
bool FromText(std::string_view text, const Shader*& shader);

}  // namespace nv
