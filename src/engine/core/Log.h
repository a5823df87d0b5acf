#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The log. An error is a defect in the program or its content, and fails any test that did not
// expect it. What the outside world can cause (no network, a damaged save) is a warning.
// Any thread may write.
namespace nv::Log {

enum class Level { Info, Warning, Error };
using Listener = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& message);

// Lines below this level reach the listeners but are not printed.
void SetPrintLevel(Level level);

// Listeners are called on the thread that wrote the line, one line at a time.
int AddListener(Listener listener);
void RemoveListener(int id);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace nv::Log
