/*
 * Lays a sprite frame over a rectangle as textured quads. For straight fills each axis is cut into
 * strips, which are mirrored, squeezed and trimmed in that order, and each pair of a row and a
 * column becomes one box. Round fills take a separate path that draws a fan and ignores the
 * borders and tiling.
 */
#include "engine/ui/ImageShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/WidgetMesh.h"

namespace nv {
namespace {

// A stretch of one axis: where it lies in the widget, and what it shows of the frame, both from 0 to 1.
struct Strip {
    float from, to;
    float frameFrom, frameTo;
};

std::vector<Strip> Cut(ImageMode mode, const SpriteFrame& frame, int axis, float length) {
    const float natural = frame.size[axis];
    const float low = frame.borderMin[axis];
    const float high = frame.borderMax[axis];
    if (mode == ImageMode::Sliced && low + high > 0) {
        // A frame 30 long with borders of 10, drawn 60 long, gets strips ending at 1/6, 5/6 and 1.
        // At length 10 the room is 20, so each border takes half and the middle has no length;
        // Trim drops it.
        const float room = std::max(length, low + high);  // borders shrink when they do not fit
        return {{0, low / room, 0, low / natural},
                {low / room, 1 - high / room, low / natural, 1 - high / natural},
                {1 - high / room, 1, 1 - high / natural, 1}};
    }
    // A tiny or zero size would give a flood of tiles or a loop without end, so such frames are
    // stretched instead.
    if (mode == ImageMode::Tiled && natural >= 1) {
        std::vector<Strip> tiles;
        for (float start = 0; start < length; start += natural) {
            // The last tile is cut, not shrunk: size 40 over length 100 gives two whole tiles and
            // one showing 0 to 0.5.
            const float shown = std::min(natural, length - start);
            tiles.push_back({start / length, (start + shown) / length, 0, shown / natural});
        }
        return tiles;
    }
    return {{0, 1, 0, 1}};
}

void Mirror(std::vector<Strip>& strips) {
    for (Strip& strip : strips) {
        // Places stay in rising order, which Trim relies on; only the frame's ends swap. 0 to 0.25
        // showing 0 to 0.5 becomes 0.75 to 1 showing 0.5 to 0.
        strip = {1 - strip.to, 1 - strip.from, strip.frameTo, strip.frameFrom};
    }
}

void Squeeze(std::vector<Strip>& strips, float from, float to) {
    for (Strip& strip : strips) {
        strip.from = std::lerp(from, to, strip.from);
        strip.to = std::lerp(from, to, strip.to);
    }
}

void Trim(std::vector<Strip>& strips, float from, float to) {
    // Also removes strips without length, which would make frameAt divide by zero.
    std::erase_if(strips,
                  [&](const Strip& strip) { return std::max(strip.from, from) >= std::min(strip.to, to); });
    for (Strip& strip : strips) {
        // Works on a copy, since strip's own ends change before both frame ends are computed.
        const auto frameAt = [whole = strip](float place) {
            return std::lerp(whole.frameFrom, whole.frameTo, (place - whole.from) / (whole.to - whole.from));
        };
        strip.from = std::max(strip.from, from);
        strip.to = std::min(strip.to, to);
        strip.frameFrom = frameAt(strip.from);
        strip.frameTo = frameAt(strip.to);
    }
}

bool Flips(Flip flip, int axis) {
    return flip == Flip::Both || flip == (axis == 0 ? Flip::X : Flip::Y);
}

// A fan of up to eight triangles, each from the centre to half a side.
void BuildRound(const ImageShape& shape, const Box& frameUv, const Box& box, Color color, WidgetMesh& mesh) {
    constexpr int kSectors = 8;
    const float turn = (shape.fill == Fill::Clockwise ? 2 : -2) * kPi;
    const auto vertex = [&](Vec2 share) {
        // A flip changes what is shown, not the way the fill turns.
        const Vec2 shown(Flips(shape.flip, 0) ? 1 - share.x : share.x,
                         Flips(shape.flip, 1) ? 1 - share.y : share.y);
        return QuadVertex{Vec3(box.At(share), 0), frameUv.At(shown), color};
    };
    const auto rim = [&](float amount) {
        const Vec2 ray(std::sin(amount * turn), std::cos(amount * turn));
        // Dividing by the longer component pushes the point out to the rectangle's edge: an eighth
        // of a clockwise turn lands exactly on the top right corner. Sectors therefore end at
        // corners and side middles, and their outer edges are straight.
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const QuadVertex centre = vertex({0.5f, 0.5f});
    for (float from = 0; from < shape.fillAmount; from += 1.0f / kSectors) {
        // The centre is given twice, which makes the quad a triangle.
        mesh.AddQuad({centre, rim(from), rim(std::min(from + 1.0f / kSectors, shape.fillAmount)), centre});
    }
}

}  // namespace

void ImageShape::Build(const SpriteFrame& frame, const Box& box, Color color, WidgetMesh& mesh) const {
    if (box.Size().x <= 0 || box.Size().y <= 0) {
        return;
    }
    if (mode == ImageMode::Fitted && frame.size.x > 0 && frame.size.y > 0) {
        const float scale = std::min(box.Size().x / frame.size.x, box.Size().y / frame.size.y);
        ImageShape simple = *this;
        simple.mode = ImageMode::Simple;
        // The fill then runs over the fitted image, not over the whole rectangle. A 200 by 100
        // frame in a 100 by 100 box is drawn 100 by 50.
        return simple.Build(frame, Box::Around(box.Center(), frame.size * scale), color, mesh);
    }
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        BuildRound(*this, frame.uv, box, color, mesh);
        return;
    }
    const auto strips = [&](int axis, Fill rising, Fill falling) {
        // Fill::Left at 0.3 keeps 0.7 to 1; the axis that the fill does not concern keeps 0 to 1.
        const float from = fill == falling ? 1 - fillAmount : 0;
        const float to = fill == rising ? fillAmount : 1;
        // Squeezed images are cut for their shortened length, so borders keep their size as long
        // as they fit.
        std::vector<Strip> cut = Cut(mode, frame, axis, box.Size()[axis] * (squeeze ? to - from : 1));
        if (Flips(flip, axis)) Mirror(cut);
        if (squeeze) Squeeze(cut, from, to);
        Trim(cut, from, to);
        return cut;
    };
    const std::vector<Strip> columns = strips(0, Fill::Right, Fill::Left);
    for (const Strip& row : strips(1, Fill::Up, Fill::Down)) {
        for (const Strip& column : columns) {
            mesh.AddBox(
                {box.At({column.from, row.from}), box.At({column.to, row.to})},
                {frame.uv.At({column.frameFrom, row.frameFrom}), frame.uv.At({column.frameTo, row.frameTo})},
                color);
        }
    }
}

}  // namespace nv
