// Builds every baked template and scene as the game does, with the game's own components: an attribute that
// no component has, a value that it does not understand or a slot that the template does not fill is a fault
// at its line, as is a text, clip or picture that it names and the bake did not make.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "bake/Check.h"
#include "engine/io/Assets.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace nv::bake {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> BakedXml(const Path& assets, std::string_view folder) {
    std::vector<std::string> files;
    std::error_code none;
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder, none)) {
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path().lexically_relative(assets).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

// "; used by" where the attribute was written, then what brought it there.
std::string UsedBy(const Element& element, std::string_view attribute) {
    const std::string usedBy = Element::UsedBy("");
    std::string chain;
    for (const std::string& link : element.ChainOf(attribute)) {
        chain += chain.empty()              ? "; " + usedBy + link
                 : link.starts_with(usedBy) ? "; " + link
                                            : "; included from " + link;
    }
    return chain;
}

// What an element names that its component reads only later, as it is shown.
void CheckNamed(const Element& element, CheckContext& context) {
    // At the line where the attribute was typed, then the includes that brought it.
    const auto failAt = [&](std::string_view attribute, std::string_view cause) {
        try {
            element.FailAt(attribute, cause);
        } catch (const TemplateError& error) {
            context.FailAtOrigin(error.what());
        }
    };
    const auto fail = [&](std::string_view cause) { failAt("clips", cause); };
    if (element.tag == "Label") {
        if (const std::string key = element.Get("key"); !key.empty() && !context.IsDeclared("text " + key))
            failAt("key", fmt::format("there is no text \"{}\"", key));
    } else if (element.tag == "Picture") {
        if (const std::string texture = element.Get("texture"); !texture.empty()) {
            TexturePtr found;
            context.LooksForWhatIsAsked([&] { found = Texture::Load(texture); });
            if (!found) failAt("texture", fmt::format("there is no picture \"{}\"", texture));
        }
    } else if (element.tag == "Animation") {
        if (const std::string clips = element.Get("clips"); !clips.empty()) {
            context.LooksFor(fmt::format("clips/{}.xml", clips));
            try {
                AnimationClip::LoadFile(clips);
            } catch (const TemplateError& error) {
                const std::string file = fmt::format("clips/{}.xml", clips);
                if (!Assets::Exists(file)) {
                    fail(fmt::format("clips=\"{}\": {} is missing", clips,
                                     Place{context.SourceOf(file)}.ToString()));
                } else {
                    // The clip's line, then the element that plays it.
                    context.FailAtOrigin(error.what() + UsedBy(element, "clips"));
                }
            }
        }
    }
    for (const Element& child : element.children) CheckNamed(child, context);
}

void CheckTemplates(CheckContext& context) {
    std::vector<std::string> files = BakedXml(context.Assets(), "templates");
    for (std::string& scene : BakedXml(context.Assets(), "scenes")) files.push_back(std::move(scene));
    for (const std::string& file : files) {
        try {
            const Element root = Element::Parse(Assets::Load(file), file);
            // A building fails on a picture, a model or a clip that the template names and is not there.
            context.LooksForWhatIsAsked([&] { Template(root).Build()->DestroyNow(); });
            CheckNamed(root, context);
        } catch (const TemplateError& error) {
            context.FailAtOrigin(error.what());
        } catch (const std::exception& error) {
            context.Fail({context.SourceOf(file), 0}, error.what());
        }
    }
}

// Every file of clips, by the loader that animations read them with, whether a template or the code names it.
void CheckClips(CheckContext& context) {
    for (const std::string& file : BakedXml(context.Assets(), "clips")) {
        try {
            AnimationClip::LoadFile(
                Path(file).lexically_relative("clips").replace_extension().generic_string());
        } catch (const TemplateError& error) {
            context.FailAtOrigin(error.what());
        } catch (const std::exception& error) {
            context.Fail({context.SourceOf(file)}, error.what());
        }
    }
}

const CheckRegistration kCheck({.name = "templates", .run = CheckTemplates});
const CheckRegistration kClipsCheck({.name = "clips", .run = CheckClips});

}  // namespace
}  // namespace nv::bake
