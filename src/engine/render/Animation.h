#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"

namespace nv {

// Plays clips on its node and the nodes below it, in game time, between the updates and the late updates,
// whether or not anything is drawn. Deactivating it stops them all.
//
// An empty clip name means the default clip: the one that plays by itself, else the first. Naming a clip
// that is not there throws, except in the two questions.
class Animation : public Component {
public:
    // How one clip is played here. It stays as set from one playing to the next.
    struct ClipState {
        float Length() const { return clip->length; }

        ClipPtr clip;
        float time = 0;
        float speed = 1;  // below 0 plays backwards, from the end if the clip has not begun
        WrapMode wrap = WrapMode::Once;
    };

    void AddClip(ClipPtr clip);  // replaces one of the same name
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name);
    ClipState& State(std::string_view name = {});

    // Both let a clip that is playing go on where it is, and stop the others.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds = 0.3f);
    // Stops and rewinds all clips; the nodes stay as they are.
    void Stop();
    void Rewind();
    // Poses the nodes as the clip has them at a time, without playing it.
    void Sample(std::string_view name, float time);

    bool IsPlaying() const { return !m_playing.empty(); }
    bool IsPlaying(std::string_view name) const;

    // The clip that starts whenever this component is enabled.
    void SetAutoPlay(std::string name) { m_autoPlay = std::move(name); }

    void Describe(Fields& fields) override;

    // With the name of each event that a clip passes.
    Event<const std::string&> onEvent;

private:
    struct Playing {
        ClipPtr clip;
        std::vector<Ref<Node>> targets;  // one for each curve
        float weight = 1;
        float fadeRate = 0;
        bool begun = false;
    };

    static void AdvanceAll();
    static const FrameStep s_frameStep;

    void OnEnable() override;
    void OnDisable() override;

    std::list<ClipState>& States();
    std::vector<Ref<Node>> TargetsOf(const AnimationClip& clip) const;
    void Advance(float delta);
    void StopWhere(auto condition);

    std::string m_file;
    std::string m_autoPlay;
    bool m_fileRead = false;
    std::list<ClipState> m_states;   // a list, so that a reference to a state stays good
    std::vector<Playing> m_playing;  // each fades in over those before it
};

}  // namespace nv
