/*
 * Checks that the print level filters only what goes to standard error, while listeners hear lines
 * of both levels.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace nv {
namespace {

// The game's terminal shows warnings and errors; what lies below still reaches every listener.
TEST(Log, LinesBelowThePrintLevelReachTheListenersButNotTheTerminal) {
    std::vector<std::pair<Log::Level, std::string>> heard;
    const int listener =
        Log::AddListener([&](Log::Level level, const std::string& line) { heard.emplace_back(level, line); });
    Log::SetPrintLevel(Log::Level::Warning);
    testing::internal::CaptureStderr();
    Log::Info("a trace for developers");
    Log::Warning("no sound");
    const std::string printed = testing::internal::GetCapturedStderr();
    // The level belongs to the whole process, so it must not stay at Warning for later tests.
    Log::SetPrintLevel(Log::Level::Info);
    // The listener holds `heard` by reference and must go before it does.
    Log::RemoveListener(listener);

    EXPECT_EQ(printed, "warning: no sound\n");
    // Listeners get the bare line; the "warning: " prefix is added only in print.
    const std::vector<std::pair<Log::Level, std::string>> expected{
        {Log::Level::Info, "a trace for developers"}, {Log::Level::Warning, "no sound"}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace nv
