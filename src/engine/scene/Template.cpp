/*
 * Turns template and scene files into trees of nodes with components. A file is parsed once and
 * cached as elements; each Build then walks them with a Builder, which first creates every object
 * and sets its attributes, and only then fills the slots that link the objects. The root stays
 * inactive throughout, and Instantiate activates it after naming and placing it. An error on the
 * way destroys the half-built tree and goes on to the caller.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/io/Assets.h"

namespace nv {
namespace {

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.xml", path);
}

std::vector<std::string> TemplateFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) files.push_back(TemplateFile(path));
    return files;
}

// The references handed out stay good, because a map does not move its entries and nothing here
// removes any. The folder is part of the key, so a scene and a template of the same name do not
// clash.
const Template& Cached(const std::string& file) {
    static std::map<std::string, Template> templates;
    if (const auto found = templates.find(file); found != templates.end()) return found->second;
    if (!Assets::Exists(file)) throw TemplateError(file + ": missing asset");
    // One that cannot be opened now throws, and is read again at the next call.
    return templates.emplace(file, Element::Parse(Assets::Load(file), file)).first->second;
}

template <class T>
T ValueOf(const Element& element, std::string_view name, const std::string& text, T value) {
    if (!FromText(text, value)) element.FailAt(name, fmt::format("{}=\"{}\" is not understood", name, text));
    return value;
}

SlotBase* SlotNamed(const Component& component, std::string_view name) {
    const auto found = std::ranges::find(component.AllSlots(), name, &SlotBase::SlotName);
    return found == component.AllSlots().end() ? nullptr : *found;
}

// A single slot reports one entry even when it is empty, a null, so the entries are tested and not
// their number.
bool IsFilled(const SlotBase& slot) {
    return std::ranges::any_of(slot.Held(), [](const Object* object) { return object != nullptr; });
}

// Offers the node itself, then its components.
bool OfferNode(SlotBase& slot, Node& node) {
    // The first taker wins: a slot for a component type gets the first component on the node that
    // fits.
    return slot.Offer(node) || std::ranges::any_of(node.ComponentSpan(), [&](Component* component) {
               return slot.Offer(*component);
           });
}

// Builds the objects of a template, then fills the slots between them.
class Builder {
public:
    // A tag other than Node or Scene names a component, which is created on the node along with
    // it. Of the children, those with a name become nodes and the rest become components of this
    // node.
    void BuildNode(const Element& element, Node& node) {
        const bool plain = element.tag == "Node" || element.tag == "Scene";
        Component* component = plain ? nullptr : &AddComponent(element, node);
        Fields fields;
        if (component) component->Describe(fields);
        for (const auto& [name, text] : element.attributes) {
            // The node's own attributes come first, so a component field called "tag" cannot be
            // set on a named element, only on a nameless one.
            if (SetOnNode(element, name, text, node)) continue;
            if (!component) element.FailAt(name, fmt::format("a node has no attribute \"{}\"", name));
            SetOnComponent(element, name, text, *component, fields);
        }
        // Only noted for now: the component that owns the slot may stand further down in the file
        // and not exist yet.
        if (element.Find("slot")) m_marks.push_back({&element, &node, nullptr});
        for (const Element& child : element.children) {
            if (const std::string* name = child.Find("name")) {
                BuildNode(child, *Node::Create(*name, node));
            } else {
                BuildComponent(child, node);
            }
        }
    }

    void FillSlots() {
        // Marks go first and in the order of the file, which gives a list slot its order. A slot
        // that any mark has filled is then left out of the search by path.
        for (const Mark& mark : m_marks) {
            for (const std::string_view name : ListItems(*mark.element->Find("slot"))) FillMarked(mark, name);
        }
        for (const auto& [element, component] : m_components) {
            for (SlotBase* slot : component->AllSlots()) {
                if (!IsFilled(*slot)) FillByPath(*element, *component, *slot);
            }
        }
    }

private:
    struct Mark {
        // Points into the cached template, which outlives the Builder.
        const Element* element;
        Node* node;
        Component* component;  // null when the mark is on a whole node
    };

    Component& AddComponent(const Element& element, Node& node) {
        const ComponentTypes::Factory factory = ComponentTypes::Find(element.tag);
        if (!factory)
            element.Fail(element.tag == "Node" ? "a node needs a name" : "there is no such component");
        Component& component = *factory();
        node.Attach(component);
        m_components.emplace_back(&element, &component);
        return component;
    }

    void BuildComponent(const Element& element, Node& node) {
        Component& component = AddComponent(element, node);
        if (!element.children.empty()) element.Fail("only an element with a name can hold others");
        Fields fields;
        component.Describe(fields);
        for (const auto& [name, text] : element.attributes) {
            if (name == "slot") {
                // Marks this one component, where a mark on a named element offers the node and
                // all its components.
                m_marks.push_back({&element, &node, &component});
            } else {
                SetOnComponent(element, name, text, component, fields);
            }
        }
    }

    static bool SetOnNode(const Element& element, std::string_view name, const std::string& text,
                          Node& node) {
        if (name == "pos") {
            node.SetLocalPosition(ValueOf(element, name, text, kZero));
        } else if (name == "rot") {
            node.SetLocalEuler(ValueOf(element, name, text, kZero));
        } else if (name == "scale") {
            node.SetLocalScale(ValueOf(element, name, text, kOne));
        } else if (name == "layer") {
            node.SetLayer(ValueOf(element, name, text, kDefaultLayer));
        } else if (name == "tag") {
            node.SetTag(text);
        } else if (name == "active") {
            const bool active = ValueOf(element, name, text, true);
            // The root has no parent while it is built. Its value is still parsed, so that a bad
            // one fails, but applying it here would wake the tree before its slots are filled;
            // Instantiate does it later.
            if (node.Parent()) node.SetActive(active);
        } else {
            // These two count as handled, so that BuildNode does not refuse them: the name was
            // used to create the node, and the slot becomes a mark.
            return name == "name" || name == "slot";
        }
        return true;
    }

    static void SetOnComponent(const Element& element, std::string_view name, const std::string& text,
                               Component& component, const Fields& fields) {
        const auto field = std::ranges::find(fields.All(), name, &Fields::Field::name);
        if (field != fields.All().end()) {
            if (!field->parse(text, field->value))
                element.FailAt(name, fmt::format("{}=\"{}\" is not understood", name, text));
        } else if (name == "enabled") {
            component.SetEnabled(ValueOf(element, name, text, true));
        } else if (!SlotNamed(component, name)) {
            element.FailAt(name, fmt::format("there is no attribute \"{}\"", name));
        }
    }

    // The nearest component, from the marked node outwards, that has a slot of this name.
    static void FillMarked(const Mark& mark, std::string_view name) {
        // Starts at the marked node itself, so a component beside the marked one can own the slot.
        // The first slot of that name decides: if it wants another type, loading fails and the
        // search does not go further out.
        for (Ref<Node> node = mark.node; node; node = node->Parent()) {
            for (const Component* owner : node->ComponentSpan()) {
                SlotBase* slot = SlotNamed(*owner, name);
                if (!slot) continue;
                if (slot->SlotKind() != SlotBase::Kind::List && IsFilled(*slot)) {
                    mark.element->Fail(fmt::format("slot {} is filled twice", name));
                }
                if (mark.component ? slot->Offer(*mark.component) : OfferNode(*slot, *mark.node)) return;
                mark.element->Fail(fmt::format("slot {} wants a {}", name, slot->WantedType()));
            }
        }
        mark.element->Fail(fmt::format("no component around it has a slot {}", name));
    }

    // Without an attribute the slot's own name serves as the path. With one, a list slot takes
    // several paths and any other slot takes the text as a single path.
    static void FillByPath(const Element& element, Component& owner, SlotBase& slot) {
        const std::string* given = element.Find(slot.SlotName());
        std::vector<std::string_view> paths{given ? std::string_view(*given) : slot.SlotName()};
        if (given && slot.SlotKind() == SlotBase::Kind::List) paths = ListItems(*given);
        for (const std::string_view path : paths) {
            Ref<Node> node = owner.GetNode().Find(path);
            if (!node) node = owner.GetNode().FindDescendant(path);
            if (node && OfferNode(slot, *node)) continue;
            // Optional excuses only a slot that nobody mentioned. A path that was given and leads
            // nowhere is an error for every kind.
            if (!given && slot.SlotKind() == SlotBase::Kind::Optional) continue;
            element.Fail(fmt::format("slot {} is not filled: no {} at \"{}\"", slot.SlotName(),
                                     slot.WantedType(), path));
        }
    }

    std::vector<Mark> m_marks;
    std::vector<std::pair<const Element*, Component*>> m_components;
};

}  // namespace

const Template& Template::At(std::string_view path) {
    return Cached(TemplateFile(path));
}

const Template& Template::OfScene(std::string_view name) {
    return Cached(fmt::format("scenes/{}.xml", name));
}

bool Template::Exists(std::string_view path) {
    return Assets::Exists(TemplateFile(path));
}

bool FromText(std::string_view text, TemplatePath& value) {
    value.path = text;
    // Empty text stands for no template and passes. A path without a file is refused here, so the
    // mistake shows when the attribute is read and not at the first use.
    return text.empty() || Template::Exists(text);
}

std::string Template::FileOf(std::string_view path) {
    return TemplateFile(path);
}

NeededTemplates::NeededTemplates(std::vector<std::string> paths, std::string why)
    : Assets::Needed(TemplateFiles(paths), std::move(why)) {}

NeededTemplates::NeededTemplates(std::function<std::vector<std::string>()> paths, std::string why)
    : Assets::Needed([paths = std::move(paths)] { return TemplateFiles(paths()); }, std::move(why)) {}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    const Ref<Node> root = Build();
    root->SetName(root->Name() + "(Clone)");
    root->SetParent(parent);
    // Comes last, so that hooks run by the activation find the final name and parent.
    root->SetActive(m_root.Get("active") != "false");
    return root;
}

Ref<Node> Template::Build() const {
    const Ref<Node> root = Node::Create(m_root.Get("name", m_root.tag));
    // Must precede the building: components attached to an active node could wake with empty
    // slots.
    root->SetActive(false);
    try {
        Builder builder;
        builder.BuildNode(m_root, *root);
        builder.FillSlots();
    } catch (...) {
        // Scene::LoadNow relies on this: after a failure nothing of the new scene remains and the
        // old one is untouched.
        root->DestroyNow();
        throw;
    }
    return root;
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    return Template::At(path).Instantiate(parent);
}

}  // namespace nv
