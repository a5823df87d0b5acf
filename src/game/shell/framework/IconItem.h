#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace nv {

class Picture;
class Texture;

// Shows the icon of an item or a fish, by name, on its node's Picture, which it adds if there is none.
class IconItem : public Component {
public:
    const std::string& spriteName() const { return _strTextureName; }
    // "" and "Nil" show nothing, and so does a name without an icon.
    void SetSpriteName(std::string name);
    void SetIcon(std::shared_ptr<Texture> tex);

    void MakePixelPerfect();
    void Size(int width, int height);

    // For its alpha, its colour and its grey.
    Ref<Picture> GetPicture() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string _strTextureName;
};

// Loads icons, each once.
class IconManager {
public:
    static constexpr std::string_view ICONPATH_ITEM = "Icon/Item/";

    // Null for a name without an icon.
    static std::shared_ptr<Texture> TryIconFromResources(const std::string& texName);
    static void SetIt(Node& go, std::string texName);
    static void ClearCache();
};

}  // namespace nv
