// Sends the player's feedback to the feedback server.

#include "game/devtools/DebugSwitch.h"
#include "game/net/CloudFile.h"
#include "game/net/JsonPost.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/social/windows/ViewTiny_CommentItem.h"

namespace nv {

// `answered` gets the server's State whenever a reply could be read, stored (1) or not, and
// nullopt when the player has no UID yet or the request failed.
void CloudFile::_SendFeedBack(const ReqFeedBack& reqFeedBack, Callback<std::optional<int>> answered) {
    if (reqFeedBack.UID <= 0) {
        ViewTiny_Common::InstantiateSimple("_NotYetUID");
        return answered(std::nullopt);
    }
    Connect({.TaskType = FileTType::SendFeedBack,
             .Byte = ToJsonText(reqFeedBack),
             .ActSuccess =
                 [answered](const std::string& reply) {
                     // Read before anything else: a reply that cannot be read throws here, before
                     // `answered` has run, and the task then ends in ActFailed, which answers
                     // nullopt.
                     const int state = ReadReply<ResFeedback>(reply).State;
                     // Any state but 1 leaves the form open and shows no mark; the caller learns
                     // the state.
                     if (state != 1) {
                         if (Log::CloudFile) Log::Info("插入数据库失败！！！");
                         return answered(state);
                     }
                     if (Log::CloudFile) Log::Info("插入数据库成功！！");
                     CommonUIReminder::ShowCommonMark("_Commentsucceed");
                     using Form = SingleView<ViewTiny_CommentItem>;
                     // The form may have been closed while the request ran.
                     if (Form::IsLifeOn(false)) Form::Instance()->_Close();
                     answered(state);
                 },
             .ActFailed =
                 [answered](FileErrorCode code) {
                     Log::Warning("请求玩家存档信息失败：{}", static_cast<int>(code));
                     answered(std::nullopt);
                 }});
}

}  // namespace nv
