#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"

namespace nv::bake {

// What a check is handed: the bake as the game would find it, before any of it reaches the assets folder.
class CheckContext {
public:
    using SourceFinder = std::function<Path(const std::string& asset)>;

    CheckContext(Path content, Path assets, std::set<std::string, std::less<>> declared,
                 SourceFinder sourceOf)
        : m_content(std::move(content)),
          m_assets(std::move(assets)),
          m_declared(std::move(declared)),
          m_sourceOf(std::move(sourceOf)) {}

    const Path& Content() const { return m_content; }
    // Every file of the bake, as the game's Assets root; the game's loaders read them there.
    const Path& Assets() const { return m_assets; }
    // Whether some job offers this name, such as "text _Close".
    bool IsDeclared(std::string_view name) const { return m_declared.contains(name); }

    // The source that makes, or would make, a path below the assets folder.
    Path SourceOf(const std::string& asset) const { return m_sourceOf(asset); }

    // Notes that the bake looks for this path of the assets, and fails where it is not made: the game may ask
    // for it by that name. So is every path that `look` asks of the assets, as a loader of the game finds a
    // file that the content names.
    void LooksFor(std::string asset);
    void LooksForWhatIsAsked(const std::function<void()>& look);
    std::set<std::string> TakeLookedFor();

    void Fail(const Place& place, std::string_view cause);
    // A TemplateError's "file:line: cause", its file relative to the content folder.
    void FailAtOrigin(std::string_view error);
    std::vector<std::string> TakeFaults();
    bool IsClear() {
        const std::scoped_lock lock(m_mutex);
        return m_faults.empty();
    }

private:
    Path m_content;
    Path m_assets;
    std::set<std::string, std::less<>> m_declared;
    SourceFinder m_sourceOf;
    std::mutex m_mutex;
    std::vector<std::string> m_faults;
    std::set<std::string> m_lookedFor;
};

// A look at the whole bake through the game's own code: it reads what the game reads, as the game reads it,
// and fails the bake at each place that the game would refuse. Checks run together once the jobs have
// succeeded, and again whenever the tool is built anew, since the game's code that they run may have changed.
struct Check {
    std::string name{};
    std::function<void(CheckContext&)> run{};
};

// Define one constant of this type beside the check.
struct CheckRegistration {
    explicit CheckRegistration(Check check);
};

const std::vector<Check>& RegisteredChecks();

}  // namespace nv::bake
