/*
 * Lays pictures out as one grid with a caption in each cell. Collect gathers names and images from
 * atlases, folders and single files, keeping those whose name matches. DrawContactSheet then
 * settles one cell size for the whole set, has DrawCell render each entry through an SVG, and
 * copies the cells into the sheet row by row.
 */
#include "bake/sheets/ContactSheet.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/graphics/Svg.h"

namespace nv::bake {
namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;

struct Entry {
    std::string name;
    Image image;
};

// Sprites name their page by its position, so the pages are loaded first and in file order. A page
// number past the end throws from at().
void AddSprites(const Path& atlasFile, const std::regex& match, std::vector<Entry>& entries) {
    const nlohmann::json atlas = nlohmann::json::parse(ReadFile(atlasFile));
    std::vector<Image> pages;
    for (const nlohmann::json& page : atlas.at("pages")) {
        const Path file = page.at("file").get<std::string>();
        // Only the file name counts, and it is looked up beside the atlas: "x/ui.png" in
        // out/ui.json is read from out/ui.png.
        pages.push_back(Image::FromPng(ReadFile(atlasFile.parent_path() / file.filename())));
    }
    for (const auto& [name, sprite] : atlas.at("sprites").items()) {
        if (!std::regex_search(name, match)) continue;
        const auto [left, top, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        entries.push_back(
            {name, pages.at(sprite.at("page").get<size_t>()).Cropped(left, top, width, height)});
    }
}

std::vector<Entry> Collect(const SheetOptions& options) {
    const std::regex match(options.match);
    std::vector<Entry> entries;
    for (const Path& source : options.sources) {
        if (source.extension() == ".json") {
            AddSprites(source, match, entries);
            continue;
        }
        for (const Path& file :
             std::filesystem::is_directory(source) ? FindFiles(source, ".png") : std::vector{source}) {
            const std::string name = file.stem().string();
            if (std::regex_search(name, match)) entries.push_back({name, Image::FromPng(ReadFile(file))});
        }
    }
    // DrawContactSheet relies on this: with no entries its clamp would have an upper bound below
    // the lower one.
    if (entries.empty()) throw std::runtime_error("there are no pictures to put on the sheet");
    return entries;
}

std::string DataUrl(const Image& image) {
    const std::string png = image.ToPng();
    // GLib allocates this string, so it is copied into the URL and then released with g_free.
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    std::string url = std::string("data:image/png;base64,") + encoded;
    g_free(encoded);
    return url;
}

// Each cell is drawn as a document of its own, since librsvg refuses very large ones.
Image DrawCell(const Entry& entry, int width, int height, const SheetOptions& options) {
    // The factor is whole and is held to the shorter side: at a cell of 128, a picture of 2000 by
    // 4 asks for 15 and gets 4. The scale below covers what remains, and its limit of 1 keeps
    // small pictures from being enlarged.
    const int longerSide = std::max(entry.image.Width(), entry.image.Height());
    const Image image = entry.image.Shrunk(
        std::clamp(longerSide / options.cell, 1, std::min(entry.image.Width(), entry.image.Height())));
    const double scale =
        std::min(1.0, static_cast<double>(options.cell) / std::max(image.Width(), image.Height()));
    const double shownWidth = image.Width() * scale;
    const double shownHeight = image.Height() * scale;
    // The name becomes XML text, so characters such as & and < must be escaped. The copy has to
    // live until the format call has used it.
    gchar* name = g_markup_escape_text(entry.name.c_str(), -1);
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><rect width="100%" height="100%" fill="{}"/>)"
        R"(<image x="{:.0f}" y="{:.0f}" width="{}" height="{}" href="{}"/>)"
        R"(<text x="50%" y="{}" font-family="Quicksand" font-weight="700" font-size="12" text-anchor="middle" fill="#fff" )"
        R"(stroke="#0008" stroke-width="2" paint-order="stroke">{}</text></svg>)",
        width, height, options.background, (width - shownWidth) / 2,
        (height - kCaptionHeight - shownHeight) / 2, shownWidth, shownHeight, DataUrl(image),
        height - kGap / 2, name);
    g_free(name);
    return RenderSvg(svg, width, height, {entry.name});
}

}  // namespace

Image DrawContactSheet(const SheetOptions& options) {
    const std::vector<Entry> entries = Collect(options);
    int tallest = 0;
    for (const Entry& entry : entries) {
        // Counting the cell among the sides leaves small pictures at their own height. With a cell
        // of 128, 256 by 128 gives 64, while 64 by 32 stays at 32.
        const int longerSide = std::max({entry.image.Width(), entry.image.Height(), options.cell});
        tallest = std::max(tallest, entry.image.Height() * options.cell / longerSide);
    }
    const int cellWidth = options.cell + kGap;
    const int cellHeight = tallest + kGap + kCaptionHeight;
    const int count = static_cast<int>(entries.size());
    // At least one column, even where a cell is wider than the sheet, and no more columns than
    // pictures. The defaults give 1600 / 136 = 11.
    const int columns = std::clamp(options.width / cellWidth, 1, count);

    // The row count is rounded up: 23 pictures in 11 columns need (23 + 10) / 11 = 3 rows.
    Image sheet(columns * cellWidth, (count + columns - 1) / columns * cellHeight);
    for (int index = 0; index < count; ++index) {
        const Image cell = DrawCell(entries[static_cast<size_t>(index)], cellWidth, cellHeight, options);
        for (int y = 0; y < cellHeight; ++y) {
            std::copy_n(&cell.At(0, y), cellWidth,
                        &sheet.At(index % columns * cellWidth, index / columns * cellHeight + y));
        }
    }
    return sheet;
}

}  // namespace nv::bake
