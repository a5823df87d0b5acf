/*
 * Turns a stored template into one plain tree. Expand treats the template as if an include without
 * attributes had asked for it; ExpandFile settles the parameters, and ExpandInto then handles each
 * element and comes back to itself through children, repeats and includes. The stacks m_open,
 * m_includes and m_given follow that nesting, so each push needs its pop. Along the way attributes
 * record where their values were typed, so that faults can point there. Includes and styles are
 * looked up during expansion, so all files have to be added first.
 */
#include "bake/templates/Expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"

namespace nv::bake {
namespace {

// Ends styles that name each other in a circle: a style reached at depth 17 that still names
// another one fails.
constexpr int kDeepestStyle = 16;

bool Holds(std::string_view condition) {
    return IsTrue(condition) && condition != "false";
}

bool IsRequiredParameter(const Element& element) {
    return element.tag == "Param" && !element.Find("default");
}

// Takes an attribute off an element.
std::string Take(Element& element, std::string_view name) {
    // Taking matters beyond reading: what is left on an include after its parameters are taken
    // goes to the template's root.
    if (!element.Find(name)) element.Fail(fmt::format("needs the attribute \"{}\"", name));
    std::string value = element.Get(name);
    element.Remove(name);
    return value;
}

int TakeInt(Element& element, std::string_view name) {
    const std::optional<int> number = ParseInt(Take(element, name));
    if (!number) element.Fail(fmt::format("\"{}\" must be a whole number", name));
    return *number;
}

// "a/b" looks for b within the first child named a. If that child has no b, a second child named a
// is not tried.
Element* FindByPath(Element& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Element& child : root.children) {
        if (child.Get("name") != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindByPath(child, path.substr(slash + 1));
    }
    return nullptr;
}

// Puts nodes in the place of the first <Content/>.
bool FillContent(Element& root, const std::vector<Element>& nodes) {
    for (auto child = root.children.begin(); child != root.children.end(); ++child) {
        if (child->tag == "Content") {
            // The loop must end here, since erasing and inserting make its iterators invalid. With
            // no nodes this just removes the placeholder, as Expand needs.
            root.children.insert(root.children.erase(child), nodes.begin(), nodes.end());
            return true;
        }
        if (FillContent(*child, nodes)) return true;
    }
    return false;
}

void SetOrigin(Element& element, const std::string& attribute, std::vector<std::string> chain) {
    // An older origin goes first, so that an attribute has at most one.
    std::erase_if(element.attributeOrigins,
                  [&](const Element::AttributeOrigin& own) { return own.name == attribute; });
    element.attributeOrigins.push_back({attribute, std::move(chain)});
}

// Where a value that an include gives a parameter was typed: at the include, which the includes that bring
// the template's elements follow, or where the include had it from.
std::vector<std::string> GivenAt(const Element& use, std::string_view parameter) {
    const auto own = std::ranges::find(use.attributeOrigins, parameter, &Element::AttributeOrigin::name);
    if (own == use.attributeOrigins.end() || own->chain.empty()) return {use.origin};
    std::vector<std::string> chain = own->chain;
    // An ending of kUsedHere means the element that carries the value. Here that is the include,
    // so it is named outright; otherwise the next element to take the value would seem to be
    // meant.
    if (chain.back() == Element::kUsedHere) chain.back() = Element::UsedBy(use.origin);
    return chain;
}

// Slots add up, since the included template may have its own; all else is replaced, and was typed where the
// changes were.
void Override(Element& target, const Element& changes) {
    for (const auto& [name, value] : changes.attributes) {
        // Slots "a" and "b" become "a b"; Trim removes the space that is left when the target had
        // none.
        target.Set(name, name == "slot" ? Trim(target.Get(name) + " " + value) : value);
        SetOrigin(target, name, changes.ChainOf(name));
    }
}

// Whether a formula of the text names the variable.
bool Mentions(std::string_view text, std::string_view variable) {
    // Only whole words count: "width" is found in "${width * 2}" but not in "${width_index}".
    const auto isInWord = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
    };
    for (std::size_t at = text.find(variable); at != std::string_view::npos;
         at = text.find(variable, at + 1)) {
        const std::size_t end = at + variable.size();
        if ((at == 0 || !isInWord(text[at - 1])) && (end == text.size() || !isInWord(text[end]))) return true;
    }
    return false;
}

}  // namespace

void Expander::Add(const std::string& path, Element root) {
    if (root.tag != "Styles") {
        m_templates.emplace(path, std::move(root));
        return;
    }
    for (Element& style : root.children) {
        // The name is taken off before try_emplace copies the style, so the stored style has none
        // and cannot pass it on to the elements that use it.
        const auto [entry, isNew] = m_styles.try_emplace(Take(style, "name"), style);
        if (!isNew)
            style.Fail(fmt::format("\"{}\" is already defined at {}", entry->first, entry->second.origin));
    }
}

