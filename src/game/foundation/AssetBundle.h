#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace nv {

// A folder of assets that belong together, asked for by name without an extension. It holds on to the
// pictures it has given out, so that they stay loaded for as long as it lives.
class AssetBundle {
public:
    // Nothing when there is no such folder among the assets.
    static std::optional<AssetBundle> LoadFromFile(std::string path);

    std::string Name() const;

    // Each gives nothing, silently, when the bundle has no such asset.
    std::optional<std::string> LoadText(std::string_view name) const;
    TexturePtr LoadTexture(std::string_view name);
    AudioClip LoadClip(std::string_view name) const;

private:
    explicit AssetBundle(std::string folder) : m_folder(std::move(folder)) {}

    std::string PathOf(std::string_view name) const;

    std::string m_folder;
    std::vector<TexturePtr> m_textures;
};

namespace WexoUtil {

// T is TexturePtr, AudioClip, or std::optional<std::string> for a text.
template <class T>
T LoadAsset(AssetBundle& b, std::string_view name) {
    if constexpr (std::same_as<T, TexturePtr>) {
        return b.LoadTexture(name);
    } else if constexpr (std::same_as<T, AudioClip>) {
        return b.LoadClip(name);
    } else {
        return b.LoadText(name);
    }
}

}  // namespace WexoUtil

}  // namespace nv
