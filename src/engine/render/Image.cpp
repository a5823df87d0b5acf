/*
 * Turns PNG or JPEG bytes into RGBA pixels through SDL, and writes such pixels back out as PNG.
 * DecodedPixels holds the SDL surface itself, shared by its copies; Image::Decode goes through it
 * and copies the pixels into a vector of its own. Both rely on rows without padding, so a pixel's
 * offset follows from the width alone.
 */
#include "engine/render/Image.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace nv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace

std::optional<DecodedPixels> DecodedPixels::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Both tests put the stream back where it was, so loading starts at the first byte.
    const bool known = IMG_isPNG(stream) || IMG_isJPG(stream);
    Surface decoded = Own(known ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    // Rows of four bytes a pixel are never padded. A picture in another format is converted, and its first
    // form let go at once.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 ||
        decoded->pitch != decoded->w * Image::kChannels) {
        // The new surface is made from the old one before the assignment frees that.
        decoded = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded || decoded->pitch != decoded->w * Image::kChannels) return std::nullopt;
    }
    return DecodedPixels(std::shared_ptr<SDL_Surface>(decoded.release(), SDL_FreeSurface));
}

int DecodedPixels::Width() const {
    return m_surface->w;
}

int DecodedPixels::Height() const {
    return m_surface->h;
}

std::span<const std::uint8_t> DecodedPixels::Pixels() const {
    // The pitch is exactly width * 4 here, so a 2 by 3 picture gives 8 * 3 = 24 bytes.
    return {static_cast<const std::uint8_t*>(m_surface->pixels),
            std::size_t(m_surface->pitch) * m_surface->h};
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const std::optional<DecodedPixels> decoded = DecodedPixels::Decode(bytes);
    if (!decoded) return std::nullopt;
    const std::span<const std::uint8_t> pixels = decoded->Pixels();
    return Image{decoded->Width(), decoded->Height(), {pixels.begin(), pixels.end()}};
}

void Image::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the vector's memory, and freeing it leaves that memory alone. SDL takes
    // a writable pointer, hence the cast.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                               width * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace nv
