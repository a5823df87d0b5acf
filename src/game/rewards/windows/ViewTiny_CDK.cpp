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

// The code is noted in the save before it goes out, so that an answer that a kill cuts off is asked for again
// at the next start, under the same key.
Routine ViewTiny_CDK::Send(std::string code) {
    const bool toldBefore = UserInfo::ToldOfAFailedSave;
    const std::vector<GeneralKV>& sent = UserInfo::UserData().m_listGiftCodesSent;
    const bool notedBefore = std::ranges::find(sent, code, &GeneralKV::m_strValue) != sent.end();
    std::optional<GeneralKV> noted = GiftCodes::NoteSent(code);
    if (noted) {
        // Sent only once the note is on the disk; the frames go on meanwhile.
        const auto onTheDisk = std::make_shared<std::optional<bool>>();
        UserInfo::WhenSaved([onTheDisk](bool saved) { *onTheDisk = saved; });
        while (!onTheDisk->has_value()) co_await NextFrame();
        if (!**onTheDisk && !notedBefore) {
            Log::Warning("gift code {}: the note of its sending is not on disk, so it is not sent", code);
            GiftCodes::ForgetNote(noted->m_strID);
            noted.reset();
        }
    }
    if (!noted) {
        // The first failed save of a run puts up its own message; a later one is told here.
        if (toldBefore || !UserInfo::ToldOfAFailedSave) co_return ShowMessage("_Save_Failed");
        ViewMask::LockCircle(false);
        co_return;
    }
    Log::Info("gift code {} noted as sent", code);
    const GeneralKV note = *noted;
    const HttpRequest request = PostJson(URL::CDK_USE(), U::convert(GiftCodes::RequestOf(note)));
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
    // Unanswered, the note stays: the same code typed again, or the next start, asks under the same key.
    if (!reply) co_return ShowMessage("_NetError_CDK", true);
    Log::Info("gift code {} answered with state {}", note.m_strValue, reply->state);
    OnReply(note.m_strID, *reply);
}

// The items of an accepted code are granted and saved with the reply, with the note cleared; the list that
// follows only shows them.
void ViewTiny_CDK::OnReply(const std::string& key, const CDKResponse& reply) {
    ViewMask::LockCircle(false);
    const bool settled = GiftCodes::Settle(key, reply);
    if (!GiftCodes::Gives(reply)) {
        if (const std::optional<std::string> message = GiftCodes::MessageOf(reply.state))
            ShowMessage(*message);
        return;
    }
    // The start's own asking settled this code first, and granted its items then.
    if (!settled) return ShowMessage(*GiftCodes::MessageOf(GiftCodes::HadGive));
    const Ref<ViewTiny_CDKShow> show = SingleView<ViewTiny_CDKShow>::New();
    show->SetTitleOnPayment(false);
    show->Show(GiftCodes::ItemsOf(reply));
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
