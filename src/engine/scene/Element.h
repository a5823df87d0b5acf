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

    // The root of a document. Throws a TemplateError for malformed XML.
    static Element Parse(std::string_view xml, const std::string& fileName);

    // XML that Parse reads back with the same origins.
    std::string ToXml() const;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

    [[noreturn]] void Fail(std::string_view cause) const;
};

}  // namespace nv
