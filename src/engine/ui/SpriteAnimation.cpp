/*
 * Turns elapsed real time into a position counted in frames, and gives the Sprite on the same node
 * the name at its whole part. Restart gathers the names and must find some before ShowFrame may
 * index them.
 */
#include "engine/ui/SpriteAnimation.h"

#include <algorithm>

#include "engine/io/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

namespace nv {

NV_COMPONENT(SpriteAnimation);

void SpriteAnimation::SetPrefix(const std::string& prefix) {
    if (prefix == m_prefix) return;
    m_prefix = prefix;
    Restart();
}

void SpriteAnimation::Restart() {
    m_position = 0;
    m_frames.clear();
    if (m_prefix.empty()) return;
    m_frames = Atlas::NamesStartingWith(m_prefix);
    if (m_frames.empty()) {
        Assets::ReportMissing("sprites " + m_prefix + "* of " + Path());
    } else {
        ShowFrame();
    }
}

bool SpriteAnimation::IsPlaying() const {
    return IsActiveAndEnabled() && m_position < float(m_frames.size());
}

void SpriteAnimation::Describe(Fields& fields) {
    fields("prefix", m_prefix);
    fields("fps", m_framesPerSecond);
    fields("loop", m_loop);
}

void SpriteAnimation::OnUpdate() {
    if (!IsPlaying()) return;
    m_position += Time::RealDelta() * m_framesPerSecond;
    if (m_loop) m_position = Repeat(m_position, float(m_frames.size()));
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    // Without a loop the last step can pass the end: position 5.2 of 5 names is clamped to index
    // 4, and IsPlaying is false from then on.
    GetComponent<Sprite>()->SetSprite(m_frames[Clamp(TruncToInt(m_position), 0, int(m_frames.size()) - 1)]);
}

}  // namespace nv
