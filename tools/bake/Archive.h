#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Step.h"

namespace nv::bake {

// What the last bake knew of a job: enough to skip it, to check its names and to clear away its files.
struct JobRecord {
    std::string key;  // the digest of all that the job depends on; empty while its files cannot be trusted
    std::vector<std::string> assets;
    std::vector<Mention> declared;
    std::vector<Mention> required;
};

using JobRecords = std::map<std::string, JobRecord>;

// The stored forms of a job's outputs (for the cache) and of the records (for the next bake). Places are kept
// relative to the content folder, so that they hold in any checkout. Damaged bytes unpack to nothing, which
// only means baking again.
std::string PackOutputs(const Outputs& outputs, const Path& content);
std::optional<Outputs> UnpackOutputs(std::string_view bytes, const Path& content);
std::string PackRecords(const JobRecords& records, const Path& content);
JobRecords UnpackRecords(std::string_view bytes, const Path& content);

}  // namespace nv::bake
