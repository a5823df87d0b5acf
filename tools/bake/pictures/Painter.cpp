#include "bake/pictures/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "bake/graphics/Svg.h"

namespace nv::bake {
namespace {

constexpr int kDeepestParts = 32;
constexpr double kLargestSide = 4096;

// Attributes of <draw> that apply to the group it makes; all others are the part's parameters.
constexpr auto kGroupAttributes =
    std::to_array<std::string_view>({"transform", "opacity", "filter", "clip-path", "mask"});
// Attributes that hold a colour, and the words that they may hold instead of one.
constexpr auto kColourAttributes = std::to_array<std::string_view>(
    {"fill", "stroke", "stop-color", "flood-color", "lighting-color", "color"});
constexpr auto kNoColour =
    std::to_array<std::string_view>({"none", "currentColor", "inherit", "transparent"});
constexpr auto kControlAttributes = std::to_array<std::string_view>({"if", "repeat", "index", "part"});

bool IsAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// A mistake met as a drawing is copied: where it was typed, then each element that used what holds it, the
// nearest first. The drawing is named once the copy gives up.
struct Mistake {
    Place place;
    std::string cause;
    std::vector<Place> users{};
    bool namesTheDrawing = false;  // the cause names it already, as a mistake in a value of its family does

    // "place: cause (drawing name)" where the drawing's own element holds it. A part or a definition names
    // the drawing after the last of its users instead, so that a mistake which many drawings share reads
    // the same in each up to its users, and is told once for all of them.
    Fault ForDrawing(const std::string& drawing) const {
        const std::string name = namesTheDrawing ? "" : fmt::format(" (drawing {})", drawing);
        std::string text = cause;
        if (users.empty()) text += name;
        for (const Place& user : users) {
            const std::string link = "; used by " + user.ToString();
            if (!text.ends_with(link)) text += link;
        }
        if (!users.empty()) text += name;
        return {place, text};
    }
};

// A mistake in a part or a definition is named where it was typed, then at the element that used it.
void UsedBy(const Element& user, const auto& work) {
    try {
        work();
    } catch (Mistake& mistake) {
        mistake.users.push_back(user.Where());
        throw;
    }
}

// Copies a drawing into a document of plain SVG, together with the definitions that it turns out to refer to.
class Expander {
public:
    explicit Expander(const Drawing& drawing) : m_drawing(drawing), m_root(m_document.append_child("svg")) {
        try {
            Variables variables = drawing.variables;
            At(drawing.element, [&] { CopyAttributes(drawing.element, variables, m_root); });
            CopyChildren(drawing.element, variables, m_root);
            CopyReferenced(variables);
        } catch (const Mistake& mistake) {
            throw mistake.ForDrawing(drawing.name);
        }
    }

    pugi::xml_node Root() const { return m_root; }

