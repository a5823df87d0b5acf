/*
 * Opens the font files through FreeType and turns characters into advances and coverage bitmaps.
 * Find picks the face for a character once and remembers it; Rasterize starts from that result, so
 * measuring and drawing agree on the face. Both may change shared state: Find fills the glyph map,
 * and Rasterize sets the size of a face and overwrites its glyph slot.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/io/Assets.h"

namespace nv {
namespace {

struct FaceFile {
    const char* path;
    int index;  // within a collection
};

// In the order in which they are asked for a character.
constexpr FaceFile kFaceFiles[] = {{"fonts/Quicksand-Bold.ttf", 0}, {"fonts/NotoSansCJK-Bold.ttc", 2}};
const Assets::Needed kFaces(
    [] {
        std::vector<std::string> paths;
        for (const FaceFile& file : kFaceFiles) paths.emplace_back(file.path);
        return paths;
    },
    "the faces that every text is drawn in");
constexpr float kFixedPoint = 64;

}  // namespace

struct Font::Face {
    explicit Face(const FaceFile& file) {
        const std::string path = Assets::PathOf(file.path).string();
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), file.index, &face) != 0) {
            // The destructor does not run when a constructor throws, so the library has to be
            // released here.
            FT_Done_FreeType(library);
            throw std::runtime_error("Cannot read the font " + path);
        }
    }
    // Closing the library also closes the face that was opened from it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font() {
    for (const FaceFile& file : kFaceFiles) {
        m_faces.push_back(std::make_unique<Face>(file));
    }
}

// Defined here because the vector of unique_ptr needs the complete Face to destroy it.
Font::~Font() = default;

// The reference outlives later insertions, since an unordered_map does not move its elements when
// it grows.
const Font::Glyph& Font::Find(char32_t code) {
    const auto [entry, isNew] = m_glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (isNew) {
        // Stops at the first face that knows the character. If none does, the last face stays
        // selected with index 0, its glyph for missing characters.
        for (int i = 0; i < int(m_faces.size()) && glyph.index == 0; ++i) {
            glyph.face = i;
            glyph.index = FT_Get_Char_Index(m_faces[i]->face, code);
        }
        const FT_Face face = m_faces[glyph.face]->face;
        FT_Fixed advance = 0;
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances come in font units: 600 in a face of 1000 units per em gives 0.6.
        glyph.advance = float(advance) / face->units_per_EM;
    }
    return glyph;
}

GlyphBitmap Font::Rasterize(char32_t code, float pixelSize, float shift) {
    const Glyph& glyph = Find(code);
    const FT_Face face = m_faces[glyph.face]->face;
    // FreeType counts in 64ths, so 20 pixels become 1280. With both resolutions 0 it assumes 72
    // dpi, at which a point is a pixel.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kFixedPoint), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    // The outline has to move before it is rendered; a shift of 0.25 is 16 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kFixedPoint), 0);
    slot->outline.flags |= FT_OUTLINE_OVERLAP;  // or the edges of overlapping strokes add up
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    GlyphBitmap bitmap{
        int(slot->bitmap.width), int(slot->bitmap.rows), slot->bitmap_left, slot->bitmap_top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one at a time because pitch, the distance between them, can exceed the
        // width.
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace nv
