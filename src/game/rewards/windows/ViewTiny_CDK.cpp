#include "game/rewards/windows/ViewTiny_CDK.h"

#include "engine/io/Http.h"
#include "game/net/JsonPost.h"
#include "game/net/URL.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/GiftCodes.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"

namespace nv {

NV_COMPONENT(ViewTiny_CDK);

void ViewTiny_CDK::OnStart() {
    m_title->SetKey("CDk_text");
    m_sure->onClick.Set(this, &ViewTiny_CDK::Exchange);
    m_Input->SetValue({});
    m_times = 0;
}

void ViewTiny_CDK::Exchange() {
    const std::string typed = m_Input->Value();
    if (typed.empty()) return ShowMessage("_Friend_Message_34");
    ViewMask::LockCircle(true);
    if (!GiftCodes::IsSendable(typed)) return ShowMessage("_CDK_CheckInput");
    StartRoutine(Send(GiftCodes::UpperCased(typed)));
}

Routine ViewTiny_CDK::Send(std::string code) {
    const CDKRequest body{.channelId = ChannelIdText(),
                          .cdkCode = std::move(code),
                          .userId = std::to_string(UserInfo::SetData().IPlayerID())};
    const HttpRequest request = PostJson(URL::CDK_USE(), U::convert(body));
    co_await AwaitWithin(request, kTimeLimit);
    if (!request.IsDone()) request.Abort();
    std::optional<CDKResponse> reply;
    if (request.IsDone() && !request.Failed() && request.Status() == 200) {
        try {
            reply = ReadReply<CDKResponse>(request.Text());
        } catch (const JsonRecordError& error) {
            Log::Warning("gift code reply: {}", error.what());
        }
    }
    if (!reply) co_return ShowMessage("_NetError_CDK", true);
    OnReply(*reply);
}

// The items of an accepted code are granted and saved with the reply; the list that follows only shows them.
void ViewTiny_CDK::OnReply(const CDKResponse& reply) {
    ViewMask::LockCircle(false);
    if (reply.canUse != 0 || reply.state != GiftCodes::GiveSuc) {
        if (const std::optional<std::string> key = GiftCodes::MessageOf(reply.state)) ShowMessage(*key);
        return;
    }
    const std::vector<ViewTiny_CDKShow::exchangeitem> items = GiftCodes::ItemsOf(reply);
    GiftCodes::Grant(items);
    const Ref<ViewTiny_CDKShow> show = SingleView<ViewTiny_CDKShow>::New();
    show->SetTitleOnPayment(false);
    show->Show(items);
}

void ViewTiny_CDK::ShowMessage(const std::string& key, bool isNetFailure) {
    ViewMask::LockCircle(false);
    if (m_times > 0) return;
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->TitleText("_Tips");
    dialog->ContentText(key);
    dialog->Btn1Text("_Confirm");
    dialog->ActJudge1 = Bind(this, [this, isNetFailure](Ref<ViewTiny_Common> self, bool) {
        if (isNetFailure) m_Input->SetValue({});
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
        self->Hide();
        m_times = 0;
    });
    dialog->Show();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    m_times = 1;
}

}  // namespace nv
