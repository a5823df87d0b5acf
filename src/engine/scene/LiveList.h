#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace nv {

// The components of one kind that a part of the engine works through, in the order they joined.
// They join in OnEnable and leave in OnDisable. Loop over a copy if the loop runs game code.
template <class T>
class LiveList {
public:
    static void Add(T& member) { s_members.emplace_back(member); }
    static void Remove(const T& member) {
        std::erase_if(s_members, [&](const Ref<T>& other) { return other.Id() == member.Id(); });
    }
    static const std::vector<Ref<T>>& All() { return s_members; }

private:
    static inline std::vector<Ref<T>> s_members;
};

}  // namespace nv
