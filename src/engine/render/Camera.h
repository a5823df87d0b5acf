#pragma once

#include <vector>

#include "engine/physics/Ray.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"

namespace nv {

// Draws some layers as seen from its node, looking along z; the node's scale plays no part. Cameras draw
// from the lowest depth to the highest.
//
// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. The z of
// either is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", if any.
    static Ref<Camera> Main();
    // The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    bool Sees(Layer layer) const { return layers.Has(layer); }
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    View GetView() const;
    const Overlay& GetOverlay() const { return m_overlay; }

    void Describe(Fields& fields) override;

    float depth = 0;
    LayerMask layers;
    ClearMode clear = ClearMode::Color;
    Color background = kBlack;
    bool orthographic = false;
    float orthographicSize = 1;  // half the height
    float fieldOfView = 60;      // from bottom to top
    float nearClip = 0.1f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};
    RenderTexturePtr target;  // null is the screen
    bool blurred = false;     // blurs all that is on the screen once this camera has drawn

    // Once in every frame, drawn or not, after the late updates.
    Event<Overlay&> afterRender;

private:
    static void RunAfterRenderEvents();
    static const FrameStep s_frameStep;

    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfExtentAt(float distance) const;

    Overlay m_overlay;
};

}  // namespace nv