    std::string Text() const {
        std::ostringstream text;
        m_root.print(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    void CopyChildren(const Element& parent, Variables& variables, pugi::xml_node target) {
        for (const pugi::xml_node node : parent.node.children()) {
            const Element child{parent.file, node};
            At(child, [&] { Copy(child, variables, target); });
        }
    }

    void Copy(const Element& element, Variables& variables, pugi::xml_node target) {
        const std::string_view tag = element.node.name();
        if (element.node.type() != pugi::node_element) {
            target.append_child(pugi::node_pcdata)
                .set_value(m_calculator.Fill(element.node.value(), variables).c_str());
        } else if (tag == "feDropShadow") {
            throw std::invalid_argument(
                "librsvg leaves out whatever uses feDropShadow: use url(#drop), or blur, offset and merge");
        } else if (tag == "let") {
            if (IsWanted(element, variables)) Assign(element, variables);
        } else if (const pugi::xml_attribute repeat = element.node.attribute("repeat")) {
            const double count = ToNumber(m_calculator.Evaluate(repeat.value(), variables));
            Variables inner = variables;
            for (int index = 0; index < count; ++index) {
                inner[element.node.attribute("index").as_string("i")] = std::to_string(index);
                CopyOnce(element, inner, target);
            }
        } else if (tag != "variant" && tag != "defs") {
            CopyOnce(element, variables, target);
        }
    }

    void CopyOnce(const Element& element, Variables variables, pugi::xml_node target) {
        if (!IsWanted(element, variables)) return;
        if (element.node.name() == std::string_view("draw")) {
            DrawPart(element, variables, target.append_child("g"));
            return;
        }
        const pugi::xml_node copy = target.append_child(element.node.name());
        CopyAttributes(element, variables, copy);
        CopyChildren(element, variables, copy);
    }

    // A part sees its own defaults, the arguments of the call, and otherwise the caller's variables.
    void DrawPart(const Element& call, const Variables& variables, pugi::xml_node group) {
        const Element& part = Find(m_calculator.Fill(call.node.attribute("part").value(), variables));
        if (++m_partDepth > kDeepestParts) throw std::invalid_argument("a part draws itself");
        Variables inner = variables;
        for (const pugi::xml_attribute argument : call.node.attributes()) {
            if (IsAmong(argument.name(), kGroupAttributes)) {
                CopyAttribute(call, argument, variables, group);
            } else if (!IsAmong(argument.name(), kControlAttributes)) {
                inner[argument.name()] = m_calculator.Fill(argument.value(), variables);
            }
        }
        m_bringers.push_back(call);
        UsedBy(call, [&] {
            for (const pugi::xml_attribute fallback : part.node.attributes()) {
                if (fallback.name() != std::string_view("id") && !call.node.attribute(fallback.name())) {
                    At(part, [&] { inner[fallback.name()] = m_calculator.Fill(fallback.value(), inner); });
                }
            }
            CopyChildren(part, inner, group);
        });
        m_bringers.pop_back();
        --m_partDepth;
    }

    bool IsWanted(const Element& element, const Variables& variables) {
        const pugi::xml_attribute condition = element.node.attribute("if");
        return !condition || IsTrue(m_calculator.Evaluate(condition.value(), variables));
    }

    void Assign(const Element& let, Variables& variables) {
        for (const pugi::xml_attribute value : let.node.attributes()) {
            if (IsAmong(value.name(), kControlAttributes)) continue;
            variables[value.name()] = m_calculator.Fill(value.value(), variables);
        }
    }

    void CopyAttributes(const Element& element, const Variables& variables, pugi::xml_node copy) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (!IsAmong(attribute.name(), kControlAttributes))
                CopyAttribute(element, attribute, variables, copy);
        }
    }

    void CopyAttribute(const Element& element, pugi::xml_attribute attribute, const Variables& variables,
                       pugi::xml_node copy) {
        constexpr std::string_view kUrl = "url(#";
        const std::string_view name = attribute.name();
        const std::string value = m_calculator.Fill(attribute.value(), variables);
        // A colour is read as a formula reads one, whether a formula made it or it was typed as it stands.
        if (IsAmong(name, kColourAttributes) && !IsAmong(value, kNoColour) && !value.starts_with("url(")) {
            try {
                CheckColour(value);
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument(fmt::format("{}: {}", name, error.what()));
            }
        }
        copy.append_attribute(attribute.name()).set_value(value.c_str());
        if (name == "id" && copy == m_root) {
            copy.remove_attribute("id");  // a sprite may bear the name of a definition that it uses
        } else if (name == "id") {
            m_ids.insert(value);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            m_references.push_back({value.substr(1), element, m_bringers});
        } else if (value.starts_with(kUrl) && !value.starts_with("url(#_")) {
            m_references.push_back(
                {value.substr(kUrl.size(), value.find(')') - kUrl.size()), element, m_bringers});
        }
    }

    void CopyReferenced(const Variables& variables) {
        pugi::xml_node defs = m_root.append_child("defs");
        while (!m_references.empty()) {
            const Reference reference = std::move(m_references.back());
            m_references.pop_back();
            if (m_ids.contains(reference.id)) continue;
            // Referred to from a part or another definition, it was brought by what brought that, the nearest
            // first.
            try {
                At(reference.referrer, [&] {
                    const Element& definition = Find(reference.id);
                    m_bringers = reference.bringers;
                    m_bringers.push_back(reference.referrer);
                    UsedBy(reference.referrer,
                           [&] { At(definition, [&] { CopyOnce(definition, variables, defs); }); });
                    m_bringers.clear();
                });
            } catch (Mistake& mistake) {
                for (auto bringer = reference.bringers.rbegin(); bringer != reference.bringers.rend();
                     ++bringer)
                    mistake.users.push_back(bringer->Where());
                throw;
            }
        }
        defs.append_buffer(m_calculator.Gradients().data(), m_calculator.Gradients().size());
    }

    const Element& Find(const std::string& id) const {
        const auto found = m_drawing.definitions.find(id);
        if (found == m_drawing.definitions.end())
            throw std::invalid_argument(fmt::format("\"{}\" is not defined", id));
        return found->second;
    }

