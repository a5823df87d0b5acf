#include "game/shell/startup/UISceneManager.h"

#include <array>

#include <fmt/format.h>

#include "engine/host/Input.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Atlas.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/aquarium/windows/Manager_AquaUI.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_Etc.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/IView_UI.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/SceneType.h"
#include "game/shell/startup/View_GameStartLoading.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {
namespace {

const NeededPictures kPictures({"Texture/Chest/Hall"}, "the chest's hall, readied ahead");

constexpr float kSettleSeconds = 0.2f;

struct Destination {
    std::string_view scene;
    std::string_view view;
};

const Destination& DestinationOf(SCENEType type) {
    static constexpr std::array<Destination, 4> kDestinations{{
        {"UIMain", "TUI_WorldSphere"},
        {"Fishing", "UI_InGame"},
        {"", ""},
        {"Aquarium", ""},
    }};
    return kDestinations.at(static_cast<std::size_t>(type));
}

const Assets::Needed kScenes(
    [] {
        std::vector<std::string> files;
        for (const SCENEType type : {SCENEType::UI_Main, SCENEType::UI_InGame, SCENEType::View_AquariumTop}) {
            files.push_back(fmt::format("scenes/{}.xml", DestinationOf(type).scene));
        }
        return files;
    },
    "the scenes that the game goes to");

// The aquarium comes up without a loading screen: its backdrop and its window's page go up in the frames
// before it shows, one a frame, so that its first frame does not read them all. The backdrop is to be held
// until the scene has taken it, and no longer: the copy of a picture that nothing holds is let go.
TexturePtr UploadTheAquariumAhead() {
    TexturePtr backdrop = Texture::Load(AquaCoreCtrl::GetAquaBgName({}));
    Texture::UploadAhead(backdrop);
    for (const TexturePtr& page : Atlas::PagesOf("Aquarium")) Texture::UploadAhead(page);
    return backdrop;
}

// Home's windows open by a tap in the frame they show, and would read their pages in that frame: 15 to
// 35 ms for the jewel shop or the handbook. Their pages go up ahead instead, on the loader's thread where
// there is one: at the start while the start screen still shows, and at home after the water once the
// water's pictures have been let go (holding them at the water too would cost its peak their 60 MB). They
// are held until the water's loading screen lets them go, with the rest of home's windows.
void UploadHomesWindowsAhead(void (*upload)(const TexturePtr&)) {
    static constexpr std::array<std::string_view, 8> kAtlases{"Activities", "Bag",     "Handbook", "Places",
                                                              "Quests",     "Rewards", "Shop",     "Social"};
    for (const std::string_view atlas : kAtlases) {
        for (const TexturePtr& page : Atlas::PagesOf(atlas)) upload(page);
    }
    // The chest's hall, the one picture of its own that a window of home draws whole (852 x 1136), and the
    // icons of the prizes on its ring, which the item icons' cache holds.
    static const TexturePtr hall = Texture::Load("Texture/Chest/Hall");
    upload(hall);
    for (const TexturePtr& icon : ViewTiny_Chest::RingIconsAt(UserInfo::UserData().Level())) upload(icon);
    // The aquarium's page and backdrop go up again at its button's tap, but the few frames before it shows
    // left the loader still at work in its first frame (5 to 9 ms of it).
    static TexturePtr backdrop;
    backdrop = Texture::Load(AquaCoreCtrl::GetAquaBgName({}));
    upload(backdrop);
    for (const TexturePtr& page : Atlas::PagesOf("Aquarium")) upload(page);
}

Ref<IView_UI> ViewOf(SCENEType type) {
    const std::string_view name = DestinationOf(type).view;
    return name.empty() || !Template::Exists("UI/IUI/" + std::string(name)) ? nullptr
                                                                            : UI_ViewPool::GiveSceneUI(name);
}

void TakeOut(Ref<IView_UI> view) {
    if (view && view->GetNode().IsActive()) view->Out();
}

}  // namespace

NV_COMPONENT(SceneType);
NV_COMPONENT(UISceneManager);

void UISceneManager::ChangeScene(SCENEType target) {
    StartRoutine(GoGoGo(target));
    if (OldDataEyesCtrl::OldDataEyes && target == SCENEType::View_AquariumTop)
        DataEyeSDK::AddDataEyeEventEasily(0, "水族箱—全部进入");
}

