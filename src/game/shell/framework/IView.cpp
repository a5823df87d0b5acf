/*
 * Takes a window through its entrance and exit in a fixed order: the before event, the change to
 * the node, the after event, then the one-shot action. Code that listens to these events therefore
 * follows a window however it is dismissed.
 */
#include "game/shell/framework/IView.h"

#include "engine/ui/Sprite.h"

namespace nv {
namespace {

constexpr float kBackgroundAlpha = 200.f / 255;
// Being off the origin makes Running false for a window dismissed this way, although its node is
// still active.
constexpr Vec3 kDismissedPosition{7000, 0, 0};

}  // namespace

void IView::OnCreate() {
    if (!mBgCollider) return;
    if (const Ref<Sprite> sprite = mBgCollider->GetComponent<Sprite>()) sprite->SetAlpha(kBackgroundAlpha);
}

void IView::BringIn() {
    ActInBefore();
    GetNode().SetActive(true);
    GetNode().SetLocalPosition(kZero);
    ActInAfter();
}

void IView::DisMiss() {
    ActOutBefore();
    if (bDestroyOnClose) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
    ActOutAfter();
}

void IView::DisMissUsePos() {
    ActOutBefore();
    GetNode().SetLocalPosition(kDismissedPosition);
    ActOutAfter();
}

bool IView::Running() const {
    return RunningByActive() && RunningByPosition() && RunningByScale() && RunningByAlpha();
}

// The one-shot actions are cleared before they run, so that one which closes the window again runs once.
void IView::ActInAfter() {
    _evtBringInAfter();
    std::exchange(_actOnceBringInAfter, nullptr)();
}

void IView::ActOutAfter() {
    _evtDisMissAfter();
    std::exchange(_actOnceDisMissAfter, nullptr)();
}

void IView::Park(Ref<Node> parent, Vec3 position) {
    // Position and scale are local to the parent, so they are set once the new parent is in place.
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale(1);
}

void IView::SetPanelDepth(int depth) {
    // A panel found on the window's own node is kept in the slot, so GetPanel and RunningByAlpha
    // see it from then on.
    if (!mPanel) mPanel = GetComponent<Panel>();
    if (mPanel) mPanel->SetDepth(depth);
}

}  // namespace nv
