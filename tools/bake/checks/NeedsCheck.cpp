// The files that the game's code asks for by names of its own, as it declares them beside the code that
// asks: each must be among what the bake made.

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "bake/Check.h"
#include "engine/io/Assets.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

// "a.ogg", "a.ogg and b.ogg", "a.ogg and 3 more".
std::string Listed(const std::vector<std::string>& assets) {
    if (assets.size() == 1) return assets.front();
    if (assets.size() == 2) return assets.front() + " and " + assets.back();
    return fmt::format("{} and {} more", assets.front(), assets.size() - 1);
}

void CheckNeeds(CheckContext& context) {
    for (const Assets::Needed::Entry& entry : Assets::Needed::All()) {
        std::map<Path, std::vector<std::string>> missing;  // by the source that would make them
        for (const std::string& asset : entry.paths()) {
            if (!Assets::Exists(asset)) missing[context.SourceOf(asset)].push_back(asset);
            context.LooksFor(asset);
        }
        for (const auto& [source, assets] : missing) {
            const std::string what = Listed(assets);
            if (fs::is_directory(source)) {
                context.Fail({source}, fmt::format("nothing in it makes {}, which the game needs: {}", what,
                                                   entry.why));
            } else if (fs::exists(source)) {
                context.Fail({source}, fmt::format("makes no {}, which the game needs: {}", what, entry.why));
            } else {
                context.Fail({source},
                             fmt::format("is missing: the game needs {} from it: {}", what, entry.why));
            }
        }
    }
}

const CheckRegistration kCheck({.name = "needs", .run = CheckNeeds});

}  // namespace
}  // namespace nv::bake
