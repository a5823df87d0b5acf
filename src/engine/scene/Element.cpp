/*
 * Reads XML into a tree of Elements that know their file and line, and writes such a tree back
 * with those places kept in reserved attributes. Parse lets pugixml build its document, then
 * Reader walks it in document order, counting lines as it goes and taking the reserved attributes
 * out of the ordinary ones. Write does the reverse and leaves out whatever Reader can work out
 * from the parent. The chains gathered this way end up in the messages of Fail and FailAt.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace nv {
namespace {

constexpr const char* kOriginAttribute = "_at";
// The includes that brought an element, nearest first, each "file:line", joined by kChainJoint.
constexpr const char* kIncludedAttribute = "_included";
constexpr std::string_view kChainJoint = " < ";
// Before the names of attributes, each after a kNameJoint: where those attributes were written, where it is
// not the element's place; or, for kUsedOrigin, where they were written, then that the element used them.
constexpr std::string_view kAttributeOrigin = "_at";
constexpr std::string_view kUsedOrigin = "_by";
// One attribute can speak for several names: _at.color.size="style.xml:4" gives the origin of both
// color and size.
constexpr char kNameJoint = '.';
// Before a link of a chain that is no include.
constexpr std::string_view kUsedBy = "used by ";

// "a.xml:3 < b.xml:7" gives two links, nearest first; empty text gives an empty chain.
std::vector<std::string> ChainOf(std::string_view text) {
    std::vector<std::string> chain;
    while (!text.empty()) {
        const std::size_t joint = text.find(kChainJoint);
        chain.emplace_back(text.substr(0, joint));
        text = joint == std::string_view::npos ? std::string_view() : text.substr(joint + kChainJoint.size());
    }
    return chain;
}

// Serves one document, front to back, because the line count carries over from element to element.
// It holds only a view of the text and a reference to the file name, so both must outlive it.
class Reader {
public:
    Reader(std::string_view xml, const std::string& fileName) : m_xml(xml), m_fileName(fileName) {}

    // An element that does not say what brought it was brought with its parent.
    Element Read(const pugi::xml_node& node, const std::vector<std::string>& parentIncludes = {}) {
        Element element{node.name(), node.attribute(kOriginAttribute).value()};
        element.includedFrom = parentIncludes;
        // A missing attribute reads as empty text in pugixml, so an element without a recorded
        // origin gets the place where it stands in this file.
        if (element.origin.empty()) element.origin = OriginAt(node.offset_debug());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // Find sees only the ordinary attributes stored so far, which is enough to catch the
            // second of a pair.
            if (element.Find(name)) element.Fail(fmt::format("\"{}\" is given twice", name));
            if (name == kIncludedAttribute) {
                element.includedFrom = ChainOf(attribute.value());
            } else if (const bool used = name.starts_with(kUsedOrigin);
                       (used || name.starts_with(kAttributeOrigin)) &&
                       name.size() > kAttributeOrigin.size() && name[kAttributeOrigin.size()] == kNameJoint) {
                // Both prefixes are three characters long, so the length of one serves for either.
                // With _by.color="style.xml:4" the chain becomes "style.xml:4", "used here".
                std::vector<std::string> chain = ChainOf(attribute.value());
                if (used) chain.emplace_back(Element::kUsedHere);
                for (std::string_view names = name.substr(kAttributeOrigin.size() + 1); !names.empty();) {
                    // After the last name there is no joint; the clamp to the size then takes the
                    // rest and leaves names empty, which ends the loop.
                    const std::size_t joint = std::min(names.find(kNameJoint), names.size());
                    element.attributeOrigins.push_back({std::string(names.substr(0, joint)), chain});
                    names.remove_prefix(std::min(joint + 1, names.size()));
                }
            } else if (name != kOriginAttribute) {
                element.attributes.emplace_back(name, attribute.value());
            }
        }
        // Comes after the attributes, since the children inherit includedFrom and _included may
        // have replaced it.
        for (const pugi::xml_node& child : node.children()) {
            // By default pugixml drops comments and text that is only white space, so indentation
            // between elements does not end up here.
            if (child.type() != pugi::node_element) element.Fail("loose text belongs in an attribute");
            element.children.push_back(Read(child, element.includedFrom));
        }
        return element;
    }

    // Offsets only grow, so each line is counted once.
    std::string OriginAt(std::size_t offset) {
        offset = std::clamp(offset, m_counted, m_xml.size());
        m_line += std::count(m_xml.begin() + m_counted, m_xml.begin() + offset, '\n');
        m_counted = offset;
        return fmt::format("{}:{}", m_fileName, m_line);
    }

private:
    std::string_view m_xml;
    const std::string& m_fileName;
    std::size_t m_counted = 0;
    std::size_t m_line = 1;
};

// Expects the includes of the parent just written, as Reader will assume the same ones for an
// element without _included.
void Write(const Element& element, pugi::xml_node parent,
           const std::vector<std::string>& parentIncludes = {}) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    node.append_attribute(kOriginAttribute) = element.origin.c_str();
    // An element with no includes under a parent that has some gets an empty _included, which
    // reads back as an empty chain rather than the parent's.
    if (element.includedFrom != parentIncludes)
        node.append_attribute(kIncludedAttribute) =
            fmt::format("{}", fmt::join(element.includedFrom, kChainJoint)).c_str();
    // Attributes written at one place, as those of a style are, share one.
    std::vector<std::pair<std::string, const std::vector<std::string>*>> origins;
    for (const auto& [name, chain] : element.attributeOrigins) {
        // Remove leaves attributeOrigins as it is, so an entry may name an attribute that is gone.
        if (!element.Find(name) || chain.empty()) continue;
        // The whole chain is compared, with its kUsedHere, so names under _at and names under _by
        // never join one another.
        const auto shared =
            std::ranges::find_if(origins, [&](const auto& origin) { return *origin.second == chain; });
        if (shared != origins.end()) {
            shared->first += kNameJoint + name;
            continue;
        }
        const bool used = chain.size() > 1 && chain.back() == Element::kUsedHere;
        origins.emplace_back(fmt::format("{}{}{}", used ? kUsedOrigin : kAttributeOrigin, kNameJoint, name),
                             &chain);
    }
    for (const auto& [names, chain] : origins) {
        const bool used = names.starts_with(kUsedOrigin);
        // The _by prefix already says that the element used them, so the closing kUsedHere is left
        // out and Reader adds it again.
        const auto links = std::span(*chain).first(chain->size() - (used ? 1 : 0));
        node.append_attribute(names.c_str()) = fmt::format("{}", fmt::join(links, kChainJoint)).c_str();
    }
    for (const Element& child : element.children) Write(child, node, element.includedFrom);
}

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& fileName) {
    Reader reader(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // The reader has counted nothing yet, so it can still find the line of any offset. load_buffer
    // parses a copy, which leaves xml intact for the counting.
    if (!result)
        throw TemplateError(fmt::format("{}: {}", reader.OriginAt(result.offset), result.description()));
    Element root = reader.Read(document.document_element());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        // Read only to have an element with an origin for the message.
        reader.Read(second).Fail("a file has only one root element");
    }
    return root;
}

std::string Element::ToXml() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream xml;
    document.save(xml, " ", pugi::format_indent | pugi::format_no_declaration);
    return xml.str();
}

// The pointer leads into attributes and holds only until that list changes.
const std::string* Element::Find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

// The attribute moves to the end of the list even if it was there before.
void Element::Set(std::string_view name, std::string value) {
    Remove(name);
    attributes.emplace_back(name, std::move(value));
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
}

namespace {

// The links "b.xml:7" and "used by c.xml:2" give "; included from b.xml:7; used by c.xml:2".
std::string Chain(std::span<const std::string> links) {
    std::string chain;
    for (const std::string& link : links)
        chain += (link.starts_with(kUsedBy) ? "; " : "; included from ") + link;
    return chain;
}

}  // namespace

std::string Element::UsedBy(std::string_view origin) {
    return fmt::format("{}{}", kUsedBy, origin);
}

void Element::Fail(std::string_view cause) const {
    throw TemplateError(fmt::format("{}: <{}>: {}{}", origin, tag, cause, Chain(includedFrom)));
}

void Element::FailAt(std::string_view attribute, std::string_view cause) const {
    const std::vector<std::string> chain = ChainOf(attribute);
    const std::span<const std::string> links(chain);
    // ChainOf returns at least one link, so front and subspan(1) are valid. The first is the place
    // itself and goes before the tag.
    throw TemplateError(fmt::format("{}: <{}>: {}{}", chain.front(), tag, cause, Chain(links.subspan(1))));
}

const std::string& Element::OriginOf(std::string_view attribute) const {
    const auto own = std::ranges::find(attributeOrigins, attribute, &AttributeOrigin::name);
    return own == attributeOrigins.end() || own->chain.empty() ? origin : own->chain.front();
}

// For the chain "style.xml:4", "used here" on an element at shop.xml:9 included from main.xml:2,
// the result is "style.xml:4", "used by shop.xml:9", "main.xml:2". A chain that does not end in
// kUsedHere is already complete and takes nothing from includedFrom.
std::vector<std::string> Element::ChainOf(std::string_view attribute) const {
    const auto own = std::ranges::find(attributeOrigins, attribute, &AttributeOrigin::name);
    std::vector<std::string> chain;
    if (own == attributeOrigins.end() || own->chain.empty()) {
        chain.push_back(origin);
    } else {
        chain = own->chain;
        if (chain.back() != kUsedHere) return chain;
        chain.back() = UsedBy(origin);
    }
    chain.insert(chain.end(), includedFrom.begin(), includedFrom.end());
    return chain;
}

}  // namespace nv
