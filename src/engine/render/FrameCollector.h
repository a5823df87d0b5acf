#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace nv {

// The first half of drawing a frame: asks every camera what it sees, and sorts that into draw lists.
// It needs no graphics context, and keeps its memory from frame to frame.
class FrameCollector {
public:
    // One list for each camera, in drawing order. Good until the next call, or until game code runs.
    std::span<const DrawList> Collect();

    // Of the frame collected last.
    int DrawCalls() const { return m_drawCalls; }

private:
    std::vector<DrawList> m_lists;
    int m_drawCalls = 0;
};

}  // namespace nv
