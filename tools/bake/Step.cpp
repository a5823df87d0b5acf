/*
 * Gathers what jobs make and name, and keeps the list of steps. Write and Link share one check, so
 * a path can be taken once across both maps, while Declare and Require only record their mentions.
 */
#include "bake/Step.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Files.h"

namespace nv::bake {
namespace {

std::vector<Step>& Steps() {
    // Made on first use, because registrations are constants of other sources, and C++ fixes no
    // order between sources for constructing those.
    static std::vector<Step> steps;
    return steps;
}

void CheckNewAsset(const Outputs& outputs, const std::string& assetPath) {
    const Path path = assetPath;
    // The path is compared part by part: "a/../b" is refused but "a..b" passes, and "a/" fails for
    // want of a file name.
    if (!path.has_filename() || path.is_absolute() || std::ranges::find(path, "..") != path.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is no path inside the assets folder", assetPath));
    }
    if (outputs.files.contains(assetPath) || outputs.links.contains(assetPath)) {
        throw std::invalid_argument(fmt::format("\"{}\" is written twice", assetPath));
    }
}

}  // namespace

void Outputs::Write(const std::string& assetPath, std::string bytes) {
    // The check has to come first, as the assignment below would silently replace an earlier
    // entry.
    CheckNewAsset(*this, assetPath);
    files[assetPath] = std::move(bytes);
}

void Outputs::Link(const std::string& assetPath, const Path& target) {
    CheckNewAsset(*this, assetPath);
    links[assetPath] = target.string();
}

void Outputs::Declare(std::string name, Place place) {
    declared.push_back({std::move(name), std::move(place)});
}

void Outputs::Require(std::string name, Place place) {
    required.push_back({std::move(name), std::move(place)});
}

std::vector<Path> Plan::Find(const Path& folder, std::string_view extension) const {
    return FindFiles(m_content / folder, extension);
}

StepRegistration::StepRegistration(Step step) {
    Steps().push_back(std::move(step));
}

const std::vector<Step>& RegisteredSteps() {
    return Steps();
}

}  // namespace nv::bake
