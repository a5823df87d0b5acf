// A damaged file of the phone's is moved out of the way, not thrown away: what it held may still be of use.
#pragma once

#include <filesystem>
#include <string_view>

namespace nv::standin {

// The first of name.damaged1, name.damaged2, ... that is free.
std::filesystem::path AsideOf(const std::filesystem::path& file);

// Moves what is in the file's place to the first free name.damagedN, and says so in one line: that the file
// is `what`, where it is kept (or why it cannot be moved), and then `after`, what follows for the player.
void SetAside(const std::filesystem::path& file, std::string_view what, std::string_view after = {});

}  // namespace nv::standin
