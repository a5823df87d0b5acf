#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Box.h"

namespace nv {

class Texture;

// Where a sprite lies on its atlas page, and its measures in interface units.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Box uv;
    Vec2 size{0, 0};
    Vec2 borderMin{0, 0};  // left and bottom
    Vec2 borderMax{0, 0};  // right and top
};

// Every baked sprite, by a name that is unique across the atlases. Frames live for the whole run.
namespace Atlas {

// Null when there is no such sprite.
const SpriteFrame* Find(std::string_view name);

// The pages of an atlas, by its name ("Bag" for atlases/Bag.json); none for an unknown one.
const std::vector<std::shared_ptr<Texture>>& PagesOf(std::string_view atlas);

// In natural order: "run_2" comes before "run_10".
std::vector<std::string> NamesStartingWith(std::string_view prefix);

// For a sprite that is not baked.
void Add(std::string name, SpriteFrame frame);

}  // namespace Atlas

}  // namespace nv
