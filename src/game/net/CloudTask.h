#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace nv {

// The lower-cased name is the path under the cloud-save address.
enum class FileTType { Info, Bind, Upload, Sync, ChDevice, ChImei, SendFeedBack };

// TooLarge: the server refused the request for its size (413), and would refuse it again as it is.
enum class FileErrorCode { TimeOut = -100, WwwError = -101, TooLarge = -102 };

// One request to the cloud-save server. It ends in ActFailed or ActSuccess; in both only if ActSuccess
// throws JsonRecordError, which says that the reply cannot be read.
struct CloudTask {
    FileTType TaskType = FileTType::Upload;
    std::string Byte{};
    Callback<const std::string&> ActSuccess{};
    Callback<FileErrorCode> ActFailed{};

    std::string Url() const;
};

}  // namespace nv
