/*
 * Renames a damaged file within its own folder and logs the outcome, success or not.
 */
#include "standin/phone/Aside.h"

#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace nv::standin {

std::filesystem::path AsideOf(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        // Appends to the whole name, extension included: device-id becomes device-id.damaged1.
        aside += fmt::format(".damaged{}", n);
        if (!Files::Exists(aside)) return aside;
    }
}

void SetAside(const std::filesystem::path& file, std::string_view what, std::string_view after) {
    const std::filesystem::path aside = AsideOf(file);
    std::error_code failed;
    // A rename can replace a file already there, hence the free name. With the error code a
    // failure is logged, not thrown, and the file stays put.
    std::filesystem::rename(file, aside, failed);
    if (failed) {
        Log::Warning("phone: {} is {}, and cannot be set aside: {}{}", file.string(), what, failed.message(),
                     after);
    } else {
        Log::Warning("phone: {} is {}; it is kept as {}{}", file.string(), what, aside.filename().string(),
                     after);
    }
}

}  // namespace nv::standin
