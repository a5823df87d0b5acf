// Drawings: each folder of art/sprites becomes an atlas, and each drawing under art/pictures a PNG file.

#include <map>

#include <fmt/format.h>

#include "bake/Step.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/Painter.h"
#include "engine/render/PixelFile.h"

namespace nv::bake {
namespace {

void PlanAtlases(Plan& plan, const Definitions& shared) {
    const Path folder = plan.Content() / "art/sprites";
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const Path& file : plan.Find(folder, ".svg")) {
        if (file.parent_path() == folder)
            throw Fault(file, 0, "sprites belong in a folder named after their atlas");
        // The first folder below art/sprites names the atlas, so files in deeper folders join it:
        // ui/icons/a.svg belongs to ui.
        std::vector<Drawing>& drawings = atlases[file.lexically_relative(folder).begin()->string()];
        std::ranges::move(ReadDrawings(file, shared), std::back_inserter(drawings));
    }
    for (auto& [name, drawings] : atlases) {
        std::string recipe;
        for (const Drawing& drawing : drawings) {
            // The file name and line are part of the recipe, so it changes when a drawing moves
            // within its file, even if the drawing stays the same.
            recipe += fmt::format("{}:{} {}\n", drawing.place.file.filename().string(), drawing.place.line,
                                  drawing.Recipe());
        }
        // The drawings are moved into the work here, so the recipe has to be put together before
        // this.
        plan.Add({.name = "atlas " + name,
                  .recipe = std::move(recipe),
                  .work = [name, drawings = std::move(drawings)](Outputs& out) {
                      BakeAtlas(name, drawings, out);
                  }});
    }
}

void PlanLonePictures(Plan& plan, const Definitions& shared) {
    const Path folder = plan.Content() / "art/pictures";
    std::map<std::string, Place> places;
    for (const Path& file : plan.Find(folder, ".svg")) {
        for (const Drawing& drawing : ReadDrawings(file, shared)) {
            // The drawing's name replaces the file's: a drawing named star in ui/set.svg becomes
            // ui/star.png. Files in one folder therefore share one set of names.
            const std::string asset =
                (file.lexically_relative(folder).parent_path() / drawing.name).lexically_normal().string() +
                ".png";
            // If the name is taken, emplace keeps the earlier entry and returns it, which gives
            // the message its first place.
            if (const auto [first, isNew] = places.emplace(asset, drawing.place); !isNew) {
                throw Fault(drawing.place,
                            fmt::format("{} is already drawn at {}", asset, first->second.ToString()));
            }
            // The work holds its own copy of the drawing, as the loop's reference does not outlast
            // the loop.
            plan.Add({.name = asset, .recipe = drawing.Recipe(), .work = [asset, drawing](Outputs& out) {
                          // One pixel per unit, unless the drawing has a scale of its own.
                          const Image image = Paint(drawing, 1).image;
                          out.Write(asset, image.ToPng());
                          out.Write(PixelFile::PathBeside(asset), image.ToPixelFile());
                      }});
        }
    }
}

void PlanPictures(Plan& plan) {
    const Definitions shared = ReadSharedDefinitions(plan.Content() / "art/shared");
    PlanAtlases(plan, shared);
    PlanLonePictures(plan, shared);
}

// A picture <folder>/<name>.png is drawn by a file of art/pictures/<folder>.
Path SourceOfPicture(const std::string& asset) {
    // The asset's name does not tell which file in the folder drew it, so the answer is the
    // folder: ui/star.png gives art/pictures/ui.
    if (!asset.ends_with(".png") || Path(asset).parent_path().empty()) return {};
    return Path("art/pictures") / Path(asset).parent_path();
}

const StepRegistration kStep({.folder = "pictures",
                              .plan = PlanPictures,
                              .uses = {"graphics", "../../src/engine/render/PixelFile.cpp"},
                              .sourceOf = SourceOfPicture});

}  // namespace
}  // namespace nv::bake
