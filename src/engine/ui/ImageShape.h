#pragma once

#include "engine/ui/Box.h"

namespace nv {

struct SpriteFrame;
struct WidgetMesh;

// Sliced keeps the borders of a sprite that has any, and otherwise stretches like Simple. Fitted draws the
// whole image in its own shape, as large as the rectangle holds it, in the rectangle's middle.
enum class ImageMode { Sliced, Simple, Tiled, Fitted };

// The way a partly filled image grows. The round ones start at twelve o'clock.
enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

enum class Flip { None, X, Y, Both };

// How an image is laid over a widget's rectangle.
struct ImageShape {
    void Build(const SpriteFrame& frame, const Box& box, Color color, WidgetMesh& mesh) const;

    ImageMode mode = ImageMode::Sliced;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    bool squeeze =
        false;  // a straight fill shortens the whole image, round ends and all, instead of cutting it
    Flip flip = Flip::None;
};

}  // namespace nv
