/*
 * Clones a subtree by making new components through their registered factories and copying the
 * fields they describe. Copy records each original beside its copy, and CopySlots uses those
 * records to redirect references. The clone is built as a separate inactive root, and gets its
 * parent and activity last.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace nv {

// Copies a subtree in two passes: first the objects, then the slots between them.
class NodeCloner {
public:
    void Copy(const Node& from, Node& to) {
        m_copies[&from] = &to;
        to.m_tag = from.m_tag;
        // Written without the setters, as the matrix of a new node starts out stale.
        to.m_position = from.m_position;
        to.m_rotation = from.m_rotation;
        to.m_scale = from.m_scale;
        if (from.m_ownLayer) to.SetLayer(*from.m_ownLayer);
        for (Component* component : from.m_components) CopyComponent(*component, to);
        for (const Node* child : from.m_children) {
            const Ref<Node> copy = Node::Create(child->m_name, to);
            copy->SetActive(child->m_active);
            Copy(*child, *copy);
        }
    }

    void CopySlots() {
        for (const auto& [from, to] : m_components) {
            for (std::size_t i = 0; i < from->AllSlots().size(); ++i) {
                for (Object* held : from->AllSlots()[i]->Held()) {
                    const auto copy = m_copies.find(held);
                    // A held object outside the subtree has no entry in m_copies, so the clone
                    // refers to the same one.
                    if (held) to->AllSlots()[i]->Offer(copy == m_copies.end() ? *held : *copy->second);
                }
            }
        }
    }

private:
    void CopyComponent(Component& from, Node& node) {
        const ComponentTypes::Factory factory = ComponentTypes::Find(from.ClassName());
        if (!factory) throw std::logic_error(from.Path() + " cannot be cloned: it has no NV_COMPONENT line");
        Component& to = *factory();
        node.Attach(to);
        to.SetEnabled(from.IsEnabled());
        Fields source;
        Fields target;
        from.Describe(source);
        to.Describe(target);
        // Fields are paired by position, so Describe must list the same members in the same order
        // for both components.
        for (std::size_t i = 0; i < source.All().size(); ++i) {
            source.All()[i].copy(source.All()[i].value, target.All()[i].value);
        }
        m_copies[&from] = &to;
        m_components.emplace_back(&from, &to);
    }

    std::unordered_map<const Object*, Object*> m_copies;
    std::vector<std::pair<Component*, Component*>> m_components;
};

Ref<Node> Node::Clone(Ref<Node> parent) const {
    // Inactive until it is whole, so that no hook sees half a copy.
    const Ref<Node> copy = Create(m_name + "(Clone)");
    copy->SetActive(false);
    try {
        NodeCloner cloner;
        cloner.Copy(*this, *copy);
        cloner.CopySlots();
    } catch (...) {
        // The unfinished copy is already in the root list and would stay in the scene.
        copy->DestroyNow();
        throw;
    }
    // Keeps the local transform, so the clone sits under its new parent as the original does under
    // its own.
    copy->SetParent(parent);
    copy->SetActive(m_active);
    return copy;
}

}  // namespace nv
