// A line of the log that strangers can make the server say as often as they connect: a crowd of them would
// write thousands a second. The first is said at once; those that come within a minute of it are only
// counted, and how many there were is said as that minute ends (EndMinutes), when the next minute of counting
// begins, or at the latest with the next one said after it; and what is left unsaid at the stop is said as
// the warning goes. So the log gets one such line a minute at most, and misses none of them in its counts.
// Any thread may say it.
#pragma once

#include <algorithm>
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
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kQuiet{60};

    explicit CrowdWarning(std::string line, Log::Level level = Log::Level::Warning)
        : m_line(std::move(line)), m_level(level) {}
    // Says how many it left unsaid, if any: those of the last minute before the stop.
    ~CrowdWarning();
    CrowdWarning(const CrowdWarning&) = delete;
    CrowdWarning& operator=(const CrowdWarning&) = delete;

    // With what this peer's case was, where it is said.
    void Say(std::string_view detail = {});

    // Of every warning whose minute has ended with lines left unsaid, says how many, and begins its next
    // minute. The server's watch calls it now and then; any thread may.
    static void EndMinutes(Clock::time_point now = Clock::now());

private:
    // True once nothing is left to say.
    bool EndMinute(Clock::time_point now);

    const std::string m_line;
    const Log::Level m_level;
    std::mutex m_mutex;
    bool m_isSaid = false;
    Clock::time_point m_said;  // when the minute of counting began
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

// Unicode's characters that show nothing of their own but change how the rest shows, or where a line ends:
// its format characters (category Cf, such as U+202E, which writes what follows right to left, or U+200B,
// of no width) and its line and paragraph separators (U+2028, U+2029), by Unicode 15.
inline bool IsFormatOrSeparator(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F}};
    return std::ranges::any_of(kRanges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

// The character whose UTF-8 begins at `at`, and its length in bytes; a length of 0 for bytes that are no
// character's.
inline std::pair<char32_t, size_t> CharacterAt(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return {0, 0};
    char32_t character = length == 1 ? byte : byte & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        character = character << 6 | (next & 0x3F);
    }
    return {character, length};
}

// A peer's words as a line shows them: at most 64 bytes, cut at a character, and on this one line: each
// control character is shown as a sequence that one can read (a line break as \n, an escape as \x1b, one of
// the C1 range as \u009b, and a backslash of the peer's own as \\), and so is each of Unicode's format and
// separator characters (\u202e, \u2028; \U000e0001 beyond the first 65,536), so that the words neither
// begin a line of their own, nor speak to a terminal, nor turn the rest of the line around.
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
        } else if (const auto [character, length] = CharacterAt(kept, at);
                   length > 1 &&
                   ((character >= 0x80 && character < 0xA0) || IsFormatOrSeparator(character))) {
            const auto code = static_cast<uint32_t>(character);
            shown += code > 0xFFFF ? fmt::format("\\U{:08x}", code) : fmt::format("\\u{:04x}", code);
            at += length - 1;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return words.size() > kLongest ? shown + "..." : shown;
}

}  // namespace nv::standin
