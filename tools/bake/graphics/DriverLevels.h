#pragma once

#include <functional>

#include "engine/render/PixelFile.h"

namespace nv::bake {

// The smaller levels of a picture whose sides do not all halve evenly, made by this machine's graphics
// driver in an offscreen context of its own, as the game's driver would make them at its upload. Null when
// there is no driver to make them: such a picture is then baked at its full size only.
PixelFile::LevelMaker DriverLevels();

// Does the work in that context, on its thread, and throws what the work threw. False, with nothing done,
// when there is no driver.
bool OnTheDriver(std::function<void()> work);

}  // namespace nv::bake
