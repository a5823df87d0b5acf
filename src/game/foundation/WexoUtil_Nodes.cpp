/*
 * Moves node trees between layers and places marks and guiding hands on controls. The LayerTo
 * functions and RenderUpTo share ActiveNodesFrom and so pass over inactive nodes, while
 * SetLayerRecursively reaches those too. Marks and hands are made by PlaceMark, and each loader
 * then adds what its kind needs, such as a localized atlas, a width or a panel depth.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/CommonDestroy.h"
#include "game/foundation/WexoUtil.h"
#include "game/quests/RenwuMarkDetail.h"
#include "game/shell/resources/LocalizePic.h"

namespace nv::WexoUtil {
namespace {

// PlaceMark builds its path from a bare name, so a new mark needs its full path in this list as
// well.
const NeededTemplates kTemplates({"UI/Common/QuestMark", "UI/Common/CouponMark", "UI/Common/BlueHandGuide",
                                  "UI/Common/BlueHand"},
                                 "the marks and the guiding hands placed on buttons");

// An inactive root gives an empty list, even if nodes below it are switched on themselves.
std::vector<Node*> ActiveNodesFrom(const Node& root) {
    return root.IsActive() ? root.Subtree(Search::Active) : std::vector<Node*>();
}

void MoveToLayer(Node& root, Layer layer) {
    // The root is set on its own first, so an inactive root ends on the UI layer whatever layer
    // was asked for, and the nodes below it keep theirs.
    root.SetLayer(Layer_UI());
    for (Node* node : ActiveNodesFrom(root)) node->SetLayer(layer);
}

Ref<Node> PlaceMark(const std::string& name, Ref<Node> parent, Vec3 position) {
    const Ref<Node> mark = Instantiate("UI/Common/" + name);
    mark->SetName(name);
    SetParent(mark, parent);
    // Has to come after SetParent, which zeroes the local position.
    mark->SetLocalPosition(position);
    return mark;
}

Ref<Node> _LocalizePic(Ref<Node> mark) {
    LocalizePic::SelectAtlas(mark->GetComponent<Sprite>(), LocalizeAtlasType::Atlas_A);
    return mark;
}

}  // namespace

Layer Layer_Light() {
    // The name is looked up once, on the first call, and the result is kept.
    static const Layer layer = Layer::Named("Light");
    return layer;
}

Layer Layer_UI() {
    return kUiLayer;
}

Layer Layer_Default() {
    return kDefaultLayer;
}

Layer Layer_Fish() {
    static const Layer layer = Layer::Named("Fish");
    return layer;
}

void LayerToFish(Ref<Node> tm) {
    MoveToLayer(*tm, Layer_Fish());
}

void LayerToLight(Ref<Node> tm) {
    MoveToLayer(*tm, Layer_Light());
}

void LayerToUI(Ref<Node> tm) {
    MoveToLayer(*tm, Layer_UI());
}

// Reaches only what is active now; a node switched on later keeps its old queue until the next
// call.
void RenderUpTo(Ref<Node> tm, int renderQueue) {
    for (const Node* node : ActiveNodesFrom(*tm)) {
        for (const Ref<Renderer>& renderer : node->GetComponents<Renderer>())
            renderer->SetRenderQueue(renderQueue);
    }
}

void SetLayerRecursively(Ref<Node> o, Layer nLayer) {
    for (Node* node : o->Subtree(Search::All)) node->SetLayer(nLayer);
}

// Position and scale are reset but the rotation is not, so a caller that needs none must clear it,
// as SetTextShadow does.
void SetParent(Ref<Node> tm, Ref<Node> parent) {
    tm->SetParent(parent);
    tm->SetLocalPosition(kZero);
    tm->SetLocalScale(kOne);
}

void SetCameraRect(Ref<Camera> m_camera) {
    m_camera->orthographicSize = 1;
    m_camera->viewport = {0, 0, 1, 1};
}

bool GetChild(Ref<Node> tmObj, std::string_view strObjName, Ref<Node>& tmOut) {
    // The node itself is tested before its descendants. With no match tmOut becomes null, so its
    // earlier value is lost.
    tmOut = tmObj->Name() == strObjName ? tmObj : tmObj->FindDescendant(strObjName);
    return static_cast<bool>(tmOut);
}

Ref<Node> LoadQuestMark(Ref<Node> tmParent, Vec3 vPos) {
    return _LocalizePic(PlaceMark("QuestMark", tmParent, vPos));
}

Ref<Node> NewCouponMark(Ref<Node> tmParent, Vec3 vPos, int iWidth) {
    // One coupon mark per parent: a repeated call returns null, which the caller must expect. The
    // test relies on PlaceMark naming the node after its template.
    if (tmParent->Find("CouponMark")) return nullptr;
    const Ref<Node> mark = _LocalizePic(PlaceMark("CouponMark", tmParent, vPos));
    mark->GetComponent<Widget>()->SetWidth(static_cast<float>(iWidth));
    return mark;
}

Ref<Node> LoadGuideQuestMark(Ref<Node> tmParent, Vec3 vPos, int nPanel) {
    const Ref<Node> hand = PlaceMark("BlueHandGuide", tmParent, vPos);
    hand->GetComponent<Panel>()->SetDepth(nPanel);
    // The hand taps from the control's right: at a control in the screen's right half, such as the rod's cell
    // at its edge, it taps from the left, whole on the screen.
    if (hand->Position().x > 0) {
        const Vec3 scale = hand->LocalScale();
        // Taking the absolute value first makes the result negative whichever sign the scale had.
        hand->SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
    }
    return hand;
}

Ref<Node> LoadGuideHand(Ref<Node> tmParent, Vec3 vPos, int nPanel, float timer) {
    const Ref<Node> hand = PlaceMark("BlueHand", tmParent, vPos);
    hand->GetOrAddComponent<CommonDestroy>()->Initialize(true, timer, timer);
    hand->GetComponent<Panel>()->SetDepth(nPanel);
    return hand;
}

// Needs m_goTarget and m_vMarkOffset filled in beforehand; it returns the same object that it was
// given.
RenwuMarkDetail& LoadMarkOfQuest(RenwuMarkDetail& mark) {
    mark.m_goMark = LoadQuestMark(mark.m_goTarget, mark.m_vMarkOffset);
    return mark;
}

}  // namespace nv::WexoUtil
