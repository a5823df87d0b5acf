#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// The loaded scene, and searches through all active nodes, those kept from earlier scenes included.
namespace nv::Scene {

// At the end of this frame, destroys every tree that is not kept across scenes and loads
// content/scenes/<name>.xml. `co_await Until(Scene::IsLoaded)` waits for it.
void Load(std::string name);
void LoadNow(const std::string& name);
bool IsLoaded();
const std::string& Name();

// By name, or by the tail of a path ("Panel/close"); a leading "/" ties the path to a root.
Ref<Node> Find(std::string_view path);
std::vector<Ref<Node>> FindAll(std::string_view path);
Ref<Node> FindWithTag(std::string_view tag);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
std::vector<Node*> ActiveNodes();

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Node* node : ActiveNodes()) {
        for (const Ref<T>& component : node->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    for (const Node* node : ActiveNodes()) {
        if (const Ref<T> component = node->GetComponent<T>()) return component;
    }
    return nullptr;
}

// For the frame loop.
void LoadPending();

}  // namespace nv::Scene
