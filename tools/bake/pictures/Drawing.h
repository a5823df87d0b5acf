#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/Fault.h"
#include "bake/pictures/Expression.h"

namespace nv::bake {

// A parsed SVG source file.
struct SvgFile {
    Path path;
    std::string text;
    pugi::xml_document document;
};

// An element of a source file, which it keeps alive.
struct Element {
    std::shared_ptr<const SvgFile> file;
    pugi::xml_node node;

    Place Where() const;
    std::string Source() const;
};

// Gradients, filters, parts and whatever else a drawing may refer to, by id.
using Definitions = std::map<std::string, Element, std::less<>>;

// One sprite or picture, not yet drawn: its <svg> element, its values if it is one of a family, and the
// definitions it may use.
struct Drawing {
    std::string name;
    Place place;
    Element element;
    Variables variables;
    Definitions definitions;
    // Where each of its values was written: a cell of its table of variants, or a <variant>.
    std::map<std::string, Place, std::less<>> placeOf{};

    // All that its pixels depend on.
    std::string Recipe() const;
};

// The definitions in the files of a folder.
Definitions ReadSharedDefinitions(const Path& folder);

// The drawings in a file: the file itself if its root has a width, else each <svg> in it; each once for each
// of its variants.
std::vector<Drawing> ReadDrawings(const Path& path, const Definitions& shared);

}  // namespace nv::bake
