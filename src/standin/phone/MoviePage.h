#pragma once

#include <string_view>

namespace nv::standin {

// In place of a phone's video player: covers the screen with an illustrated page on the film's subject,
// until it is tapped. Throws BridgeError for a film that has no page.
void ShowMoviePage(std::string_view file);

}  // namespace nv::standin
