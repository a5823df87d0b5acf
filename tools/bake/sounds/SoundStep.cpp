// Bakes content/sounds/<bundle>.xml into one Ogg file for each of its sounds.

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
        if (file == shared) continue;
        const auto bake = [=](Outputs& out) {
            const Element library = ReadXml(content, shared);
            for (const Element& sound : ReadXml(content, file).children) {
                const std::string path =
                    fmt::format("Android/sound/{}/{}.ogg", file.stem().string(), sound.Get("name"));
                out.Write(path, Perform(sound, library).ToOgg());
            }
        };
        plan.Add({.name = file.stem(), .inputs = {file, shared}, .work = WithXmlFaults(content, bake)});
    }
}

const StepRegistration kStep({.folder = "sounds", .plan = PlanSounds});

}  // namespace
}  // namespace nv::bake
