// The three ways in which the game holds the one instance of a class.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace nv {

// For a plain class, which derives from this or is named as Singleton<T>. Made at first use, never destroyed.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T& instance = *new T;
        return instance;
    }
};

// For a component that registers itself when it is created.
template <class T>
class SingleMono {
public:
    static void Register(Ref<T> component) {
        _instance = component;
        _registered = true;
    }

    // Before any registration this makes one on a node of its own, which goes with the scene.
    // The answer is empty once the registered component has been destroyed.
    static Ref<T> Instance() {
        if (!_registered) Register(Node::Create(std::string(TypeName<T>()))->template AddComponent<T>());
        return _instance;
    }

private:
    static inline Ref<T> _instance;
    static inline bool _registered = false;
};

// The base of a component that a scene normally holds, but that must be reachable from anywhere.
template <class T>
class WeXo_SingletonVT : public Component {
public:
    // The one in use, else the first on an active node, else a new one that outlives scenes.
    static Ref<T> Instance() {
        if (!_instance) _instance = Scene::FindComponent<T>();
        if (!_instance) {
            const Ref<Node> node = Node::Create("(singletonVT)" + std::string(TypeName<T>()));
            node->KeepAcrossScenes();
            _instance = node->AddComponent<T>();
        }
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace nv
