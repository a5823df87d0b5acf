/*
 * Runs one coroutine for each animation asked for: it shows the node, plays the clip from its
 * start, waits for the end and hides the node. The coroutines run on a component with a node of
 * its own, made at first use, and not on the node being shown, which may still be inactive when it
 * is asked for.
 */
#include "game/fishing_ui/UI_AnyCommand.h"

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

Ref<UI_AnyCommand> UI_AnyCommand::Instance() {
    if (!_instance) {
        const Ref<Node> node = Node::Create("UI_AnyCommand", &PreStart::Instance()->GetNode());
        _instance = node->AddComponent<UI_AnyCommand>();
    }
    return _instance;
}

void UI_AnyCommand::PlayAnimation(Ref<Node> node, std::string clipName, Action onPlayEnd) {
    StartRoutine(Play(node, std::move(clipName), std::nullopt, std::move(onPlayEnd)));
}

void UI_AnyCommand::PlayAnimation(Ref<Node> node, std::string clipName, float waitTime, Action onPlayEnd) {
    StartRoutine(Play(node, std::move(clipName), waitTime, std::move(onPlayEnd)));
}

void UI_AnyCommand::StopAnimation(Node& node) {
    if (const Ref<Animation> player = node.GetComponent<Animation>()) player->Stop();
    node.SetActive(false);
}

// A missing Animation or clip ends the routine before the node is shown, and `onPlayEnd` does not
// run then.
Routine UI_AnyCommand::Play(Ref<Node> node, std::string clipName, std::optional<float> waitTime,
                            Action onPlayEnd) {
    const Ref<Animation> player = node->GetComponent<Animation>();
    if (!player) {
        Log::Error("not found Anim");
        co_return;
    }
    if (clipName == kDefaultClip) {
        clipName.clear();
    } else if (!player->HasClip(clipName)) {
        Log::Error("not found Anim.Clip!!!");
        co_return;
    }

    node->SetActive(true);
    player->Stop();
    player->Play(clipName);
    // Puts the node in the clip's first pose at once, not in the one left by an earlier play.
    player->Sample(clipName, 0);
    if (waitTime) {
        co_await Seconds(*waitTime);
        onPlayEnd();
    }
    while (player && player->IsPlaying()) co_await NextFrame();
    // Tested again, as the node may have been destroyed during the waits.
    if (node) node->SetActive(false);
    if (!waitTime) onPlayEnd();
}

}  // namespace nv
