/*
 * Runs the banner as one coroutine. Play starts PlayUILable, which on each turn squashes and fades
 * the old line, takes the next text, shows it, slides it left if it is too long, and ends through
 * Stop. The texts sit in two UserInfo lists that can change during the waits. m_PlayAnim is
 * static, so one running banner holds back Play on every instance.
 */
#include "game/social/windows/ViewTiny_ScrollNotice.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// In seconds.
constexpr float kStartDelay = 3;
constexpr float kFade = 1;
constexpr float kAppear = 1.65f;
constexpr float kStay = 5.35f;

constexpr float kFaded = 0.01f;
constexpr int kCharactersThatFit = 20;
constexpr float kCharacterWidth = 20;
constexpr float kTextX = 147;
constexpr float kScrollOriginX = 140;

}  // namespace

NV_COMPONENT(ViewTiny_ScrollNotice);

void ViewTiny_ScrollNotice::TweenIn() {
    TweenAlpha(Ref<Panel>(m_panelMain), 1, kFade);
}

void ViewTiny_ScrollNotice::TweenOut() {
    TweenAlpha(Ref<Panel>(m_panelMain), kFaded, kFade);
    FadeContents(kFaded, kFade);
}

void ViewTiny_ScrollNotice::FadeContents(float alpha, float seconds) {
    TweenAlpha(Ref<Widget>(m_lblMain), alpha, seconds);
    TweenAlpha(Ref<Widget>(m_sprMain), alpha, seconds);
}

void ViewTiny_ScrollNotice::Play() {
    if (m_PlayAnim) return;
    UserInfo::Instance().m_bGetNoticeList = true;
    m_PlayAnim = true;
    m_playing = PreStart::GoCoroutine(PlayUILable());
}

void ViewTiny_ScrollNotice::Stop() {
    m_playing.Stop();
    UserInfo::Instance().m_bGetNoticeList = false;
    m_PlayAnim = false;
    UserInfo::Instance().m_strScrollNoticeList.clear();
    TweenOut();
    m_lblMain->SetText("");
}

// A reply may replace the list during any wait, so its length is looked at afresh each time.
Routine ViewTiny_ScrollNotice::PlayUILable() {
    co_await Seconds(kStartDelay);
    for (size_t index = 0; index < UserInfo::Instance().m_strScrollNoticeList.size(); ++index) {
        // The loop's own increment comes after this turn, so a refresh makes this turn entry 0's
        // and the next one entry 1's.
        if (std::exchange(m_RefreshNotice, false)) index = 0;
        TweenScale(&m_lblMain->GetNode(), Vec3(1, 0, 1), kFade);
        FadeContents(kFaded, kFade);
        co_await Seconds(kFade);

        const std::optional<std::string> text = TakeNotice(index);
        if (!text) break;
        ShowNotice(*text);
        co_await Seconds(kAppear);

        const Tween scroll = ScrollLongNotice(*text);
        co_await Seconds(kStay);
        // At 0.5 seconds a character, 11 characters too many need 5.5 seconds, longer than kStay,
        // so a slide still under way is cut here before the line is used again.
        scroll.Kill();
    }
    Stop();
}

// One of the player's own takes the turn of the list's.
std::optional<std::string> ViewTiny_ScrollNotice::TakeNotice(size_t index) {
    std::vector<std::string>& own = UserInfo::Instance().m_strScrollNoticeList_Local;
    // Stop leaves m_iInsertIndex alone, so own notices still waiting are taken up where they were
    // left. The list is emptied only once all of it has been taken.
    if (m_iInsertIndex < own.size()) return own[m_iInsertIndex++];
    own.clear();
    m_iInsertIndex = 0;

    const std::vector<std::string>& notices = UserInfo::Instance().m_strScrollNoticeList;
    if (index >= notices.size()) return std::nullopt;
    return notices[index];
}

void ViewTiny_ScrollNotice::ShowNotice(const std::string& text) {
    Node& line = m_lblMain->GetNode();
    KillTweens(&line);  // the squash may have a step left
    line.SetLocalScale(1);
    line.SetLocalPosition({kTextX, 0, 0});
    m_lblMain->SetText(text);
    FadeContents(1, kAppear);
}

Tween ViewTiny_ScrollNotice::ScrollLongNotice(const std::string& text) {
    // A text of 30 characters has 10 beyond the 20 that fit: it slides to 140 - 20 * 10 = -60 in
    // 10 * 0.5 = 5 seconds.
    const float beyond = static_cast<float>(CharCount(text) - kCharactersThatFit);
    if (beyond <= 0) return {};
    return TweenX(&m_lblMain->GetNode(), kScrollOriginX - kCharacterWidth * beyond, beyond * m_fScrollSpeed);
}

}  // namespace nv
