/*
 * Picks a request's address: feedback has its own, other tasks add their lower-cased name to the
 * cloud-save base.
 */
#include "game/net/CloudTask.h"

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/net/URL.h"

namespace nv {

std::string CloudTask::Url() const {
    if (TaskType == FileTType::SendFeedBack) return URL::FeedBack_IOS_R();
    const std::string base = URL::CloudFile();
    // An empty base stays empty, not a bare "upload".
    return base.empty() ? base : base + ToLower(EnumName(TaskType));
}

}  // namespace nv
