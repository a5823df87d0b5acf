#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures/Expression.h"
#include "engine/scene/Element.h"

namespace nv::bake {

// Resolves the styles, includes, repeats and formulas of templates, leaving the plain trees that the
// game loads. Every fault is a TemplateError.
class Expander {
public:
    // A template under its path, or a file of styles.
    void Add(const std::string& path, Element root);

    // The templates that stand alone: not those with a parameter that only an include can give.
    std::vector<std::string> StandAlonePaths() const;

    Element Expand(const std::string& path);

private:
    using Elements = std::vector<Element>;

    Element ExpandFile(const std::string& path, Element& use);
    void ExpandInto(Elements& out, const Element& source, const Variables& variables);
    void ExpandChildren(Elements& out, const Element& source, const Variables& variables);
    void ExpandRepeat(Elements& out, const Element& repeat, const Element& source, Variables variables);
    Element ExpandInclude(Element include, const Element& source, const Variables& variables);
    Element WithValues(const Element& source, const Variables& variables);
    void ApplyStyles(Element& element, int depth = 0) const;

    std::map<std::string, Element> m_templates;
    std::map<std::string, Element, std::less<>> m_styles;
    std::vector<std::string> m_open;
    // The includes that the expansion is in, the nearest last, and where each parameter of the nearest was
    // given: what an element of the template is brought by, and where a value that it takes was typed.
    std::vector<std::string> m_includes;
    std::vector<std::map<std::string, std::vector<std::string>>> m_given;
    Calculator m_calculator;
};

}  // namespace nv::bake
