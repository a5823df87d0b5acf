/*
 * Sets up the four buttons of the rating question, which all end in Close: it marks the question
 * as answered in the user data, plays the closing sound and takes the window out. Roast first
 * brings in the feedback form, and Good first calls the platform plugin.
 */
#include "game/social/windows/ViewTiny_Comment.h"

#include "game/platform/SingleIOSPlugin.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/social/windows/ViewTiny_CommentItem.h"

namespace nv {

NV_COMPONENT(ViewTiny_Comment);

Ref<ViewTiny_Comment> ViewTiny_Comment::Instance() {
    return SingleView<ViewTiny_Comment>::Instance();
}

void ViewTiny_Comment::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnClose->onClick.Set(this, &ViewTiny_Comment::Close);
    m_btnCloses->onClick.Set(this, &ViewTiny_Comment::Close);
    m_btnRoast->onClick.Set(this, &ViewTiny_Comment::Roast);
    m_btnGood->onClick.Set(this, &ViewTiny_Comment::Good);
}

void ViewTiny_Comment::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

// The answer is written with the next save.
void ViewTiny_Comment::Close() {
    // Set on each way through Close, so dismissing the question counts as much as rating.
    UserInfo::UserData().m_iEvaluateState = 1;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

void ViewTiny_Comment::Roast() {
    SingleView<ViewTiny_CommentItem>::Instance()->In();
    Close();
}

void ViewTiny_Comment::Good() {
    SingleIOSPlugin::Evaluate();
    Close();
}

}  // namespace nv
