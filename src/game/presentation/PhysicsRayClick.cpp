/*
 * While the pointer is down, casts a ray through it from this node's camera and keeps the first
 * node hit; a miss keeps the previous one.
 */
#include "game/presentation/PhysicsRayClick.h"

#include "engine/host/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace nv {

NV_COMPONENT(PhysicsRayClick);

void PhysicsRayClick::OnUpdate() {
    if (!Input::Pointer().down) return;
    const Ray ray = GetComponent<Camera>()->ScreenPointToRay(Input::Pointer().position);
    if (const auto hit = Collider::RaycastFirst(ray)) gameObj = hit->node;
}

}  // namespace nv
