// A line of the log that strangers can make the server say as often as they connect: a crowd of them would
// write thousands a second. The first is said at once; those that come within a minute of it are only
// counted, and the first one after that minute says how many there were, so the log gets one such line a
// minute at most, and misses none of them in its counts. Any thread may say it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace nv::standin {

class CrowdWarning {
public:
    static constexpr std::chrono::seconds kQuiet{60};

    explicit CrowdWarning(std::string line, Log::Level level = Log::Level::Warning)
        : m_line(std::move(line)), m_level(level) {}

    // With what this peer's case was, where it is said.
    void Say(std::string_view detail = {}) {
        const auto now = std::chrono::steady_clock::now();
        uint64_t quieted = 0;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_isSaid && now - m_said < kQuiet) {
                ++m_quieted;
                return;
            }
            m_isSaid = true;
            m_said = now;
            quieted = std::exchange(m_quieted, 0);
        }
        const std::string line = detail.empty() ? m_line : fmt::format("{}: {}", m_line, detail);
        Log::Write(m_level, quieted == 0 ? line
                                         : fmt::format("{} (and {} times more in the minute before, unsaid)",
                                                       line, quieted));
    }

private:
    const std::string m_line;
    const Log::Level m_level;
    std::mutex m_mutex;
    bool m_isSaid = false;
    std::chrono::steady_clock::time_point m_said;
    uint64_t m_quieted = 0;
};

// Lines of a few kinds, each of them counted for itself as a CrowdWarning is, such as a route's refusals by
// their reason: what strangers send as often as they like, whose first of each kind is said at once. The
// kinds are the server's own words, never a peer's, so that they stay few; a peer's words go in the detail,
// shown short (Shown).
class CrowdWarnings {
public:
    explicit CrowdWarnings(std::string prefix, Log::Level level = Log::Level::Warning)
        : m_prefix(std::move(prefix)), m_level(level) {}

    void Say(std::string_view kind, std::string_view detail = {}) {
        CrowdWarning* warning = nullptr;
        {
            const std::scoped_lock lock(m_mutex);
            auto found = m_kinds.find(kind);
            if (found == m_kinds.end())
                found = m_kinds.try_emplace(std::string(kind), m_prefix + std::string(kind), m_level).first;
            warning = &found->second;
        }
        warning->Say(detail);
    }

private:
    const std::string m_prefix;
    const Log::Level m_level;
    std::mutex m_mutex;
    std::map<std::string, CrowdWarning, std::less<>> m_kinds;
};

// A peer's words as a line shows them: at most 64 bytes, cut at a character, and on this one line: each
// control character is shown as a sequence that one can read (a line break as \n, an escape as \x1b, one of
// the C1 range as \u009b, and a backslash of the peer's own as \\), so that the words neither begin a line
// of their own nor speak to a terminal.
inline std::string Shown(std::string_view words) {
    constexpr size_t kLongest = 64;
    std::string_view kept = words;
    if (words.size() > kLongest) {
        size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80) --cut;
        kept = words.substr(0, cut);
    }
    std::string shown;
    for (size_t at = 0; at < kept.size(); ++at) {
        const auto byte = static_cast<unsigned char>(kept[at]);
        const auto after = at + 1 < kept.size() ? static_cast<unsigned char>(kept[at + 1]) : 0;
        if (byte == '\\') {
            shown += "\\\\";  // so that a peer's own backslash and n are not taken for a line break
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xC2 && after >= 0x80 && after < 0xA0) {
            shown += fmt::format("\\u{:04x}", after);
            ++at;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return words.size() > kLongest ? shown + "..." : shown;
}

}  // namespace nv::standin
