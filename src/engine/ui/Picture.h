#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/ImageWidget.h"

namespace nv {

class Texture;

// Draws a whole texture: a backdrop, a fish's portrait, what a camera saw. Without one it draws nothing.
class Picture : public ImageWidget {
public:
    const std::shared_ptr<Texture>& GetTexture() const;
    void SetTexture(std::shared_ptr<Texture> texture);
    // By asset path; a picture that does not exist is a missing asset, and one that cannot be opened now is
    // tried again at each frame until it can. An empty path clears it.
    void Load(std::string_view path);

    // The part that is shown, with (0, 0) at the bottom left and (1, 1) at the top right.
    Rect UvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { ChangeLook(m_uv, uv); }

    // By name; empty for the usual one.
    void SetShader(const std::string& name) { ChangeLook(m_shader, name); }

    void Describe(Fields& fields) override;
    // Only a picture that shows: one in a hidden part of a window may never be shown.
    void AskForPictures() const override;

protected:
    void OnCreate() override { GetTexture(); }
    Vec2 ContentSize() const override;
    void BuildMesh(WidgetMesh& mesh, float density) override;
    bool IsMeshOutdated(float) const override { return !m_pathToLoad.empty(); }

private:
    mutable std::string m_pathToLoad;
    mutable std::shared_ptr<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
    std::string m_shader;
};

// A rectangle of one colour: a veil behind a popup, a flash, a rule.
class Solid : public Widget {
protected:
    void BuildMesh(WidgetMesh& mesh, float density) override;
};

}  // namespace nv
