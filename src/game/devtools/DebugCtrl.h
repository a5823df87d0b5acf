#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace nv {

// Log lines that no switch guards. Only the first argument is written, and only if it is a text.
class DebugCtrl : public Component {
public:
    static void Log(const auto& first, const auto&...) { Log::Write(Log::Level::Info, TextOf(first)); }
    static void LogError(const auto& first, const auto&...) { Log::Write(Log::Level::Error, TextOf(first)); }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else {
            return {};
        }
    }
};

}  // namespace nv
