/*
 * Keeps the scene tree: creation, destruction, changes of parent, searches by name, and the flags
 * that children take from their parents. Until it is destroyed, a node sits in one sibling list,
 * its parent's children or the root list, and Siblings picks which. Changes of activity, layer or
 * parent end in RefreshTree, which passes flags down the subtree and then updates the components
 * whose activity flipped. Structural changes also raise one version number shared by all trees.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace nv {
namespace {

std::uint32_t treeVersion = 1;

std::vector<Node*>& RootList() {
    // Never freed, so the list is still there for code that runs while static objects are being
    // destroyed.
    static auto* roots = new std::vector<Node*>;
    return *roots;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node* node = new Node(std::move(name));
    // A parent that is being destroyed takes no children, so the new node becomes a root instead.
    if (parent && !parent->m_dying) node->m_parent = parent.Get();
    node->Siblings().push_back(node);
    node->RefreshTree();
    return node;
}

void Node::DestroyNow() {
    if (m_dying) return;
    // A dying node takes no new children or components and cannot be moved, so this list stays true
    // while the hooks run; only an ancestor's destruction can overtake it.
    const std::vector<Node*> nodes = Subtree(Search::All);
    std::vector<Component*> components;
    for (Node* node : nodes) {
        node->m_dying = true;
        components.insert(components.end(), node->m_components.begin(), node->m_components.end());
    }
    // With m_dying set, Inherit makes each of these nodes inactive, so their components are
    // refreshed while the tree is still linked.
    RefreshTree();
    for (Component* component : components) component->Retire();
    // If a hook destroyed an ancestor, that call has already buried this node and cleared its
    // links, and nothing is left to do.
    if (!IsAlive()) return;

    std::erase(Siblings(), this);
    for (Component* component : components) {
        if (component->IsAlive()) component->Bury();
    }
    for (Node* node : nodes) {
        node->m_parent = nullptr;
        node->m_children.clear();
        node->m_components.clear();
        node->Bury();
    }
    NoteTreeChange();
}

void Node::DestroyChildren() {
    for (Node* child : m_children) child->Destroy();
}

void Node::DestroyChildrenNow() {
    // Loops over a copy, since each DestroyNow erases its node from m_children.
    for (Node* child : std::vector(m_children)) child->DestroyNow();
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(Layer layer) {
    m_ownLayer = layer;
    RefreshTree();
}

void Node::SetLayerOfTree(Layer layer) {
    // A node's own layer wins over an inherited one, so the descendants' are cleared before
    // SetLayer passes the new one down.
    for (Node* node : Subtree(Search::All)) node->m_ownLayer.reset();
    SetLayer(layer);
}

void Node::SetActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    RefreshTree();
}

Ref<Node> Node::Root() {
    return m_parent ? m_parent->Root() : Ref(this);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (m_dying || parent == m_parent || (parent && parent->m_dying)) return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the links change, because world values are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);
    // Needed even when the local values stay the same, since the world matrix now depends on
    // another parent.
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = m_parent ? m_parent->WorldScale() : kOne;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent's
            // scale is 0 no factor could restore it, so the old local value stays. Writing m_scale
            // directly is enough, as the matrix is still stale from MarkMoved.
            if (outer[axis] != 0) m_scale[axis] = scale[axis] / outer[axis];
        }
    }
    RefreshTree();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index] : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    return {m_children.begin(), m_children.end()};
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_dying) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places among the other siblings, because this node is already out of the
    // list. With three others, 0 puts it first, and 3 or more puts it last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteTreeChange();
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto descend = [&](const Node* node) -> Ref<Node> {
        if (!node || slash == std::string_view::npos) return const_cast<Node*>(node);
        return node->Find(path.substr(slash + 1));
    };
    const std::string_view step = path.substr(0, slash);
    if (step == ".") return descend(this);
    // Above a root m_parent is null, and descend turns that into an empty Ref.
    if (step == "..") return descend(m_parent);
    for (const Node* child : m_children) {
        if (child->m_name != step) continue;
        // Siblings may share a name, so a dead end under one moves on to the next: with two nodes
        // "bg", "bg/star" finds the star under the second if the first has none.
        if (const Ref<Node> found = descend(child)) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::span<Node* const> Node::Roots() {
    return RootList();
}

std::vector<Node*> Node::Subtree(Search search) const {
    std::vector<Node*> nodes;
    const auto visit = [&](const auto& self, Node* node) -> void {
        // The starting node is included even when inactive; only children are tested, and one that
        // fails hides its whole subtree.
        nodes.push_back(node);
        for (Node* child : node->m_children) {
            if (child->IsSearched(search)) self(self, child);
        }
    };
    visit(visit, const_cast<Node*>(this));
    return nodes;
}

std::uint32_t Node::TreeVersion() {
    return treeVersion;
}

void Node::Attach(Component& component) {
    component.m_node = this;
    component.m_nodePin.emplace(this);
    // The destruction under way has already collected its components and would miss this one, so
    // it is destroyed here.
    if (m_dying) {
        component.DestroyNow();
        return;
    }
    m_components.push_back(&component);
    NoteTreeChange();
    component.Create();
    component.Refresh();
}

void Node::NoteTreeChange() {
    ++treeVersion;
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : RootList();
}

// Parents are settled before their children, which read the parent's fresh flags. A node switched
// on under an inactive parent stays inactive in the tree, so its components are not affected; nor
// are they by a change of layer alone.
void Node::Inherit(std::vector<Component*>& affected) {
    const bool active = m_active && !m_dying && (!m_parent || m_parent->m_activeInTree);
    const Layer layer = m_ownLayer.value_or(m_parent ? m_parent->m_layer : kDefaultLayer);
    if (active != m_activeInTree) affected.insert(affected.end(), m_components.begin(), m_components.end());
    m_activeInTree = active;
    m_layer = layer;
    for (Node* child : m_children) child->Inherit(affected);
}

// All flags are settled before the first hook runs, so a hook sees the tree as it will be.
void Node::RefreshTree() {
    NoteTreeChange();
    std::vector<Component*> affected;
    Inherit(affected);
    // Two loops, so that Create has been called on all the affected components before Refresh is
    // called on the first.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Refresh();
}

}  // namespace nv
