/*
 * Creates windows from templates and keeps one per name in three maps, one for each kind. A
 * request first looks in the map, and creates and parks a window only if the entry is empty. The
 * OnceUse functions go round the maps, so IsLifeOn does not see their windows.
 */
#include "game/shell/framework/UI_ViewPool.h"

#include <algorithm>
#include <map>

#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

// std::less<> lets find take a string_view without building a string.
template <class T>
using Windows = std::map<std::string, Ref<T>, std::less<>>;

Windows<IView_UI> m_dicUI;
Windows<IView_Tiny> m_dicTiny;
Windows<IViewInner> m_dicInner;

// Popups with a scrolling list that must follow their depth.
constexpr VIEWType m_ArrayFindScroll[] = {VIEWType::UI_MoveToOtherAqua, VIEWType::UI_Achievement,
                                          VIEWType::UI_InAquarium, VIEWType::UI_Aquarium};

// SetParent without an argument parks the window under the layer of its own kind.
template <class T>
Ref<T> CreateParked(const std::string& path) {
    const Ref<T> window = Instantiate<T>(path);
    window->SetParent();
    return window;
}

template <class T, class Create>
Ref<T> CachedOr(Windows<T>& windows, std::string_view name, Create create) {
    // The entry is empty both for a new name and for a window destroyed since, and either way one
    // is created. The reference stays valid even if creating this window adds others to the same
    // map. If creation throws, the entry stays empty and the next request tries again.
    Ref<T>& window = windows[std::string(name)];
    if (!window) window = create(name);
    return window;
}

template <class T>
bool Holds(const Windows<T>& windows, std::string_view name, bool needRunning) {
    // Uses find rather than [], so that asking adds no entry.
    const auto found = windows.find(name);
    return found != windows.end() && found->second && (!needRunning || found->second->Running());
}

}  // namespace

Ref<IView_UI> UI_ViewPool::GiveSceneUI(std::string_view name) {
    return CachedOr(m_dicUI, name, GiveSceneUI_OnceUse);
}

Ref<IView_Tiny> UI_ViewPool::GiveTinyUI(std::string_view name, CustomPrefix prefix) {
    if (prefix == CustomPrefix::Nil) return CachedOr(m_dicTiny, name, GiveTinyUI_OnceUse);
    // The key is the name without its prefix, so the prefix matters only when the popup is
    // created; while one of that name lives, it is returned whatever the prefix.
    return CachedOr(m_dicTiny, name,
                    [=](std::string_view) { return CreateParked<IView_Tiny>(GetCustomPath(name, prefix)); });
}

Ref<IView_Tiny> UI_ViewPool::GiveTinyUI(VIEWType type, CustomPrefix prefix) {
    const Ref<IView_Tiny> popup = GiveTinyUI(EnumName(type), prefix);
    // Set on cached popups too. A popup asked for by its name alone does not get this.
    if (std::ranges::count(m_ArrayFindScroll, type) > 0) popup->EnableAdjustChildPanel(true);
    return popup;
}

Ref<IViewInner> UI_ViewPool::GiveInnerUI(std::string_view name) {
    return CachedOr(m_dicInner, name, GiveInner_OnceUse);
}

Ref<IView_UI> UI_ViewPool::GiveSceneUI_OnceUse(std::string_view name) {
    return CreateParked<IView_UI>(SceneUIPath(name));
}

Ref<IView_Tiny> UI_ViewPool::GiveTinyUI_OnceUse(std::string_view name) {
    return CreateParked<IView_Tiny>(TinyUIPath(name));
}

Ref<IViewInner> UI_ViewPool::GiveInner_OnceUse(std::string_view name) {
    if (DebugSwitch::GameLog) Log::Info("-CreateInner- {}", name);
    return CreateParked<IViewInner>(InnerUIPath(name));
}

void UI_ViewPool::InsertToInner(std::string_view key, Ref<IViewInner> inner) {
    // Replaces what the key held without destroying it. GiveInnerUI then returns this window for
    // the key as long as it lives.
    m_dicInner[std::string(key)] = inner;
}

bool UI_ViewPool::IsLifeOn(std::string_view name, bool needRunning) {
    return Holds(m_dicUI, name, needRunning) || Holds(m_dicTiny, name, needRunning) ||
           Holds(m_dicInner, name, needRunning);
}

std::string UI_ViewPool::SceneUIPath(std::string_view name) {
    return fmt::format("UI/IUI/{}", name);
}

std::string UI_ViewPool::TinyUIPath(std::string_view name) {
    return fmt::format("UI/ITiny/{}", name);
}

std::string UI_ViewPool::InnerUIPath(std::string_view name) {
    return fmt::format("UI/IInner/{}", name);
}

std::string UI_ViewPool::GetCustomPath(std::string_view path, CustomPrefix prefix) {
    switch (prefix) {
        case CustomPrefix::Aquarium: return fmt::format("UI/Aquarium/{}", path);
        case CustomPrefix::InAquarium: return fmt::format("UI/Aquarium/InAquarium/{}", path);
        case CustomPrefix::Charge: return fmt::format("UI/Charge/{}", path);
        case CustomPrefix::Friends: return fmt::format("UI/Friends/{}", path);
        case CustomPrefix::RankList: return fmt::format("UI/RankList/{}", path);
        // A prefix with no folder above returns the path unchanged.
        default: return std::string(path);
    }
}

}  // namespace nv
