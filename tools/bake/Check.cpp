/*
 * Gathers what checks report about a bake and keeps the list of registered checks. One mutex
 * guards both faults and looked-for names, which pile up until a Take call moves them out.
 */
#include "bake/Check.h"

#include <fmt/format.h>

#include "bake/Xml.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"

namespace nv::bake {
namespace {

// Built on first call, so registrations made during static initialization find it ready in
// whatever order they run.
std::vector<Check>& Checks() {
    static std::vector<Check> checks;
    return checks;
}

}  // namespace

void CheckContext::LooksFor(std::string asset) {
    const std::scoped_lock lock(m_mutex);
    m_lookedFor.insert(std::move(asset));
}

void CheckContext::LooksForWhatIsAsked(const std::function<void()>& look) {
    std::vector<std::string> asked;
    // The recorder refers to the local list, so both ways out must clear it; if look throws, no
    // name is noted.
    Assets::Record([&](std::string_view path) { asked.emplace_back(path); });
    try {
        look();
    } catch (...) {
        Assets::Record({});
        throw;
    }
    Assets::Record({});
    for (std::string& path : asked) LooksFor(std::move(path));
}

std::set<std::string> CheckContext::TakeLookedFor() {
    const std::scoped_lock lock(m_mutex);
    return std::move(m_lookedFor);
}

void CheckContext::Fail(const Place& place, std::string_view cause) {
    const std::scoped_lock lock(m_mutex);
    m_faults.push_back(fmt::format("{}: {}", place.ToString(), cause));
}

void CheckContext::FailAtOrigin(std::string_view error) {
    const std::size_t end = error.find(": ");
    if (end == std::string_view::npos) return Fail({m_content, 0}, error);
    const std::string_view origin = error.substr(0, end);
    const std::size_t colon = origin.rfind(':');
    if (colon == std::string_view::npos || !ParseInt(origin.substr(colon + 1))) {
        return Fail({m_content / origin, 0}, error.substr(end + 2));
    }
    Fail(PlaceOf(m_content, origin), ChainAsPlaces(m_content, error.substr(end + 2)));
}

std::vector<std::string> CheckContext::TakeFaults() {
    const std::scoped_lock lock(m_mutex);
    return std::move(m_faults);
}

CheckRegistration::CheckRegistration(Check check) {
    Checks().push_back(std::move(check));
}

const std::vector<Check>& RegisteredChecks() {
    return Checks();
}

}  // namespace nv::bake