    // Reports a mistake made during the action at the element's line, or where a value that it uses was
    // written, if that value is what it cannot take: a cell of the table of variants, which the element then
    // follows as what used it.
    void At(const Element& element, const auto& action) const {
        try {
            action();
        } catch (const std::invalid_argument& error) {
            const std::string what = error.what();
            if (const std::optional<std::string> value = ValueBlamed(element, what)) {
                throw Mistake{.place = m_drawing.placeOf.at(*value),
                              .cause = fmt::format("{} is \"{}\": {} (drawing {}); used by {}", *value,
                                                   m_drawing.variables.at(*value), what, m_drawing.name,
                                                   element.Where().ToString()),
                              .namesTheDrawing = true};
            }
            throw Mistake{.place = element.Where(), .cause = what};
        }
    }

    // The value of the drawing that the element names, and that the mistake quotes as what it cannot take
    // ("\"#1f7fdz\" is no colour like #rrggbb").
    std::optional<std::string> ValueBlamed(const Element& element, std::string_view mistake) const {
        const std::size_t cause = mistake.rfind(": ");
        const std::string_view last = cause == std::string_view::npos ? mistake : mistake.substr(cause + 2);
        if (!last.starts_with('"')) return std::nullopt;
        const std::string_view quoted = last.substr(1, last.find('"', 1) - 1);
        const std::string source = element.Source();
        for (const auto& [name, value] : m_drawing.variables) {
            if (value != quoted || !m_drawing.placeOf.contains(name)) continue;
            const std::regex word("\\b" + name + "\\b");
            if (std::regex_search(source, word)) return name;
        }
        return std::nullopt;
    }

    const Drawing& m_drawing;
    Calculator m_calculator;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::set<std::string> m_ids;
    // A definition that an element refers to, copied once the drawing is.
    struct Reference {
        std::string id;
        Element referrer;
        std::vector<Element> bringers;
    };

    std::vector<Reference> m_references;
    // What brought the element being copied, the outermost first: the calls of the parts being drawn, and
    // in a definition, what referred to it.
    std::vector<Element> m_bringers;
    int m_partDepth = 0;
};

// One number for all sides, two for left and right and for top and bottom, or all four.
void ReadBorder(const char* text, const Place& place, Painting& painting) {
    std::istringstream words(text);
    std::vector<double> sides;
    for (double side = 0; words >> side;) sides.push_back(side);
    if (!words.eof() || sides.empty() || painting.border.size() % sides.size() != 0) {
        throw Fault(place, "a border is one, two or four numbers");
    }
    for (size_t side = 0; side < painting.border.size(); ++side)
        painting.border[side] = sides[side % sides.size()];
    const auto [left, top, right, bottom] = painting.border;
    if (left + right >= painting.width || top + bottom >= painting.height) {
        throw Fault(place, "the border leaves nothing to stretch");
    }
}

}  // namespace

Painting Paint(const Drawing& drawing, double pixelsPerUnit) {
    const Place place = drawing.element.Where();
    const Expander expander(drawing);
    pugi::xml_node root = expander.Root();

    Painting painting{.image = {},
                      .width = root.attribute("width").as_double(),
                      .height = root.attribute("height").as_double()};
    const double scale = root.attribute("scale").as_double(pixelsPerUnit);
    const double width = std::round(painting.width * scale);
    const double height = std::round(painting.height * scale);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Fault(place,
                    fmt::format("width and height must come to between 1 and {} pixels", kLargestSide));
    }
    ReadBorder(root.attribute("border").as_string("0"), place, painting);

    const auto setDefault = [&root](const char* name, const std::string& value) {
        if (!root.attribute(name)) root.append_attribute(name).set_value(value.c_str());
    };
    setDefault("xmlns", "http://www.w3.org/2000/svg");
    setDefault("viewBox", fmt::format("0 0 {} {}", painting.width, painting.height));
    setDefault("preserveAspectRatio", "none");
    setDefault("font-family", "Quicksand, Noto Sans CJK SC");
    setDefault("font-weight", "700");
    setDefault("stroke-linejoin", "round");
    setDefault("stroke-linecap", "round");
    painting.image = RenderSvg(expander.Text(), static_cast<int>(width), static_cast<int>(height), place);
    painting.image.BleedColour();
    return painting;
}

}  // namespace nv::bake
