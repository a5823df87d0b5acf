#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace nv {

// One character of a text, with the style that the tags before it left in force.
struct StyledChar {
    char32_t code = 0;
    std::optional<uint32_t> rgba = {};  // 0xRRGGBBAA; none for the label's own colour
    bool italic = false;
    bool underline = false;
};

// Reads [RRGGBB] or [RRGGBBAA] up to [-], and [b], [i] and [u] up to their closing tags. Other brackets
// are ordinary text. The face is bold throughout, so [b] is accepted and changes nothing.
std::vector<StyledChar> ParseMarkup(std::string_view text);

// The text as it stands, for what a player has typed.
std::vector<StyledChar> ParsePlain(std::string_view text);

}  // namespace nv
