/*
 * Shows the update dialog in one of several layouts and passes the player's choice on as a bool.
 * Instance creates the window on first use, OnCreate ties each button to a fixed answer, and Show
 * picks texts and buttons from kLayouts and stores the callback. A click goes through Answer,
 * which hides the window and calls what the latest Show stored.
 */
#include "game/shell/resources/update/ViewTiny_Update.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "game/shell/startup/View_GameStartLoading.h"

namespace nv {
namespace {

// The path has to match the one that Instance instantiates.
const NeededTemplates kTemplates({"UI/ITiny/ViewTiny_Update"}, "the window of an update");

// The dialog comes before the texts are loaded, so it carries its own.
constexpr std::string_view kNewVersion =
    "检测到新版本，大小{0:F2}MB，点击更新可进行更新，点击暂不更新可进入游戏。";
// The forced texts leave out the sentence about entering the game without updating, in keeping
// with their layouts, which have no cancel button.
constexpr std::string_view kForcedVersion = "检测到新版本，大小{0:F2}MB，请更新后畅玩。";
constexpr std::string_view kNetBreak = "您的网络出现异常，请检查网络。暂不更新可直接进入游戏。";
constexpr std::string_view kForcedNetBreak = "您的网络出现异常，请检查网络。";

constexpr float kKilobytesInMegabyte = 1024;
constexpr Vec3 kSoleButton{0, -90, 0};
constexpr Vec3 kRightButton{117, -90, 0};

// Each part has a bit of its own, so that a layout can combine them with |. Without kBig the small
// background is shown.
enum Shown { kBig = 1, kAdvice = 2, kCancel = 4, kOk = 8, kRetry = 16, kSure = 32 };

struct Layout {
    std::string_view text;
    int shown;
};

// By UpdateMode.
constexpr std::array<Layout, 7> kLayouts{{
    {"", 0},
    {kNetBreak, kBig | kAdvice | kCancel | kOk},
    {kForcedNetBreak, kAdvice | kRetry},
    {kNewVersion, kBig | kAdvice | kCancel | kOk},
    {kNetBreak, kCancel | kRetry},
    {kForcedVersion, kAdvice | kSure},
    {kForcedNetBreak, kRetry},
}};

}  // namespace

NV_COMPONENT(ViewTiny_Update);

Ref<ViewTiny_Update> ViewTiny_Update::Instance() {
    // The loading screen must exist by the first call, as the new window is placed under its node.
    if (!_instance)
        _instance = Instantiate<ViewTiny_Update>("UI/ITiny/ViewTiny_Update",
                                                 View_GameStartLoading::Instance->GetNode());
    return _instance;
}

void ViewTiny_Update::OnCreate() {
    m_btnCancelUpdate->onClick.Set(this, &ViewTiny_Update::Answer, false);
    m_btnCancelUpdate_Small->onClick.Set(this, &ViewTiny_Update::Answer, false);
    m_btnOkUpdate->onClick.Set(this, &ViewTiny_Update::Answer, true);
    m_btnSure->onClick.Set(this, &ViewTiny_Update::Answer, true);
    // Trying again counts as agreeing to the update, so the callback cannot tell it from the other
    // two confirming buttons.
    m_btnRetry->onClick.Set(this, &ViewTiny_Update::Answer, true);
}

void ViewTiny_Update::Show(Callback<bool> actG, UpdateMode um, int allSize) {
    // The enumerator's number is the index, so the rows must stay in the order of UpdateMode; at()
    // throws for a value beyond the table.
    const auto [text, shown] = kLayouts.at(static_cast<std::size_t>(um));
    GetNode().SetActive(true);
    // For Wlan the title, both backgrounds and the small cancel button stay as they were.
    if (um != UpdateMode::Wlan) {
        m_tmBgBig->SetActive(shown & kBig);
        m_tmBgSmall->SetActive(!(shown & kBig));
        // Only the new-version texts have a place for the size: 2560 kilobytes appear as 2.50.
        m_lblTitle->SetText(Format(text, static_cast<float>(allSize) / kKilobytesInMegabyte));
        m_btnCancelUpdate_Small->GetNode().SetActive(shown & kCancel);
    }
    m_lblAdvice->SetActive(shown & kAdvice);
    m_btnCancelUpdate->GetNode().SetActive(shown & kCancel);
    m_btnOkUpdate->GetNode().SetActive(shown & kOk);
    m_btnSure->GetNode().SetActive(shown & kSure);
    m_btnRetry->GetNode().SetActive(shown & kRetry);
    // Next to a cancel button, as in Non_Wlan_Break, retry moves to x 117; alone, as in
    // Wlan_Break_Force, it sits at x 0.
    m_btnRetry->GetNode().SetLocalPosition(shown & kCancel ? kRightButton : kSoleButton);
    _actG = std::move(actG);
}

void ViewTiny_Update::Answer(bool update) {
    // Hidden first, so that a callback which calls Show again leaves the dialog visible.
    GetNode().SetActive(false);
    _actG(update);
}

}  // namespace nv
