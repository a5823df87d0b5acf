/*
 * Builds the text by which the bake reports a fault: the place, a colon and the cause. A Fault
 * formats its Place once, as it is constructed, so what() carries the finished message. LineAt
 * supplies the line where only a byte offset is known, while Quote and Escaped make pieces of a
 * source fit to stand in a cause.
 */
#include "bake/Fault.h"

#include <algorithm>

#include <fmt/format.h>

namespace nv::bake {

std::string Place::ToString() const {
    const Path relative = file.lexically_relative(std::filesystem::current_path());
    // The comparison is of path text alone. A file outside the working directory gives a path that
    // starts with "..", and a relative file against the absolute working directory gives an empty
    // one; both are shown as they came.
    const bool isBelow = !relative.empty() && *relative.begin() != "..";
    const std::string shown = (isBelow ? relative : file).string();
    if (line > 0 && column > 0) return fmt::format("{}:{}:{}", shown, line, column);
    return line > 0 ? fmt::format("{}:{}", shown, line) : shown;
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

std::string Quote(std::string_view cell) {
    constexpr int kShown = 40;  // characters
    int characters = 0;
    for (size_t at = 0; at < cell.size(); ++at) {
        const bool begins = (static_cast<unsigned char>(cell[at]) & 0xC0) != 0x80;
        // The cut falls before the first byte of the 41st character, so no character is split; a
        // cell of exactly 40 is quoted whole.
        if (begins && ++characters > kShown) return fmt::format("\"{}…\"", cell.substr(0, at));
    }
    return fmt::format("\"{}\"", cell);
}

namespace {

// The length of the UTF-8 character that begins here, or 0 for a byte that begins none.
size_t CharacterAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const size_t length = first < 0x80             ? 1
                          : (first & 0xE0) == 0xC0 ? 2
                          : (first & 0xF0) == 0xE0 ? 3
                          : (first & 0xF8) == 0xF0 ? 4
                                                   : 0;
    // The length is tested before the loop below reads the following bytes. 0xC0 and 0xC1 could
    // only begin a two-byte spelling of ASCII, which UTF-8 forbids.
    if (length == 0 || at + length > text.size() || (length == 2 && first < 0xC2)) return 0;
    for (size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterAt(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F) && byte != '\n' && byte != '\t')) {
            shown += fmt::format("\\x{:02X}", byte);
            // Only one byte is passed over, so that reading resumes at the next one: E4 41 becomes
            // "\xE4A", with the letter kept.
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

Fault::Fault(const Place& place, std::string_view cause)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), cause)) {}

Fault::Fault(const Path& file, int line, std::string_view cause) : Fault(Place{file, line}, cause) {}

}  // namespace nv::bake
