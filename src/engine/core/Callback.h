#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace nv {

// A function to call later. Calling an empty one does nothing, a function may leave out all the
// arguments, and a callback may replace or clear itself while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>))
    Callback(F function) {
        if constexpr (std::invocable<F&, Args...>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

    void operator()(Args... args) const {
        if (const auto running = m_function) running(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_function;
};

using Action = Callback<>;

}  // namespace nv
