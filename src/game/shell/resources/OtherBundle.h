// Loads the bundles of assets/Android/other: the tables, the texts and the large pictures of the fishing
// places. Every loader calls back before it returns. Pictures stay loaded until the fishing scene is left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/AssetBundle.h"

namespace nv {

// An open bundle under the key that it was asked for by.
struct BundleCache {
    std::string key;
    AssetBundle bundle;
    bool unload = false;
};

// A bundle that is missing is logged as a missing asset.
class OtherBundle : public Component {
public:
    using OnText = Callback<const std::string&>;
    using OnTextures = Callback<const std::vector<TexturePtr>&>;

    // Without the text there is no call.
    static void TryFontData(const OnText& act);
    static void TryGameData(const OnText& act);

    // These give the pictures up to the first that the bundle lacks, so possibly none.
    static void TryWater(int waterIdx, const OnTextures& p);
    static void TryStageBg(int stageIdx, const OnTextures& p);
    static void TryChristmasActivitiesBg(std::string_view FinalCapital, int ResourceCount,
                                         const OnTextures& p);

    static void AddToCache(AssetBundle bundle);
    static void ClearOnLeaveScene();

    // Whether the last background loaded was that of the event place, the only one with the Christmas theme.
    static inline bool xinshou = false;

protected:
    void OnCreate() override { _instance = this; }

private:
    static inline Ref<OtherBundle> _instance;
    std::vector<AssetBundle> _list;
};

}  // namespace nv
