#include "bake/Fault.h"

#include <algorithm>

#include <fmt/format.h>

namespace nv::bake {

std::string Place::ToString() const {
    const Path relative = file.lexically_relative(std::filesystem::current_path());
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
        if (begins && ++characters > kShown) return fmt::format("\"{}…\"", cell.substr(0, at));
    }
    return fmt::format("\"{}\"", cell);
}

Fault::Fault(const Place& place, std::string_view cause)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), cause)) {}

Fault::Fault(const Path& file, int line, std::string_view cause) : Fault(Place{file, line}, cause) {}

}  // namespace nv::bake
