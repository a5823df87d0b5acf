/*
 * Opens bundles of the "other" folder, takes one text or a numbered run of pictures out of them
 * and hands the result to a callback. A text's bundle is released when its loader returns, while a
 * picture bundle moves through AddToCache into the component's list until ClearOnLeaveScene
 * empties it. Before OnCreate has set the component, pictures are still handed over but their
 * bundle is not kept. The list in kNeeded spells out bundle and picture names separately from the
 * loaders, so a change of naming has to be made in both.
 */
#include "game/shell/resources/OtherBundle.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/devtools/DebugSwitch.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/TSinglePath.h"

namespace nv {
namespace {

constexpr int kPicturesInBundle = 4;
constexpr int kEventStage = 10;
constexpr int kChallengePlacesOnFirstBackground = 5;

std::optional<AssetBundle> OpenBundle(std::string_view name) {
    // Only the bundle's name is put in lower case; the names of the pictures inside keep the case
    // of their stem.
    const std::string path = Format("{0}{1}{2}", TSinglePath::Streaming(), "/other/", ToLower(name));
    std::optional<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
    if (!bundle) {
        if (Log::Bundle) Log::Warning("other bundle load fail:{}", path);
        Assets::ReportMissing(path);
    }
    return bundle;
}

// The bundle holds one text, of its own name.
void LoadText(std::string_view name, std::string_view loadedLine, const OtherBundle::OnText& act) {
    const std::optional<AssetBundle> bundle = OpenBundle(name);
    // The text is a string of its own, so it outlives the bundle, which is not cached here.
    const std::optional<std::string> text = bundle ? bundle->LoadText(name) : std::nullopt;
    if (text) {
        act(*text);
        if (Log::Bundle) Log::Info("{}", loadedLine);
    } else if (Log::Bundle) {
        Log::Warning("get {}.text fail.", name);
    }
}

// The pictures are named "<stem>_<number>".
std::vector<TexturePtr> LoadPictures(std::string_view bundleName, std::string_view stem, int first,
                                     int count) {
    std::optional<AssetBundle> bundle = OpenBundle(bundleName);
    if (!bundle) return {};
    std::vector<TexturePtr> pictures;
    // Loading ends at the first gap: with 01, 02 and 04 present, two pictures come back. The
    // position in the result therefore always matches the numbering, counted from `first`.
    for (int number = first; number < first + count; ++number) {
        TexturePtr picture = WexoUtil::LoadAsset<TexturePtr>(*bundle, Format("{0}_{1:00}", stem, number));
        if (!picture) break;
        pictures.push_back(std::move(picture));
    }
    // The bundle may be moved away only after the last LoadAsset has read from it. It is cached
    // even if no picture was found.
    OtherBundle::AddToCache(std::move(*bundle));
    return pictures;
}

std::string PicturePath(std::string_view bundleName, std::string_view stem, int number) {
    return Format("{0}/other/{1}/{2}_{3:00}.png", TSinglePath::Streaming(), ToLower(bundleName), stem,
                  number);
}

// What the game reads of these bundles by names of its own: the texts and the tables, and each place's
// backdrop with those of the challenges.
const Assets::Needed kNeeded(
    [] {
        // This comes to 50 paths: 2 JSON files, 10 places with 4 pictures and 2 challenge
        // backdrops with 4.
        std::vector<std::string> files;
        for (const char* name : {"font", "data"})
            files.push_back(Format("{0}/other/{1}/{1}.json", TSinglePath::Streaming(), name));
        // The event place is also the highest place number, so raising kEventStage lengthens this
        // list too.
        for (int place = 1; place <= kEventStage; ++place) {
            for (int number = 1; number <= kPicturesInBundle; ++number)
                files.push_back(
                    PicturePath(Format("bg_{0:00}", place), Format("stage_{0:00}", place), number));
        }
        // These numbers have to cover every backdrop that TryStageBg can choose for a challenge.
        for (const int backdrop : {1, 2}) {
            for (int number = 1; number <= kPicturesInBundle; ++number)
                files.push_back(
                    PicturePath(Format("ch_{0:00}", backdrop), Format("stage_{0:00}", backdrop), number));
        }
        return files;
    },
    "the texts, the tables and the backdrops of the places");

}  // namespace

NV_COMPONENT(OtherBundle);

void OtherBundle::TryFontData(const OnText& act) {
    LoadText("font", "FFFFFont load ok", act);
}

void OtherBundle::TryGameData(const OnText& act) {
    LoadText("data", "GGGGameData load ok", act);
}

void OtherBundle::TryWater(int waterIdx, const OnTextures& p) {
    // Index 7 asks the bundle water_007 for the pictures water_007_01 to water_007_04.
    const std::string name = Format("water_{0:000}", waterIdx);
    p(LoadPictures(name, name, 1, kPicturesInBundle));
}

void OtherBundle::TryStageBg(int stageIdx, const OnTextures& p) {
    // Set before the callback runs, so that the receiver can already read it.
    xinshou = stageIdx == kEventStage;
    const bool challenge = TUI_WorldSphere::sm_bChallenge;
    const int challengeBackground =
        ViewTiny_ChallengeShow::m_sIPlace < kChallengePlacesOnFirstBackground ? 1 : 2;
    // In a challenge the stage index does not choose the pictures: place 4 gives ch_01 with
    // stage_01, and place 5 gives ch_02 with stage_02. Otherwise stage 3 gives bg_03 with
    // stage_03.
    const int number = challenge ? challengeBackground : stageIdx;
    p(LoadPictures(Format(challenge ? "ch_{0:00}" : "bg_{0:00}", number), Format("stage_{0:00}", number), 1,
                   kPicturesInBundle));
}

void OtherBundle::TryChristmasActivitiesBg(std::string_view FinalCapital, int ResourceCount,
                                           const OnTextures& p) {
    // Numbering starts at 0 here, so a count of 3 asks for _00, _01 and _02.
    p(LoadPictures(Format("ca_{0}", FinalCapital), FinalCapital, 0, ResourceCount));
}

void OtherBundle::AddToCache(AssetBundle bundle) {
    if (_instance) _instance->_list.push_back(std::move(bundle));
}

void OtherBundle::ClearOnLeaveScene() {
    if (!_instance) return;
    if (DebugSwitch::GameLog) {
        for (const AssetBundle& bundle : _instance->_list)
            Log::Info("离开钓鱼场景,场景bundle清理:--> {}", bundle.Name());
    }
    _instance->_list.clear();
}

}  // namespace nv
