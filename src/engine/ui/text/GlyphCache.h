#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace nv {

class Texture;
struct GlyphBitmap;

// One page of rasterised glyphs and their outlines, shared by every label. When it is full it starts
// afresh, and Generation() tells the labels to ask for their glyphs again.
class GlyphCache {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kSubPixels = 4;  // every length in a Key counts these parts of a pixel

    struct Key {
        char32_t code = 0;
        int size = 0;
        int shift = 0;
        int outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    // A place on the page, and where its top left corner lies from the pen.
    struct Entry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    static GlyphCache& Shared();

    Entry Get(const Key& key);

    // The texture coordinates of a fully covered spot, for underlines.
    static constexpr float kSolidU = 2.0f / kPageSize;
    static constexpr float kSolidV = 1 - kSolidU;

    int Generation() const { return m_generation; }

    const std::shared_ptr<Texture>& Page() const { return m_page; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphCache();
    void Clear();
    Shelf& ShelfFor(int width, int height);
    Entry Store(const GlyphBitmap& bitmap);

    std::map<Key, Entry> m_entries;
    std::vector<Shelf> m_shelves;
    std::shared_ptr<Texture> m_page;
    int m_generation = 0;
};

}  // namespace nv
