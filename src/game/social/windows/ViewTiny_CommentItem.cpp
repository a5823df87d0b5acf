/*
 * Fits the form's contact line to channel and language, checks what was typed and sends it, one
 * request at a time. _Refer raises m_bSending and gives OnAnswer to the send as its callback.
 * OnAnswer lowers the flag and, on state 1, keeps the text in str, which _Refer compares with the
 * next text to refuse a repeat.
 */
#include "game/social/windows/ViewTiny_CommentItem.h"

#include "engine/core/Text.h"
#include "game/net/CloudFile.h"
#include "game/net/GoUtil.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/settings/ViewTiny_Setting.h"

namespace nv {
namespace {

constexpr int kChannelWithoutContact = 1006;
// UIDs 0 and 1 count as not yet assigned, and _Refer sends nothing for them.
constexpr int kFirstRealUid = 2;
constexpr Vec3 kAboveKeyboard{0, 50, 0};

}  // namespace

NV_COMPONENT(ViewTiny_CommentItem);

void ViewTiny_CommentItem::OnCreate() {
    IView_Tiny::OnCreate();
    if (BuildManager::GetChannelId() == kChannelWithoutContact) {
        m_Inputpostbox->SetActive(false);
        m_kefu->GetNode().SetActive(false);
    }
    const Ref<Label> contactHint = m_Postbox->GetNode().Find<Label>("placeholder");
    if (Lang::eLan() == Language::Lan_ChineseTrandition) {
        if (contactHint) contactHint->SetText(kContactPlaceholderHant);
        m_kefu->SetText("客服邮箱：" + m_strServiceMail);
    } else if (Lang::eLan() == Language::Lan_Chinese) {
        if (contactHint) contactHint->SetText(kContactPlaceholderHans);
        m_kefu->SetText("客服QQ：" + m_strServiceQQ);
    } else {
        m_kefu->SetText(LocalizationFish::Get("_Comment_ServiceMail", m_strServiceMail));
    }
    m_btnback->onClick.Set(this, &ViewTiny_CommentItem::_Close);
    m_btnrefer->onClick.Set(this, &ViewTiny_CommentItem::_Refer);
}

void ViewTiny_CommentItem::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    if (GetPanel()) GetPanel()->GetNode().SetLocalPosition(kAboveKeyboard);
    if (SingleView<ViewTiny_Setting>::IsLifeOn()) SingleView<ViewTiny_Setting>::Instance()->Out();
}

void ViewTiny_CommentItem::_Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

void ViewTiny_CommentItem::_Refer() {
    if (m_bSending) return;  // the answer to the last press is still to come
    const auto remind = [](const char* key) { CommonUIReminder::ShowCommonMark(key); };
    if (GoUtil::UID() < kFirstRealUid) return remind("_NotYetUID");
    m_reqFeedBack.UID = GoUtil::UID();

    const std::string text = m_reqFeedBackText->Value();
    // The hint counts as nothing typed. The length is then taken in characters: 3 are refused, 4
    // pass.
    if (text.empty() || text == kFeedbackPlaceholder) return remind("_CommentNull");
    if (CharCount(text) < kShortestFeedback) return remind("_CommentMin");
    std::string contact = m_Postbox->Value();
    if (contact == kContactPlaceholderHant || contact == kContactPlaceholderHans) contact.clear();
    // Only the last stored text is compared. At first str is empty and cannot match, since an
    // empty text has already been turned away.
    if (text == str) return remind("_CommentUp");

    m_reqFeedBack.FeedBack = text;
    m_reqFeedBack.Email = contact;
    m_bSending = true;
    // The text is captured by value because the player can edit the field before the answer comes,
    // and OnAnswer has to remember what was sent.
    CloudFile::_SendFeedBack(m_reqFeedBack,
                             Bind(this, [this, text](std::optional<int> state) { OnAnswer(text, state); }));
}

// A refusal says so; a send that did not arrive is only logged. Either way the form stays open for another
// try.
void ViewTiny_CommentItem::OnAnswer(const std::string& text, std::optional<int> state) {
    // Lowered for every outcome, or _Refer would ignore all further presses.
    m_bSending = false;
    if (state == 1) {
        str = text;
    } else if (state) {
        CommonUIReminder::ShowCommonMark("_CommentFailed");
    }
}

}  // namespace nv
