/*
 * Sends each logged error to the innermost living collector, or makes it a GoogleTest failure when
 * none lives, once FailOnOthers() has added the listener. Collectors nest through one shared
 * pointer, so they must end in the reverse of the order they began in.
 */
#include "support/ExpectedErrors.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace nv {
namespace {

ExpectedErrors* collector = nullptr;

}  // namespace

ExpectedErrors::ExpectedErrors() : m_outer(std::exchange(collector, this)) {}

ExpectedErrors::~ExpectedErrors() {
    collector = m_outer;
}

std::vector<std::string> ExpectedErrors::Take() {
    return std::exchange(m_lines, {});
}

void ExpectedErrors::FailOnOthers() {
    Log::AddListener([](Log::Level level, const std::string& line) {
        if (level != Log::Level::Error) return;
        if (collector) {
            collector->m_lines.push_back(line);
        } else {
            ADD_FAILURE() << "logged error: " << line;
        }
    });
}

}  // namespace nv
