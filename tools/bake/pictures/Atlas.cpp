/*
 * Packs painted sprites into pages and writes the pages with a JSON index of where each sprite
 * lies. BakeAtlas paints drawings first and passes them to PackAtlas, which checks sizes, declares
 * names and lets Arrange give each sprite a page and a spot. Only when all spots are known are the
 * pages made, at the size they turned out to need, and the sprites stamped in. Spots refer to
 * padded boxes, while the index gives the pixels inside the padding.
 */
#include "bake/pictures/Atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/pictures/Painter.h"
#include "engine/render/PixelFile.h"

namespace nv::bake {
namespace {

constexpr int kPixelsPerUnit = 2;
constexpr int kPageSide = 2048;
constexpr int kPadding = 4;  // enough for two levels of mipmap

struct Sprite {
    std::string name;
    Painting painting;
    std::vector<std::string> aliases;
    size_t page = 0;
    int left = 0;  // of its padded box
    int top = 0;

    int BoxWidth() const { return painting.image.Width() + 2 * kPadding; }
    int BoxHeight() const { return painting.image.Height() + 2 * kPadding; }
};

// Fills a page from the top, remembering for each column of pixels how far down it is taken.
class Page {
public:
    // Gives the sprite the highest free spot, if the page has one.
    bool Fit(Sprite& sprite) {
        const int width = sprite.BoxWidth();
        int bestLeft = 0;
        int bestTop = kPageSide;
        for (int left = 0; left + width <= kPageSide; ++left) {
            const auto column = m_taken.begin() + left;
            // If the column just left behind is as deep as this one, the box cannot lie higher
            // here than one step to the left, so the costly search for the deepest column is
            // skipped.
            if (left > 0 && column[0] == column[-1]) continue;
            if (const int top = *std::max_element(column, column + width); top < bestTop) {
                bestLeft = left;
                bestTop = top;
            }
        }
        // With no spot found, `bestTop` is still the page's full height, so this fails too, and
        // the page stays unchanged.
        const int bottom = bestTop + sprite.BoxHeight();
        if (bottom > kPageSide) return false;
        // Gaps under the box are given up, since a column knows only its lowest taken point. A box
        // of height 20 over columns taken to 30 and 50 sets both to 70.
        std::fill_n(m_taken.begin() + bestLeft, width, bottom);
        m_width = std::max(m_width, bestLeft + width);
        sprite.left = bestLeft;
        sprite.top = bestTop;
        return true;
    }

    Image Blank() const { return {m_width, std::ranges::max(m_taken)}; }

private:
    std::vector<int> m_taken = std::vector<int>(kPageSide);
    int m_width = 0;
};

std::vector<Image> Arrange(std::vector<Sprite>& sprites) {
    // Tall boxes go first, which wastes less under them. The name settles equal heights, so the
    // order of the input does not change the layout.
    std::ranges::sort(sprites, {},
                      [](const Sprite& sprite) { return std::pair(-sprite.BoxHeight(), sprite.name); });
    std::vector<Page> pages(1);
    for (Sprite& sprite : sprites) {
        // Each sprite tries the pages from the first on, so small ones can fill what is left of
        // earlier pages. The loop ends because an empty page holds any box that passed PackAtlas's
        // size check.
        while (!pages[sprite.page].Fit(sprite)) {
            if (++sprite.page == pages.size()) pages.emplace_back();
        }
    }
    std::vector<Image> blanks;
    for (const Page& page : pages) blanks.push_back(page.Blank());
    return blanks;
}

// The padding repeats the sprite's edge, so that a stretched sprite stays solid to its rim.
void Stamp(const Sprite& sprite, Image& page) {
    const Image& image = sprite.painting.image;
    for (int y = 0; y < sprite.BoxHeight(); ++y) {
        // For an image 10 pixels high, box rows 0 to 4 read row 0 and rows 13 to 17 read row 9.
        const int row = std::clamp(y - kPadding, 0, image.Height() - 1);
        for (int x = 0; x < sprite.BoxWidth(); ++x) {
            page.At(sprite.left + x, sprite.top + y) =
                image.At(std::clamp(x - kPadding, 0, image.Width() - 1), row);
        }
    }
}

}  // namespace

void BakeAtlas(const std::string& name, const std::vector<Drawing>& drawings, Outputs& out) {
    std::vector<PaintedSprite> painted;
    for (const Drawing& drawing : drawings) {
        painted.push_back({drawing.name, drawing.place, Paint(drawing, kPixelsPerUnit)});
    }
    PackAtlas(name, std::move(painted), out);
}

void PackAtlas(const std::string& name, std::vector<PaintedSprite> painted, Outputs& out) {
    std::vector<Sprite> sprites;
    for (PaintedSprite& source : painted) {
        const Sprite& sprite = sprites.emplace_back(source.name, std::move(source.painting), source.aliases);
        if (std::max(sprite.BoxWidth(), sprite.BoxHeight()) > kPageSide) {
            throw Fault(source.place,
                        "the sprite is larger than an atlas page: lower its scale, or make it a picture");
        }
        out.Declare("sprite " + source.name, source.place);
        for (const std::string& alias : source.aliases) out.Declare("sprite " + alias, source.place);
    }

    std::vector<Image> pages = Arrange(sprites);
    nlohmann::json atlas{{"pixelsPerUnit", kPixelsPerUnit}};
    for (const Sprite& sprite : sprites) {
        const Painting& painting = sprite.painting;
        Stamp(sprite, pages[sprite.page]);
        // `rect` is in pixels and leaves the padding out, and `size` is the painting's own
        // measure. `page` counts from 0 and matches the order of `pages` below.
        atlas["sprites"][sprite.name] = {{"page", sprite.page},
                                         {"rect",
                                          {sprite.left + kPadding, sprite.top + kPadding,
                                           painting.image.Width(), painting.image.Height()}},
                                         {"size", {painting.width, painting.height}},
                                         {"border", painting.border}};
        for (const std::string& alias : sprite.aliases) {
            atlas["sprites"][alias] = atlas["sprites"][sprite.name];
        }
    }
    for (size_t index = 0; index < pages.size(); ++index) {
        const std::string file = fmt::format("atlases/{}.{}.png", name, index);
        atlas["pages"].push_back({{"file", file}, {"size", {pages[index].Width(), pages[index].Height()}}});
        out.Write(file, pages[index].ToPng());
        out.Write(PixelFile::PathBeside(file), pages[index].ToPixelFile());
    }
    out.Write(fmt::format("atlases/{}.json", name), atlas.dump());
}

}  // namespace nv::bake
