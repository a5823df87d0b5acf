#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace nv {

class Component;

// Whether a search goes into inactive nodes.
enum class Search { Active, All };

// What stays the same when a node gets a new parent.
enum class Keep { Local, World };

// A named place in the scene tree, with a transform. It owns its children and its components.
// The component templates need "engine/scene/Component.h".
class Node final : public Object {
public:
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    // A copy of this subtree named "Name(Clone)", with the fields that its components describe.
    // Slots that point into the subtree point into the copy.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    void DestroyNow() override;
    void DestroyChildren();  // at the end of the frame
    void DestroyChildrenNow();

    // Spares this node's whole tree when another scene is loaded.
    void KeepAcrossScenes() { Root()->m_keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return m_keptAcrossScenes; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    std::string Path() const override;

    // A node that was never given a layer is on its parent's.
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer);
    void SetLayerOfTree(Layer layer);  // overrules the descendants' own

    bool IsActive() const { return m_active; }
    bool IsActiveInTree() const { return m_activeInTree; }
    void SetActive(bool active);

    // The tree.
    Ref<Node> Parent() const { return m_parent; }
    Ref<Node> Root();
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    bool IsWithin(const Node& ancestor) const;  // true also for the node itself
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Node> Child(int index) const;         // empty when out of range
    std::vector<Ref<Node>> Children() const;  // a copy: the loop may change the tree
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Both see inactive nodes too, and give an empty Ref for none.
    Ref<Node> Find(std::string_view path) const;            // "bg/grade/star", "../other"
    Ref<Node> FindDescendant(std::string_view name) const;  // depth first

    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // Components.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T;
        Attach(*component);
        return component;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const;

    // These three look at this node first.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParents<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found = GetComponent<T>();
        for (const Node* child : m_children) {
            if (!found && child->IsSearched(search)) found = child->GetComponentInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (const Node* node : Subtree(search)) {
            for (const Ref<T>& component : node->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }

    // The transform, relative to the parent.
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, m_position.y, m_position.z}); }
    void SetLocalY(float y) { SetLocalPosition({m_position.x, y, m_position.z}); }
    void SetLocalZ(float z) { SetLocalPosition({m_position.x, m_position.y, z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The transform in the world.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  // exact unless a turned node lies under an uneven scale
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    void Translate(Vec3 offset);  // along the node's own axes, in world units
    void Rotate(Vec3 degrees);    // about the node's own axes
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;  // 0 on an axis whose scale is 0

    const Mat4& WorldMatrix() const {
        if (m_matrixIsStale) UpdateMatrix();
        return m_matrix;
    }

    // For the engine's own walks and caches. Nothing may change the tree while a span is in use.
    std::span<Node* const> ChildSpan() const { return m_children; }
    std::span<Component* const> ComponentSpan() const { return m_components; }
    static std::span<Node* const> Roots();
    std::vector<Node*> Subtree(Search search) const;  // this node, then depth first

    // Changes whenever WorldMatrix may have.
    std::uint32_t TransformVersion() const;

    // Changes whenever any node's parent, order, activity, layer or components do.
    static std::uint32_t TreeVersion();

    // Takes over a new component, and runs its first hooks if the node is active.
    void Attach(Component& component);

private:
    friend class Component;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    static void NoteTreeChange();
    bool IsSearched(Search search) const { return m_active || search == Search::All; }
    std::vector<Node*>& Siblings() const;
    void Inherit(std::vector<Component*>& affected);
    void RefreshTree();
    void MarkMoved();
    void UpdateMatrix() const;

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;

    Vec3 m_position = kZero;
    Quat m_rotation = kNoRotation;
    Vec3 m_scale = kOne;
    mutable Mat4 m_matrix{1};
    mutable std::uint32_t m_transformVersion = 0;
    mutable bool m_matrixIsStale = true;

    std::optional<Layer> m_ownLayer;
    Layer m_layer;
    bool m_active = true;
    bool m_activeInTree = true;
    bool m_keptAcrossScenes = false;
    bool m_dying = false;

    friend class NodeCloner;
};

}  // namespace nv
