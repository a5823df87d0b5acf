/*
 * Reads the list of shaders from its XML file at the first lookup and answers lookups by name from
 * that table. The table is not changed once built, so pointers to its entries stay good. Apart
 * from it, three atomic flags tell how far the graphics driver is readied; the window's device
 * sets two of them, and the game raises the third when it wants the rest.
 */
#include "engine/render/Shader.h"

#include <atomic>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/io/Assets.h"

namespace nv {
namespace {

constexpr const char* kListPath = "shaders/shaders.xml";
const Assets::Needed kList({kListPath}, "every shader that a material or a picture names");

std::atomic<bool> s_preparing = false;
std::atomic<bool> s_holdsBack = false;
std::atomic<bool> s_everyWayWanted = false;

using ShaderTable = std::map<std::string, Shader, std::less<>>;

Shader::Blend ParseBlend(std::string_view text) {
    // A shader without a blend attribute arrives here as empty text and is opaque. Any other
    // unknown word fails the whole list.
    if (text.empty()) return Shader::Blend::Opaque;
    if (text == "alpha") return Shader::Blend::Alpha;
    if (text == "additive") return Shader::Blend::Additive;
    throw std::runtime_error(fmt::format("{}: unknown blend \"{}\"", kListPath, text));
}

Shader ParseShader(pugi::xml_node element) {
    const Shader::Blend blend = ParseBlend(element.attribute("blend").as_string());
    // The blend picks the defaults: an opaque shader writes depth and draws in queue 2000, a
    // blended one leaves depth alone and draws in 3000. Attributes of its own override either.
    const bool opaque = blend == Shader::Blend::Opaque;
    return {
        .name = element.attribute("name").as_string(),
        .program = element.attribute("program").as_string("surface"),
        .defines = element.attribute("defines").as_string(),
        .blend = blend,
        .depthWrite = element.attribute("depthWrite").as_bool(opaque),
        .twoSided = element.attribute("twoSided").as_bool(),
        .fog = element.attribute("fog").as_bool(),
        .renderQueue =
            element.attribute("queue").as_int(opaque ? RenderQueue::kGeometry : RenderQueue::kTransparent),
    };
}

ShaderTable LoadShaders() {
    // When nothing can be read, the empty text has no root element, so the parse fails and the
    // throw below reports it.
    const std::string text = Assets::Read(kListPath).value_or("");
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        throw std::runtime_error(fmt::format("{}: {}", kListPath, result.description()));
    }
    ShaderTable shaders;
    for (const pugi::xml_node element : document.document_element().children("shader")) {
        const Shader shader = ParseShader(element);
        // Of two shaders with one name, the later in the file wins.
        shaders[shader.name] = shader;
    }
    return shaders;
}

const ShaderTable& Shaders() {
    // If loading throws, the table stays unbuilt and the next lookup tries again.
    static const ShaderTable shaders = LoadShaders();
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found != Shaders().end() ? &found->second : nullptr;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, shader] : Shaders()) names.push_back(name);
    return names;
}

const Shader& Shader::Get(std::string_view name) {
    if (const Shader* shader = Find(name)) return *shader;
    throw std::runtime_error(fmt::format("there is no shader \"{}\"", name));
}

bool FromText(std::string_view text, const Shader*& shader) {
    // An unknown name also overwrites what the caller had with null.
    shader = Shader::Find(text);
    return shader != nullptr;
}

const Shader& Shader::Sprite() {
    static const Shader& shader = Get("Unlit/Transparent Colored");
    return shader;
}

const Shader& Shader::GreySprite() {
    static const Shader& shader = Get("UI/CtrlGray");
    return shader;
}

bool Shader::IsPreparing() {
    // Held-back ways count only once they are wanted: with preparing false and holdsBack true this
    // is false until WantEveryWay(), then true until the device reports none held back.
    return s_preparing || (s_holdsBack && s_everyWayWanted);
}

void Shader::WantEveryWay() {
    s_everyWayWanted = true;
}

bool Shader::IsEveryWayWanted() {
    return s_everyWayWanted;
}

bool Shader::HoldsWaysBack() {
    return s_holdsBack;
}

void Shader::SetPreparing(bool preparing, bool holdsBack) {
    s_preparing = preparing;
    s_holdsBack = holdsBack;
    // A new window readies its ways anew, the first place's first.
    if (!preparing && !holdsBack) s_everyWayWanted = false;
}

}  // namespace nv
