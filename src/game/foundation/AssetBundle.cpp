/*
 * Serves assets from one folder, whose existence is checked once in LoadFromFile; each later
 * request is turned into a path by PathOf.
 */
#include "game/foundation/AssetBundle.h"

#include "engine/io/Assets.h"

namespace nv {

std::optional<AssetBundle> AssetBundle::LoadFromFile(std::string path) {
    if (!Assets::Exists(path)) return std::nullopt;
    return AssetBundle(std::move(path));
}

std::string AssetBundle::Name() const {
    // "ui/fish" gives "fish". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return m_folder.substr(m_folder.rfind('/') + 1);
}

std::optional<std::string> AssetBundle::LoadText(std::string_view name) const {
    // A .json file wins over a .txt of the same name.
    std::optional<std::string> text = Assets::TryRead(PathOf(name) + ".json");
    return text ? std::move(text) : Assets::TryRead(PathOf(name) + ".txt");
}

TexturePtr AssetBundle::LoadTexture(std::string_view name) {
    TexturePtr texture = Texture::Load(PathOf(name));
    if (texture) m_textures.push_back(texture);
    return texture;
}

AudioClip AssetBundle::LoadClip(std::string_view name) const {
    return AudioClip::Exists(PathOf(name)) ? AudioClip::Load(PathOf(name)) : AudioClip();
}

std::string AssetBundle::PathOf(std::string_view name) const {
    return m_folder + "/" + std::string(name);
}

}  // namespace nv
