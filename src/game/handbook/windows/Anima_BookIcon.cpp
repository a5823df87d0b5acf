/*
 * Slides a row of book icons by one page when a button is pressed. The positions and scales that
 * the icons have at creation are the resting places, of which the first and last are invisible.
 * Each press snaps the icons back to rest with the current page's pictures, and only then tweens
 * them one place along.
 */
#include "game/handbook/windows/Anima_BookIcon.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {
namespace {

constexpr int kBooks = 10;
constexpr int kLastPage = 9;
constexpr float m_fTimeMove = 0.5f;
constexpr Vec3 kLeavingTilt{0, 0, -15};

}  // namespace

NV_COMPONENT(Anima_BookIcon);

void Anima_BookIcon::OnCreate() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const Ref<Node> icon = GetNode().Find(fmt::format("icon{}", slot));
        m_arrBookIconSpr[slot] = icon->GetComponent<Sprite>();
        m_arrBeginTm[slot] = {icon->LocalPosition(), icon->LocalScale()};
    }
    m_btnLeft->onClick.Set(this, &Anima_BookIcon::PlayPlaceIconAnima, true);
    m_btnRight->onClick.Set(this, &Anima_BookIcon::StepForward);
}

void Anima_BookIcon::StepForward() {
    // The page number is the book in slot 1, and slot 2 shows the one after it, so page 9 already
    // shows book 10.
    if (_iCurPage >= kLastPage) return;
    PlayPlaceIconAnima(false);
}

void Anima_BookIcon::InitBookIcon(int iCurPage) {
    _iCurPage = iCurPage;
    ShowIcons(_iCurPage);
}

void Anima_BookIcon::ResetPos() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& icon = m_arrBookIconSpr[slot]->GetNode();
        // Tweens left from an earlier press would go on pulling the icons away from the places set
        // below.
        KillTweens(icon);
        icon.SetLocalPosition(m_arrBeginTm[slot].position);
        icon.SetLocalScale(m_arrBeginTm[slot].scale);
        icon.SetLocalRotation(kNoRotation);
        m_arrBookIconSpr[slot]->SetAlpha(slot == 0 || slot == kSlots - 1 ? 0 : 1);
    }
}

void Anima_BookIcon::PlayPlaceIconAnima(bool bDir) {
    if (bDir && _iCurPage == 1) return;
    ResetPos();
    // Draws the page being left, since the slide itself brings the new one into view. The icons
    // then stay where they end until the next reset.
    ShowIcons(_iCurPage);
    if (bDir) {
        --_iCurPage;
        for (const int slot : {0, 1, 2}) MoveTo(slot, slot + 1);
        TweenAlpha(Ref<Widget>(m_arrBookIconSpr[0]), 1, m_fTimeMove);
        TweenAlpha(Ref<Widget>(m_arrBookIconSpr[3]), 0, m_fTimeMove);
    } else {
        ++_iCurPage;
        for (const int slot : {1, 2, 3}) MoveTo(slot, slot - 1);
        TweenRotation(m_arrBookIconSpr[1]->GetNode(), kLeavingTilt, m_fTimeMove);
        TweenAlpha(Ref<Widget>(m_arrBookIconSpr[1]), 0, m_fTimeMove);
        TweenAlpha(Ref<Widget>(m_arrBookIconSpr[4]), 1, m_fTimeMove);
    }
}

void Anima_BookIcon::ShowIcons(int pageInFront) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // On page 1, slot 0 asks for book 0, and on page 9, slot 3 asks for book 11; both get
        // "bgPlaceIcon".
        const int book = pageInFront + slot - 1;
        m_arrBookIconSpr[slot]->SetSprite(book >= 1 && book <= kBooks ? fmt::format("tex_fb{:03}_01", book)
                                                                      : "bgPlaceIcon");
    }
}

void Anima_BookIcon::MoveTo(int slot, int place) {
    TweenPosition(m_arrBookIconSpr[slot]->GetNode(), m_arrBeginTm[place].position, m_fTimeMove);
    TweenScale(m_arrBookIconSpr[slot]->GetNode(), m_arrBeginTm[place].scale, m_fTimeMove);
}

}  // namespace nv
