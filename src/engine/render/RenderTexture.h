#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace nv {

// A texture that a camera or a blit draws into, and that materials can show like any other.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool hasDepth = true)
        : Texture("RenderTexture", width, height, Format::Target), m_hasDepth(hasDepth) {}

    bool HasDepth() const { return m_hasDepth; }

private:
    bool m_hasDepth;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace nv
