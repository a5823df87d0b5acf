#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Shows a node for as long as one of its clips plays. It lasts for the whole run.
class UI_AnyCommand : public Component {
public:
    static constexpr const char* kDefaultClip = "Nil";

    static Ref<UI_AnyCommand> Instance();

    // `onPlayEnd` runs once the node is hidden again, or else after `waitTime`.
    void PlayAnimation(Ref<Node> node, std::string clipName = kDefaultClip, Action onPlayEnd = {});
    void PlayAnimation(Ref<Node> node, std::string clipName, float waitTime, Action onPlayEnd);

    // Leaves the nodes as they are, and runs no end action.
    void Stop() { StopAllRoutines(); }
    static void StopAnimation(Node& node);

private:
    static Routine Play(Ref<Node> node, std::string clipName, std::optional<float> waitTime,
                        Action onPlayEnd);

    static inline Ref<UI_AnyCommand> _instance;
};

}  // namespace nv
