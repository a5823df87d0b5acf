// Bakes content/sounds/<bundle>.xml into one Ogg file for each of its sounds.

#include <iterator>
#include <map>

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/Step.h"
#include "bake/Xml.h"
#include "bake/sounds/Recipe.h"

namespace nv::bake {
namespace {

void PlanSounds(Plan& plan) {
    const Path content = plan.Content();
    const Path shared = content / "sounds/shared.xml";
    for (const Path& file : plan.Find("sounds", ".xml")) {
        // The shared file holds voices and parts for the others to use, so no sounds are baked
        // from it.
        if (file == shared) continue;
        // The paths are captured by value, so the work refers to nothing in this function's frame.
        const auto bake = [=](Outputs& out) {
            // Perform keeps references into the library while it runs, so the library has to live
            // through the whole loop.
            const Element library = ReadXml(content, shared);
            std::map<std::string, std::string> named;  // each sound's name, and where it was given
            for (const Element& sound : ReadXml(content, file).children) {
                // On a repeated name emplace leaves the first entry alone, so the message can say
                // where that one stands. Two sounds of one name would also share an output path.
                const auto [first, isNew] = named.emplace(sound.Get("name"), sound.origin);
                if (!isNew) {
                    sound.Fail(fmt::format("\"{}\" is already a sound at {}", first->first,
                                           PlaceOf(content, first->second).ToString()));
                }
                const std::string path =
                    fmt::format("Android/sound/{}/{}.ogg", file.stem().string(), sound.Get("name"));
                out.Write(path, Perform(sound, library).ToOgg());
            }
        };
        // The shared file is listed as an input of each bundle, since its voices and parts shape
        // the result.
        plan.Add({.name = file.stem(), .inputs = {file, shared}, .work = WithXmlFaults(content, bake)});
    }
}

// Android/sound/<bundle>/<name>.ogg comes from sounds/<bundle>.xml.
Path SourceOfSound(const std::string& asset) {
    const Path path = asset;
    const auto part = path.begin();
    // The length is tested first, so the parts are only looked at when all four exist.
    if (std::distance(path.begin(), path.end()) != 4 || *part != "Android" || *std::next(part) != "sound")
        return {};
    return Path("sounds") / (std::next(part, 2)->string() + ".xml");
}

const StepRegistration kStep({.folder = "sounds", .plan = PlanSounds, .sourceOf = SourceOfSound});

}  // namespace
}  // namespace nv::bake
