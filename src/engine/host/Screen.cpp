/*
 * Keeps one picture size for the process, 640 x 1136 until SetSize replaces it.
 */
#include "engine/host/Screen.h"

namespace nv::Screen {
namespace {

constexpr float kPhoneHeight = 1280;

int width = 640;
int height = 1136;

}  // namespace

int Width() {
    return width;
}
int Height() {
    return height;
}
Vec2 Size() {
    return {width, height};
}
float PhonePixelsPerPixel() {
    // Width plays no part: at height 1136 this gives about 1.13.
    return kPhoneHeight / height;
}

void SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

}  // namespace nv::Screen
