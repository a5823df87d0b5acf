// Bakes templates and scenes. They include one another and share their styles, so they are one job.

#include "bake/Step.h"
#include "bake/Xml.h"
#include "bake/templates/Expander.h"

namespace nv::bake {
namespace {

// Scenes go by this prefix among the templates.
constexpr std::string_view kScenes = "../scenes/";

void RequireSprites(const Element& element, const Path& content, Outputs& out) {
    if (const std::string sprite = element.Get("sprite"); !sprite.empty()) {
        out.Require("sprite " + sprite, PlaceOf(content, element.OriginOf("sprite")));
    }
    for (const Element& child : element.children) RequireSprites(child, content, out);
}

// Every file goes into the expander before the first one is expanded, because a template may
// include one that comes later in the list.
void BakeAll(const Path& content, const std::vector<Path>& sources, Outputs& out) {
    Expander expander;
    for (const Path& file : sources) {
        const Path path = file.lexically_relative(content / "templates").replace_extension();
        expander.Add(path, ReadXml(content, file));
    }
    for (const std::string& path : expander.StandAlonePaths()) {
        const Element root = expander.Expand(path);
        // Refuses both mismatches: a scene file with another root, and a template whose root is
        // <Scene>. The root is tested after expansion.
        if (path.starts_with(kScenes) != (root.tag == "Scene"))
            root.Fail("<Scene> is the root of scenes alone");
        RequireSprites(root, content, out);
        // Normalising folds "templates/../scenes/Lake.xml" into "scenes/Lake.xml", so scenes land
        // beside the templates folder and not under it.
        out.Write((Path("templates") / (path + ".xml")).lexically_normal(), root.ToXml());
    }
}

void PlanTemplates(Plan& plan) {
    std::vector<Path> sources = plan.Find("templates", ".xml");
    for (const Path& scene : plan.Find("scenes", ".xml")) sources.push_back(scene);
    // The job holds its own copies of the content path and the list, so it needs nothing local to
    // this function.
    const auto bake = [content = plan.Content(), sources](Outputs& out) { BakeAll(content, sources, out); };
    plan.Add({.name = "all", .inputs = sources, .work = WithXmlFaults(plan.Content(), bake)});
}

// templates/<path>.xml from the file of that path, and scenes/<name>.xml likewise.
Path SourceOfTemplate(const std::string& asset) {
    // An empty path answers for an asset that this step does not make.
    return asset.starts_with("templates/") || asset.starts_with("scenes/") ? Path(asset) : Path();
}

const StepRegistration kStep({.folder = "templates",
                              .plan = PlanTemplates,
                              .uses = {"pictures/Expression.cpp", "../../src/engine/scene/Element.cpp"},
                              .sourceOf = SourceOfTemplate});

}  // namespace
}  // namespace nv::bake
