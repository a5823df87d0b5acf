/*
 * Packs glyph bitmaps into one texture page, in horizontal shelves, and remembers where each went.
 * Get answers from the map or rasterises, thickens if an outline is asked for, and stores the
 * result. When no shelf can take a glyph, Clear drops every entry and raises the generation, so
 * places handed out earlier no longer hold.
 */
#include "engine/ui/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace nv {
namespace {

constexpr int kGap = 2;        // empty pixels between glyphs, one for each
constexpr int kShelfStep = 8;  // shelf heights are multiples of this
// Side of the covered square in the page's corner. kSolidU and kSolidV point at its middle, 2
// pixels in from each side.
constexpr int kSolidSize = 4;

// Grows the shape by a round pen. It works on pixels, so contours that overlap leave no trace.
GlyphBitmap Dilate(const GlyphBitmap& shape, float radius) {
    const int reach = int(std::ceil(radius));
    const int span = 2 * reach + 1;
    std::vector<int> pen;  // how far inside the pen each pixel lies, in 255ths of a pixel
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Negative beyond the radius. With radius 1.5 the centre holds 382, a direct neighbour
            // 127 and a pixel two away -127.
            pen.push_back(int(255 * (radius - std::hypot(float(x), float(y)))));
        }
    }
    GlyphBitmap grown{
        shape.width + 2 * reach, shape.height + 2 * reach, shape.left - reach, shape.top + reach, {}};
    grown.coverage.resize(size_t(grown.width) * grown.height);
    // The pen's top left goes to (x, y) of the grown bitmap, which puts its centre over the source
    // pixel, as the bitmap is larger by `reach` on each side.
    const auto stamp = [&](int x, int y, int coverage) {
        for (int row = 0; row < span; ++row) {
            uint8_t* target = &grown.coverage[(y + row) * grown.width + x];
            for (int column = 0; column < span; ++column) {
                // Adding the coverage softens the rim: a full pixel two away from the centre of a
                // 1.5 pen gives 255 - 127 = 128. Keeping the maximum stops neighbouring stamps
                // from adding up, and keeps negative values out.
                const int reached = std::min(pen[row * span + column] + coverage, 255);
                target[column] = uint8_t(std::max<int>(target[column], reached));
            }
        }
    };
    constexpr int kFaintest = 24;  // fainter pixels say little about where the edge lies
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = shape.coverage[y * shape.width + x];
            if (coverage >= kFaintest) stamp(x, y, coverage);
        }
    }
    return grown;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::GlyphCache() : m_page(Texture::Create(kPageSize, kPageSize, Texture::Format::Alpha)) {
    Clear();
}

GlyphCache::Entry GlyphCache::Get(const Key& key) {
    if (const auto known = m_entries.find(key); known != m_entries.end()) {
        return known->second;
    }
    const auto pixels = [](int parts) { return float(parts) / kSubPixels; };
    GlyphBitmap bitmap = Font::Default().Rasterize(key.code, pixels(key.size), pixels(key.shift));
    if (key.outline > 0 && !bitmap.coverage.empty()) {
        bitmap = Dilate(bitmap, pixels(key.outline));
    }
    // Store comes before the insertion because it may clear the map; the new entry must survive
    // that.
    const Entry entry = Store(bitmap);
    m_entries.emplace(key, entry);
    return entry;
}

void GlyphCache::Clear() {
    m_entries.clear();
    // The first shelf starts with 8 pixels used, which keeps glyphs off the solid square. It also
    // means that m_shelves is never empty, as ShelfFor relies on.
    m_shelves = {{.y = 0, .height = kShelfStep, .used = kShelfStep}};
    m_page->Write(0, 0, kSolidSize, kSolidSize, std::vector<uint8_t>(kSolidSize * kSolidSize, 255));
    ++m_generation;
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    // Rounds up to the next step: 21 becomes 24. Only glyphs of the same rounded height share a
    // shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize) return shelf;
    }
    // After Clear the new shelf always fits: Store admits at most 1024 pixels, so a shelf is at
    // most 1032 high and starts at 8.
    if (m_shelves.back().y + m_shelves.back().height + shelfHeight > kPageSize) {
        Clear();
    }
    m_shelves.push_back({.y = m_shelves.back().y + m_shelves.back().height, .height = shelfHeight});
    return m_shelves.back();
}

GlyphCache::Entry GlyphCache::Store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSize / 2) {
        // The zero width tells the caller that there is nothing to draw. Get remembers this answer
        // too.
        return {};
    }
    // The entry includes an empty border, so that a scaled glyph keeps its soft edge.
    constexpr int kBorder = kGap / 2;
    Shelf& shelf = ShelfFor(bitmap.width + kGap, bitmap.height + kGap);
    const Entry entry{
        shelf.used,          shelf.y, bitmap.width + kGap, bitmap.height + kGap, bitmap.left - kBorder,
        bitmap.top + kBorder};
    shelf.used += entry.width;
    std::vector<uint8_t> pixels(size_t(entry.width) * entry.height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width,
                    &pixels[(kBorder + y) * entry.width + kBorder]);
    }
    // Writing the empty border as well wipes whatever an earlier generation left there.
    m_page->Write(entry.x, entry.y, entry.width, entry.height, pixels);
    return entry;
}

}  // namespace nv
