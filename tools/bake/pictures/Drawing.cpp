/*
 * Reads SVG files into Drawings without painting them. ReadDrawings joins a file's own definitions
 * with the shared ones, then AddDrawings makes one Drawing for each variant of an svg element,
 * with just the definitions its text or values may refer to. Elements are handles into a parsed
 * document, so each also holds a share of its file. The file's text is kept beside the document,
 * because places in faults are found by counting lines in it.
 */
#include "bake/pictures/Drawing.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/format.h>

#include "bake/Csv.h"
#include "bake/Files.h"

namespace nv::bake {
namespace {

struct Variant {
    Variables variables;
    Place place;
    std::map<std::string, Place, std::less<>> placeOf{};
};

Element ReadRoot(const Path& path) {
    const auto file = std::make_shared<SvgFile>();
    file->path = path;
    file->text = ReadFile(path);
    if (const pugi::xml_parse_result result = file->document.load_string(file->text.c_str()); !result) {
        throw Fault(path, LineAt(file->text, result.offset), result.description());
    }
    const pugi::xml_node root = file->document.child("svg");
    if (!root) throw Fault(path, 1, "the root element must be <svg>");
    return {file, root};
}

void AddDefinitions(const Element& root, Definitions& definitions) {
    for (const pugi::xml_node defs : root.node.children("defs")) {
        for (const pugi::xml_node node : defs.children()) {
            const Element element{root.file, node};
            if (!node.attribute("id")) throw Fault(element.Where(), "a definition needs an id");
            // `emplace` leaves an earlier entry alone and returns it, so the fault can name both
            // places. As the shared files are read into one map, an id may not repeat across them
            // either.
            const auto [first, isNew] = definitions.emplace(node.attribute("id").value(), element);
            if (!isNew) {
                throw Fault(element.Where(), fmt::format("\"{}\" is already defined at {}", first->first,
                                                         first->second.Where().ToString()));
            }
        }
    }
}

// Takes each definition whose id is a word of the text, and those that it mentions in turn. Going by words
// may take one too many, but it spares planning the work of expanding every drawing, and an edit to a
// definition redraws only what might use it.
void AddMentioned(std::string_view text, const Definitions& known, Definitions& mentioned) {
    // `url(#glow)` splits into `url` and `glow`. An id with a hyphen would be split as well and
    // not be found, so ids keep to letters, digits and underscores. The parameter is unsigned
    // because `isalnum` is undefined for negative values.
    const auto isInWord = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if_not(start, text.end(), isInWord);
        const auto found = known.find(std::string_view(start, end));
        // Only a definition that is new to the set is searched in turn, which ends the recursion
        // when definitions mention each other.
        if (found != known.end() && mentioned.insert(*found).second) {
            AddMentioned(found->second.Source(), known, mentioned);
        }
        start = std::find_if(end, text.end(), isInWord);
    }
}

std::vector<Variant> ReadVariants(const Element& svg) {
    std::vector<Variant> variants;
    if (const pugi::xml_attribute file = svg.node.attribute("variants")) {
        // The table's path is relative to the SVG file. Its rows come before the variant elements,
        // and a drawing may have both.
        const CsvTable table =
            CsvTable::Read((svg.file->path.parent_path() / file.value()).lexically_normal());
        for (const CsvRow& row : table.Rows()) {
            Variant& variant = variants.emplace_back(Variables(), row.Where());
            for (const std::string& column : table.Columns()) {
                variant.variables[column] = row.Text(column);
                variant.placeOf[column] = row.Where(column);
            }
        }
    }
    for (const pugi::xml_node node : svg.node.children("variant")) {
        Variant& variant = variants.emplace_back(Variables(), Element{svg.file, node}.Where());
        for (const pugi::xml_attribute value : node.attributes()) {
            variant.variables[value.name()] = value.value();
            variant.placeOf[value.name()] = variant.place;
        }
    }
    return variants;
}

void AddDrawings(const Element& svg, const Definitions& known, std::vector<Drawing>& drawings) {
    std::vector<Variant> variants = ReadVariants(svg);
    // The name used when the svg element has no id: the file's stem for a lone drawing, or else
    // the variant's own `name`. A drawing without variants gets one empty variant, so that the
    // loop below serves both cases.
    const std::string unnamed = variants.empty() ? svg.file->path.stem().string() : "${name}";
    if (variants.empty()) variants.push_back({{}, svg.Where()});

    Definitions mentioned;
    AddMentioned(svg.Source(), known, mentioned);
    for (const Variant& variant : variants) {
        Drawing& drawing =
            drawings.emplace_back("", variant.place, svg, variant.variables, mentioned, variant.placeOf);
        // A value can name a definition that the element's text does not, such as a gradient
        // chosen by the variant. These go to this drawing alone, so an edit to one leaves its
        // siblings' recipes as they were.
        for (const auto& [name, value] : variant.variables) AddMentioned(value, known, drawing.definitions);
        try {
            drawing.name =
                Calculator().Fill(svg.node.attribute("id").as_string(unnamed.c_str()), variant.variables);
        } catch (const std::invalid_argument& error) {
            throw Fault(variant.place, error.what());
        }
    }
}

}  // namespace

Place Element::Where() const {
    return {file->path, LineAt(file->text, node.offset_debug())};
}

std::string Element::Source() const {
    std::ostringstream text;
    // Printed from the parsed tree without indentation, so comments and line breaks between
    // elements do not change a drawing's recipe.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string Drawing::Recipe() const {
    // Places are left out, so a drawing that only moves within its file keeps its recipe. The
    // definitions follow in the order of their ids, which keeps the text the same from run to run.
    std::string recipe = name + '\n' + element.Source();
    for (const auto& [variable, value] : variables) recipe += fmt::format("\n{}={}", variable, value);
    for (const auto& [id, definition] : definitions) recipe += definition.Source();
    return recipe;
}

Definitions ReadSharedDefinitions(const Path& folder) {
    Definitions definitions;
    for (const Path& path : FindFiles(folder, ".svg")) AddDefinitions(ReadRoot(path), definitions);
    return definitions;
}

std::vector<Drawing> ReadDrawings(const Path& path, const Definitions& shared) {
    const Element root = ReadRoot(path);
    Definitions known;
    AddDefinitions(root, known);
    known.insert(shared.begin(), shared.end());  // the file's own win

    std::vector<Drawing> drawings;
    // With a width, the whole file is one drawing and any svg elements inside it are part of its
    // content. Without one, only the root's direct children are taken.
    if (root.node.attribute("width")) {
        AddDrawings(root, known, drawings);
    } else {
        for (const pugi::xml_node node : root.node.children("svg"))
            AddDrawings({root.file, node}, known, drawings);
    }
    if (drawings.empty())
        throw Fault(root.Where(), "the root needs a width and a height, or <svg> elements in it");
    return drawings;
}

}  // namespace nv::bake
