/*
 * Maps each kind of model to its output folder and to the function that builds it. Descriptions
 * are read from the model files and resolved together, then each is built by its kind's function
 * and checked before it is returned. The same table answers where a model's file goes and whether
 * its kind can be caught, so a new kind needs only a new entry.
 */
#include "bake/models/Catalogue.h"

#include <cctype>
#include <map>

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/models/fish/Fish.h"
#include "bake/models/gear/Boat.h"
#include "bake/models/gear/Parts.h"
#include "bake/models/gear/Rod.h"

namespace nv::bake::models {
namespace {

constexpr std::string_view kFishFolder = "fish";

struct Kind {
    std::string_view folder;
    Model (*build)(const Description&);
};

// IsCatchable goes by the folder: a kind put in kFishFolder becomes catchable, and its file names
// are lowercased.
const std::map<std::string_view, Kind> kKinds{
    {"fish", {kFishFolder, BuildFish}},         {"catch", {kFishFolder, BuildCatch}},
    {"rod", {"Item/Rod/Prefabs", BuildRod}},    {"reel", {"Item/Reel/Prefabs", BuildReel}},
    {"lure", {"Item/Lure/Prefabs", BuildLure}}, {"boat", {"Item/Boat", BuildBoat}},
};

}  // namespace

std::vector<Description> ReadDescriptions(const Path& content) {
    std::vector<Description> blocks;
    for (const Path& file : FindFiles(content / "models", ".model")) {
        std::ranges::move(Description::Parse(ReadFile(file), file), std::back_inserter(blocks));
    }
    // Resolved only once all files are parsed, since a block may be "like" one in another file.
    return Description::Resolve(blocks);
}

Model Build(const Description& description) {
    const auto kind = kKinds.find(description.Kind());
    if (kind == kKinds.end()) {
        throw Fault(description.Where(), fmt::format("there is no kind of model '{}'", description.Kind()));
    }
    Model model = kind->second.build(description);
    // Must follow the build, which marks what it reads; anything unmarked is then a fault.
    description.CheckAllRead();
    // A merged copy, for the check only; the model keeps its nodes apart.
    Mesh all = model.mesh;
    for (const ModelNode& node : model.nodes) all.Append(node.mesh);
    // One NaN or infinite component in either vector makes the length not finite.
    const auto isSound = [](const Vertex& v) { return std::isfinite(glm::length(v.position + v.normal)); };
    if (all.triangles.empty() || !std::ranges::all_of(all.vertices, isSound)) {
        throw Fault(description.Where(),
                    fmt::format("{} or one of its parts has no size", description.Name()));
    }
    return model;
}

bool IsCatchable(std::string_view kind) {
    return kKinds.contains(kind) && kKinds.at(kind).folder == kFishFolder;
}

std::string AssetPathOf(std::string_view kind, std::string_view name) {
    if (!kKinds.contains(kind)) return {};
    std::string file(name);
    // For example, "Carp" as a fish gives fish/carp.glb, but as a lure Item/Lure/Prefabs/Carp.glb.
    if (IsCatchable(kind))
        std::ranges::transform(file, file.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("{}/{}.glb", kKinds.at(kind).folder, file);
}

}  // namespace nv::bake::models
