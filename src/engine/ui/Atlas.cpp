/*
 * Reads the JSON files of the atlas folder once, on the first call that needs them, into one map
 * of sprite frames and one of page textures. The lookups and Add then work on that same static
 * data, so an added sprite is found just like a baked one. An added name that already exists
 * replaces the old frame.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace nv::Atlas {
namespace {

using Frames = std::map<std::string, SpriteFrame, std::less<>>;
using Pages = std::map<std::string, std::vector<TexturePtr>, std::less<>>;

struct Atlases {
    Frames frames;
    Pages pages;  // by the atlas's name
};

// Rects count y downwards from the top of the page, but uv counts it upwards, hence the 1 - terms:
// on a page 100 high, y 10 with height 20 becomes uv 0.7 to 0.9. A name that was read before is
// overwritten.
void ReadAtlas(const nlohmann::json& atlas, Frames& frames) {
    for (const auto& [name, sprite] : atlas.at("sprites").items()) {
        const nlohmann::json& page = atlas.at("pages").at(sprite.at("page").get<size_t>());
        const auto [pageWidth, pageHeight] = page.at("size").get<std::array<float, 2>>();
        const auto [x, y, width, height] = sprite.at("rect").get<std::array<float, 4>>();
        const auto [left, top, right, bottom] = sprite.at("border").get<std::array<float, 4>>();
        const auto size = sprite.at("size").get<std::array<float, 2>>();
        frames[name] = {.texture = Texture::Load(page.at("file").get<std::string>()),
                        .uv = {{x / pageWidth, 1 - (y + height) / pageHeight},
                               {(x + width) / pageWidth, 1 - y / pageHeight}},
                        .size = {size[0], size[1]},
                        .borderMin = {left, bottom},
                        .borderMax = {right, top}};
    }
}

constexpr std::string_view kFolder = "atlases";
const Assets::Needed kAtlases({std::string(kFolder) + "/"},
                              "every sprite, read from each atlas of the folder");

Atlases& Everything() {
    static Atlases all = [] {
        Atlases atlases;
        for (const std::string& file : Assets::List(kFolder)) {
            if (!file.ends_with(".json")) continue;
            const nlohmann::json atlas =
                nlohmann::json::parse(Assets::Read(fmt::format("{}/{}", kFolder, file)).value());
            ReadAtlas(atlas, atlases.frames);
            std::vector<TexturePtr>& pages = atlases.pages[std::filesystem::path(file).stem().string()];
            // Kept in the file's order, so a sprite's "page" number is also an index into this
            // list.
            for (const nlohmann::json& page : atlas.at("pages"))
                pages.push_back(Texture::Load(page.at("file").get<std::string>()));
        }
        return atlases;
    }();
    return all;
}

Frames& All() {
    return Everything().frames;
}

}  // namespace

const SpriteFrame* Find(std::string_view name) {
    const auto found = All().find(name);
    if (found == All().end()) return nullptr;
    Texture::NoteAskedFor(found->second.texture);
    return &found->second;
}

const std::vector<TexturePtr>& PagesOf(std::string_view atlas) {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<TexturePtr> kNone;
    const auto found = Everything().pages.find(atlas);
    return found == Everything().pages.end() ? kNone : found->second;
}

std::vector<std::string> NamesStartingWith(std::string_view prefix) {
    std::vector<std::string> names;
    // The map is sorted, so names that share a prefix lie next to each other and the walk can stop
    // at the first that differs.
    for (auto it = All().lower_bound(prefix); it != All().end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    std::ranges::sort(names, {},
                      [](const std::string& name) { return std::pair(name.size(), std::string_view(name)); });
    return names;
}

void Add(std::string name, SpriteFrame frame) {
    // Map entries do not move, so pointers that Find gave out stay valid; for a name already
    // present they now show the new frame.
    All()[std::move(name)] = std::move(frame);
}

}  // namespace nv::Atlas
