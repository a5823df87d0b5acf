#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// Runs its node's Sprite through all the sprites whose names start with a prefix, in real time.
class SpriteAnimation : public Component {
public:
    const std::string& Prefix() const { return m_prefix; }
    // Starts over if the prefix is new.
    void SetPrefix(const std::string& prefix);
    void SetFramesPerSecond(float rate) { m_framesPerSecond = rate; }

    void Restart();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

private:
    void ShowFrame();

    std::string m_prefix;
    float m_framesPerSecond = 12;
    bool m_loop = true;
    std::vector<std::string> m_frames;
    float m_position = 0;  // in frames
};

}  // namespace nv
