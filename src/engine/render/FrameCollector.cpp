/*
 * Fills one sorted draw list for each camera whose picture will remain, and counts the draw calls.
 */
#include "engine/render/FrameCollector.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace nv {
namespace {

bool CoversScreen(const Ref<Camera>& camera) {
    return !camera->target && camera->clear == ClearMode::Color && camera->viewport == Rect{0, 0, 1, 1};
}

// Leaves out the cameras whose picture a later one would wipe away.
std::vector<Ref<Camera>> VisibleCameras() {
    std::vector<Ref<Camera>> visible;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with a target stay, as clearing the screen does not touch their textures. With
        // one for the screen, one for a texture and then one that covers the screen, the last two
        // remain.
        if (CoversScreen(camera))
            std::erase_if(visible, [](const Ref<Camera>& earlier) { return !earlier->target; });
        visible.push_back(camera);
    }
    return visible;
}

void Fill(DrawList& list, const Camera& camera) {
    list.Begin(camera.GetView());
    for (const Ref<Drawable>& drawable : LiveList<Drawable>::All()) {
        if (camera.Sees(drawable->GetNode().GetLayer()))
            Guard(drawable.Get(), [&] { drawable->Submit(list); });
    }
    camera.GetOverlay().Submit(list);
    list.Sort();
}

}  // namespace

std::span<const DrawList> FrameCollector::Collect() {
    const std::vector<Ref<Camera>> cameras = VisibleCameras();
    // The lists only grow in number, so that their memory is reused when cameras come and go. The
    // span returned covers those filled now, and holds until the next call.
    m_lists.resize(std::max(m_lists.size(), cameras.size()));
    m_drawCalls = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Fill(m_lists[i], *cameras[i]);
        m_drawCalls += static_cast<int>(m_lists[i].Size());
    }
    return std::span(m_lists).first(cameras.size());
}

}  // namespace nv
