#pragma once

#include <string>
#include <string_view>

#include "engine/io/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Element.h"

namespace nv {

// A tree of nodes and components, described in XML, that can be built any number of times.
// docs/architecture.md has the format. Every fault is a TemplateError that names file and line.
class Template {
public:
    explicit Template(Element root) : m_root(std::move(root)) {}

    // content/templates/<path>.xml and content/scenes/<name>.xml, read once and kept.
    static const Template& At(std::string_view path);
    static const Template& OfScene(std::string_view name);
    static bool Exists(std::string_view path);
    // The asset of a template's path: "templates/<path>.xml".
    static std::string FileOf(std::string_view path);

    // From text without styles or includes.
    static Template Parse(std::string_view xml) { return Template(Element::Parse(xml, "text")); }

    // A copy named "Name(Clone)". Its creation hooks have run when this returns.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

    // A copy whose root is still inactive, so that no hook has run.
    Ref<Node> Build() const;

private:
    Element m_root;
};

// A component's member that names a template, which must be there: a template that names one that is not
// fails as it is built, at its line.
struct TemplatePath {
    std::string path;
    bool empty() const { return path.empty(); }
    operator std::string_view() const { return path; }
};
bool FromText(std::string_view text, TemplatePath& value);

// Templates that the code builds by paths of its own, declared beside it at namespace scope:
//   const NeededTemplates kRows({"UI/Shop/LimitShopItem"}, "the rows of the timed shop");
class NeededTemplates : public Assets::Needed {
public:
    NeededTemplates(std::vector<std::string> paths, std::string why);
    NeededTemplates(std::function<std::vector<std::string>()> paths, std::string why);
};

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

// The same, giving the root's component of type T.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Node> parent = nullptr) {
    const Ref<Node> root = Instantiate(path, parent);
    const Ref<T> component = root->GetComponent<T>();
    if (component) return component;
    root->DestroyNow();
    throw TemplateError(std::string(path) + ": the root has no " + std::string(TypeName<T>()));
}

}  // namespace nv