std::vector<std::string> Expander::StandAlonePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, root] : m_templates) {
        if (std::ranges::none_of(root.children, IsRequiredParameter)) paths.push_back(path);
    }
    return paths;
}

Element Expander::Expand(const std::string& path) {
    m_open.clear();
    Element use{"Include", path};
    Element root = ExpandFile(path, use);
    // Nobody includes the outermost template, so its placeholder has nothing to hold.
    FillContent(root, {});
    return root;
}

// Takes the file's parameters off `use`.
Element Expander::ExpandFile(const std::string& path, Element& use) {
    const auto found = m_templates.find(path);
    if (found == m_templates.end()) use.Fail(fmt::format("there is no template \"{}\"", path));
    // Without this a template that leads back to itself would expand without end.
    if (std::ranges::count(m_open, path) > 0) use.Fail(fmt::format("\"{}\" includes itself", path));

    // A copy, because the root may be given a name below while the stored template serves further
    // includes.
    Element source = found->second;
    Variables variables;
    std::map<std::string, std::vector<std::string>> given;
    for (const Element& child : source.children) {
        if (child.tag != "Param") continue;
        const std::string name = child.Get("name");
        // Also true for a required parameter that is missing: Take then fails at the include and
        // names it.
        const bool isGiven = use.Find(name) || IsRequiredParameter(child);
        if (use.Find(name)) {
            given[name] = GivenAt(use, name);
        } else if (!isGiven) {
            given[name] = {child.origin};
        }
        // A default is worked out with the parameters settled so far, so it may use those declared
        // above it but not those below.
        variables[name] = isGiven ? Take(use, name) : WithValues(child, variables).Get("default");
    }
    // "menus/Shop" gives the name Shop. Without a slash, rfind gives npos, which plus 1 is 0, and
    // the whole path is taken.
    if (!source.Find("name")) source.Set("name", path.substr(path.rfind('/') + 1));

    m_open.push_back(path);
    m_given.push_back(std::move(given));
    Elements expanded;
    ExpandInto(expanded, source, variables);
    m_given.pop_back();
    m_open.pop_back();
    // A root whose condition fails comes to none, and a Repeat as root may come to several.
    if (expanded.size() != 1) source.Fail("a template must come to exactly one root");
    return std::move(expanded.front());
}

void Expander::ExpandInto(Elements& out, const Element& source, const Variables& variables) {
    if (source.tag == "Param") return;
    if (const std::string* formula = source.Find("if")) {
        // The condition is a bare formula, so "count > 1" is wrapped as "${count > 1}". It is
        // tested alone and first, so that the other formulas of an element that is left out are
        // never worked out.
        const Element test{source.tag, source.origin, {{"if", "${" + *formula + "}"}}};
        if (!Holds(WithValues(test, variables).Get("if"))) return;
    }
    Element element = WithValues(source, variables);
    element.Remove("if");
    // Comes after the formulas, so the list of styles may itself be a formula, while the styles'
    // own values are copied as written.
    ApplyStyles(element);
    // The worked-out element has no children yet; they are expanded from the source, in each
    // branch with its own variables.
    if (source.tag == "Repeat") {
        ExpandRepeat(out, element, source, variables);
    } else if (source.tag == "Include") {
        out.push_back(ExpandInclude(std::move(element), source, variables));
    } else {
        ExpandChildren(element.children, source, variables);
        out.push_back(std::move(element));
    }
}

void Expander::ExpandChildren(Elements& out, const Element& source, const Variables& variables) {
    for (const Element& child : source.children) ExpandInto(out, child, variables);
}

