#pragma once

#include "engine/core/Math.h"

// The size of the picture in pixels. Screen positions have their origin at the bottom left.
namespace nv::Screen {

int Width();
int Height();
Vec2 Size();

// How many pixels of a 720 x 1280 phone one pixel stands for. Gestures are judged in those.
float PhonePixelsPerPixel();

// For the host, before the first scene.
void SetSize(int width, int height);

}  // namespace nv::Screen
