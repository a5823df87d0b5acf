#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nv {

// A fault in a template or a scene. Its text starts with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An XML element that remembers where it was written.
struct Element {
    std::string tag;
    std::string origin;  // "file:line"
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    // What brought it where it stands, nearest first: the includes of the template that it was written in
    // ("file:line" of each).
    std::vector<std::string> includedFrom;
    // Where an attribute was written that was not written on the element itself (one that an include gives
    // the root of its template, or a style): the attribute's name, its "file:line", and what brought that.
    struct AttributeOrigin {
        std::string name;
        // The origin first, then each link: the "file:line" of an include, UsedBy() of an element that used
        // it (a style, or a value that a parameter took), or last kUsedHere for this element and what brought
        // it, which a baked tree need not spell out.
        std::vector<std::string> chain;
    };
    static constexpr std::string_view kUsedHere = "used here";
    std::vector<AttributeOrigin> attributeOrigins;

    // The root of a document. Throws a TemplateError for malformed XML.
    static Element Parse(std::string_view xml, const std::string& fileName);

    // XML that Parse reads back with the same origins.
    std::string ToXml() const;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

    // A link of a chain: the element at "file:line" used what the chain holds so far.
    static std::string UsedBy(std::string_view origin);

    // "file:line: <Tag>: cause", then the chain that brought it: "; included from file:line" or
    // "; used by file:line".
    [[noreturn]] void Fail(std::string_view cause) const;
    // The same, at the place where the attribute was written.
    [[noreturn]] void FailAt(std::string_view attribute, std::string_view cause) const;
    // Where the attribute was written: its own origin, or the element's.
    const std::string& OriginOf(std::string_view attribute) const;
    // That origin, then the links that brought it here, each spelt out.
    std::vector<std::string> ChainOf(std::string_view attribute) const;
};

}  // namespace nv
