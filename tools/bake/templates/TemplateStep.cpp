// Bakes templates and scenes. They include one another and share their styles, so they are one job.

#include "bake/Files.h"
#include "bake/Step.h"
#include "bake/templates/Expander.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

// Scenes go by this prefix among the templates.
constexpr std::string_view kScenes = "../scenes/";

Place PlaceOf(const Path& content, std::string_view origin) {
    const std::size_t colon = origin.find(':');
    return {content / origin.substr(0, colon), ToInt(origin.substr(colon + 1))};
}

void RequireSprites(const Element& element, const Path& content, Outputs& out) {
    if (const std::string sprite = element.Get("sprite"); !sprite.empty()) {
        out.Require("sprite " + sprite, PlaceOf(content, element.origin));
    }
    for (const Element& child : element.children) RequireSprites(child, content, out);
}

void BakeAll(const Path& content, const std::vector<Path>& sources, Outputs& out) {
    Expander expander;
    for (const Path& file : sources) {
        const Path path = file.lexically_relative(content / "templates").replace_extension();
        expander.Add(path, Element::Parse(ReadFile(file), file.lexically_relative(content)));
    }
    for (const std::string& path : expander.StandAlonePaths()) {
        const Element root = expander.Expand(path);
        if (path.starts_with(kScenes) != (root.tag == "Scene"))
            root.Fail("<Scene> is the root of scenes alone");
        RequireSprites(root, content, out);
        out.Write((Path("templates") / (path + ".xml")).lexically_normal(), root.ToXml());
    }
}

void PlanTemplates(Plan& plan) {
    std::vector<Path> sources = plan.Find("templates", ".xml");
    for (const Path& scene : plan.Find("scenes", ".xml")) sources.push_back(scene);
    plan.Add({.name = "all", .inputs = sources, .work = [content = plan.Content(), sources](Outputs& out) {
                  try {
                      BakeAll(content, sources, out);
                  } catch (const TemplateError& error) {
                      const std::string_view text = error.what();
                      const std::size_t end = text.find(": ");
                      throw Fault(PlaceOf(content, text.substr(0, end)), text.substr(end + 2));
                  }
              }});
}

const StepRegistration kStep({.folder = "templates",
                              .plan = PlanTemplates,
                              .uses = {"pictures/Expression.cpp", "../../src/engine/scene/Element.cpp"}});

}  // namespace
}  // namespace nv::bake
