/*
 * Lists the enabled cameras and converts between world, viewport and screen points. The node's
 * rotation and position take a point into camera space, where HalfExtentAt gives half the visible
 * width and height at its depth. The screen conversions go through the viewport ones and
 * PixelRect, and ScreenPointToRay builds on them. OnEnable and OnDisable keep up the live list
 * that Main and All read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Screen.h"
#include "engine/scene/LiveList.h"

namespace nv {

NV_COMPONENT(Camera);

const FrameStep Camera::s_frameStep(Phase::AfterCamera, &Camera::RunAfterRenderEvents);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : LiveList<Camera>::All()) {
        if (camera->GetNode().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : LiveList<Camera>::All()) {
        // Goes in after cameras of equal depth, so ties keep the order of the live list.
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, depthOf), camera);
    }
    return cameras;
}

void Camera::RunAfterRenderEvents() {
    for (const Ref<Camera>& camera : All()) {
        // All returns a copy, and a handler may disable or destroy a camera further on in it, so
        // each is checked again when its turn comes.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        camera->m_overlay.Clear();
        camera->afterRender(camera->m_overlay);
    }
}

void Camera::Describe(Fields& fields) {
    fields("depth", depth);
    fields("layers", layers);
    fields("clear", clear);
    fields("background", background);
    fields("orthographic", orthographic);
    fields("size", orthographicSize);
    fields("fov", fieldOfView);
    fields("near", nearClip);
    fields("far", farClip);
    fields("viewport", viewport);
    fields("blurred", blurred);
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(*this);
    m_overlay.Clear();
}

// Rounds the edges, not the size, so that viewports sharing an edge meet without a gap. On a width
// of 1001, 0.25 to 0.75 becomes 250 to 751.
Rect Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return Rect::Between(glm::round(glm::max(viewport.Min(), 0.0f) * size),
                         glm::round(glm::min(viewport.Max(), 1.0f) * size));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // At least one pixel each way keeps the ratio finite and above 0 when the rectangle is empty.
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

// With a field of view of 60 and a distance of 10, half the height is 10 * tan(30°), about 5.77.
// An orthographic camera ignores the distance.
Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    const Vec2 half = HalfExtentAt(nearClip);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::WorldToCameraMatrix() const {
    // The translation applies to a point first and the rotation second; the conjugate undoes a
    // unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 half = HalfExtentAt(local.z);
    // In perspective the view has no extent in the camera's own plane, so there is nothing to
    // divide by.
    if (half.y == 0) return kZero;
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    const Vec3 inViewport = WorldToViewportPoint(point);
    return {pixels.Min() + Vec2(inViewport) * pixels.Size(), inViewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z});
}

// Joins the points under one pixel on the near and far planes, which suits both projections:
// orthographic rays come out parallel, perspective ones spread.
Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

View Camera::GetView() const {
    const Rect pixels = PixelRect();
    Mat4 toWorld = glm::mat4_cast(GetNode().Rotation());
    toWorld[3] = Vec4(GetNode().Position(), 1);
    return {.toWorld = toWorld,
            .projection = ProjectionMatrix(),
            .orthographic = orthographic,
            .viewport = glm::ivec4(pixels.Min(), glm::max(pixels.Size(), 0.0f)),
            .clear = clear,
            .background = background,
            .target = target.get(),
            .blurred = blurred};
}

}  // namespace nv
