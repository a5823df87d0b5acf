/*
 * Draws SVG text into a picture with librsvg and Cairo. The document is parsed, rendered into an
 * ARGB surface of the wanted size, and converted pixel by pixel from Cairo's premultiplied words
 * to straight alpha. The library objects are held by owning pointers, so a fault thrown midway
 * still releases them.
 */
#include "bake/graphics/Svg.h"

#include <cstring>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace nv::bake {
namespace {

// The release function is part of the type, so the pointer stores none, and it is not called for
// null.
template <class Object, auto Release>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { Release(object); })>;

// Takes over the error, which may be null, and frees it as the exception leaves.
[[noreturn]] void Fail(const Place& place, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Fault(place, error != nullptr ? error->message : "cannot be drawn");
}

// Cairo keeps a pixel as one word, 0xAARRGGBB, with the colour premultiplied.
Pixel FromCairo(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0) {
        return {};
    }
    // Undoes the premultiplication, rounded to the nearest: with alpha 128, a stored 64 becomes
    // (64 * 255 + 64) / 128 = 128.
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>((((word >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Image FromCairo(cairo_surface_t* surface) {
    // Finishes any pending drawing, which must be done before the surface's memory is read
    // directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are a stride apart, which Cairo may make longer than the pixels need.
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < image.Width(); ++x) {
            uint32_t word = 0;
            std::memcpy(&word, row + x * sizeof word, sizeof word);
            image.At(x, y) = FromCairo(word);
        }
    }
    return image;
}

}  // namespace

Image RenderSvg(std::string_view svg, int width, int height, const Place& place) {
    if (svg.find("<feDropShadow") != std::string_view::npos) {
        throw Fault(place, "librsvg leaves out whatever uses feDropShadow: use blur, offset and merge");
    }
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(bytes, svg.size(), &error));
    if (!handle) {
        Fail(place, error);
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == 0) {
        Fail(place, error);
    }
    return FromCairo(surface.get());
}

}  // namespace nv::bake
