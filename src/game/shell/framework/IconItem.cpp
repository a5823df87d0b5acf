/*
 * Puts a named icon on a node's picture, taking textures from a cache that all icon items share. A
 * name set in the template is applied at creation, and one set from code at once.
 */
#include "game/shell/framework/IconItem.h"

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

// Holds a share of each texture, which keeps it loaded until ClearCache.
std::unordered_map<std::string, TexturePtr> _dicIconResources;

}  // namespace

NV_COMPONENT(IconItem);

void IconItem::SetSpriteName(std::string name) {
    _strTextureName = std::move(name);
    const bool none = _strTextureName.empty() || _strTextureName == "Nil";
    SetIcon(none ? nullptr : IconManager::TryIconFromResources(_strTextureName));
}

// Leaves the stored name alone, so spriteName still gives the last name set.
void IconItem::SetIcon(TexturePtr tex) {
    GetPicture()->SetTexture(std::move(tex));
}

void IconItem::MakePixelPerfect() {
    GetPicture()->UseNaturalSize();
}

void IconItem::Size(int width, int height) {
    GetPicture()->SetSize({width, height});
}

Ref<Picture> IconItem::GetPicture() const {
    return GetNode().GetOrAddComponent<Picture>();
}

void IconItem::Describe(Fields& fields) {
    fields("icon", _strTextureName);
}

void IconItem::OnCreate() {
    // An icon that the picture already shows is not replaced.
    if (!_strTextureName.empty() && !GetPicture()->GetTexture()) SetSpriteName(_strTextureName);
}

TexturePtr IconManager::TryIconFromResources(const std::string& texName) {
    // A name that fails to load leaves a null entry, so the next request tries to load it again.
    TexturePtr& icon = _dicIconResources[texName];
    if (!icon) icon = Texture::Load(std::string(ICONPATH_ITEM) + texName);
    if (!icon && DebugSwitch::GameLog) Log::Info("Can't Find Icon:{}", texName);
    return icon;
}

void IconManager::SetIt(Node& go, std::string texName) {
    go.GetOrAddComponent<IconItem>()->SetSpriteName(std::move(texName));
}

void IconManager::ClearCache() {
    _dicIconResources.clear();
}

}  // namespace nv