Routine UISceneManager::GoGoGo(SCENEType target) {
    RoleValueCtrl::ClearOnLevelChange();
    ViewLock(true);
    const bool afterTheStart = !View_GameStartLoading::Instance;
    // Held until the change is over.
    const TexturePtr backdrop = target == SCENEType::View_AquariumTop ? UploadTheAquariumAhead() : nullptr;
    co_await NextFrame();

    m_CurrSceneType = target;
    if (m_PreSceneType == SCENEType::View_AquariumTop) m_bRestoreAquaUI = false;
    if (target != SCENEType::UI_Chest) co_await LeaveFor(target);
    // After the start's own change, the driver has every way before the scene changes: a new player's first
    // place had only its own ways, and what of the rest is not readied yet (by the readying programs, or by
    // the window while the player read the first quest) is readied here, behind the loading screen where
    // the change has one.
    if (afterTheStart) {
        Shader::WantEveryWay();
        while (Shader::IsPreparing()) co_await NextFrame();
    }

    const Ref<IView_UI> view = ViewOf(target);
    // Behind a loading screen, the window it brings up asks for its pictures, as one newly built asks for
    // its sprites' pages: one kept from an earlier visit asks for nothing, and its pages, let go since,
    // were read again in the frames of the fight (the gauges' and the catch's, 20 ms each).
    if (view && View_Loading::Run()) {
        for (const Ref<Component>& part : view->GetNode().GetComponentsInChildren<Component>(Search::All))
            part->AskForPictures();
    }
    if (target == SCENEType::UI_Main && View_GameStartLoading::Instance) {
        UploadHomesWindowsAhead(&Texture::UploadAhead);
        View_Loading::DrawAFishUnder(&View_GameStartLoading::Instance->GetNode());
    }
    co_await NextFrame();
    if (target != SCENEType::UI_Chest) Scene::Load(std::string(DestinationOf(target).scene));
    co_await NextFrame();

    TakeOut(m_currUI);
    m_currUI = view;
    TinyPanelMgr::PopAll();

    if (View_Loading::Run()) {
        TakeOut(view);
        View_Loading::Instance()->m_EndCall = [view] {
            View_Loading::Instance()->m_EndCall = nullptr;
            if (view) view->In();
        };
    } else {
        if (view) view->In();
        co_await Seconds(kSettleSeconds);
        const bool showsWorld = target == SCENEType::View_AquariumTop;
        PreStart::Instance()->UI_camera->clear = showsWorld ? ClearMode::Depth : ClearMode::Color;
        // Home comes from the water without a loading screen. Once it shows, the water's pictures are let go
        // as a screen would have them let go: the way back to the water reads them again behind its loading
        // screen. Then home's windows' pages go up ahead.
        if (target == SCENEType::UI_Main && m_PreSceneType == SCENEType::UI_InGame) {
            Texture::LetGoOfTheRest();
            UploadHomesWindowsAhead(&Texture::UploadAfterTheLetGo);
        }
    }
    ViewLock(false);
    m_PreSceneType = m_CurrSceneType;
}

Routine UISceneManager::LeaveFor(SCENEType target) {
    if (target == SCENEType::View_AquariumTop) VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoAqua);
    VoiceCtrl_Etc::ClearOnLeaveSceneSound();

    if (target != SCENEType::UI_InGame) {
        co_await NextFrame();
    } else if (m_PreSceneType == SCENEType::View_AquariumTop) {
        View_Loading::Instance()->YieldPreReady();
        co_await NextFrame();
    } else {
        co_await View_Loading::Instance()->Ready();
    }
}

void UISceneManager::OnUpdate() {
    if (ViewMask::IsLock() || EscapeLock || !Input::WasPressed(Input::Key::Back)) return;
    if (TinyPanelMgr::QueueSize() > 0) return TinyPanelMgr::Escape();
    Escape();
}

void UISceneManager::Escape() {
    if (IsInAqua() && Manager_AquaUI::Instance) Manager_AquaUI::Instance->OnSceneEscape();
    if ((IsInGame() || IsInMain()) && _instance->m_currUI) _instance->m_currUI->OnSceneEscape();
}

void UISceneManager::ViewLock(bool lockIt) {
    ViewMask::Lock(lockIt);
}

bool UISceneManager::IsInMain() {
    return SceneType::SceneName == "Main";
}

bool UISceneManager::IsInGame() {
    return SceneType::SceneName == "InGame";
}

bool UISceneManager::IsInAqua() {
    return SceneType::SceneName == "Aqua";
}

bool UISceneManager::IsTreasureChest() {
    return UI_ViewPool::IsLifeOn("ViewTiny_Chest", true);
}

bool UISceneManager::IsBagOrStore() {
    return UI_ViewPool::IsLifeOn("ViewTiny_Bag", true);
}

bool UISceneManager::IsChallenge() {
    return UI_ViewPool::IsLifeOn("ViewTiny_Challenge", true);
}

}  // namespace nv
