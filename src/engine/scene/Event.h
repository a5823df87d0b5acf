#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Ref.h"

namespace nv {

// A callback that is skipped once its owner is destroyed. `function` is a member function of the
// owner, or a lambda, which may then capture `this`. `bound` arguments come first; those of the
// call follow if the function takes them.
//
//   Bind(this, &SellPrompt::ShowPrice)    Bind(this, &Bag::SelectTab, 2)    Bind(this, [this] { ... })
template <class T, class F, class... Bound>
auto Bind(Ref<T> owner, F function, Bound... bound) {
    return [=](auto&&... args) mutable -> void {
        if (!owner) return;
        const auto call = [&](auto&&... first) {
            if constexpr (std::is_invocable_v<F&, decltype(first)..., decltype(args)...>) {
                std::invoke(function, first..., std::forward<decltype(args)>(args)...);
            } else {
                std::invoke(function, first...);
            }
        };
        if constexpr (std::is_member_function_pointer_v<F>) {
            call(*owner, bound...);
        } else {
            call(bound...);
        }
    };
}

template <class T, class F, class... Bound>
auto Bind(T* owner, F function, Bound... bound) {
    return Bind(Ref<T>(owner), std::move(function), std::move(bound)...);
}

// A list of callbacks, called in the order they were added. Each runs under its own Guard. One that
// is added during a call waits for the next; one that is removed during a call is skipped.
template <class... Args>
class Event {
public:
    // Both give a number for Remove. A handler with an owner takes what Bind takes, and leaves with it.
    int Add(Callback<Args...> handler) { return Append({}, std::move(handler)); }

    template <class T, class F, class... Bound>
    int Add(T* owner, F function, Bound... bound) {
        return Append(owner->Id(), Bind(owner, std::move(function), std::move(bound)...));
    }

    // Replaces all handlers by one.
    template <class... Handler>
    void Set(Handler&&... handler) {
        Clear();
        Add(std::forward<Handler>(handler)...);
    }

    void Remove(int number) {
        std::erase_if(m_entries, [=](const Entry& entry) { return entry.number == number; });
    }
    void Remove(const Object* owner) {
        std::erase_if(m_entries, [=](const Entry& entry) { return entry.owner == owner->Id(); });
    }
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return std::ranges::all_of(m_entries, &Entry::IsOrphan); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(m_entries)) {
            if (std::ranges::find(m_entries, entry.number, &Entry::number) == m_entries.end()) continue;
            Guard(entry.owner.Find(), [&] { entry.handler(args...); });
        }
    }

private:
    struct Entry {
        int number;
        ObjectId owner;
        Callback<Args...> handler;

        bool IsOrphan() const { return owner != ObjectId() && !owner.Find(); }
    };

    int Append(ObjectId owner, Callback<Args...> handler) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.IsOrphan(); });
        if (!handler) return 0;
        m_entries.push_back({++m_lastNumber, owner, std::move(handler)});
        return m_lastNumber;
    }

    std::vector<Entry> m_entries;
    int m_lastNumber = 0;
};

}  // namespace nv
