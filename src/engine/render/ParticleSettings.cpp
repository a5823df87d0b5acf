#include "engine/render/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace nv {

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("delay", delay);
    fields("duration", duration);
    fields("rate", rate);
    fields("burst", burst);
    fields("burstTimes", burstTimes);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("angle", angle);
    fields("radius", radius);
    fields("box", box);
    fields("space", space);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("colors", colors);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields("facing", facing);
    fields("aspect", aspect);
    fields("stretch", stretch);
    fields("sheet", sheet);
    fields("sheetCycles", sheetCycles);
}

bool FromText(std::string_view text, ParticleSettings::Range& range) {
    Vec2 ends{0, 0};
    if (!FromText(text, ends)) return false;
    range = {ends.x, ends.y};
    return true;
}

}  // namespace nv