// The variables are a copy, so the repeat's own end with it and an outer one of the same name is
// unchanged.
void Expander::ExpandRepeat(Elements& out, const Element& repeat, const Element& source,
                            Variables variables) {
    Element header = repeat;
    const std::string name = Take(header, "var");
    std::vector<std::string> values;
    if (header.Find("in")) {
        FromText(Take(header, "in"), values);
    } else {
        const int from = TakeInt(header, "from");
        // Both ends count: from 5 to 7 gives three rounds, and from 5 to 4 none.
        for (int value = from, to = TakeInt(header, "to"); value <= to; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        variables[name] = values[index];
        // The index starts at 0 whatever the values: for 5, 6 and 7 a variable i comes with
        // i_index 0, 1 and 2.
        variables[name + "_index"] = std::to_string(index);
        ExpandChildren(out, source, variables);
    }
}

Element Expander::ExpandInclude(Element include, const Element& source, const Variables& variables) {
    const std::string path = Take(include, "template");
    // All of the template was written there, and the include brought it; what the include gives its root
    // was typed at the include.
    m_includes.push_back(include.origin);
    Element root = ExpandFile(path, include);
    m_includes.pop_back();
    // ExpandFile has taken the parameters off, so only attributes meant for the root remain,
    // including a name that replaces the one from the file.
    Override(root, include);

    Elements children;
    // These children were written beside the include, so they see the variables there and not the
    // template's parameters.
    ExpandChildren(children, source, variables);
    Elements nodes;
    for (Element& child : children) {
        if (child.tag == "Set") {
            // Taken off first, or Override would set the path on the target as an attribute.
            const std::string path = Take(child, "path");
            Element* target = FindByPath(root, path);
            if (!target) child.Fail(fmt::format("the template has no node \"{}\"", path));
            // Used at once, because adding children to the root below may move the node that the
            // pointer leads to.
            Override(*target, child);
        } else if (child.Find("name") || child.tag == "Content") {
            nodes.push_back(std::move(child));
        } else {
            root.children.push_back(std::move(child));
        }
    }
    // The nodes go in after the loop, so a Set reaches the template's nodes and not those given
    // beside it. Without a placeholder they follow the root's own children.
    if (!FillContent(root, nodes)) root.children.insert(root.children.end(), nodes.begin(), nodes.end());
    return root;
}

// The element without its children and with its formulas worked out. One that gives nothing drops its
// attribute.
Element Expander::WithValues(const Element& source, const Variables& variables) {
    Element element{source.tag, source.origin};
    // Reversed, so that the nearest include comes first.
    element.includedFrom.assign(m_includes.rbegin(), m_includes.rend());
    // A value that a parameter gives was typed where the include gave it, or at the parameter's default, and
    // the element used it there; an include only passes it on.
    const auto typedAt = [&](std::vector<std::string> chain) {
        if (source.tag != "Include") chain.emplace_back(Element::kUsedHere);
        return chain;
    };
    const std::map<std::string, std::vector<std::string>> none;
    // The stack is empty while the outermost template's defaults are worked out.
    const auto& given = m_given.empty() ? none : m_given.back();
    for (const auto& [name, text] : source.attributes) {
        std::string value;
        try {
            value = m_calculator.Fill(text, variables);
        } catch (const std::invalid_argument& error) {
            // What a formula cannot take is the mistake of the parameter whose value it quotes.
            const std::string what = error.what();
            // The message quotes the bad value. If width is "abc" and the formula uses width, the
            // quoted "abc" matches, and the fault is shown where width was given and not at the
            // formula.
            for (const auto& [parameter, origin] : given) {
                const auto known = variables.find(parameter);
                if (Mentions(text, parameter) && known != variables.end() &&
                    what.find(fmt::format("\"{}\"", known->second)) != std::string::npos) {
                    SetOrigin(element, name, typedAt(origin));
                    element.FailAt(name, what);
                }
            }
            source.Fail(what);
        }
        // Only a formula that gives nothing drops its attribute; one typed as empty stays.
        if (value.empty() && !text.empty()) continue;
        element.attributes.emplace_back(name, std::move(value));
        if (text.find("${") == std::string::npos) continue;
        // One origin is kept: that of the first parameter, in order of name, that the text
        // mentions. Variables of a repeat are not among them, so their values count as typed at
        // the element.
        for (const auto& [parameter, origin] : given) {
            if (!Mentions(text, parameter)) continue;
            SetOrigin(element, name, typedAt(origin));
            break;
        }
    }
    return element;
}

void Expander::ApplyStyles(Element& element, int depth) const {
    if (!element.Find("style")) return;
    if (depth > kDeepestStyle) element.Fail("this style builds on itself");
    const std::string names = Take(element, "style");
    const std::vector<std::string_view> list = ListItems(names);
    // Read from the back because the first value found stays: with style="a b", a key in both
    // comes from b, and the element's own attributes beat both.
    for (auto name = list.rbegin(); name != list.rend(); ++name) {
        const auto found = m_styles.find(*name);
        if (found == m_styles.end()) element.FailAt("style", fmt::format("there is no style \"{}\"", *name));
        Element style = found->second;
        // The style is completed on its copy first, so its own values win over those of the styles
        // that it builds on.
        ApplyStyles(style, depth + 1);
        for (const auto& [key, value] : style.attributes) {
            if (element.Find(key)) continue;
            element.attributes.emplace_back(key, value);
            // Typed in the style, which the element used where it stands.
            std::vector<std::string> chain = style.ChainOf(key);
            chain.emplace_back(Element::kUsedHere);
            SetOrigin(element, key, std::move(chain));
        }
    }
}

}  // namespace nv::bake
